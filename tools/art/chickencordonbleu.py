"""Chicken cordon bleu: the title screen, then game1 to game7 and the final screen.

Every screen opens with an iris on its cover `animmc` while its new items zoom in, so the items
that zoom are drawn at their full size and placed unscaled. Each screen has its own arrow hint
`arrowMc` (its frames point at that screen's places); one instruction panel `inst` and one sound
toggle `snd_mc` stay across the screens. Drag items are drawn centred on their origin and lie well
clear of their drop zones, so that picking one up and letting go where it lies is never a drop."""

from movielib import *

KEY = "chickencordonbleu"
EFFECTS = ["btn", "btns", "mix", "mixer", "oil"]
WALL_COLOUR = "#e1eefa"

HAM = "#f3a5a8"
FLOUR = "#fbf7ee"
EGG_YOLK = "#f6c342"
SAUCE = "#f6cf4f"
MILK = "#fbf6ea"
MUSTARD = "#d9a21b"
OIL = "#f2c14e"
FROST = "#cfe9fb"
ARROWS = 27

INSTRUCTIONS = {
    1: "Put the chicken breast on the board",
    2: "Lay two slices of ham on it",
    3: "Add two slices of cheese",
    4: "Tap the chicken to roll it up",
    5: "Crack the egg into the bowl",
    6: "Dust the roll with flour",
    7: "Coat it in breadcrumbs",
    8: "Chill the roll in the fridge",
    9: "Turn the stove on",
    10: "Pour oil into the pan",
    11: "Fry the chicken roll",
    12: "Melt the butter in the saucepan",
    13: "Stir in the flour",
    14: "Pour in the milk",
    15: "Add the grated cheese",
    16: "Stir in some mustard",
    17: "Turn the stove off",
    18: "Put the chicken on the plate",
    19: "Pour the sauce into the jug",
    20: "Decorate the dish",
    21: "Let the sauce simmer...",
}


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def cheese_sauce():
    return [curve([(-70, -30), (-40, -44), (-20, -22), (10, -40), (40, -20), (56, -34)], stroke=shade(CHEESE, 0.2),
                  width=11),
            curve([(-70, -30), (-40, -44), (-20, -22), (10, -40), (40, -20), (56, -34)], stroke=CHEESE, width=7)]


@picture
def roll(colour=CHICKEN, speck=None, seam=None):
    """A rolled chicken fillet seen from the side, centred on the origin (170 x 76): raw with the
    ham showing at its `seam`, dusted, breaded or fried by its colour and `speck`."""
    out = [box(0, 0, 170, 76, fill=colour, stroke=OUTLINE, width=3, r=38)]
    if seam:
        out.append(curve([(-62, 26), (0, 34), (62, 26)], stroke=seam, width=6))
    if speck:
        for i in range(14):
            out.append(circle(-65 + (i * 37) % 130, -20 + (i * 23) % 42, 3, fill=speck))
    out.append(curve([(-55, -22), (0, -28), (55, -22)], stroke=alpha(WHITE, 0.4), width=5))
    return out


def raw_roll(**kw):
    return roll(CHICKEN, seam=HAM, **kw)


def floured_roll(**kw):
    return roll(FLOUR, speck="#e6dccb", **kw)


def breaded_roll(**kw):
    return roll(tint(CRUMB, 0.4), speck=CRUMB, **kw)


def fried_roll(**kw):
    """Fried golden, as it is served."""
    return chicken_roll(**kw)


@picture
def flat_breast():
    """The chicken breast pounded thin."""
    return chicken_breast(tint(CHICKEN, 0.15), sx=1.3, sy=0.78)


@picture
def mallet():
    """A meat mallet, its head centred on the origin, the handle rising to the right."""
    return [rect(-8, -150, 16, 120, fill=WOOD, stroke=OUTLINE, width=3, r=8),
            box(0, -20, 76, 40, fill=STEEL, stroke=OUTLINE, width=3, r=6),
            [rect(-34 + i * 12, -2, 6, 6, fill=DARK_STEEL) for i in range(6)]]


@picture
def shell_halves():
    """A cracked egg: two halves of shell, empty, centred on the origin."""
    return [P(-30, -4).L(-22, -12).L(-14, -4).L(-6, -12).L(-2, -4).Q(-4, 24, -20, 24).Q(-34, 22, -30, -4).Z()
            .shape(fill="#fff8ea", stroke=OUTLINE, width=3),
            P(4, -4).L(10, -12).L(18, -4).L(26, -12).L(32, -4).Q(34, 22, 20, 24).Q(4, 24, 4, -4).Z()
            .shape(fill="#fff8ea", stroke=OUTLINE, width=3)]


@picture
def labelled_bowl(inside, heap=(), name="", colour="#8ecae6", w=130):
    """A bowl holding `heap` on a bed of `inside`, its name on its side; empty when `inside` is
    None. Centred on the origin (about 130 x 80)."""
    return [bowl(colour, inside or tint(colour, 0.55), w=w, y=-14), list(heap) if inside else [],
            name_tag(name, 0, 22, 15) if name else None]


def flour_bowl(full=True):
    return labelled_bowl(FLOUR if full else None, [ellipse(0, -18, 44, 12, fill=FLOUR, stroke="#e6dccb", width=2)],
                         "Flour")


