"""Heroes as shapes for the scenes of the login road."""

from art.heroes.figure import figure
from art.heroes.look import look_of
from content import roster
from drawing import *


def hero_named(name):
    return next(hero for hero in roster.hero_types() if hero.name == name)


def standing(name, x, y, scale=1):
    """The whole figure, about 380 tall, with its feet at (x, y)."""
    return group(mist(0, -3, 260, 30, BLACK, 0.55), figure(look_of(hero_named(name))), at=(x, y), scale=scale)


def army(y, color, count=34, scale=1, seed=1):
    """A far rank of spearmen across the picture."""
    soldier = [line(7, 0, 7, -62, color, 1.6), path("M7-72l3 11h-6Z", color), circle(0, -33, 5.5, color),
               path("M-9 4L-8-22Q0-30 8-22L9 4Z", color)]
    return [group(soldier, at=(n * 640 / (count - 1) + dx, y + dy), scale=scale, rotate=size * 8 - 4)
            for n, (dx, dy, size) in enumerate(scatter(count, -5, 0, 10, 6, seed))]
