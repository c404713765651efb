"""Steak au poivre: the title screen, then the shopping and cooking screens."""

from movielib import *

KEY = "steakaupoivre"
EFFECTS = ["clicksnd", "btn2"]
WALL_COLOUR = "#efe2d2"


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Steak au Poivre", dish_steak_au_poivre, colour=PURPLE, wall=WALL_COLOUR,
                 intro_element=("maskAnim", cover(m, "blinds_cover", blinds_picture())))
    placeholder_screen(m, "purchasePage", "Step 1: Buy the ingredients", wall=WALL_COLOUR)
    return m
