"""Builders for cookgame movie files (docs/movie-format.md), and a library of flat vector pictures.

A script per movie builds a `Movie` and returns it from `build()`; `build.py` writes it.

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

import functools
import json
import math

STAGE_W, STAGE_H = 800, 600
FPS = 30

# ---------------------------------------------------------------------------------------------
# Numbers and colours

OUTLINE = "#5a3a2a"
INK = "#4a2e22"
WHITE = "#ffffff"
CREAM = "#fff6e0"
BLACK = "#000000"

RED = "#e8463c"
ORANGE = "#f59a2f"
YELLOW = "#f9d34a"
GREEN = "#5fb14a"
DARK_GREEN = "#2f7d32"
BLUE = "#3f8fd8"
SKY = "#9fd6f2"
PURPLE = "#8e5bb5"
BROWN = "#9a5b32"
WOOD = "#c98a4b"
STEEL = "#b9c3cc"
DARK_STEEL = "#58636e"
GOLD = "#e9a93b"

WALL = "#fbe3b8"
COUNTER = "#c98a4b"

# A friendly outline: dark brown, not black, and thick enough to read at a glance.
LINE = {"stroke": OUTLINE, "width": 3}


def num(v):
    """A value as the file holds it: rounded to hundredths, integral values without a point."""
    r = round(float(v), 2)
    return int(r) if r == int(r) else r


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in range(0, len(c), 2)]


def _hex(parts):
    return "#" + "".join("%02x" % max(0, min(255, int(round(p)))) for p in parts)


def mix(a, b, t):
    """The colour `t` of the way from `a` to `b` (alpha kept from `a`)."""
    pa, pb = _rgb(a), _rgb(b)
    out = [pa[i] + (pb[i] - pa[i]) * t for i in range(3)]
    return _hex(out + pa[3:])


def luminance(c):
    """The relative luminance of a colour (0 black to 1 white), as contrast ratios use it."""
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = _rgb(c)[:3]
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b)


def contrast(a, b):
    """The contrast ratio of two colours, 1 (none) to 21 (black on white)."""
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def readable_on(c):
    """Dark ink or white, whichever reads better on `c`."""
    return INK if contrast(INK, c) >= contrast(WHITE, c) else WHITE


def shade(c, t=0.25):
    """`c` darkened by `t` (0 to 1)."""
    return mix(c, "#000000", t)


def tint(c, t=0.35):
    """`c` lightened by `t` (0 to 1)."""
    return mix(c, "#ffffff", t)


def alpha(c, a):
    """`c` with opacity `a` (0 to 1)."""
    return _hex(_rgb(c)[:3] + [a * 255])


# ---------------------------------------------------------------------------------------------
# Shapes


def _style(shape, fill, stroke, width):
    if fill is not None:
        shape["fill"] = fill
    if stroke is not None:
        shape["stroke"] = stroke
        shape["width"] = 1 if width is None else width
    return shape


def rect(x, y, w, h, fill=None, stroke=None, width=None, r=None):
    """A rectangle from its top-left corner, with corner radius `r`."""
    s = {"rect": [x, y, w, h]}
    if r:
        s["r"] = r
    return _style(s, fill, stroke, width)


def box(cx, cy, w, h, fill=None, stroke=None, width=None, r=None):
    """A rectangle from its centre."""
    return rect(cx - w / 2, cy - h / 2, w, h, fill, stroke, width, r)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, width=None):
    return _style({"ellipse": [cx, cy, rx, ry]}, fill, stroke, width)


def circle(cx, cy, r, fill=None, stroke=None, width=None):
    return ellipse(cx, cy, r, r, fill, stroke, width)


class P:
    """A path under construction: `P(0, 0).L(10, 0).Q(10, 10, 0, 10).Z().shape(fill=RED)`."""

    def __init__(self, x=None, y=None):
        self.cmds = []
        if x is not None:
            self.M(x, y)

    def M(self, x, y):
        self.cmds.append(("M", x, y))
        return self

    def L(self, x, y):
        self.cmds.append(("L", x, y))
        return self

    def Q(self, x1, y1, x, y):
        self.cmds.append(("Q", x1, y1, x, y))
        return self

    def C(self, x1, y1, x2, y2, x, y):
        self.cmds.append(("C", x1, y1, x2, y2, x, y))
        return self

    def Z(self):
        self.cmds.append(("Z",))
        return self

    def shape(self, fill=None, stroke=None, width=None):
        return path(self.cmds, fill, stroke, width)


def path(cmds, fill=None, stroke=None, width=None):
    """A path from a list of commands (`("M", x, y)`, `("L", x, y)`, `("Q", ...)`, `("C", ...)`,
    `("Z",)`) or a `P`."""
    if isinstance(cmds, P):
        cmds = cmds.cmds
    return _style({"path": [tuple(c) for c in cmds]}, fill, stroke, width)


def poly(points, fill=None, stroke=None, width=None, closed=True):
    """A polygon (or, with `closed=False`, a polyline) through the points."""
    p = P(*points[0])
    for pt in points[1:]:
        p.L(*pt)
    if closed:
        p.Z()
    return p.shape(fill, stroke, width)


def smooth(points, fill=None, stroke=None, width=None, closed=True):
    """A smooth closed curve (or open one) through the points, by midpoint quadratics."""
    n = len(points)
    if closed:
        mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2)
                for i in range(n)]
        p = P(*mids[-1])
        for i in range(n):
            p.Q(points[i][0], points[i][1], mids[i][0], mids[i][1])
        p.Z()
    else:
        p = P(*points[0])
        if n == 2:
            p.L(*points[1])
        for i in range(1, n - 1):
            if i < n - 2:
                end = ((points[i][0] + points[i + 1][0]) / 2, (points[i][1] + points[i + 1][1]) / 2)
            else:
                end = points[-1]
            p.Q(points[i][0], points[i][1], *end)
    return p.shape(fill, stroke, width)


def line(points, stroke=OUTLINE, width=3):
    """An open stroked polyline."""
    return poly(points, None, stroke, width, closed=False)


def curve(points, stroke=OUTLINE, width=3):
    """An open stroked smooth curve through the points."""
    return smooth(points, None, stroke, width, closed=False)


def text(s, bx, by, bw, bh, size=16, bold=False, align="center", fill=INK):
    """Text wrapped to the box (x, y, w, h) and centred in it vertically."""
    return {"text": s, "box": [bx, by, bw, bh], "size": size, "bold": bold, "align": align, "fill": fill}


def label(s, cx, cy, w, h, size=16, bold=True, fill=INK, align="center"):
    """Text in a box given by its centre."""
    return text(s, cx - w / 2, cy - h / 2, w, h, size, bold, align, fill)


def legible(c, on=None, ratio=6):
    """`c` darkened (or, on a dark ground, lightened) until it reads at `ratio` on `on`
    (CREAM when not given): a word keeps its colour's meaning (green ON, red OFF) and reads."""
    on = on or CREAM
    t, out = 0.0, c
    towards = shade if luminance(on) > 0.18 else tint
    while contrast(out, on) < ratio and t < 1:
        t += 0.05
        out = towards(c, t)
    return out


def text_width(s, size, bold=True):
    """About how wide a line of text is drawn (the art's sans serif)."""
    return len(s) * size * (0.64 if bold else 0.58)


def fitting(s, w, size, least=9):
    """The largest size up to `size` at which `s` fits on one line `w` wide."""
    while size > least and text_width(s, size) > w:
        size -= 0.5
    return size


def name_tag(s, cx, cy, size=13, ink=INK, w=None, h=None):
    """A word on a small cream tag centred at (cx, cy): it reads on any art beneath it."""
    w = w or text_width(s, size) + 14
    h = h or size + 9
    return [box(cx, cy, w, h, fill=CREAM, stroke=OUTLINE, width=1.5, r=min(8, h / 3)),
            label(s, cx, cy, w - 4, h, size, True, legible(ink))]


def outlined_label(s, cx, cy, w, h, size=32, fill=WHITE, outline=OUTLINE, spread=None):
    """Bold text with a dark rim (copies of it offset around), for titles over busy art."""
    d = spread if spread is not None else max(1.5, size / 14)
    out = []
    for i in range(8):
        a = i * math.pi / 4
        out.append(label(s, cx + d * math.cos(a), cy + d * math.sin(a), w, h, size, True, outline))
    out.append(label(s, cx, cy + d * 1.6, w, h, size, True, outline))
    out.append(label(s, cx, cy, w, h, size, True, fill))
    return out


def flat(*items):
    """The shapes in nested lists, in drawing order."""
    out = []
    for it in items:
        if isinstance(it, dict):
            out.append(it)
        elif it is not None:
            for sub in it:
                out.extend(flat(sub))
    return out


# ---------------------------------------------------------------------------------------------
# Moving pictures

_K = 0.5523


