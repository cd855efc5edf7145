"""Everyone who fights or speaks in the campaign: the people of heroes.txt and of extras.txt."""

import functools
from typing import NamedTuple

from . import source

FIRST_EXTRA_ICON = 1001


class Person(NamedTuple):
    name: str
    icon: int
    hero_id: int  # The hero type whose stats and move the person fights with.


def named(name):
    if name not in _by_name():
        raise source.SourceError(f"neither heroes.txt nor extras.txt has '{name}'")
    return _by_name()[name]


def extras():
    """(person, row of extras.txt) pairs."""
    names_and_rows = [(name, row) for row in source.read("extras") for name in row.names.split()]
    return [(Person(name, icon, _model(row).id), row)
            for icon, (name, row) in enumerate(names_and_rows, FIRST_EXTRA_ICON)]


def _model(row):
    army = source.lookup("armies", row.army)
    return source.lookup("heroes", army.general if row.role in ("general", "youth") else army.adviser)


@functools.cache
def _by_name():
    people = [Person(hero.name, hero.id, hero.id) for hero in source.read("heroes")]
    return {person.name: person for person in people + [person for person, _ in extras()]}
