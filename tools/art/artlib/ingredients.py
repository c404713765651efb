"""Pictures of ingredients."""

import math

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403
from artlib.keys import *  # noqa: F401,F403
from artlib.kitchen import *  # noqa: F401,F403
from artlib.cookware import *  # noqa: F401,F403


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