def _ellipse_cmds(cx, cy, rx, ry):
    kx, ky = rx * _K, ry * _K
    return [("M", cx + rx, cy), ("C", cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry),
            ("C", cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy),
            ("C", cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry),
            ("C", cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy), ("Z",)]


def _rect_cmds(x, y, w, h, r):
    r = min(r or 0, w / 2, h / 2)
    if r <= 0:
        return [("M", x, y), ("L", x + w, y), ("L", x + w, y + h), ("L", x, y + h), ("Z",)]
    k = r * (1 - _K)
    return [("M", x + r, y), ("L", x + w - r, y), ("C", x + w - k, y, x + w, y + k, x + w, y + r),
            ("L", x + w, y + h - r), ("C", x + w, y + h - k, x + w - k, y + h, x + w - r, y + h),
            ("L", x + r, y + h), ("C", x + k, y + h, x, y + h - k, x, y + h - r),
            ("L", x, y + r), ("C", x, y + k, x + k, y, x + r, y), ("Z",)]


def moved(shapes, x=0, y=0, sx=1, sy=None, rot=0):
    """The shapes scaled by (sx, sy) about the origin, turned `rot` degrees clockwise, then moved
    by (x, y). Rectangles and ellipses that turn become paths; text boxes move and scale but stay
    upright."""
    sy = sx if sy is None else sy
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def pt(px, py):
        px, py = px * sx, py * sy
        return x + px * c - py * s, y + px * s + py * c

    k = math.sqrt(abs(sx * sy))
    out = []
    for sh in flat(shapes):
        n = dict(sh)
        if "width" in n:
            n["width"] = n["width"] * k
        if "rect" in n or "ellipse" in n:
            if rot % 360 == 0:
                if "rect" in n:
                    rx, ry, rw, rh = n["rect"]
                    (ax, ay), (bx, by) = pt(rx, ry), pt(rx + rw, ry + rh)
                    n["rect"] = [min(ax, bx), min(ay, by), abs(bx - ax), abs(by - ay)]
                    if "r" in n:
                        n["r"] = n["r"] * min(abs(sx), abs(sy))
                else:
                    ecx, ecy, erx, ery = n["ellipse"]
                    n["ellipse"] = [*pt(ecx, ecy), erx * abs(sx), ery * abs(sy)]
                out.append(n)
                continue
            if "rect" in n:
                cmds = _rect_cmds(*n.pop("rect"), n.pop("r", 0))
            else:
                cmds = _ellipse_cmds(*n.pop("ellipse"))
            n["path"] = cmds
        if "path" in n:
            cmds = []
            for cmd in n["path"]:
                vals = []
                for i in range(1, len(cmd), 2):
                    vals.extend(pt(cmd[i], cmd[i + 1]))
                cmds.append((cmd[0], *vals))
            n["path"] = cmds
        elif "text" in n:
            bx, by, bw, bh = n["box"]
            cx, cy = pt(bx + bw / 2, by + bh / 2)
            bw, bh = bw * abs(sx), bh * abs(sy)
            n["box"] = [cx - bw / 2, cy - bh / 2, bw, bh]
            n["size"] = n["size"] * k
        out.append(n)
    return out


def picture(fn):
    """Makes a function that draws around the origin take `x`, `y`, `s` (or `sx`, `sy`) and `rot`."""

    @functools.wraps(fn)
    def placed(*args, x=0, y=0, s=1, sx=None, sy=None, rot=0, **kw):
        shapes = flat(fn(*args, **kw))
        if x == 0 and y == 0 and s == 1 and sx is None and sy is None and rot == 0:
            return shapes
        return moved(shapes, x, y, s if sx is None else sx, s if sy is None else sy, rot)

    return placed


def bounds(shapes):
    """The box (x0, y0, x1, y1) around the shapes' geometry."""
    xs, ys = [], []
    for sh in flat(shapes):
        if "rect" in sh or "box" in sh:
            bx, by, bw, bh = sh.get("rect") or sh["box"]
            xs += [bx, bx + bw]
            ys += [by, by + bh]
        elif "ellipse" in sh:
            cx, cy, rx, ry = sh["ellipse"]
            xs += [cx - rx, cx + rx]
            ys += [cy - ry, cy + ry]
        else:
            for cmd in sh["path"]:
                xs += list(cmd[1::2])
                ys += list(cmd[2::2])
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------------------------
# Keyframes

POSE_DEFAULTS = {"x": 0, "y": 0, "sx": 1, "sy": 1, "rot": 0, "alpha": 1}


def key(frame, **pose):
    """A keyframed pose of an art item: `key(5, x=10, rot=90, alpha=0.5)`; `s` sets both scales."""
    if "s" in pose:
        sc = pose.pop("s")
        pose.setdefault("sx", sc)
        pose.setdefault("sy", sc)
    unknown = set(pose) - set(POSE_DEFAULTS)
    if unknown:
        raise ValueError("unknown pose keys %s" % sorted(unknown))
    k = {"frame": frame}
    k.update(pose)
    return k


EASINGS = {
    "linear": lambda t: t,
    "out": lambda t: 1 - (1 - t) ** 3,
    "in": lambda t: t ** 3,
    "inout": lambda t: 3 * t * t - 2 * t * t * t,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "bounce": lambda t: 1 - abs(math.cos(t * math.pi * 2.5)) * (1 - t) ** 2,
}


def _full(pose):
    p = dict(POSE_DEFAULTS)
    if "s" in pose:
        p["sx"] = p["sy"] = pose["s"]
    p.update({k: v for k, v in pose.items() if k != "s"})
    return p


def tween(f0, f1, start, end, ease="linear"):
    """Keys that move from pose `start` on frame f0 to pose `end` on frame f1 (poses are dicts of
    x, y, s/sx/sy, rot, alpha). Linear motion needs two keys; any other easing gets one a frame."""
    a, b = _full(start), _full(end)
    if ease == "linear" or f1 - f0 <= 1:
        frames = [f0, f1]
    else:
        frames = list(range(f0, f1 + 1))
    fn = EASINGS[ease]
    keys = []
    for f in frames:
        t = fn((f - f0) / (f1 - f0)) if f1 > f0 else 1
        pose = {k: a[k] + (b[k] - a[k]) * t for k in a}
        keys.append(key(f, **{k: v for k, v in pose.items() if num(v) != POSE_DEFAULTS[k]}))
    return keys


def path_keys(f0, f1, points, **extra):
    """Keys that carry an item along `points` (x, y), evenly from f0 to f1."""
    n = len(points) - 1
    out = []
    for i, (px, py) in enumerate(points):
        out.append(key(round(f0 + (f1 - f0) * i / n), x=px, y=py, **extra))
    return out


def slide(f0, f1, frm, to, ease="out", **extra):
    """Keys that slide an item from point `frm` to point `to`."""
    return tween(f0, f1, dict(x=frm[0], y=frm[1], **extra), dict(x=to[0], y=to[1], **extra), ease)


def pop_in(f0, f1, at=(0, 0)):
    """Keys that grow an item from nothing with a little overshoot."""
    return tween(f0, f1, dict(x=at[0], y=at[1], s=0.01, alpha=0), dict(x=at[0], y=at[1]), "back")


def fade_in(f0, f1, at=(0, 0)):
    return tween(f0, f1, dict(x=at[0], y=at[1], alpha=0), dict(x=at[0], y=at[1]))


def at(f, x, y, **pose):
    """A key at frame f placing the art at (x, y), with any other pose values."""
    return key(f, x=x, y=y, **pose)


def pour(f0, f1, at=(0, 0), tilt=-100, hold=0.5):
    """Keys that tip an item over by `tilt` degrees, hold it there for `hold` of the time, and
    set it upright again: a jar or bowl pouring."""
    span = f1 - f0
    t1, t2 = f0 + round(span * (1 - hold) / 2), f1 - round(span * (1 - hold) / 2)
    return [key(f0, x=at[0], y=at[1]), key(t1, x=at[0], y=at[1], rot=tilt),
            key(t2, x=at[0], y=at[1], rot=tilt), key(f1, x=at[0], y=at[1])]


def stir(f0, f1, at=(0, 0), rx=30, ry=10, turns=2):
    """Keys that carry an item round an ellipse `turns` times: a spoon stirring."""
    n = max(2, (f1 - f0))
    pts = []
    for i in range(n + 1):
        a = 2 * math.pi * turns * i / n
        pts.append((at[0] + rx * math.cos(a), at[1] + ry * math.sin(a)))
    return path_keys(f0, f1, pts)


def shake(f0, f1, at=(0, 0), dx=0, dy=12, rot=12, times=3):
    """Keys that rock an item back and forth `times` times: a shaker shaking."""
    keys = [key(f0, x=at[0], y=at[1])]
    steps = times * 2
    for i in range(1, steps + 1):
        sgn = -1 if i % 2 else 1
        f = round(f0 + (f1 - f0) * i / (steps + 1))
        keys.append(key(f, x=at[0] + sgn * dx, y=at[1] - dy * (i % 2), rot=sgn * rot))
    keys.append(key(f1, x=at[0], y=at[1]))
    return keys


