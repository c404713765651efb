"""The game's icon as an SVG, drawn from the same pictures as the title screen: the creamy cajun
pasta under a chef's hat on a yellow tile.

    python3 tools/icon/icon.py OUT.svg

The shapes are written as the game's renderer draws them: even-odd fills, round joins and caps.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))

from artlib.colours import _rgb  # noqa: E402
from artlib.shapes import _ellipse_cmds, _rect_cmds  # noqa: E402
from movielib import (BLACK, OUTLINE, YELLOW, alpha, chef_hat, dish_cajun_pasta, ellipse,  # noqa: E402
                      flat, num, rect)

SIZE = 256


def picture():
    return flat(rect(8, 8, SIZE - 16, SIZE - 16, fill=YELLOW, stroke=OUTLINE, width=8, r=48),
                ellipse(128, 206, 104, 16, fill=alpha(BLACK, 0.15)),
                dish_cajun_pasta(x=128, y=158, s=1.0),
                chef_hat(x=128, y=62, s=0.62, rot=-8))


def colour(c):
    """An SVG colour and its opacity from `#rrggbb` or `#rrggbbaa`."""
    r, g, b, *a = _rgb(c)
    return "#%02x%02x%02x" % (round(r), round(g), round(b)), (a[0] / 255 if a else 1.0)


def svg_path(cmds):
    return " ".join(c[0] + " ".join(str(num(v)) for v in c[1:]) for c in cmds)


def element(shape):
    if "text" in shape:
        raise SystemExit("icon: the icon draws no text (it would depend on the fonts of the build machine)")
    if "rect" in shape:
        cmds = _rect_cmds(*shape["rect"], shape.get("r", 0))
    elif "ellipse" in shape:
        cmds = _ellipse_cmds(*shape["ellipse"])
    else:
        cmds = shape["path"]
    attrs = ['d="%s"' % svg_path(cmds)]
    if "fill" in shape:
        fill, opacity = colour(shape["fill"])
        attrs.append('fill="%s"' % fill)
        if opacity < 1:
            attrs.append('fill-opacity="%s"' % num(opacity))
    else:
        attrs.append('fill="none"')
    if "stroke" in shape:
        stroke, opacity = colour(shape["stroke"])
        attrs.append('stroke="%s" stroke-width="%s"' % (stroke, num(shape["width"])))
        if opacity < 1:
            attrs.append('stroke-opacity="%s"' % num(opacity))
    return "  <path %s/>" % " ".join(attrs)


def svg(shapes):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">\n'
            '<g fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">').format(SIZE)
    return "\n".join([head] + [element(s) for s in shapes] + ["</g>", "</svg>", ""])


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: icon.py OUT.svg")
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(svg(picture()))


if __name__ == "__main__":
    main()
