"""Barbecue meatballs: the title screen, the meatball mixture `f1`, the sauce `f2`, rolling `f3`,
frying `f4`, the main pan `f5` and the final screen `endpage`.

On the two mixing screens the jars wait behind the glass door of the cabinet (top left) or on the
shelf (right); each jar set out at its yellow spot becomes the ingredient standing there, which is
then dragged into the bowl or cooker in the middle, where the one drop zone `hitMC1_mc` waits.
Jars are drawn from their top middle (their homes lie at the top of the stage), everything else
around its middle. Drag items that wait off the stage lie at x = 1000. The instruction panel, the
arrow hint, the link buttons and the sound toggle stay across the cooking screens."""

from movielib import *

KEY = "barbecuemeatballs"
EFFECTS = ["btn", "btns", "finish", "panel", "mixer", "mix"]
WALL_COLOUR = "#f7dcc8"

TOP = 300  # where the wall meets the worktop
PARKED = 1000
ZONE = (130, 120)
SPOUT = (-45, 5)  # the mouth of a jar or bottle tipped over to pour
BOWL_AT = (410, 420)
MEAT_RAW = "#d46a6a"
MIXTURE = "#c0705a"
SAUCE = "#9b2d1c"

INSTRUCTIONS = {
    1: "",
    2: "Tap the glass cabinet to open it",
    3: "Put the eggs on the yellow spot",
    4: "Put the Worcestershire sauce on its spot",
    5: "Put the bread crumbs on their spot",
    6: "Put the garlic powder on its spot",
    7: "Put the onion soup mix on its spot",
    8: "Put the ground beef on its spot",
    9: "Set it down in the middle",
    10: "Drag the bread crumbs into the bowl",
    11: "Add the ground beef",
    12: "Add the garlic powder",
    13: "Add the onion soup mix",
    14: "Add the Worcestershire sauce",
    15: "Add an egg from the carton",
    16: "Mix it all with the mixer",
    17: "Put the vinegar on its spot",
    18: "Put the minced garlic on its spot",
    19: "Put the tomato paste on its spot",
    20: "Put the pickle relish on its spot",
    21: "Put the beef broth on its spot",
    22: "Put the dry mustard on its spot",
    23: "Put the honey on its spot",
    24: "Put the brown sugar on its spot",
    25: "Put the salt and pepper on their spot",
    26: "Drag the tomato paste into the pot",
    27: "Add the dry mustard",
    28: "Add the pickle relish",
    29: "Add the beef broth",
    30: "Add the minced garlic",
    31: "Add the vinegar",
    32: "Add the honey",
    33: "Add the brown sugar",
    34: "Add the salt and pepper",
    35: "Tap the bowl to scoop some mixture",
    36: "Roll it, then tap the plate to put it down",
    37: "Turn the stove on",
    38: "Put the pan on the stove",
    39: "Pour the oil into the pan",
    40: "Put the meatballs in the pan",
    41: "Frying... wait a little",
    42: "Turn the stove off",
    43: "Pour the barbecue sauce over the meatballs",
    44: "Let it simmer in the sauce...",
}

# Jars: homes (top middle) shared by both mixing screens.
JAR_HOMES = {"i01_mc": (120, 31), "i02_mc": (755, 235), "i03_mc": (118, 121), "i04_mc": (755, 147),
             "i05_mc": (225, 33), "i06_mc": (225, 120), "i07_mc": (70, 250), "i08_mc": (270, 250),
             "i09_mc": (360, 250)}

# The ingredients of the meatballs and of the sauce: (name, label, colour, lid or cap colour, kind).
MEATBALL_INGREDIENTS = [
    ("Crumbs", "#e6b96a", RED, "jar"),
    ("Beef", MEAT_RAW, WHITE, "tray"),
    ("Garlic", "#f3e3c3", BLUE, "shaker"),
    ("Onion", "#b07a3a", GREEN, "packet"),
    ("Worc.", "#4a2a1a", "#c9a227", "bottle"),
    ("Eggs", "#fff8ea", "#d8c3a0", "carton"),
]
SAUCE_INGREDIENTS = [
    ("Tomato", "#c62828", GREEN, "jar"),
    ("Mustard", "#e0b52a", RED, "shaker"),
    ("Relish", "#6fa338", YELLOW, "jar"),
    ("Broth", "#8d5a2b", WHITE, "carton"),
    ("Garlic", "#f3e3c3", BLUE, "jar"),
    ("Vinegar", "#f2e7c9", DARK_GREEN, "bottle"),
    ("Honey", "#f0a818", BROWN, "jar"),
    ("Sugar", "#8b5a2b", RED, "packet"),
    ("S & P", "#eeeeee", "#333a44", "shaker"),
]

