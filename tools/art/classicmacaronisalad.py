"""Classic macaroni salad: the title screen, then game1 to game7 and the final screen.

Every cooking screen opens with an iris on its cover `animMc1`. One instruction panel `inst` and
one sound toggle `snd_mc` stay across the screens; each screen has its own arrow hint `arrowMc`.
Drag items are drawn centred on their origin and lie well clear of their drop zones, so that
picking one up and letting go where it lies is never a drop."""

from movielib import *

KEY = "classicmacaronisalad"
EFFECTS = ["btn", "rollover", "mix", "mixer"]
WALL_COLOUR = "#e3f4dc"
ARROWS = 25

WATER = "#8fd0f5"
MAYO = "#fff4d6"
MUSTARD = "#e0a91b"
VINEGAR = "#f3e3b0"
SUGAR = WHITE
DRESSING = "#fbe9b7"
CELERY = "#9ccc65"
ONION_BITS = "#efe2f3"

INSTRUCTIONS = {
    1: "Turn the stove on",
    2: "Put the pot on the stove",
    3: "Pour in the water",
    4: "Add the macaroni to the boiling water",
    5: "Put the lid on",
    6: "Let the macaroni cook...",
    7: "Turn the stove off",
    8: "Drain the macaroni in the colander",
    9: "Rinse it with cold water",
    10: "Spoon in the mayonnaise",
    11: "Add a spoonful of mustard",
    12: "Add a spoonful of vinegar",
    13: "Add a spoonful of sugar",
    14: "Stir well with the spoon",
    15: "Put the macaroni in the big bowl",
    16: "Add the chopped celery",
    17: "Add the red pepper",
    18: "Add the chopped onion",
    19: "Pour in the dressing",
    20: "Tap the bowl to add salt",
    21: "Tap the bowl again for parsley",
    22: "Chill the salad in the fridge",
}


def solid(shapes):
    """The shapes over an unseen box of their bounds, so that a press anywhere on them takes them."""
    x0, y0, x1, y1 = bounds(flat(shapes))
    return [rect(x0, y0, x1 - x0, y1 - y0, fill=HOT), shapes]


def solid_item(m, sym, resting, rot=-25, used=None):
    """A drag item taken by a press anywhere on its box (see `solid`), tipped by `rot` while
    carried."""
    return drag_item(m, sym, solid(resting), used, carried=solid(moved(resting, rot=rot)))


def fall_into(s, bits, f0, f1, frm, to, end):
    """Bits that fall from `frm` into `to` over f0..f1 and stay there to frame `end`."""
    s.draw(bits, frames=(f0, end), keys=slide(f0, f1, frm, to, "in"))


@picture
def macaroni_heap(w=120, h=40, seed=2):
    return pile(macaroni, 14, w, h, seed=seed, back="#fbecc4", scale=0.6)


@picture
def lid():
    return [P(-104, 4).Q(0, -46, 104, 4).Z().shape(fill=STEEL, stroke=OUTLINE, width=3),
            box(0, -28, 36, 14, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=7)]


@picture
def water_jug():
    return [P(-44, -50).L(40, -50).L(34, 50).L(-38, 50).Z().shape(fill=alpha(WATER, 0.8), stroke=OUTLINE, width=3),
            P(40, -30).C(74, -30, 74, 30, 36, 30).shape(stroke=OUTLINE, width=8),
            poly([(-44, -50), (-62, -62), (-40, -36)], fill=alpha(WATER, 0.8), stroke=OUTLINE, width=3),
            name_tag("Water", 0, 10, 15)]


@picture
def macaroni_box():
    return [box(0, 0, 96, 130, fill="#2b7bd6", stroke=OUTLINE, width=3, r=8),
            box(0, -12, 70, 56, fill="#fbecc4", stroke=OUTLINE, width=2, r=6),
            macaroni(x=-12, y=-16, s=0.7), macaroni(x=12, y=-6, s=0.7, rot=90),
            name_tag("Macaroni", 0, 42, 14)]


@picture
def colander(inside=None):
    holes = [circle(x, 44, 4, fill=OUTLINE) for x in (-40, -20, 0, 20, 40)]
    return [bowl(STEEL, inside or tint(STEEL, 0.5), w=200), holes,
            rect(-130, -10, 30, 14, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=7),
            rect(100, -10, 30, 14, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=7)]


