"""Steak au poivre: the title screen, two shopping screens, then game1 to game7, the decoration
screen decoPage and the final screen.

In the main sequence the shopping screens come after `final`; the title's play button leads to
them by label. Every screen but `purchasePagenow` opens with the blinds on its own cover
`maskAnim`. The stove `stoveMc` stays one element over game3 to game5, so that the pan keeps what
was put in it. Drag items are drawn centred on their origin and lie well clear of their drop
zones; the pieces taken from a plate wait parked off the stage until they are picked up."""

from movielib import *

KEY = "steakaupoivre"
EFFECTS = ["clicksnd", "btn2", "mix", "oil", "mixer"]
WALL_COLOUR = "#efe2d2"

PEPPER = "#2f2622"
SALT = "#ffffff"
OIL = "#f2c14e"
BRANDY = "#b5651d"
STOCK = "#a0612e"
SAUCE = "#dcb27a"
MUSTARD = "#d9a21b"
RAW_STEAK = "#c0392b"
SEARED_STEAK = "#7b3422"
ARROWS = 24

INSTRUCTIONS = {
    1: "Sprinkle salt on the steaks",
    2: "Press crushed pepper onto them",
    3: "Pour oil into the pan",
    4: "Put the steaks in the pan",
    5: "Turn the stove on",
    6: "Melt the butter in the pan",
    7: "Add the chopped shallot",
    8: "Put the seared steaks in",
    9: "Pour in the brandy",
    10: "Add the beef stock",
    11: "Pour in the cream",
    12: "Stir the sauce",
    13: "Stir in the mustard",
    14: "Cover the pan to simmer",
    15: "Serve the steaks on the plate",
    16: "Decorate the dish",
}


# ---------------------------------------------------------------------------------------------
# Helpers


def unseen(shapes):
    """The same shapes, invisible yet hit and measured as before."""
    if isinstance(shapes, dict):
        return {k: HOT if k in ("fill", "stroke") else v for k, v in shapes.items()}
    if isinstance(shapes, (list, tuple)):
        return [unseen(sh) for sh in shapes]
    return shapes


