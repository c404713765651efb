"""Pictures of the kitchen: walls, worktops, shelves."""

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403
from artlib.keys import *  # noqa: F401,F403


# ---------------------------------------------------------------------------------------------
# Pictures: the kitchen


@picture
def kitchen(wall=WALL, counter=COUNTER, tile=None, counter_y=430):
    """The full-stage kitchen: a tiled wall above a wooden counter with cupboard doors."""
    tile = tile or tint(wall, 0.45)
    out = [rect(0, 0, STAGE_W, counter_y, fill=wall)]
    for row, ty in enumerate(range(0, counter_y, 50)):
        for col, tx in enumerate(range(0, STAGE_W, 50)):
            if (row + col) % 2 == 0:
                out.append(rect(tx, ty, 50, min(50, counter_y - ty), fill=tile))
    # A base under the strips: where two of them meet within a pixel (a window of another size),
    # neither lets what lies beneath show through.
    out.append(rect(0, counter_y - 24, STAGE_W, STAGE_H - counter_y + 24, fill=counter))
    out.append(rect(0, counter_y - 24, STAGE_W, 24, fill=shade(wall, 0.08)))
    out.append(rect(0, counter_y, STAGE_W, 22, fill=tint(counter, 0.15), stroke=shade(counter, 0.35), width=2))
    out.append(rect(0, counter_y + 22, STAGE_W, STAGE_H - counter_y - 22, fill=counter))
    door_y, door_h = counter_y + 38, STAGE_H - counter_y - 48
    for dx in range(14, STAGE_W, 198):
        out.append(rect(dx, door_y, 180, door_h + 20, fill=tint(counter, 0.08),
                        stroke=shade(counter, 0.3), width=3, r=8))
        out.append(box(dx + 90, door_y + 22, 40, 8, fill=shade(counter, 0.4), r=4))
    return out


@picture
def worktop(wall=WALL, top=300, tile=0.45, skirting=16, wood=0.1, grain=(360, 430, 520, 580),
            grain_shade=0.08):
    """The kitchen seen over the worktop: a chequered tiled wall down to `top`, a skirting strip,
    and the wooden worktop below with a few grain lines at the heights in `grain`."""
    light = tint(wall, tile)
    out = [rect(0, 0, STAGE_W, top, fill=wall)]
    for row, ty in enumerate(range(0, top, 50)):
        for col, tx in enumerate(range(0, STAGE_W, 50)):
            if (row + col) % 2 == 0:
                out.append(rect(tx, ty, 50, min(50, top - ty), fill=light))
    # A base under the skirting and the worktop, as under the counter's strips.
    out += [rect(0, top - skirting, STAGE_W, STAGE_H - top + skirting, fill=tint(WOOD, wood)),
            rect(0, top - skirting, STAGE_W, skirting, fill=shade(wall, 0.1)),
            rect(0, top, STAGE_W, STAGE_H - top, fill=tint(WOOD, wood)),
            rect(0, top, STAGE_W, 10, fill=shade(WOOD, 0.15))]
    for gy in grain:
        out.append(curve([(0, gy), (260, gy + 6), (540, gy - 4), (800, gy + 3)],
                         stroke=shade(WOOD, grain_shade), width=3))
    return out


@picture
def wall_shelf(w=260, items=()):
    """A wooden shelf, its top edge at y=0, with optional pictures standing on it."""
    return [rect(-w / 2, 0, w, 14, fill=WOOD, stroke=shade(WOOD, 0.35), width=2, r=3),
            poly([(-w / 2 + 20, 14), (-w / 2 + 30, 14), (-w / 2 + 20, 40)], fill=shade(WOOD, 0.2)),
            poly([(w / 2 - 20, 14), (w / 2 - 30, 14), (w / 2 - 20, 40)], fill=shade(WOOD, 0.2)),
            list(items)]


@picture
def window(w=200, h=150):
    """A kitchen window with sky and curtains, centred on the origin."""
    return [box(0, 0, w + 16, h + 16, fill=WHITE, stroke=OUTLINE, width=3, r=6),
            box(0, 0, w, h, fill=SKY),
            circle(w * 0.25, -h * 0.2, 18, fill=YELLOW),
            ellipse(-w * 0.2, -h * 0.15, 30, 12, fill=WHITE),
            rect(-4, -h / 2, 8, h, fill=WHITE), rect(-w / 2, -4, w, 8, fill=WHITE),
            poly([(-w / 2 - 14, -h / 2 - 14), (-w / 2 + 40, -h / 2 - 14), (-w / 2 + 10, h / 2),
                  (-w / 2 - 14, h / 2)], fill=RED, stroke=shade(RED, 0.3), width=2),
            poly([(w / 2 + 14, -h / 2 - 14), (w / 2 - 40, -h / 2 - 14), (w / 2 - 10, h / 2),
                  (w / 2 + 14, h / 2)], fill=RED, stroke=shade(RED, 0.3), width=2)]


@picture
def tiles_cover(colour=BLUE):
    """A full stage of square kitchen tiles."""
    out = [rect(0, 0, STAGE_W, STAGE_H, fill=WHITE)]
    for row, ty in enumerate(range(0, STAGE_H, 60)):
        for col, tx in enumerate(range(0, STAGE_W, 60)):
            c = colour if (row + col) % 2 == 0 else tint(colour, 0.7)
            out.append(rect(tx + 2, ty + 2, 56, 56, fill=c, r=6))
    return out


@picture
def banner(w=520, h=90, colour=RED):
    """A ribbon banner for a title, centred on the origin."""
    tail = shade(colour, 0.25)
    return [poly([(-w / 2 - 50, -h / 2 + 22), (-w / 2 + 20, -h / 2 + 22), (-w / 2 + 20, h / 2 + 16),
                   (-w / 2 - 50, h / 2 + 16), (-w / 2 - 30, 19)], fill=tail, stroke=OUTLINE, width=3),
            poly([(w / 2 + 50, -h / 2 + 22), (w / 2 - 20, -h / 2 + 22), (w / 2 - 20, h / 2 + 16),
                  (w / 2 + 50, h / 2 + 16), (w / 2 + 30, 19)], fill=tail, stroke=OUTLINE, width=3),
            box(0, 0, w, h, fill=colour, stroke=OUTLINE, width=3, r=14),
            box(0, -h / 2 + 10, w - 24, 6, fill=alpha(WHITE, 0.35), r=3)]