def crumb_bowl(full=True):
    return labelled_bowl(CRUMB if full else None, [breadcrumbs(x=0, y=-20, s=0.9)], "Crumbs", colour="#f4a261")


def cheese_bowl(full=True):
    return labelled_bowl(tint(CHEESE, 0.4) if full else None, [grated_cheese(x=0, y=-18)], "Cheese",
                         colour="#90be6d")


@picture
def egg_cup(contents=()):
    """An egg cup holding `contents` (an egg, or its broken shell), its cup's rim at the origin."""
    return [list(contents),
            P(-30, 0).Q(-28, 30, 0, 32).Q(28, 30, 30, 0).Z().shape(fill="#ef8354", stroke=OUTLINE, width=3),
            box(0, 40, 44, 14, fill=shade("#ef8354", 0.15), stroke=OUTLINE, width=3, r=5)]


@picture
def plate_with(items=(), r=85):
    return [plate(r=r), list(items)]


@picture
def tray(items=()):
    """A small steel tray, centred on the origin (180 x 90)."""
    return [box(0, 5, 180, 90, fill=shade(STEEL, 0.3), r=16),
            box(0, 0, 180, 90, fill=STEEL, stroke=OUTLINE, width=3, r=16),
            box(0, 0, 150, 62, fill=tint(STEEL, 0.35), r=10), list(items)]


@picture
def hob():
    """A cooktop with one big burner and a front panel, centred on the origin (340 x 180)."""
    return [box(0, 0, 340, 180, fill="#e9edf0", stroke=OUTLINE, width=3, r=16),
            box(0, -22, 310, 118, fill="#2d3136", r=10),
            ellipse(0, -14, 96, 38, fill="#4a4f55", stroke="#15181b", width=3),
            ellipse(0, -14, 62, 24, fill="#2d3136", stroke="#15181b", width=2),
            box(0, 64, 300, 30, fill="#d3dae0", r=8)]


@picture
def saucepan(inside=None):
    """A saucepan seen from the side, its body centred on the origin (about 190 x 110)."""
    return pot("#5b7f95", inside=inside, s=0.8)


@picture
def jug(inside=None):
    """A sauce jug with a spout on the left and a handle on the right, its rim at the origin."""
    out = [P(70, -4).C(108, -6, 108, 54, 60, 50).shape(stroke=OUTLINE, width=12),
           P(70, -4).C(104, -6, 104, 50, 60, 46).shape(stroke=WHITE, width=6),
           P(-72, -10).L(-50, -6).Q(-56, 50, -30, 62).L(40, 62).Q(66, 50, 60, -6).Z()
           .shape(fill=WHITE, stroke=OUTLINE, width=3),
           ellipse(4, -6, 58, 12, fill="#d9e4ec", stroke=OUTLINE, width=3)]
    if inside:
        out.append(ellipse(4, -4, 50, 9, fill=inside))
    out.append(box(0, 30, 70, 14, fill=alpha("#7fb7e0", 0.6), r=7))
    return out


@picture
def fridge():
    """An open fridge: its body and lit shelves, centred on the origin (220 x 300)."""
    return [box(0, 6, 220, 300, fill=shade("#f4f7fa", 0.2), r=16),
            box(0, 0, 220, 300, fill="#f4f7fa", stroke=OUTLINE, width=3, r=16),
            box(0, 0, 186, 266, fill="#e6f2fb", stroke="#b8cfe0", width=2, r=10),
            [rect(-93, sy, 186, 6, fill="#b8cfe0") for sy in (-60, 40)],
            box(0, 118, 160, 22, fill="#d6e6f2", stroke="#b8cfe0", width=2, r=6),
            jar("#e76f51", "#264653", x=-52, y=-96, s=0.45), bottle(SKY, BLUE, x=60, y=-108, s=0.38)]


@picture
def fridge_door_open():
    """The fridge door swung open on its left hinge, seen edge on."""
    return [P(-110, -150).L(-172, -128).L(-172, 128).L(-110, 150).Z().shape(fill="#dfe7ee", stroke=OUTLINE, width=3),
            rect(-160, -60, 10, 60, fill=STEEL, stroke=OUTLINE, width=2, r=4)]


@picture
def fridge_door():
    """The fridge door shut, drawn from its left hinge at the origin (220 x 300)."""
    return [rect(0, -150, 220, 300, fill="#eef3f7", stroke=OUTLINE, width=3, r=16),
            rect(186, -70, 14, 80, fill=STEEL, stroke=OUTLINE, width=2, r=6),
            label("Chill", 110, -90, 150, 40, 24, True, "#6a8fb0")]


@picture
def snowflake(r=14):
    return [line([(-r, 0), (r, 0)], stroke=WHITE, width=4), line([(0, -r), (0, r)], stroke=WHITE, width=4),
            line([(-r * 0.7, -r * 0.7), (r * 0.7, r * 0.7)], stroke=WHITE, width=4),
            line([(-r * 0.7, r * 0.7), (r * 0.7, -r * 0.7)], stroke=WHITE, width=4),
            circle(0, 0, r * 0.3, fill=FROST)]


@picture
def brush():
    """A pastry brush, bristles at the origin, handle to the right."""
    return [rect(10, -6, 100, 12, fill=WOOD, stroke=OUTLINE, width=3, r=6),
            rect(-30, -11, 44, 22, fill=tint(EGG_YOLK, 0.4), stroke=OUTLINE, width=3, r=4)]


