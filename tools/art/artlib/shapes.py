"""Shapes and pictures: the plain dicts a picture is made of, and moving them."""

import functools
import math

from artlib.colours import *  # noqa: F401,F403
from artlib.words import spoken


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


def widest(s, size, bold=True):
    """How wide the longest of `s` and its translations is drawn: a name's tag holds them all."""
    return max(text_width(t, size, bold) for t in spoken(s))


def fitting(s, w, size, least=9):
    """The largest size up to `size` at which `s` fits on one line `w` wide, in every language
    where that costs the English word no more than a quarter of its size (a longer translation
    than that is shortened instead)."""
    own = size
    while own > least and text_width(s, own) > w:
        own -= 0.5
    every = own
    while every > max(least, own * 0.75) and widest(s, every) > w:
        every -= 0.5
    return every


def name_tag(s, cx, cy, size=13, ink=INK, w=None, h=None):
    """A word on a small cream tag centred at (cx, cy): it reads on any art beneath it."""
    w = w or widest(s, size) + 14
    h = h or size + 9
    return [box(cx, cy, w, h, fill=CREAM, stroke=OUTLINE, width=1.5, r=min(8, h / 3)),
            label(s, cx, cy, w - 4, h, size, True, legible(ink))]


def tagged(shapes, name, y=0, size=12, spill=0):
    """A picture drawn small with its name on a tag about `y` below its middle, as large as
    reads and as the picture allows: the tag stays inside the picture's bounds, so that what is
    measured of it (a drag item's overlap) stays as it was, unless `spill` lets it reach that
    far beyond each side (a long name on a narrow bottle)."""
    if not name:
        return shapes
    x0, y0, x1, y1 = bounds(flat(shapes))
    wide, tall = x1 - x0 - 2 + 2 * spill, y1 - y0 - 2
    w = min(widest(name, size) + 14, wide)
    h = min(size + 9, tall)
    across = fitting(name, w - 8, size, least=6)
    cy = min(max(y, y0 + h / 2 + 1), y1 - h / 2 - 1)
    return [shapes, name_tag(name, (x0 + x1) / 2, cy, across, w=w, h=h)]


def wordless(shapes):
    """The picture without its words, for a thing drawn too small to read them."""
    return [sh for sh in flat(shapes) if "text" not in sh]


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


def transformed(shapes, x=0, y=0, sx=1, sy=1, rot=0):
    """The flat shapes scaled by (sx, sy) about the origin, turned `rot` degrees clockwise, then
    moved by (x, y), computed as the loader computes a picture drawn turned or scaled
    (docs/movie-format.md, Pictures). Rectangles and ellipses that turn become paths; text boxes
    move and scale but stay upright."""
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))

    def pt(px, py):
        px, py = px * sx, py * sy
        return x + px * c - py * s, y + px * s + py * c

    k = math.sqrt(abs(sx * sy))
    out = []
    for sh in shapes:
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


def _translated(sh, x, y):
    """A shape moved by (x, y), exactly."""
    n = dict(sh)
    for key in ("rect", "ellipse", "box"):
        if key in n:
            n[key] = [n[key][0] + x, n[key][1] + y] + list(n[key][2:])
    if "path" in n:
        n["path"] = [(cmd[0], *[v + (x, y)[i % 2] for i, v in enumerate(cmd[1:])]) for cmd in n["path"]]
    return n


def _rounded(sh):
    """A shape with its numbers as the file holds them."""
    n = dict(sh)
    for key in ("rect", "ellipse", "box"):
        if key in n:
            n[key] = [num(v) for v in n[key]]
    for key in ("width", "r", "size"):
        if key in n:
            n[key] = num(n[key])
    if "path" in n:
        n["path"] = [(cmd[0], *[num(v) for v in cmd[1:]]) for cmd in n["path"]]
    return n


class Placed(list):
    """A picture drawn turned or scaled: `source` (its shapes as the file holds them, and pictures
    placed in it) under `pose` (x, y, rot, sx, sy), written once and drawn by reference wherever it
    is used so. The list itself holds the shapes it draws, so whatever takes shapes reads it as
    those."""

    def __init__(self, source, x, y, sx, sy, rot):
        self.source = [s if isinstance(s, Placed) else _rounded(s) for s in tree(source)]
        self.pose = (num(x), num(y), round(rot % 360 if rot % 360 <= 180 else rot % 360 - 360, 2),
                     round(sx, 4), round(sy, 4))
        x, y, rot, sx, sy = self.pose
        super().__init__(transformed(flat(self.source), x, y, sx, sy, rot))

    def at(self, dx, dy):
        """The same picture moved by (dx, dy) more."""
        x, y, rot, sx, sy = self.pose
        return Placed(self.source, x + dx, y + dy, sx, sy, rot)


def tree(*items):
    """The shapes and placed pictures in nested lists, in drawing order."""
    out = []
    for it in items:
        if isinstance(it, (dict, Placed)):
            out.append(it)
        elif it is not None:
            for sub in it:
                out.extend(tree(sub))
    return out


def moved(shapes, x=0, y=0, sx=1, sy=None, rot=0):
    """The shapes scaled by (sx, sy) about the origin, turned `rot` degrees clockwise, then moved
    by (x, y) (see `transformed`). Turned or scaled, they are one picture placed so (`Placed`)."""
    sy = sx if sy is None else sy
    if sx == 1 and sy == 1 and rot % 360 == 0:
        return [s.at(x, y) if isinstance(s, Placed) else _translated(s, x, y) for s in tree(shapes)]
    return [Placed(shapes, x, y, sx, sy, rot)]


def picture(fn):
    """Makes a function that draws around the origin take `x`, `y`, `s` (or `sx`, `sy`) and `rot`."""

    @functools.wraps(fn)
    def placed(*args, x=0, y=0, s=1, sx=None, sy=None, rot=0, **kw):
        shapes = tree(fn(*args, **kw))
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
