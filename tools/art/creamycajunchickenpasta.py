"""Creamy cajun chicken pasta: the title screen, then eight cooking screens, step1 to step8.

One press and one release handler serve every screen, so the pictures keep a few rules: every
element the player presses is drawn as its own art (no named parts), a hot spot `hit_mc` lies over
each screen's target beneath the items, and the arrow hint's frames point at the same places on
every screen (the items that share an arrow frame share a corner of the kitchen)."""

import movielib
from movielib import *

KEY = "creamycajunchickenpasta"
EFFECTS = ["btn", "btns"]

WALL_C = "#fbe7d3"
WORKTOP_Y = 300
PAN_S = 0.8
PAN_AT = (464.2, 412.15)
BOWL_AT = (490, 370)
PLATE_AT = (150, 510)
SWITCH_AT = (330, 535)
SAUCE = "#f0a868"
CAJUN_RED = "#b5431f"
CORIANDER = "#4caf50"
RED_ONION = "#b05a8c"

# Where the arrow hint's frames 2 to 17 point: (tip x, tip y, the way it points).
ARROWS = {
    2: (145, 425, "down"),  # the chicken, the bowl, the linguine, the plate (bottom left)
    3: (490, 318, "down"),  # the mixing bowl
    4: (680, 402, "down"),  # the cajun seasoning
    5: (160, 180, "up"),  # the spatula of step1
    6: (330, 490, "down"),  # the stove switch
    7: (178, 200, "up"),  # the pan on its shelf
    8: (464, 352, "down"),  # the pan on the stove
    9: (703, 490, "left"),  # the butter, the cheese
    10: (168, 526, "left"),  # the onion, the basil
    11: (232, 392, "left"),  # the cream
    12: (588, 524, "right"),  # the tomato, the garlic
    13: (610, 250, "up"),  # the salt
    14: (710, 250, "up"),  # the pepper
    15: (233, 180, "up"),  # the spatula of step4 and step5
    16: (548, 250, "right"),  # the coriander
    17: (548, 390, "right"),  # the onion garnish
}

INSTRUCTIONS = {
    1: "Let's cook!",
    2: "Drag the chicken into the bowl",
    3: "Tap the cajun seasoning",
    4: "Stir with the spatula",
    5: "Turn the stove on",
    6: "Put the pan on the stove",
    7: "Add the butter to the pan",
    8: "Add the seasoned chicken",
    9: "Let the chicken cook",
    10: "Add the onion",
    11: "Pour in the cream",
    12: "Add the tomato",
    13: "Sprinkle in the basil",
    14: "Add a pinch of salt",
    15: "Add the garlic",
    16: "Add the pepper",
    17: "Add the cheese",
    18: "Add the linguine",
    19: "Turn the stove off",
    20: "Move the pan to the plate",
    21: "Garnish the dish",
}


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def worktop(wall=WALL_C, top=WORKTOP_Y):
    """The kitchen seen over the worktop: tiled wall above, wooden worktop from `top` down."""
    return movielib.worktop(wall, top)


@picture
def shelf(cx, top, w):
    return wall_shelf(w, x=cx, y=top)


@picture
def hob():
    """The cooktop around the burner under the pan, and the panel that holds its switch."""
    px, py = PAN_AT
    sx, sy = SWITCH_AT
    return [box(px, py + 22, 330, 150, fill="#2d3136", stroke=OUTLINE, width=3, r=18),
            box(px, py + 16, 310, 130, fill="#3a3f46", r=14),
            ellipse(px, py + 34, 112, 44, fill="#4a4f55", stroke="#15181b", width=3),
            ellipse(px, py + 34, 74, 28, fill="#2d3136", stroke="#15181b", width=2),
            box(sx, sy, 130, 82, fill="#e9edf0", stroke=OUTLINE, width=3, r=14),
            name_tag("Stove", sx, sy + 50, 14)]


@picture
def lit_hob():
    """The cooktop while it cooks: its switch stays on."""
    return [hob(), switch_face("ON", True, x=SWITCH_AT[0], y=SWITCH_AT[1])]