@picture
def small_spoon(full=None):
    """A teaspoon, bowl to the left, handle to the right, centred on the origin (about 150 long):
    carried over one jar it never reaches the next."""
    return [rect(-34, -6, 110, 12, fill=STEEL, stroke=OUTLINE, width=3, r=6),
            ellipse(-50, 0, 28, 16, fill=STEEL, stroke=OUTLINE, width=3),
            ellipse(-50, -2, 20, 9, fill=full) if full else None]


@picture
def fridge(shelf=()):
    return [box(0, 6, 220, 300, fill=shade("#f4f7fa", 0.2), r=16),
            box(0, 0, 220, 300, fill="#f4f7fa", stroke=OUTLINE, width=3, r=16),
            box(0, 0, 186, 266, fill="#e6f2fb", stroke="#b8cfe0", width=2, r=10),
            [rect(-93, sy, 186, 6, fill="#b8cfe0") for sy in (-60, 60)], list(shelf)]


@picture
def fridge_door():
    return [rect(-110, -150, 220, 300, fill="#eef3f7", stroke=OUTLINE, width=3, r=16),
            rect(76, -70, 14, 80, fill=STEEL, stroke=OUTLINE, width=2, r=6),
            label("Chill", 0, -90, 150, 40, 24, True, "#6a8fb0")]


@picture
def snowflake(r=14):
    return [line([(-r, 0), (r, 0)], stroke=WHITE, width=4), line([(0, -r), (0, r)], stroke=WHITE, width=4),
            line([(-r * 0.7, -r * 0.7), (r * 0.7, r * 0.7)], stroke=WHITE, width=4),
            line([(-r * 0.7, r * 0.7), (r * 0.7, -r * 0.7)], stroke=WHITE, width=4)]


@picture
def switch():
    """The stove switch: a power button on a plate. It turns the stove on and later off, so it
    shows no state of its own; the stove's lamp and its "ON" show whether it is on."""
    ring = legible(RED, "#d3dae0")
    return [box(0, 4, 120, 64, fill=shade("#d3dae0", 0.3), r=14),
            box(0, 0, 120, 64, fill="#d3dae0", stroke=OUTLINE, width=3, r=14),
            circle(-30, 0, 22, fill=WHITE, stroke=OUTLINE, width=3),
            P(-38, -8).C(-46, 0, -40, 14, -30, 14).C(-20, 14, -14, 0, -22, -8).shape(stroke=ring, width=4),
            line([(-30, -16), (-30, -2)], stroke=ring, width=4),
            label("ON / OFF", 22, 0, 64, 40, 14, True, INK)]


# ---------------------------------------------------------------------------------------------
# game1: the stove


STOVE_AT = (490, 360)
POT_IN = (-90, -80)  # the pot on the left burner, from the stove's middle
BURNER_Y, KNOB_Y = -24, 62
# Where the dropped macaroni box stands, and the water line of the pot below it.
POUR_AT = (401.1, 295.1)
WATER_LINE = STOVE_AT[1] + POT_IN[1] - 52 - POUR_AT[1]


def knob_animation(m):
    """The stove's knob and its lamp: 1 off, 2 on, 3..35 turning off while the pot steams."""
    s = m.symbol("stove_knob", frames=35, stops=(1, 2, 35))
    lamp = [circle(0, 0, 11, fill="#ff5a3c", stroke=OUTLINE, width=2), circle(-3, -3, 4, fill=alpha(WHITE, 0.7))]
    # The knob and its lamp are pressed as one control.
    s.draw(rect(-20, -20, 78, 40, fill=HOT), circle(44, 0, 11, fill="#7a8088", stroke=OUTLINE, width=2))
    s.draw(knob(False), frames=1)
    s.draw(knob(True), frames=2)
    s.draw(knob(False), frames=(3, 35), keys=[at(3, 0, 0, rot=60), at(10, 0, 0)])
    s.draw(lamp, frames=(2, 12), keys=[at(2, 44, 0), at(3, 44, 0), at(12, 44, 0, alpha=0)])
    s.draw(name_tag("ON", 80, 0, 16, RED, w=44, h=26), frames=(2, 12), keys=[at(2, 0, 0), at(3, 0, 0),
                                                                                 at(12, 0, 0, alpha=0)])
    for i in range(3):
        s.draw(steam_wisp(), frames=(14 + i * 4, 35), keys=fade_in(14 + i * 4, 24 + i * 4,
                                                                  (-30 + i * 30, BURNER_Y - KNOB_Y - 160)))
    return s


