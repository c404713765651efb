"""Creamy cajun chicken pasta: the title screen, then the cooking screens."""

from movielib import *

KEY = "creamycajunchickenpasta"
EFFECTS = ["btn", "btns"]


def build():
    m = recipe_movie(KEY, EFFECTS)
    title_screen(m, "Creamy Cajun Chicken Pasta", dish_cajun_pasta, play="play_btn", colour="#e67e22",
                 wall="#fbe7d3")
    placeholder_screen(m, "step1", "Step 1: Boil the pasta", wall="#fbe7d3")
    return m
