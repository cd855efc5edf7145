"""What the events' pictures are dressed with."""

from art.objects.materials import MATERIALS
from drawing import *

TREASURE_RED = MATERIALS["red"]
TREASURE_GOLD = MATERIALS["gold"]


def firework(x, y, radius, color):
    spokes = [(polar(x, y, radius * 0.35, angle), polar(x, y, radius * (0.75 if angle % 40 else 1), angle))
              for angle in range(0, 360, 20)]
    return [halo(x, y, radius * 1.2, color, 0.35),
            [[line(*start, *end, color, 1.6, opacity=0.8), circle(*end, 2.2, CREAM)] for start, end in spokes]]


def hanging_lantern(x, y, scale):
    return [line(x, 0, x, y, BRONZE, 2), lantern(x, y, scale)]
