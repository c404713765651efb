"""Couscous salad with turkey and arugula: the title screen, then the cooking screens."""

from movielib import *

KEY = "couscoussaladwithturkeyandarugula"
EFFECTS = ["btn", "btns", "finish", "panel", "cut", "mix", "mixer", "waterdrop", "content1"]


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Couscous Salad with Turkey and Arugula", dish_couscous_salad, play="playBut",
                 intro="step_panel", colour=GREEN, wall="#f1f6d8")
    placeholder_screen(m, "f1", "Step 1: Cook the couscous", wall="#f1f6d8")
    return m