@picture
def mustard_spoon():
    return [rect(-10, -6, 120, 12, fill=STEEL, stroke=OUTLINE, width=3, r=6),
            ellipse(-34, 0, 30, 16, fill=STEEL, stroke=OUTLINE, width=3), ellipse(-34, 0, 20, 9, fill=MUSTARD)]


@picture
def bubbles(n=5, w=100, colour=WHITE):
    return [circle(-w / 2 + i * w / (n - 1), 6 * math.sin(i * 2.3), 5 + (i % 2) * 3, stroke=colour, width=2.5)
            for i in range(n)]


# ---------------------------------------------------------------------------------------------
# Symbols


def emptied(s, shapes, f0, f1, home, holder):
    """A container that pours in the animation `s` of an element placed at `holder`, shown
    emptied at its own stage place `home` from frame f0 to f1. Its drag item shows nothing on
    its used frame, so that it is not seen at home while it pours."""
    s.draw(shapes, frames=(f0, f1), keys=[at(f0, home[0] - holder[0], home[1] - holder[1])])


# ---------------------------------------------------------------------------------------------
# The title


def decorations(m):
    """The four garnishes of the dish, made once, with their places on it."""
    def make(sym, shapes):
        return m.symbols[sym] if m.has(sym) else decoration(m, sym, shapes)
    return [
        ("deco1", make("deco_parsley", [parsley(x=0, y=0, s=0.8), parsley(x=22, y=10, s=0.6)]), 70, -40),
        ("deco2", make("deco_cheese_sauce", cheese_sauce()), 0, 0),
        ("deco3", make("deco_tomato", [tomato_slice(x=-14, y=0, r=20), tomato_slice(x=14, y=6, r=20)]), -78, 6),
        ("deco4", make("deco_lemon", lemon_wedge(rot=-25)), 76, 34),
    ]


def decorated_dish(m, sym="deco_food", scale=1):
    """The finished dish holding the four garnishes `deco1` to `deco4`, each shown from its
    frame 2 on."""
    s = m.symbol(sym)
    s.draw(dish_cordon_bleu(s=scale))
    for name, dsym, x, y in decorations(m):
        s.place(dsym, name, x=x * scale, y=y * scale, s=scale)
    return s


# ---------------------------------------------------------------------------------------------
# game1: the chicken is flattened, layered with ham and cheese, and rolled up


BOARD_AT = (400, 330)
FLAT_AT = (-20, 0)
HAM_AT = [(-62, -4), (20, 4)]
CHEESE_AT = [(-52, 8), (30, -6)]


def layers(ham=0, cheese=0):
    """What lies on the board: the flattened breast, then the ham and cheese laid so far."""
    return [flat_breast(x=FLAT_AT[0], y=FLAT_AT[1]),
            [ham_slice(x=x, y=y, s=0.95) for x, y in HAM_AT[:ham]],
            [cheese_slice(w=62, x=x, y=y, rot=8) for x, y in CHEESE_AT[:cheese]]]


def drop_on_board(m, sym, shapes, frames, at_, sound_at=None):
    """A nested animation of the board: `shapes` drop onto it at `at_` and settle."""
    s = animation(m, sym, frames, plays=True)
    x, y = at_
    s.draw(shapes, keys=[at(1, x, y - 70, alpha=0.4)] + slide(2, 6, (x, y - 70), (x, y), "out")[1:] +
           [at(7, x, y, sy=0.9), at(9, x, y)])
    sparkles(s, frames - 6, frames, [(x + 40, y - 30)])
    return s


def board_animations(m):
    """anim1: the board, whose frames 2 to 7 each hold the animation named aN of one step."""
    a2 = animation(m, "board_flatten", 27, plays=True)
    a2.draw(chicken_breast(), keys=[at(1, -20, -70, alpha=0.4)] + slide(2, 6, (-20, -70), FLAT_AT, "out")[1:] +
            [at(9, -20, 0), at(10, -20, 0, sx=1.1, sy=0.92), at(15, -20, 0, sx=1.1, sy=0.92),
             at(16, -20, 0, sx=1.2, sy=0.86), at(21, -20, 0, sx=1.2, sy=0.86), at(22, -20, 0, sx=1.3, sy=0.78)])
    pounds = [at(6, 40, -80)]
    for hit in (10, 16, 22):
        pounds += [at(hit - 2, 40, -80), at(hit, 40, -24), at(hit + 2, 40, -80)]
    a2.draw(mallet(), frames=(6, 25), keys=pounds)
    sparkles(a2, 22, 27, [(60, -40), (-90, 30)])

    a3 = drop_on_board(m, "board_ham1", ham_slice(s=0.95), 16, HAM_AT[0])
    a4 = drop_on_board(m, "board_ham2", ham_slice(s=0.95), 16, HAM_AT[1])
    a5 = drop_on_board(m, "board_cheese1", cheese_slice(w=62, rot=8), 14, CHEESE_AT[0])
    a6 = drop_on_board(m, "board_cheese2", cheese_slice(w=62, rot=8), 11, CHEESE_AT[1])

    a7 = animation(m, "board_roll", 70, plays=True)
    a7.draw(layers(2, 2), frames=(1, 30), keys=[at(1, 0, 0), at(8, 0, 0), at(28, -70, 0, sx=0.25, alpha=0.2)])
    a7.draw(raw_roll(), frames=(10, 70), keys=[at(10, -80, 0, sx=0.2, alpha=0)] +
            tween(10, 30, dict(x=-80, sx=0.2, alpha=0), dict(x=0), "out")[1:] +
            [at(38, 0, 0, rot=-5), at(46, 0, 0, rot=5), at(54, 0, 0)])
    sparkles(a7, 56, 70, [(80, -40), (-90, -30), (0, 50)])

    anim1 = m.symbol("board", frames=7)
    anim1.draw(cutting_board(w=300, h=170))
    anim1.draw(layers(0, 0), frames=(3, 3))
    anim1.draw(layers(1, 0), frames=(4, 4))
    anim1.draw(layers(2, 0), frames=(5, 5))
    anim1.draw(layers(2, 1), frames=(6, 6))
    for f, a in ((2, a2), (3, a3), (4, a4), (5, a5), (6, a6), (7, a7)):
        anim1.place(a, "a%d" % f, frames=f)
    return anim1


