"""Chicken pad thai: the title screen, then nine cooking screens, f1 to f9, and endpage.

Every drag takes a source and carries its twin drag item (named with a 0 before the digits), which
waits off the stage at x = 1000, to the screen's one drop zone `hitMC1_mc`; the logic moves the
zone to where each source belongs. The zone lies beneath the sources, so a source standing where
the zone was left still takes the press. The arrow hint's frames point at the same places on
every screen: sources that share an arrow frame share a place in the kitchen."""

from movielib import *

KEY = "chickenpadthai"
EFFECTS = ["btn", "btns", "finish", "panel", "cut", "mix", "mixer", "waterdrop", "content1"]
WALL_P = "#fde2c4"

# Places in the kitchen shared by the screens.
L1, L2 = (90, 190), (90, 320)
R1, R2, R3 = (710, 190), (710, 320), (710, 450)
T1, T2, T3 = (250, 170), (560, 170), (405, 170)
PAN_AT = (415, 390)
KNOB_AT = (415, 548)
ZONE = (170, 130)

NOODLE_C = "#f3dfa2"
TAMARIND = "#7a4a2a"
SOY = "#4a2a1a"
OYSTER = "#5a3a2a"
FISH = "#c98a3b"
LIME = "#b5d84a"
SAUCE_C = "#c1532b"
EGG_C = "#f6d24a"
OIL_C = "#e9c03b"
CHICKEN_C = "#f2c29a"
TOFU = "#f4e7c1"
SPROUT = "#f1f3da"
PEANUT = "#c8894b"
ONION_G = "#6cc24a"

INSTRUCTIONS = {
    1: "Let's cook Chicken Pad Thai!",
    2: "Here are the ingredients",
    3: "Add the tamarind to the warm water",
    4: "Pour the fish sauce into the jug",
    5: "Pour the tamarind water into the bowl",
    6: "Pour the jug into the bowl",
    7: "Add the sugar and whisk",
    8: "Add the soy sauce to the cornflour",
    9: "Pour the mixture into the bowl",
    10: "Pour the lime juice on the chicken",
    11: "Pour the oil over the tofu",
    12: "Put the chicken in the big bowl",
    13: "Add the chopped garlic",
    14: "Add the tofu",
    15: "Pour in the oyster sauce",
    16: "Pour in the fish sauce",
    17: "Add a splash of vinegar",
    18: "Pour in the chilli sauce",
    19: "Add the paprika and whisk",
    20: "Put the noodles in the hot water",
    21: "Switch on the stove",
    22: "Pour the oil into the pan",
    23: "Pour in some water",
    24: "Add the soaked noodles",
    25: "Switch off the stove",
    26: "Add the garlic",
    27: "Add what the arrow points at to the pan",
    28: "Pour in the pad thai sauce",
    29: "Tap the pan to serve",
    30: "Add the chicken",
    31: "Crack the eggs into the cup",
    32: "Pour in the beaten eggs",
    33: "Add the spring onion and the peanuts to the pan",
    34: "Put the noodles in the pan",
    35: "Let it cook for a while",
    36: "Add the bean sprouts",
    37: "Add the chicken and eggs",
    38: "Pour in the sauce",
    39: "Tap to sprinkle the toppings",
    40: "Tap the pan to serve",
}


def above(p, dy=55):
    return (p[0], p[1] - dy, "down")


def left_of(p, dx=58):
    """An arrow beside a source of the right-hand column, clear of the sound toggle and of the
    label of the source above it."""
    return (p[0] - dx, p[1], "right")


def right_of(p, dx=58):
    """An arrow beside a source of the left-hand column, clear of the label above it."""
    return (p[0] + dx, p[1], "left")


def below(p, dy=55):
    return (p[0], p[1] + dy, "up")