def bob(f0, f1, at=(0, 0), dx=0, dy=10):
    """Keys that go out by (dx, dy) and come back: one beat of a looping nudge."""
    mid = (f0 + f1) // 2
    return tween(f0, mid, dict(x=at[0], y=at[1]), dict(x=at[0] + dx, y=at[1] + dy), "inout")[:-1] + \
        tween(mid, f1, dict(x=at[0] + dx, y=at[1] + dy), dict(x=at[0], y=at[1]), "inout")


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
        item = {"shapes": flat(shapes)}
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
        """The document as text: sorted keys, numbers in hundredths, short parts on one line."""
        return _dump(_normal(self.document())) + "\n"


def _path_text(cmds):
    return " ".join(" ".join([c[0]] + [_num_text(v) for v in c[1:]]) for c in cmds)


def _num_text(v):
    return json.dumps(num(v))


def _normal(v, key_name=None):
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


def _dump(v, depth=0):
    one = json.dumps(v, sort_keys=True, ensure_ascii=False, separators=(", ", ": "))
    if not isinstance(v, (dict, list)) or len(one) + 2 * depth <= 110 or not v:
        return one
    pad = "  " * (depth + 1)
    if isinstance(v, dict):
        body = ",\n".join("%s%s: %s" % (pad, json.dumps(k), _dump(v[k], depth + 1)) for k in sorted(v))
        return "{\n" + body + "\n" + "  " * depth + "}"
    body = ",\n".join(pad + _dump(x, depth + 1) for x in v)
    return "[\n" + body + "\n" + "  " * depth + "]"


# ---------------------------------------------------------------------------------------------
# Pictures: the kitchen


@picture
def kitchen(wall=WALL, counter=COUNTER, tile=None, counter_y=430):
    """The full-stage kitchen: a tiled wall above a wooden counter with cupboard doors."""
    tile = tile or tint(wall, 0.45)
    out = [rect(0, 0, STAGE_W, counter_y, fill=wall)]
    for row, ty in enumerate(range(0, counter_y, 50)):
        for col, tx in enumerate(range(0, STAGE_W, 50)):
            if (row + col) % 2 == 0:
                out.append(rect(tx, ty, 50, min(50, counter_y - ty), fill=tile))
    out.append(rect(0, counter_y - 24, STAGE_W, 24, fill=shade(wall, 0.08)))
    out.append(rect(0, counter_y, STAGE_W, 22, fill=tint(counter, 0.15), stroke=shade(counter, 0.35), width=2))
    out.append(rect(0, counter_y + 22, STAGE_W, STAGE_H - counter_y - 22, fill=counter))
    door_y, door_h = counter_y + 38, STAGE_H - counter_y - 48
    for dx in range(14, STAGE_W, 198):
        out.append(rect(dx, door_y, 180, door_h + 20, fill=tint(counter, 0.08),
                        stroke=shade(counter, 0.3), width=3, r=8))
        out.append(box(dx + 90, door_y + 22, 40, 8, fill=shade(counter, 0.4), r=4))
    return out


@picture
def worktop(wall=WALL, top=300, tile=0.45, skirting=16, wood=0.1, grain=(360, 430, 520, 580),
            grain_shade=0.08):
    """The kitchen seen over the worktop: a chequered tiled wall down to `top`, a skirting strip,
    and the wooden worktop below with a few grain lines at the heights in `grain`."""
    light = tint(wall, tile)
    out = [rect(0, 0, STAGE_W, top, fill=wall)]
    for row, ty in enumerate(range(0, top, 50)):
        for col, tx in enumerate(range(0, STAGE_W, 50)):
            if (row + col) % 2 == 0:
                out.append(rect(tx, ty, 50, min(50, top - ty), fill=light))
    out += [rect(0, top - skirting, STAGE_W, skirting, fill=shade(wall, 0.1)),
            rect(0, top, STAGE_W, STAGE_H - top, fill=tint(WOOD, wood)),
            rect(0, top, STAGE_W, 10, fill=shade(WOOD, 0.15))]
    for gy in grain:
        out.append(curve([(0, gy), (260, gy + 6), (540, gy - 4), (800, gy + 3)],
                         stroke=shade(WOOD, grain_shade), width=3))
    return out


@picture
def wall_shelf(w=260, items=()):
    """A wooden shelf, its top edge at y=0, with optional pictures standing on it."""
    return [rect(-w / 2, 0, w, 14, fill=WOOD, stroke=shade(WOOD, 0.35), width=2, r=3),
            poly([(-w / 2 + 20, 14), (-w / 2 + 30, 14), (-w / 2 + 20, 40)], fill=shade(WOOD, 0.2)),
            poly([(w / 2 - 20, 14), (w / 2 - 30, 14), (w / 2 - 20, 40)], fill=shade(WOOD, 0.2)),
            list(items)]


@picture
def window(w=200, h=150):
    """A kitchen window with sky and curtains, centred on the origin."""
    return [box(0, 0, w + 16, h + 16, fill=WHITE, stroke=OUTLINE, width=3, r=6),
            box(0, 0, w, h, fill=SKY),
            circle(w * 0.25, -h * 0.2, 18, fill=YELLOW),
            ellipse(-w * 0.2, -h * 0.15, 30, 12, fill=WHITE),
            rect(-4, -h / 2, 8, h, fill=WHITE), rect(-w / 2, -4, w, 8, fill=WHITE),
            poly([(-w / 2 - 14, -h / 2 - 14), (-w / 2 + 40, -h / 2 - 14), (-w / 2 + 10, h / 2),
                  (-w / 2 - 14, h / 2)], fill=RED, stroke=shade(RED, 0.3), width=2),
            poly([(w / 2 + 14, -h / 2 - 14), (w / 2 - 40, -h / 2 - 14), (w / 2 - 10, h / 2),
                  (w / 2 + 14, h / 2)], fill=RED, stroke=shade(RED, 0.3), width=2)]


@picture
def tiles_cover(colour=BLUE):
    """A full stage of square kitchen tiles."""
    out = [rect(0, 0, STAGE_W, STAGE_H, fill=WHITE)]
    for row, ty in enumerate(range(0, STAGE_H, 60)):
        for col, tx in enumerate(range(0, STAGE_W, 60)):
            c = colour if (row + col) % 2 == 0 else tint(colour, 0.7)
            out.append(rect(tx + 2, ty + 2, 56, 56, fill=c, r=6))
    return out


@picture
def banner(w=520, h=90, colour=RED):
    """A ribbon banner for a title, centred on the origin."""
    tail = shade(colour, 0.25)
    return [poly([(-w / 2 - 50, -h / 2 + 22), (-w / 2 + 20, -h / 2 + 22), (-w / 2 + 20, h / 2 + 16),
                   (-w / 2 - 50, h / 2 + 16), (-w / 2 - 30, 19)], fill=tail, stroke=OUTLINE, width=3),
            poly([(w / 2 + 50, -h / 2 + 22), (w / 2 - 20, -h / 2 + 22), (w / 2 - 20, h / 2 + 16),
                  (w / 2 + 50, h / 2 + 16), (w / 2 + 30, 19)], fill=tail, stroke=OUTLINE, width=3),
            box(0, 0, w, h, fill=colour, stroke=OUTLINE, width=3, r=14),
            box(0, -h / 2 + 10, w - 24, 6, fill=alpha(WHITE, 0.35), r=3)]


# ---------------------------------------------------------------------------------------------
# Pictures: cookware


@picture
def bowl(colour=SKY, inside=None, w=200):
    """A bowl seen from the side and a little above, its rim centred on the origin, `w` wide;
    `inside` colours what fills it."""
    h = w * 0.42
    r = w / 2
    out = [ellipse(0, 0, r, r * 0.22, fill=shade(colour, 0.3), stroke=OUTLINE, width=3)]
    if inside:
        out.append(ellipse(0, r * 0.03, r * 0.9, r * 0.17, fill=inside))
    out += [P(-r, 0).C(-r, h * 0.9, -r * 0.5, h, 0, h).C(r * 0.5, h, r, h * 0.9, r, 0)
            .Q(r * 0.5, r * 0.3, 0, r * 0.3).Q(-r * 0.5, r * 0.3, -r, 0).Z()
            .shape(fill=colour, stroke=OUTLINE, width=3),
            box(0, h + 4, r * 0.8, 10, fill=shade(colour, 0.2), stroke=OUTLINE, width=3, r=4),
            curve([(-r * 0.7, h * 0.35), (-r * 0.55, h * 0.65), (-r * 0.3, h * 0.8)],
                  stroke=alpha(WHITE, 0.6), width=5)]
    return out