def game1(m):
    scr = m.screen("game1")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(board_animations(m), "anim1", x=BOARD_AT[0], y=BOARD_AT[1])
    scr.place(frames_of(m, "plate_breast", [plate_with([chicken_breast(s=0.8)]), plate_with()]), "itemMc1",
              x=110, y=330)
    scr.place(frames_of(m, "plate_ham", [plate_with([ham_slice(x=x, y=y) for x, y in ((-20, -6), (6, 2), (26, 8))]),
                                        plate_with([ham_slice(x=-10, y=-2), ham_slice(x=16, y=6)])]),
              "itemMc2", x=690, y=250)
    scr.place(frames_of(m, "plate_cheese", [plate_with([cheese_slice(w=60, x=x, y=y, rot=r) for x, y, r in
                                                        ((-22, -4, -8), (4, 2, 6), (26, 8, 12))]),
                                           plate_with([cheese_slice(w=60, x=x, y=y, rot=r) for x, y, r in
                                                       ((-10, 0, -4), (16, 6, 10))])]),
              "itemMc3", x=690, y=410)
    scr.place(hot_spot(m, 240, 140), "hitMc", x=BOARD_AT[0], y=BOARD_AT[1])
    # The pieces wait parked beside the stage until their source hands them out; once dropped they
    # are part of the board's picture.
    for name, sym, shapes in (("chickenpiece1", "piece_breast", chicken_breast(s=0.8)),
                              ("chickenpiece2", "piece_ham", ham_slice(s=0.95)),
                              ("butterPiece", "piece_cheese", cheese_slice(w=62, rot=8))):
        scr.place(frames_of(m, sym, [shapes, None]), name, x=1000, y=330)
    return scr, {2: (110, 266, "down"), 3: (690, 186, "down"), 4: (600, 410, "right"), 5: (400, 240, "down")}


# ---------------------------------------------------------------------------------------------
# game2: flour, egg and breadcrumbs


PLATE2_AT = (400, 340)
EGG_BOWL_AT = (660, 385)


def coating_animations(m):
    a2 = animation(m, "coat_flour", 45, plays=True)
    for i, px in enumerate((-50, 0, 50)):
        f0 = 2 + i * 4
        a2.draw(circle(0, 0, 18, fill=alpha(WHITE, 0.9)), circle(12, 6, 12, fill=alpha(WHITE, 0.9)),
                frames=(f0, f0 + 20), keys=tween(f0, f0 + 20, dict(x=px, y=-130), dict(x=px, y=-10, alpha=0.2, s=1.6)))
    appear(a2, floured_roll(), 14, 40, 45, 0, -5)
    sparkles(a2, 38, 45, [(90, -40)])

    a3 = animation(m, "coat_crumbs", 101, plays=True)
    a3.draw(floured_roll(), frames=(1, 70), keys=[at(1, 0, -5), at(20, 0, -5, rot=-6), at(35, 0, -5, rot=6),
                                                   at(50, 0, -5, rot=-6), at(65, 0, -5), at(70, 0, -5, alpha=0)])
    for wave in range(4):
        f0 = 2 + wave * 14
        a3.draw(breadcrumbs(w=120, h=30), frames=(f0, f0 + 18),
                keys=tween(f0, f0 + 18, dict(x=(wave % 2) * 30 - 15, y=-140), dict(x=0, y=-10, alpha=0.3)))
    appear(a3, breaded_roll(), 30, 70, 101, 0, -5)
    sparkles(a3, 78, 101, [(90, -40), (-90, -20), (40, 50)])

    anim2 = m.symbol("plate_roll", frames=3)
    anim2.draw(plate(r=120))
    anim2.draw(raw_roll(y=-5), frames=(1, 2))
    anim2.draw(floured_roll(y=-5), frames=3)
    anim2.place(a2, "a2", frames=2)
    anim2.place(a3, "a3", frames=3)
    return anim2