MEATBALL_PLACES = {"i1_mc": (200, 410), "i2_mc": (730, 480), "i3_mc": (65, 460), "i4_mc": (600, 525),
                   "i5_mc": (610, 410), "i6_mc": (225, 490)}
SAUCE_PLACES = {"i1_mc": (75, 390), "i2_mc": (215, 400), "i3_mc": (110, 480), "i4_mc": (225, 510),
                "i5_mc": (605, 405), "i6_mc": (735, 400), "i7_mc": (600, 500), "i8_mc": (750, 500),
                "i9_mc": (675, 560)}
MEATBALL_ZONES = {"i01_mc": (185, 445), "i02_mc": (755, 445), "i03_mc": (45, 435), "i04_mc": (620, 490),
                  "i05_mc": (635, 375), "i06_mc": (225, 490)}

# Arrow hints: frame -> (tip x, tip y, the way it points). One hint serves every cooking screen:
# a frame points at the same place wherever it is used.
ARROWS = {
    2: (262, 160, "left"), 3: (262, 104, 135), 4: (80, 71, "right"), 5: (80, 161, "right"),
    6: (714, 187, "right"), 7: (714, 275, "right"), 8: (447, 170, "left"), 9: (585, 172, "down"),
    10: (410, 345, "down"),
    11: (200, 362, "down"), 12: (730, 432, "down"), 13: (65, 412, "down"), 14: (600, 477, "down"),
    15: (610, 362, "down"), 16: (225, 445, "down"),
    17: (70, 335, "up"), 18: (270, 335, "up"), 19: (360, 335, "up"),
    20: (75, 350, "down"), 21: (215, 360, "down"), 22: (110, 440, "down"), 23: (225, 470, "down"),
    24: (605, 365, "down"), 25: (735, 360, "down"), 26: (600, 460, "down"), 27: (750, 460, "down"),
    28: (675, 520, "down"),
    29: (220, 330, "down"), 30: (540, 390, "down"),
    31: (362, 500, "left"), 32: (555, 205, "down"), 33: (720, 395, "down"), 34: (535, 445, "down"),
    35: (260, 225, "down"), 36: (490, 167, "left"), 37: (570, 330, "down"),
}
ARROW_FRAMES = 37


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def kitchen_top():
    return worktop(WALL_COLOUR, TOP, tile=0.5, skirting=14, wood=0.12, grain=(370, 440, 515, 575))


@picture
def cabinet():
    """The glass cabinet's body with its two shelves; its door is the drawer element."""
    return [box(172, 118, 230, 214, fill=shade(WOOD, 0.2), stroke=OUTLINE, width=4, r=10),
            box(172, 118, 206, 190, fill="#f4e6d3", r=6),
            rect(62, 112, 220, 8, fill=shade(WOOD, 0.35)), rect(62, 204, 220, 8, fill=shade(WOOD, 0.35))]


@picture
def shelf():
    return [rect(690, 226, 110, 10, fill=shade(WOOD, 0.3), stroke=OUTLINE, width=2),
            rect(690, 314, 110, 10, fill=shade(WOOD, 0.3), stroke=OUTLINE, width=2)]


@picture
def jar_shelf():
    """The shelf of the sauce's last three jars."""
    return [rect(10, 330, 400, 10, fill=shade(WOOD, 0.3), stroke=OUTLINE, width=2)]


@picture
def glass_door(open_=0.0):
    """The cabinet's glass door; `open_` from 0 (shut) to 1 (swung open to the left)."""
    w = 206 * (1 - 0.9 * open_)
    x0 = 69
    return [rect(x0, 23, w, 190, fill=alpha("#bfe3f2", 0.45 - 0.2 * open_), stroke=shade(WOOD, 0.3), width=5, r=4),
            line([(x0 + w * 0.2, 40), (x0 + w * 0.45, 90)], stroke=alpha(WHITE, 0.8), width=5),
            circle(x0 + w - 12, 118, 6, fill=GOLD, stroke=OUTLINE, width=2)]