def wait_timer(m):
    """The kitchen timer: its hand goes round once over its 89 frames while the macaroni cooks."""
    s = m.symbol("wait_timer", frames=89, plays=True, stops=(89,))
    s.draw(circle(0, 0, 44, fill=WHITE, stroke=OUTLINE, width=4), circle(0, 0, 36, stroke=ORANGE, width=3),
           outlined_label("Cooking...", 0, 62, 140, 28, 18, WHITE))
    s.draw(line([(0, 0), (0, -30)], stroke=RED, width=5), keys=[at(1, 0, 0), at(89, 0, 0, rot=359)])
    return s


def stove_animation(m):
    s = animation(m, "stove", 126, stops=(13, 92, 103, 126))
    s.draw(stove(w=360, knobs=0))
    px, py = POT_IN
    s.place(knob_animation(m), "onMc", x=POT_IN[0], y=KNOB_Y)
    s.draw(flame(sx=1.6), frames=(3, 126), keys=[at(3, px, BURNER_Y, s=0.1, alpha=0), at(8, px, BURNER_Y)])
    s.draw(pot("#c0392b"), frames=(3, 126), keys=slide(3, 12, (px - 320, py), (px, py), "out"))
    ix, iy = px, py - 52
    # The jug pours low over the pot, clear of the instruction panel above it.
    s.draw(water_jug(), frames=(20, 50), keys=pour(20, 50, (ix + 110, iy - 70), tilt=-70, hold=0.6))
    stream = [at(26, ix + 60, iy - 70, sy=0.05), at(30, ix + 60, iy - 62), at(44, ix + 60, iy - 30, sy=0.05)]
    s.draw(box(0, 40, 12, 80, fill=WATER, r=6), frames=(26, 44), keys=stream)
    appear(s, ellipse(0, 0, 86, 10, fill=WATER), 28, 44, 126, ix, iy)
    for i in range(4):
        f0 = 50 + i * 10
        s.draw(circle(0, 0, 6, stroke=WHITE, width=2.5), frames=(f0, f0 + 12),
               keys=tween(f0, f0 + 12, dict(x=ix - 40 + i * 26, y=iy), dict(x=ix - 40 + i * 26, y=iy - 30, alpha=0)))
    s.draw(lid(), frames=(93, 126), keys=slide(93, 100, (ix + 260, iy - 120), (ix, iy - 4), "out") +
           [at(112, ix, iy - 4), at(118, ix, iy - 14, rot=-6), at(124, ix, iy - 4)])
    s.place(wait_timer(m), "timerMc", frames=(103, 109), x=150, y=-150)
    for i in range(3):
        s.draw(steam_wisp(), frames=(110 + i * 3, 126), keys=fade_in(110 + i * 3, 118 + i * 3,
                                                                    (ix - 40 + i * 40, iy - 60)))
    sparkles(s, 118, 126, [(ix + 90, iy - 70)])
    return s


def macaroni_pour(m):
    """itemMc1: the box of macaroni; from frame 3, moved over the pot, it pours and goes."""
    s = m.symbol("macaroni_box", frames=52, stops=(1, 2, 52))
    s.draw(solid(macaroni_box()), frames=1)
    s.draw(solid(macaroni_box(rot=-12)), frames=2)
    # Dropped, it still stands where it was let go (the zone's middle) and rises from there to
    # pour, low enough to stay clear of the instruction panel.
    zx, zy = STOVE_AT[0] + POT_IN[0] - POUR_AT[0], STOVE_AT[1] + POT_IN[1] - POUR_AT[1]
    s.draw(macaroni_box(), frames=(3, 46), keys=[key(3, x=zx, y=zy)] + pour(7, 46, (60, -110), tilt=-110, hold=0.6))
    for i in range(6):
        f0 = 9 + i * 4
        s.draw(macaroni(s=0.6, rot=i * 50), frames=(f0, f0 + 12),
               keys=tween(f0, f0 + 12, dict(x=20 - i * 6, y=-110), dict(x=-10 + i * 8, y=WATER_LINE, alpha=0.2)))
    appear(s, moved(macaroni_heap(100, 20), sy=0.45), 20, 40, 52, 0, WATER_LINE)
    s.draw(sparkle(r=14), frames=(46, 52), keys=pop_in(46, 52, (70, WATER_LINE - 40)))
    return s


