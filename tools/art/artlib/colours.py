"""The stage's numbers, the palette and the colours derived from it (shades, tints, contrast)."""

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
