"""What the events' pictures are dressed with."""

from art.heroes.figure import figure
from art.heroes.look import look_of
from art.objects.materials import MATERIALS
from art.style.marks import ingot
from content import roster
from drawing import *

TREASURE_RED = MATERIALS["red"]
TREASURE_GOLD = MATERIALS["gold"]


def hero(name, x, y, scale, armed=True):
    """The hero's figure, standing on (x, y)."""
    row = next(each for each in roster.hero_types() if each.name == name)
    return group(figure(look_of(row), armed), at=(x, y), scale=scale)


def ingots(x, y, scale=1, rows=3):
    """A pyramid of gold ingots whose foot is centred on (x, y)."""
    places = [((n - (count - 1) / 2) * 88, (count - rows) * 46 - 30) for count in range(1, rows + 1) for n in range(count)]
    return group([group(ingot("#f4bc2c"), at=at) for at in places], at=(x, y), scale=scale)


def firework(x, y, radius, color):
    spokes = [(polar(x, y, radius * 0.35, angle), polar(x, y, radius * (0.75 if angle % 40 else 1), angle))
              for angle in range(0, 360, 20)]
    return [halo(x, y, radius * 1.2, color, 0.35),
            [[line(*start, *end, color, 1.6, opacity=0.8), circle(*end, 2.2, CREAM)] for start, end in spokes]]


def glitter(count, x, y, width, height, seed=1):
    return [sparkle(px, py, 4 + 8 * size, PALE_GOLD) for px, py, size in scatter(count, x, y, width, height, seed)]


def hanging_lantern(x, y, scale):
    return [line(x, 0, x, y, BRONZE, 2), lantern(x, y, scale)]
