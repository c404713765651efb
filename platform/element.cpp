/*
 * Keeps a tree of elements that play through the frames of their symbols, and works out where they
 * lie on the stage. Every change of frame goes through enterFrame(), which removes the children
 * whose placement has ended, makes those whose placement has begun, and runs the frame's scripts
 * last. Scripts may remove elements while this goes on, so removed_ is checked again after each
 * step that can run them. The geometry methods multiply the local matrices up the parent chain to
 * reach stage space.
 */
#include "platform/element.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/stage.h"

namespace cg {

// Scales first, then rotates (degrees), then moves. With rot 90, sx 2, sy 1 and x 10, the point
// (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Matrix Matrix::of(const Pose& p) {
    const double r = p.rot * M_PI / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * p.sx, sn * p.sx, -sn * p.sy, cs * p.sy, p.x, p.y};
}

// The right-hand matrix is applied to a point first, so a holder's matrix stands on the left of
// its child's.
Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Matrix::apply(double& x, double& y) const {
    // The new x waits in nx because y still needs the old one.
    const double nx = a * x + c * y + tx;
    y = b * x + d * y + ty;
    x = nx;
}

// A matrix without an inverse gives all zeros, which sends every point to the origin, so callers
// test the determinant first where that matters. For scale 2 and tx 10 the result is scale 0.5 and
// tx -5: 14 goes back to 2.
Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Element::Element(Game* game, const Symbol* symbol, std::string name)
    : game_(game), symbol_(symbol), name_(std::move(name)) {
    if (game_) bornTick = game_->stage().ticks();
}

Element::~Element() = default;

Element* Element::child(std::string_view name) const {
    // Searched from the front of the stack, so of several children with one name the topmost is
    // found.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name_ == name) return it->get();
    return nullptr;
}

std::string Element::path() const {
    std::string p = name_;
    for (const Element* e = parent_; e; e = e->parent_) p = e->name_ + "/" + p;
    return p;
}

// Stops playing even when the frame is already shown; in that case the frame is not entered again
// and its scripts do not run twice.
void Element::show(int f) {
    if (removed_) return;
    playing_ = false;
    if (f != frame_) enterFrame(f);
}

void Element::playFrom(int f) {
    if (removed_) return;
    playing_ = true;
    if (f != frame_) enterFrame(f);
}

bool Element::showLabel(const std::string& label) {
    const int f = symbol_ ? symbol_->frameOf(label) : 0;
    if (f == 0) return false;
    show(f);
    return true;
}

void Element::next() {
    if (frame_ < frames())
        show(frame_ + 1);
    else
        playing_ = false;
}

// Wraps from the last frame to the first, unlike next(), which stops there. A single frame is
// never entered again.
void Element::advance() {
    if (removed_ || frames() <= 1) return;
    enterFrame(frame_ >= frames() ? 1 : frame_ + 1);
}

void Element::enterFrame(int f) {
    if (removed_) return;
    frame_ = std::clamp(f, 1, frames());
    if (symbol_) {
        // Children whose placement no longer covers the frame leave; the rest stay as they are.
        std::vector<std::shared_ptr<Element>> leaving;
        // Gathered first, since remove() erases from children_ and would break this loop. Children
        // given by addChild() have placement -1 and stay through every frame.
        for (auto& c : children_)
            if (c->placement_ >= 0 && !symbol_->children[c->placement_].covers(frame_))
                leaving.push_back(c);
        for (auto& c : leaving) c->remove();

        std::vector<std::shared_ptr<Element>> made;
        const auto& placements = symbol_->children;
        for (int i = 0; i < static_cast<int>(placements.size()); ++i) {
            const Placement& pl = placements[i];
            if (!pl.covers(frame_)) continue;
            const bool present = std::any_of(children_.begin(), children_.end(),
                                             [i](const auto& c) { return c->placement_ == i; });
            if (present) continue;
            const Symbol* sym = game_ ? game_->movie().symbol(pl.symbol) : nullptr;
            auto c = std::make_shared<Element>(game_, sym, pl.name);
            c->placement_ = i;
            c->pose_ = pl.pose;
            c->visible_ = pl.visible;
            c->ignoresPointer_ = game_ && game_->passive(pl.name);
            c->parent_ = this;
            // Stacking follows the placements' order among the placed children.
            auto at = std::find_if(children_.begin(), children_.end(),
                                   [i](const auto& o) { return o->placement_ > i; });
            children_.insert(at, c);
            made.push_back(c);
        }
        // Frames are entered only after all the new children are in place, so a child's first
        // script finds its siblings. The list holds references, so a child removed by an earlier
        // one's script can still be checked here.
        for (auto& c : made) {
            if (removed_) return;
            if (c->removed_) continue;
            c->playing_ = c->symbol_ && c->symbol_->plays;
            c->frame_ = 0;
            c->enterFrame(1);
        }
        if (removed_) return;
        // The stop comes before the scripts, so a script on this frame can set the element playing
        // again.
        if (playing_ && symbol_->stopsAt(frame_)) playing_ = false;
    }
    if (game_) game_->runScripts(*this, frame_);
}

