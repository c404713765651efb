"""Baked garlic parmesan chicken: the title screen, eight cooking screens `f1` to `f8` and the
final screen `endpage`.

Most carries start with a tap on a hot spot and end with a later release over a drop zone; the
drop is tested on the tap that picks up too, so a hot spot always lies further from the zone of
what it hands out than that item's half width. Drag items wait off the stage (x = 1000) until
they are picked up. Each screen has its own arrow hint, whose frames point where that screen's
logic means, and its own step panel; the instruction panel, the link buttons and the sound toggle
stay across the cooking screens."""

import movielib
from movielib import *

KEY = "bakedgarlicparmesanchicken"
EFFECTS = ["btn", "btns", "finish", "panel", "mixer", "mix", "apply"]

TOP = 285  # where the wall meets the worktop
PARKED = 1000
ARROW_FRAMES = 27
MARINADE = "#e9c46a"
SPICE = "#c8642c"
BUTTER_SAUCE = "#f6d26b"
GOLDEN = "#e8a443"
DOTS = "#2f7d32"

INSTRUCTIONS = {
    1: "Let's cook!",
    2: "Cut the chicken and put it in the bowl",
    3: "Cut along the dotted line with the knife",
    4: "Put the pieces in the bowl",
    5: "Put the chicken in the marinade",
    6: "Tap the next spice jar",
    7: "Take the spoon",
    8: "Put the spoonful in the bowl",
    9: "Pour the spices over the chicken",
    10: "Lay the chicken on the plate",
    11: "Melt the butter in the pan",
    12: "Add the garlic to the bowl",
    13: "Now put it in the bowl",
    14: "Put the breadcrumbs in the bowl",
    15: "Add the parmesan to the bowl",
    16: "Spoon the crumbs onto the plate",
    17: "One more spoonful on the plate",
    18: "Take a piece of chicken",
    19: "Dip it in the butter, then the crumbs",
    20: "Put it in the baking dish",
    21: "Open the oven door",
    22: "Put the dish in the oven",
    23: "Turn the oven on",
    24: "Baking... wait a little",
    25: "Turn the oven off",
    26: "Sprinkle the parsley on top",
}

# Where things lie, screen by screen (centres of their pictures; hot spots and zones lie over
# them).
F1 = dict(tray=(115, 380), board=(400, 370), bowl=(675, 385), knife=(420, 520))
F2 = dict(bowl=(170, 390), dish=(560, 390))
F3 = dict(jar=(110, 215), spoon=(120, 445), bowl=(400, 390), plate=(670, 400))
F4 = dict(dish=(170, 390), plate=(560, 390))
F5 = dict(pan=(300, 330), bowl=(520, 330), butter=(645, 510), garlic=(165, 420))
F6 = dict(bowl=(400, 300), plate=(620, 300), crumbs=(160, 420), cheese=(620, 415), spoon=(270, 500))
F7 = dict(plate=(105, 400), butter=(300, 400), crumbs=(495, 400), dish=(685, 400))
F8 = dict(oven=(453, 380), dish=(453, 437), tray=(118, 455), bowl=(690, 470), switch=(560, 283))

# Arrow hints per screen: frame -> (tip x, tip y, the way it points).
ARROWS = {
    "f1": {2: (115, 325, "down"), 3: (400, 300, "down"), 4: (400, 300, "down"), 5: (675, 335, "down")},
    "f2": {6: (170, 330, "down"), 7: (560, 320, "down")},
    "f3": {8: (180, 215, "left"), 9: (190, 445, "left"), 10: (400, 320, "down"), 11: (670, 345, "down")},
    "f4": {12: (170, 330, "down"), 13: (560, 320, "down")},
    "f5": {14: (645, 465, "down"), 15: (300, 270, "down"), 16: (165, 375, "down"), 17: (520, 275, "down")},
    "f6": {15: (700, 360, "left"), 16: (160, 378, "down"), 17: (400, 240, "down"), 18: (270, 458, "down")},
    "f7": {19: (105, 345, "down"), 20: (300, 345, "down"), 21: (495, 345, "down"), 22: (685, 345, "down")},
    "f8": {23: (453, 330, "down"), 24: (118, 385, "down"), 25: (453, 330, "down"), 26: (592, 283, "left"),
           27: (690, 420, "down")},
}


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def worktop(wall="#fbe9cf"):
    """The kitchen over the worktop: a tiled wall down to TOP, the wooden worktop below."""
    return movielib.worktop(wall, TOP, tile=0.5, skirting=14, wood=0.12, grain=(350, 420, 505, 575),
                            grain_shade=0.07)


@picture
def shadow(w=160):
    return [ellipse(0, 0, w / 2, w * 0.1, fill=alpha(BLACK, 0.14))]


@picture
def tray():
    """A white serving tray, centred on the origin (about 180 x 120)."""
    return [box(0, 5, 180, 120, fill=shade("#dfe8ee", 0.2), r=18),
            box(0, 0, 180, 120, fill="#eef3f6", stroke=OUTLINE, width=3, r=18),
            box(0, 0, 156, 96, stroke="#cfdbe3", width=3, r=12)]