def egg_bowl(m):
    """animMc2: the egg cracks into the bowl, is whisked, and brushed over the roll."""
    s = animation(m, "egg_bowl", 58)
    s.draw(bowl(WHITE, "#e3edf3", w=140))
    s.draw(shell_halves(), frames=(2, 12), keys=[at(2, 0, -70), at(8, 0, -60, sx=1.4), at(12, 0, -60, alpha=0)])
    s.draw(ellipse(0, 0, 22, 16, fill=EGG_YOLK, stroke=shade(EGG_YOLK, 0.2), width=2), frames=(4, 10),
           keys=[at(4, 0, -50), at(10, 0, -2)])
    s.draw(ellipse(0, 2, 60, 12, fill=EGG_YOLK), frames=(10, 58), keys=[at(10, 0, 0, alpha=0), at(14, 0, 0)])
    s.draw(whisk(s=0.5, rot=-60), frames=(13, 40), keys=stir(13, 40, (10, -36), 24, 6, 3))
    dx, dy = PLATE2_AT[0] - EGG_BOWL_AT[0], PLATE2_AT[1] - EGG_BOWL_AT[1]
    s.draw(brush(), frames=(41, 57), keys=[at(41, 10, -30), at(44, 10, -10), at(48, dx + 40, dy - 40)] +
           [at(f, dx + (30 if i % 2 else -40), dy - 40) for i, f in enumerate((50, 52, 54, 56))] +
           [at(57, dx, dy - 60)])
    return s


def egg_glaze(m):
    """powdermc: frame 1 the roll glistening with egg, frame 2 nothing."""
    glaze = [box(0, -5, 172, 78, fill=alpha(EGG_YOLK, 0.45), r=39),
             curve([(-50, -28), (0, -34), (50, -28)], stroke=alpha(WHITE, 0.8), width=5),
             circle(-30, 10, 4, fill=alpha(WHITE, 0.7)), circle(35, 5, 3, fill=alpha(WHITE, 0.7))]
    return frames_of(m, "egg_glaze", [glaze, None])


def game2(m):
    scr = m.screen("game2")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(coating_animations(m), "anim2", x=PLATE2_AT[0], y=PLATE2_AT[1])
    scr.place(egg_glaze(m), "powdermc", x=PLATE2_AT[0], y=PLATE2_AT[1])
    scr.place(egg_bowl(m), "animMc2", x=EGG_BOWL_AT[0], y=EGG_BOWL_AT[1])
    scr.place(hot_spot(m, 220, 130), "hitMc", x=PLATE2_AT[0], y=PLATE2_AT[1])
    scr.place(drag_item(m, "flour_bowl", flour_bowl(), flour_bowl(False)), "itemMc4", x=110,
              y=250)
    # The shell cracks over the bowl, so the cup is left empty.
    scr.place(drag_item(m, "egg", egg_cup([egg(y=-22)]), egg_cup(), carried=tipped(egg(), 30)), "itemMc5", x=690, y=200)
    scr.place(drag_item(m, "crumb_bowl", crumb_bowl(), crumb_bowl(False)), "itemMc6",
              x=110, y=410)
    arrows = {6: (110, 222, "down"), 7: (625, 200, "right"), 8: (660, 356, "down"), 23: (400, 244, "down"),
              24: (192, 410, "left")}
    return scr, arrows


# ---------------------------------------------------------------------------------------------
# game3: the roll chills in the fridge


FRIDGE_AT = (560, 290)


def fridge_animation(m):
    s = animation(m, "fridge", 59)
    s.draw(fridge())
    s.draw(breaded_roll(s=0.8), frames=(2, 59), keys=pop_in(2, 8, (0, -10)))
    s.draw(box(0, -10, 140, 62, fill=alpha(FROST, 0.55), r=31), frames=(50, 59), keys=fade_in(50, 56))
    s.draw(fridge_door_open(), frames=(1, 9))
    s.draw(fridge_door(), frames=(10, 52), keys=[at(10, -110, 0, sx=0.1), at(16, -110, 0), at(46, -110, 0),
                                                  at(52, -110, 0, sx=0.1)])
    s.draw(fridge_door_open(), frames=(53, 59))
    for i, (px, py) in enumerate(((-140, -100), (140, -60), (-150, 20), (140, 60), (-130, 120))):
        f0 = 18 + i * 4
        s.draw(snowflake(), frames=(f0, 46), keys=pop_in(f0, f0 + 6, (px, py)))
    sparkles(s, 53, 59, [(60, -40)])
    return s


def game3(m):
    scr = m.screen("game3")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(fridge_animation(m), "anim4", x=FRIDGE_AT[0], y=FRIDGE_AT[1])
    scr.place(hot_spot(m, 186, 266), "hitMc", x=FRIDGE_AT[0], y=FRIDGE_AT[1])
    roll_plate = plate_with([breaded_roll(s=0.9)])
    scr.place(drag_item(m, "plate_breaded", roll_plate, carried=moved(roll_plate, sx=1.05)), "itemMc7", x=150, y=360)
    return scr, {9: (150, 292, "down"), 10: (448, 290, "right")}


# ---------------------------------------------------------------------------------------------
# game4: the roll fries in oil


HOB_AT = (400, 330)
PAN_IN = (0, -40)
OIL_AT = (110, 320)


