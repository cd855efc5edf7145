"""Everyone who fights or speaks in the campaign: the people of heroes.txt and of extras.txt."""

import functools
from typing import NamedTuple

from . import source


class Person(NamedTuple):
    name: str
    icon: int
    hero_id: int  # The hero type whose stats and move the person fights with.


def named(name):
    if name not in _by_name():
        raise source.SourceError(f"neither heroes.txt nor extras.txt has '{name}'")
    return _by_name()[name]


@functools.cache
def _by_name():
    people = {hero.name: Person(hero.name, hero.id, hero.id) for hero in source.read("heroes")}
    for row in source.read("extras"):
        army = source.lookup("armies", row.army)
        model = people[army.general if row.role == "general" else army.adviser]
        people |= {name: Person(name, model.icon, model.hero_id) for name in row.names.split()}
    return people