@picture
def egg_box(eggs=2, colour="#d8c3a0"):
    out = [box(0, 8, 100, 46, fill=colour, stroke=OUTLINE, width=3, r=10)]
    for i, ex in enumerate((-24, 24)):
        out.append(ellipse(ex, 0, 20, 12, fill=shade(colour, 0.25)))
        if i < eggs:
            out.append(egg(x=ex, y=-10, s=0.6))
    return out


@picture
def ingredient(name, colour, lid, kind):
    """An ingredient as it stands on the worktop, centred on the origin (about 70 x 90)."""
    if kind == "jar":
        return [jar(colour, lid, name, s=0.8)]
    if kind == "shaker":
        return [tagged(shaker(colour, lid, "", s=0.85), name, 12)]
    if kind == "bottle":
        # A long name spills over the narrow bottle's sides, to stay readable in the cabinet.
        return [tagged(bottle(colour, lid, "", s=0.5), name, 18, spill=max(0, len(name) - 4) * 3)]
    if kind == "carton":
        if name == "Eggs":
            return [egg_box(2, lid)]
        return [tagged(carton(colour, lid, "", s=0.55), name, 11)]
    if kind == "egg":
        return [egg()]
    if kind == "tray":
        return [box(0, 10, 96, 50, fill=WHITE, stroke=OUTLINE, width=3, r=10),
                blob(40, 18, colour, amount=0.18, y=4), name_tag(name, 0, 25, 13, h=18)]
    return [box(0, 0, 66, 84, fill=lid, stroke=OUTLINE, width=3, r=8), box(0, 6, 50, 40, fill=colour, r=6),
            name_tag(name, 0, -26, size=fitting(name, 56, 13), w=62)]


@picture
def jar_from_top(name, colour, lid, kind):
    """The same ingredient drawn from its top middle, as it waits in the cabinet."""
    return [ingredient(name, colour, lid, kind, y=42, s=0.78)]


@picture
def spot(colour=YELLOW):
    return [ellipse(0, 20, 52, 20, fill=alpha(colour, 0.55), stroke=shade(colour, 0.3), width=3),
            sparkle(colour, 12, x=40, y=-20)]


@picture
def layers(colours, w=150):
    """What lies in the bowl: one heap per ingredient, the latest on top."""
    out = []
    for i, c in enumerate(colours):
        out.append(blob(w / 2 - 8 - i * 5, 12, c, amount=0.1, phase=i, outline=False, y=-4 - i * 2))
    return out


@picture
def mixing_bowl(colours=(), mixed=None):
    inside = "#e9e2d4"
    return [bowl("#f4efe6", inside=inside, w=200, y=-30), layers(colours, 170, y=-28) if colours else [],
            blob(82, 14, mixed, outline=False, y=-30) if mixed else []]


@picture
def cooker(colours=(), mixed=None):
    return [pot(RED, inside="#5a2a20" if mixed else "#ddd0c0", s=0.8, y=10),
            layers(colours, 130, y=-32) if colours else [],
            blob(66, 9, mixed, outline=False, y=-32) if mixed else []]


@picture
def place_mark(lit=False):
    c = YELLOW if lit else "#c9b8a0"
    return [ellipse(0, 30, 110, 34, fill=alpha(c, 0.5 if lit else 0.3), stroke=shade(c, 0.3), width=3),
            sparkle(YELLOW, 16, x=95, y=-20) if lit else []]


@picture
def hand_mixer():
    """The electric mixer; the gap between its beaters still catches the pointer."""
    return [box(0, 10, 70, 100, fill=HOT), box(0, -20, 90, 40, fill=WHITE, stroke=OUTLINE, width=3, r=18),
            box(-10, -40, 40, 16, fill=RED, stroke=OUTLINE, width=2, r=8),
            line([(-14, 0), (-14, 50)], stroke=STEEL, width=5), line([(14, 0), (14, 50)], stroke=STEEL, width=5),
            ellipse(-14, 52, 8, 12, stroke=STEEL, width=4), ellipse(14, 52, 8, 12, stroke=STEEL, width=4)]