def frying_animation(m):
    s = animation(m, "frying", 90, stops=(13, 24, 90))
    s.draw(hob())
    s.draw(flame(), frames=(2, 90), keys=[at(2, 0, 22, sx=0.1, sy=0.1, alpha=0), at(13, 0, 22, sx=2, sy=1.2)])
    px, py = PAN_IN
    s.draw(pan(s=0.85), keys=[at(1, px, py)])
    s.draw(tagged(bottle(OIL, DARK_GREEN, "", s=0.6), "Oil", 18), frames=(15, 23), keys=pour(15, 23, (px - 70, py - 150), tilt=110,
                                                                                hold=0.7))
    emptied(s, bottle(tint(OIL, 0.6), DARK_GREEN, "Oil"), 24, 90, OIL_AT, HOB_AT)
    s.draw(box(0, 50, 10, 100, fill=OIL, r=5), frames=(17, 22),
           keys=[at(17, px - 20, py - 130, sy=0.05), at(19, px - 20, py - 130), at(22, px - 20, py - 40, sy=0.05)])
    s.draw(ellipse(0, 0, 70, 24, fill=alpha(OIL, 0.8)), frames=(17, 90), keys=[at(17, px, py, s=0.2), at(24, px, py)])
    s.draw(breaded_roll(), frames=(25, 80), keys=slide(25, 31, (px, py - 200), (px, py - 10), "out") +
           [at(45, px, py - 10), at(80, px, py - 10, alpha=0)])
    s.draw(fried_roll(), frames=(45, 90), keys=[at(45, px, py - 10, alpha=0), at(55, px, py - 10, sy=1),
                                                at(58, px, py - 30, sy=0.2), at(62, px, py - 10), at(80, px, py - 10)])
    for i in range(4):
        f0 = 31 + i * 12
        s.draw(bubbles(5, 150, colour=alpha(WHITE, 0.9)), frames=(f0, min(90, f0 + 30)),
               keys=tween(f0, min(90, f0 + 30), dict(x=px, y=py + 10), dict(x=px, y=py - 40, alpha=0)))
    for i, sx_ in enumerate((-50, 10, 60)):
        s.draw(steam_wisp(), frames=(64 + i * 4, 90), keys=fade_in(64 + i * 4, 74 + i * 4, (px + sx_, py - 40)))
    return s


def game4(m):
    scr = m.screen("game4")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(frying_animation(m), "anim7", x=HOB_AT[0], y=HOB_AT[1])
    # The switch stays as it is once pressed, so it names the stove, not what a press does next.
    scr.place(button(m, "btn_on", "Stove", 160, 52, RED, icon=power_icon(), size=22), "onMc", x=400, y=474)
    scr.place(hot_spot(m, 200, 90), "hitMc", x=HOB_AT[0] + PAN_IN[0], y=HOB_AT[1] + PAN_IN[1])
    oil = bottle(OIL, DARK_GREEN, "Oil")
    scr.place(drag_item(m, "oil_bottle", oil, rot=-30), "itemMc8", x=OIL_AT[0], y=OIL_AT[1])
    scr.place(drag_item(m, "plate_chilled", plate_with([breaded_roll(s=0.9)]), plate_with([]),
                        carried=breaded_roll()), "itemMc10", x=690, y=340)
    top = HOB_AT[1] + PAN_IN[1] - 52
    return scr, {11: (312, 474, "right"), 12: (110, 216, "down"), 13: (690, 272, "down"),
                       18: (400, top, "down"), 25: (400, top, "down")}


# ---------------------------------------------------------------------------------------------
# game5: the cheese sauce


POT_IN = (0, -60)
POT_INSIDE = (0, -60 - 52 * 0.8)
MILK_AT = (690, 232)


def time_bar(m):
    """The time bar: it fills over its 101 frames while the sauce simmers."""
    s = m.symbol("time_bar", frames=101, plays=True, stops=(101,))
    s.draw(box(0, 0, 290, 40, fill=CREAM, stroke=OUTLINE, width=3, r=20))
    s.draw(rect(0, -12, 262, 24, fill=ORANGE, r=12), keys=[at(1, -131, 0, sx=0.04), at(101, -131, 0)])
    s.draw(label("Simmering...", 0, -40, 260, 30, 20, True, INK))
    return s


