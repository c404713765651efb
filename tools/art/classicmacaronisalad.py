"""Classic macaroni salad: the title screen, then the cooking screens."""

from movielib import *

KEY = "classicmacaronisalad"
EFFECTS = ["btn", "rollover", "mix", "mixer"]


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Classic Macaroni Salad", dish_macaroni_salad, play="playBut", intro="reveal",
                 colour="#2bb3a3", wall="#e3f4dc")
    placeholder_screen(m, "game1", "Step 1: Boil the macaroni", wall="#e3f4dc")
    return m
