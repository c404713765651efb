"""Builders for cookgame movie files (docs/movie-format.md), and a library of flat vector pictures.

A script per movie builds a `Movie` and returns it from `build()`; `build.py` writes it. This
module holds the document, its symbols and the symbols every recipe shares (controls, step
panels, animations, the steps of carrying and dropping in, the title screen); the pictures and
what they are made of live by concern in `artlib/` (colours, shapes, keys, kitchen, cookware,
ingredients, dishes), and all of it is reached through `from movielib import *`.

Conventions that keep the pictures composable:

* A shape is a plain dict made by `rect`, `box`, `ellipse`, `circle`, `path`/`P`, `poly`, `line` or
  `text`; a picture is a list of shapes. Lists nest freely: every function that takes shapes
  flattens them, so `[kitchen(), bowl(x=400, y=300), onion(x=380, y=280, s=0.5)]` is a picture.
* Every picture function draws around its own origin at a natural size, and takes the keyword
  arguments `x`, `y` (where the origin goes), `s` (scale, or `sx`/`sy`) and `rot` (degrees,
  clockwise), applied by `moved`.
* Symbols that the logic drags or measures are drawn centred on their origin, so a dragged element
  sits under the pointer and a placement's x, y is the middle of what it shows.
* Colours are `#rrggbb` or `#rrggbbaa` strings; `shade`, `tint` and `alpha` derive new ones.
"""

import json

import compact

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403
from artlib.keys import *  # noqa: F401,F403
from artlib.kitchen import *  # noqa: F401,F403
from artlib.cookware import *  # noqa: F401,F403
from artlib.ingredients import *  # noqa: F401,F403
from artlib.dishes import *  # noqa: F401,F403

# ---------------------------------------------------------------------------------------------
# Symbols and movies


def animation(m, sym, frames, stops=(), plays=False):
    """An animated symbol that stops on its last frame unless `stops` says otherwise."""
    return m.symbol(sym, frames=frames, plays=plays, stops=stops or (frames,))


def frames_of(m, sym, pictures, stops=()):
    """A symbol whose frame N shows pictures[N - 1] (None shows nothing)."""
    s = m.symbol(sym, frames=len(pictures), stops=stops)
    for i, p in enumerate(pictures):
        if p:
            s.draw(p, frames=i + 1)
    return s


def sparkles(s, f0, f1, points):
    """Sparkles popping in one after another at `points` between frames f0 and f1 of `s`."""
    for i, (px, py) in enumerate(points):
        a = f0 + (i * 3) % max(1, f1 - f0 - 4)
        s.draw(sparkle(r=14), frames=(a, f1), keys=pop_in(a, min(f1, a + 6), (px, py)))


def arrow_frames(points, count):
    """An arrow hint's frames 2 to `count` for one screen, from {frame: (x, y, direction)}."""
    return [points.get(f) for f in range(2, count + 1)]


def _frames_arg(frames):
    if frames is None:
        return None
    if isinstance(frames, int):
        return [frames, frames]
    return [frames[0], frames[1]]


class Symbol:
    """A symbol: numbered frames, labels, stops, art items and child placements."""

    def __init__(self, name, frames=1, plays=False, stops=(), labels=None):
        self.name = name
        self.frames = frames
        self.plays = plays
        self.stops = list(stops)
        self.labels = dict(labels or {})
        self.art = []
        self.children = []

    def draw(self, *shapes, frames=None, keys=None):
        """Adds an art item: the shapes, on `frames` (an int, a (from, to) pair, or all), moved by
        the keyframed poses `keys`. Returns self."""
        item = {"shapes": tree(shapes)}
        if not item["shapes"]:
            raise ValueError("%s: an art item without shapes" % self.name)
        f = _frames_arg(frames)
        if f is not None:
            item["frames"] = f
        if keys:
            item["keys"] = sorted(keys, key=lambda k: k["frame"])
        self.art.append(item)
        return self

    def place(self, symbol, name="", frames=None, x=0, y=0, sx=1, sy=1, rot=0, alpha=1, visible=True,
              s=None):
        """Places a child (a Symbol or a symbol name) on `frames` (all by default) at x, y, on top
        of what is placed so far. Returns self."""
        if s is not None:
            sx = sy = s
        p = {"symbol": symbol.name if isinstance(symbol, Symbol) else symbol}
        if name:
            p["name"] = name
        f = _frames_arg(frames)
        if f is not None:
            p["frames"] = f
        for k, v, d in (("x", x, 0), ("y", y, 0), ("sx", sx, 1), ("sy", sy, 1), ("rot", rot, 0),
                        ("alpha", alpha, 1)):
            if num(v) != d:
                p[k] = v
        if not visible:
            p["visible"] = False
        self.children.append(p)
        return self

    def label(self, name, frame):
        self.labels[name] = frame
        return self

    def stop(self, *frames):
        self.stops.extend(frames)
        return self

    def document(self):
        d = {"frames": self.frames}
        if self.labels:
            d["labels"] = dict(self.labels)
        if self.stops:
            d["stops"] = sorted(set(self.stops))
        if self.plays:
            d["plays"] = True
        if self.art:
            d["art"] = self.art
        if self.children:
            d["children"] = self.children
        return d