def sauce_animation(m):
    s = animation(m, "sauce", 220, stops=(25, 68, 119, 139, 152, 194, 220))
    s.draw(hob())
    s.draw(flame(), frames=(1, 206), keys=[at(1, 0, 22, sx=2, sy=1.2), at(196, 0, 22, sx=2, sy=1.2),
                                           at(206, 0, 22, sx=0.1, sy=0.1, alpha=0)])
    s.draw(saucepan(), keys=[at(1, POT_IN[0], POT_IN[1])])
    ix, iy = POT_INSIDE
    inside = [ellipse(0, 0, 70, 9, fill=c) for c in (BUTTER, "#f0d9a0", MILK, SAUCE, "#f0c242")]

    def fill(colour_index, f0, f1, end):
        appear(s, inside[colour_index], f0, f1, end, ix, iy)

    # The butter melts.
    s.draw(butter(s=0.6), frames=(2, 22), keys=slide(2, 8, (ix, iy - 160), (ix, iy - 12), "in") +
           [at(22, ix, iy - 4, sx=0.3, sy=0.1, alpha=0)])
    fill(0, 8, 20, 70)
    # The flour is whisked in.
    for i, px in enumerate((-30, 10, 40)):
        f0 = 31 + i * 3
        s.draw(circle(0, 0, 14, fill=alpha(WHITE, 0.9)), frames=(f0, f0 + 12),
               keys=tween(f0, f0 + 12, dict(x=ix + px, y=iy - 150), dict(x=ix + px, y=iy, alpha=0.3)))
    s.draw(whisk(s=0.55, rot=-70), frames=(42, 66), keys=stir(42, 66, (ix + 10, iy - 40), 30, 6, 3))
    fill(1, 44, 62, 122)
    # The milk pours in and sizzles, low over the pot, clear of the instruction panel.
    s.draw(carton(name="Milk", s=0.6), frames=(74, 104), keys=pour(74, 104, (ix - 90, iy - 70), tilt=100, hold=0.6))
    s.draw(box(0, 40, 12, 80, fill=MILK, stroke=alpha(OUTLINE, 0.3), width=1, r=6), frames=(80, 98),
           keys=[at(80, ix - 40, iy - 70, sy=0.05), at(84, ix - 40, iy - 66, sy=0.85),
                 at(98, ix - 40, iy - 30, sy=0.05)])
    emptied(s, carton(colour="#eef2f5", name="Milk"), 105, 220, MILK_AT, HOB_AT)
    fill(2, 84, 108, 140)
    for i in range(3):
        f0 = 88 + i * 10
        s.draw(bubbles(4, 100), frames=(f0, f0 + 16), keys=tween(f0, f0 + 16, dict(x=ix, y=iy), dict(x=ix, y=iy - 30,
                                                                                                 alpha=0)))
    # The cheese melts in; the time bar runs while the sauce simmers.
    s.draw(grated_cheese(w=110), frames=(125, 137), keys=tween(125, 137, dict(x=ix, y=iy - 120), dict(x=ix, y=iy,
                                                                                                      alpha=0.4)))
    fill(3, 128, 139, 220)
    s.place(time_bar(m), "timeBar", frames=(139, 141), x=0, y=-170)
    for i in range(2):
        s.draw(bubbles(5, 110), frames=(142 + i * 4, 152), keys=tween(142 + i * 4, 152, dict(x=ix, y=iy),
                                                                      dict(x=ix, y=iy - 30, alpha=0)))
    sparkles(s, 146, 152, [(ix + 90, iy - 40)])
    # The mustard is stirred in.
    s.draw(mustard_spoon(), frames=(155, 176), keys=slide(155, 164, (ix - 160, iy - 80), (ix - 20, iy - 30)) +
           [at(170, ix - 20, iy - 24, rot=-30), at(176, ix - 40, iy - 80, alpha=0)])
    s.draw(whisk(s=0.55, rot=-70), frames=(172, 192), keys=stir(172, 192, (ix + 10, iy - 40), 30, 6, 3))
    fill(4, 170, 190, 220)
    # The stove goes off and the sauce steams.
    for i, sx_ in enumerate((-40, 20)):
        s.draw(steam_wisp(), frames=(200 + i * 4, 220), keys=fade_in(200 + i * 4, 210 + i * 4, (ix + sx_, iy - 10)))
    return s


def game5(m):
    scr = m.screen("game5")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(sauce_animation(m), "anim5", x=HOB_AT[0], y=HOB_AT[1])
    scr.place(button(m, "btn_off", "Stove", 160, 52, BLUE, icon=power_icon(), size=22), "onMc1", x=400, y=474)
    scr.place(hot_spot(m, 180, 110), "hitMc", x=HOB_AT[0], y=HOB_AT[1] + POT_IN[1])
    block = butter()
    scr.place(drag_item(m, "butter", block, rot=-15, used=[poly([(-64, 20), (-40, -10), (72, -10), (50, 36),
                                                                        (-64, 36)], fill=WHITE, stroke=OUTLINE,
                                                                       width=2)]),
              "foodMc1", x=110, y=196)
    scr.place(m.symbols["flour_bowl"], "foodMc2", x=110, y=335)
    milk = carton(name="Milk")
    scr.place(drag_item(m, "milk", milk, rot=-30), "foodMc3", x=MILK_AT[0], y=MILK_AT[1])
    scr.place(drag_item(m, "cheese_bowl", cheese_bowl(), cheese_bowl(False)), "foodMc4",
              x=690, y=420)
    mustard = jar(MUSTARD, "#8d5b1e", "Mustard")
    scr.place(drag_item(m, "mustard", mustard, jar(tint(MUSTARD, 0.6), "#8d5b1e", "Mustard"), rot=-30),
              "foodMc5", x=110, y=478)
    top = HOB_AT[1] + POT_IN[1] - 62
    return scr, {14: (184, 196, "left"), 7: (184, 335, "left"), 15: (636, 232, "right"),
                       16: (616, 420, "right"), 24: (166, 478, "left"), 25: (400, top, "down"),
                       26: (312, 474, "right")}


# ---------------------------------------------------------------------------------------------
# game6: the roll is sliced on the plate, the sauce goes into its jug


SERVE_AT = (300, 360)
JUG_AT = (610, 410)
SAUCEPAN_AT = (700, 190)


def slicing_animation(m):
    """anim8: the roll lands on the plate and two slices are cut from it: the dish as it is
    served."""
    s = animation(m, "slicing", 35)
    s.draw(plate(rim="#7fb7e0"))
    s.draw(fried_roll(s=0.75, rot=-8), frames=(2, 35), keys=slide(2, 8, (-20, -150), (-20, -14), "out"))
    cuts = [at(9, 70, -130)]
    for i in range(3):
        f = 12 + i * 5
        cuts += [at(f, 50, -60), at(f + 3, 70, -130)]
    s.draw(knife(rot=-90), frames=(9, 27), keys=cuts)
    appear(s, chicken_roll(cut=True, s=0.8), 24, 28, 35, 38, 22)
    appear(s, chicken_roll(cut=True, s=0.7), 27, 31, 35, -34, 34)
    s.draw(parsley(s=0.6), frames=(30, 35), keys=pop_in(30, 35, (74, -20)))
    return s


