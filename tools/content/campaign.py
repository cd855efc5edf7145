"""The campaign: chapters, stages and dialogues, and the armies that the stand-in server fields against the player.

Every number of a stage follows from the level of a lord who has won each earlier stage once.
"""

import collections
import itertools
from typing import NamedTuple

from . import cast, curves, objects, source
from .values import joined, rounded


class Kind(NamedTuple):
    type: int
    fights_a_day: int
    extra_stamina: int
    exp: float  # This and the next two are factors on the values of a plain stage.
    silver: float
    power: float


KINDS = {"plain": Kind(0, 100, 0, 1, 1, 1), "elite": Kind(1, 10, 1, 1.3, 1.5, 1.07),
         "boss": Kind(2, 5, 1, 1.6, 2, 1.13), "treasure": Kind(3, 3, 1, 1, 8, 1)}
FIRST_STAGE = {"gold": 50, "exp": 60, "power": 694}
PLAYER = "我"
DIALOGUE_KEYS = {"before": "1", "after": "2"}
LEFT, RIGHT = 1, 2
INFANTRY, CAVALRY, ARCHERS = 1, 3, 5  # The basic soldier types.

CHAPTERS_PER_STAMINA = 8
LEVELS_PER_FOE = 5
MOST_FOES = 10
# (level, power of a plain stage), joined by straight lines. The campaign's balance test holds them against real fights.
POWER_CURVE = ((1, 700), (3, 880), (5, 1200), (6, 2000), (9, 4000), (12, 6900), (15, 9600), (18, 14200), (23, 23000),
               (28, 32500), (34, 50000), (40, 82000), (50, 108000), (60, 135000), (70, 162000), (100, 225000))
# The last chapter whose loot is of each grade.
LOOT_GRADES = ((1, 1), (5, 2), (30, 3))
ELITE_LOOT = ("培养丹", "进阶丹", "建材箱", "残页袋", "步兵兵符", "骑兵兵符", "弓兵兵符", "修复材料箱")
TREASURE_LOOT = {1: ("青铜福袋", "铜钱串"), 2: ("青铜福袋", "银锭"), 3: ("白银福袋", "金饼")}


def tables():
    stages = source.read("stages")
    levels, exps = _progress(stages)
    positions = collections.defaultdict(lambda: itertools.count(1))
    rows = [_stage(number, next(positions[stage.chapter]), stage, level, exp)
            for number, (stage, level, exp) in enumerate(zip(stages, levels, exps), 1)]
    rows[0] |= FIRST_STAGE
    return {"BasicMaps": rows, "BasicMapsDesc": [vars(chapter) for chapter in source.read_numbered("chapters")],
            "BasicMapsDialogue": _dialogues(stages)}


def _progress(stages):
    """The lord's level, with its fraction, on reaching each stage, and the experience of each stage."""
    levels, exps = [], []
    level, gathered = 1, 0
    for number, stage in enumerate(stages, 1):
        levels.append(level + gathered / curves.hero_exp(level))
        share_of_level = 0.195 + 2.2 / (number + 6)
        earned = curves.hero_exp(levels[-1]) * share_of_level * KINDS[stage.kind].exp
        exps.append(max(FIRST_STAGE["exp"], rounded(earned)))
        gathered += exps[-1]
        while gathered >= curves.hero_exp(level):
            gathered -= curves.hero_exp(level)
            level += 1
    return levels, exps


def _stage(number, position, stage, level, exp):
    kind = KINDS[stage.kind]
    leader = cast.named(stage.foes.split()[0])
    return {"id": number, "name": stage.name, "icon": leader.icon, "group_id": stage.chapter, "sort": position,
            "type": kind.type, "desc": f"{stage.army}：{stage.foes}",
            "show_loots": ",".join(joined(found.code, found.id) for found in _loot(number, stage)),
            "gold": rounded((40 * level + 2.5 * level**2) * kind.silver), "exp": exp,
            "battle_number": kind.fights_a_day,
            "action_point": 1 + (stage.chapter - 1) // CHAPTERS_PER_STAMINA + kind.extra_stamina,
            "power": rounded(_plain_power(level) * kind.power, 3),
            "level": int(level),
            "foes": ",".join(joined(foe.hero_id, foe.icon, _soldiers(foe), foe.name) for foe in _army(stage, level))}


def _plain_power(level):
    (low, low_power), (high, high_power) = next(pair for pair in itertools.pairwise(POWER_CURVE) if level < pair[1][0])
    return low_power + (high_power - low_power) * (level - low) / (high - low)


def _loot(number, stage):
    """An elite or boss stage gives fragments of one of its heroes, or else supplies, and gear or a move."""
    grade = next(grade for last_chapter, grade in LOOT_GRADES if stage.chapter <= last_chapter)
    if stage.kind == "plain":
        return []
    if stage.kind == "treasure":
        return [objects.named(name) for name in TREASURE_LOOT[grade]]
    foes = [cast.named(name).icon for name in stage.foes.split()]
    shards = [shard for foe in foes for shard in objects.group("shard") if shard.whole == foe]
    prizes = objects.group("book" if stage.kind == "boss" and stage.chapter % 2 == 0 else "equipment", grade)
    return [shards[0] if shards else objects.named(ELITE_LOOT[number % len(ELITE_LOOT)]),
            prizes[number * 7 % len(prizes)]]


def _army(stage, level):
    """The named foes, then rank and file up to about the number of troops that the lord commands by then."""
    names = stage.foes.split()
    size = max(len(names), min(MOST_FOES, 2 + int(level) // LEVELS_PER_FOE))
    ranks = itertools.cycle(source.lookup("armies", stage.army).ranks.split())
    return [cast.named(name) for name in itertools.islice(itertools.chain(names, ranks), size)]


def _soldiers(foe):
    """Rank and file lead the arm that their name tells, and everyone else the same one at every meeting."""
    if foe.icon != foe.hero_id or source.lookup("heroes", foe.name).kind != "rank":
        return (INFANTRY, CAVALRY, ARCHERS)[foe.icon % 3]
    return ARCHERS if "弓" in foe.name else CAVALRY if "骑" in foe.name else INFANTRY


def _dialogues(stages):
    by_stage = {stage.name: {} for stage in stages}
    for row in source.read("dialogues"):
        foes = source.lookup("stages", row.stage).foes.split()
        lines = by_stage[row.stage].setdefault(DIALOGUE_KEYS[row.when], [])
        lines.append({"id": len(lines) + 1, "name": row.speaker, "text": row.text,
                      "icon": 0 if row.speaker == PLAYER else cast.named(row.speaker).icon,
                      "fly": RIGHT if row.speaker in foes else LEFT})
    return [{"map_id": number, "dialogue": by_stage[stage.name] or []} for number, stage in enumerate(stages, 1)]
