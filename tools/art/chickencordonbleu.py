"""Chicken cordon bleu: the title screen, then the cooking screens."""

from movielib import *

KEY = "chickencordonbleu"
EFFECTS = ["btn", "btns", "mix", "mixer", "oil"]
WALL_COLOUR = "#e1eefa"


@picture
def cheese_sauce():
    return [curve([(-70, -30), (-40, -44), (-20, -22), (10, -40), (40, -20), (56, -34)], stroke=shade(CHEESE, 0.2),
                  width=11),
            curve([(-70, -30), (-40, -44), (-20, -22), (10, -40), (40, -20), (56, -34)], stroke=CHEESE, width=7)]


def decorated_dish(m):
    """The finished dish holding the four garnishes that appear on the title screen."""
    decos = [
        ("deco1", decoration(m, "deco_parsley", [parsley(x=0, y=0, s=0.8), parsley(x=22, y=10, s=0.6)]), 70, -40),
        ("deco2", decoration(m, "deco_cheese_sauce", cheese_sauce()), 0, 0),
        ("deco3", decoration(m, "deco_tomato", [tomato_slice(x=-14, y=0, r=20), tomato_slice(x=14, y=6, r=20)]),
         -78, 6),
        ("deco4", decoration(m, "deco_lemon", lemon_wedge(rot=-25)), 76, 34),
    ]
    return deco_dish(m, "deco_food", dish_cordon_bleu, decos)


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Chicken Cordon Bleu", dish_cordon_bleu, play="playbut", colour=BLUE, wall=WALL_COLOUR,
                 dish_element=("decoFood", decorated_dish(m)),
                 intro_element=("animmc", cover(m, "tiles_cover", tiles_picture())))
    placeholder_screen(m, "game1", "Step 1: Flatten the chicken", wall=WALL_COLOUR)
    return m