@picture
def pan(colour="#3d4046", inside=None, handle=BROWN):
    """A frying pan seen from above at an angle, its middle on the origin, handle to the right."""
    return [rect(100, -12, 130, 24, fill=handle, stroke=OUTLINE, width=3, r=12),
            circle(212, 0, 5, fill=shade(handle, 0.4)),
            ellipse(0, 6, 112, 52, fill=shade(colour, 0.2), stroke=OUTLINE, width=3),
            ellipse(0, 0, 112, 50, fill=colour, stroke=OUTLINE, width=3),
            ellipse(0, 2, 94, 38, fill=inside or tint(colour, 0.12)),
            curve([(-70, -20), (-40, -30), (0, -33)], stroke=alpha(WHITE, 0.3), width=4)]


@picture
def pot(colour=RED, lid=False, inside=None):
    """A cooking pot seen from the side, its body centred on the origin (about 200 x 140)."""
    out = [rect(-118, -40, 28, 16, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=8),
           rect(90, -40, 28, 16, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=8),
           P(-95, -55).L(95, -55).L(90, 60).Q(88, 72, 75, 72).L(-75, 72).Q(-88, 72, -90, 60).Z()
           .shape(fill=colour, stroke=OUTLINE, width=3),
           rect(-80, -40, 14, 90, fill=alpha(WHITE, 0.25), r=7),
           ellipse(0, -55, 100, 16, fill=shade(colour, 0.35), stroke=OUTLINE, width=3)]
    if inside:
        out.append(ellipse(0, -52, 88, 11, fill=inside))
    if lid:
        out += [P(-104, -58).Q(0, -110, 104, -58).Z().shape(fill=STEEL, stroke=OUTLINE, width=3),
                box(0, -92, 36, 14, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=7)]
    return out


@picture
def baking_dish(colour="#e7eef4", inside=None, w=240, h=150):
    """A rectangular baking dish seen from above, centred on the origin."""
    return [box(0, 6, w, h, fill=shade(colour, 0.25), stroke=OUTLINE, width=3, r=22),
            box(0, 0, w, h, fill=colour, stroke=OUTLINE, width=3, r=22),
            box(0, 0, w - 30, h - 30, fill=inside or shade(colour, 0.08), stroke=shade(colour, 0.3), width=2,
                r=14)]


@picture
def stove(w=360, lit=(), knobs=4):
    """A stove top with two burners and a row of knobs below, centred on the origin; `lit` holds
    the burners (0 left, 1 right) showing a flame."""
    out = [box(0, 0, w, 170, fill="#e9edf0", stroke=OUTLINE, width=3, r=16),
           box(0, -20, w - 30, 110, fill="#2d3136", r=10)]
    for i, bx in enumerate((-w / 4, w / 4)):
        out += [ellipse(bx, -20, 62, 30, fill="#4a4f55", stroke="#15181b", width=3),
                ellipse(bx, -20, 40, 19, fill="#2d3136", stroke="#15181b", width=2)]
        if i in lit:
            out += flame(x=bx, y=-24, s=0.9)
    for i in range(knobs):
        out += knob(x=-w / 2 + (i + 0.5) * w / knobs, y=62)
    return out


@picture
def knob(on=False):
    """A stove knob, centred on the origin; turned when `on`."""
    a = math.radians(60 if on else 0)
    return [circle(0, 0, 16, fill="#3b3f45", stroke=OUTLINE, width=3),
            line([(0, 0), (12 * math.sin(a), -12 * math.cos(a))], stroke=WHITE, width=4)]


@picture
def flame(colour=ORANGE):
    """Burner flames (a ring of tongues), centred on the origin."""
    out = []
    for i in range(-3, 4):
        h = 34 - abs(i) * 5
        out.append(P(i * 13 - 8, 0).Q(i * 13 - 6, -h * 0.6, i * 13, -h).Q(i * 13 + 6, -h * 0.6, i * 13 + 8, 0)
                   .Z().shape(fill=colour, stroke=shade(colour, 0.2), width=1.5))
        out.append(P(i * 13 - 4, 0).Q(i * 13 - 3, -h * 0.35, i * 13, -h * 0.55)
                   .Q(i * 13 + 3, -h * 0.35, i * 13 + 4, 0).Z().shape(fill=YELLOW))
    out.append(ellipse(0, 0, 52, 6, fill="#5aa7ff"))
    return out


@picture
def plate(colour=WHITE, rim="#d9e4ec", r=110):
    """A round plate seen from above at a slight angle, centred on the origin."""
    return [ellipse(0, 8, r, r * 0.72, fill=shade(rim, 0.25)),
            ellipse(0, 0, r, r * 0.72, fill=colour, stroke=OUTLINE, width=3),
            ellipse(0, 0, r * 0.74, r * 0.52, fill=tint(rim, 0.5), stroke=rim, width=3)]


@picture
def cutting_board(w=300, h=170):
    """A wooden cutting board with a handle on the right, centred on the origin."""
    return [rect(w / 2 - 10, -22, 60, 44, fill=WOOD, stroke=OUTLINE, width=3, r=22),
            circle(w / 2 + 30, 0, 9, fill=shade(WOOD, 0.5)),
            box(0, 0, w, h, fill=WOOD, stroke=OUTLINE, width=3, r=20),
            curve([(-w / 2 + 30, -h / 4), (-w / 6, -h / 4 - 8), (w / 3, -h / 4)], stroke=shade(WOOD, 0.15), width=3),
            curve([(-w / 3, h / 5), (0, h / 5 + 8), (w / 2 - 40, h / 5)], stroke=shade(WOOD, 0.15), width=3)]


@picture
def knife(handle="#333a44"):
    """A kitchen knife lying flat, blade to the left, about 200 long, centred on the origin."""
    return [P(-100, -6).Q(-60, -22, 10, -22).L(20, -22).L(20, 8).L(-90, 8).Q(-104, 4, -100, -6).Z()
            .shape(fill="#dfe6ec", stroke=OUTLINE, width=3),
            line([(-80, -2), (10, -12)], stroke=WHITE, width=3),
            rect(18, -14, 84, 24, fill=handle, stroke=OUTLINE, width=3, r=10),
            circle(44, -2, 3.5, fill=STEEL), circle(76, -2, 3.5, fill=STEEL)]


@picture
def spatula(colour="#333a44"):
    """A slotted spatula, head to the left, about 210 long, centred on the origin."""
    return [rect(-20, -7, 125, 14, fill=colour, stroke=OUTLINE, width=3, r=7),
            P(-105, -30).L(-30, -22).L(-15, -5).L(-15, 5).L(-30, 22).L(-105, 30).Q(-112, 0, -105, -30).Z()
            .shape(fill=STEEL, stroke=OUTLINE, width=3),
            box(-75, -10, 44, 6, fill=DARK_STEEL, r=3), box(-75, 0, 48, 6, fill=DARK_STEEL, r=3),
            box(-75, 10, 44, 6, fill=DARK_STEEL, r=3)]


@picture
def spoon(colour=WOOD):
    """A wooden spoon, bowl to the left, about 200 long, centred on the origin."""
    return [rect(-30, -6, 130, 12, fill=colour, stroke=OUTLINE, width=3, r=6),
            ellipse(-62, 0, 40, 22, fill=colour, stroke=OUTLINE, width=3),
            ellipse(-62, 0, 26, 12, fill=shade(colour, 0.15))]


@picture
def whisk():
    """A balloon whisk, wires to the left, about 200 long, centred on the origin."""
    out = [rect(10, -9, 90, 18, fill=RED, stroke=OUTLINE, width=3, r=9)]
    for ry in (34, 22, 10):
        out.append(P(10, -4).C(-40, -ry, -110, -ry, -110, 0).C(-110, ry, -40, ry, 10, 4)
                   .shape(stroke=DARK_STEEL, width=3))
    return out


@picture
def jar(colour=YELLOW, lid=RED, name=""):
    """A glass jar of something, `colour` inside, centred on the origin (about 90 x 120)."""
    return [box(0, 8, 86, 104, fill=alpha(WHITE, 0.55), stroke=OUTLINE, width=3, r=18),
            box(0, 20, 72, 76, fill=colour, r=14),
            box(0, -50, 74, 22, fill=lid, stroke=OUTLINE, width=3, r=6),
            box(-26, 10, 8, 60, fill=alpha(WHITE, 0.5), r=4),
            box(0, 24, 78, 26, fill=CREAM, stroke=OUTLINE, width=2, r=5) if name else None,
            label(name, 0, 24, 76, 26, size=fitting(name, 70, 15), fill=INK) if name else None]


