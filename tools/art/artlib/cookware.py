"""Pictures of cookware: bowls, pans, stoves, knives, jars."""

import math

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403
from artlib.keys import *  # noqa: F401,F403
from artlib.kitchen import *  # noqa: F401,F403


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
        out.append(name_tag(name, 0, 14, fitting(name, 50, 13), w=60))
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
            name_tag(name, 0, 20, size=fitting(name, 70, 15), w=80, h=28) if name else None]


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
