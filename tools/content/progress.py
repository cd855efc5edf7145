"""What leads a lord along: the guide, the features that open with levels, the formations and the random names."""

from . import source
from .values import JsonNumber, numbered

# (level, picture, window, page)
UNLOCKS = ((2, "jinjie", "hero_list", 2), (3, "leitai", "leitai", 0), (5, "troops", "hero_info", 3),
           (6, "arena", "arena", 0), (7, "vip", "rewards", 1), (8, "horse", "horse", 2),
           (10, "troops", "hero_info", 4), (12, "train", "activity", 4), (15, "troops", "hero_info", 5),
           (16, "piece", "activity", 8), (17, "vip", "rewards", 1), (18, "heti", "hero_list", 3),
           (19, "mice", "mice_list", 0), (20, "troops", "hero_info", 6), (23, "vip", "rewards", 1),
           (25, "troops", "hero_info", 7), (28, "juntuan", "juntuan", 0), (30, "troops", "hero_info", 8),
           (32, "tianti", "ladderWar", 0), (35, "troops", "hero_info", 9), (39, "mice", "mice_list", 0),
           (40, "troops", "hero_info", 10))
FORMATIONS = ("3,3,4", "3,4,3", "4,3,3")


def tables():
    return {"BasicHelpNav": [_guide_step(row) for row in source.read_numbered("guide")],
            "BasicLevelUpNew": [dict(zip(("level", "name", "windows", "index"), unlock)) for unlock in UNLOCKS],
            "BasicTroops": numbered({"troops": lines} for lines in FORMATIONS),
            "BasicFullnames": [{"list": [name for row in source.read("names") if row.list == word
                                         for name in row.names.split()]} for word in ("female", "male", "family")]}


def _guide_step(row):
    numbers = {"x": row.x, "y": row.y, "tips_x": 0, "tips_y": row.tips_y, "save": row.save, "type": 0}
    return {"id": row.id, "dialogue": row.dialogue, "command": row.command, "window": row.window,
            "sound": row.sound or None, **{column: JsonNumber(value) for column, value in numbers.items()}}
