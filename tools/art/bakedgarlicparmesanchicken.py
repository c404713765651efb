"""Baked garlic parmesan chicken: the title screen, then the cooking screens."""

from movielib import *

KEY = "bakedgarlicparmesanchicken"
EFFECTS = ["btn", "btns", "finish", "panel", "mixer", "mix", "apply"]


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Baked Garlic Parmesan Chicken", dish_garlic_parmesan_chicken, play="playBut",
                 intro="step_panel", colour=GOLD)
    placeholder_screen(m, "f1", "Step 1: Season the chicken")
    return m
