"""The hero types: the people of heroes.txt, then their promoted forms, and the stats of each."""

import functools
from types import SimpleNamespace

from . import source

STATS = ("hp", "att", "def", "str", "int")
TOP_GRADE = 5

# A grade-3 hero of even build with ratings of 80. With soldiers and gear, equals fell each other in about five turns.
BASE = (380, 110, 60, 56, 56)
GROWTH = (70, 12, 9, 9, 9)
PLAIN_RATING = 80
GRADE_FACTOR = {1: 0.62, 2: 0.8, 3: 1.0, 4: 1.25, 5: 1.55}
BUILD_FACTORS = {"even": (1.0, 1.0, 1.0), "fierce": (0.92, 1.12, 0.9), "sturdy": (1.14, 0.88, 1.18)}


@functools.cache
def hero_types():
    """Every type in id order. `person` is the id of the row in heroes.txt, `up_id` the promoted form or 0."""
    types = [SimpleNamespace(**vars(row), person=row.id, up_id=0) for row in source.read_numbered("heroes")]
    for hero in types:  # The list grows as it is walked, which takes a lord through every grade.
        if _can_be_promoted(hero):
            promoted = SimpleNamespace(**{**vars(hero), "id": len(types) + 1, "grade": hero.grade + 1})
            hero.up_id = promoted.id
            types.append(promoted)
    return tuple(types)


def stats(hero):
    """The five (base, growth per level) pairs of a type, in the order of STATS."""
    talent = 1 + (max(hero.might, hero.wits) - PLAIN_RATING) / 400
    factors = [factor * talent for factor in BUILD_FACTORS[hero.build]]
    factors += [hero.might / PLAIN_RATING, hero.wits / PLAIN_RATING]
    factors = [factor * GRADE_FACTOR[hero.grade] for factor in factors]
    return [(round(base * factor), round(growth * factor)) for base, growth, factor in zip(BASE, GROWTH, factors)]


def is_recruitable(hero):
    return hero.kind == "hero" and hero.id == hero.person


def _can_be_promoted(hero):
    return hero.grade < TOP_GRADE and (hero.kind == "lord" or is_recruitable(hero))