@picture
def mixture_bowl(n):
    """The bowl of meatball mixture with `n` of its eight scoops left."""
    return [bowl("#f4efe6", inside="#e9e2d4", w=220, y=-30),
            blob(20 + 9 * n, 6 + 1.5 * n, MIXTURE, amount=0.12, outline=False, y=-30) if n else []]


@picture
def plate_of(n, sauce=None):
    spots = ((-50, -20), (0, -28), (50, -20), (-60, 18), (-10, 12), (40, 16), (-30, 40), (20, 44))
    return [plate(r=100), [meatball(MIXTURE, sauce, phase=i, x=x, y=y, s=0.8) for i, (x, y) in enumerate(spots[:n])]]


@picture
def frying_pan(inside=None, balls=0, cooked=False):
    colour = "#7a3a22" if cooked else MIXTURE
    spots = ((-50, -6), (-10, -14), (30, -8), (-30, 14), (10, 12), (50, 10))
    return [pan(inside=inside, s=0.9),
            [meatball(colour, phase=i, x=x, y=y, s=0.7) for i, (x, y) in enumerate(spots[:balls])]]


@picture
def oil_bottle():
    return [tagged(bottle(GOLD, DARK_GREEN, "", s=0.55), "Oil", 16, spill=6)]


@picture
def raw_balls():
    return [plate(r=60), [meatball(MIXTURE, phase=i, x=x, y=y, s=0.6) for i, (x, y) in
                          enumerate(((-24, -8), (6, -12), (30, 0), (-10, 12)))]]


@picture
def sauce_bottle():
    return [tagged(bottle(SAUCE, "#333a44", "", s=0.45), "BBQ", 14, spill=6)]


@picture
def parsley_bowl():
    return [bowl("#8fd18b", inside=PARSLEY, w=70, y=-12), flecks(DARK_GREEN, 8, 44, 8, 2.5, y=-10)]


@picture
def serving_dish(garnish=False):
    return [bowl("#f4efe6", inside=SAUCE, w=200, y=-30),
            [meatball(sauce="#8e2c1c", phase=i, x=px, y=py, s=0.8) for i, (px, py) in
             enumerate(((-50, -40), (0, -46), (50, -40), (-24, -56), (24, -56)))],
            flecks(PARSLEY, 14, 120, 30, 3, y=-50) if garnish else []]


# ---------------------------------------------------------------------------------------------
# Shared symbols and helpers


def item(m, sym, shapes, used=None):
    """A drag item: 1 waiting, 2 carried, 3 used (`used`, or nothing)."""
    s = m.symbol(sym, frames=3)
    s.draw(shapes, frames=1)
    held(s, shapes)
    if used:
        s.draw(used, frames=3)
    return s


def placed(m, sym, shapes, highlight=4, frames=4):
    """A placed ingredient: 1 standing, 2 carried, 3 not there, `highlight` its place lit."""
    s = m.symbol(sym, frames=frames)
    s.draw(shapes, frames=1)
    held(s, shapes)
    s.draw(spot(), frames=highlight)
    return s


def zone(m):
    return hot_spot(m, *ZONE)


def inst_panel(m):
    """The instruction panel: frame 1 shows nothing, frame N the N-th instruction."""
    last = max(INSTRUCTIONS)
    s = m.symbol("inst_panel", frames=last)
    s.draw(panel_face(400, 70), frames=(2, last))
    for f, t in sorted(INSTRUCTIONS.items()):
        if f > 1:
            s.draw(label(t, 30, 0, 316, 60, 19, True, INK), frames=f)
    return s


def drawer(m):
    """The glass door: shut on 1, then four times open (stops at 19, 49, 79, 109) and shut again
    (stops at 35, 65, 95, 124)."""
    s = m.symbol("glass_cabinet", frames=124, stops=(1, 19, 35, 49, 65, 79, 95, 109, 124))
    s.draw(glass_door(0), frames=1)
    for o0, o1, c1 in ((2, 19, 35), (36, 49, 65), (66, 79, 95), (96, 109, 124)):
        s.draw(glass_door(0), frames=(o0, o1), keys=tween(o0, o1, {}, dict(sx=0.12, x=55), "out"))
        s.draw(glass_door(0), frames=(o1 + 1, c1), keys=tween(o1 + 1, c1, dict(sx=0.12, x=55), {}, "in"))
    return s