# Where the arrow hint's frames point, by frame.
ARROWS = {
    2: above(L1),
    3: left_of(R1),
    4: above((415, 345)),
    5: above((180, 490)),
    6: above((600, 350)),
    7: right_of(L2),
    8: above(L1),
    9: above((180, 490)),
    10: right_of(L2),
    11: left_of(R1),
    12: above((390, 360)),
    13: above(L1),
    14: right_of(L2),
    15: above((180, 490)),
    16: above((540, 480)),
    17: above((365, 345)),
    18: left_of(R1),
    19: left_of(R2),
    20: above((540, 480)),
    21: below(T1),
    22: below(T2),
    23: below(T3),
    24: left_of(R3),
    25: above(L1),
    26: above((160, 500)),
    27: (470, KNOB_AT[1], "left"),
    28: right_of(L2),
    29: above((415, 345)),
    30: left_of(R1),
    31: above((415, 345)),
    32: above((160, 500)),
    33: above(L1),
    34: above((415, 345)),
    35: right_of(L2),
    36: left_of(R1),
    37: above((415, 345)),
    38: left_of(R2),
    39: below(T1),
    40: below(T2),
    41: right_of(L2),
    42: above((115, 490)),
    43: left_of(R1),
    44: left_of(R2),
    45: above(L1),
    46: right_of(L2),
    47: left_of(R1),
    48: left_of(R2),
    49: below(T1),
}


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def look(kind, colour, name=""):
    """What a source shows at rest, about 90 across, centred on the origin."""
    if kind == "bottle":
        # The narrow bottle's tag spills over its sides, to hold "Aceite" and "Poisson".
        return [tagged(bottle(colour, DARK_GREEN, "", s=0.5), name, 18, spill=8)]
    if kind == "jar":
        return [tagged(jar(colour, RED, "", s=0.75), name, 18)]
    if kind == "shaker":
        return [tagged(shaker(colour, STEEL, "", s=0.75), name, 10)]
    if kind == "cup":
        return [bowl("#f4efe6", inside=colour, w=100, y=-12), name_tag(name, 0, 36, size=13)]
    if kind == "plate":
        return [plate(r=46), blob(30, 18, colour, x=0, y=0), name_tag(name, 0, 36, size=13)]
    if kind == "eggs":
        return [egg(x=-18, y=4, s=0.7), egg(x=18, y=0, s=0.7)]
    if kind == "noodles":
        return [plate(r=46), noodles(colour, w=70, h=30)]
    raise ValueError(kind)


@picture
def ghost(shapes):
    """A source that has been taken: a faint mark where it stood."""
    return [ellipse(0, 36, 40, 10, fill=alpha(BLACK, 0.15)), moved(shapes, 0, 0)]


