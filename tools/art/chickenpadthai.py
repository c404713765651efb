"""Chicken pad thai: the title screen, then the cooking screens."""

from movielib import *

KEY = "chickenpadthai"
EFFECTS = ["btn", "btns", "finish", "panel", "cut", "mix", "mixer", "waterdrop", "content1"]


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Chicken Pad Thai", dish_pad_thai, play="playBut", intro="step_panel", colour=ORANGE,
                 wall="#fde2c4")
    placeholder_screen(m, "f1", "Step 1: Soak the noodles", wall="#fde2c4")
    return m