def pours(m, prefix, holder, kinds, lasts, bowl_picture, mixer_frames):
    """The held states and pour animations of the bowl or cooker `holder`: odd frames hold what
    has gone in so far, even frame 2k the k-th ingredient poured in by its child `pour<2k>_mc`,
    then the mixing child and the mixed state."""
    n = len(kinds)
    frames = 2 * n + 5
    s = m.symbol(holder, frames=frames, stops=tuple(range(1, frames + 1)))
    colours = [k[1] for k in kinds]
    for k in range(n + 1):
        s.draw(bowl_picture(colours[:k]), frames=2 * k + 1)
    for k, (name, colour, lid, kind) in enumerate(kinds):
        sym = "%s_pour%d" % (prefix, 2 * k + 2)
        anim = pour_animation(m, sym, ingredient(name, colour, lid, kind, s=0.9), SPOUT, (0, 110), colour,
                              under=bowl_picture(colours[:k], x=-20, y=120), frames=lasts[k], plays=True)
        s.place(anim, "pour%d_mc" % (2 * k + 2), frames=2 * k + 2, x=20, y=-120)
    mix_frame = 2 * n + 2
    stir = stir_animation(m, prefix + "_mixing", hand_mixer(s=0.8), under=bowl_picture(colours),
                          contents=blob(60, 10, MIXTURE if prefix == "meat" else SAUCE, outline=False, y=-30),
                          frames=mixer_frames, at=(0, -70), rx=30, ry=6, turns=5, plays=True)
    s.place(stir, "pour%d_mc" % mix_frame, frames=mix_frame)
    s.draw(bowl_picture((), MIXTURE if prefix == "meat" else SAUCE), frames=mix_frame + 1)
    s.draw(place_mark(False), frames=mix_frame + 2)
    s.draw(place_mark(True), frames=mix_frame + 3)
    return s


def mixing_screen(m, label_, kinds, poured, places, zones, lasts, bowl_picture, carried_bowl):
    scr = m.screen(label_)
    scr.draw(kitchen_top(), cabinet(), shelf())
    if len(kinds) > 6:
        scr.draw(jar_shelf())
    bowl_ = pours(m, label_, "potMC_" + label_, poured, lasts, bowl_picture, 80)
    scr.place(bowl_, "potMC_mc", x=BOWL_AT[0], y=BOWL_AT[1])
    for i, (name, colour, lid, kind) in enumerate(kinds):
        n = "i%d_mc" % (i + 1)
        x, y = places[n]
        if label_ == "f1" and kind == "carton":
            carton_ = m.symbol("f1_carton", frames=6)
            carton_.draw(egg_box(2), frames=1)
            carton_.draw(egg_box(1), frames=3)
            carton_.draw(egg_box(0), frames=4)
            carton_.draw(spot(), frames=6)
            scr.place(carton_, n, x=x, y=y)
        else:
            # A place low on the worktop shows its picture raised, whole above the stage's edge.
            lift = min(0, 548 - y)
            scr.place(placed(m, "%s_place%d" % (label_, i + 1), ingredient(name, colour, lid, kind, y=lift)), n,
                      x=x, y=y)
    scr.place(item(m, label_ + "_bowl", carried_bowl), "potMC01_mc", x=585, y=215)
    scr.place(item(m, label_ + "_mixer", hand_mixer()), "s1_mc", x=410, y=170)
    for i, (name, colour, lid, kind) in enumerate(kinds):
        n = "i0%d_mc" % (i + 1)
        x, y = JAR_HOMES[n]
        scr.place(item(m, "%s_jar%d" % (label_, i + 1), jar_from_top(name, colour, lid, kind)), n, x=x, y=y)
    scr.place(drawer(m) if not m.has("glass_cabinet") else "glass_cabinet", "glass_mc")
    x, y = zones
    scr.place(zone(m), "hitMC1_mc", x=x, y=y)
    return scr