def game1(m):
    scr = m.screen("game1")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(stove_animation(m), "stoveMc", x=STOVE_AT[0], y=STOVE_AT[1])
    zx, zy = STOVE_AT[0] + POT_IN[0], STOVE_AT[1] + POT_IN[1]
    scr.place(hot_spot(m, 200, 120), "hitMc", x=zx, y=zy)
    scr.place(m.once("stove_switch", lambda s: s.draw(solid(switch()))), "onMc", x=735, y=480)
    scr.place(solid_item(m, "pot_empty", pot("#c0392b", s=0.7), used=None), "panMc", x=110, y=170)
    scr.place(solid_item(m, "water_jug", water_jug(), rot=-40), "waterMc", x=110, y=330)
    scr.place(solid_item(m, "pot_lid", lid(s=0.7)), "capMc", x=110, y=470)
    scr.place(macaroni_pour(m), "itemMc1", x=735, y=250)
    return scr, {2: (735, 444, "down"), 3: (zx, zy - 76, "down"), 4: (110, 112, "down"), 5: (110, 266, "down"),
                 6: (735, 180, "down"), 7: (110, 430, "down")}


# ---------------------------------------------------------------------------------------------
# game2: the macaroni is drained and rinsed


COLANDER_AT = (400, 380)


def colander_animations(m):
    drain = animation(m, "drain", 64, plays=True)
    drain.draw(pot("#c0392b", inside=WATER, s=0.7), frames=(1, 50), keys=pour(1, 50, (90, -110), tilt=-95, hold=0.6))
    drain.draw(box(0, 50, 16, 100, fill=alpha(WATER, 0.8), r=8), frames=(12, 40),
               keys=[at(12, 30, -110, sy=0.05), at(16, 30, -100), at(40, 30, -50, sy=0.05)])
    fall_into(drain, macaroni_heap(), 14, 30, (30, -90), (0, -14), 64)
    drain.draw(drops(WATER, 3), frames=(20, 60), keys=tween(20, 60, dict(x=0, y=40), dict(x=0, y=80, alpha=0)))
    sparkles(drain, 52, 64, [(90, -40)])

    rinse = animation(m, "rinse", 91, plays=True)
    rinse.draw(macaroni_heap(), keys=[at(1, 0, -14)])
    rinse.draw(water_jug(), frames=(1, 70), keys=pour(1, 70, (110, -120), tilt=-70, hold=0.7))
    rinse.draw(box(0, 45, 12, 90, fill=WATER, r=6), frames=(14, 58),
               keys=[at(14, 50, -120, sy=0.05), at(18, 50, -110), at(58, 50, -60, sy=0.05)])
    for i in range(4):
        f0 = 20 + i * 12
        rinse.draw(drops(WATER, 3), frames=(f0, f0 + 18), keys=tween(f0, f0 + 18, dict(x=-40 + i * 25, y=40),
                                                                  dict(x=-40 + i * 25, y=90, alpha=0)))
    for i, (sx_, sy_) in enumerate(((-60, -50), (60, -60), (0, -80))):
        rinse.draw(snowflake(), frames=(70 + i * 3, 91), keys=pop_in(70 + i * 3, 78 + i * 3, (sx_, sy_)))

    s = m.symbol("colander_picture", frames=3)
    s.draw(colander())
    s.draw(macaroni_heap(), frames=3, keys=[at(3, 0, -14)])
    s.place(drain, "a2", frames=2)
    s.place(rinse, "a3", frames=3)
    return s


def game2(m):
    scr = m.screen("game2")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(colander_animations(m), "animMc2", x=COLANDER_AT[0], y=COLANDER_AT[1])
    scr.place(hot_spot(m, 220, 130), "hitMc", x=COLANDER_AT[0], y=COLANDER_AT[1] - 40)
    cooked = [pot("#c0392b", inside=WATER, s=0.7), moved(macaroni_heap(90, 16), 0, -40, sy=0.5)]
    scr.place(solid_item(m, "pot_cooked", cooked), "itemMc2", x=120, y=260)
    scr.place(solid_item(m, "rinse_jug", water_jug(), rot=-40), "itemMc3", x=690, y=260)
    return scr, {9: (120, 196, "down"), 10: (690, 194, "down"), 11: (COLANDER_AT[0], COLANDER_AT[1] - 112, "down")}


