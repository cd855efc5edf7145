"""The colours that a picture in the content can name, and the outlined shapes that all objects are made of."""

from drawing import *

MATERIALS = {"steel": "#b9c6d2", "iron": "#77828f", "bronze": "#b9793a", "gold": "#edbb3c", "white": "#f1f1ec",
             "black": "#3d3c4a", "red": "#cf3a2b", "green": "#3f9448", "jade": "#5cc4a0", "blue": "#3b76c8",
             "purple": "#8d52c4", "pink": "#f08fb4", "brown": "#86552f", "straw": "#dcbd78"}
SHAFT = "#6e4024"
EDGE = {"stroke": "#21150e", "sw": 1.5}


def solid(data, color, angle=70):
    """An outlined, shaded area."""
    return path(data, shaded(color, 0.28, angle), **EDGE)


def block(x, y, width, height, color, r=2, angle=70):
    return rect(x, y, width, height, shaded(color, 0.28, angle), r=r, **EDGE)


def bead(x, y, radius, color):
    return circle(x, y, radius, radial(lighten(color, 0.7), color, darken(color, 0.35), center=(0.36, 0.3),
                                       radius=0.75),
                  **EDGE)


def cord(data, color, width):
    """An outlined stroke."""
    return curve(data, EDGE["stroke"], width + 2 * EDGE["sw"]) + curve(data, color, width)


def gleam(data, width=1.6):
    return curve(data, WHITE, width, opacity=0.7)


def crease(data, color, width=1.3):
    return curve(data, darken(color, 0.45), width)