@picture
def strips(colour=CHICKEN, n=4, spread=1.0):
    """The chicken cut in `n` pieces, lying side by side."""
    out = []
    for i in range(n):
        px = (-1.5 + i) * 36 * spread
        out.append(smooth(wobble(px, 4 * math.sin(i * 2.1), 16, 34, 9, 0.1, i), fill=colour, stroke=OUTLINE,
                          width=2.5))
        out.append(line([(px - 4, -20), (px + 2, 14)], stroke=alpha(WHITE, 0.45), width=3))
    return out


@picture
def pieces(colour=CHICKEN, spread=1.0, n=7):
    """Bite-sized chicken pieces in a heap, centred on the origin."""
    spots = ((-40, -6), (-10, -14), (22, -8), (46, 2), (-26, 10), (6, 10), (34, 14))
    return [chicken_piece(colour, phase=i, x=px * spread, y=py * spread) for i, (px, py) in enumerate(spots[:n])]


@picture
def seasoned_pieces(colour=CHICKEN, spread=1.0):
    return [pieces(colour, spread), flecks(SPICE, 14, 96 * spread, 26 * spread, 2.2, seed=2),
            flecks("#2f2622", 8, 90 * spread, 24 * spread, 1.6, seed=5)]


@picture
def dotted_line(x0, x1, y=0, colour=DOTS):
    """The marked cut path: dashes from x0 to x1, a green start dot and a red end bar."""
    out = []
    n = int((x1 - x0) // 22)
    for i in range(n):
        a = x0 + i * 22 + 4
        out.append(line([(a, y), (min(a + 12, x1), y)], stroke=colour, width=5))
    out += [circle(x0, y, 11, fill=GREEN, stroke=OUTLINE, width=2.5),
            box(x1 + 4, y, 10, 34, fill=RED, stroke=OUTLINE, width=2.5, r=4)]
    return out


@picture
def cutting_knife():
    """The knife held for the cut: the blade's edge at the origin, the handle up to the right."""
    return [knife(rot=-35, x=62, y=-52, s=0.8)]


@picture
def dish_of(*contents, colour="#f4efe6", inside=MARINADE, w=200):
    """A shallow dish seen a little from above, with what lies in it."""
    return [bowl(colour, inside=inside, w=w), list(contents)]


@picture
def spoonful(colour=SPICE):
    return [spoon(s=0.55, rot=-10), blob(12, 7, colour, outline=False, x=-35, y=-6)]


@picture
def crumbs_plate(full=True):
    return [plate(r=80), breadcrumbs(w=100, h=40, y=-2) if full else [],
            grated_cheese(n=10, w=80, h=26) if full else []]


@picture
def coated(colour=CRUMB):
    """A piece of chicken coated in parmesan crumbs."""
    return [smooth(wobble(0, 0, 26, 18, 9, 0.12, 1), fill=colour, stroke=OUTLINE, width=2.5),
            flecks(shade(colour, 0.3), 8, 36, 20, 2, seed=3), flecks("#fff1b0", 5, 30, 16, 2, seed=6)]


@picture
def buttered():
    return [chicken_piece(tint(BUTTER_SAUCE, 0.3), phase=1, s=1.3),
            ellipse(-6, -4, 8, 3, fill=alpha(WHITE, 0.6))]


@picture
def butter_pat():
    return [plate(r=46), butter(s=0.55, y=-4)]


@picture
def saucepan(inside=None):
    """A small saucepan on a hob ring."""
    return [ellipse(0, 50, 90, 20, fill="#3a3f46", stroke="#15181b", width=3),
            pot(DARK_STEEL, inside=inside, s=0.55)]


@picture
def parsley_bowl():
    return [bowl("#8fd18b", inside=PARSLEY, w=110), flecks(DARK_GREEN, 10, 70, 10, 2.5, y=2)]


@picture
def baking_tray_of(n, colour=CRUMB, golden=False):
    """The baking dish with `n` coated pieces in it."""
    c = GOLDEN if golden else colour
    out = [baking_dish(inside="#f3e6cf", w=190, h=124)]
    for i, (px, py) in enumerate(((-46, -24), (40, -24), (-46, 24), (40, 24))[:n]):
        out.append(coated(c, x=px, y=py, s=1.2))
    return out


@picture
def oven_body(light=False):
    """The oven: body, control strip with the dial, the door with its window (the door's middle
    lies at the dish's place in the oven)."""
    glow = alpha("#ffb347", 0.55) if light else alpha("#1d2126", 0.75)
    return [box(0, 10, 330, 270, fill=shade(STEEL, 0.35), r=20),
            box(0, 0, 330, 270, fill="#e9edf0", stroke=OUTLINE, width=3, r=20),
            box(0, -103, 300, 40, fill="#cfd6dc", stroke=OUTLINE, width=2, r=10),
            circle(-110, -103, 10, fill=RED if light else "#7a7f85", stroke=OUTLINE, width=2),
            label("OVEN", -40, -103, 90, 24, 18, True, INK),
            box(0, 57, 270, 150, fill="#444b53", stroke=OUTLINE, width=3, r=12),
            box(0, 57, 220, 100, fill=glow, stroke="#15181b", width=3, r=8)]


@picture
def oven_door_open():
    """The door let down in front of the oven: the cavity with its rack shows."""
    return [box(0, 57, 270, 150, fill="#2b3036", stroke=OUTLINE, width=3, r=12),
            line([(-120, 95), (120, 95)], stroke=STEEL, width=4),
            line([(-120, 70), (120, 70)], stroke=STEEL, width=2),
            box(0, 150, 280, 34, fill="#444b53", stroke=OUTLINE, width=3, r=8),
            rect(-60, 140, 120, 10, fill=STEEL, stroke=OUTLINE, width=2, r=5)]


@picture
def dial(on=False):
    a = math.radians(90 if on else 0)
    return [circle(0, 0, 18, fill="#3b3f45", stroke=OUTLINE, width=3),
            line([(0, 0), (14 * math.sin(a), -14 * math.cos(a))], stroke=WHITE, width=4),
            name_tag("ON" if on else "OFF", 0, 30, 13, GREEN if on else RED, w=50, h=18)]


# ---------------------------------------------------------------------------------------------
# Shared symbols and helpers


def hot(m, w, h):
    return hot_spot(m, w, h)


def rest_symbol(m, sym, frames, pictures, stops=()):
    """A symbol that shows pictures[i] on frame i + 1 and holds the last one to `frames`."""
    s = m.symbol(sym, frames=frames, stops=stops)
    for i, p in enumerate(pictures):
        last = frames if i == len(pictures) - 1 else i + 1
        if p is not None:
            s.draw(p, frames=(i + 1, last))
    return s


def arrows(m, screen):
    pts = [ARROWS[screen].get(f) for f in range(2, ARROW_FRAMES + 1)]
    return arrow_hint(m, "arrow_" + screen, pts)


def carried(m, sym, frames):
    """A drag item: frames[i] (a picture, or None for nothing) on frame i + 1, each lifted as
    carried."""
    s = m.symbol(sym, frames=len(frames))
    for i, p in enumerate(frames):
        if p is not None:
            held(s, p, i + 1)
    return s


# ---------------------------------------------------------------------------------------------
# Screens


def f1(m):
    scr = m.screen("f1")
    scr.draw(worktop(), shadow(200, x=F1["tray"][0], y=F1["tray"][1] + 64))
    bx, by = F1["board"]
    tx, ty = F1["tray"]
    # The board, and the tray the chicken waits on: both are the plate's pictures, so that the
    # tray is empty while the chicken is carried.
    plate_ = m.symbol("cutting_plate", frames=105, stops=(104, 105), labels={"cut1": 3, "play1": 4})
    off = (tx - bx, ty - by)
    plate_.draw(cutting_board(320, 190), tray(x=off[0], y=off[1]))
    plate_.draw(chicken_breast(x=off[0], y=off[1] - 4), frames=1)
    plate_.draw(box(0, 0, 300, 170, stroke=alpha(YELLOW, 0.9), width=6, r=18), frames=2)
    whole = chicken_breast(s=1.25)
    plate_.draw(whole, frames=(3, 14))
    plate_.draw(dotted_line(-112, 112), frames=3)
    # The cut: the chicken falls apart in four pieces (15), then each piece in two (53).
    plate_.draw(strips(n=4, spread=0.9), frames=(15, 52), keys=tween(15, 24, dict(sx=0.8), dict(sx=1.1), "out"))
    plate_.draw(sparkle(WHITE, 14, x=0, y=-40), frames=(4, 14), keys=pop_in(4, 14, (0, -40)))
    plate_.draw(pieces(spread=1.4), frames=(53, 104), keys=tween(53, 62, dict(s=0.8), {}, "out"))
    plate_.draw(sparkle(WHITE, 14, x=60, y=-40), frames=(53, 63), keys=pop_in(53, 63, (60, -40)))
    plate_.draw(line([(-110, 0), (110, 0)], stroke=alpha(WHITE, 0.8), width=6), frames=(4, 14),
                keys=tween(4, 14, dict(alpha=1), dict(alpha=0)))
    # Start zone, path zone and end zone: the blade has to enter the start zone on the path, run
    # along it and rest in the end zone for two moves.
    plate_.place(hot(m, 50, 70), "hit", x=-112)
    plate_.place(hot(m, 250, 56), "hit1")
    plate_.place(hot(m, 50, 70), "hit111", x=116)
    scr.place(plate_, "plate1_mc", x=bx, y=by)

    ox, oy = F1["bowl"]
    bowl_ = m.symbol("mix_bowl", frames=65, stops=(65,))
    bowl_.draw(bowl("#f4efe6", inside="#e9e2d4", w=190), frames=(1, 65))
    falling(bowl_, pieces(spread=0.8), 2, 14, (0, -120), (0, -4), n=1)
    bowl_.draw(pieces(spread=0.9, y=-4), frames=(15, 65))
    bowl_.draw(shaker(WHITE, STEEL, "Salt", s=0.6), frames=(16, 40), keys=shake(16, 40, (-40, -80), dy=8))
    bowl_.draw(flecks(SPICE, 14, 100, 22, 2.2, seed=2, y=-4), frames=(30, 65), keys=fade_in(30, 40))
    stirring(bowl_, 42, 64)
    scr.place(bowl_, "bowl1_mc", x=ox, y=oy)

    scr.place(hot(m, 150, 110), "hitt1_mc", x=tx, y=ty)
    scr.place(hot(m, 240, 150), "hitt2_mc", x=bx, y=by)
    scr.place(hot(m, 150, 110), "hitt3_mc", x=ox, y=oy - 10)

    knife_ = m.symbol("cutting_knife", frames=3)
    knife_.draw(cutting_knife(), frames=(1, 2))
    knife_.draw(cutting_knife(), sparkle(WHITE, 12, x=80, y=-70), frames=3)
    knife_.place(hot(m, 14, 14), "hit")
    scr.place(knife_, "dragger_mc", x=F1["knife"][0], y=F1["knife"][1])

    scr.place(carried(m, "chicken_carried", [chicken_breast(), pieces(spread=0.8), None]), "itemdrag1_mc",
              x=PARKED, y=by)


def f2(m):
    scr = m.screen("f2")
    scr.draw(worktop())
    sx, sy = F2["bowl"]
    dx, dy = F2["dish"]
    off = (sx - dx, sy - dy)
    ani = m.symbol("marinating", frames=70, stops=(70,))
    marinade = dish_of(sauce_pool(MARINADE, 80, 16, y=2), garlic_clove(x=-50, y=0, s=0.5), w=230)
    ani.draw(marinade, frames=(1, 70))
    chicken_bowl = [bowl("#f4efe6", inside="#e9e2d4", w=160), seasoned_pieces(spread=0.7, y=-4)]
    ani.draw(chicken_bowl, frames=1, keys=[key(1, x=off[0], y=off[1])])
    ani.draw(bowl("#f4efe6", inside="#e9e2d4", w=160), frames=(3, 40),
             keys=tween(3, 12, dict(x=-60, y=-110), dict(x=-60, y=-110, rot=70), "out"))
    falling(ani, seasoned_pieces(spread=0.7), 10, 26, (-20, -80), (0, -4), n=2)
    ani.draw(seasoned_pieces(spread=1.0, y=-2), frames=(26, 70))
    stirring(ani, 28, 69, rx=40)
    scr.place(ani, "chickani_mc", x=dx, y=dy)
    scr.place(hot(m, 150, 110), "hit11_mc", x=sx, y=sy)
    scr.place(hot(m, 200, 120), "hit12_mc", x=dx, y=dy)
    scr.place(carried(m, "chicken_bowl", [chicken_bowl, None]), "chickdrag_mc", x=PARKED, y=sy)


def f3(m):
    scr = m.screen("f3")
    scr.draw(worktop(), wall_shelf(200, x=F3["jar"][0] + 20, y=F3["jar"][1] + 50))
    jx, jy = F3["jar"]
    bx, by = F3["bowl"]
    px, py = F3["plate"]
    spices = [(SPICE, "Paprika"), ("#f4efe3", "Garlic"), ("#2f2622", "Pepper"), ("#3f9b36", "Herbs")]
    ani = m.symbol("spice_bowl", frames=71, stops=(11, 21, 31, 70))
    jar_at = (jx - bx, jy - by)
    for turn, (colour, name) in enumerate(spices):
        first = turn * 10 + 1
        last = first + 9 if turn < 3 else 70
        lid = RED if turn % 2 == 0 else BLUE
        ani.draw(jar(colour, lid, name, s=0.8, x=jar_at[0], y=jar_at[1]), frames=first)
        ani.draw(jar(colour, lid, name, s=0.8, x=jar_at[0], y=jar_at[1]), frames=(first + 1, last),
                 keys=[key(first + 1, y=-14)])
        ani.draw(sparkle(x=jar_at[0] + 40, y=jar_at[1] - 50), frames=first + 1)
        falling(ani, blob(14, 7, colour, outline=False), first + 2, first + 8, (0, -90), (0, -6), n=1)
        ani.draw(blob(40 - turn * 6, 10, colour, outline=False, y=-4 - turn * 2), frames=(first + 9, 70))
    ani.draw(bowl("#f8d0a8", inside="#f1e2c6", w=170), frames=(1, 71))
    # The four spices go in under the bowl's rim: redraw them over the inside.
    for turn, (colour, _) in enumerate(spices):
        ani.draw(blob(44 - turn * 7, 9, colour, outline=False, y=-2 - turn * 3), frames=(turn * 10 + 10, 70))
    stirring(ani, 40, 69)
    scr.place(ani, "bowlani_mc", x=bx, y=by)

    dish = m.symbol("seasoned_dish", frames=50, stops=(50,))
    full = dish_of(sauce_pool(MARINADE, 80, 16, y=2), seasoned_pieces(spread=1.0, y=-2), w=230)
    dish.draw(full, frames=(1, 50))
    dish.draw(bowl("#f8d0a8", inside=SPICE, w=140), frames=(2, 30),
              keys=tween(2, 10, dict(x=-70, y=-110), dict(x=-70, y=-110, rot=80), "out"))
    falling(dish, flecks(SPICE, 16, 60, 14, 3), 8, 24, (-30, -70), (0, -4), n=3)
    dish.draw(flecks(SPICE, 30, 150, 30, 2.5, y=-2), frames=(24, 50))
    stirring(dish, 26, 49, rx=40)
    scr.place(dish, "bowl2_mc", x=px, y=py)

    scr.place(hot(m, 110, 110), "hit21_mc", x=jx, y=jy)
    spoon_ = m.symbol("spoon_rest", frames=2)
    spoon_.draw(ellipse(0, 8, 70, 16, fill="#dfe8ee", stroke=OUTLINE, width=2))
    spoon_.draw(spoon(s=0.6), frames=1)
    spoon_.draw(box(0, 0, 150, 70, fill=HOT))
    scr.place(spoon_, "hit22_mc", x=F3["spoon"][0], y=F3["spoon"][1])
    scr.place(hot(m, 170, 110), "hit23_mc", x=bx, y=by - 10)
    scr.place(hot(m, 180, 110), "hit24_mc", x=px, y=py)
    scr.place(carried(m, "spice_carried", [spoonful(), bowl("#f8d0a8", inside=SPICE, w=140), None]),
              "itemdrag2_mc", x=PARKED, y=by)


def f4(m):
    scr = m.screen("f4")
    scr.draw(worktop())
    sx, sy = F4["dish"]
    px, py = F4["plate"]
    off = (sx - px, sy - py)
    ani = m.symbol("laying_out", frames=60, stops=(60,))
    ani.draw(plate(r=110), frames=(1, 60))
    full = dish_of(sauce_pool(MARINADE, 80, 16, y=2), seasoned_pieces(spread=1.0, y=-2), w=230)
    ani.draw(full, frames=1, keys=[key(1, x=off[0], y=off[1])])
    ani.draw(dish_of(sauce_pool(MARINADE, 80, 16, y=2), w=230), frames=(3, 30),
             keys=tween(3, 8, dict(x=-40, y=-120, s=0.6), dict(x=-40, y=-120, s=0.6, rot=60), "out"))
    falling(ani, seasoned_pieces(spread=0.6), 6, 22, (-30, -90), (0, 0), n=2)
    layout = [chicken_piece(CHICKEN, phase=i, x=x, y=y, s=1.3) for i, (x, y) in
              enumerate(((-40, -20), (30, -22), (-36, 22), (34, 20)))]
    ani.draw(layout, frames=(22, 60), keys=tween(22, 34, dict(s=0.7), {}, "out"))
    ani.draw(flecks(SPICE, 14, 110, 50, 2.2), frames=(30, 60), keys=fade_in(30, 40))
    ani.draw(sparkle(x=80, y=-50), frames=(50, 60), keys=pop_in(50, 60, (80, -50)))
    scr.place(ani, "chickani1_mc", x=px, y=py)
    scr.place(hot(m, 170, 110), "hit31_mc", x=sx, y=sy)
    scr.place(hot(m, 200, 130), "hit32_mc", x=px, y=py)
    scr.place(carried(m, "chicken_dish", [full, None]), "chickdrag1_mc", x=PARKED, y=sy)


def f5(m):
    scr = m.screen("f5")
    scr.draw(worktop())
    ax, ay = (F5["pan"][0] + F5["bowl"][0]) / 2, F5["pan"][1]
    pan_at = (F5["pan"][0] - ax, 0)
    bowl_at = (F5["bowl"][0] - ax, 0)
    ani = m.symbol("garlic_butter", frames=150, stops=(54, 105, 150))
    ani.draw(saucepan(x=pan_at[0], y=pan_at[1]), frames=(1, 150))
    ani.draw(bowl("#f4efe6", inside="#f1e9da", w=170, x=bowl_at[0], y=bowl_at[1] + 10), frames=(1, 150))
    # The butter melts in the pan and is poured into the bowl.
    ani.draw(butter(s=0.45, x=pan_at[0], y=-40), frames=(2, 20), keys=tween(2, 20, dict(x=pan_at[0], y=-40),
                                                                            dict(x=pan_at[0], y=-32, sy=0.3)))
    ani.draw(flame(s=0.9, x=pan_at[0], y=48), frames=(5, 54))
    ani.draw(ellipse(pan_at[0], -30, 44, 8, fill=BUTTER_SAUCE), frames=(20, 36))
    stirring(ani, 21, 35, at=(pan_at[0], -40), rx=22, ry=5)
    ani.draw(saucepan(inside=BUTTER_SAUCE), frames=(37, 53),
             keys=tween(37, 45, dict(x=pan_at[0]), dict(x=bowl_at[0] - 60, y=-80, rot=50), "out"))
    ani.draw(box(0, 0, 12, 60, fill=BUTTER_SAUCE, r=6), frames=(44, 53), keys=[key(44, x=bowl_at[0] - 10, y=-30)])
    ani.draw(ellipse(bowl_at[0], 12, 60, 10, fill=BUTTER_SAUCE), frames=(48, 150))
    # The garlic, then more butter, go into the bowl and are whisked in.
    falling(ani, [garlic_clove(s=0.5, x=-10), garlic_clove(s=0.5, x=14)], 56, 72, (bowl_at[0], -110),
            (bowl_at[0], 6), n=2)
    ani.draw(flecks(GARLIC, 12, 70, 12, 3, x=bowl_at[0], y=12), frames=(72, 150))
    stirring(ani, 74, 104, at=(bowl_at[0], -6))
    falling(ani, butter(s=0.35), 106, 118, (bowl_at[0], -110), (bowl_at[0], 4), n=1)
    stirring(ani, 107, 149, at=(bowl_at[0], -6), turns=5, tool=whisk(rot=-60, s=0.5, x=24, y=-40))
    ani.draw(sparkle(x=bowl_at[0] + 70, y=-50), frames=(140, 150), keys=pop_in(140, 150, (bowl_at[0] + 70, -50)))
    scr.place(ani, "itemani01_mc", x=ax, y=ay)
    scr.place(hot(m, 170, 110), "hit41_mc", x=F5["pan"][0], y=ay)
    scr.place(hot(m, 170, 110), "hit42_mc", x=F5["bowl"][0], y=ay + 5)
    butter_ = rest_symbol(m, "butter_item", 3, [butter_pat(), None, plate(r=46)])
    held(butter_, butter_pat())
    scr.place(butter_, "itemdrag01_mc", x=F5["butter"][0], y=F5["butter"][1])
    garlic_ = rest_symbol(m, "garlic_item", 3, [garlic(s=0.9), None, garlic_clove(s=0.4, rot=30)])
    held(garlic_, garlic(s=0.9))
    scr.place(garlic_, "itemdrag02_mc", x=F5["garlic"][0], y=F5["garlic"][1])


def f6(m):
    scr = m.screen("f6")
    scr.draw(worktop())
    bx, by = F6["bowl"]
    px, py = F6["plate"]
    pl = (px - bx, py - by)
    ani = m.symbol("parmesan_crumbs", frames=250, stops=(45, 90, 135, 180, 250))
    ani.draw(bowl("#b9dcf2", inside="#e8f1f6", w=180), frames=(1, 250))
    falling(ani, breadcrumbs(w=60, h=24), 2, 16, (0, -110), (0, -4), n=2)
    ani.draw(breadcrumbs(w=110, h=22, y=-2), frames=(17, 250))
    stirring(ani, 18, 44)
    falling(ani, grated_cheese(n=10, w=50, h=20), 46, 60, (0, -110), (0, -4), n=2)
    ani.draw(grated_cheese(n=16, w=110, h=20, y=-4), frames=(60, 250))
    stirring(ani, 61, 89)
    ani.draw(plate(r=80, x=pl[0], y=pl[1]), frames=(84, 250), keys=fade_in(84, 90))
    for i, f0 in enumerate((91, 136)):
        ani.draw(spoon(s=0.6, rot=-20), frames=(f0, f0 + 30),
                 keys=slide(f0, f0 + 14, (20, -40), (pl[0] - 10, pl[1] - 40)) + [key(f0 + 30, x=pl[0], y=pl[1] - 50)])
        falling(ani, breadcrumbs(w=40, h=16), f0 + 10, f0 + 22, (pl[0] - 30, pl[1] - 30), (pl[0], pl[1] - 2), n=1)
        ani.draw(crumbs_plate(x=pl[0], y=pl[1], s=0.55 + 0.25 * i), frames=(f0 + 22, 250))
    stirring(ani, 183, 215, turns=4)
    ani.draw(bowl("#b9dcf2", inside="#e8f1f6", w=180), frames=(216, 240),
             keys=tween(216, 226, {}, dict(x=pl[0] - 90, y=pl[1] - 80, rot=60, s=0.7), "out"))
    falling(ani, breadcrumbs(w=60, h=20), 224, 240, (pl[0] - 40, pl[1] - 60), (pl[0], pl[1]), n=2)
    ani.draw(crumbs_plate(x=pl[0], y=pl[1], s=1.0), frames=(240, 250))
    scr.place(ani, "itemani001_mc", x=bx, y=by)
    scr.place(hot(m, 180, 110), "hit51_mc", x=bx, y=by)
    scr.place(hot(m, 160, 90), "hit52_mc", x=px, y=py)

    crumbs_ = rest_symbol(m, "crumbs_item", 3, [jar(CRUMB, RED, "Crumbs", s=0.75), None,
                                               jar(alpha(CRUMB, 0.2), RED, "Crumbs", s=0.75)])
    held(crumbs_, jar(CRUMB, RED, "Crumbs", s=0.75))
    scr.place(crumbs_, "itemdrag001_mc", x=F6["crumbs"][0], y=F6["crumbs"][1])
    cheese_ = rest_symbol(m, "cheese_item", 3, [[bowl("#fde2a0", inside="#fff1b0", w=110), grated_cheese(n=8, w=60,
                                                                                                      h=12, y=-2)],
                                                None, bowl("#fde2a0", inside="#fff7d6", w=110)])
    held(cheese_, [bowl("#fde2a0", inside="#fff1b0", w=110)])
    scr.place(cheese_, "itemdrag002_mc", x=F6["cheese"][0], y=F6["cheese"][1])
    spoon_ = rest_symbol(m, "big_spoon", 3, [spoon(s=0.7, rot=-15), None, spoon(s=0.7, rot=-15, colour=tint(WOOD, 0.3))])
    held(spoon_, spoon(s=0.7, rot=-15))
    scr.place(spoon_, "itemdrag003_mc", x=F6["spoon"][0], y=F6["spoon"][1])


def f7(m):
    scr = m.screen("f7")
    scr.draw(worktop())
    for name, (x, y) in (("Butter", F7["butter"]), ("Crumbs", F7["crumbs"])):
        scr.draw(name_tag(name, x, y + 100, 18))
    px, py = F7["plate"]
    taken = m.symbol("pieces_left", frames=5)
    spots = ((-30, -18), (28, -18), (-30, 18), (28, 18))
    for f in range(1, 6):
        taken.draw(plate(r=80), [chicken_piece(CHICKEN, phase=i, x=x, y=y, s=1.3) for i, (x, y) in
                                 enumerate(spots[:5 - f])], frames=f)
    scr.place(taken, "i1_mc", x=px, y=py)
    scr.place(hot(m, 130, 100), "hit61_mc", x=px, y=py)

    def treatment(sym, picture_, piece_in, colour):
        s = m.symbol(sym, frames=30, stops=(30,))
        s.draw(picture_, frames=(1, 30))
        s.draw(piece_in, frames=(2, 29), keys=tween(2, 14, dict(y=-60), dict(y=-4), "out") +
               [key(20, y=-10, rot=180)] + [key(29, y=-60, rot=360)])
        s.draw(flecks(colour, 8, 60, 16, 3, y=-20), frames=(6, 18), keys=fade_in(6, 10))
        return s

    scr.place(treatment("butter_dip", dish_of(sauce_pool(BUTTER_SAUCE, 60, 14, y=2), inside=BUTTER_SAUCE, w=170),
                        chicken_piece(s=1.3), BUTTER_SAUCE), "i2_mc", x=F7["butter"][0], y=F7["butter"][1])
    scr.place(treatment("crumb_coat", crumbs_plate(s=1.05), buttered(), CRUMB), "i3_mc", x=F7["crumbs"][0],
              y=F7["crumbs"][1])
    dish = m.symbol("baking_dish_filling", frames=25, stops=(25,))
    for n in range(4):
        dish.draw(baking_tray_of(n), frames=n + 1)
    dish.draw(baking_tray_of(4), frames=(5, 25))
    dish.draw(sparkle(x=90, y=-60), sparkle(x=-90, y=50, r=12), frames=(12, 25), keys=pop_in(12, 22, (0, 0)))
    scr.place(dish, "i4_mc", x=F7["dish"][0], y=F7["dish"][1])
    for n, at in (("hit62_mc", F7["butter"]), ("hit63_mc", F7["crumbs"]), ("hit64_mc", F7["dish"])):
        scr.place(hot(m, 120, 100), n, x=at[0], y=at[1])
    scr.place(carried(m, "piece_carried", [chicken_piece(s=1.3), buttered(), coated(s=1.1), None]),
              "chickendrag_mc", x=PARKED, y=py)


def f8(m):
    scr = m.screen("f8")
    scr.draw(worktop(), box(F8["tray"][0], F8["tray"][1] + 70, 220, 18, fill=alpha(BLACK, 0.1), r=9))
    ox, oy = F8["oven"]
    oven = m.symbol("oven", frames=100, stops=(15, 30, 40, 51, 100))
    sw = (F8["switch"][0] - ox, F8["switch"][1] - oy)
    door_closed = oven_body(False)
    oven.draw(door_closed, frames=(1, 1))
    # Opening: the door swings down over frames 2 to 15.
    oven.draw(oven_body(False), frames=(2, 15))
    oven.draw(oven_door_open(), frames=(2, 15), keys=tween(2, 15, dict(sy=0.2, alpha=0.3), {}, "out"))
    # The dish goes in and the door shuts, 16 to 30.
    oven.draw(oven_body(False), frames=(16, 30))
    oven.draw(oven_door_open(), frames=(16, 29), keys=tween(16, 29, {}, dict(sy=0.2, alpha=0), "in"))
    # Switched on: the light comes on and the timer runs while the oven waits on 40.
    oven.draw(oven_body(True), frames=(31, 51))
    oven.draw(steam_wisp(s=0.7, x=-60, y=-140), steam_wisp(s=0.7, x=60, y=-140), frames=(36, 51),
              keys=bob(36, 51, (0, 0), dy=-10))
    oven.draw(outlined_label("Ding!", 0, -170, 120, 40, 30, WHITE), frames=(42, 51), keys=pop_in(42, 48, (0, 0)))
    # Switched off, then the door opens on the baked dish.
    oven.draw(oven_body(False), frames=(52, 100))
    oven.draw(oven_door_open(), frames=(53, 100), keys=tween(53, 66, dict(sy=0.2, alpha=0.3), {}, "out"))
    oven.draw(steam_wisp(x=-40, y=10), steam_wisp(x=40, y=10), frames=(66, 100), keys=bob(66, 100, (0, 0), dy=-14))
    oven.draw(dial(False, x=sw[0], y=sw[1]), frames=(1, 30))
    oven.draw(dial(True, x=sw[0], y=sw[1]), frames=(31, 51))
    oven.draw(dial(False, x=sw[0], y=sw[1]), frames=(52, 100))
    timer = m.symbol("bake_timer", frames=80, stops=(80,), plays=True)
    timer.draw(circle(0, 0, 26, fill=WHITE, stroke=OUTLINE, width=3), circle(0, 0, 3, fill=OUTLINE))
    timer.draw(line([(0, 0), (0, -20)], stroke=RED, width=4), keys=tween(1, 80, {}, dict(rot=359)))
    oven.place(timer, "baketimer_mc", frames=40, x=45, y=-103)
    scr.place(oven, "ovenMC_mc", x=ox, y=oy)
    # The door's and the switch's hot spots belong to the oven: the dish lies over the door once
    # it is in.
    scr.place(hot(m, 226, 140), "hit71_mc", x=F8["dish"][0], y=F8["dish"][1])
    scr.place(hot(m, 70, 70), "hit72_mc", x=F8["switch"][0], y=F8["switch"][1])

    dx, dy = F8["dish"]
    tx, ty = F8["tray"]
    garnish = m.symbol("garnish_fall", frames=50, stops=(50,), plays=True)
    falling(garnish, flecks(PARSLEY, 12, 80, 24, 3.2), 1, 30, (0, -90), (0, 0), n=3)
    garnish.draw(flecks(PARSLEY, 24, 150, 80, 3.2), frames=(30, 50), keys=fade_in(30, 36))
    garnish.draw(sparkle(x=90, y=-50), frames=(38, 50), keys=pop_in(38, 48, (90, -50)))
    # The dish waits on the worktop; once dropped it lies in the oven at (453, 437), seen
    # through the door's window.
    dish = m.symbol("baked_dish", frames=5)
    dish.draw(baking_tray_of(4), frames=1)
    held(dish, baking_tray_of(4))
    dish.draw(baking_tray_of(4), box(0, 0, 190, 124, fill=alpha("#1d2126", 0.35), r=22), frames=3,
              keys=[key(3, s=0.8)])
    dish.draw(baking_tray_of(4, golden=True), grated_cheese(n=18, w=140, h=74), frames=(4, 5))
    dish.place(garnish, "garnish_mc", frames=5)
    scr.place(dish, "plattee_mc", x=tx, y=ty)

    bowl_ = m.symbol("parsley_bowl", frames=2)
    bowl_.draw(parsley_bowl(), frames=1)
    bowl_.draw(bowl("#8fd18b", inside=tint(PARSLEY, 0.6), w=110), frames=2, keys=[key(2, rot=-25, y=-10)])
    bowl_.place(garnish, "garnish_mc", frames=2, y=40)
    scr.place(bowl_, "bowll_mc", x=F8["bowl"][0], y=F8["bowl"][1])


def endpage(m):
    scr = m.screen("endpage")
    scr.draw(kitchen(), banner(590, 104, GOLD, x=400, y=112),
             outlined_label("Enjoy your meal!", 400, 112, 560, 100, 40, WHITE, OUTLINE),
             ellipse(400, 420, 170, 24, fill=alpha(BLACK, 0.15)), dish_garlic_parmesan_chicken(x=400, y=312, s=1.3))
    scr.place(replay_button(m), "replayBut", x=400, y=522)
    scr.place(more_games_button(m), "moregames", x=672, y=534)
    scr.place(logo(m), "logoMc", x=118, y=534)


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Baked Garlic Parmesan Chicken", dish_garlic_parmesan_chicken, play="playBut",
                 intro="step_panel", colour=GOLD)
    screens = [f1, f2, f3, f4, f5, f6, f7, f8]
    for make in screens:
        make(m)
    cooking = (2, m.main.frames)
    endpage(m)
    last = m.main.frames
    main = m.main
    main.place(instruction_panel(m, "inst_panel", INSTRUCTIONS, w=440), "inst", frames=cooking, x=430, y=48)
    main.place(logo(m), "logoMc", frames=cooking, x=78, y=34, s=0.75)
    main.place(more_games_button(m), "moregames", frames=cooking, x=78, y=90, s=0.7)
    for f, make in enumerate(screens, start=2):
        main.place(arrows(m, make.__name__), "arrowMc", frames=f)
    panel = step_panel(m)
    for f in range(2, last + 1):
        main.place(panel, "maskanim", frames=f)
    # One sound toggle for the whole game, so that it keeps its state from screen to screen.
    for c in main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, last]
    return m