class Screen:
    """The frames of the main sequence that one screen spans: `first` to `last`, under `label`.
    Its `draw` and `place` default to those frames; `span=(a, b)` narrows them, counted from 1
    within the screen."""

    def __init__(self, movie, label, first, last):
        self.movie, self.label, self.first, self.last = movie, label, first, last

    def frame(self, n):
        """The main-sequence frame of the screen's n-th frame."""
        if not 1 <= n <= self.last - self.first + 1:
            raise ValueError("screen %s has no frame %d" % (self.label, n))
        return self.first + n - 1

    def _range(self, span):
        if span is None:
            return [self.first, self.last]
        if isinstance(span, int):
            span = (span, span)
        return [self.frame(span[0]), self.frame(span[1])]

    def draw(self, *shapes, span=None, keys=None):
        """Draws the shapes on the screen's frames; key frames in `keys` count from the screen's
        first frame (1)."""
        if keys:
            keys = [dict(k, frame=self.frame(k["frame"])) for k in keys]
        self.movie.main.draw(*shapes, frames=self._range(span), keys=keys)
        return self

    def place(self, symbol, name="", span=None, **kw):
        self.movie.main.place(symbol, name, frames=self._range(span), **kw)
        return self

    def stop(self, n=None):
        """Makes the main sequence stop on the screen's n-th frame (its last by default)."""
        self.movie.main.stop(self.last if n is None else self.frame(n))
        return self


class Movie:
    """A movie document: stage, frame rate, sounds and symbols, with `main` as its root.

    `key` names the file that build.py writes (`<key>.movie`)."""

    def __init__(self, key, root="main", root_plays=False):
        self.key = key
        self.root = root
        self.sounds = {}
        self.symbols = {}
        self.main = self.symbol(root, frames=0, plays=root_plays)

    def symbol(self, name, frames=1, plays=False, stops=(), labels=None):
        """A new symbol of this movie."""
        if name in self.symbols:
            raise ValueError("symbol %s made twice" % name)
        sym = Symbol(name, frames, plays, stops, labels)
        self.symbols[name] = sym
        return sym

    def has(self, name):
        return name in self.symbols

    def once(self, name, make):
        """The symbol `name`, made by `make(symbol)` the first time it is asked for: shared pictures
        are defined once however many screens use them."""
        if name not in self.symbols:
            make(self.symbol(name))
        return self.symbols[name]

    def screen(self, label, frames=1):
        """Appends a screen of `frames` frames to the main sequence, labelled on its first frame."""
        first = self.main.frames + 1
        self.main.frames += frames
        if label:
            self.main.label(label, first)
        return Screen(self, label, first, self.main.frames)

    def sound(self, name, file):
        self.sounds[name] = file
        return self

    def document(self):
        self.check()
        return {
            "format": "cookgame-movie/1",
            "stage": {"width": STAGE_W, "height": STAGE_H},
            "fps": FPS,
            "root": self.root,
            "sounds": dict(self.sounds),
            "symbols": {n: s.document() for n, s in self.symbols.items()},
        }

    def check(self):
        """Raises ValueError for what the loader would reject: unknown symbols, frames outside a
        symbol, empty art, a symbol inside itself."""
        def inside(sym, f, where):
            if not (isinstance(f, int) and 1 <= f <= sym.frames):
                raise ValueError("%s: %s: frame %r outside 1..%d" % (sym.name, where, f, sym.frames))

        for sym in self.symbols.values():
            if sym.frames < 1:
                raise ValueError("%s has no frames" % sym.name)
            for lab, f in sym.labels.items():
                inside(sym, f, "label " + lab)
            for f in sym.stops:
                inside(sym, f, "stop")
            for i, item in enumerate(sym.art):
                for f in item.get("frames", []):
                    inside(sym, f, "art[%d]" % i)
                for k in item.get("keys", []):
                    inside(sym, k["frame"], "art[%d] key" % i)
                frames = [k["frame"] for k in item.get("keys", [])]
                if len(frames) != len(set(frames)):
                    raise ValueError("%s: art[%d]: two keys on one frame" % (sym.name, i))
            for i, c in enumerate(sym.children):
                if c["symbol"] not in self.symbols:
                    raise ValueError("%s: children[%d]: unknown symbol %s" % (sym.name, i, c["symbol"]))
                for f in c.get("frames", []):
                    inside(sym, f, "children[%d]" % i)
        if self.root not in self.symbols:
            raise ValueError("no root symbol %s" % self.root)

        state = {}

        def visit(name, chain):
            if state.get(name) == "done":
                return
            if name in chain:
                raise ValueError("symbol %s placed inside itself" % name)
            for c in self.symbols[name].children:
                visit(c["symbol"], chain + [name])
            state[name] = "done"

        for name in self.symbols:
            visit(name, [])

    def dumps(self):
        """The document as text: numbers in hundredths, shared art written once (compact.py)."""
        return compact.dumps(_normal(self.document()))


