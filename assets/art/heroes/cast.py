"""Heroes by name, as shapes for other modules' scenes."""

from content import roster
from drawing import *

from .figure import figure
from .look import look_of


def hero_named(name):
    return next(hero for hero in roster.hero_types() if hero.name == name)


def hero(name, x, y, scale=1, armed=True):
    """The whole figure, about 380 tall, with its feet at (x, y)."""
    return group(figure(look_of(hero_named(name)), armed), at=(x, y), scale=scale)


def standing(name, x, y, scale=1):
    """The same on its shadow."""
    return group(mist(0, -3, 260, 30, BLACK, 0.55), hero(name, 0, 0), at=(x, y), scale=scale)