@picture
def raw_chicken():
    return [chicken_piece(CHICKEN, phase=i, x=px, y=py, s=1.1) for i, (px, py) in
            enumerate(((-30, -8), (8, -14), (36, -2), (-14, 10), (20, 12)))]


@picture
def chicken_plate():
    """A small plate of raw chicken pieces."""
    return [plate(r=68), raw_chicken()]


@picture
def seasoned(colour=CHICKEN, spread=1.0):
    """Chicken pieces dusted with cajun spice, as they lie in a bowl or a pan."""
    return [[chicken_piece(colour, phase=i, x=px * spread, y=py * spread, s=1.0) for i, (px, py) in
             enumerate(((-44, -6), (-12, -12), (20, -8), (46, 0), (-28, 10), (6, 8), (32, 12)))],
            flecks(CAJUN_RED, 16, 100 * spread, 26 * spread, 2.2, seed=2)]


@picture
def cajun_jar():
    return [jar(CAJUN, RED, "Cajun")]


@picture
def chicken_bowl():
    """The bowl of seasoned chicken from the first step."""
    return [bowl("#f4efe6", inside=shade(CAJUN, 0.1), w=150), seasoned(spread=0.6, y=-2)]


@picture
def empty_bowl():
    return [bowl("#f4efe6", inside="#e9e2d4", w=150)]


@picture
def cooked_in_pan():
    return [seasoned(CHICKEN_COOKED, 0.95)]


@picture
def onion_bits():
    return [onion_rings("#fff4e6", 3, x=-34, y=-6, s=0.95), onion_rings("#fff4e6", 2, x=34, y=8, s=0.95)]


@picture
def tomato_bits():
    return [[box(px, py, 12, 10, fill=TOMATO, stroke=OUTLINE, width=1.5, r=2) for px, py in
             ((-50, 4), (-20, -14), (12, 14), (44, -8), (-4, 2), (56, 10))]]


@picture
def basil_bits():
    return [leaf(BASIL, 20, 11, x=px, y=py, rot=r) for px, py, r in ((-40, -10, 20), (10, -16, 160), (36, 8, 70))]


@picture
def garlic_bits():
    return [[box(px, py, 7, 6, fill=GARLIC, stroke=shade(GARLIC, 0.4), width=1, r=2) for px, py in
             ((-30, 0), (-6, 12), (24, -4), (46, 8), (-48, -8))]]


@picture
def linguine(w=130, h=50, n=7, colour=PASTA):
    """A tangle of long flat pasta, centred on the origin."""
    out = []
    for i in range(n):
        y0 = -h / 2 + 6 + i * (h - 12) / max(1, n - 1)
        pts = [(-w / 2 + j * w / 5, y0 + 8 * math.sin(j * 1.9 + i * 1.3)) for j in range(6)]
        out.append(curve(pts, stroke=shade(colour, 0.35), width=7))
        out.append(curve(pts, stroke=colour, width=4.5))
    return out


@picture
def linguine_bowl():
    """A bowl of cooked linguine."""
    return [bowl("#7ec3e6", inside=tint(PASTA, 0.3), w=150), linguine(110, 24, 5, x=0, y=-4)]


@picture
def linguine_bowl_empty():
    return [bowl("#7ec3e6", inside=tint("#7ec3e6", 0.5), w=150)]


@picture
def cheese_bowl():
    """A small bowl of grated cheese."""
    return [bowl("#f8d0d8", inside="#fff1b0", w=120), grated_cheese(n=12, w=80, h=16, x=0, y=-4)]


@picture
def cheese_bowl_empty():
    return [bowl("#f8d0d8", inside=tint("#f8d0d8", 0.5), w=120)]


@picture
def cream_carton():
    return [carton(WHITE, BLUE, "Cream", s=0.65)]


@picture
def butter_block():
    return [butter(s=0.85)]


