"""The bones of effects: sprites that each live for a moment. Here y runs up, as in layouts."""

import math
import random

from art.armatures import key
from drawing import WHITE


def sprite(picture, *keys, **bone):
    """A bone and its keyframes. A picture without a suffix is one of sprites.py."""
    return {"image": picture if picture.endswith(".png") else f"fx_{picture}.png", **bone}, list(keys)


def particle(picture, start, life, at=(0, 0), to=None, scale=1, grow=None, rotation=0, spin=0, tint=WHITE, light=False,
             opacity=255, ease="out", hold=0.55, **bone):
    """Appears at `start`, travels to `to` while it turns by `spin` and changes its scale to `grow`, and fades from the
    share `hold` of its life on. A `light` one adds its colour to what lies beneath."""
    end = {"at": rounded(to or at), "scale": scale if grow is None else grow, "rotation": round(rotation + spin)}
    begin = {"at": rounded(at), "scale": scale, "rotation": round(rotation)}
    keys = [key(start, **begin, opacity=0), key(start + life * min(0.12, hold), opacity=opacity),
            key(start + life * hold, opacity=opacity), key(start + life, opacity=0),
            key(start + life, **end, ease=ease)]
    return sprite(picture, *keys, **begin, opacity=0, tint=tint, additive=light, **bone)


def rounded(point):
    return [round(point[0]), round(point[1])]


def toward(angle, distance, origin=(0, 0)):
    """The point that far from `origin`; the angle is in degrees clockwise from straight up."""
    return origin[0] + distance * math.sin(math.radians(angle)), origin[1] + distance * math.cos(math.radians(angle))


def spread(count, width=0, seed=1):
    """`count` times: an x, evenly spaced across `width`, and two numbers from 0 to 1, the same on every build."""
    dice = random.Random(seed)
    shares = [[n / max(count - 1, 1) for n in range(count)] for _ in range(2)]
    for each in shares:
        dice.shuffle(each)
    return [(width * ((n + 0.5) / count - 0.5), round(shares[0][n], 2), round(shares[1][n], 2)) for n in range(count)]


def glow(start, life, tint, scale=2, at=(0, 0), opacity=255):
    return particle("ui_glow.png", start, life, at, scale=scale, tint=tint, light=True, opacity=opacity, hold=0.3)


def ring(start, life, tint, scale=0.2, grow=1.6, at=(0, 0)):
    return particle("ring", start, life, at, scale=scale, grow=grow, tint=tint, light=True, hold=0.35)


def sparks(start, tint, count=10, reach=120, at=(0, 0)):
    return [particle("streak", start, 0.26 + 0.14 * a, toward(angle, 14, at),
                     toward(angle, reach * (0.6 + 0.5 * b), at),
                     scale=0.9, grow=0.3, rotation=angle, tint=tint, light=True) for angle, a, b in spread(count, 360)]


def impact(start, tint, size=1, at=(0, 0)):
    return [particle("burst", start, 0.22, at, scale=0.5 * size, grow=1.25 * size, spin=20, tint=tint, light=True),
            sparks(start, tint, reach=120 * size, at=at)]