@picture
def shaker(colour=WHITE, cap=STEEL, name=""):
    """A salt or pepper shaker with a holed cap, centred on the origin (about 60 x 110)."""
    out = [P(-28, -30).L(28, -30).L(32, 50).Q(32, 56, 26, 56).L(-26, 56).Q(-32, 56, -32, 50).Z()
           .shape(fill=colour, stroke=OUTLINE, width=3),
           P(-28, -30).Q(-28, -58, 0, -58).Q(28, -58, 28, -30).Z().shape(fill=cap, stroke=OUTLINE, width=3)]
    for hx, hy in ((-10, -44), (0, -48), (10, -44), (-5, -38), (5, -38)):
        out.append(circle(hx, hy, 2.5, fill=OUTLINE))
    if name:
        out.append(name_tag(name, 0, 14, fitting(name, 50, 13)))
    return out


@picture
def bottle(colour=GOLD, cap=DARK_GREEN, name=""):
    """A bottle (oil, sauce) with a label, centred on the origin (about 70 x 190)."""
    return [P(-12, -95).L(12, -95).L(12, -55).Q(34, -40, 34, -10).L(34, 80).Q(34, 92, 22, 92).L(-22, 92)
            .Q(-34, 92, -34, 80).L(-34, -10).Q(-34, -40, -12, -55).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            box(0, -98, 30, 16, fill=cap, stroke=OUTLINE, width=3, r=4),
            box(0, 30, 68, 50, fill=CREAM, stroke=OUTLINE, width=2, r=4),
            rect(-24, -20, 8, 90, fill=alpha(WHITE, 0.35), r=4),
            label(name, 0, 30, 66, 44, size=13, fill=INK) if name else None]


@picture
def carton(colour=WHITE, band=BLUE, name="Cream"):
    """A gable-top carton (cream, milk), centred on the origin (about 90 x 170)."""
    return [P(-44, -40).L(0, -40).L(0, 80).L(-44, 80).Z().shape(fill=shade(colour, 0.08), stroke=OUTLINE, width=3),
            P(0, -40).L(44, -40).L(44, 80).L(0, 80).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            P(-44, -40).L(-22, -76).L(22, -76).L(44, -40).Z().shape(fill=tint(band, 0.6), stroke=OUTLINE, width=3),
            rect(-6, -90, 12, 16, fill=band, stroke=OUTLINE, width=2),
            rect(-44, 0, 88, 40, fill=band, stroke=OUTLINE, width=3),
            name_tag(name, 0, 20, size=fitting(name, 70, 15), w=80, h=28)]


@picture
def chef_hat():
    """A chef's hat, centred on the origin (about 140 x 130)."""
    return [rect(-50, 10, 100, 46, fill=WHITE, stroke=OUTLINE, width=3, r=6),
            line([(-30, 22), (-30, 50)], stroke="#d7dde2", width=3),
            line([(0, 22), (0, 50)], stroke="#d7dde2", width=3),
            line([(30, 22), (30, 50)], stroke="#d7dde2", width=3),
            P(-50, 14).C(-95, 10, -85, -55, -40, -45).C(-35, -85, 35, -85, 40, -45)
            .C(85, -55, 95, 10, 50, 14).Z().shape(fill=WHITE, stroke=OUTLINE, width=3),
            curve([(-20, -30), (-10, -5), (-18, 12)], stroke="#d7dde2", width=3)]


@picture
def steam_wisp(colour=WHITE):
    """One curl of steam rising from the origin (about 30 x 70)."""
    pts = [(0, 0), (-10, -18), (8, -34), (-6, -52), (4, -70)]
    return [curve(pts, stroke=alpha("#8fa3b3", 0.45), width=11), curve(pts, stroke=alpha(colour, 0.95), width=6)]


@picture
def drops(colour=SKY, n=3):
    """Falling drops (water, oil), the lowest at the origin."""
    return [P(0, -i * 26 - 14).Q(8, -i * 26, 0, -i * 26 + 4).Q(-8, -i * 26, 0, -i * 26 - 14).Z()
            .shape(fill=colour, stroke=shade(colour, 0.3), width=1.5) for i in range(n)]


@picture
def sparkle(colour=YELLOW, r=16):
    """A four-pointed sparkle, centred on the origin."""
    q = r * 0.25
    return [P(0, -r).Q(q, -q, r, 0).Q(q, q, 0, r).Q(-q, q, -r, 0).Q(-q, -q, 0, -r).Z()
            .shape(fill=colour, stroke=shade(colour, 0.25), width=1.5)]


# ---------------------------------------------------------------------------------------------
# Pictures: ingredients

CHICKEN = "#f2c9a0"
CHICKEN_COOKED = "#e0a35c"
CRUMB = "#d9963b"
NOODLE = "#f3e2b3"
PASTA = "#f6c75a"
CHEESE = "#ffd54a"
BUTTER = "#fbe38a"
MEAT = "#8b3a2b"
SAUCE_BBQ = "#7a2418"
TOMATO = "#e5322b"
BASIL = "#3d9a3a"
ONION = "#e8c7a0"
GARLIC = "#f4efe3"
CREAM_SAUCE = "#f7d9a8"
CAJUN = "#eaa055"
PARSLEY = "#3f9b36"
LEMON = "#f7dc3c"
COUSCOUS = "#f0cd6a"
TURKEY = "#e8b992"
ARUGULA = "#4c9a2a"


