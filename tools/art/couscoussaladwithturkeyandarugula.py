"""Couscous salad with turkey and arugula: the title screen, then six screens `f1` to `f6`.

`f1` cuts a cucumber and a tomato and mixes each into its bowl; `f2` cooks the couscous on the
stove and fills the pink bowl; `f3` fries the turkey on a second stove and cuts it on the board;
`f4` makes the salad in the gray bowl; `f5` fills the carrot bowl, puts everything into the pot and
serves it on the plate; `f6` is the final screen.

One drop zone `hitMC1_mc` per screen serves every drop and every tap; the logic moves it. Drag
items wait off the stage (x = 1000) until they are picked up and lie above the other elements of
their screen. Sources never lie under a place the zone is moved to, so that the zone, which lies on
top, never hides a source the player has to press. The stove knobs exist only on the frames where
they are due. Each screen has its own instruction panel and arrow hint, whose frames say and point
what that screen means by them."""

from movielib import *

KEY = "couscoussaladwithturkeyandarugula"
EFFECTS = ["btn", "btns", "finish", "panel", "cut", "mix", "mixer", "waterdrop", "content1"]

PARKED = 1000
WALL_COLOUR = "#f1f6d8"
INST_FRAMES = 37
ARROW_FRAMES = 38
CUCUMBER = "#5da13a"
CARROT = "#f08a24"
PINK = "#f4a7c0"
GRAY = "#b7bec6"
OIL = "#e9c94a"
SPICE = "#c8642c"

# ---------------------------------------------------------------------------------------------
# Where things lie (centres of their pictures)

F1 = dict(item1=(300, 390), place1=(150, 390), item2=(670, 390), place2=(490, 390))
F2 = dict(stove=(380, 400), zone=(380, 380), knob=(380, 530), bowl=(680, 520),
          items=[(95, 200), (95, 305), (95, 410), (95, 515), (680, 200), (680, 305), (680, 410)])
F3 = dict(stove=(280, 430), zone=(280, 430), knob=(280, 552), board=(545, 430), knife=(715, 300),
          items=[(75, 230), (75, 350), (75, 470)])
F4 = dict(bowl=(400, 400), items=[(105, 220), (105, 360), (105, 500), (695, 260), (695, 440)])
F5 = dict(carrot=(220, 400), pot=(415, 400), item41=(85, 400), plate=(665, 470),
          items=[(250, 215), (340, 215), (430, 215), (520, 215), (610, 215), (700, 215)])

# ---------------------------------------------------------------------------------------------
# Instructions and arrows, screen by screen: frame -> text, frame -> (tip x, tip y, way)


def above(p, gap=52):
    return (p[0], p[1] - gap, "down")


INSTRUCTIONS = {
    "f1": {1: "", 2: "Let's make a couscous salad!", 4: "Tap the cucumber to cut it",
           5: "Put the cucumber in the bowl", 6: "Tap the tomato to cut it", 7: "Put the tomato in the bowl"},
    "f2": {8: "Turn the stove on", 9: "Pour the oil into the pan", 10: "Add the water",
           11: "Add the chopped onion", 12: "Add a pinch of salt", 13: "Add the butter",
           14: "Add the couscous", 15: "Squeeze in the lemon juice", 16: "It's cooked! Turn the stove off",
           17: "Tap the pan to fill the pink bowl"},
    "f3": {8: "Turn the stove on", 9: "Pour the oil into the pan", 18: "Add the turkey",
           14: "Add the spices", 16: "The turkey is done! Turn the stove off",
           19: "Tap the pan to put the turkey on the board", 20: "Cut the turkey with the knife",
           21: "Tap the board to slice it up"},
    "f4": {22: "Pour the dressing into the bowl", 23: "Add the lemon juice", 24: "Add the tomatoes",
           25: "Add the cucumber", 26: "Add the arugula"},
    "f5": {27: "Put the carrot in the bowl", 28: "Put the couscous in the pot",
           29: "Add the grated carrot", 30: "Add the turkey", 31: "Add the salad",
           32: "Add the arugula", 33: "Drizzle in the olive oil", 34: "Add the parsley",
           35: "A little more olive oil", 36: "Tap the pot to serve the salad", 37: "Enjoy your salad!"},
}

def beside(p, gap=58):
    """An arrow beside an item of a column, pointing at it from the middle of the room, so that
    it shows one slot, never the gap between two."""
    return (p[0] + gap, p[1], "left") if p[0] < 400 else (p[0] - gap, p[1], "right")


def under(p, gap=45):
    return (p[0], p[1] + gap, "up")