# ---------------------------------------------------------------------------------------------
# game3: four spoonfuls make the dressing


MIX_BOWL_AT = (400, 450)
JARS = [("animMc3", "hitMc", "Mayo", MAYO, 160), ("food2", "hitMc2", "Mustard", MUSTARD, 320),
        ("food3", "hitMc3", "Vinegar", VINEGAR, 480), ("food4", "hitMc4", "Sugar", SUGAR, 640)]
JAR_Y = 250
DOLLOPS = [(-30, -10), (20, -16), (-8, 4), (30, 2)]
SPOONFUL_LENGTHS = [67, 67, 60, 80]


def spoonful(m, sym, jar_x, colour, frames, dollop):
    """A spoonful: the spoon dips into its jar, carries the spoonful to the bowl and tips it in;
    the dollop stays in the bowl."""
    s = animation(m, sym, frames, stops=(1, frames))
    dx, dy = MIX_BOWL_AT[0] - jar_x + dollop[0], MIX_BOWL_AT[1] - JAR_Y + 6 + dollop[1] * 0.4
    s.draw(small_spoon(), frames=(2, 14), keys=slide(2, 14, (50, -120), (50, -30), "out"))
    s.draw(small_spoon(colour), frames=(15, 40), keys=slide(15, 32, (50, -30), (dx + 50, dy - 40), "inout") +
           [at(36, dx + 50, dy - 40, rot=-30), at(40, dx + 50, dy - 40, rot=-30, alpha=0)])
    fall_into(s, blob(16, 10, colour, outline=True), 33, 38, (dx, dy - 30), (dx, dy), frames)
    sparkles(s, 42, min(frames, 56), [(dx + 30, dy - 30)])
    return s


def game3(m):
    scr = m.screen("game3")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.draw(bowl(WHITE, "#f3f1ea", w=220, x=MIX_BOWL_AT[0], y=MIX_BOWL_AT[1]))
    for (anim, zone, name, colour, x), frames, dollop in zip(JARS, SPOONFUL_LENGTHS, DOLLOPS):
        scr.draw(jar(colour, BLUE, name, x=x, y=JAR_Y))
        scr.place(hot_spot(m, 100, 130), zone, x=x, y=JAR_Y)
        scr.place(spoonful(m, "spoonful_" + name.lower(), x, colour, frames, dollop), anim, x=x, y=JAR_Y)
    scr.place(frames_of(m, "teaspoon", [solid(small_spoon()), solid(small_spoon(rot=-20)), None]), "spMc", x=640, y=470)
    arrows = {8: (640, 446, "down")}
    for i, (_, _, _, _, x) in enumerate(JARS):
        arrows[12 + i] = (x, JAR_Y - 70, "down")
    return scr, arrows


# ---------------------------------------------------------------------------------------------
# game4: the dressing is stirred


def salad_stirring(m):
    s = animation(m, "stir_dressing", 92, stops=(1, 92))
    s.draw(bowl(WHITE, "#f3f1ea", w=260))
    for (dx, dy), colour in zip(DOLLOPS, (MAYO, MUSTARD, VINEGAR, SUGAR)):
        s.draw(blob(20, 12, colour), frames=(1, 60), keys=[at(1, dx * 1.2, dy - 18), at(40, dx * 0.6, dy - 18),
                                                          at(60, 0, -18, alpha=0)])
    appear(s, ellipse(0, 0, 100, 16, fill=DRESSING), 20, 60, 92, 0, -18)
    s.draw(spoon(s=0.7, rot=-60), frames=(2, 86), keys=stir(2, 86, (20, -70), 40, 8, 5))
    sparkles(s, 80, 92, [(110, -60), (-110, -50)])
    return s


def game4(m):
    scr = m.screen("game4")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(salad_stirring(m), "animMc4", x=400, y=380)
    scr.place(hot_spot(m, 240, 120), "hitMc", x=400, y=350)
    scr.place(frames_of(m, "wooden_spoon", [solid(spoon(s=0.8)), solid(spoon(s=0.8, rot=-30)), None]), "spoonMc",
              x=130, y=470)
    return scr, {8: (130, 420, "down"), 25: (400, 276, "down")}


# ---------------------------------------------------------------------------------------------
# game5: the salad comes together in the big bowl