def trickle(s, shapes, f0, f1, frm, to, n=4, spread=24):
    """A few bits (salt, pepper, drops) falling from `frm` to `to`, one after another."""
    for i in range(n):
        a = f0 + i * max(1, (f1 - f0) // (n + 2))
        b = min(f1, a + max(4, (f1 - f0) // 3))
        dx = (i - (n - 1) / 2) * spread
        s.draw(shapes, frames=(a, b), keys=tween(a, b, dict(x=frm[0] + dx, y=frm[1]),
                                                 dict(x=to[0] + dx, y=to[1], alpha=0.3)))


def stream(s, colour, f0, f1, top, bottom, x, w=10):
    """A stream of liquid from `top` down to `bottom` at x, from f0 to f1."""
    h = bottom - top
    s.draw(box(0, h / 2, w, h, fill=colour, r=w / 2), frames=(f0, f1),
           keys=[at(f0, x, top, sy=0.05), at(f0 + 2, x, top), at(f1 - 2, x, top), at(f1, x, bottom, sy=0.05)])


# ---------------------------------------------------------------------------------------------
# Pictures


@picture
def shop_wall():
    """The corner shop: a striped awning, two shelves on the left and a counter on the right."""
    out = [rect(0, 0, STAGE_W, STAGE_H, fill=WALL_COLOUR)]
    for i in range(10):
        out.append(rect(i * 80, 0, 80, 34, fill=RED if i % 2 == 0 else WHITE))
    out.append(P(0, 34).L(800, 34).L(800, 44).L(0, 44).Z().shape(fill=shade(RED, 0.3)))
    for y in (262, 452):
        out += [rect(20, y, 340, 18, fill=WOOD, stroke=OUTLINE, width=3, r=4),
                rect(20, y + 18, 340, 8, fill=shade(WOOD, 0.3))]
    out += [rect(440, 470, 340, 130, fill=COUNTER, stroke=OUTLINE, width=3, r=8),
            rect(440, 470, 340, 16, fill=tint(COUNTER, 0.2), stroke=OUTLINE, width=3)]
    return out


@picture
def shopping_bag(front=True):
    """A paper shopping bag, its middle on the origin (about 220 x 230)."""
    return [curve([(-60, -90), (-60, -150), (0, -160), (60, -150), (60, -90)], stroke=shade(WOOD, 0.35),
                  width=8) if front else None,
            P(-110, -90).L(110, -90).L(95, 115).L(-95, 115).Z().shape(fill="#d6a86a", stroke=OUTLINE, width=3),
            P(-110, -90).L(110, -90).L(104, -60).L(-104, -60).Z().shape(fill=shade("#d6a86a", 0.15)),
            label("Market", 0, 30, 160, 40, 26, True, shade("#d6a86a", 0.7))]


@picture
def steak_pack(colour=RAW_STEAK):
    """A steak on a tray wrapped in film (about 150 x 100)."""
    return [box(0, 0, 150, 96, fill=WHITE, stroke=OUTLINE, width=3, r=14),
            steak(colour, grill=False, s=0.72),
            box(0, 0, 150, 96, fill=alpha(SKY, 0.25), r=14),
            box(0, 34, 90, 22, fill=YELLOW, stroke=OUTLINE, width=2, r=4),
            label("Steak", 0, 34, 86, 20, 14, True, INK)]


@picture
def shallots():
    """Two shallots, centred on the origin (about 110 x 80)."""
    return tagged([onion("#c98aa0", x=-26, y=6, s=0.62), onion("#b9788e", x=28, y=0, s=0.7)], "Shallots", 26, 13)


@picture
def shallot_bowl(full=True):
    return [bowl("#90be6d", tint("#90be6d", 0.55), w=130),
            onion_rings("#e6b8c8", x=0, y=-16, s=1.1) if full else None,
            name_tag("Shallot", 0, 26, 15)]


@picture
def pepper_bowl(full=True):
    return [bowl("#e76f51", tint("#e76f51", 0.55), w=130),
            peppercorns(14, 70, 26, x=0, y=-16) if full else None,
            name_tag("Pepper", 0, 26, 15)]


@picture
def peppered_steak(colour=RAW_STEAK, s_=0.8):
    return [steak(colour, grill=False, s=s_), peppercorns(10, 100 * s_, 50 * s_, x=-6, y=-4)]


@picture
def seared_steak(s_=0.8):
    return [steak(SEARED_STEAK, s=s_), peppercorns(8, 90 * s_, 44 * s_, x=-6, y=-4)]


@picture
def sauced_steak(s_=0.8):
    return [seared_steak(s_), sauce_pool(SAUCE, 50 * s_, 20 * s_, x=-10, y=6), peppercorns(6, 60 * s_, 20 * s_, y=4)]


@picture
def lid():
    """A pan lid seen from the side (about 200 x 60)."""
    return [P(-100, 20).Q(0, -50, 100, 20).Z().shape(fill=STEEL, stroke=OUTLINE, width=3),
            box(0, -22, 40, 16, fill=DARK_STEEL, stroke=OUTLINE, width=3, r=7),
            curve([(-60, 4), (-20, -16)], stroke=alpha(WHITE, 0.6), width=4)]


@picture
def board_with(items=()):
    return [cutting_board(320, 180), list(items)]


@picture
def plate_with(items=(), r=100):
    return [plate(r=r), list(items)]


@picture
def bubbles(n=5, w=100, colour=WHITE):
    return [circle(-w / 2 + i * w / (n - 1), 6 * math.sin(i * 2.3), 5 + (i % 2) * 3, stroke=colour, width=2.5)
            for i in range(n)]


@picture
def thought_bubble():
    # Its dots trail off to the left, clear of the bag's handle below it.
    return [circle(-130, 46, 8, fill=WHITE, stroke=OUTLINE, width=2),
            circle(-112, 30, 12, fill=WHITE, stroke=OUTLINE, width=2),
            box(0, 0, 200, 120, fill=WHITE, stroke=OUTLINE, width=3, r=50),
            label("I need:", 0, -42, 120, 24, 16, True, INK)]


GOODS = [
    ("steak", steak_pack()),
    ("pepper", [jar(PEPPER, RED, "Pepper")]),
    ("butter", butter()),
    ("cream", carton(name="Cream")),
    ("shallot", shallots()),
]


# ---------------------------------------------------------------------------------------------
# The shopping screens


def purchase_page(m):
    scr = m.screen("purchasePage")
    scr.draw(shop_wall())
    intro = animation(m, "shop_intro", 8, plays=True)
    intro.draw(banner(460, 90, BLUE), outlined_label("Time to shop!", 0, 0, 420, 80, 38, WHITE, OUTLINE),
               keys=pop_in(1, 8, (0, 0)))
    intro.draw(shopping_bag(), keys=slide(1, 8, (0, 260), (0, 170)))
    scr.place(intro, "purchaseitem50_287", x=400, y=200)
    return scr


BAG_AT = (610, 330)
# Each thing in the bag shows its top and its name above the bag's rim, none over another.
BAGGED = [(-70, -114), (-14, -122), (34, -104), (80, -122), (84, -72)]
GOOD_AT = [(110, 200), (270, 200), (110, 400), (270, 372), (190, 540)]
GOOD_SCALE = [0.9, 0.9, 0.9, 0.8, 0.9]


def text_clip(m):
    """textclipMc: what the shopkeeper says before the goods, and after the last."""
    s = animation(m, "shop_text", 217, stops=(106, 217))
    s.draw(panel_face(560, 100))
    lines = [("Let's buy what we need!", INK, 1, 106, -32),
             ("That's everything, well done!", INK, 108, 217, -32),
             ("Now let's cook!", shade(GREEN, 0.3), 160, 217, 2)]
    for words, colour, f0, f1, ly in lines:
        s.draw(text(words, -200, 0, 460, 30, 21, True, "center", colour), frames=(f0, f1),
               keys=fade_in(f0, f0 + 12, (0, ly)))
    # The goods are not taken until the shopkeeper is done: a bar fills until they are, and only
    # then does the panel ask for them.
    s.draw(box(0, 18, 300, 16, fill=alpha(OUTLINE, 0.15), stroke=OUTLINE, width=2, r=8), frames=(1, 105))
    s.draw(box(0, 18, 296, 12, fill=ORANGE, r=6), frames=(1, 105), keys=tween(1, 105, dict(sx=0.03), {}))
    s.draw(text("Drag each thing into the bag", -200, 2, 460, 30, 21, True, "center", shade(RED, 0.2)),
           frames=106)
    return s


def purchase_page_now(m):
    scr = m.screen("purchasePagenow")
    scr.draw(shop_wall())
    scr.place(text_clip(m), "textclipMc", x=400, y=100)
    bag = m.symbol("shop_bag")
    bag.draw(shopping_bag())
    for i, ((name, pic), (bx, by)) in enumerate(zip(GOODS, BAGGED)):
        bag.place(m.once("bagged_" + name, lambda s, p=pic: s.draw(moved(wordless(p), sx=0.55))), "b%d" % (i + 1), x=bx, y=by)
    bag.draw(P(-110, -90).L(110, -90).L(104, -60).L(-104, -60).Z().shape(fill=shade("#d6a86a", 0.15),
                                                                        stroke=OUTLINE, width=3))
    scr.place(bag, "bagMc", x=BAG_AT[0], y=BAG_AT[1] + 60)
    scr.place(hot_spot(m, 220, 220), "hitMc", x=BAG_AT[0], y=BAG_AT[1] + 60)
    dream = m.symbol("shop_dream", frames=5)
    dream.draw(thought_bubble())
    for i, (_, pic) in enumerate(GOODS):
        dream.draw(moved(wordless(pic), 0, 14, sx=0.5), frames=i + 1)
    scr.place(dream, "dreamMc", x=BAG_AT[0] + 40, y=BAG_AT[1] - 130)
    # A low crate for what would otherwise lie on the floor.
    cx, cy = GOOD_AT[4]
    scr.draw(box(cx, cy + 40, 150, 36, fill=WOOD, stroke=OUTLINE, width=3, r=6),
             line([(cx - 70, cy + 40), (cx + 70, cy + 40)], stroke=shade(WOOD, 0.3), width=3))
    for i, ((name, pic), (gx, gy), gs) in enumerate(zip(GOODS, GOOD_AT, GOOD_SCALE)):
        good = frames_of(m, "good_" + name, [moved(pic, sx=gs), None, None])
        scr.place(good, "itemClip%d" % (i + 1), x=gx, y=gy)
    scr.place(button(m, "btn_cook", "Let's cook!", 220, 64, GREEN, icon=play_icon(), size=24), "playBut1",
              x=420, y=550)
    return scr


# ---------------------------------------------------------------------------------------------
# game1: salt and pepper on the steaks


BOARD_AT = (400, 340)
TWO_STEAKS = [(-70, 0), (70, 6)]


def seasoning_animation(m):
    s = animation(m, "seasoning", 165, stops=(59, 165))
    s.draw(board_with())
    for i, (px, py) in enumerate(TWO_STEAKS):
        s.draw(steak(RAW_STEAK, grill=False, x=px, y=py, s=0.62))
    salt = [circle(0, 0, 3, fill=SALT, stroke=shade(STEEL, 0.3), width=1), circle(9, 5, 2.5, fill=SALT)]
    for i, (px, py) in enumerate(TWO_STEAKS):
        s.draw(shaker(WHITE, STEEL, "Salt", s=0.7, rot=160), frames=(2 + i * 25, 26 + i * 25),
               keys=shake(2 + i * 25, 26 + i * 25, (px, py - 120), dx=10, dy=8, rot=10))
        trickle(s, salt, 6 + i * 25, 26 + i * 25, (px, py - 80), (px, py), n=4, spread=16)
        appear(s, flecks(SALT, 14, 90, 46, 3, seed=i), 14 + i * 25, 24 + i * 25, 165, px, py)
    sparkles(s, 52, 59, [(150, -60)])
    s.draw(pepper_bowl(s=0.8), frames=(66, 130), keys=pour(66, 130, (0, -130), tilt=-110, hold=0.6))
    for i, (px, py) in enumerate(TWO_STEAKS):
        trickle(s, peppercorns(4, 20, 10), 76 + i * 20, 110 + i * 20, (px * 0.4, -90), (px, py), n=4, spread=20)
        appear(s, peppercorns(12, 90, 44), 96 + i * 20, 116 + i * 20, 165, px, py - 4)
    sparkles(s, 140, 165, [(-150, -60), (150, -50), (0, 80)])
    return s


def game1(m):
    scr = m.screen("game1")
    scr.draw(worktop(wall=WALL_COLOUR))
    scr.place(seasoning_animation(m), "anim_mc", x=BOARD_AT[0], y=BOARD_AT[1])
    scr.place(hot_spot(m, 300, 170), "hitMc", x=BOARD_AT[0], y=BOARD_AT[1])
    scr.place(drag_item(m, "salt", shaker(WHITE, STEEL, "Salt"), shaker(WHITE, STEEL, "Salt"), rot=150),
              "foodMc1", x=110, y=340)
    scr.place(drag_item(m, "pepper_bowl", pepper_bowl(), pepper_bowl(False), rot=-60), "foodMc2", x=690, y=340)
    return scr, {2: (110, 268, "down"), 3: (690, 290, "down"), 4: (400, 236, "down")}


# ---------------------------------------------------------------------------------------------
# game2: the steaks sear in oil


STOVE_AT = (400, 380)
PAN_IN = (-90, -30)
PAN_AT = (STOVE_AT[0] + PAN_IN[0], STOVE_AT[1] + PAN_IN[1])
PAN_STEAKS = [(-44, 0), (44, 2)]
PLATE_AT = (690, 420)
PLATE_STEAKS = [(-44, -2), (44, 4)]


FLAME_AT = (PAN_IN[0], PAN_IN[1] + 64)  # the burner's flames lick the pan's front from below


def stove_top(lit):
    """The stove with the frying pan on its left burner, and its flames in front while lit."""
    return [stove(360), pan(x=PAN_IN[0], y=PAN_IN[1], s=0.95),
            flame(x=FLAME_AT[0], y=FLAME_AT[1], s=0.8) if lit else None]


def in_pan(shapes_at, f0, f1, end, s):
    """Something dropped on the pan that settles into its place there. It starts from the pan's
    middle, where it was let go (the drop zone's middle), so the drop never seems to jump."""
    px, py = shapes_at[1]
    s.draw(shapes_at[0], frames=(f0, end), keys=slide(f0, f1, PAN_IN, (PAN_IN[0] + px, PAN_IN[1] + py), "out"))


def oil_pool():
    return ellipse(PAN_IN[0], PAN_IN[1] + 2, 84, 32, fill=alpha(OIL, 0.7))


def searing_animations(m):
    anim1 = m.symbol("sear_pan", frames=6)
    anim1.draw(stove_top(True))
    anim1.draw(oil_pool(), frames=(3, 6))
    px, py = PAN_IN
    anim1.draw(seared_steak(0.5, x=px + PAN_STEAKS[0][0], y=py + PAN_STEAKS[0][1]), frames=5)
    # The steaks still on the plate: the plate itself never changes, so the pan's picture, which
    # follows every steak taken, shows how many are left.
    first, second = [peppered_steak(RAW_STEAK, 0.45, x=PLATE_AT[0] - STOVE_AT[0] + dx, y=PLATE_AT[1] - STOVE_AT[1] + dy)
                     for dx, dy in PLATE_STEAKS]
    anim1.draw(first, frames=(1, 2))
    anim1.draw(second, frames=(1, 4))

    a2 = animation(m, "sear_oil", 45, plays=True)
    a2.draw(bottle(OIL, DARK_GREEN, "Oil", s=0.6), frames=(2, 40),
            keys=[at(2, px, py)] + pour(6, 40, (px - 60, py - 150), tilt=110, hold=0.6))
    stream(a2, OIL, 10, 32, py - 130, py, px - 20)
    a2.draw(oil_pool(), frames=(14, 45), keys=[at(14, 0, 0, alpha=0), at(34, 0, 0)])
    sparkles(a2, 38, 45, [(px + 110, py - 40)])

    def sear(sym, frames, first_in_pan):
        a = animation(m, sym, frames, plays=True)
        a.draw(oil_pool())
        if first_in_pan:
            a.draw(seared_steak(0.5, x=px + PAN_STEAKS[0][0], y=py + PAN_STEAKS[0][1]))
        sx, sy = PAN_STEAKS[1 if first_in_pan else 0]
        a.draw(peppered_steak(RAW_STEAK, 0.5), frames=(1, 30),
               keys=slide(1, 8, (px, py), (px + sx, py + sy)))
        a.draw(seared_steak(0.5), frames=(24, frames),
               keys=[at(24, px + sx, py + sy, alpha=0), at(30, px + sx, py + sy)])
        for i in range(3):
            f0 = 8 + i * 12
            a.draw(bubbles(4, 80), frames=(f0, min(frames, f0 + 20)),
                   keys=tween(f0, min(frames, f0 + 20), dict(x=px + sx, y=py + sy), dict(x=px + sx, y=py - 40,
                                                                                        alpha=0)))
        a.draw(steam_wisp(), frames=(30, frames), keys=fade_in(30, 40, (px + sx, py - 40)))
        sparkles(a, frames - 8, frames, [(px + sx + 50, py - 50)])
        return a

    anim1.place(a2, "a2", frames=2)
    anim1.place(sear("sear_first", 61, False), "a4", frames=4)
    anim1.place(sear("sear_second", 71, True), "a6", frames=6)
    return anim1


def game2(m):
    scr = m.screen("game2")
    scr.draw(worktop(wall=WALL_COLOUR))
    scr.place(searing_animations(m), "anim1", x=STOVE_AT[0], y=STOVE_AT[1])
    scr.place(hot_spot(m, 230, 130), "hitMc", x=PAN_AT[0], y=PAN_AT[1])
    oil = bottle(OIL, DARK_GREEN, "Oil")
    scr.place(drag_item(m, "oil", moved(oil, sx=0.9), bottle(tint(OIL, 0.6), DARK_GREEN, "Oil", s=0.9), rot=-40),
              "itemMc1", x=90, y=330)
    # The plate lies on the worktop under the pan's picture, which draws its steaks; `plateMc` is
    # its unseen outline on top, so that a press anywhere on the plate reaches it.
    scr.draw(plate(r=105, x=PLATE_AT[0], y=PLATE_AT[1]))
    scr.place(m.symbol("steak_plate").draw(unseen(plate(r=105))), "plateMc", x=PLATE_AT[0], y=PLATE_AT[1])
    piece = frames_of(m, "raw_piece", [peppered_steak(RAW_STEAK, 0.55), None])
    scr.place(piece, "chickenpiece1", x=1000, y=300)
    scr.place(piece, "chickenpiece2", x=1000, y=300)
    return scr, {5: (90, 226, "down"), 6: (690, 340, "down"), 7: (PAN_AT[0], PAN_AT[1] - 70, "down")}


# ---------------------------------------------------------------------------------------------
# game3 to game5: butter, shallot and the steaks, then the sauce, in one pan


def pan_state(stage):
    """What the pan holds after `stage` steps: 1 butter, 2 shallot, 3 one steak, 4 two steaks,
    5 brandy, 6 stock, 7 cream, 8 stirred, 9 with mustard."""
    px, py = PAN_IN
    out = []
    if stage >= 1:
        out.append(ellipse(px, py + 2, 80 if stage < 5 else 88, 30 if stage < 5 else 34,
                           fill=[None, BUTTER, BUTTER, BUTTER, BUTTER, BRANDY, STOCK, "#e8c79a", SAUCE, "#d9a760"]
                           [stage]))
    if stage >= 2:
        out.append(onion_rings("#e6b8c8", x=px + 50, y=py - 12, s=0.7))
    for i in range(min(2, max(0, stage - 2))):
        sx, sy = PAN_STEAKS[i]
        out.append(seared_steak(0.48, x=px + sx, y=py + sy))
    if stage >= 7:
        out.append(sauce_pool(SAUCE if stage < 9 else "#d9a760", 40, 12, x=px, y=py + 14))
    if stage >= 8:
        out.append(peppercorns(8, 60, 16, x=px, y=py + 14))
    return out


def stove_step(m, sym, frames, stage, new_item=None, liquid=None):
    """A step of the pan: the pan as it was, `new_item` (shapes, tilt) pouring or dropping in, and
    the pan as it is after."""
    px, py = PAN_IN
    a = animation(m, sym, frames, plays=True)
    if stage > 1:
        a.draw(pan_state(stage - 1), frames=(1, frames // 2))
    appear(a, pan_state(stage), frames // 3, frames // 2 + 1, frames)
    if new_item:
        shapes, tilt = new_item
        end = max(4, frames - 4)
        # Each starts where it was let go, over the pan's middle: a bottle rises from there to pour,
        # a piece stays there and melts away.
        if tilt:
            a.draw(shapes, frames=(1, end), keys=[at(1, px, py)] + pour(5, end, (px - 60, py - 150), tilt=tilt,
                                                                          hold=0.6))
            stream(a, liquid, 8, max(10, end - 4), py - 120, py, px - 20)
        else:
            a.draw(shapes, frames=(1, end), keys=[at(1, px, py), at(end // 2, px, py), at(end, px, py, alpha=0)])
    for i in range(2):
        f0 = 2 + i * max(1, frames // 4)
        f1 = min(frames, f0 + max(4, frames // 3))
        a.draw(bubbles(4, 90), frames=(f0, f1), keys=tween(f0, f1, dict(x=px, y=py), dict(x=px, y=py - 40, alpha=0)))
    sparkles(a, max(1, frames - 6), frames, [(px + 120, py - 40)])
    return a


SWITCH_AT = (90, 140)


def switch_face():
    return button_face("Turn on", 150, 52, RED, size=22)


def stove_animations(m):
    s = m.symbol("stove_pan", frames=12)
    s.draw(stove_top(False), frames=1)
    # The switch's face goes with the cold stove: once lit, nothing asks to turn it on.
    s.draw(moved(switch_face(), x=SWITCH_AT[0], y=SWITCH_AT[1]), frames=1)
    s.draw(stove_top(False), frames=2)
    s.draw(stove_top(True), frames=(3, 12))
    lit = animation(m, "stove_light", 12, plays=True)
    fx, fy = FLAME_AT
    lit.draw(flame(s=0.8), keys=[at(1, fx, fy, s=0.2, alpha=0), at(8, fx, fy, s=1.1), at(12, fx, fy)])
    s.place(lit, "s2", frames=2)
    px, py = PAN_IN
    s.place(stove_step(m, "stove_butter", 11, 1, (butter(s=0.5), 0)), "s3", frames=3)
    s.place(stove_step(m, "stove_shallot", 56, 2, (shallot_bowl(s=0.7), -110), "#e6b8c8"), "s4", frames=4)
    steak_in = animation(m, "stove_steak1", 12, plays=True)
    steak_in.draw(pan_state(2))
    in_pan((seared_steak(0.48), PAN_STEAKS[0]), 1, 8, 12, steak_in)
    s.place(steak_in, "s5", frames=5)
    steak2 = animation(m, "stove_steak2", 33, plays=True)
    steak2.draw(pan_state(3))
    in_pan((seared_steak(0.48), PAN_STEAKS[1]), 1, 8, 33, steak2)
    steak2.draw(steam_wisp(), frames=(14, 33), keys=fade_in(14, 24, (px, py - 40)))
    s.place(steak2, "s6", frames=6)
    s.place(stove_step(m, "stove_brandy", 38, 5, (tagged(bottle(BRANDY, RED, "", s=0.6), "Brandy", 18), 110), BRANDY), "s7",
            frames=7)
    s.place(stove_step(m, "stove_stock", 54, 6, (carton(WHITE, BROWN, "Stock", s=0.6), 100), STOCK), "s8",
            frames=8)
    s.place(stove_step(m, "stove_cream", 47, 7, (tagged(carton(name="", s=0.6), "Cream", 12), 100), WHITE), "s9", frames=9)
    stirring = animation(m, "stove_stir", 95, plays=True)
    stirring.draw(pan_state(7), frames=(1, 50))
    appear(stirring, pan_state(8), 40, 60, 95)
    stirring.draw(spoon(s=0.7, rot=-60), frames=(2, 86), keys=stir(2, 86, (px + 10, py - 40), 40, 10, 4))
    sparkles(stirring, 86, 95, [(px + 120, py - 40)])
    s.place(stirring, "s10", frames=10)
    s.draw(pan_state(8), frames=11)
    s.place(stove_step(m, "stove_mustard", 80, 9, (jar(MUSTARD, "#8d5b1e", "Mustard", s=0.6), -110), MUSTARD),
            "s12", frames=12)
    return s


def stove_hit(scr, m):
    scr.place(hot_spot(m, 230, 130), "hitMc", x=PAN_AT[0], y=PAN_AT[1])


PAN_ARROW = (PAN_AT[0], PAN_AT[1] - 70, "down")


def game3(m):
    scr = m.screen("game3")
    scr.draw(worktop(wall=WALL_COLOUR))
    stove_hit(scr, m)
    # `onMc` is the switch's unseen outline over the face that the stove draws while cold.
    scr.place(m.symbol("btn_on").draw(unseen(switch_face())), "onMc", x=STOVE_AT[0] + SWITCH_AT[0],
              y=STOVE_AT[1] + SWITCH_AT[1])
    scr.place(drag_item(m, "butter", butter(s=0.8), [poly([(-50, 16), (-32, -8), (58, -8), (40, 28), (-50, 28)],
                                                            fill=WHITE, stroke=OUTLINE, width=2)], rot=-15),
              "foodMc3", x=100, y=300)
    scr.place(drag_item(m, "shallot_bowl", shallot_bowl(), shallot_bowl(False), rot=-60), "foodMc4", x=100, y=470)
    clip = frames_of(m, "seared_plate", [plate_with([seared_steak(0.48, x=-40), seared_steak(0.48, x=40, y=4)], 100),
                                         plate_with([seared_steak(0.48, x=40, y=4)], 100), plate_with([], 100)])
    scr.place(clip, "chickenClip", x=690, y=420)
    piece = frames_of(m, "seared_piece", [seared_steak(0.5), None])
    scr.place(piece, "chickMc", x=1000, y=300)
    scr.place(piece, "chickMc1", x=1000, y=300)
    return scr, {8: (STOVE_AT[0] + 90, STOVE_AT[1] + 104, "down"), 9: (100, 256, "down"), 10: (100, 414, "down"),
                 11: (690, 344, "down"), 12: PAN_ARROW}


def game4(m):
    scr = m.screen("game4")
    scr.draw(worktop(wall=WALL_COLOUR))
    stove_hit(scr, m)
    brandy = bottle(BRANDY, RED, "Brandy", s=0.85)
    scr.place(drag_item(m, "brandy", brandy, None, rot=-40), "foodMc5", x=90, y=300)
    stock = carton(WHITE, BROWN, "Stock", s=0.8)
    scr.place(drag_item(m, "stock", stock, None, rot=-40), "foodMc6", x=90, y=480)
    cream = carton(name="Cream", s=0.8)
    scr.place(drag_item(m, "cream", cream, None, rot=40), "foodMc7", x=710, y=300)
    scr.place(drag_item(m, "spoon", spoon(s=0.9, rot=-20), None, rot=-50), "spClip", x=650, y=480)
    return scr, {12: PAN_ARROW, 13: (90, 196, "down"), 14: (90, 396, "down"), 15: (710, 212, "down"),
                 16: (650, 420, "down")}


def game5(m):
    scr = m.screen("game5")
    scr.draw(worktop(wall=WALL_COLOUR))
    stove_hit(scr, m)
    scr.place(drag_item(m, "mustard", jar(MUSTARD, "#8d5b1e", "Mustard"), None, rot=-40), "foodMc8", x=100,
              y=380)
    return scr, {12: PAN_ARROW, 17: (100, 306, "down")}


# ---------------------------------------------------------------------------------------------
# game6: the sauce simmers under the lid


def wait_timer(m):
    """The timer inside `stoveAnim`: a bar that fills while the pan simmers under its lid."""
    s = m.symbol("simmer_timer", frames=65, plays=True, stops=(65,))
    s.draw(box(0, 0, 260, 40, fill=CREAM, stroke=OUTLINE, width=3, r=20))
    s.draw(rect(0, -12, 236, 24, fill=ORANGE, r=12), keys=[at(1, -118, 0, sx=0.04), at(65, -118, 0)])
    s.draw(label("Simmering...", 0, -40, 240, 30, 20, True, INK))
    return s


def simmer_animation(m):
    px, py = PAN_IN
    s = animation(m, "simmer", 59, stops=(30, 59))
    s.draw(stove_top(True), pan_state(9))
    s.draw(lid(s=0.95), frames=(2, 59), keys=slide(2, 16, (px, py - 200), (px, py - 16), "out") +
           [at(30, px, py - 16), at(32, px, py - 16), at(44, px - 150, py - 120, rot=-30, alpha=0)])
    for i in range(3):
        f0 = 16 + i * 4
        s.draw(steam_wisp(), frames=(f0, 30), keys=fade_in(f0, f0 + 8, (px - 40 + i * 40, py - 70)))
    for i, sx_ in enumerate((-50, 0, 50)):
        s.draw(steam_wisp(), frames=(34 + i * 3, 59), keys=fade_in(34 + i * 3, 44 + i * 3, (px + sx_, py - 40)))
    sparkles(s, 46, 59, [(px + 120, py - 50), (px - 120, py - 30)])
    s.place(wait_timer(m), "waitMc", frames=30, x=px, y=py - 150)
    return s


def game6(m):
    scr = m.screen("game6")
    scr.draw(worktop(wall=WALL_COLOUR))
    scr.place(simmer_animation(m), "stoveAnim", x=STOVE_AT[0], y=STOVE_AT[1])
    stove_hit(scr, m)
    scr.place(drag_item(m, "lid", lid(), None, rot=-10), "foodMc9", x=120, y=420)
    return scr, {18: (120, 380, "down"), 19: PAN_ARROW}


# ---------------------------------------------------------------------------------------------
# game7: serving


SERVE_AT = (560, 360)
SERVE_STEAKS = [(-40, -6), (40, 8)]
SAUCED_PAN_AT = (170, 380)
SAUCED_PAN_STEAKS = [(-44, 0), (44, 4)]


def serving_animation(m):
    anim2 = m.symbol("serve_plate", frames=5)
    anim2.draw(plate(r=130))
    anim2.draw(sauced_steak(0.55, x=SERVE_STEAKS[0][0], y=SERVE_STEAKS[0][1]), frames=(4, 5))
    # The steaks still in the pan: the pan never changes frame, so the plate's picture, which
    # follows every steak taken, shows how many are left.
    first, second = [sauced_steak(0.48, x=SAUCED_PAN_AT[0] - SERVE_AT[0] + dx, y=SAUCED_PAN_AT[1] - SERVE_AT[1] + dy)
                     for dx, dy in SAUCED_PAN_STEAKS]
    anim2.draw(first, frames=1)
    anim2.draw(second, frames=(1, 3))

    def lands(sym, frames, i):
        a = animation(m, sym, frames, plays=True)
        sx, sy = SERVE_STEAKS[i]
        # From the plate's middle, where it was let go, to its place on the plate.
        a.draw(sauced_steak(0.55), keys=slide(1, 8, (0, 0), (sx, sy), "out"))
        a.draw(steam_wisp(), frames=(6, frames), keys=fade_in(6, min(frames, 14), (sx, sy - 40)))
        sparkles(a, frames - 6, frames, [(sx + 60, sy - 40)])
        return a

    anim2.place(lands("serve_first", 16, 0), "a3", frames=3)
    anim2.place(lands("serve_second", 26, 1), "a5", frames=5)
    return anim2


def game7(m):
    scr = m.screen("game7")
    scr.draw(worktop(wall=WALL_COLOUR))
    scr.place(serving_animation(m), "anim2", x=SERVE_AT[0], y=SERVE_AT[1])
    scr.place(hot_spot(m, 240, 160), "hitMc", x=SERVE_AT[0], y=SERVE_AT[1])
    # As on game2: the pan on the worktop, its steaks in the plate's picture, its outline on top.
    scr.draw(pan(inside=SAUCE, x=SAUCED_PAN_AT[0], y=SAUCED_PAN_AT[1]))
    scr.place(m.symbol("sauced_pan").draw(unseen(pan(inside=SAUCE))), "plateMc1", x=SAUCED_PAN_AT[0],
              y=SAUCED_PAN_AT[1])
    piece = frames_of(m, "sauced_piece", [sauced_steak(0.55), None])
    scr.place(piece, "chickenpiece3", x=1000, y=300)
    scr.place(piece, "chickenpiece4", x=1000, y=300)
    return scr, {20: (170, 310, "down"), 21: (SERVE_AT[0], SERVE_AT[1] - 100, "down")}


# ---------------------------------------------------------------------------------------------
# decoPage and the final screen


DISH_AT = (400, 300)
DECO_BUTTONS = [("decoMc1", "Sauce", sauce_pool(SAUCE, 20, 10), 10),
                ("decoMc2", "Beans", green_bean(s=0.5), 10),
                ("decoMc3", "Parsley", parsley(s=0.45), 25)]
DECO_X = [160, 330, 500]
DECO_Y = 530


def decorations():
    return [("deco1", [sauce_pool(SAUCE, 70, 24, x=0, y=6), peppercorns(10, 80, 20, x=0, y=6)], 0, 4),
            ("deco2", [green_bean(x=0, y=py, rot=r) for py, r in ((-8, -10), (4, -4), (16, 6))], 0, 62),
            ("deco3", [parsley(x=-60, y=-30, s=0.6), parsley(x=70, y=-20, s=0.5)], 0, 0)]


def dish_picture():
    out = [plate(r=130)]
    for (sx, sy) in SERVE_STEAKS:
        out.append(sauced_steak(0.55, x=sx, y=sy))
    return out


def finished_dish():
    out = dish_picture()
    for _, shapes, dx, dy in decorations():
        out.append(moved(shapes, dx, dy))
    return out


def final_dish(m):
    s = m.symbol("deco_dish")
    s.draw(dish_picture())
    for name, shapes, dx, dy in decorations():
        d = animation(m, "deco_" + name, 14)
        d.draw(shapes, frames=(2, 14), keys=pop_in(2, 14, (0, 0)))
        s.place(d, name, x=dx, y=dy)
    return s


def deco_page(m):
    scr = m.screen("decoPage")
    scr.draw(worktop(wall=WALL_COLOUR))
    scr.place(final_dish(m), "finalMc", x=DISH_AT[0], y=DISH_AT[1], s=1.3)
    for (name, text_, icon, frames), x in zip(DECO_BUTTONS, DECO_X):
        scr.place(deco_button(m, name, text_, icon, frames, size=18, tick_width=4), name, x=x, y=DECO_Y)
    return scr, {22 + i: (x, DECO_Y - 44, "down") for i, x in enumerate(DECO_X)}


def final(m):
    scr = m.screen("final")
    scr.draw(worktop(wall=WALL_COLOUR), banner(460, 90, PURPLE, x=400, y=96),
             outlined_label("Well done!", 400, 96, 420, 80, 40, WHITE, OUTLINE),
             moved(finished_dish(), 300, 330, sx=1.1))
    scr.place(replay_button(m), "replayBut", x=620, y=330)
    return scr


# ---------------------------------------------------------------------------------------------


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Steak au Poivre", dish_steak_au_poivre, colour=PURPLE, wall=WALL_COLOUR,
                 intro_element=("maskAnim", cover(m, "blinds_cover", blinds_picture())))
    cooking = [make(m) for make in (game1, game2, game3, game4, game5, game6, game7, deco_page)]
    fin = final(m)
    shop, shop_now = purchase_page(m), purchase_page_now(m)
    g1, g3, g5, deco = cooking[0][0], cooking[2][0], cooking[4][0], cooking[-1][0]

    # The pan keeps what was put in it from game3 to game5; it lies under each screen's items.
    m.main.children.insert(next(i for i, c in enumerate(m.main.children) if c.get("name") == "hitMc"
                                and c["frames"][0] == g3.first),
                           {"symbol": stove_animations(m).name, "name": "stoveMc", "frames": [g3.first, g5.last],
                            "x": STOVE_AT[0], "y": STOVE_AT[1]})
    m.main.place(instruction_panel(m, "inst_panel", INSTRUCTIONS), "inst", frames=(g1.first, deco.last), x=400, y=56)
    for scr, arrows in cooking:
        scr.place(arrow_hint(m, "arrow_" + scr.label, arrow_frames(arrows, ARROWS)), "arrowMc")
    m.main.place(more_games_button(m), "moregames", frames=(g1.first, shop_now.last), x=708, y=566, s=0.7)
    # The sound toggle of the title stays one element on every screen.
    for c in m.main.children:
        if c.get("name") == "snd_mc":
            c["frames"] = [1, m.main.frames]
    blinds = m.symbols["blinds_cover"]
    for scr in [s for s, _ in cooking] + [fin, shop]:
        scr.place(blinds, "maskAnim")
    return m