def _path_text(cmds):
    return " ".join(" ".join([c[0]] + [_num_text(v) for v in c[1:]]) for c in cmds)


def _num_text(v):
    return json.dumps(num(v))


def _normal(v, key_name=None):
    if isinstance(v, Placed):
        return compact.Placed([_normal(s) for s in v.source], v.pose, list(v))
    if isinstance(v, dict):
        return {k: _normal(x, k) for k, x in v.items()}
    if key_name == "path" and isinstance(v, list):
        return _path_text(v)
    if isinstance(v, (list, tuple)):
        return [_normal(x) for x in v]
    if isinstance(v, bool) or isinstance(v, str):
        return v
    if isinstance(v, (int, float)):
        return num(v)
    return v


# ---------------------------------------------------------------------------------------------
# Symbols: controls

HOT = "#ff000000"


def hot_spot(m, w, h, sym=None):
    """The symbol of an invisible hit or drop area w x h centred on its origin (an alpha-0
    rectangle: hit and measured, never seen). Made once per size unless `sym` names it."""
    name = sym or "hotspot_%dx%d" % (w, h)
    return m.once(name, lambda s: s.draw(box(0, 0, w, h, fill=HOT)))


@picture
def button_face(text_, w=180, h=64, colour=GREEN, icon=None, size=None):
    """A big rounded button with a label, centred on the origin; `icon` (shapes centred on their
    origin, about 40 across) goes at its left end, before the label."""
    size = size or min(30, h * 0.42)
    left = -w / 2 + (h * 0.9 if icon else 12)
    return [box(0, 5, w, h, fill=shade(colour, 0.35), r=h / 2),
            box(0, 0, w, h, fill=colour, stroke=OUTLINE, width=3, r=h / 2),
            box(0, -h * 0.22, w - h * 0.6, h * 0.22, fill=alpha(WHITE, 0.3), r=h * 0.11),
            moved(icon, -w / 2 + h * 0.55, 2) if icon else [],
            outlined_label(text_, (left + w / 2 - 12) / 2, 1, w / 2 - 12 - left, h - 8, size, WHITE,
                           shade(colour, 0.8), 1.5)]


def button(m, sym, text_, w=180, h=64, colour=GREEN, icon=None, keys=None, frames=1, stops=(), plays=False,
           size=None):
    """A button symbol: its picture is its own art (no named parts), so a press anywhere on it
    is the button itself. `keys` moves that art (a button riding in on a sliding board)."""
    if w < 100 or h < 44:
        raise ValueError("%s: a button must be at least 100 x 44 for a finger" % sym)
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym, frames=frames, stops=stops, plays=plays)
    return s.draw(button_face(text_, w, h, colour, icon, size), keys=keys)


@picture
def play_icon(colour=WHITE):
    """A play triangle, centred on the origin."""
    return [poly([(-10, -15), (-10, 15), (15, 0)], fill=colour, stroke=OUTLINE, width=2)]


@picture
def power_icon(colour=WHITE):
    """A power sign (a ring broken at the top, a bar through the gap), centred on the origin."""
    ring = P(-7, -11).C(-17, -6, -17, 10, -6, 14).C(4, 18, 16, 8, 14, -2).C(13, -7, 10, -10, 7, -11)
    return [ring.shape(stroke=OUTLINE, width=7), line([(0, -17), (0, -1)], stroke=OUTLINE, width=7),
            ring.shape(stroke=colour, width=3.5), line([(0, -17), (0, -1)], stroke=colour, width=3.5)]


@picture
def replay_icon(colour=WHITE):
    """A circular arrow, centred on the origin."""
    return [P(4, -14).Q(-14, -16, -15, 0).Q(-14, 15, 0, 15).Q(13, 14, 15, 2).shape(stroke=colour, width=5),
            poly([(-2, -23), (11, -14), (-2, -5)], fill=colour)]


def play_button(m, sym="btn_play", text_="Play", keys=None, frames=1, stops=(), plays=False):
    """The big green Play button, 210 x 76."""
    return button(m, sym, text_, 210, 76, GREEN, play_icon(), keys, frames, stops, plays)


def more_games_button(m, sym="btn_moregames", keys=None, frames=1, stops=(), plays=False):
    """The orange More games button, 200 x 60."""
    return button(m, sym, "More games", 200, 60, ORANGE, None, keys, frames, stops, plays, size=22)


def replay_button(m, sym="btn_replay"):
    """The blue Replay button, 200 x 70."""
    return button(m, sym, "Replay", 200, 70, BLUE, replay_icon())


