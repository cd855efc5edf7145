"""The inked, softly shaded manner in which every part of a figure is drawn."""

import re

from drawing import *

LINE = "#26160f"
LINE_WIDTH = 2.2


def inked(data, fill, sw=LINE_WIDTH):
    return path(data, fill, stroke=LINE, sw=sw)


def cloth(data, color):
    return inked(data, shaded(color, 0.2, 65))


def polish(color):
    return linear(lighten(color, 0.15), (0.25, lighten(color, 0.55)), (0.55, color), darken(color, 0.42), angle=35)


def metal(data, color, sw=LINE_WIDTH):
    return inked(data, polish(color), sw)


def stud(x, y, radius, color):
    return circle(x, y, radius,
                  radial(lighten(color, 0.75), color, darken(color, 0.3), center=(0.35, 0.3), radius=0.75),
                  stroke=LINE, sw=min(1.8, radius / 2.6))


def cord(data, color, width):
    """A thick line with an inked edge."""
    return curve(data, LINE, width + 3.4) + curve(data, color, width)


def crease(data, color, sw=1.5):
    """A fold in something of that colour."""
    return curve(data, darken(color, 0.55), sw, opacity=0.7)


def sheen(data, sw=2):
    return curve(data, WHITE, sw, opacity=0.3)


def symmetric(half):
    """Closes path data (absolute M, L, Q and C, from and to x = 0) with its mirror image."""
    segments = [(command, list(zip(*[map(float, re.findall(r"-?[\d.]+", numbers))] * 2)))
                for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = [command + " ".join(f"{-x:g} {y:g}" for x, y in [*points[-2::-1], before[-1]])
            for (_, before), (command, points) in zip(segments, segments[1:])]
    return half + "".join(reversed(back)) + "Z"


def blossom(x, y, radius, color):
    return [[circle(*polar(x, y, radius * 0.58, angle), radius * 0.48, radial(lighten(color, 0.6), color),
                    stroke=darken(color, 0.55), sw=1.1) for angle in range(-90, 270, 72)],
            circle(x, y, radius * 0.24, "#ffd84a")]


def beast_mask(x, y, scale, color):
    """The snarling face on buckles and helmets."""
    return group(metal(symmetric("M0-13L8-15L15-20L17-10Q22 0 15 9Q9 18 0 18"), color),
                 mirrored(path("M3-2L13-7L11 0Z", "#d82818", stroke=LINE, sw=1.2), path("M4 9L6 15L9 8Z", WHITE)),
                 curve("M-10 8Q0 11 10 8M-3 3H3", LINE, 1.8), at=(x, y), scale=scale)