ARROWS = {
    "f1": {2: above(F1["item1"], 60), 3: above(F1["place1"], 60), 4: above(F1["item2"], 60),
           5: above(F1["place2"], 60)},
    "f2": {6: (F2["knob"][0] - 40, F2["knob"][1], "right"), 7: beside(F2["items"][0]),
           8: above(F2["zone"], 70), 16: above(F2["zone"], 70),
           **{9 + i: beside(p) for i, p in enumerate(F2["items"][1:])}},
    "f3": {17: (F3["knob"][0] - 40, F3["knob"][1], "right"), 18: beside(F3["items"][0]),
           19: above(F3["zone"], 80), 20: beside(F3["items"][1]), 13: beside(F3["items"][2]),
           21: above(F3["knife"], 40), 22: above(F3["board"], 80)},
    "f4": {23: beside(F4["items"][0]), 24: above(F4["bowl"], 70), 25: beside(F4["items"][1]),
           26: beside(F4["items"][2]), 27: beside(F4["items"][3]), 28: beside(F4["items"][4])},
    "f5": {29: above(F5["item41"], 50), 30: above(F5["carrot"], 60), 31: (F5["pot"][0] + 110, F5["pot"][1], "left"),
           32: under(F5["items"][0]), 33: above(F5["carrot"], 60), 34: under(F5["items"][1]),
           35: under(F5["items"][2]), 36: under(F5["items"][3]), 37: under(F5["items"][5]),
           38: under(F5["items"][4])},
}


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def cucumber():
    return [smooth([(-60, -4), (-40, -16), (40, -16), (60, -4), (40, 14), (-40, 14)], fill=CUCUMBER,
                   stroke=OUTLINE, width=3),
            line([(-36, -6), (36, -8)], stroke=alpha(WHITE, 0.4), width=4)]


@picture
def cucumber_slices(n=6):
    spots = ((-36, -8), (-12, -12), (12, -8), (36, -10), (-24, 8), (4, 10), (28, 8))
    return [[circle(x, y, 13, fill=CUCUMBER, stroke=OUTLINE, width=2), circle(x, y, 9, fill="#d9f0b8")]
            for x, y in spots[:n]]


@picture
def tomato_pieces(n=6):
    spots = ((-34, -6), (-10, -12), (14, -6), (36, -10), (-22, 10), (6, 10), (30, 8))
    return [tomato_slice(r=13, x=x, y=y) for x, y in spots[:n]]


@picture
def carrot():
    return [poly([(-50, -12), (46, -3), (50, 0), (46, 3), (-50, 12)], fill=CARROT, stroke=OUTLINE, width=3),
            leaf(GREEN, 28, 12, x=-62, y=-6, rot=-70), leaf(GREEN, 28, 12, x=-62, y=6, rot=-110)]