def f1(m):
    egg_ = ("Egg", "#ffd54f", WHITE, "egg")
    scr = mixing_screen(m, "f1", MEATBALL_INGREDIENTS, MEATBALL_INGREDIENTS[:5] + [egg_, egg_], MEATBALL_PLACES, (415, 375),
                        [36, 40, 40, 41, 40, 30, 30], lambda c, mixed=None, **kw: mixing_bowl(c, mixed, **kw),
                        mixing_bowl())
    scr.place(item(m, "egg_carried", egg()), "dragegg_mc", x=PARKED, y=490)
    intro = m.symbol("intro_panel", frames=90, stops=(1, 90))
    board = [box(400, 300, 520, 300, fill=WOOD, stroke=OUTLINE, width=5, r=26),
             outlined_label("Barbecue meatballs", 400, 220, 480, 70, 40, WHITE, OUTLINE),
             label("First the meatballs, then the sauce,", 400, 300, 460, 34, 22, True, CREAM),
             label("then roll, fry and serve!", 400, 340, 460, 34, 22, True, CREAM),
             meatball(sauce=SAUCE, x=330, y=400), meatball(sauce=SAUCE, x=400, y=400, phase=1),
             meatball(sauce=SAUCE, x=470, y=400, phase=2)]
    intro.draw(rect(0, 0, STAGE_W, STAGE_H, fill=alpha(BLACK, 0.35)), frames=(2, 89))
    intro.draw(board, frames=(2, 89), keys=tween(2, 12, dict(y=-600), {}, "out") + tween(78, 89, {}, dict(y=-600), "in"))
    scr.place(intro, "startpanel_mc")


def f2(m):
    mixing_screen(m, "f2", SAUCE_INGREDIENTS, SAUCE_INGREDIENTS, SAUCE_PLACES, (415, 375),
                  [39, 39, 37, 38, 39, 33, 38, 38, 40], lambda c, mixed=None, **kw: cooker(c, mixed, **kw),
                  cooker())


def f3(m):
    scr = m.screen("f3")
    scr.draw(kitchen_top())
    bowl_ = m.symbol("mixture_bowl", frames=9)
    for f in range(1, 10):
        bowl_.draw(mixture_bowl(9 - f), frames=f)
    scr.place(bowl_, "potmc_mc", x=220, y=420)
    plate_ = m.symbol("meatball_plate", frames=30, stops=(1, 2, 3, 4, 5, 6, 7, 8, 30))
    for f in range(1, 9):
        plate_.draw(plate_of(f - 1), frames=f)
    plate_.draw(plate_of(8), frames=(9, 30))
    plate_.draw(sparkle(x=90, y=-70), sparkle(x=-90, y=60, r=12), frames=(12, 30), keys=pop_in(12, 24, (0, 0)))
    scr.place(plate_, "plate_mc", x=540, y=460)
    scoop = m.symbol("scoop", frames=10, stops=(1, 10))
    scoop.draw(spoon(s=0.7, rot=-30, x=60, y=-80), frames=1)
    scoop.draw(spoon(s=0.7, rot=-30), frames=(2, 10), keys=tween(2, 6, dict(x=60, y=-80), dict(x=0, y=-40)) +
               tween(6, 10, dict(x=0, y=-40), dict(x=30, y=-110), "out")[1:])
    # On frame 10 the scooped ball leaves the spoon: the one that follows the pointer is it.
    scoop.draw(meatball(MIXTURE, s=0.8), frames=(6, 9), keys=tween(6, 9, dict(x=-40, y=-40), dict(x=-10, y=-110)))
    scr.place(scoop, "doughmc_mc", x=220, y=420)
    ball = m.symbol("meatball_carried", frames=1)
    ball.draw(meatball(MIXTURE, s=0.9))
    scr.place(ball, "dragger_mc", x=PARKED, y=200)
    scr.place(zone(m), "hitMC1_mc", x=540, y=460)