@picture
def speaker(on=True, colour=WHITE):
    """A loudspeaker with sound waves (on) or crossed out (off), centred on the origin."""
    out = [poly([(-26, -8), (-14, -8), (0, -22), (0, 22), (-14, 8), (-26, 8)], fill=colour, stroke=OUTLINE,
                width=2.5)]
    if on:
        out += [P(8, -10).Q(16, 0, 8, 10).shape(stroke=colour, width=4),
                P(14, -18).Q(28, 0, 14, 18).shape(stroke=colour, width=4)]
    else:
        out += [line([(8, -12), (26, 12)], stroke=RED, width=6), line([(26, -12), (8, 12)], stroke=RED, width=6)]
    return out


def sound_toggle(m, sym="sound_toggle", hot="snd1_mc", w=100, h=56):
    """The sound switch: frame 1 sound on (speaker with waves), frame 2 sound off (speaker
    crossed out), with the hot spot child `hot` over both frames, topmost."""
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym, frames=2)
    s.draw(box(0, 4, w, h, fill=shade(BLUE, 0.35), r=16), box(0, 0, w, h, fill=BLUE, stroke=OUTLINE, width=3, r=16))
    s.draw(speaker(True, x=0), frames=1)
    s.draw(speaker(False, x=-4), frames=2)
    return s.place(hot_spot(m, w, h), hot, frames=(1, 2))


@picture
def logo_face(w=180, h=64):
    """The cookgame badge: a chef's hat and the name, centred on the origin."""
    return [box(0, 4, w, h, fill=shade(RED, 0.4), r=18),
            box(0, 0, w, h, fill=RED, stroke=OUTLINE, width=3, r=18),
            chef_hat(x=-w / 2 + 28, y=-2, s=0.3),
            outlined_label("cookgame", 22, 0, w - 50, h, 20, WHITE, shade(RED, 0.5), 1.5)]


def logo(m, sym="logo"):
    """The game's logo badge, 180 x 64: a link button."""
    return m.once(sym, lambda s: s.draw(logo_face()))


@picture
def arrow_shape(colour=RED, length=70):
    """A fat arrow pointing down, its tip at the origin."""
    return [poly([(0, 0), (-30, -34), (-13, -34), (-13, -length), (13, -length), (13, -34), (30, -34)],
                 fill=colour, stroke=OUTLINE, width=3),
            line([(-6, -length + 8), (-6, -40)], stroke=alpha(WHITE, 0.5), width=4)]


DIRECTIONS = {"down": 0, "left": 90, "up": 180, "right": 270}
"""Arrow directions by name: the way the arrow points, as a clockwise turn of a down arrow."""


def arrow_hint(m, sym, points, colour=RED):
    """The arrow hint: frame 1 shows no arrow; frame N (from 2) an arrow whose tip is at
    points[N] = (x, y, direction) ({frame: point}; a list counts from frame 2), direction being
    "down", "up", "left", "right" or degrees clockwise from down; a frame without a point, or a
    point of None, shows no arrow. The arrow bobs towards its tip."""
    bob_sym = m.once("arrow_bob_%s" % colour.lstrip("#"), lambda s: _arrow_bob(s, colour))
    if isinstance(points, dict):
        points = [points.get(f) for f in range(2, max(points) + 1)]
    s = m.symbol(sym, frames=1 + len(points))
    for i, p in enumerate(points):
        if p is None:
            continue
        x, y, d = p
        s.place(bob_sym, frames=i + 2, x=x, y=y, rot=DIRECTIONS.get(d, d))
    return s


def _arrow_bob(s, colour):
    s.frames, s.plays = 20, True
    s.draw(arrow_shape(colour), keys=bob(1, 20, (0, -6), dy=-14))


@picture
def panel_face(w=480, h=76, colour=CREAM):
    """The instruction board: a cream card with a chef's hat, centred on the origin."""
    return [box(0, 5, w, h, fill=alpha(BLACK, 0.25), r=18),
            box(0, 0, w, h, fill=colour, stroke=OUTLINE, width=3, r=18),
            box(0, 0, w - 12, h - 12, stroke=alpha(ORANGE, 0.6), width=2, r=13),
            chef_hat(x=-w / 2 + 38, y=0, s=0.36)]


def instruction_panel(m, sym, texts, w=480, h=76, size=21):
    """The instruction panel: frame N holds texts[N] ({frame: text}, the frame the logic shows
    for that step) on a board w x h centred on the origin (place it at about (400, 56))."""
    s = m.symbol(sym, frames=max(texts))
    s.draw(panel_face(w, h))
    for f, t in sorted(texts.items()):
        s.draw(label(t, 30, 0, w - 100, h - 10, size, True, INK), frames=f)
    return s


# ---------------------------------------------------------------------------------------------
# Symbols: step panels and cover pictures