SALAD_AT = (400, 380)
FOODS = [
    ("foodMc1", "colander_full", lambda: colander(s=0.6, inside=None) + [macaroni_heap(x=0, y=-10, s=0.6)],
     (110, 200), lambda: macaroni_heap(130, 40), 59),
    ("foodMc2", "celery_bowl", lambda: [bowl(GREEN, tint(GREEN, 0.5), w=130), celery_bits(x=0, y=-14, s=1.3),
                                        name_tag("Celery", 0, 24, 14)],
     (110, 340), lambda: celery_bits(x=0, y=0, s=1.4), 59),
    ("foodMc3", "pepper_bowl", lambda: [bowl(ORANGE, tint(ORANGE, 0.5), w=130),
                                        [pepper_strip(x=x, y=-16, rot=r) for x, r in ((-20, 20), (14, -30))],
                                        name_tag("Pepper", 0, 24, 14)],
     (110, 480), lambda: [pepper_strip(x=x, y=0, rot=r) for x, r in ((-40, 20), (30, -30), (0, 60))], 59),
    ("foodMc4", "onion_bowl", lambda: [bowl(PURPLE, tint(PURPLE, 0.5), w=130), flecks(ONION_BITS, 10, 70, 20, 5,
                                                                                   x=0, y=-16),
                                                     name_tag("Onion", 0, 24, 14)],
     (690, 240), lambda: flecks(ONION_BITS, 12, 110, 26, 5), 59),
    ("foodMc5", "dressing_bowl", lambda: [bowl(WHITE, DRESSING, w=130), name_tag("Dressing", 0, 24, 14)],
     (690, 440), lambda: ellipse(0, 0, 100, 16, fill=alpha(DRESSING, 0.9)), 80),
]


def salad_picture(m):
    s = m.symbol("salad_bowl_build", frames=6)
    s.draw(bowl("#7ec3e6", "#f3f1ea", w=280))
    for i, (_, sym, _, _, added, frames) in enumerate(FOODS):
        f = i + 2
        a = animation(m, "add_" + sym, frames, plays=True)
        fall_into(a, added(), 2, 16, (0, -160), (0, -20), frames)
        sparkles(a, 30, frames, [(110, -50), (-100, -40)])
        s.place(a, "a%d" % f, frames=f)
        if f < 6:
            s.draw(added(), frames=(f + 1, 6), keys=[at(f + 1, 0, -20)])
    return s


def game5(m):
    scr = m.screen("game5")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(salad_picture(m), "animMc7", x=SALAD_AT[0], y=SALAD_AT[1])
    scr.place(hot_spot(m, 260, 130), "hitMc", x=SALAD_AT[0], y=SALAD_AT[1] - 30)
    arrows = {11: (SALAD_AT[0], SALAD_AT[1] - 110, "down")}
    for i, (name, sym, picture_, (x, y), _, _) in enumerate(FOODS):
        scr.place(solid_item(m, sym, picture_()), name, x=x, y=y)
        arrows[16 + i] = (x + 90, y, "left") if x < 400 else (x - 90, y, "right")
    return scr, arrows


# ---------------------------------------------------------------------------------------------
# game6: seasoning and stirring


def full_salad():
    return [bowl("#7ec3e6", "#f3f1ea", w=280), [f[4]() for f in FOODS]]


def seasoning(m):
    """animMc8: salt is shaken in (2..34), parsley sprinkled (35..105), the salad stirred
    (108..191)."""
    s = animation(m, "seasoning", 191, stops=(1, 34, 105, 191))
    s.draw(shaker(WHITE, STEEL, "Salt", s=0.8), frames=(2, 33), keys=shake(2, 33, (60, -150), times=3))
    for i in range(3):
        f0 = 6 + i * 8
        s.draw(flecks(WHITE, 8, 40, 20, 3), frames=(f0, f0 + 10), keys=tween(f0, f0 + 10, dict(x=50, y=-100),
                                                                           dict(x=30, y=-30, alpha=0)))
    s.draw(flecks(PARSLEY, 8, 60, 30, 6, x=-20, y=-140), frames=(36, 70), keys=tween(36, 70, {}, dict(y=120),
                                                                                     "in"))
    appear(s, flecks(PARSLEY, 14, 180, 30, 4), 60, 80, 191, 0, -24)
    s.draw(spoon(s=0.8, rot=-60), frames=(108, 186), keys=stir(108, 186, (30, -80), 60, 10, 5))
    sparkles(s, 176, 191, [(120, -60), (-120, -50), (0, -90)])
    return s