@picture
def finished_pasta(spread=1.0):
    """Linguine in the creamy cajun sauce with chicken, herbs and pepper."""
    return [sauce_pool(SAUCE, 70 * spread, 26 * spread),
            linguine(118 * spread, 34 * spread, 6, colour=tint(PASTA, 0.1)),
            [chicken_piece(CHICKEN_COOKED, phase=i, x=px * spread, y=py * spread, s=0.9) for i, (px, py) in
             enumerate(((-38, -4), (10, -10), (40, 6), (-10, 10)))],
            tomato_bits(s=0.7 * spread), flecks(BASIL, 8, 100 * spread, 26 * spread, 2.5, seed=1),
            flecks("#2f2622", 8, 110 * spread, 30 * spread, 1.6, seed=3)]


@picture
def pan_of(*contents):
    """The frying pan, handle to the right, with what lies in it."""
    return [pan(s=PAN_S), list(contents)]


@picture
def linguine_plate(spread=1.0):
    return [plate(r=100 * spread), finished_pasta(spread * 1.05, y=-2)]


@picture
def coriander_leaves():
    return [leaf(CORIANDER, 22, 14, x=px, y=py, rot=r) for px, py, r in
            ((-60, -18, 20), (-20, -34, 150), (24, -22, 80), (58, 4, 200), (-40, 20, -30), (12, 24, 110))]


@picture
def onion_slices():
    return [[ellipse(px, py, 11, 7, stroke=RED_ONION, width=3.5) for px, py in
             ((-50, 0), (-12, -28), (30, -6), (50, 22), (-26, 28), (8, 8))]]


@picture
def dish_creamy_linguine():
    """The finished dish: linguine in cajun cream with chicken, coriander and red onion."""
    return [linguine_plate(1.1), coriander_leaves(s=0.9), onion_slices(s=0.9)]


@picture
def switch_face(word, on):
    return [box(0, 0, 110, 70, fill="#d5dbe0", stroke=OUTLINE, width=3, r=14),
            circle(-24, 0, 22, fill="#3b3f45", stroke=OUTLINE, width=3),
            line([(-24, 0), (-24 + (15 if on else 0), -16 if on else -18)], stroke=WHITE, width=5),
            name_tag(word, 22, 0, 20, GREEN if on else RED, w=56, h=34)]


@picture
def garnish_face(word, icon, done):
    colour = STEEL if done else GREEN
    tick = [line([(-14, 0), (-4, 12), (14, -12)], stroke=WHITE, width=7)] if done else icon
    return [button_face(word, 210, 70, colour, tick, 22)]


# ---------------------------------------------------------------------------------------------
# Animations


def pouring(m, sym, full, empty, pieces, last, lands, to, tilt=-65, mouth=(-30, 20), liquid=None, zone=None):
    """A drag item that pours into what lies `to` below it: frame 1 resting, 2 held; from 3 it
    tips over, `pieces` (or a stream of `liquid`) fall from `mouth` and reach `to` just before
    frame `lands`, then the empty container fades out, gone by `last` (a stop). The drop moves
    it up to where it pours: frame 3 still shows it where it was let go, the middle of the drop
    zone (`zone` from there, `to` when not given), and it rises from there as it tips."""
    s = m.symbol(sym, frames=last, stops=(last,))
    s.draw(full, frames=1)
    held(s, full, grow=1.06, gap=4)
    t1 = 10
    zx, zy = zone or to
    s.draw(full, frames=(3, t1 - 1), keys=tween(3, t1 - 1, dict(x=zx, y=zy), dict(rot=tilt * 0.8), "out"))
    gone = max(lands + 3, last - 10)
    if empty:
        s.draw(empty, frames=(t1, last - 1),
               keys=[key(t1, rot=tilt), key(gone, rot=tilt), key(last - 1, rot=tilt * 0.5, y=-20, alpha=0)])
    if liquid:
        drop = to[1] - mouth[1]
        s.draw(box(0, drop / 2, 14, drop, fill=liquid, stroke=shade(liquid, 0.2), width=1.5, r=7),
               frames=(t1, lands - 1), keys=[key(t1, x=mouth[0], y=mouth[1], sy=0.05),
                                             key(t1 + 6, x=mouth[0], y=mouth[1]), key(lands - 1, x=mouth[0], y=mouth[1])])
    else:
        falling(s, pieces, t1, lands - 1, mouth, to, land=-8)
    return s