@picture
def gingham(w=400, h=600, colour=RED, square=50):
    """A checked tablecloth w x h from the origin (top-left)."""
    out = [rect(0, 0, w, h, fill=colour)]
    for i in range(int(w // square) + 1):
        x = i * square + square / 2
        if x < w:
            out.append(rect(x, 0, min(square / 2, w - x), h, fill=alpha(WHITE, 0.32)))
    for j in range(int(h // square) + 1):
        y = j * square + square / 2
        if y < h:
            out.append(rect(0, y, w, min(square / 2, h - y), fill=alpha(WHITE, 0.32)))
    return out


def _curtain(side, colour):
    """One half of the stage (side -1 left, 1 right) as a checked curtain, at rest covering it."""
    x0 = 0 if side < 0 else STAGE_W / 2
    seam = STAGE_W / 2 - 10 if side < 0 else STAGE_W / 2
    return [gingham(STAGE_W / 2, STAGE_H, colour, x=x0), rect(seam, 0, 10, STAGE_H, fill=shade(colour, 0.35)),
            rect(x0, STAGE_H - 24, STAGE_W / 2, 24, fill=shade(colour, 0.2))]


@picture
def badge(text_="cookgame", colour=YELLOW, r=90, size=26):
    """A round badge with a chef's hat and a word, centred on the origin."""
    return [circle(0, 6, r, fill=alpha(BLACK, 0.25)), circle(0, 0, r, fill=colour, stroke=OUTLINE, width=4),
            circle(0, 0, r - 10, stroke=alpha(WHITE, 0.7), width=3),
            chef_hat(x=0, y=-r * 0.25, s=r / 180),
            outlined_label(text_, 0, r * 0.42, r * 1.7, size * 1.5, size, WHITE, OUTLINE, 1.5)]


def _curtains(s, opening, closing, colour, end=None):
    """Draws two curtain halves on symbol `s` that slide apart over `opening` (from, to), are
    absent until `closing` starts, slide shut over `closing` (from, to) and stay shut to `end`."""
    o0, o1 = opening
    c0, c1 = closing
    for side in (-1, 1):
        away = side * STAGE_W / 2
        s.draw(_curtain(side, colour), frames=(1, o1 - 1),
               keys=tween(o0, o1 - 1, {}, dict(x=away), "in"))
        s.draw(_curtain(side, colour), frames=(c0, end or c1), keys=tween(c0 - 1, c1, dict(x=away), {}, "out"))


def step_panel(m, sym="maskanim", colour=RED):
    """The step panel of the drag-and-drop screens: 21 frames; frame 1 covers the stage, 2..14
    open it (two checked curtain halves slide apart; stop at 14, nothing shown), 15..21 shut it
    (stop at 21). The logic plays it from 2 on entering a screen and from 15 on leaving. Made
    once: later calls return the same symbol."""
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym, frames=21, stops=(14, 21))
    _curtains(s, (2, 14), (15, 21), colour)
    s.draw(badge(x=400, y=300), frames=1)
    s.draw(badge(x=400, y=300), frames=21)
    return s


def step_panel_c(m, sym="mask_mc", colour=BLUE, done="Well done!"):
    """The step panel that opens by itself: 81 frames, playing on entering a screen; 1..19 open
    (stop at 19, nothing shown), 20..81 close: the curtains shut by 36, then a badge with `done`
    pops up and stays to 81 (stop)."""
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym, frames=81, stops=(19, 81), plays=True)
    _curtains(s, (1, 19), (20, 36), colour, end=81)
    s.draw(badge(done, x=0, y=0, size=22), frames=(40, 81), keys=pop_in(40, 50, (400, 300)))
    return s


def reveal_panel(m, sym="maskanim", frames=20, colour=GREEN):
    """A short reveal: frame 1 covers the stage; from 2 the two halves slide up and down out of
    sight, gone on the last frame (a stop). The logic plays it from 2."""
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym, frames=frames, stops=(frames,))
    for side in (-1, 1):
        y0 = 0 if side < 0 else STAGE_H / 2
        half = [gingham(STAGE_W, STAGE_H / 2, colour, x=0, y=y0),
                rect(0, STAGE_H / 2 - 8 if side < 0 else STAGE_H / 2, STAGE_W, 8, fill=shade(colour, 0.35))]
        s.draw(half, frames=(1, frames - 1), keys=tween(2, frames - 1, {}, dict(y=side * STAGE_H / 2), "in"))
    s.draw(badge(x=400, y=300), frames=1)
    return s


def cover(m, sym, shapes):
    """A full-stage cover picture (for a transition to open): the shapes, placed at 0, 0."""
    return m.symbol(sym).draw(shapes)


@picture
def blinds_picture(colour="#7a3b2a", slats=10):
    """Closed window blinds over the whole stage with the cookgame badge in the middle."""
    out = []
    w = STAGE_W / slats
    for i in range(slats):
        c = colour if i % 2 == 0 else shade(colour, 0.12)
        out += [rect(i * w, 0, w, STAGE_H, fill=c), rect(i * w + w - 4, 0, 4, STAGE_H, fill=shade(colour, 0.35)),
                rect(i * w + 6, 0, 6, STAGE_H, fill=alpha(WHITE, 0.12))]
    return out + [badge(x=400, y=300)]


@picture
def tiles_picture(colour=BLUE):
    """Kitchen tiles over the whole stage with the cookgame badge in the middle."""
    return [tiles_cover(colour), badge(x=400, y=300)]


# ---------------------------------------------------------------------------------------------
# Symbols: keyframed animations. Each makes a symbol of `frames` frames that stops on its last
# one; frame 1 is the resting picture, so the logic plays it from 2 (or give plays=True for one
# that starts by itself). `under` is art drawn beneath on every frame (the bowl, the pan).


def _animation(m, sym, frames, plays, stops):
    return m.symbol(sym, frames=frames, plays=plays, stops=(frames,) if stops is None else stops)


def pour_animation(m, sym, item, spout, target, colour=SKY, under=(), frames=30, tilt=-100, plays=False,
                   stops=None):
    """`item` (drawn around its origin, held at the origin) tips over by `tilt` degrees, pours
    a stream of `colour` from point `spout` down to point `target`, and sets itself upright."""
    s = _animation(m, sym, frames, plays, stops)
    if under:
        s.draw(under)
    span = frames - 1
    t1, t2 = 1 + round(span * 0.25), frames - round(span * 0.25)
    sx, sy = spout
    drop = max(1, target[1] - sy)
    s.draw(box(0, drop / 2, 14, drop, fill=colour, r=7), ellipse(0, drop, 26, 8, fill=colour), frames=(t1, t2),
           keys=[key(t1, x=sx, y=sy, sy=0.05), key(t1 + 4, x=sx, y=sy), key(t2 - 3, x=sx, y=sy),
                 key(t2, x=sx, y=target[1], sy=0.05)])
    s.draw(item, keys=pour(1, frames, (0, 0), tilt))
    return s


def stir_animation(m, sym, tool, under=(), contents=(), frames=30, at=(0, 0), rx=40, ry=12, turns=2,
                   plays=False, stops=None):
    """`tool` (a spoon or whisk, drawn around its origin) goes round an ellipse about `at`
    `turns` times over `contents` that swirl a little."""
    s = _animation(m, sym, frames, plays, stops)
    if under:
        s.draw(under)
    if contents:
        wiggle = [key(f, x=at[0], y=at[1], rot=(4 if i % 2 else -4) if 1 < f < frames else 0)
                  for i, f in enumerate(range(1, frames + 1, 5))] + [key(frames, x=at[0], y=at[1])]
        s.draw(moved(contents, -at[0], -at[1]), keys=_unique(wiggle))
    s.draw(tool, keys=stir(1, frames, at, rx, ry, turns))
    return s


def shake_animation(m, sym, item, under=(), bits=None, frames=24, at=(0, 0), drop=120, times=3, plays=False,
                    stops=None):
    """`item` (a shaker, drawn around its origin) shakes at `at`; `bits` (shapes around their
    origin: salt, pepper, herbs) fall `drop` pixels below it each time."""
    s = _animation(m, sym, frames, plays, stops)
    if under:
        s.draw(under)
    if bits:
        step = max(2, (frames - 2) // times)
        for i in range(times):
            f0 = 2 + i * step
            f1 = min(frames, f0 + step)
            s.draw(bits, frames=(f0, f1), keys=tween(f0, f1, dict(x=at[0], y=at[1] + 30), dict(x=at[0], y=at[1] + drop,
                                                                                          alpha=0.2)))
    s.draw(item, keys=shake(1, frames, at, times=times))
    return s


def slide_animation(m, sym, item, frm, to, under=(), frames=20, ease="out", plays=False, stops=None):
    """`item` (drawn around its origin) slides from point `frm` to point `to`."""
    s = _animation(m, sym, frames, plays, stops)
    if under:
        s.draw(under)
    s.draw(item, keys=slide(1, frames, frm, to, ease))
    return s


def _unique(keys):
    seen, out = set(), []
    for k in keys:
        if k["frame"] not in seen:
            seen.add(k["frame"])
            out.append(k)
    return out


# ---------------------------------------------------------------------------------------------
# Steps that every recipe draws: carrying, dropping in, stirring, decorating


def tipped(picture_, rot=-25):
    """An item as it is carried: tipped towards where it goes."""
    return moved(picture_, rot=rot)


def drag_item(m, sym, resting, used=None, rot=-25, carried=None):
    """A drag item: resting frame 1; carried frame 2, `carried` or the resting picture tipped by
    `rot`; used frame 3 (`used`, or nothing)."""
    return frames_of(m, sym, [resting, tipped(resting, rot) if carried is None else carried, used])


def held(s, shapes, frame=2, grow=1.05, gap=6):
    """A carried frame of `s`: the picture lifted a little over its shadow (`gap` below it)."""
    x0, _, x1, y1 = bounds(shapes)
    s.draw(ellipse((x0 + x1) / 2, y1 + gap, (x1 - x0) * 0.4, 8, fill=alpha(BLACK, 0.18)), frames=frame)
    s.draw(shapes, frames=frame, keys=[key(frame, y=-6, s=grow)])


def appear(s, shapes, f0, f1, end, x=0, y=0):
    """Shapes that fade in over f0..f1 at x, y and stay to frame `end`."""
    s.draw(shapes, frames=(f0, end), keys=[at(f0, x, y, alpha=0), at(f1, x, y)])


def falling(s, shapes, f0, f1, frm, to, n=2, scale=(0.7, 0.95), land=0):
    """`shapes` falling from `frm` to `to` (`land` below it) between f0 and f1 in `n` waves; the
    last reaches it on f1."""
    span = max(2, round((f1 - f0) * (0.6 if n > 1 else 1)))
    for i in range(n):
        a = f0 + (round(i * (f1 - f0 - span) / (n - 1)) if n > 1 else 0)
        s.draw(shapes, frames=(a, a + span), keys=tween(a, a + span, dict(x=frm[0], y=frm[1], s=scale[0]),
                                                        dict(x=to[0], y=to[1] + land, s=scale[1]), "in"))


def stirring(s, f0, f1, at=(0, -10), rx=34, ry=9, turns=3, tool=None):
    """A spoon (or `tool`) going round over frames f0..f1."""
    tool = tool or spoon(rot=-60, s=0.6, x=24, y=-40)
    s.draw(tool, frames=(f0, f1), keys=stir(f0, f1, at, rx, ry, turns))


@picture
def tick(colour=GREEN, width=5):
    """A round badge with a tick, centred on the origin (36 across)."""
    return [circle(0, 0, 18, fill=colour, stroke=OUTLINE, width=3),
            line([(-8, 0), (-2, 7), (9, -7)], stroke=WHITE, width=width)]


def deco_button(m, name, text_, icon, frames, size=16, tick_width=5):
    """A decoration button: it squashes when pressed and keeps a tick once used; the last one
    also throws sparkles before the dish is served."""
    s = animation(m, "btn_" + name, frames)
    # The label holds its longest translation beside the icon.
    s.draw(button_face(text_, 150, 62, ORANGE, icon, fitting(text_, 84, size)),
           keys=[at(1, 0, 0), at(2, 0, 0), at(4, 0, 0, s=0.86), at(7, 0, 0)])
    s.draw(box(0, 0, 150, 62, fill=alpha(WHITE, 0.3), r=31), frames=(7, frames))
    s.draw(tick(width=tick_width), frames=(6, frames), keys=pop_in(6, min(frames, 10), (60, -30)))
    if frames > 20:
        sparkles(s, 12, frames, [(-50, -50), (0, -60), (50, -50)])
    return s


# ---------------------------------------------------------------------------------------------
# Recipe movies: sounds, the title screen and placeholder screens


def recipe_movie(key, effects):
    """A recipe's movie: root `main`, its melody `bg` and its effect sounds."""
    m = Movie(key)
    m.sound("bg", "sounds/bg-%s.wav" % key)
    for name in effects:
        m.sound(name, "sounds/%s.wav" % name)
    return m


TITLE_LAYOUT = {
    "banner": (400, 112), "dish": (400, 312), "play": (400, 522), "moregames": (672, 534),
    "logo": (118, 534), "sound": (738, 40),
}


def title_screen(m, title, dish, play="playBut", intro=None, wall=WALL, counter=COUNTER, colour=RED,
                 dish_element=None, board=None, intro_element=None):
    """Frame 1 of a recipe's main sequence, labelled `title`: kitchen, the dish's name on a banner,
    the dish, the Play button `play`, `moregames`, `logoMc`, `snd_mc`, and on top the intro
    element: a (name, Symbol) pair in `intro_element`, or made from `intro`: "step_panel" (a
    `maskanim` step panel), "reveal" (a 20-frame `maskanim`) or None.

    `dish` is a picture function; `dish_element` = (name, Symbol) places a named element instead
    (at the dish's place). `board` = (name, Symbol) places a title panel at the right that holds
    its own buttons; then the dish moves left and `play` and `moregames` are not placed here."""
    scr = m.screen("title", 1)
    scr.draw(kitchen(wall=wall, counter=counter))
    bx, by = TITLE_LAYOUT["banner"]
    size = 40 if len(title) <= 18 else (33 if len(title) <= 28 else 28)
    scr.draw(banner(590, 104, colour, x=bx, y=by), outlined_label(title, bx, by, 560, 100, size, WHITE, OUTLINE))
    dx, dy = TITLE_LAYOUT["dish"]
    if board:
        dx = 250
    scr.draw(ellipse(dx, dy + 106, 170, 24, fill=alpha(BLACK, 0.15)))
    if dish_element:
        scr.place(dish_element[1], dish_element[0], x=dx, y=dy, s=1.3)
    else:
        scr.draw(dish(x=dx, y=dy, s=1.3))
    if board:
        scr.place(board[1], board[0], x=590, y=365)
    else:
        scr.place(play_button(m), play, x=TITLE_LAYOUT["play"][0], y=TITLE_LAYOUT["play"][1])
        scr.place(more_games_button(m), "moregames", x=TITLE_LAYOUT["moregames"][0], y=TITLE_LAYOUT["moregames"][1])
    scr.place(logo(m), "logoMc", x=TITLE_LAYOUT["logo"][0], y=TITLE_LAYOUT["logo"][1])
    scr.place(sound_toggle(m), "snd_mc", x=TITLE_LAYOUT["sound"][0], y=TITLE_LAYOUT["sound"][1])
    if intro == "step_panel":
        intro_element = ("maskanim", step_panel(m, "maskanim"))
    elif intro == "reveal":
        intro_element = ("maskanim", reveal_panel(m, "maskanim"))
    if intro_element:
        scr.place(intro_element[1], intro_element[0])
    return scr


def title_board(m, sym="titlePanel", frames=50, settle=40):
    """A wooden board that slides in from above over frames 1..`settle` and settles, playing by
    itself and stopping on its last frame, holding `playBut` and `moregames`. The buttons ride
    with it: their own art carries the same keys. Drawn centred on its origin (about 300 x 330)."""
    fall, rebound = settle - 10, settle - 4
    drop = (tween(1, fall, dict(y=-640), dict(y=14), "in") + tween(fall, rebound, dict(y=14), dict(y=-10), "out")[1:]
            + tween(rebound, settle, dict(y=-10), {}, "inout")[1:])
    s = m.symbol(sym, frames=frames, stops=(frames,), plays=True)
    s.draw(box(0, 6, 300, 330, fill=alpha(BLACK, 0.25), r=24),
           box(0, 0, 300, 330, fill=WOOD, stroke=OUTLINE, width=4, r=24),
           [line([(-130, gy), (130, gy + 6)], stroke=shade(WOOD, 0.15), width=3) for gy in (-120, -40, 60, 130)],
           circle(-90, -150, 9, fill=STEEL, stroke=OUTLINE, width=2),
           circle(90, -150, 9, fill=STEEL, stroke=OUTLINE, width=2),
           outlined_label("Let's cook!", 0, -100, 260, 50, 30, CREAM), keys=drop)
    s.place(play_button(m, "board_play", keys=drop, frames=frames, stops=(frames,), plays=True), "playBut",
            frames=(1, frames), y=10)
    s.place(more_games_button(m, "board_moregames", keys=drop, frames=frames, stops=(frames,), plays=True),
            "moregames", frames=(1, frames), y=100)
    return s


def deco_dish(m, sym, dish, decos):
    """A dish holding decoration elements: `decos` lists (name, Symbol, x, y); each decoration
    symbol is made by `decoration`."""
    s = m.symbol(sym)
    s.draw(dish())
    for name, dsym, x, y in decos:
        s.place(dsym, name, x=x, y=y)
    return s


def decoration(m, sym, shapes, frames=10):
    """A decoration that appears: frame 1 shows nothing, 2..`frames` the shapes grow in, stop at
    the last. The logic plays it from 2."""
    s = m.symbol(sym, frames=frames, stops=(frames,))
    s.draw(shapes, frames=(2, frames), keys=pop_in(2, frames))
    return s


def placeholder_screen(m, label_, caption, wall=WALL, counter=COUNTER, replay="replayBut",
                       links=("moregames", "logoMc")):
    """A stand-in for a screen not made yet: the kitchen, a card naming the screen, the sound
    toggle, the link buttons and a replay button back to the menu, so that nobody is stuck."""
    scr = m.screen(label_, 1)
    scr.draw(kitchen(wall=wall, counter=counter), panel_face(560, 90, x=400, y=200),
             label(caption, 430, 200, 440, 80, 24, True, INK),
             label("Coming soon", 400, 290, 400, 40, 22, True, INK))
    scr.place(replay_button(m), replay, x=400, y=380)
    if "moregames" in links:
        scr.place(more_games_button(m), "moregames", x=TITLE_LAYOUT["moregames"][0],
                  y=TITLE_LAYOUT["moregames"][1])
    if "logoMc" in links:
        scr.place(logo(m), "logoMc", x=TITLE_LAYOUT["logo"][0], y=TITLE_LAYOUT["logo"][1])
    scr.place(sound_toggle(m), "snd_mc", x=TITLE_LAYOUT["sound"][0], y=TITLE_LAYOUT["sound"][1])
    return scr
