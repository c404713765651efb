"""Keyframes: poses over frames, easings and the usual motions."""

import math

from artlib.colours import *  # noqa: F401,F403
from artlib.shapes import *  # noqa: F401,F403


# ---------------------------------------------------------------------------------------------
# Keyframes

POSE_DEFAULTS = {"x": 0, "y": 0, "sx": 1, "sy": 1, "rot": 0, "alpha": 1}


def key(frame, **pose):
    """A keyframed pose of an art item: `key(5, x=10, rot=90, alpha=0.5)`; `s` sets both scales."""
    if "s" in pose:
        sc = pose.pop("s")
        pose.setdefault("sx", sc)
        pose.setdefault("sy", sc)
    unknown = set(pose) - set(POSE_DEFAULTS)
    if unknown:
        raise ValueError("unknown pose keys %s" % sorted(unknown))
    k = {"frame": frame}
    k.update(pose)
    return k


EASINGS = {
    "linear": lambda t: t,
    "out": lambda t: 1 - (1 - t) ** 3,
    "in": lambda t: t ** 3,
    "inout": lambda t: 3 * t * t - 2 * t * t * t,
    "back": lambda t: 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2,
    "bounce": lambda t: 1 - abs(math.cos(t * math.pi * 2.5)) * (1 - t) ** 2,
}


def _full(pose):
    p = dict(POSE_DEFAULTS)
    if "s" in pose:
        p["sx"] = p["sy"] = pose["s"]
    p.update({k: v for k, v in pose.items() if k != "s"})
    return p


def tween(f0, f1, start, end, ease="linear"):
    """Keys that move from pose `start` on frame f0 to pose `end` on frame f1 (poses are dicts of
    x, y, s/sx/sy, rot, alpha). Linear motion needs two keys; any other easing gets one a frame."""
    a, b = _full(start), _full(end)
    if ease == "linear" or f1 - f0 <= 1:
        frames = [f0, f1]
    else:
        frames = list(range(f0, f1 + 1))
    fn = EASINGS[ease]
    keys = []
    for f in frames:
        t = fn((f - f0) / (f1 - f0)) if f1 > f0 else 1
        pose = {k: a[k] + (b[k] - a[k]) * t for k in a}
        keys.append(key(f, **{k: v for k, v in pose.items() if num(v) != POSE_DEFAULTS[k]}))
    return keys


def path_keys(f0, f1, points, **extra):
    """Keys that carry an item along `points` (x, y), evenly from f0 to f1."""
    n = len(points) - 1
    out = []
    for i, (px, py) in enumerate(points):
        out.append(key(round(f0 + (f1 - f0) * i / n), x=px, y=py, **extra))
    return out


def slide(f0, f1, frm, to, ease="out", **extra):
    """Keys that slide an item from point `frm` to point `to`."""
    return tween(f0, f1, dict(x=frm[0], y=frm[1], **extra), dict(x=to[0], y=to[1], **extra), ease)


def pop_in(f0, f1, at=(0, 0)):
    """Keys that grow an item from nothing with a little overshoot."""
    return tween(f0, f1, dict(x=at[0], y=at[1], s=0.01, alpha=0), dict(x=at[0], y=at[1]), "back")


def fade_in(f0, f1, at=(0, 0)):
    return tween(f0, f1, dict(x=at[0], y=at[1], alpha=0), dict(x=at[0], y=at[1]))


def at(f, x, y, **pose):
    """A key at frame f placing the art at (x, y), with any other pose values."""
    return key(f, x=x, y=y, **pose)


def pour(f0, f1, at=(0, 0), tilt=-100, hold=0.5):
    """Keys that tip an item over by `tilt` degrees, hold it there for `hold` of the time, and
    set it upright again: a jar or bowl pouring."""
    span = f1 - f0
    t1, t2 = f0 + round(span * (1 - hold) / 2), f1 - round(span * (1 - hold) / 2)
    return [key(f0, x=at[0], y=at[1]), key(t1, x=at[0], y=at[1], rot=tilt),
            key(t2, x=at[0], y=at[1], rot=tilt), key(f1, x=at[0], y=at[1])]


def stir(f0, f1, at=(0, 0), rx=30, ry=10, turns=2):
    """Keys that carry an item round an ellipse `turns` times: a spoon stirring."""
    n = max(2, (f1 - f0))
    pts = []
    for i in range(n + 1):
        a = 2 * math.pi * turns * i / n
        pts.append((at[0] + rx * math.cos(a), at[1] + ry * math.sin(a)))
    return path_keys(f0, f1, pts)


def shake(f0, f1, at=(0, 0), dx=0, dy=12, rot=12, times=3):
    """Keys that rock an item back and forth `times` times: a shaker shaking."""
    keys = [key(f0, x=at[0], y=at[1])]
    steps = times * 2
    for i in range(1, steps + 1):
        sgn = -1 if i % 2 else 1
        f = round(f0 + (f1 - f0) * i / (steps + 1))
        keys.append(key(f, x=at[0] + sgn * dx, y=at[1] - dy * (i % 2), rot=sgn * rot))
    keys.append(key(f1, x=at[0], y=at[1]))
    return keys


def bob(f0, f1, at=(0, 0), dx=0, dy=10):
    """Keys that go out by (dx, dy) and come back: one beat of a looping nudge."""
    mid = (f0 + f1) // 2
    return tween(f0, mid, dict(x=at[0], y=at[1]), dict(x=at[0] + dx, y=at[1] + dy), "inout")[:-1] + \
        tween(mid, f1, dict(x=at[0] + dx, y=at[1] + dy), dict(x=at[0], y=at[1]), "inout")
