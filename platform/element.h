// Element: a live instance of a movie symbol (or a plain holder made by code) in the display tree.
// Ref: the logic's null-safe handle to an element; on a missing or removed element every
// operation does nothing, so a name the movie lacks skips the step instead of crashing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/movie.h"

namespace cg {

class Game;
class Stage;
struct Drawing;

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Matrix of(const Pose& p);
    Matrix operator*(const Matrix& o) const;  // this after o: (this * o)(p) = this(o(p))
    void apply(double& x, double& y) const;
    Matrix inverse() const;
};

struct Glow {
    Color color;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    int passes = 1;
    bool outer = true;
};

enum class TransitionKind { IrisOut, BlindsOut, ZoomIn };

// A screen transition running on one element; the renderer reads `progress` (0 to 1, eased).
struct Transition {
    TransitionKind kind = TransitionKind::IrisOut;
    int ticks = 0, elapsed = 0;
    int strips = 20;
    double progress = 0;
};

class Element : public std::enable_shared_from_this<Element> {
  public:
    Element(Game* game, const Symbol* symbol, std::string name);
    ~Element();

    const std::string& name() const { return name_; }
    const Symbol* symbol() const { return symbol_; }
    Game* game() const { return game_; }
    Element* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Element>>& children() const { return children_; }
    // The topmost child of that instance name, or null.
    Element* child(std::string_view name) const;
    // Instance names from the stage root down to this element, joined by '/'.
    std::string path() const;
    bool removed() const { return removed_; }

    int frame() const { return frame_; }
    int frames() const { return symbol_ ? symbol_->frames : 1; }
    bool playing() const { return playing_; }
    // The label of the nearest labelled frame at or before the current one, or null.
    const std::string* label() const { return symbol_ ? symbol_->labelAt(frame_) : nullptr; }

    // Frame changes: scripts of the entered frame run before these return.
    void show(int frame);
    void playFrom(int frame);
    bool showLabel(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void next();

    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    const Pose& pose() const { return pose_; }
    // Placing cancels the tweens that move the element.
    void moveTo(double x, double y);
    void setScale(double s);
    void setAlpha(double a) { pose_.alpha = a; }
    Pose& poseForEffects() { return pose_; }

    bool armed() const { return armed_; }
    void setArmed(bool v) { armed_ = v; }
    bool receptive() const { return receptive_; }
    void setReceptive(bool v) { receptive_ = v; }
    bool innerTransparent() const { return innerTransparent_; }
    void setInnerTransparent(bool v) { innerTransparent_ = v; }
    // Elements that never become the element pressed, nor anything inside them (step panels,
    // transition covers, the drawing surface).
    bool ignoresPointer() const { return ignoresPointer_; }
    void setIgnoresPointer(bool v) { ignoresPointer_ = v; }

    void bringToFront();
    // The index of the placement in its parent's symbol that made it; -1 when made by code.
    int placement() const { return placement_; }
    void addChild(std::shared_ptr<Element> child);  // on top, made by code, not by a placement
    void remove();  // from its holder, for good; safe from inside a script
    void detach();  // out of view: taken from its holder, but alive and able to come back

    // Matrix from this element's coordinates to the stage's.
    Matrix toStage() const;
    Matrix local() const { return Matrix::of(pose_); }
    // Bounding box in stage coordinates of the art and children, visibility ignored.
    Box bounds() const;
    // True when this element's own art (not its children) contains the stage point.
    bool artContains(double sx, double sy) const;

    std::optional<Glow> glow;
    std::optional<Transition> transition;
    std::shared_ptr<Drawing> drawing;
    // The tick on which the element was made: it starts advancing on the next one.
    long bornTick = 0;

    void advance();  // one tick of play
    void enterFrame(int frame);

  private:
    void boundsInto(Box& box, const Matrix& m) const;
    void markRemoved();

    Game* game_;
    const Symbol* symbol_;
    std::string name_;
    Element* parent_ = nullptr;
    std::vector<std::shared_ptr<Element>> children_;
    int placement_ = -1;  // index of the placement that made it, -1 when made by code
    int frame_ = 1;
    bool playing_ = false;
    bool visible_ = true;
    bool removed_ = false;
    bool armed_ = false, receptive_ = true, innerTransparent_ = false, ignoresPointer_ = false;
    Pose pose_;
};

// True when `holder` is `e` or one of the elements that hold it.
inline bool within(const Element* e, const Element* holder) {
    for (; e; e = e->parent())
        if (e == holder) return true;
    return false;
}

// The logic's handle on an element; every operation on a missing element does nothing.
class Ref {
  public:
    Ref() = default;
    explicit Ref(std::shared_ptr<Element> e) : e_(std::move(e)) {}
    explicit Ref(Element* e) : e_(e ? e->shared_from_this() : nullptr) {}

    explicit operator bool() const { return e_ && !e_->removed(); }
    Element* get() const { return *this ? e_.get() : nullptr; }
    bool is(const Element* other) const { return other && get() == other; }

    int frame() const { return *this ? e_->frame() : 0; }
    bool armed() const { return *this && e_->armed(); }
    bool playing() const { return *this && e_->playing(); }
    bool visible() const { return *this && e_->visible(); }
    double x() const { return *this ? e_->x() : 0; }
    double y() const { return *this ? e_->y() : 0; }
    Box bounds() const { return *this ? e_->bounds() : Box{}; }

    const Ref& show(int f) const {
        if (*this) e_->show(f);
        return *this;
    }
    const Ref& playFrom(int f) const {
        if (*this) e_->playFrom(f);
        return *this;
    }
    const Ref& play() const {
        if (*this) e_->play();
        return *this;
    }
    const Ref& stop() const {
        if (*this) e_->stop();
        return *this;
    }
    const Ref& next() const {
        if (*this) e_->next();
        return *this;
    }
    const Ref& arm(bool v = true) const {
        if (*this) e_->setArmed(v);
        return *this;
    }
    const Ref& receptive(bool v = true) const {
        if (*this) e_->setReceptive(v);
        return *this;
    }
    const Ref& innerTransparent(bool v = true) const {
        if (*this) e_->setInnerTransparent(v);
        return *this;
    }
    const Ref& visible(bool v) const {
        if (*this) e_->setVisible(v);
        return *this;
    }
    const Ref& moveTo(double x, double y) const {
        if (*this) e_->moveTo(x, y);
        return *this;
    }
    const Ref& front() const {
        if (*this) e_->bringToFront();
        return *this;
    }

  private:
    std::shared_ptr<Element> e_;
};

// True when the two boxes overlap (touching is not overlapping; an empty box never overlaps).
bool overlaps(const Ref& a, const Ref& b);

}  // namespace cg