def jug_animation(m):
    s = animation(m, "jug", 82)
    s.draw(jug())
    s.draw(saucepan(SAUCE, s=0.6), frames=(2, 58), keys=pour(2, 58, (60, -130), tilt=-75, hold=0.8))
    s.draw(box(0, 50, 14, 100, fill=SAUCE, r=7), frames=(8, 52), keys=[at(8, 16, -110, sy=0.05), at(12, 16, -110),
                                                                       at(48, 16, -110), at(52, 16, -20, sy=0.05)])
    appear(s, ellipse(0, 0, 50, 9, fill=SAUCE), 10, 56, 82, 4, -4)
    emptied(s, saucepan("#e3edf3", s=0.75), 59, 82, SAUCEPAN_AT, JUG_AT)
    s.draw(steam_wisp(), frames=(60, 82), keys=fade_in(60, 70, (10, -20)))
    sparkles(s, 66, 82, [(70, -40)])
    return s


def game6(m):
    scr = m.screen("game6")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(slicing_animation(m), "anim8", x=SERVE_AT[0], y=SERVE_AT[1])
    scr.place(jug_animation(m), "anim9", x=JUG_AT[0], y=JUG_AT[1])
    scr.place(hot_spot(m, 200, 120), "hitMc", x=SERVE_AT[0], y=SERVE_AT[1])
    scr.place(hot_spot(m, 140, 80), "hitMc1", x=JUG_AT[0], y=JUG_AT[1])
    scr.place(drag_item(m, "tray_roll", tray([fried_roll(s=0.85)]), tray(), carried=fried_roll()), "foodMc8", x=120, y=196)
    pan_ = saucepan(SAUCE, s=0.75)
    scr.place(drag_item(m, "sauce_pan", pan_, rot=-30), "foodMc9", x=SAUCEPAN_AT[0],
              y=SAUCEPAN_AT[1])
    return scr, {27: (120, 142, "down"), 17: (300, 276, "down"), 7: (612, 190, "right"),
                       18: (610, 370, "down")}


# ---------------------------------------------------------------------------------------------
# game7: decorating, and the final screen


DISH_AT = (400, 318)
DISH_SCALE = 1.45
DECO_BUTTONS = [("decoMc1", "Parsley", parsley(s=0.45), 10), ("decoMc2", "Sauce", cheese_sauce(s=0.35), 10),
                ("decoMc3", "Tomato", tomato_slice(r=14), 12), ("decoMc4", "Lemon", lemon_wedge(s=0.6), 29)]
DECO_X = [160, 320, 480, 640]
DECO_Y = 520


def game7(m):
    scr = m.screen("game7")
    scr.draw(kitchen(wall=WALL_COLOUR))
    for (name, text_, icon, frames), x in zip(DECO_BUTTONS, DECO_X):
        scr.place(deco_button(m, name, text_, icon, frames), name, x=x, y=DECO_Y)
    return scr, {19 + i: (x, DECO_Y - 46, "down") for i, x in enumerate(DECO_X)}


def final(m):
    scr = m.screen("final")
    scr.draw(kitchen(wall=WALL_COLOUR), banner(460, 90, BLUE, x=400, y=96),
             outlined_label("Well done!", 400, 96, 420, 80, 40, WHITE, OUTLINE))
    scr.place(replay_button(m), "replayBut", x=640, y=330)
    scr.place(more_games_button(m), "moregames", x=TITLE_LAYOUT["moregames"][0], y=TITLE_LAYOUT["moregames"][1])
    scr.place(logo(m), "logoMc", x=TITLE_LAYOUT["logo"][0], y=TITLE_LAYOUT["logo"][1])
    return scr


# ---------------------------------------------------------------------------------------------


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Chicken Cordon Bleu", dish_cordon_bleu, play="playbut", colour=BLUE, wall=WALL_COLOUR,
                 dish_element=("decoFood", decorated_dish(m)),
                 intro_element=("animmc", cover(m, "tiles_cover", tiles_picture())))
    screens = [make(m) for make in (game1, game2, game3, game4, game5, game6, game7)]
    g1, g7 = screens[0][0], screens[-1][0]
    # The dish that is decorated on game7 is shown on the final screen too, as it was left.
    fin = final(m)
    m.main.place(decorated_dish(m, "deco_food_big", DISH_SCALE), "decoFood", frames=(g7.first, fin.last),
                 x=DISH_AT[0], y=DISH_AT[1])

    m.main.place(instruction_panel(m, "inst_panel", INSTRUCTIONS), "inst", frames=(g1.first, g7.last), x=400, y=56)
    for scr, arrows in screens:
        scr.place(arrow_hint(m, "arrow_" + scr.label, arrow_frames(arrows, ARROWS)), "arrowMc")
    g1.place(logo(m), "logoMc", x=96, y=566, s=0.7)
    g1.place(more_games_button(m), "moregames", x=708, y=566, s=0.7)
    # The sound toggle of the title stays one element on every screen.
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, m.main.frames]
    cover_sym = m.symbols["tiles_cover"]
    for scr, _ in screens:
        scr.place(cover_sym, "animmc")
    fin.place(cover_sym, "animmc")
    return m