@picture
def grated(colour=CARROT, n=14, w=70, h=26):
    return [flecks(colour, n, w, h, 4, seed=3), flecks(shade(colour, 0.2), n // 2, w, h, 3, seed=7)]


@picture
def small_bowl(colour=WHITE, inside=None, w=96):
    return [bowl(colour, inside=inside, w=w)]


@picture
def ingredient(what):
    """The pictures of the things the player carries, each about 90 across, centred."""
    pics = {
        "oil": [tagged(bottle(OIL, DARK_GREEN, "", s=0.5), "Oil", 15, spill=6)],
        "water": [tagged(jar(SKY, BLUE, "", s=0.75), "Water", 18)],
        "onion": [small_bowl(WHITE, ONION), flecks(ONION, 10, 50, 10, 4, y=-2)],
        "salt": [tagged(shaker(WHITE, STEEL, "", s=0.7), "Salt", 10)],
        "butter": [plate(r=42), butter(s=0.5, y=-4)],
        "couscous": [small_bowl("#f6e3b0", COUSCOUS), couscous(w=70, h=22, y=-6)],
        "lemon": [lemon(s=0.7)],
        "turkey": [plate(r=44), turkey_slice(s=0.7, y=-4)],
        "spices": [tagged(jar(SPICE, RED, "", s=0.7), "Spice", 17)],
        "dressing": [tagged(bottle("#f2e6c8", RED, "", s=0.5), "Dressing", 15, spill=10)],
        "tomatoes": [small_bowl(WHITE, TOMATO), tomato_pieces(4, s=0.6, y=-6)],
        "cucumber": [small_bowl(WHITE, "#d9f0b8"), cucumber_slices(4, s=0.6, y=-6)],
        "arugula": [small_bowl(WHITE, ARUGULA), arugula(s=0.6, y=-10)],
        "carrot": [plate(r=46), carrot(s=0.7, y=-4)],
        "pink": [small_bowl(PINK, COUSCOUS)],
        "sliced turkey": [small_bowl(WHITE, TURKEY), turkey_slice(s=0.45, y=-8)],
        "salad": [small_bowl(GRAY, ARUGULA), tomato_pieces(3, s=0.5, y=-8)],
        "olive oil": [tagged(bottle("#b5c13a", DARK_GREEN, "", s=0.5), "Olive", 15)],
        "parsley": [small_bowl(WHITE, PARSLEY), parsley(s=0.5, y=-8)],
        "grated carrot": [small_bowl(ORANGE, CARROT), grated(CARROT, 10, 60, 14, y=-4)],
    }
    return pics[what]


@picture
def empty_spot(w=80):
    """Where a thing was taken from, or is still to come: nothing to see, so that no outline
    litters the drawers or stands for something not there (the unseen outline keeps the place's
    size)."""
    return [ellipse(0, 30, w / 2, 10, stroke=alpha(OUTLINE, 0), width=3)]


@picture
def stove_pan(lit=False, inside=None, contents=(), w=360):
    """The stove with the pan on its left burner moved to the middle, centred on the pan."""
    return [stove(w, lit=(0, 1) if lit else (), knobs=0, x=0, y=20), pan(inside=inside, y=-14, s=0.8),
            list(contents)]


@picture
def knob_face(on):
    return [knob(on, s=1.6), name_tag("ON" if on else "OFF", 0, 40, 14, GREEN if on else RED, w=50, h=20)]


# ---------------------------------------------------------------------------------------------
# Symbol helpers


def frames_at_marks(m, sym, frames, pictures, stops=(), plays=False):
    """A symbol showing pictures[f] (a picture, or None for nothing) from frame f until the next
    frame that has one."""
    s = m.symbol(sym, frames=frames, stops=stops, plays=plays)
    marks = sorted(pictures)
    for i, f in enumerate(marks):
        last = marks[i + 1] - 1 if i + 1 < len(marks) else frames
        if pictures[f] is not None:
            s.draw(pictures[f], frames=(f, last))
    return s


def nested(m, sym, frames, under, adds, pour_from=(0, -130), stir_from=None):
    """A nested animation that plays by itself: `under` on every frame, `adds` falling in from
    `pour_from` over the first third, then stirred from `stir_from` (a frame) to the end."""
    s = m.symbol(sym, frames=frames, plays=True, stops=(frames,))
    s.draw(under)
    third = max(3, frames // 3)
    falling(s, adds, 1, third, pour_from, (0, -4), n=1, scale=(0.8, 0.9))
    s.draw(adds, frames=(third + 1, frames), keys=[key(third + 1, y=-4, s=0.9)])
    if stir_from:
        stirring(s, stir_from, frames, rx=40, ry=10)
    return s


def carried(m, sym, shapes):
    if m.has(sym):
        return m.symbols[sym]
    s = m.symbol(sym)
    x0, _, x1, y1 = bounds(shapes)
    s.draw(ellipse((x0 + x1) / 2, y1 + 6, (x1 - x0) * 0.4, 8, fill=alpha(BLACK, 0.18)))
    return s.draw(shapes, keys=[key(1, y=-6, s=1.05)])


def source(m, sym, shapes):
    """A source: frame 1 resting, frame 2 taken (an empty spot)."""
    if m.has(sym):
        return m.symbols[sym]
    return frames_at_marks(m, sym, 2, {1: shapes, 2: empty_spot()})


def panel(m, screen):
    texts = INSTRUCTIONS[screen]
    s = m.symbol("inst_" + screen, frames=INST_FRAMES)
    s.draw(panel_face(460, 76), frames=(2, INST_FRAMES))
    for f in range(2, INST_FRAMES + 1):
        s.draw(label(texts.get(f, "Follow the arrow"), 30, 0, 360, 66, 21, True, INK), frames=f)
    return s


def arrows(m, screen):
    return arrow_hint(m, "arrow_" + screen, [ARROWS[screen].get(f) for f in range(2, ARROW_FRAMES + 1)])


def common(m, scr, screen, zone, zone_size):
    """What every cooking screen has on top: its zone, instruction panel, arrow and step panel."""
    scr.place(hot_spot(m, *zone_size), "hitMC1_mc", x=zone[0], y=zone[1])
    scr.place(panel(m, screen), "inst", x=430, y=52)
    scr.place(arrows(m, screen), "arrowMc")
    scr.place(step_panel(m), "maskanim")


# ---------------------------------------------------------------------------------------------
# Screens


def f1(m):
    scr = m.screen("f1")
    scr.draw(kitchen(wall=WALL_COLOUR))
    for p in ("place1", "place2"):
        x, y = F1[p]
        scr.draw(bowl("#f7f1e3", inside="#efe6d0", w=150, x=x, y=y - 20))

    intro = m.symbol("startpanel", frames=111, stops=(1,))
    card = [panel_face(420, 200, x=0, y=0), label("Couscous salad", 20, -40, 300, 50, 30, True, INK),
            label("with turkey and arugula", 20, 10, 320, 40, 22, True, INK),
            outlined_label("Let's cook!", 20, 60, 300, 40, 24, WHITE, shade(GREEN, 0.6))]
    intro.draw(card, frames=(2, 111),
               keys=tween(2, 20, dict(x=400, y=-150), dict(x=400, y=300), "back")
               + tween(90, 111, dict(x=400, y=300), dict(x=400, y=800, alpha=0), "in"))
    scr.place(intro, "startpanel_mc")

    def board_item(sym, whole, pieces, ready, cut_to, taken, mix_from, mix_to, place_dx):
        s = m.symbol(sym, frames=mix_to)
        s.draw(cutting_board(150, 90, y=20), frames=(2, mix_to), keys=tween(2, 12, dict(y=-400), {}, "out")
               + [key(13)])
        s.draw(whole, frames=(2, 13 if ready else 12), keys=tween(2, 12, dict(y=-400), {}, "out"))
        if ready:
            s.draw(box(0, 10, 160, 110, stroke=alpha(YELLOW, 0.9), width=6, r=16), frames=13)
        first = 14 if ready else 13
        s.draw(knife(s=0.6, rot=-30), frames=(first, cut_to - 1),
               keys=bob(first, cut_to - 1, (30, -40), dy=24))
        s.draw(pieces, frames=(first + 2, cut_to))
        s.draw(whole, frames=(first, first + 1))
        s.draw(empty_spot(), frames=taken)
        dx = place_dx
        falling(s, pieces, mix_from, mix_from + 8, (dx, -120), (dx, -26), n=1, scale=(0.8, 0.9))
        s.draw(pieces, frames=(mix_from + 9, mix_to), keys=[key(mix_from + 9, x=dx, y=-26, s=0.9)])
        s.draw(spoon(rot=-60, s=0.6), frames=(mix_from + 10, mix_to - 1),
               keys=stir(mix_from + 10, mix_to - 1, (dx + 20, -60), 36, 10, 3))
        s.draw(sparkle(x=dx + 50, y=-70), frames=mix_to)
        return s

    item1 = board_item("cucumber_board", cucumber(), cucumber_slices(), False, 22, 23, 24, 47,
                       F1["place1"][0] - F1["item1"][0])
    item2 = board_item("tomato_board", tomato(), tomato_pieces(), True, 24, 25, 26, 70,
                       F1["place2"][0] - F1["item2"][0])
    scr.place(item1, "item1_mc", x=F1["item1"][0], y=F1["item1"][1])
    scr.place(item2, "item2_mc", x=F1["item2"][0], y=F1["item2"][1])
    scr.place(carried(m, "cucumber_carried", cucumber_slices()), "item01_mc", x=PARKED, y=F1["item1"][1])
    scr.place(carried(m, "tomato_carried", tomato_pieces()), "item02_mc", x=PARKED, y=F1["item2"][1])

    hint = m.symbol("inst_hint", frames=10, plays=True, stops=(10,))
    hint.draw(panel_face(460, 76), label("Let's make a couscous salad!", 30, 0, 360, 66, 21, True, INK),
              keys=tween(1, 10, dict(s=0.6), {}, "back"))
    common(m, scr, "f1", (F1["item1"][0], F1["item1"][1]), (130, 120))
    inst = m.symbols["inst_f1"]
    inst.place(hint, "hint_mc", frames=2)


def stove_screen(m, scr, sym, at, knob_at, on_name, off_name, frames, pictures, anims, knob_frames):
    """A stove element: `pictures` by frame, the knobs on `knob_frames` (on, off) only, and the
    nested animations `anims` (frame -> symbol) on their frames."""
    s = frames_at_marks(m, sym, frames, pictures)
    kx, ky = knob_at[0] - at[0], knob_at[1] - at[1]
    for f, on in ((knob_frames[0], False), (knob_frames[1], True)):
        s.draw(knob_face(on, x=kx, y=ky), frames=f)
    s.draw(knob_face(True, x=kx, y=ky), frames=(knob_frames[0] + 1, knob_frames[1] - 1))
    s.draw(knob_face(False, x=kx, y=ky), frames=(knob_frames[1] + 1, frames))
    s.place(hot_spot(m, 80, 70), on_name, frames=knob_frames[0], x=kx, y=ky)
    s.place(hot_spot(m, 80, 70), off_name, frames=knob_frames[1], x=kx, y=ky)
    for f, (name, a) in anims.items():
        s.place(a, name, frames=f)
    scr.place(s, sym.replace("_sym", ""), x=at[0], y=at[1])
    return s


def f2(m):
    scr = m.screen("f2")
    scr.draw(kitchen(wall=WALL_COLOUR))
    whats = ["oil", "water", "onion", "salt", "butter", "couscous", "lemon"]
    # What the pan holds once the n first ingredients are in.
    def inside(n):
        return [None, OIL, "#a7d3ea", "#cbd9c6", "#cbd9c6", "#e6d9a6", COUSCOUS, COUSCOUS][n]

    def held(n, lit=True):
        extra = [flecks(ONION, 8, 80, 20, 4, y=-14)] if n >= 3 else []
        if n >= 6:
            extra = [couscous(w=120, h=30, y=-18)]
        return stove_pan(lit, inside(n), extra)

    pics = {1: held(0, False), 2: held(0), 3: held(1)}
    anims = {}
    lengths = {4: 85, 6: 52, 8: 60, 10: 50, 12: 87}
    for i, f in enumerate((4, 6, 8, 10, 12)):
        n = i + 2
        pics[f] = None
        a = nested(m, "cook%d" % f, lengths[f], held(n - 1), wordless(ingredient(whats[n - 1], s=0.8)),
                   stir_from=lengths[f] // 2 if f >= 8 else None)
        anims[f] = ("anim%d_mc" % f, a)
        pics[f + 1] = held(n)
    pics[14] = None
    timer = m.symbol("cook_timer", frames=101, plays=True, stops=(101,))
    timer.draw(held(7), [steam_wisp(x=-30, y=-60), steam_wisp(x=30, y=-70)])
    timer.draw(outlined_label("Cooking...", 0, -110, 200, 40, 24, WHITE), keys=bob(1, 101, (0, 0), dy=-8))
    timer.draw(lemon(s=0.5), frames=(1, 20), keys=tween(1, 20, dict(y=-140), dict(y=-10), "in"))
    anims[14] = ("timer14_mc", timer)
    done = m.symbol("cook_done", frames=25, plays=True, stops=(25,))
    done.draw(held(7), label("Done!", 0, -110, 200, 40, 28, True, GREEN))
    done.draw(sparkle(x=60, y=-60), frames=(14, 25), keys=pop_in(14, 25, (60, -60)))
    anims[15] = ("done15_mc", done)
    pics[16] = held(7)
    pics[17] = held(7, False)
    pics[18] = stove_pan(False)
    stove_screen(m, scr, "stoveMC_mc_sym", F2["stove"], F2["knob"], "hiton_mc", "hitoff_mc", 18, pics, anims,
                 (1, 16))

    bx, by = F2["bowl"]
    fill = m.symbol("pink_fill", frames=95, plays=True, stops=(95,))
    fill.draw(bowl(PINK, inside="#f8dbe5", w=150))
    fill.draw(pan(inside=COUSCOUS, s=0.5), frames=(1, 60),
              keys=tween(1, 30, dict(x=-170, y=-90), dict(x=-40, y=-90, rot=-40), "out") + [key(60, x=-40, y=-90,
                                                                                                    rot=-40)])
    falling(fill, couscous(w=90, h=24), 25, 50, (-20, -60), (0, -6), n=1, scale=(0.8, 0.9))
    fill.draw(couscous(w=110, h=26, y=-6), frames=(51, 95))
    stirring(fill, 55, 94, rx=40, ry=10)
    bowl_pics = {1: bowl(PINK, inside="#f8dbe5", w=150),
                 # No highlight: while it waits the step is the knob, then the pan.
                 2: bowl(PINK, inside="#f8dbe5", w=150),
                 3: bowl(PINK, inside="#f8dbe5", w=150), 4: None,
                 5: [bowl(PINK, inside=COUSCOUS, w=150), couscous(w=110, h=26, y=-6)]}
    pink = frames_at_marks(m, "pinkbowl", 5, bowl_pics)
    pink.place(fill, "fill_mc", frames=4)
    scr.place(pink, "pinkbowlMC_mc", x=bx, y=by)

    for i, (what, p) in enumerate(zip(whats, F2["items"])):
        scr.place(source(m, "src_" + what, ingredient(what)), "item1%d_mc" % (i + 1), x=p[0], y=p[1])
    for i, what in enumerate(whats):
        scr.place(carried(m, "drag_" + what, ingredient(what)), "item01%d_mc" % (i + 1), x=PARKED, y=300)
    common(m, scr, "f2", F2["zone"], (170, 120))


def f3(m):
    scr = m.screen("f3")
    scr.draw(kitchen(wall=WALL_COLOUR))
    whats = ["oil", "turkey", "spices"]

    def held(n, lit=True):
        inside = [None, OIL, OIL, "#d08a4e"][n]
        extra = [turkey_slice(s=0.6, y=-18)] if n >= 2 else []
        if n >= 3:
            extra.append(flecks(SPICE, 12, 90, 20, 3, y=-16))
        return stove_pan(lit, inside, extra, w=280)

    pics = {1: held(0, False), 2: held(0), 3: held(1), 4: None, 5: held(2), 6: None, 7: held(3), 8: held(3, False),
            9: stove_pan(False, w=280)}
    anims = {4: ("anim4_mc", nested(m, "fry4", 46, held(1), wordless(ingredient("turkey", s=0.8)), stir_from=20)),
             6: ("anim6_mc", nested(m, "fry6", 52, held(2), wordless(ingredient("spices", s=0.7)), stir_from=26))}
    stove_screen(m, scr, "stoveMC1_mc_sym", F3["stove"], F3["knob"], "hiton1_mc", "hitoff1_mc", 9, pics, anims,
                 (1, 7))

    bx, by = F3["board"]
    dx = F3["stove"][0] - bx
    board = cutting_board(220, 130)
    cooked = [turkey_slice(s=0.9, x=-10), flecks(SPICE, 10, 90, 20, 3)]
    slices = [[turkey_slice(s=0.45, x=x, y=y, rot=r), flecks(SPICE, 3, 30, 10, 3, x=x, y=y)]
              for x, y, r in ((-50, -10, 10), (-15, 12, -8), (20, -12, 14), (55, 8, -10))]
    # The board shows no highlight of its own: the steps there are the pan's and the knife's.
    wood = frames_at_marks(m, "board", 9, {1: board, 2: None, 3: board,
                                     4: None, 5: [board, cooked], 6: None, 7: [board, slices], 8: None, 9: None})
    glow = m.symbol("board_ready", frames=10, plays=True, stops=(10,))
    glow.draw(board, keys=tween(1, 10, dict(s=0.9), {}, "back"))
    move = m.symbol("board_fill", frames=54, plays=True, stops=(54,))
    move.draw(board)
    move.draw(spatula(s=0.7), frames=(1, 40), keys=tween(1, 40, dict(x=dx, y=-30), dict(x=0, y=-30)))
    move.draw(cooked, keys=tween(1, 40, dict(x=dx, y=-10), dict(), "inout"))
    cut = m.symbol("board_cut", frames=36, plays=True, stops=(36,))
    cut.draw(board)
    cut.draw(cooked, frames=(1, 18))
    cut.draw(slices, frames=(19, 36))
    cut.draw(knife(s=0.7, rot=-30), frames=(1, 35), keys=bob(1, 12, (20, -40), dy=30) + bob(12, 24, (20, -40),
                                                                                          dy=30)[1:]
             + bob(24, 35, (20, -40), dy=30)[1:])
    gather = m.symbol("board_gather", frames=15, plays=True, stops=(15,))
    gather.draw(board)
    gather.draw(slices, keys=tween(1, 15, {}, dict(s=0.8)))
    gather.draw(knife(s=0.7, rot=-10), keys=tween(1, 15, dict(x=90, y=-30), dict(x=0, y=-30)))
    done = m.symbol("board_done", frames=12, plays=True)
    done.draw(board, moved(slices, sx=0.8), sparkle(x=70, y=-50))
    for f, (name, a) in {2: ("ready2_mc", glow), 4: ("fill4_mc", move), 6: ("cut6_mc", cut),
                         8: ("gather8_mc", gather), 9: ("done9_mc", done)}.items():
        wood.place(a, name, frames=f)
    scr.place(wood, "woodMC_mc", x=bx, y=by)

    kx, ky = F3["knife"]
    scr.draw(ellipse(kx, ky + 24, 60, 12, fill=alpha(BLACK, 0.12)))
    knife_src = frames_at_marks(m, "knife_rest", 2, {1: knife(s=0.6, rot=-90), 2: empty_spot(60)})
    scr.place(knife_src, "knife_mc", x=kx, y=ky)
    for i, (what, p) in enumerate(zip(whats, F3["items"])):
        scr.place(source(m, "src_" + what, ingredient(what)), "item2%d_mc" % (i + 1), x=p[0], y=p[1])
    for i, what in enumerate(whats):
        scr.place(carried(m, "drag_" + what, ingredient(what)), "item02%d_mc" % (i + 1), x=PARKED, y=300)
    scr.place(carried(m, "knife_carried", knife(s=0.6, rot=-30)), "knife1_mc", x=PARKED, y=300)
    common(m, scr, "f3", F3["zone"], (170, 110))


def f4(m):
    scr = m.screen("f4")
    scr.draw(kitchen(wall=WALL_COLOUR))
    whats = ["dressing", "lemon", "tomatoes", "cucumber", "arugula"]
    insides = [None, "#f2e6c8", "#f2e6a8", "#f2b0a0", "#e0c8a8", "#9cc47a"]

    def held(n):
        extra = []
        if n >= 3:
            extra.append(tomato_pieces(4, s=0.7, y=-10))
        if n >= 4:
            extra.append(cucumber_slices(4, s=0.7, x=10, y=-12))
        if n >= 5:
            extra.append(arugula(s=0.7, y=-20))
        return [bowl(GRAY, inside=insides[n], w=220), extra]

    pics = {1: held(0), 2: [held(0), box(0, 20, 240, 130, stroke=alpha(YELLOW, 0.9), width=6, r=20)], 3: held(0)}
    lengths = {4: 75, 6: 85, 8: 52, 10: 52, 12: 84}
    anims = {}
    for i, f in enumerate((4, 6, 8, 10, 12)):
        pics[f] = None
        a = nested(m, "salad%d" % f, lengths[f], held(i), wordless(ingredient(whats[i], s=0.8)),
                   stir_from=lengths[f] // 2 if f == 12 else None)
        anims[f] = ("anim%d_mc" % f, a)
        pics[f + 1] = held(i + 1)
    gray = frames_at_marks(m, "graybowl", 13, pics)
    for f, a in anims.items():
        gray.place(a[1], a[0], frames=f)
    scr.place(gray, "grayMC_mc", x=F4["bowl"][0], y=F4["bowl"][1])
    for i, (what, p) in enumerate(zip(whats, F4["items"])):
        scr.place(source(m, "src4_" + what, ingredient(what)), "item3%d_mc" % (i + 1), x=p[0], y=p[1])
    for i, what in enumerate(whats):
        scr.place(carried(m, "drag4_" + what, ingredient(what)), "item03%d_mc" % (i + 1), x=PARKED, y=300)
    common(m, scr, "f4", F4["bowl"], (180, 110))


def f5(m):
    scr = m.screen("f5")
    scr.draw(kitchen(wall=WALL_COLOUR))
    cx, cy = F5["carrot"]
    fill = m.symbol("carrot_fill", frames=68, plays=True, stops=(68,))
    fill.draw(bowl(ORANGE, inside="#fbd7a8", w=130))
    fill.draw(carrot(s=0.7), frames=(1, 40), keys=shake(1, 40, (0, -50), dx=10, dy=6, times=5))
    fill.draw(grated(CARROT, 12, 70, 20, y=-4), frames=(10, 68), keys=fade_in(10, 40, (0, -4)))
    carrot_bowl = frames_at_marks(m, "carrotbowl", 4, {1: bowl(ORANGE, inside="#fbd7a8", w=130), 2: None,
                                                 3: ingredient("grated carrot", s=1.3), 4: empty_spot(100)})
    carrot_bowl.place(fill, "fill2_mc", frames=2)
    scr.place(carrot_bowl, "carotbowlMc_mc", x=cx, y=cy)

    whats = ["pink", "sliced turkey", "salad", "arugula", "parsley", "olive oil"]
    colours = {"pink": COUSCOUS, "grated carrot": CARROT, "sliced turkey": TURKEY, "salad": "#9cc47a",
               "arugula": ARUGULA, "olive oil": "#c8c94a", "parsley": PARSLEY}
    order = ["pink", "grated carrot", "sliced turkey", "salad", "arugula", "olive oil", "parsley", "olive oil"]

    def held(n):
        return [pot(RED, inside=colours[order[n - 1]] if n else "#f7e0d8"),
                couscous(w=130, h=18, y=-58) if n >= 1 else []]

    pics = {1: held(0), 2: None, 3: held(0)}
    lengths = {4: 65, 6: 60, 8: 50, 10: 55, 12: 40, 14: 100, 16: 60, 18: 100}
    opener = m.symbol("pot_open", frames=10, plays=True, stops=(10,))
    opener.draw(pot(RED, lid=True), keys=tween(1, 10, {}, dict(y=-40, alpha=0)))
    opener.draw(pot(RED, inside="#f7e0d8"))
    anims = {2: ("open2_mc", opener)}
    for i, f in enumerate(range(4, 20, 2)):
        pics[f] = None
        what = order[i] if order[i] != "pink" else "couscous"
        a = nested(m, "pot%d" % f, lengths[f], held(i), wordless(ingredient(what, s=0.8)), pour_from=(0, -150),
                   stir_from=lengths[f] // 2)
        anims[f] = ("anim%d_mc" % f, a)
        pics[f + 1] = held(i + 1)
    pics[19] = held(8)
    pics[20] = pot(RED, inside="#f7e0d8")
    potmc = frames_at_marks(m, "pot", 20, pics)
    for f, a in anims.items():
        potmc.place(a[1], a[0], frames=f)
    scr.place(potmc, "potMC_mc", x=F5["pot"][0], y=F5["pot"][1])

    px, py = F5["plate"]
    dx, dy = F5["pot"][0] - px, F5["pot"][1] - py
    salad = [couscous(w=130, h=40, y=-6), turkey_slice(s=0.4, x=-30, y=-14), turkey_slice(s=0.4, x=30, y=-10),
             tomato_pieces(3, s=0.5, y=-18), arugula(s=0.5, x=20, y=-20), grated(CARROT, 8, 60, 14, y=-10)]
    show = m.symbol("plate_show", frames=15, plays=True, stops=(15,))
    show.draw(plate(r=100), keys=tween(1, 15, dict(x=200), {}, "out"))
    serve = m.symbol("plate_serve", frames=80, plays=True, stops=(80,))
    serve.draw(plate(r=100))
    serve.draw(spoon(s=0.7), frames=(1, 60), keys=path_keys(1, 60, [(dx, dy - 60), (dx / 2, -120), (0, -40),
                                                                    (dx, dy - 60)]))
    serve.draw(salad, frames=(30, 80), keys=tween(30, 60, dict(s=0.3, alpha=0.3), {}, "out"))
    finish = m.symbol("plate_finish", frames=50, plays=True, stops=(50,))
    finish.draw(plate(r=100), salad, parsley(s=0.4, x=-20, y=-30))
    finish.draw(sparkle(x=70, y=-60), frames=(10, 50), keys=pop_in(10, 30, (70, -60)))
    plate_mc = frames_at_marks(m, "plate", 6, {1: None, 2: None, 3: plate(r=100), 4: None, 5: None,
                                         6: [plate(r=100), salad, parsley(s=0.4, x=-20, y=-30)]})
    plate_mc.draw(empty_spot(120), frames=1)
    for f, (name, a) in {2: ("show2_mc", show), 4: ("serve4_mc", serve), 5: ("finish5_mc", finish)}.items():
        plate_mc.place(a, name, frames=f)
    scr.place(plate_mc, "plateMC_mc", x=px, y=py)

    ax, ay = F5["item41"]
    scr.place(source(m, "src5_carrot", ingredient("carrot")), "item41_mc", x=ax, y=ay)
    for i, (what, p) in enumerate(zip(whats, F5["items"])):
        scr.place(source(m, "src5_" + what, ingredient(what)), "item4%d_mc" % (i + 2), x=p[0], y=p[1])
    scr.place(carried(m, "drag5_carrot", ingredient("carrot")), "item041_mc", x=PARKED, y=300)
    scr.place(carried(m, "drag5_grated", ingredient("grated carrot", s=1.3)), "carotbowlMc1_mc", x=PARKED, y=300)
    for i, what in enumerate(whats):
        scr.place(carried(m, "drag5_" + what, ingredient(what)), "item04%d_mc" % (i + 2), x=PARKED, y=300)
    common(m, scr, "f5", F5["carrot"], (120, 100))


def f6(m):
    scr = m.screen("f6")
    scr.draw(kitchen(wall=WALL_COLOUR), banner(560, 100, GREEN, x=400, y=110),
             outlined_label("Well done!", 400, 110, 520, 90, 44, WHITE, OUTLINE),
             ellipse(400, 400, 170, 24, fill=alpha(BLACK, 0.15)), dish_couscous_salad(x=400, y=300, s=1.2))
    scr.place(replay_button(m), "replayBut", x=400, y=500)
    scr.place(step_panel(m), "maskanim")


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Couscous Salad with Turkey and Arugula", dish_couscous_salad, play="playBut",
                 intro="step_panel", colour=GREEN, wall=WALL_COLOUR)
    for make in (f1, f2, f3, f4, f5, f6):
        make(m)
    last = m.main.frames
    m.main.place(more_games_button(m), "moregames", frames=(2, last), x=92, y=40, s=0.6)
    # One sound toggle for the whole game, so that it keeps its state from screen to screen.
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, last]
    return m