def f4(m):
    scr = m.screen("f4")
    scr.draw(kitchen_top())
    stove_ = m.symbol("stove_panel", frames=20, stops=(1, 10, 11, 20))
    stove_.draw(box(0, -150, 360, 220, fill="#2d3136", stroke=OUTLINE, width=3, r=16),
                ellipse(0, -170, 90, 34, fill="#4a4f55", stroke="#15181b", width=3),
                box(0, 20, 340, 80, fill="#e9edf0", stroke=OUTLINE, width=3, r=14),
                label("STOVE", -80, 20, 120, 30, 22, True, INK))
    stove_.draw(flame(x=0, y=-150, s=1.2), frames=(5, 16))
    stove_.draw(knob(False, x=70, y=20, s=1.6), frames=1)
    stove_.draw(knob(True, x=70, y=20, s=1.6), frames=(2, 10))
    stove_.draw(knob(True, x=70, y=20, s=1.6), frames=11)
    stove_.draw(knob(False, x=70, y=20, s=1.6), frames=(12, 20))
    stove_.draw(name_tag("ON", 10, 20, 15, GREEN, w=44, h=24), frames=(2, 11))
    stove_.draw(name_tag("OFF", 10, 20, 15, RED, w=44, h=24), frames=(1, 1))
    stove_.draw(name_tag("OFF", 10, 20, 15, RED, w=44, h=24), frames=(12, 20))
    stove_.place(hot_spot(m, 70, 70), "on_mc", frames=(1, 10), x=70, y=20)
    stove_.place(hot_spot(m, 70, 70), "off_mc", frames=(11, 20), x=70, y=20)
    scr.place(stove_, "stove_mc", x=260, y=480)

    stv = m.symbol("burner", frames=20, stops=(1, 2, 3, 4, 5, 6, 7, 20))
    stv.draw(frying_pan(), frames=2)
    oil = pour_animation(m, "oil_pour", oil_bottle(), SPOUT, (0, 110), GOLD,
                         under=frying_pan(x=10, y=110), frames=34, plays=True)
    stv.place(oil, "oil_mc", frames=3, x=-10, y=-110)
    stv.draw(frying_pan(inside=GOLD), frames=4)
    balls = m.symbol("balls_in", frames=31, stops=(31,), plays=True)
    balls.draw(frying_pan(inside=GOLD))
    balls.draw(frying_pan(inside=GOLD, balls=6), frames=(20, 31))
    balls.draw(raw_balls(), frames=(1, 19), keys=tween(1, 12, dict(x=120, y=-120), dict(x=60, y=-70, rot=50), "out"))
    stv.place(balls, "balls_mc", frames=5)
    fry = m.symbol("frying", frames=115, stops=(115,), plays=True)
    fry.draw(frying_pan(inside=GOLD, balls=6), frames=(1, 60))
    fry.draw(frying_pan(inside=GOLD, balls=6, cooked=True), frames=(61, 115), keys=fade_in(61, 75))
    for i, x in enumerate((-50, 0, 50)):
        fry.draw(steam_wisp(s=0.6, x=x, y=-60), frames=(10 + i * 10, 115), keys=bob(10 + i * 10, 115, (x, -60), dy=-16))
    stv.place(fry, "fry_mc", frames=6)
    stv.draw(frying_pan(inside=GOLD, balls=6, cooked=True), frames=(7, 20))
    stv.draw(sparkle(x=90, y=-60), frames=(8, 20), keys=pop_in(8, 18, (90, -60)))
    scr.place(stv, "stv_mc", x=260, y=300)
    scr.place(item(m, "pan_item", frying_pan(s=0.6)), "pannmc_mc", x=555, y=260)
    scr.place(item(m, "oil_item", oil_bottle()), "oilmc_mc", x=720, y=465)
    scr.place(item(m, "balls_item", raw_balls()), "doughmc_mc", x=535, y=490)
    scr.place(zone(m), "hitMC1_mc", x=260, y=300)