@picture
def contents(colours, rx=70, ry=16):
    """What has gone into a bowl or a pan so far: one heap of each colour."""
    out = []
    for i, c in enumerate(colours):
        dx = (i % 4 - 1.5) * rx * 0.45
        dy = (i // 4) * -6
        out.append(ellipse(dx, dy, rx * 0.42, ry, fill=c, stroke=alpha(OUTLINE, 0.5), width=1.5))
    return out


@picture
def mixing_bowl(colours, w=190):
    return [bowl(YELLOW, inside=colours[-1] if colours else "#f7e9b0", w=w), contents(colours, w * 0.32, w * 0.05)]


@picture
def frying_pan(colours, lit=False):
    return [flame(x=0, y=40, s=1.1) if lit else [], pan(inside=None), contents(colours, 80, 18)]


@picture
def hob(lit=False):
    return [box(0, 70, 320, 250, fill="#e9edf0", stroke=OUTLINE, width=3, r=16),
            box(0, 30, 290, 150, fill="#2d3136", r=10),
            ellipse(0, 30, 110, 45, fill="#4a4f55", stroke="#15181b", width=3),
            ellipse(0, 34, 128, 54, stroke=ORANGE, width=7) if lit else [],
            knob(lit, x=KNOB_AT[0] - PAN_AT[0], y=KNOB_AT[1] - PAN_AT[1]),
            label("ON / OFF", 0, KNOB_AT[1] - PAN_AT[1] - 38, 120, 18, 13, True, INK)]


@picture
def stove_at(colours, lit):
    return [hob(lit), frying_pan(colours, lit)]


def kitchen_bg():
    return worktop(WALL_P)


# ---------------------------------------------------------------------------------------------
# Symbols


def _frames_at(frames, *ts):
    """Distinct frames at the fractions `ts` of an animation `frames` long."""
    out = []
    for t in ts:
        f = max(1, min(frames, round(1 + t * (frames - 1))))
        if out and f <= out[-1]:
            f = out[-1] + 1
        out.append(min(f, frames))
    return out


def tipping(m, sym, item, colour, frames, under, after):
    """An ingredient comes over what lies beneath, tips in a stream of `colour` and goes; the
    last part of the animation shows what it has become."""
    s = m.symbol(sym, frames=frames, plays=True, stops=(frames,))
    f0, f1, f2, f3, f4 = _frames_at(frames, 0, 0.2, 0.35, 0.6, 0.75)
    s.draw(under, frames=(1, f3))
    s.draw(after, frames=(f3 + 1, frames))
    s.draw(box(0, -25, 14, 70, fill=colour, r=7), frames=(f2, f3))
    s.draw(item, frames=(1, f4),
           keys=[key(f0, x=50, y=-120, alpha=0), key(f1, x=40, y=-90), key(f2, x=40, y=-90, rot=-80),
                 key(f3, x=40, y=-90, rot=-80), key(f4, x=50, y=-120, rot=0, alpha=0)])
    return s


@picture
def mat():
    """The round mat under everything the player takes or taps: it catches the press wherever a
    finger lands on the item."""
    return [circle(0, 0, 50, fill=alpha(WHITE, 0.45), stroke=alpha(OUTLINE, 0.35), width=2)]


def source(m, sym, art):
    """A source: 1 resting, 2 taken (a faint shape where it stood)."""
    s = m.symbol(sym, frames=2)
    s.draw(mat())
    s.draw(art, frames=1)
    s.draw(art, frames=2, keys=[key(2, alpha=0.25)])
    return s


def receiver(m, sym, empty, full, poured, colour, frames):
    """A target that becomes a source: 1 before use, 2 receiving (child a2), 3 ready, 4 taken."""
    s = m.symbol(sym, frames=4)
    s.draw(mat())
    s.draw(empty, frames=1)
    s.place(tipping(m, sym + "_a2", poured, colour, frames, empty, full), "a2", frames=2)
    s.draw(full, frames=3)
    s.draw(full, frames=4, keys=[key(4, alpha=0.25)])
    return s


def still_item(m, sym, art):
    """A drag item of one picture: its source shows what is taken."""
    return m.symbol(sym).draw(art)


def bowl_holder(m, sym, additions):
    """A bowl: 1 empty; each addition i an animation on frame 2i (child a2i), then its resting
    frame 2i + 1. `additions` lists (art, colour, length)."""
    n = len(additions)
    s = m.symbol(sym, frames=1 + 2 * n)
    cols = [c for _, c, _ in additions]
    s.draw(mixing_bowl([]), frames=1)
    for i, (art, colour, length) in enumerate(additions, 1):
        s.place(tipping(m, "%s_a%d" % (sym, 2 * i), art, colour, length, mixing_bowl(cols[:i - 1]),
                        mixing_bowl(cols[:i])), "a%d" % (2 * i), frames=2 * i)
        s.draw(mixing_bowl(cols[:i]), frames=2 * i + 1)
    return s


def steaming(m, sym, under, frames):
    """A wait: steam rises over what lies beneath."""
    s = m.symbol(sym, frames=frames, plays=True, stops=(frames,))
    s.draw(under)
    for i, dx in enumerate((-40, 0, 40)):
        s.draw(steam_wisp(), keys=[key(1, x=dx, y=-20, alpha=0), key(frames // 2, x=dx, y=-70 - 10 * i, alpha=0.8),
                                   key(frames, x=dx, y=-110, alpha=0)])
    return s


def stove_holder(m, sym, frames, on_frames, off_frames):
    """A stove with its pan, drawn about the pan's middle. `frames` lists, for each frame, (lit,
    colours in the pan, animation) where the animation is None, ("add", art, colour, length),
    ("wait", length) or ("off", length); the switch parts sit on the knob on their frames."""
    s = m.symbol(sym, frames=len(frames))
    for f, (lit, cols, anim) in enumerate(frames, 1):
        here = stove_at(cols, lit)
        if anim is None:
            s.draw(here, frames=f)
        elif anim[0] == "add":
            _, art, colour, length = anim
            after = stove_at(cols + [colour], lit)
            s.place(tipping(m, "%s_a%d" % (sym, f), art, colour, length, here, after), "a%d" % f, frames=f)
        else:
            s.place(steaming(m, "%s_a%d" % (sym, f), here, anim[1]), "a%d" % f, frames=f)
    kx, ky = KNOB_AT[0] - PAN_AT[0], KNOB_AT[1] - PAN_AT[1]
    s.place(hot_spot(m, 110, 60), "hiton1_mc", frames=on_frames, x=kx, y=ky)
    s.place(hot_spot(m, 110, 60), "hitoff1_mc", frames=off_frames, x=kx, y=ky)
    return s


def plate_holder(m, sym, extra_ghost=False):
    """A plate: 1 empty, 2 the food arriving (child a2), 3 served; 4 (with `extra_ghost`) a faint
    plate waiting for the food."""
    s = m.symbol(sym, frames=4 if extra_ghost else 3)
    s.draw(plate(r=90), frames=1)
    s.place(slide_animation(m, sym + "_a2", dish_pad_thai(s=0.8), (260, -120), (0, 0), under=plate(r=90),
                            frames={"platee_mc": 55, "platee1_mc": 40}.get(sym, 95), plays=True), "a2", frames=2)
    s.draw(dish_pad_thai(s=0.8), frames=3)
    if extra_ghost:
        s.draw(plate(r=90), frames=4, keys=[key(4, alpha=0.35)])
    return s


def pan_holder(m, sym, additions, taps):
    """The pan of the last step on its stove: 1 empty; four additions, two taps, each an
    animation on an even frame and a resting odd frame; 14 empty after serving."""
    s = m.symbol(sym, frames=14)
    cols = []
    s.draw(stove_at([], True), frames=1)
    steps = additions + taps
    for i, (art, colour, length) in enumerate(steps, 1):
        f = 2 * i
        before = list(cols)
        cols.append(colour)
        s.place(tipping(m, "%s_a%d" % (sym, f), art, colour, length, stove_at(before, True), stove_at(cols, True)),
                "a%d" % f, frames=f)
        s.draw(stove_at(cols, True), frames=f + 1)
    s.draw(stove_at([], False), frames=14)
    return s


def start_panel(m):
    """The intro card: it comes in, says what the game is about, and goes; frame 90 shows
    nothing."""
    s = m.symbol("startpanel", frames=90, stops=(1, 90))
    card = [box(400, 300, 520, 260, fill=CREAM, stroke=OUTLINE, width=4, r=24),
            label("Chicken Pad Thai", 400, 220, 460, 50, 34, True, legible(ORANGE)),
            label("Mix the sauces, soak the noodles,", 400, 290, 480, 34, 22, True, INK),
            label("fry everything in the pan", 400, 325, 480, 34, 22, True, INK),
            label("and serve it hot!", 400, 360, 480, 34, 22, True, INK)]
    # It slides in from the side, below the instruction panel's row, so it never hides it.
    s.draw(card, frames=(2, 89), keys=[key(2, x=-800), key(20, x=0), key(70, x=0), key(89, x=800)])
    return s


def reveal(m):
    """The instruction panel's frame 2: a sparkle runs across it for 15 frames."""
    return m.once("inst_reveal", lambda s: (setattr(s, "frames", 15), setattr(s, "plays", True),
                                            s.stop(15), s.draw(sparkle(), keys=[key(1, x=-200), key(15, x=200)])))


def instructions(m):
    s = instruction_panel(m, "inst_panel", INSTRUCTIONS, w=460)
    s.place(reveal(m), "a2", frames=2)
    return s


# ---------------------------------------------------------------------------------------------
# Screens

def looks(kind, colour, name):
    return look(kind, colour, name)


def place_sources(m, scr, key_, items):
    """Sources and their drag items, parked at x = 1000 level with their source."""
    for name, at, art in items:
        sym = art if isinstance(art, Symbol) else source(m, "%s_%s" % (key_, name), art)
        scr.place(sym, name, x=at[0], y=at[1])
    for name, at, art in items:
        drag = drag_name(name)
        shapes = art_of.get((key_, name), art)
        scr.place(still_item(m, "%s_%s" % (key_, drag), shapes), drag, x=1000, y=at[1])


def drag_name(name):
    for i, ch in enumerate(name):
        if ch.isdigit():
            return name[:i] + "0" + name[i:]
    return name


art_of = {}


def zone(m, scr, at):
    scr.place(hot_spot(m, ZONE[0], ZONE[1], "drop_zone"), "hitMC1_mc", x=at[0], y=at[1])


def screen(m, label_):
    scr = m.screen(label_)
    scr.draw(kitchen_bg())
    return scr


def two(m, key_, name, empty, full, poured, colour, frames):
    art_of[(key_, name)] = full
    return receiver(m, "%s_%s" % (key_, name), empty, full, poured, colour, frames)


def f1(m):
    scr = screen(m, "f1")
    tam, fish, sugar = look("jar", TAMARIND, "Tamarind"), look("bottle", FISH, "Fish"), look("shaker", WHITE, "Sugar")
    water = look("cup", "#cfe9f7", "Water")
    tam_water, jug, fish_jug = look("cup", TAMARIND, "Tamarind"), look("cup", "#eef4f7", "Jug"), look("cup", FISH, "Jug")
    scr.place(bowl_holder(m, "f1_bowl", [(tam_water, TAMARIND, 35), (fish_jug, FISH, 70), (sugar, WHITE, 70)]),
              "yellowbowlMC_mc", x=415, y=375)
    zone(m, scr, (415, 375))
    place_sources(m, scr, "f1", [
        ("item1_mc", L1, tam), ("item2_mc", R1, fish),
        ("item11_mc", (180, 510), two(m, "f1", "item11_mc", water, tam_water, tam, TAMARIND, 30)),
        ("item12_mc", (600, 375), two(m, "f1", "item12_mc", jug, fish_jug, fish, FISH, 75)),
        ("item13_mc", L2, sugar)])
    return scr


def f2(m):
    scr = screen(m, "f2")
    soy, water_jug, sugar = look("bottle", SOY, "Soy"), look("cup", "#cfe9f7", "Jug"), look("shaker", WHITE, "Sugar")
    flour, mixture = look("cup", "#fbfbf4", "Cornflour"), look("cup", "#8a6a4a", "Mixture")
    scr.place(bowl_holder(m, "f2_bowl", [(mixture, "#8a6a4a", 45), (water_jug, "#cfe9f7", 70), (sugar, WHITE, 50)]),
              "yellowbowlMC1_mc", x=390, y=390)
    zone(m, scr, (390, 390))
    place_sources(m, scr, "f2", [
        ("itemd1_mc", L1, soy),
        ("itemd11_mc", (180, 510), two(m, "f2", "itemd11_mc", flour, mixture, soy, SOY, 38)),
        ("itemd12_mc", L2, water_jug), ("itemd13_mc", R1, sugar)])
    return scr


def f3(m):
    scr = screen(m, "f3")
    lime, oil = look("bottle", LIME, "Lime"), look("bottle", OIL_C, "Oil")
    chicken, lime_chicken = look("plate", CHICKEN_C, "Chicken"), look("plate", "#e8d27a", "Chicken")
    tofu, oiled_tofu = look("plate", TOFU, "Tofu"), look("plate", "#f0d88a", "Tofu")
    garlic_ = [garlic(s=0.8)]
    oyster, fish = look("bottle", OYSTER, "Oyster"), look("bottle", FISH, "Fish")
    vinegar, chilli = look("bottle", "#f4f0e0", "Vinegar"), look("bottle", RED, "Chilli")
    paprika = look("shaker", "#d9542b", "Paprika")
    scr.place(bowl_holder(m, "f3_bowl", [
        (lime_chicken, CHICKEN_C, 70), (garlic_, GARLIC, 45), (oyster, OYSTER, 70), (oiled_tofu, TOFU, 70),
        (fish, FISH, 75), (vinegar, "#f4f0e0", 75), (chilli, RED, 85), (paprika, "#d9542b", 71)]),
        "yellowbowlMC2_mc", x=365, y=375)
    zone(m, scr, (365, 375))
    place_sources(m, scr, "f3", [
        ("itema1_mc", L1, lime), ("itema2_mc", L2, oil),
        ("itema11_mc", (180, 510), two(m, "f3", "itema11_mc", chicken, lime_chicken, lime, LIME, 89)),
        ("itema12_mc", R1, garlic_), ("itema13_mc", R2, oyster),
        ("itema14_mc", (540, 500), two(m, "f3", "itema14_mc", tofu, oiled_tofu, oil, OIL_C, 65)),
        ("itema15_mc", T1, fish), ("itema16_mc", T2, vinegar), ("itema17_mc", T3, chilli), ("itema18_mc", R3, paprika)])
    return scr


def f4(m):
    scr = screen(m, "f4")
    noodle, oil, water = look("noodles", NOODLE_C, ""), look("bottle", OIL_C, "Oil"), look("cup", "#cfe9f7", "Water")
    hot, soaked = look("cup", "#dff1fa", "Hot water"), look("noodles", "#f7ecc4", "")
    o, w, n = OIL_C, "#cfe9f7", NOODLE_C
    frames = [(False, [], None), (False, [], None), (True, [], None), (True, [o], None),
              (True, [o], ("add", water, w, 75)), (True, [o, w], None), (True, [o, w], ("add", soaked, n, 50)),
              (True, [o, w, n], ("wait", 120)), (True, [o, w, n], None), (False, [o, w, n], ("wait", 25))]
    scr.place(stove_holder(m, "f4_stove", frames, 2, 9), "stove1_mc", x=PAN_AT[0], y=PAN_AT[1])
    zone(m, scr, PAN_AT)
    place_sources(m, scr, "f4", [
        ("itemb1_mc", L1, noodle), ("itemb11_mc", L2, oil), ("itemb12_mc", R1, water),
        ("itemb13_mc", (160, 520), two(m, "f4", "itemb13_mc", hot, soaked, noodle, NOODLE_C, 60))])
    return scr


def serving_screen(m, label_, stove_name, plate_name, names, looks_, lengths):
    scr = screen(m, label_)
    cols = [c for _, c in looks_]
    frames = [(False, [], None), (True, [], None), (True, cols[:1], None),
              (True, cols[:1], ("add", looks_[1][0], cols[1], lengths[0])), (True, cols[:2], None),
              (True, cols[:2], ("add", looks_[2][0], cols[2], lengths[1])), (True, cols[:3], None),
              (True, cols[:3], ("add", looks_[3][0], cols[3], lengths[2])), (True, cols, None),
              (False, cols, None), (False, [], None)]
    scr.place(plate_holder(m, plate_name), plate_name, x=150, y=500)
    scr.place(stove_holder(m, label_ + "_stove", frames, 1, 9), stove_name, x=PAN_AT[0], y=PAN_AT[1])
    zone(m, scr, PAN_AT)
    place_sources(m, scr, label_, [(n, at, art) for n, at, (art, _) in zip(names, (L1, L2, R1, R3), looks_)])
    return scr


def f5(m):
    return serving_screen(m, "f5", "stove2_mc", "platee_mc", ["itemc11_mc", "itemc12_mc", "itemc13_mc", "itemc14_mc"],
                          [(look("bottle", OIL_C, "Oil"), OIL_C), ([garlic(s=0.8)], GARLIC),
                           (look("plate", TOFU, "Tofu"), TOFU), (look("bottle", SAUCE_C, "Sauce"), SAUCE_C)],
                          (91, 50, 65))


def f6(m):
    return serving_screen(m, "f6", "stove3_mc", "platee1_mc", ["iteme11_mc", "iteme12_mc", "iteme13_mc", "iteme14_mc"],
                          [(look("bottle", OIL_C, "Oil"), OIL_C), ([garlic(s=0.8)], GARLIC),
                           (look("plate", CHICKEN_C, "Chicken"), CHICKEN_C),
                           (look("bottle", SAUCE_C, "Sauce"), SAUCE_C)],
                          (60, 45, 65))


def f7(m):
    scr = screen(m, "f7")
    oil, gar = look("bottle", OIL_C, "Oil"), [garlic(s=0.8)]
    chick, sauce = look("plate", CHICKEN_C, "Chicken"), look("bottle", SAUCE_C, "Sauce")
    tofu, oyster, sprouts = look("plate", TOFU, "Tofu"), look("bottle", OYSTER, "Oyster"), [bean_sprouts(s=0.8)]
    o, g, c, s_, t, oy, sp = OIL_C, GARLIC, CHICKEN_C, SAUCE_C, TOFU, OYSTER, SPROUT
    frames = [(False, [], None), (True, [], None), (True, [o], None), (True, [o], ("add", gar, g, 40)),
              (True, [o, g], None), (True, [o, g], ("add", chick, c, 60)), (True, [o, g, c], None),
              (True, [o, g, c], ("add", sauce, s_, 50)), (True, [o, g, c, s_], None),
              (True, [o, g, c, s_], ("add", tofu, t, 55)), (True, [o, g, c, s_, t], None),
              (True, [o, g, c, s_, t], ("add", oyster, oy, 70)), (True, [o, g, c, s_, t, oy], None),
              (True, [o, g, c, s_, t, oy], ("add", sauce, s_, 65)), (True, [o, g, c, s_, t, oy, s_], None),
              (True, [o, g, c, s_, t, oy, s_], ("add", sprouts, sp, 51)), (True, [o, g, c, s_, t, oy, s_, sp], None),
              (True, [o, g, c, s_, t, oy, s_, sp], ("add", sauce, s_, 65)),
              (True, [o, g, c, s_, t, oy, s_, sp, s_], None), (False, [o, g, c, s_, t, oy, s_, sp, s_], ("wait", 20))]
    scr.place(stove_holder(m, "f7_stove", frames, 1, 19), "stove4_mc", x=PAN_AT[0], y=PAN_AT[1])
    zone(m, scr, PAN_AT)
    place_sources(m, scr, "f7", [
        ("itemf11_mc", L1, oil), ("itemf12_mc", L2, gar), ("itemf13_mc", R1, chick), ("itemf14_mc", R3, sauce),
        ("itemf15_mc", R2, tofu), ("itemf16_mc", T1, oyster), ("itemf17_mc", T2, sprouts)])
    return scr


def f8(m):
    scr = screen(m, "f8")
    eggs, cup, beaten = look("eggs", EGG_C, ""), look("cup", "#f4efe6", "Cup"), look("cup", EGG_C, "Eggs")
    oil, onion_ = look("bottle", OIL_C, "Oil"), [spring_onion(s=1.2)]
    peanut, sauce = [peanuts(s=1.2)], look("bottle", SAUCE_C, "Sauce")
    o, e, on, p, s_ = OIL_C, EGG_C, ONION_G, PEANUT, SAUCE_C
    frames = [(False, [], None), (False, [], None), (True, [], None), (True, [o], None),
              (True, [o], ("add", beaten, e, 45)), (True, [o, e], None), (True, [o, e], ("add", onion_, on, 45)),
              (True, [o, e, on], None), (True, [o, e, on], ("add", peanut, p, 33)), (True, [o, e, on, p], None),
              (True, [o, e, on, p], ("add", sauce, s_, 65)), (True, [o, e, on, p, s_], None),
              (False, [o, e, on, p, s_], ("wait", 25))]
    scr.place(stove_holder(m, "f8_stove", frames, 2, 12), "stove5_mc", x=PAN_AT[0], y=PAN_AT[1])
    zone(m, scr, PAN_AT)
    place_sources(m, scr, "f8", [
        ("itemg1_mc", L2, eggs), ("itemg11_mc", L1, oil),
        ("itemg12_mc", (115, 510), two(m, "f8", "itemg12_mc", cup, beaten, eggs, EGG_C, 55)),
        ("itemg13_mc", R1, onion_), ("itemg14_mc", R2, peanut), ("itemg15_mc", R3, sauce)])
    return scr


def tap(m, sym, art):
    """A tap element: 1 ready, 2 used."""
    s = m.symbol(sym, frames=2)
    s.draw(mat())
    s.draw(art, frames=1)
    s.draw(art, frames=2, keys=[key(2, alpha=0.3)])
    return s


def f9(m):
    scr = screen(m, "f9")
    noodle, sprouts = look("noodles", NOODLE_C, ""), [bean_sprouts(s=0.8)]
    chick, sauce = look("plate", "#e9b27a", "Chicken"), look("bottle", SAUCE_C, "Sauce")
    peanut, onion_ = [peanuts(s=1.2)], [spring_onion(s=1.2)]
    scr.place(plate_holder(m, "platee2_mc", True), "platee2_mc", x=150, y=500)
    scr.place(pan_holder(m, "f9_pan", [(noodle, NOODLE_C, 50), (sprouts, SPROUT, 55), (chick, "#e9b27a", 75),
                                       (sauce, SAUCE_C, 65)], [(peanut, PEANUT, 15), (onion_, ONION_G, 15)]),
              "panMc_mc", x=PAN_AT[0], y=PAN_AT[1])
    zone(m, scr, PAN_AT)
    place_sources(m, scr, "f9", [
        ("itemh11_mc", L1, noodle), ("itemh12_mc", L2, sprouts), ("itemh13_mc", R1, chick), ("itemh16_mc", R3, sauce)])
    scr.place(tap(m, "f9_itemh14", peanut), "itemh14_mc", x=R2[0], y=R2[1])
    scr.place(tap(m, "f9_itemh15", onion_), "itemh15_mc", x=T1[0], y=T1[1])
    return scr


def endpage(m):
    scr = screen(m, "endpage")
    scr.draw(banner(520, 90, ORANGE, x=400, y=120), outlined_label("Well done!", 400, 120, 500, 86, 40, WHITE, OUTLINE),
             ellipse(400, 420, 170, 24, fill=alpha(BLACK, 0.15)), dish_pad_thai(x=400, y=320, s=1.3))
    scr.place(replay_button(m), "replayBut", x=400, y=520)
    return scr


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Chicken Pad Thai", dish_pad_thai, play="playBut", intro="step_panel", colour=ORANGE,
                 wall=WALL_P)
    steps = [make(m) for make in (f1, f2, f3, f4, f5, f6, f7, f8, f9)]
    fin = endpage(m)
    first, last = steps[0], steps[-1]
    m.main.place(instructions(m), "inst", frames=(first.first, last.last), x=400, y=56)
    arrows = arrow_hint(m, "arrow_padthai", ARROWS)
    for scr in steps:
        scr.place(arrows, "arrowMc")
    m.main.place(more_games_button(m), "moregames", frames=(first.first, fin.last), x=690, y=565)
    first.place(start_panel(m), "startpanel_mc")
    for scr in steps + [fin]:
        scr.place(step_panel(m), "maskanim")
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, m.main.frames]
    return m