void Element::moveTo(double x, double y) {
    // Cancelled before the position is written, so that nothing the cancelling does to the pose
    // can override it.
    if (game_) game_->stage().cancelTweens(*this, true);
    pose_.x = x;
    pose_.y = y;
}

void Element::setScale(double s) {
    pose_.sx = s;
    pose_.sy = s;
}

void Element::bringToFront() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it =
        std::find_if(sib.begin(), sib.end(), [this](const auto& c) { return c.get() == this; });
    if (it == sib.end()) return;
    // This copy keeps the element alive while the list lets go of it.
    auto self = *it;
    sib.erase(it);
    sib.push_back(self);
}

// Placement -1 takes the child out of the control of frames. A former holder no longer counts it
// as present, and makes a new one when it next enters a frame that the placement covers.
void Element::addChild(std::shared_ptr<Element> child) {
    if (!child || removed_ || child->removed_) return;
    child->detach();
    child->parent_ = this;
    child->placement_ = -1;
    children_.push_back(std::move(child));
}

void Element::remove() {
    auto keep = shared_from_this();  // the holder may have held the last reference
    detach();
    markRemoved();
}

// Erasing may drop the list's reference while parent_ is still to be written, so the caller must
// hold one, as remove() and addChild() do.
void Element::detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    auto it =
        std::find_if(sib.begin(), sib.end(), [this](const auto& c) { return c.get() == this; });
    if (it != sib.end()) sib.erase(it);
    parent_ = nullptr;
}

void Element::markRemoved() {
    removed_ = true;
    transition.reset();
    // Needs game_, so it comes before the pointer is cleared.
    if (game_) game_->stage().cancelTweens(*this, false);
    // A removed element may outlive its game in a handle; it must not reach the game any more.
    game_ = nullptr;
    for (auto& c : children_) c->markRemoved();
}

Matrix Element::toStage() const {
    Matrix m = local();
    for (const Element* e = parent_; e; e = e->parent_) m = e->local() * m;
    return m;
}

Box Element::bounds() const {
    Box box;
    Matrix holder;
    if (parent_) holder = parent_->toStage();
    boundsInto(box, holder * local());
    return box;
}

// `m` already includes this element's own pose. Hidden children count too.
void Element::boundsInto(Box& box, const Matrix& m) const {
    if (symbol_) {
        for (const ArtItem& item : symbol_->art) {
            if (frame_ < item.from || frame_ > item.to) continue;
            const Matrix am = m * Matrix::of(item.poseAt(frame_));
            for (const Shape& s : item.shapes) {
                const Box sb = s.bounds();
                if (sb.empty) continue;
                // All four corners are carried over, since a rotation can make any of them the
                // outermost. A 10 x 10 box at the origin turned by 45 degrees puts two opposite
                // corners at (0, 0) and (0, 14.1); only the other two give its width, -7.1 to 7.1.
                const double xs[] = {sb.x0, sb.x1, sb.x1, sb.x0};
                const double ys[] = {sb.y0, sb.y0, sb.y1, sb.y1};
                for (int k = 0; k < 4; ++k) {
                    double px = xs[k], py = ys[k];
                    am.apply(px, py);
                    box.add(px, py);
                }
            }
        }
    }
    for (const auto& c : children_) c->boundsInto(box, m * c->local());
}

// Tests this element's own art, not its children's. The stage point is taken back into each item's
// space, where the shapes are defined.
bool Element::artContains(double sx, double sy) const {
    if (!symbol_) return false;
    const Matrix m = toStage();
    for (const ArtItem& item : symbol_->art) {
        if (frame_ < item.from || frame_ > item.to) continue;
        const Matrix full = m * Matrix::of(item.poseAt(frame_));
        // Art scaled to nothing (an item zooming in from scale 0) covers no point at all.
        if (full.a * full.d - full.b * full.c == 0) continue;
        double lx = sx, ly = sy;
        full.inverse().apply(lx, ly);
        for (const Shape& s : item.shapes)
            if (s.contains(lx, ly)) return true;
    }
    return false;
}

// Compares bounding boxes, not outlines, so rotated shapes can overlap here without touching. A
// null reference overlaps nothing.
bool overlaps(const Ref& a, const Ref& b) {
    return a && b && a.bounds().overlaps(b.bounds());
}

}  // namespace cg
