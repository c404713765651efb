"""Barbecue meatballs: the title screen, then the cooking screens."""

from movielib import *

KEY = "barbecuemeatballs"
EFFECTS = ["btn", "btns", "finish", "panel", "mixer", "mix"]
WALL_COLOUR = "#f7dcc8"


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "BBQ Meatballs", dish_bbq_meatballs, intro="step_panel", colour="#c0392b",
                 wall=WALL_COLOUR, board=("titlePanel", title_board(m)))
    placeholder_screen(m, "f1", "Step 1: Mix the meatballs", wall=WALL_COLOUR)
    return m