def game6(m):
    scr = m.screen("game6")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(hot_spot(m, 260, 130), "hitMc", x=SALAD_AT[0], y=SALAD_AT[1] - 30)
    scr.place(m.once("salad_bowl", lambda s: s.draw(solid(full_salad()))), "bowlMc", x=SALAD_AT[0], y=SALAD_AT[1])
    scr.place(seasoning(m), "animMc8", x=SALAD_AT[0], y=SALAD_AT[1])
    scr.place(solid_item(m, "salad_spoon", spoon(s=0.8), used=None), "spMc1", x=120, y=470)
    return scr, {21: (SALAD_AT[0], SALAD_AT[1] - 110, "down"), 8: (120, 420, "down"),
                 22: (SALAD_AT[0], SALAD_AT[1] - 110, "down")}


# ---------------------------------------------------------------------------------------------
# game7: the salad chills in the fridge, and the final screen


FRIDGE_AT = (580, 300)


def chilling(m):
    s = animation(m, "chill", 76, stops=(1, 76))
    s.draw(fridge())
    s.draw(dish_macaroni_salad(s=0.5), frames=(2, 76), keys=pop_in(2, 8, (0, 20)))
    s.draw(fridge_door(), frames=(10, 60), keys=[at(10, -110, 0, sx=0.05), at(16, -110, 0, sx=1),
                                                   at(54, -110, 0, sx=1), at(60, -110, 0, sx=0.05)])
    for i, (px, py) in enumerate(((-140, -100), (140, -60), (-150, 20), (140, 60))):
        s.draw(snowflake(), frames=(18 + i * 4, 54), keys=pop_in(18 + i * 4, 24 + i * 4, (px, py)))
    sparkles(s, 62, 76, [(60, -10), (-60, 40)])
    return s


def game7(m):
    scr = m.screen("game7")
    scr.draw(kitchen(wall=WALL_COLOUR))
    scr.place(chilling(m), "animMc9", x=FRIDGE_AT[0], y=FRIDGE_AT[1])
    scr.place(hot_spot(m, 186, 266), "hitMc", x=FRIDGE_AT[0], y=FRIDGE_AT[1])
    scr.place(solid_item(m, "salad_dish", dish_macaroni_salad(s=0.6), rot=-10), "finalMc", x=180, y=400)
    return scr, {24: (180, 320, "down"), 23: (FRIDGE_AT[0] - 110, FRIDGE_AT[1], "right")}


def final(m):
    scr = m.screen("final")
    scr.draw(kitchen(wall=WALL_COLOUR), banner(460, 90, "#2bb3a3", x=400, y=96),
             outlined_label("Well done!", 400, 96, 420, 80, 40, WHITE, OUTLINE),
             ellipse(330, 400, 160, 22, fill=alpha(BLACK, 0.15)), dish_macaroni_salad(x=330, y=320, s=1.2))
    scr.place(replay_button(m), "replayBut", x=640, y=330)
    scr.place(more_games_button(m), "moregames", x=TITLE_LAYOUT["moregames"][0], y=TITLE_LAYOUT["moregames"][1])
    scr.place(logo(m), "logoMc", x=TITLE_LAYOUT["logo"][0], y=TITLE_LAYOUT["logo"][1])
    return scr


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Classic Macaroni Salad", dish_macaroni_salad, play="playBut", intro="reveal",
                 colour="#2bb3a3", wall=WALL_COLOUR)
    screens = [make(m) for make in (game1, game2, game3, game4, game5, game6, game7)]
    g1, g7 = screens[0][0], screens[-1][0]
    final(m)
    m.main.place(instruction_panel(m, "inst_panel", INSTRUCTIONS), "inst", frames=(g1.first, g7.last), x=400, y=56)
    for scr, arrows in screens:
        scr.place(arrow_hint(m, "arrow_" + scr.label, arrow_frames(arrows, ARROWS)), "arrowMc")
    g1.place(logo(m), "logoMc", x=96, y=566, s=0.7)
    g1.place(more_games_button(m), "moregames", x=300, y=566, s=0.7)
    # The sound toggle of the title stays one element on every screen.
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, m.main.frames]
    cover_sym = cover(m, "tiles_cover", tiles_picture())
    for scr, _ in screens:
        scr.place(cover_sym, "animMc1")
    return m
