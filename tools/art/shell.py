"""The menu shell: an intro (frames 1..38), the title (39) and the recipe menu (40, `page`).

The main sequence plays by itself; the shell's logic stops it on 39 and 40.
"""

import math

from movielib import *

INTRO = (1, 38)
TITLE = 39
MENU = 40

CARD_COLOURS = {
    "chicken": ORANGE, "bbq": "#c0392b", "baked": GOLD, "cordon": BLUE,
    "macaroni": "#2bb3a3", "couscous": GREEN, "creamy": "#e67e22", "steak": PURPLE,
}
MENU_ORDER = ["chicken", "bbq", "baked", "cordon", "macaroni", "couscous", "creamy", "steak"]


@picture
def sunburst(colour=YELLOW, rays=16):
    """Rays of two shades turning about the middle of the stage."""
    out = [rect(0, 0, STAGE_W, STAGE_H, fill=colour)]
    for i in range(0, rays, 2):
        a0, a1 = 2 * math.pi * i / rays, 2 * math.pi * (i + 1) / rays
        out.append(poly([(400, 300), (400 + 900 * math.cos(a0), 300 + 900 * math.sin(a0)),
                         (400 + 900 * math.cos(a1), 300 + 900 * math.sin(a1))], fill=tint(colour, 0.35)))
    return out


@picture
def fried_egg():
    return [smooth(wobble(0, 0, 48, 30, 9, 0.12, 0.4), fill=WHITE, stroke="#e5e0d5", width=2),
            circle(6, -2, 14, fill="#ffb300", stroke="#f08c00", width=2), circle(2, -6, 4, fill=alpha(WHITE, 0.7))]


def steam(m):
    """Three curls of steam that rise and fade in turn, forever."""
    def make(s):
        s.frames, s.plays = 30, True
        for i, (x, p) in enumerate(((-40, 1), (0, 7), (40, 13))):
            s.draw(steam_wisp(x=x, s=0.9 + 0.1 * i),
                   keys=[key(p, x=0, y=0, alpha=0), key(p + 8, y=-14, alpha=0.9), key(p + 17, y=-30, alpha=0)])
    return m.once("steam", make)


def card(m, button):
    """A recipe button: a card with the dish and its name, 176 x 200, centred on its origin."""
    title, dish = DISHES[button]
    c = CARD_COLOURS[button]
    return m.symbol("card_" + button).draw(
        box(0, 6, 176, 200, fill=alpha(BLACK, 0.25), r=20),
        box(0, 0, 176, 200, fill=WHITE, stroke=OUTLINE, width=3, r=20),
        rect(-88, -100, 176, 126, fill=tint(c, 0.55), r=20), rect(-88, -10, 176, 36, fill=tint(c, 0.55)),
        dish(x=0, y=-34, s=0.62),
        rect(-88, 26, 176, 4, fill=c),
        label(title, 0, 62, 164, 60, 16 if len(title) < 24 else 14, True, INK))


def fade(m):
    """The loading cover over the whole stage."""
    return m.symbol("fade").draw(rect(0, 0, STAGE_W, STAGE_H, fill=alpha("#1b1410", 0.72)),
                                  outlined_label("Loading...", 400, 300, 500, 80, 40, WHITE, OUTLINE))


def intro(main):
    f0, f1 = INTRO
    main.draw(sunburst(), frames=INTRO)
    main.draw(ellipse(0, 0, 150, 18, fill=alpha(BLACK, 0.15)), frames=INTRO, keys=fade_in(10, 16, (400, 540)))
    main.draw(pan(inside="#4a4d54", x=-60, y=0), fried_egg(x=-60, y=0), frames=INTRO,
              keys=tween(1, 14, dict(x=-260, y=470, rot=-40), dict(x=460, y=470), "out"))
    main.draw(chef_hat(), frames=INTRO,
              keys=[key(1, x=400, y=-120)] + tween(8, 24, dict(x=400, y=-120), dict(x=400, y=150, rot=-6), "bounce"))
    word = "cookgame"
    for i, ch in enumerate(word):
        x = 400 + (i - (len(word) - 1) / 2) * 64
        f = 14 + i * 2
        main.draw(outlined_label(ch, 0, 0, 80, 100, 80, WHITE if i < 4 else YELLOW, OUTLINE, 3),
                  frames=INTRO, keys=[key(1, x=x, y=300, s=0.01, alpha=0)] + pop_in(f, f + 7, (x, 300)))
    main.draw(label("Cook it step by step!", 0, 0, 500, 40, 28, True, shade(RED, 0.2)), frames=INTRO,
              keys=fade_in(30, 37, (400, 378)))
    for i, (x, y) in enumerate(((160, 220), (650, 200), (120, 400), (690, 390))):
        main.draw(sparkle(r=22), frames=INTRO,
                  keys=[key(1, x=x, y=y, s=0.01, alpha=0)] + pop_in(26 + i * 2, 32 + i * 2, (x, y)))


def title(m, main):
    main.draw(kitchen(), frames=TITLE)
    main.draw(wall_shelf(200, [jar(ORANGE, name="Spice", x=-50, y=-52, s=0.8), bottle(name="Oil", x=30, y=-76, s=0.8)],
                         x=130, y=330),
              wall_shelf(200, [shaker(name="Salt", x=-40, y=-46, s=0.8), shaker("#4a3b33", name="Pepper", x=20, y=-46,
                                                                          s=0.8), carton(x=76, y=-72, s=0.6)],
                         x=670, y=330), frames=TITLE)
    main.draw(chef_hat(x=400, y=62, s=0.7), outlined_label("cookgame", 400, 142, 600, 110, 84, WHITE, OUTLINE, 4),
              label("Eight recipes to cook, step by step", 400, 206, 520, 36, 22, True, INK),
              ellipse(400, 418, 150, 22, fill=alpha(BLACK, 0.15)), dish_cajun_pasta(x=400, y=340, s=1.1),
              frames=TITLE)
    main.place(steam(m), frames=TITLE, x=400, y=300)
    main.place(play_button(m), "playBut", frames=TITLE, x=400, y=520)


def menu(m, main):
    main.draw(kitchen(wall="#d8eef7", counter="#8fb3c7"), frames=MENU)
    main.draw(banner(420, 70, RED, x=400, y=52),
              outlined_label("Choose a recipe", 400, 52, 400, 64, 34, WHITE, OUTLINE), frames=MENU)
    for i, button in enumerate(MENU_ORDER):
        x, y = 112 + (i % 4) * 192, 218 + (i // 4) * 228
        main.place(card(m, button), button, frames=MENU, x=x, y=y)
    main.place(fade(m), "fade", frames=MENU)


def build():
    m = Movie("shell", root_plays=True)
    main = m.main
    main.frames = MENU
    main.label("page", MENU)
    intro(main)
    title(m, main)
    menu(m, main)
    return m