def wobble(cx, cy, rx, ry, n=10, amount=0.12, phase=0.0):
    """`n` points round an ellipse, pushed in and out by `amount`: the outline of a lumpy shape
    (pass them to `smooth`); `phase` gives another lump pattern."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + amount * math.sin(3 * a + phase) * math.cos(a * 2 + phase * 0.7)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


@picture
def blob(rx=40, ry=30, colour=CHICKEN, amount=0.12, phase=0.0, outline=True):
    """A lumpy rounded shape (a piece of meat, a pile), centred on the origin."""
    style = dict(stroke=OUTLINE, width=3) if outline else {}
    return [smooth(wobble(0, 0, rx, ry, 10, amount, phase), fill=colour, **style)]


@picture
def chicken_breast(colour=CHICKEN, cooked=False):
    """A chicken breast fillet, centred on the origin (about 150 x 90)."""
    c = CHICKEN_COOKED if cooked else colour
    out = [P(-75, 0).C(-80, -40, -20, -48, 20, -38).C(70, -30, 82, 0, 70, 22).C(55, 45, -50, 48, -70, 25)
           .Q(-76, 15, -75, 0).Z().shape(fill=c, stroke=OUTLINE, width=3),
           curve([(-45, -15), (-5, -22), (40, -10)], stroke=alpha(WHITE, 0.45), width=5)]
    if cooked:
        out += [line([(-40, 15), (-15, -20)], stroke=shade(c, 0.35), width=5),
                line([(-5, 22), (20, -18)], stroke=shade(c, 0.35), width=5),
                line([(30, 18), (50, -10)], stroke=shade(c, 0.35), width=5)]
    return out


@picture
def chicken_piece(colour=CHICKEN, phase=0.0):
    """A bite-sized piece of chicken, centred on the origin (about 40 x 30)."""
    return [smooth(wobble(0, 0, 20, 14, 8, 0.15, phase), fill=colour, stroke=OUTLINE, width=2.5),
            line([(-8, -4), (6, -7)], stroke=alpha(WHITE, 0.5), width=3)]


@picture
def drumstick(colour=CHICKEN_COOKED):
    """A chicken drumstick, meat to the left, centred on the origin (about 150 x 70)."""
    return [rect(20, -8, 50, 16, fill=GARLIC, stroke=OUTLINE, width=3, r=8),
            circle(74, -10, 11, fill=GARLIC, stroke=OUTLINE, width=3),
            circle(74, 10, 11, fill=GARLIC, stroke=OUTLINE, width=3),
            P(30, -8).C(0, -40, -80, -40, -80, 0).C(-80, 40, 0, 40, 30, 8).Z()
            .shape(fill=colour, stroke=OUTLINE, width=3),
            curve([(-55, -15), (-30, -22), (0, -14)], stroke=alpha(WHITE, 0.4), width=5)]


@picture
def chicken_roll(cut=False):
    """A rolled breaded chicken fillet (cordon bleu); `cut` shows the spiral of ham and cheese in
    a slice. Centred on the origin (about 170 x 80, or a slice 80 across)."""
    if cut:
        return [circle(0, 0, 40, fill=CRUMB, stroke=OUTLINE, width=3),
                circle(0, 0, 32, fill="#f7e7cf"),
                P(0, 0).C(10, -2, 14, 10, 4, 16).C(-10, 22, -24, 8, -20, -6).C(-16, -22, 10, -28, 22, -14)
                .shape(stroke="#e98a8f", width=7),
                circle(0, 2, 8, fill=CHEESE)]
    out = [box(0, 0, 170, 76, fill=CRUMB, stroke=OUTLINE, width=3, r=38)]
    for i in range(14):
        out.append(circle(-65 + (i * 37) % 130, -20 + (i * 23) % 42, 3, fill=shade(CRUMB, 0.25)))
    out.append(curve([(-55, -22), (0, -28), (55, -22)], stroke=alpha(WHITE, 0.35), width=5))
    return out


@picture
def noodles(colour=NOODLE, w=170, h=70, strands=9):
    """A tangle of flat rice noodles, centred on the origin."""
    out = [ellipse(0, 0, w / 2, h / 2, fill=shade(colour, 0.08), stroke=OUTLINE, width=3)]
    for i in range(strands):
        y0 = -h / 2 + 10 + i * (h - 20) / max(1, strands - 1)
        pts = [(-w / 2 + 16 + j * (w - 32) / 5, y0 + 7 * math.sin(j * 1.7 + i)) for j in range(6)]
        out.append(curve(pts, stroke=shade(colour, 0.28), width=5))
        out.append(curve(pts, stroke=colour, width=3))
    return out


@picture
def penne(colour=PASTA):
    """One ridged penne tube with slanted ends, lying flat, centred on the origin (about 46 x 18)."""
    return [poly([(-23, -8), (13, -8), (23, 8), (-13, 8)], fill=colour, stroke=OUTLINE, width=2.5),
            line([(-15, -3), (16, -3)], stroke=shade(colour, 0.22), width=2),
            line([(-12, 3), (19, 3)], stroke=shade(colour, 0.22), width=2),
            poly([(13, -8), (23, 8), (19, 8), (10, -6)], fill=shade(colour, 0.4))]


@picture
def macaroni(colour=PASTA):
    """One elbow macaroni, centred on the origin (about 40 x 34)."""
    return [P(-18, 8).Q(-18, -16, 10, -16).L(12, -4).Q(-6, -4, -6, 10).Z()
            .shape(fill=colour, stroke=OUTLINE, width=2.5),
            ellipse(11, -10, 3, 6, fill=shade(colour, 0.35)),
            ellipse(-12, 9, 6, 3, fill=shade(colour, 0.35))]


@picture
def pile(piece, n=12, w=120, h=50, seed=1, colour=None, back=None, scale=1):
    """A heap of `n` small pictures made by `piece` (a picture function taking x, y, s, rot and
    perhaps colour), each scaled by `scale`, over an optional mound of colour `back`, centred on
    the origin."""
    out = []
    if back:
        out.append(blob(w / 2 + 8, h / 2 + 6, back, amount=0.08, phase=seed))
    for i in range(n):
        t = (i * 0.618 + seed * 0.37) % 1
        rr = math.sqrt((i + 0.5) / n)
        a = i * 2.39996 + seed
        px, py = rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2
        kw = {"colour": colour} if colour else {}
        out += piece(x=px, y=py - (1 - rr) * h * 0.3, s=scale, rot=(t * 360) % 360, **kw)
    return out


@picture
def couscous(colour=COUSCOUS, w=140, h=60):
    """A mound of couscous grains, centred on the origin."""
    out = [blob(w / 2, h / 2, colour, amount=0.06)]
    for i in range(40):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / 40)
        out.append(circle(rr * math.cos(a) * w * 0.44, rr * math.sin(a) * h * 0.4, 2.5,
                          fill=shade(colour, 0.18)))
    return out


@picture
def onion(colour=ONION):
    """A whole onion, centred on the origin (about 90 x 95)."""
    return [P(0, -48).C(20, -30, 46, -20, 44, 10).C(42, 40, 18, 46, 0, 46).C(-18, 46, -42, 40, -44, 10)
            .C(-46, -20, -20, -30, 0, -48).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            curve([(0, -44), (-18, -10), (-12, 40)], stroke=shade(colour, 0.2), width=2.5),
            curve([(0, -44), (18, -10), (12, 40)], stroke=shade(colour, 0.2), width=2.5),
            line([(0, -48), (-4, -60)], stroke=shade(colour, 0.4), width=4),
            line([(-6, 46), (-10, 54)], stroke=shade(colour, 0.4), width=2),
            line([(4, 46), (8, 54)], stroke=shade(colour, 0.4), width=2)]


@picture
def onion_rings(colour=ONION, n=3):
    """Chopped onion: a few crescent pieces, centred on the origin (about 70 x 40)."""
    out = []
    for i in range(n):
        ox = (i - (n - 1) / 2) * 22
        out.append(P(ox - 14, 6).Q(ox, -22, ox + 14, 6).Q(ox, -10, ox - 14, 6).Z()
                   .shape(fill=tint(colour, 0.3), stroke=OUTLINE, width=2))
    return out


@picture
def tomato(colour=TOMATO):
    """A whole tomato with its green top, centred on the origin (about 90 x 80)."""
    return [ellipse(0, 4, 45, 38, fill=colour, stroke=OUTLINE, width=3),
            ellipse(-16, -8, 10, 6, fill=alpha(WHITE, 0.5)),
            poly([(0, -30), (-18, -40), (-6, -30), (-16, -22), (0, -27), (14, -22), (8, -30), (20, -40)],
                 fill=GREEN, stroke=OUTLINE, width=2),
            line([(0, -32), (2, -44)], stroke=DARK_GREEN, width=4)]


@picture
def tomato_slice(colour=TOMATO, r=26):
    """A round slice of tomato with its seeds, centred on the origin."""
    out = [circle(0, 0, r, fill=colour, stroke=OUTLINE, width=2.5), circle(0, 0, r * 0.78, fill=tint(colour, 0.25))]
    for i in range(6):
        a = i * math.pi / 3
        out.append(ellipse(r * 0.45 * math.cos(a), r * 0.45 * math.sin(a), r * 0.18, r * 0.12,
                           fill=YELLOW))
    return out


@picture
def cherry_tomato(colour=TOMATO):
    """A halved cherry tomato, centred on the origin (about 30 across)."""
    return [circle(0, 0, 15, fill=colour, stroke=OUTLINE, width=2),
            circle(0, 0, 10, fill=tint(colour, 0.3)),
            circle(-4, 0, 2.5, fill=YELLOW), circle(4, 0, 2.5, fill=YELLOW)]


@picture
def garlic(colour=GARLIC):
    """A head of garlic, centred on the origin (about 80 x 85)."""
    return [P(0, -44).C(10, -30, 42, -18, 40, 12).C(38, 38, 14, 42, 0, 42).C(-14, 42, -38, 38, -40, 12)
            .C(-42, -18, -10, -30, 0, -44).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            curve([(0, -40), (-14, 0), (-8, 40)], stroke=shade(colour, 0.18), width=2.5),
            curve([(0, -40), (14, 0), (8, 40)], stroke=shade(colour, 0.18), width=2.5),
            curve([(-20, -20), (-30, 10), (-22, 36)], stroke=shade(colour, 0.18), width=2)]


@picture
def garlic_clove(colour=GARLIC):
    """One clove of garlic, centred on the origin (about 30 x 38)."""
    return [P(0, -19).C(12, -8, 16, 10, 10, 18).L(-10, 18).C(-16, 10, -12, -8, 0, -19).Z()
            .shape(fill=colour, stroke=OUTLINE, width=2.5),
            curve([(0, -15), (4, 0), (2, 16)], stroke=shade(colour, 0.18), width=2)]


@picture
def leaf(colour=BASIL, length=50, width=26):
    """A leaf (basil, parsley, lettuce) pointing right, its stem at the origin."""
    return [P(0, 0).C(length * 0.3, -width * 0.7, length * 0.8, -width * 0.5, length, 0)
            .C(length * 0.8, width * 0.5, length * 0.3, width * 0.7, 0, 0).Z()
            .shape(fill=colour, stroke=OUTLINE, width=2),
            line([(2, 0), (length * 0.85, 0)], stroke=shade(colour, 0.3), width=2)]


@picture
def basil(colour=BASIL):
    """A sprig of basil, centred on the origin (about 80 x 70)."""
    return [line([(0, 34), (0, -6)], stroke=DARK_GREEN, width=4),
            leaf(colour, 44, 28, x=0, y=0, rot=-150), leaf(colour, 44, 28, x=0, y=0, rot=-30),
            leaf(colour, 40, 26, x=0, y=-6, rot=-90), leaf(colour, 34, 22, x=0, y=18, rot=-170),
            leaf(colour, 34, 22, x=0, y=18, rot=-10)]


@picture
def parsley(colour=PARSLEY):
    """A sprig of curly parsley, centred on the origin (about 60 x 60)."""
    out = [line([(0, 30), (0, 0)], stroke=DARK_GREEN, width=3)]
    for i, (px, py) in enumerate(((-14, -4), (14, -4), (0, -16), (-8, 10), (10, 10))):
        out.append(smooth(wobble(px, py, 13, 11, 8, 0.22, i), fill=colour, stroke=OUTLINE, width=2))
    return out


@picture
def flecks(colour=PARSLEY, n=10, w=80, h=40, size=3.5, seed=0):
    """Scattered small bits (chopped herbs, pepper), centred on the origin."""
    out = []
    for i in range(n):
        a, rr = i * 2.39996 + seed, math.sqrt((i + 0.5) / n)
        out.append(circle(rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2, size, fill=colour))
    return out


@picture
def arugula(colour=ARUGULA):
    """An arugula leaf with its lobes, pointing right from the origin (about 70 x 30)."""
    return [P(0, 0).Q(8, -10, 18, -6).Q(20, -16, 30, -12).Q(36, -20, 46, -12).Q(58, -16, 66, 0)
            .Q(58, 16, 46, 12).Q(36, 20, 30, 12).Q(20, 16, 18, 6).Q(8, 10, 0, 0).Z()
            .shape(fill=colour, stroke=OUTLINE, width=2),
            line([(0, 0), (60, 0)], stroke=shade(colour, 0.3), width=2)]


@picture
def bell_pepper(colour=RED):
    """A bell pepper, centred on the origin (about 90 x 100)."""
    return [P(-40, -20).C(-50, 20, -30, 48, -12, 44).Q(0, 50, 12, 44).C(30, 48, 50, 20, 40, -20)
            .C(34, -40, 10, -36, 0, -30).C(-10, -36, -34, -40, -40, -20).Z()
            .shape(fill=colour, stroke=OUTLINE, width=3),
            curve([(-22, -20), (-26, 10), (-14, 34)], stroke=alpha(WHITE, 0.4), width=5),
            P(-10, -32).Q(0, -40, 10, -32).L(6, -30).Q(0, -34, -6, -30).Z().shape(fill=DARK_GREEN),
            line([(0, -34), (4, -50)], stroke=DARK_GREEN, width=6)]


@picture
def pepper_strip(colour=RED):
    """A strip of bell pepper, centred on the origin (about 50 x 14)."""
    return [P(-24, 0).Q(0, -14, 24, -2).L(24, 4).Q(0, -6, -24, 6).Z().shape(fill=colour, stroke=OUTLINE, width=2)]


@picture
def celery_bits(colour="#9ccc65", n=5):
    """Chopped celery: small green crescents, centred on the origin."""
    out = []
    for i in range(n):
        ox, oy = (i - n / 2) * 14, 6 * math.sin(i * 2.1)
        out.append(P(ox - 6, oy).Q(ox, oy - 9, ox + 6, oy).Q(ox, oy - 3, ox - 6, oy).Z()
                   .shape(fill=colour, stroke=OUTLINE, width=1.5))
    return out


@picture
def cheese(colour=CHEESE):
    """A wedge of cheese with holes, centred on the origin (about 120 x 80)."""
    return [poly([(-60, 10), (40, -34), (60, 10)], fill=tint(colour, 0.25), stroke=OUTLINE, width=3),
            rect(-60, 10, 120, 34, fill=colour, stroke=OUTLINE, width=3),
            circle(-30, 26, 7, fill=shade(colour, 0.2)), circle(10, 32, 5, fill=shade(colour, 0.2)),
            circle(36, 22, 6, fill=shade(colour, 0.2)), ellipse(20, -4, 8, 4, fill=shade(colour, 0.15))]


@picture
def cheese_slice(colour=CHEESE, w=70):
    """A square slice of cheese, centred on the origin."""
    return [box(0, 0, w, w * 0.8, fill=colour, stroke=OUTLINE, width=2.5, r=4),
            circle(-w * 0.2, -w * 0.1, w * 0.07, fill=shade(colour, 0.15)),
            circle(w * 0.2, w * 0.15, w * 0.05, fill=shade(colour, 0.15))]


@picture
def grated_cheese(colour="#fff1b0", n=16, w=90, h=36):
    """Grated parmesan: a scatter of short shreds, centred on the origin."""
    out = []
    for i in range(n):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / n)
        px, py = rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2
        ang = (i * 47) % 180
        dx, dy = 6 * math.cos(math.radians(ang)), 6 * math.sin(math.radians(ang))
        out.append(line([(px - dx, py - dy), (px + dx, py + dy)], stroke=shade(colour, 0.25), width=5))
        out.append(line([(px - dx, py - dy), (px + dx, py + dy)], stroke=colour, width=3))
    return out


@picture
def butter(colour=BUTTER):
    """A block of butter on its paper, centred on the origin (about 130 x 70)."""
    return [poly([(-64, 20), (-40, -10), (72, -10), (50, 36), (-64, 36)], fill=WHITE, stroke=OUTLINE, width=2),
            poly([(-50, -4), (-30, -26), (50, -26), (30, -4)], fill=tint(colour, 0.4), stroke=OUTLINE, width=3),
            poly([(-50, -4), (30, -4), (30, 26), (-50, 26)], fill=colour, stroke=OUTLINE, width=3),
            poly([(30, -4), (50, -26), (50, 4), (30, 26)], fill=shade(colour, 0.12), stroke=OUTLINE, width=3)]


@picture
def egg(colour="#fff8ea"):
    """A whole egg, centred on the origin (about 50 x 64)."""
    return [P(0, -32).C(20, -32, 26, 4, 24, 12).C(22, 30, 10, 32, 0, 32).C(-10, 32, -22, 30, -24, 12)
            .C(-26, 4, -20, -32, 0, -32).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            ellipse(-8, -10, 5, 8, fill=alpha(WHITE, 0.8))]


@picture
def lemon(colour=LEMON):
    """A whole lemon, centred on the origin (about 100 x 70)."""
    return [P(-50, 0).Q(-46, -8, -38, -12).C(-26, -36, 26, -36, 38, -12).Q(46, -8, 50, 0)
            .Q(46, 8, 38, 12).C(26, 36, -26, 36, -38, 12).Q(-46, 8, -50, 0).Z()
            .shape(fill=colour, stroke=OUTLINE, width=3),
            ellipse(-12, -12, 12, 6, fill=alpha(WHITE, 0.5))]


@picture
def lemon_wedge(colour=LEMON):
    """A wedge of lemon or lime, centred on the origin (about 70 x 36)."""
    return [P(-34, -6).Q(0, 40, 34, -6).Z().shape(fill=colour, stroke=OUTLINE, width=3),
            P(-26, -2).Q(0, 28, 26, -2).Z().shape(fill=tint(colour, 0.45)),
            line([(0, -2), (0, 12)], stroke=colour, width=2), line([(-14, 0), (-8, 10)], stroke=colour, width=2),
            line([(14, 0), (8, 10)], stroke=colour, width=2)]


@picture
def meatball(colour=MEAT, sauce=None, phase=0.0):
    """A meatball, glazed with `sauce` when given, centred on the origin (about 50 across)."""
    c = sauce or colour
    out = [smooth(wobble(0, 0, 25, 23, 9, 0.06, phase), fill=c, stroke=OUTLINE, width=3),
           circle(-6, 4, 2.5, fill=shade(c, 0.3)), circle(8, 8, 2, fill=shade(c, 0.3)),
           circle(4, -6, 2, fill=shade(c, 0.3))]
    out.append(ellipse(-8, -10, 8, 5, fill=alpha(WHITE, 0.45 if sauce else 0.2)))
    return out


@picture
def steak(colour="#7b3422", grill=True):
    """A steak, centred on the origin (about 170 x 110)."""
    out = [P(-80, -10).C(-86, -50, -10, -60, 40, -48).C(90, -38, 92, 10, 74, 34).C(50, 60, -50, 58, -72, 28)
           .Q(-82, 14, -80, -10).Z().shape(fill=colour, stroke=OUTLINE, width=3),
           P(40, -48).C(90, -38, 92, 10, 74, 34).Q(70, 10, 40, -48).Z().shape(fill="#f2e0c8")]
    if grill:
        for gx in (-50, -20, 10, 40):
            out.append(line([(gx - 14, 30), (gx + 14, -36)], stroke=shade(colour, 0.45), width=6))
    return out


@picture
def peppercorns(n=12, w=60, h=34):
    """A little heap of black peppercorns, centred on the origin."""
    out = []
    for i in range(n):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / n)
        px, py = rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2
        out += [circle(px, py, 5, fill="#2f2622", stroke="#150f0c", width=1),
                circle(px - 1.5, py - 1.5, 1.5, fill="#6b5a50")]
    return out


@picture
def turkey_slice(colour=TURKEY):
    """A slice of roast turkey, centred on the origin (about 80 x 50)."""
    return [smooth(wobble(0, 0, 40, 24, 9, 0.08, 1.3), fill=colour, stroke=OUTLINE, width=2.5),
            curve([(-24, -6), (0, -12), (24, -4)], stroke=shade(colour, 0.15), width=3),
            curve([(-18, 8), (4, 4), (22, 10)], stroke=shade(colour, 0.15), width=3)]


@picture
def ham_slice(colour="#f3a5a8"):
    """A round slice of ham, centred on the origin (about 80 across)."""
    return [ellipse(0, 0, 40, 34, fill=colour, stroke=OUTLINE, width=2.5),
            ellipse(0, 0, 33, 27, stroke=tint(colour, 0.4), width=3),
            ellipse(-10, -6, 8, 4, fill=alpha(WHITE, 0.4))]


@picture
def breadcrumbs(colour=CRUMB, w=90, h=40):
    """A heap of breadcrumbs, centred on the origin."""
    out = [blob(w / 2, h / 2, tint(colour, 0.2), amount=0.05, outline=False)]
    for i in range(26):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / 26)
        out.append(box(rr * math.cos(a) * w * 0.45, rr * math.sin(a) * h * 0.42, 5, 4, fill=shade(colour, 0.2)))
    return out


@picture
def sauce_pool(colour=CREAM_SAUCE, rx=80, ry=40, phase=0.0):
    """A pool of sauce, centred on the origin."""
    return [smooth(wobble(0, 0, rx, ry, 12, 0.07, phase), fill=colour, stroke=shade(colour, 0.25), width=2),
            ellipse(-rx * 0.3, -ry * 0.3, rx * 0.2, ry * 0.15, fill=alpha(WHITE, 0.35))]


@picture
def green_bean(colour="#4caf50"):
    """A green bean, centred on the origin (about 70 x 14)."""
    return [P(-34, 2).Q(0, -14, 34, -2).Q(36, 2, 32, 4).Q(0, -4, -32, 8).Q(-36, 6, -34, 2).Z()
            .shape(fill=colour, stroke=OUTLINE, width=2)]


@picture
def spring_onion(colour="#6cc24a", n=7, w=60, h=26):
    """Sliced spring onion: small green rings, centred on the origin."""
    out = []
    for i in range(n):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / n)
        out.append(circle(rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2, 5, stroke=colour, width=3))
    return out


@picture
def bean_sprouts(n=6, w=70, h=30):
    """Bean sprouts: pale curved stems with a yellow tip, centred on the origin."""
    out = []
    for i in range(n):
        ox, oy = (i - n / 2) * w / n, 6 * math.sin(i * 1.9) - 2
        out.append(curve([(ox - 12, oy + 6), (ox, oy - 4), (ox + 12, oy + 2)], stroke="#f5f1dc", width=4))
        out.append(ellipse(ox + 13, oy + 2, 4, 3, fill=YELLOW))
    return out


@picture
def peanuts(n=10, w=60, h=24):
    """Crushed peanuts, centred on the origin."""
    out = []
    for i in range(n):
        a, rr = i * 2.39996, math.sqrt((i + 0.5) / n)
        out.append(ellipse(rr * math.cos(a) * w / 2, rr * math.sin(a) * h / 2, 4, 3, fill="#d9a15b",
                           stroke=shade("#d9a15b", 0.3), width=1))
    return out


# ---------------------------------------------------------------------------------------------
# Pictures: the eight dishes, each served on a plate or in a dish about 240 x 180, centred on
# the origin


@picture
def dish_pad_thai():
    """Chicken pad thai: rice noodles with chicken, sprouts, peanuts, spring onion and lime."""
    return [plate(rim="#f0b04a"),
            noodles("#f0d49a", 176, 96, 12, x=-2, y=-2),
            [chicken_piece(CHICKEN_COOKED, phase=i, x=px, y=py, s=0.85) for i, (px, py) in
             enumerate(((-44, -18), (22, -24), (-6, 16), (48, 6)))],
            bean_sprouts(x=-20, y=34, s=0.7), peanuts(x=8, y=-2), spring_onion(x=-30, y=0),
            lemon_wedge("#9ccc3c", x=70, y=30, s=0.7, rot=-20)]


@picture
def dish_bbq_meatballs():
    """Barbecue meatballs: glazed meatballs in a bowl of sauce, with parsley."""
    return [bowl("#f4efe6", inside=SAUCE_BBQ, w=230, x=0, y=-10),
            [meatball(sauce="#8e2c1c", phase=i, x=px, y=py) for i, (px, py) in
             enumerate(((-58, -22), (0, -30), (58, -22), (-30, -46), (30, -46), (0, -64)))],
            flecks(PARSLEY, 12, 140, 40, 3, x=0, y=-38)]


@picture
def dish_garlic_parmesan_chicken():
    """Baked garlic parmesan chicken: golden fillets under grated cheese in a baking dish."""
    return [baking_dish(inside="#f3d9a2"),
            [chicken_breast(cooked=True, x=px, y=py, s=0.62, rot=r) for px, py, r in
             ((-62, -20, -8), (20, -26, 6), (-30, 30, 4), (58, 26, -6))],
            grated_cheese(n=20, w=170, h=90), garlic_clove(x=-92, y=-48, s=0.6), garlic_clove(x=92, y=50, s=0.6),
            flecks(PARSLEY, 14, 170, 90, 3)]


@picture
def dish_cordon_bleu():
    """Chicken cordon bleu: a rolled breaded fillet and two slices showing ham and cheese."""
    return [plate(rim="#7fb7e0"),
            chicken_roll(x=-20, y=-14, s=0.75, rot=-8),
            chicken_roll(cut=True, x=38, y=22, s=0.8), chicken_roll(cut=True, x=-34, y=34, s=0.7),
            parsley(x=74, y=-20, s=0.6)]


@picture
def dish_macaroni_salad():
    """Classic macaroni salad: creamy elbows with celery and red pepper in a bowl."""
    return [bowl("#7ec3e6", inside="#f8e6b8", w=230, x=0, y=-6),
            pile(macaroni, 30, 160, 46, seed=2, back="#fbecc4", scale=0.75, x=0, y=-22),
            pepper_strip(x=-40, y=-40, s=0.5, rot=20), pepper_strip(x=36, y=-22, s=0.5, rot=-30),
            celery_bits(x=10, y=-50, s=0.9), flecks(PARSLEY, 8, 120, 30, 2.5, x=0, y=-32)]


@picture
def dish_couscous_salad():
    """Couscous salad with turkey and arugula: grains, turkey slices, leaves and tomatoes."""
    return [plate(rim="#9ccc65"),
            couscous(w=160, h=76),
            turkey_slice(x=-44, y=-4, s=0.7, rot=-10), turkey_slice(x=30, y=-16, s=0.7, rot=12),
            [arugula(x=px, y=py, s=0.6, rot=r) for px, py, r in
             ((-70, 20, -20), (10, 14, 200), (40, 22, -40), (-20, -30, 160), (60, -4, 10))],
            cherry_tomato(x=-10, y=18, s=0.8), cherry_tomato(x=62, y=28, s=0.7)]


@picture
def dish_cajun_pasta():
    """Creamy cajun chicken pasta: penne in an orange cream sauce with sliced chicken."""
    return [plate(rim="#f29f5c"),
            sauce_pool(CAJUN, 86, 52),
            pile(penne, 22, 140, 70, seed=3, scale=0.8),
            [chicken_piece(CHICKEN_COOKED, phase=i, x=px, y=py, s=1.2) for i, (px, py) in
             enumerate(((-36, -12), (28, -8), (0, 20)))],
            flecks(PARSLEY, 12, 130, 64, 3), flecks("#c0392b", 10, 120, 60, 2, seed=1)]


@picture
def dish_steak_au_poivre():
    """Steak au poivre: a seared steak under peppercorn cream sauce, with green beans."""
    return [plate(rim="#b0a090"),
            [green_bean(x=70, y=py, s=0.7, rot=r) for py, r in ((10, -70), (14, -82), (6, -58))],
            steak("#8a3f26", x=-14, y=0, s=0.8),
            sauce_pool("#dcb27a", 44, 16, x=-30, y=18),
            peppercorns(8, 40, 16, x=-30, y=16)]


DISHES = {
    "chicken": ("Chicken Pad Thai", dish_pad_thai),
    "bbq": ("BBQ Meatballs", dish_bbq_meatballs),
    "baked": ("Baked Garlic Parmesan Chicken", dish_garlic_parmesan_chicken),
    "cordon": ("Chicken Cordon Bleu", dish_cordon_bleu),
    "macaroni": ("Classic Macaroni Salad", dish_macaroni_salad),
    "couscous": ("Couscous Salad with Turkey & Arugula", dish_couscous_salad),
    "creamy": ("Creamy Cajun Chicken Pasta", dish_cajun_pasta),
    "steak": ("Steak au Poivre", dish_steak_au_poivre),
}
"""The menu's recipe buttons: name to (dish title, dish picture)."""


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
    points[N - 2] = (x, y, direction), direction being "down", "up", "left", "right" or degrees
    clockwise from down; a point of None shows no arrow. The arrow bobs towards its tip."""
    bob_sym = m.once("arrow_bob_%s" % colour.lstrip("#"), lambda s: _arrow_bob(s, colour))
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
    s.draw(button_face(text_, 150, 62, ORANGE, icon, size),
           keys=[at(1, 0, 0), at(2, 0, 0), at(4, 0, 0, s=0.86), at(7, 0, 0)])
    s.draw(box(0, 0, 150, 62, fill=alpha(WHITE, 0.35), r=31), frames=(7, frames))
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
