"""Every object that a source can name, with its type code, id and picture number."""

import functools
import itertools
from dataclasses import dataclass

from . import roster, source

HERO, EQUIPMENT, MOUNT, MOVE, SOLDIER, ITEM, STRATAGEM = 1, 2, 3, 4, 5, 6, 10

# A picture number is the table's offset plus the id; a fragment's is its offset plus the id of the whole.
ICON_OFFSET = {HERO: 0, EQUIPMENT: 10000, MOUNT: 20000, MOVE: 30000, ITEM: 40000, SOLDIER: 50000, STRATAGEM: 60000}
SHARD_ICON_OFFSET = 70000
PAGE_ICON_OFFSET = 80000

SOURCE_OF = {HERO: "heroes", EQUIPMENT: "equipment", MOUNT: "mounts", MOVE: "moves", SOLDIER: "soldiers",
             ITEM: "items", STRATAGEM: "stratagems"}
PAGES_BY_GRADE = {1: 3, 2: 3, 3: 4, 4: 5}
PAGE_NUMERALS = "一二三四五"


@dataclass(frozen=True)
class GameObject:
    code: int
    id: int
    name: str
    grade: int
    icon: int
    groups: tuple = ()  # The words by which a reward can name all objects of a kind, such as "weapon".
    whole: int = 0  # For a fragment, the id of its hero or move.


@functools.cache
def all_objects():
    written = [GameObject(code, row.id, row.name, row.grade, ICON_OFFSET[code] + row.id, _groups(code, row))
               for code, name in SOURCE_OF.items() for row in source.read(name)]
    return tuple(written + _fragments())


def named(name):
    if name not in _by_name():
        raise source.SourceError(f"nothing is called '{name}'")
    return _by_name()[name]


def with_id(code, object_id):
    return next(found for found in all_objects() if (found.code, found.id) == (code, object_id))


def group(word, grade=None):
    """The objects of a group, in id order: all of them, or those of one grade."""
    return [found for found in all_objects() if word in found.groups and grade in (None, found.grade)]


def fragments_of(word, whole):
    """The item ids of a hero's "shard" or of a move's "page"s."""
    return [fragment.id for fragment in group(word) if fragment.whole == whole]


def _groups(code, row):
    if code == EQUIPMENT:
        return ("damaged",) if row.mends else ("equipment", row.slot)
    if code == MOVE:
        return () if row.owner or row.kind == "study" else ("book",)
    return {MOUNT: ("mount",), STRATAGEM: ("stratagem",)}.get(code, ())


def _fragments():
    """A hero's shard has the hero's own id where that is free; the other fragments follow the written items."""
    taken = {row.id for row in source.read("items")}
    later = itertools.count(max(taken) + 1)
    shards = [GameObject(ITEM, next(later) if hero.id in taken or hero.id > max(taken) else hero.id,
                         f"{hero.name}碎片", hero.grade, SHARD_ICON_OFFSET + hero.id, ("shard",), hero.id)
              for hero in roster.hero_types() if roster.is_recruitable(hero)]
    pages = [GameObject(ITEM, next(later), f"{move.name}残页{numeral}", move.grade, PAGE_ICON_OFFSET + move.id,
                        ("page",), move.id)
             for move in source.read("moves") if not move.owner
             for numeral in PAGE_NUMERALS[:PAGES_BY_GRADE[move.grade]]]
    return shards + pages


@functools.cache
def _by_name():
    found = {}
    for entry in all_objects():
        if found.setdefault(entry.name, entry) is not entry:
            raise source.SourceError(f"two objects are called '{entry.name}'")
    return found