def f5(m):
    scr = m.screen("f5")
    scr.draw(kitchen_top())
    main = m.symbol("main_pan", frames=7, stops=(1, 2, 3, 4, 5, 6, 7))
    dish_at = (310, 100)
    main.draw(frying_pan(inside=GOLD, balls=6, cooked=True), frames=(1, 3))
    main.draw(serving_dish(False, x=dish_at[0], y=dish_at[1] + 40, s=0.9), frames=(1, 7), keys=[key(1, alpha=0.35)])
    skillet = pour_animation(m, "sauce_pour", sauce_bottle(), SPOUT, (0, 110), SAUCE,
                             under=frying_pan(inside=GOLD, balls=6, cooked=True, x=10, y=110), frames=45, plays=True)
    main.place(skillet, "skillet_mc", frames=2, x=-10, y=-110)
    lead = m.symbol("simmer_lead", frames=10, stops=(10,), plays=True)
    lead.draw(frying_pan(inside=SAUCE, balls=6, cooked=True))
    lead.draw(outlined_label("Bubble!", 0, -80, 120, 30, 22, WHITE), keys=pop_in(1, 10, (0, -80)))
    main.place(lead, "lead_mc", frames=3)
    simmer = m.symbol("simmer", frames=100, stops=(1, 100))
    simmer.draw(frying_pan(inside=SAUCE, balls=6, cooked=True))
    for i, x in enumerate((-40, 20, 60)):
        simmer.draw(steam_wisp(s=0.6, x=x, y=-60), frames=(2 + i * 8, 100), keys=bob(2 + i * 8, 100, (x, -60), dy=-16))
    main.place(simmer, "pan_mc", frames=3)
    toss = m.symbol("into_dish", frames=21, stops=(21,), plays=True)
    toss.draw(frying_pan(inside=SAUCE), frames=(1, 21))
    toss.draw([meatball(sauce="#8e2c1c", phase=i, x=-20 + 20 * i, s=0.8) for i in range(3)], frames=(1, 21),
              keys=tween(1, 21, dict(x=0, y=0), dict(x=dish_at[0], y=dish_at[1] - 10), "inout"))
    main.place(toss, "toss_mc", frames=4)
    main.draw(pan(s=0.9), frames=(5, 7))
    main.draw(serving_dish(False, x=dish_at[0], y=dish_at[1] + 40, s=0.9), frames=5)
    garnish = m.symbol("garnish", frames=60, stops=(60,), plays=True)
    garnish.draw(serving_dish(False, s=0.9, y=40))
    garnish.draw(parsley_bowl(), frames=(1, 40), keys=tween(1, 20, dict(x=-40, y=-80), dict(x=-30, y=-70, rot=60)))
    garnish.draw(flecks(PARSLEY, 14, 100, 30, 3, y=-10), frames=(20, 60), keys=fade_in(20, 34))
    main.place(garnish, "sauce_mc", frames=6, x=dish_at[0], y=dish_at[1])
    main.draw(serving_dish(True, x=dish_at[0], y=dish_at[1] + 40, s=0.9), frames=7)
    scr.place(main, "mainpan_mc", x=260, y=300)
    scr.place(item(m, "sauce_item", sauce_bottle()), "s2_mc", x=470, y=170)
    scr.place(item(m, "parsley_item", parsley_bowl()), "s1_mc", x=410, y=170)
    scr.place(zone(m), "hitMC1_mc", x=260, y=300)


def endpage(m):
    scr = m.screen("endpage")
    scr.draw(kitchen(wall=WALL_COLOUR), banner(590, 104, "#c0392b", x=400, y=112),
             outlined_label("Enjoy your meal!", 400, 112, 560, 100, 40, WHITE, OUTLINE),
             ellipse(400, 420, 170, 24, fill=alpha(BLACK, 0.15)), dish_bbq_meatballs(x=400, y=312, s=1.3))
    scr.place(replay_button(m), "replayBut", x=400, y=522)
    scr.place(more_games_button(m), "moregames", x=672, y=534)
    scr.place(logo(m), "logoMc", x=118, y=534)


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "BBQ Meatballs", dish_bbq_meatballs, intro="step_panel", colour="#c0392b",
                 wall=WALL_COLOUR, board=("titlePanel", title_board(m)))
    screens = [f1, f2, f3, f4, f5]
    for make in screens:
        make(m)
    cooking = (2, m.main.frames)
    endpage(m)
    last = m.main.frames
    main = m.main
    main.place(inst_panel(m), "inst", frames=cooking, x=480, y=42)
    main.place(logo(m), "logoMc", frames=cooking, x=330, y=578, s=0.5)
    main.place(more_games_button(m), "moregames", frames=cooking, x=460, y=578, s=0.5)
    main.place(arrow_hint(m, "arrow_hint", [ARROWS.get(f) for f in range(2, ARROW_FRAMES + 1)]), "arrowMc",
               frames=cooking)
    panel = step_panel(m)
    for f in range(2, last + 1):
        main.place(panel, "maskanim", frames=f)
    # One sound toggle for the whole game, so that it keeps its state from screen to screen.
    for c in main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, last]
    return m
