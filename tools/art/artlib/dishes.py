"""Pictures of the eight dishes as served."""

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403
from artlib.keys import *  # noqa: F401,F403
from artlib.kitchen import *  # noqa: F401,F403
from artlib.cookware import *  # noqa: F401,F403
from artlib.ingredients import *  # noqa: F401,F403


# ---------------------------------------------------------------------------------------------
# Pictures: the eight dishes, each served on a plate or in a dish about 240 x 180, centred on
# the origin


@picture
def dish_pad_thai():
    """Chicken pad thai: rice noodles with chicken, sprouts, peanuts, spring onion and lime."""
    return [plate(rim="#f0b04a"),
            noodles("#f0d49a", 176, 96, 12, x=-2, y=-2),
            [chicken_piece(CHICKEN_COOKED, phase=i, x=px, y=py, s=0.85) for i, (px, py) in
             enumerate(((-44, -18), (22, -24), (-6, 16), (48, 6)))],
            bean_sprouts(x=-20, y=34, s=0.7), peanuts(x=8, y=-2), spring_onion(x=-30, y=0),
            lemon_wedge("#9ccc3c", x=70, y=30, s=0.7, rot=-20)]


@picture
def dish_bbq_meatballs():
    """Barbecue meatballs: glazed meatballs in a bowl of sauce, with parsley."""
    return [bowl("#f4efe6", inside=SAUCE_BBQ, w=230, x=0, y=-10),
            [meatball(sauce="#8e2c1c", phase=i, x=px, y=py) for i, (px, py) in
             enumerate(((-58, -22), (0, -30), (58, -22), (-30, -46), (30, -46), (0, -64)))],
            flecks(PARSLEY, 12, 140, 40, 3, x=0, y=-38)]


@picture
def dish_garlic_parmesan_chicken():
    """Baked garlic parmesan chicken: golden fillets under grated cheese in a baking dish."""
    return [baking_dish(inside="#f3d9a2"),
            [chicken_breast(cooked=True, x=px, y=py, s=0.62, rot=r) for px, py, r in
             ((-62, -20, -8), (20, -26, 6), (-30, 30, 4), (58, 26, -6))],
            grated_cheese(n=20, w=170, h=90), garlic_clove(x=-92, y=-48, s=0.6), garlic_clove(x=92, y=50, s=0.6),
            flecks(PARSLEY, 14, 170, 90, 3)]


@picture
def dish_cordon_bleu():
    """Chicken cordon bleu: a rolled breaded fillet and two slices showing ham and cheese."""
    return [plate(rim="#7fb7e0"),
            chicken_roll(x=-20, y=-14, s=0.75, rot=-8),
            chicken_roll(cut=True, x=38, y=22, s=0.8), chicken_roll(cut=True, x=-34, y=34, s=0.7),
            parsley(x=74, y=-20, s=0.6)]


@picture
def dish_macaroni_salad():
    """Classic macaroni salad: creamy elbows with celery and red pepper in a bowl."""
    return [bowl("#7ec3e6", inside="#f8e6b8", w=230, x=0, y=-6),
            pile(macaroni, 30, 160, 46, seed=2, back="#fbecc4", scale=0.75, x=0, y=-22),
            pepper_strip(x=-40, y=-40, s=0.5, rot=20), pepper_strip(x=36, y=-22, s=0.5, rot=-30),
            celery_bits(x=10, y=-50, s=0.9), flecks(PARSLEY, 8, 120, 30, 2.5, x=0, y=-32)]


@picture
def dish_couscous_salad():
    """Couscous salad with turkey and arugula: grains, turkey slices, leaves and tomatoes."""
    return [plate(rim="#9ccc65"),
            couscous(w=160, h=76),
            turkey_slice(x=-44, y=-4, s=0.7, rot=-10), turkey_slice(x=30, y=-16, s=0.7, rot=12),
            [arugula(x=px, y=py, s=0.6, rot=r) for px, py, r in
             ((-70, 20, -20), (10, 14, 200), (40, 22, -40), (-20, -30, 160), (60, -4, 10))],
            cherry_tomato(x=-10, y=18, s=0.8), cherry_tomato(x=62, y=28, s=0.7)]


@picture
def dish_cajun_pasta():
    """Creamy cajun chicken pasta: penne in an orange cream sauce with sliced chicken."""
    return [plate(rim="#f29f5c"),
            sauce_pool(CAJUN, 86, 52),
            pile(penne, 22, 140, 70, seed=3, scale=0.8),
            [chicken_piece(CHICKEN_COOKED, phase=i, x=px, y=py, s=1.2) for i, (px, py) in
             enumerate(((-36, -12), (28, -8), (0, 20)))],
            flecks(PARSLEY, 12, 130, 64, 3), flecks("#c0392b", 10, 120, 60, 2, seed=1)]


@picture
def dish_steak_au_poivre():
    """Steak au poivre: a seared steak under peppercorn cream sauce, with green beans."""
    return [plate(rim="#b0a090"),
            [green_bean(x=70, y=py, s=0.7, rot=r) for py, r in ((10, -70), (14, -82), (6, -58))],
            steak("#8a3f26", x=-14, y=0, s=0.8),
            sauce_pool("#dcb27a", 44, 16, x=-30, y=18),
            peppercorns(8, 40, 16, x=-30, y=16)]


DISHES = {
    "chicken": ("Chicken Pad Thai", dish_pad_thai),
    "bbq": ("BBQ Meatballs", dish_bbq_meatballs),
    "baked": ("Baked Garlic Parmesan Chicken", dish_garlic_parmesan_chicken),
    "cordon": ("Chicken Cordon Bleu", dish_cordon_bleu),
    "macaroni": ("Classic Macaroni Salad", dish_macaroni_salad),
    "couscous": ("Couscous Salad with Turkey & Arugula", dish_couscous_salad),
    "creamy": ("Creamy Cajun Chicken Pasta", dish_cajun_pasta),
    "steak": ("Steak au Poivre", dish_steak_au_poivre),
}
"""The menu's recipe buttons: name to (dish title, dish picture)."""