def sprinkling(m, sym, picture_, to, bits, last, lands, turn=160, drop=110):
    """A tap element that flies `to` (an offset from where it rests) above the pot, turns over
    and shakes `bits` down into it until frame `lands`, then goes back to its place, dimmed as
    used (frame `last`, a stop)."""
    s = m.symbol(sym, frames=last, stops=(last,))
    s.draw(picture_, frames=1)
    fly = 12
    there = dict(x=to[0], y=to[1], rot=turn)
    s.draw(picture_, frames=(2, fly), keys=tween(2, fly, {}, there, "out"))
    rocks = [key(fly + 1, **there)]
    beats = max(2, (lands - fly - 2) // 5)
    for i in range(1, beats):
        f = fly + 1 + i * 5
        if f < lands:
            rocks.append(key(f, x=to[0] + (6 if i % 2 else -6), y=to[1] - (8 if i % 2 else 0),
                             rot=turn + (14 if i % 2 else -14)))
    rocks.append(key(lands, **there))
    s.draw(picture_, frames=(fly + 1, lands), keys=rocks)
    s.draw(picture_, frames=(lands + 1, last), keys=tween(lands + 1, last, there, dict(alpha=0.5), "inout"))
    falling(s, bits, fly + 2, lands - 1, (to[0], to[1] + 66), (to[0], to[1] + drop), n=3, land=-8)
    return s


def steam(s, f0, f1, at=(0, -30), period=24):
    """Curls of steam rising from `at` over frames f0..f1."""
    for i, f in enumerate(range(f0, f1 - 6, period // 2)):
        b = min(f1, f + period)
        x = at[0] + (-30, 20, -5, 35)[i % 4]
        s.draw(steam_wisp(s=0.7), frames=(f, b),
               keys=tween(f, b, dict(x=x, y=at[1], alpha=0.2), dict(x=x + 6, y=at[1] - 50, alpha=0)))


def spatula_stirring(s, f0, f1, contents, at=(0, 0), rx=36, ry=10, turns=3):
    """A spatula going round in `contents` over frames f0..f1; the contents swirl a little."""
    wiggle = [key(f, rot=(3 if i % 2 else -3)) for i, f in enumerate(range(f0, f1, 6))] + [key(f1)]
    s.draw(contents, frames=(f0, f1), keys=wiggle)
    tool = spatula(rot=-50, s=0.75, x=29, y=-34)
    s.draw(tool, frames=(f0, f1 - 1), keys=stir(f0, f1 - 1, at, rx, ry, turns))


def flicker_symbol(m):
    """The burner's flame, flickering by itself."""
    def flicker(s):
        s.frames, s.plays = 12, True
        s.draw(flame(ORANGE, s=1.7), keys=[key(1), key(4, sy=1.12, y=-3), key(7, sy=0.94, y=1), key(12)])
    return m.once("flicker", flicker)


# ---------------------------------------------------------------------------------------------
# Screens


def step1(m):
    scr = m.screen("step1")
    scr.draw(worktop(), shelf(160, 172, 240))
    bx, by = BOWL_AT
    mix = m.symbol("mixing_bowl", frames=76, stops=(76,))
    big = dict(w=230)
    mix.draw(bowl("#f4efe6", inside="#e9e2d4", **big), frames=1)
    mix.draw(bowl("#f4efe6", inside="#e9e2d4", **big), raw_chicken(y=-4, s=0.9), frames=2)
    mix.draw(bowl("#f4efe6", inside="#e9e2d4", **big), seasoned(spread=0.9, y=-4), frames=3)
    mix.draw(bowl("#f4efe6", inside=shade(CAJUN, 0.1), **big), frames=(4, 76))
    spatula_stirring(mix, 4, 75, seasoned(spread=0.9, y=-4), at=(0, -6), rx=40, ry=8)
    mix.draw(seasoned(spread=0.9, y=-4), frames=76)
    scr.place(mix, "mix_anim", x=bx, y=by)
    scr.place(hot_spot(m, 220, 130), "hit_mc", x=bx, y=by + 30)

    hx, hy = 128, 472.25
    rest = (504, 254.2)
    scr.place(pouring(m, "chicken", chicken_plate(), plate(r=68), raw_chicken(s=0.8), 50, 25,
                      (bx - rest[0], by - rest[1]), tilt=-60, mouth=(-34, 50),
                      zone=(bx - rest[0], by + 30 - rest[1])),
              "chicken_mc", x=hx, y=hy)

    cx, cy = 680, 470
    cajun = sprinkling(m, "cajun", cajun_jar(), (bx - cx, by - 160 - cy), flecks(CAJUN_RED, 14, 56, 18, 3), 75, 53,
                       drop=140)
    m.main.place(cajun, "cajunMix_mc", frames=(scr.first, scr.first + 1), x=cx, y=cy)


def step2(m):
    scr = m.screen("step2")
    scr.draw(worktop(), shelf(190, 194, 330), hob())
    px, py = PAN_AT
    fire = m.symbol("fire_on", frames=11, stops=(11,))
    fire.draw(flame(ORANGE, s=1.7), frames=(2, 10), keys=tween(2, 10, dict(sy=0.1, alpha=0.2), {}, "out"))
    fire.place(flicker_symbol(m), frames=11)
    scr.place(fire, "fire_mc", x=px, y=py + 40)

    pans = m.symbol("pan_cooking", frames=100, stops=(100,))
    pans.draw(pan_of(), frames=1)
    pans.draw(pan_of(sauce_pool(BUTTER, 40, 14)), frames=2)
    pans.draw(pan_of(sauce_pool(BUTTER, 60, 20), seasoned(spread=0.95)), frames=3)
    pans.draw(pan_of(sauce_pool(tint(BUTTER, 0.3), 66, 22)), frames=(4, 100))
    wiggle = [key(f, y=(-2 if i % 2 else 1)) for i, f in enumerate(range(4, 100, 4))] + [key(100)]
    pans.draw(seasoned(spread=0.95), frames=(4, 50), keys=[k for k in wiggle if k["frame"] <= 50])
    pans.draw(cooked_in_pan(), frames=(51, 100), keys=[key(51)] + [k for k in wiggle if k["frame"] > 51])
    steam(pans, 20, 100)
    scr.place(pans, "pananim_mc", x=px, y=py)
    scr.place(hot_spot(m, 180, 100), "hit_mc", x=px, y=py - 7)

    scr.place(m.symbol("switch_on").draw(switch_face("ON", True)), "switchON_btn", x=SWITCH_AT[0], y=SWITCH_AT[1])

    frying = m.symbol("frying_pan", frames=2)
    frying.draw(pan(s=0.75), frames=1)
    held(frying, pan(s=0.75), grow=1.06, gap=4)
    scr.place(frying, "pan_mc", x=178.55, y=145.85)

    butter_rest = (463.1, 253.75)
    scr.place(pouring(m, "butter", butter_block(), [], butter(s=0.5), 70, 46,
                      (px - butter_rest[0], py - butter_rest[1]), tilt=-20, mouth=(0, 30)),
              "butter_mc", x=628.75, y=487.05)
    bowl_rest = (490.5, 242.55)
    scr.place(pouring(m, "chicken_bowl", chicken_bowl(), empty_bowl(), seasoned(spread=0.5), 100, 68,
                      (px - bowl_rest[0], py - bowl_rest[1]), tilt=-80, mouth=(-15, 60)),
              "bowl_mc", x=157.45, y=486.55)


def sauce_states():
    """What the pan holds on `step3` and `step4`: frame 1 the cooked chicken, then one frame more
    for each of onion, cream, tomato, basil, salt, garlic and pepper."""
    salt = flecks(WHITE, 10, 100, 26, 2.2, seed=4)
    pepper = flecks("#2f2622", 12, 100, 26, 1.8, seed=5)
    cream = sauce_pool(CREAM_SAUCE, 72, 27)
    layers = [[cooked_in_pan()], [onion_bits()], [cream], [tomato_bits()], [basil_bits()], [salt],
              [garlic_bits()], [pepper]]
    states = []
    for n in range(1, 9):
        have = layers[:n]
        under = [cream] if n >= 3 else []
        rest = [l for i, l in enumerate(have) if i != 2]
        states.append(pan_of(under, rest))
    return states


def step3(m):
    scr = m.screen("step3")
    scr.draw(worktop(), lit_hob())
    px, py = PAN_AT
    m.main.place(flicker_symbol(m), frames=(scr.first, scr.first + 1), x=px, y=py + 40)
    sauce = m.symbol("pan_sauce", frames=102, stops=(102,))
    states = sauce_states()
    for n, picture_ in enumerate(states, start=1):
        sauce.draw(picture_, frames=n)
    sauce.draw(pan_of(sauce_pool(SAUCE, 72, 27)), frames=(9, 102))
    spatula_stirring(sauce, 9, 101, [cooked_in_pan(), onion_bits(), tomato_bits(), basil_bits(), garlic_bits()])
    sauce.draw(cooked_in_pan(), onion_bits(), tomato_bits(), basil_bits(), garlic_bits(), frames=102)
    steam(sauce, 10, 102)
    m.main.place(sauce, "pananim01_mc", frames=(scr.first, scr.first + 1), x=px, y=py)
    scr.place(hot_spot(m, 180, 100), "hit_mc", x=px, y=py - 7)

    onion_rest = (482.35, 291.75)
    scr.place(pouring(m, "onion", onion(), [], onion_bits(), 51, 18,
                      (px - onion_rest[0], py - onion_rest[1]), tilt=-30, mouth=(0, 20)),
              "onion_mc", x=114.5, y=526)
    cream_rest = (438.55, 266.5)
    scr.place(pouring(m, "cream", cream_carton(), cream_carton(), [], 85, 57,
                      (px - cream_rest[0], py - cream_rest[1]), tilt=80, mouth=(57, -5), liquid=CREAM_SAUCE),
              "cream_mc", x=192.95, y=391.7)
    tomato_rest = (481.8, 286.7)
    scr.place(pouring(m, "tomato", tomato(), [], tomato_bits(s=0.8), 55, 20,
                      (px - tomato_rest[0], py - tomato_rest[1]), tilt=-30, mouth=(0, 20)),
              "tomato_mc", x=645.2, y=523.85)


def step4(m):
    scr = m.screen("step4")
    scr.draw(worktop(), lit_hob(), shelf(660, 238, 240), shelf(233, 172, 240))
    px, py = PAN_AT
    scr.place(hot_spot(m, 180, 100), "hit_mc", x=px, y=py - 7)

    over = (px, 300)
    shakers = [("basil_mc", "basil", [plate(r=52), basil(y=-4)], (114, 526), basil_bits(s=0.6)),
               ("salt_mc", "salt", shaker(WHITE, STEEL, "Salt"), (610, 180), flecks(WHITE, 6, 30, 10, 2.5)),
               ("garlic_mc", "garlic", jar(GARLIC, GREEN, "Garlic"), (645, 520), garlic_bits(s=0.6)),
               ("pepper_mc", "pepper", shaker("#3b3330", STEEL, "Pepper"), (710, 180),
                flecks("#2f2622", 6, 30, 10, 2))]
    for name, sym, picture_, (x, y), bits in shakers:
        turn = 60 if sym == "basil" else 160
        m.main.place(sprinkling(m, sym, picture_, (over[0] - x, over[1] - y), bits, 65, 50, turn=turn,
                                drop=py - over[1] - 10),
                     name, frames=(scr.first, scr.first + 1), x=x, y=y)


def spatula_symbol(m):
    def make(s):
        s.frames = 2
        s.draw(spatula(), frames=1)
        held(s, spatula(), grow=1.06, gap=4)
    return m.once("spatula", make)


def step5(m):
    scr = m.screen("step5")
    scr.draw(worktop(), lit_hob(), shelf(233, 172, 240))
    px, py = PAN_AT
    scr.place(flicker_symbol(m), x=px, y=py + 40)
    mixed = m.symbol("pan_pasta", frames=99, stops=(99,))
    base = [sauce_pool(SAUCE, 72, 27), cooked_in_pan(), onion_bits(), tomato_bits(), basil_bits(), garlic_bits()]
    cheese_on = grated_cheese(n=14, w=110, h=28)
    mixed.draw(pan_of(base), frames=1)
    mixed.draw(pan_of(base, cheese_on), frames=2)
    mixed.draw(pan_of(base, cheese_on, linguine(120, 36, 6)), frames=3)
    mixed.draw(pan_of(sauce_pool(SAUCE, 72, 27)), frames=(4, 99))
    spatula_stirring(mixed, 4, 98, finished_pasta())
    mixed.draw(finished_pasta(), frames=99)
    steam(mixed, 5, 99)
    scr.place(mixed, "pananim02_mc", x=px, y=py)
    scr.place(hot_spot(m, 180, 100), "hit_mc", x=px, y=py - 7)

    cheese_rest = (480.9, 275.9)
    scr.place(pouring(m, "cheese", cheese_bowl(), cheese_bowl_empty(), grated_cheese(n=8, w=40, h=14), 65, 41,
                      (px - cheese_rest[0], py - cheese_rest[1]), tilt=-70, mouth=(-20, 50)),
              "cheese_mc", x=645, y=493)

    rest = (456.85, 267.9)
    to = (px - rest[0], py - rest[1])
    strands = m.symbol("linguine_falling", frames=92, stops=(92,), plays=True)
    falling(strands, linguine(70, 24, 4), 14, 75, (-15, 60), to, n=3, land=-8)
    pasta = m.symbol("linguine", frames=137, stops=(137,))
    # Waiting and carried, the bowl is drawn on its middle, whole above the stage's edge and
    # under the pointer; dropped, it rises from where it was let go to where it pours.
    lift = -56
    pasta.draw(linguine_bowl(y=lift), frames=1)
    held(pasta, linguine_bowl(y=lift), grow=1.06, gap=4)
    pasta.draw(linguine_bowl(), frames=(3, 11), keys=tween(3, 11, dict(x=to[0], y=to[1] - 7 + lift), dict(rot=-64),
                                                          "out"))
    pasta.draw(linguine_bowl_empty(), frames=(12, 136),
               keys=[key(12, rot=-80), key(100, rot=-80), key(136, rot=-40, y=-20, alpha=0)])
    pasta.place(strands, "pour_mc", frames=(3, 137))
    scr.place(pasta, "linguine_mc", x=147, y=507)


def step6(m):
    scr = m.screen("step6")
    scr.draw(worktop(), hob())
    px, py = PAN_AT
    fire = m.symbol("fire_off", frames=11, stops=(11,))
    fire.place(flicker_symbol(m), frames=1)
    fire.draw(flame(ORANGE, s=1.7), frames=(2, 10), keys=tween(2, 10, {}, dict(sy=0.1, alpha=0.1), "in"))
    scr.place(fire, "fire01_mc", x=px, y=py + 40)

    served = m.symbol("plate_serving", frames=60, stops=(60,))
    served.draw(plate(r=100), frames=(1, 60))
    served.draw(finished_pasta(1.05, y=-2), frames=(26, 60), keys=pop_in(26, 40, (0, 0)))
    tipping = pan_of(finished_pasta())
    served.draw(tipping, frames=(2, 10), keys=slide(2, 10, (200, -150), (110, -90), "out"))
    served.draw(tipping, frames=(11, 26), keys=tween(11, 22, dict(x=110, y=-90), dict(x=110, y=-90, rot=-35), "out"))
    emptied = pan_of()
    served.draw(emptied, frames=(27, 52), keys=tween(27, 52, dict(x=110, y=-90, rot=-35),
                                                     dict(x=240, y=-160, alpha=0), "in"))
    falling(served, finished_pasta(0.4), 14, 26, (30, -70), (0, 0), n=2, land=-8)
    scr.place(served, "plateanim_mc", x=PLATE_AT[0], y=PLATE_AT[1])
    scr.place(hot_spot(m, 200, 120), "hit_mc", x=PLATE_AT[0], y=PLATE_AT[1])

    scr.place(m.symbol("switch_off").draw(switch_face("OFF", False)), "switchOFF_btn", x=SWITCH_AT[0],
              y=SWITCH_AT[1])
    full = m.symbol("full_pan", frames=2)
    full.draw(pan_of(finished_pasta()), frames=1)
    held(full, pan_of(finished_pasta()), grow=1.06, gap=4)
    scr.place(full, "pan01_mc", x=px, y=py)


def step7(m):
    scr = m.screen("step7")
    scr.draw(worktop(), ellipse(340, 420, 170, 30, fill=alpha(BLACK, 0.12)))
    deco = m.symbol("garnish", frames=122, stops=(42, 122))
    deco.draw(linguine_plate(1.5), frames=(1, 122))
    deco.draw(coriander_leaves(s=1.4), frames=(30, 122), keys=[key(30, alpha=0.3), key(42)])
    falling(deco, coriander_leaves(s=0.7), 2, 30, (0, -170), (0, 0), n=3, land=-8)
    deco.draw(onion_slices(s=1.4), frames=(100, 122), keys=[key(100, alpha=0.3), key(112)])
    falling(deco, onion_slices(s=0.7), 43, 100, (0, -170), (0, 0), n=4, land=-8)
    deco.draw(sparkle(s=1.2, x=-120, y=-80), sparkle(s=0.9, x=130, y=-60), frames=(112, 122),
              keys=pop_in(112, 122, (0, 0)))
    scr.place(deco, "deco_anim", x=340, y=330)

    sprig = [leaf(CORIANDER, 26, 16, x=-4, y=4, rot=-150), leaf(CORIANDER, 26, 16, x=4, y=4, rot=-30),
             leaf(CORIANDER, 24, 15, x=0, y=2, rot=-90)]
    ring = [ellipse(0, 0, 16, 11, fill=tint(RED_ONION, 0.6), stroke=RED_ONION, width=4),
            ellipse(0, 0, 8, 5, stroke=RED_ONION, width=3)]
    for name, word, icon, y in (("coriander_btn", "Coriander", sprig, 250), ("onion_btn", "Onion", ring, 390)):
        b = m.symbol(name.replace("_btn", "_button"), frames=2)
        b.draw(garnish_face(word, icon, False), frames=1)
        b.draw(garnish_face(word, icon, True), frames=2)
        scr.place(b, name, x=650, y=y)


def step8(m):
    scr = m.screen("step8")
    scr.draw(kitchen(wall=WALL_C), banner(590, 104, "#e67e22", x=400, y=112),
             outlined_label("Enjoy your meal!", 400, 112, 560, 100, 40, WHITE, OUTLINE),
             ellipse(400, 420, 170, 24, fill=alpha(BLACK, 0.15)), dish_creamy_linguine(x=400, y=312, s=1.2))
    scr.place(replay_button(m), "replay_btn", x=400, y=522)
    scr.place(more_games_button(m), "moregames", x=672, y=534)


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Creamy Cajun Chicken Pasta", dish_creamy_linguine, play="play_btn", colour="#e67e22",
                 wall=WALL_C)
    step1(m)
    m.main.place(spatula_symbol(m), "spatula_mc", frames=(m.main.frames, m.main.frames + 6), x=159.8, y=137.45)
    step2(m)
    step3(m)
    step4(m)
    spatula01 = m.main.frames
    step5(m)
    m.main.place(spatula_symbol(m), "spatula01_mc", frames=spatula01, x=233.1, y=137.95)
    m.main.place(spatula_symbol(m), "spatula02_mc", frames=spatula01 + 1, x=233.1, y=137.95)
    step6(m)
    step7(m)
    step8(m)
    last = m.main.frames
    # The hints lie over every cooking screen; each screen's step panel covers them as it closes.
    m.main.place(instruction_panel(m, "inst", INSTRUCTIONS), "inst_mc", frames=(2, last - 1), x=400, y=56)
    m.main.place(arrow_hint(m, "arrow", ARROWS), "arrow_mc", frames=(2, last - 1))
    panel = step_panel_c(m)
    for f in range(2, last + 1):
        m.main.place(panel, "mask_mc", frames=f)
    # One sound toggle for the whole game, so it keeps its state from screen to screen.
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, last]
    return m
