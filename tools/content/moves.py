"""Moves and stratagems. A source gives the kind of effect; its values and its description are derived together."""

from dataclasses import dataclass

from . import objects, source
from .attributes import attribute, is_flat
from .values import codex_places, joined

SORTS = {"one": 1, "all": 2, "weakest": 3}
TARGET_WORDS = {"one": "单体", "all": "全体", "weakest": "血量最少者"}
INNATE, BOOK = 1, 2

# Shares of the strength of an innate move against one target.
GROUP_SHARE = 0.43
BOOK_SHARE = 0.85
TICK_SHARE = 0.4
RIDER_SHARE = 0.85  # The move also drains health or keeps anger.

TICK_ROUNDS = 2
CHANGE_ROUNDS = 4
DRAIN_PERCENT = 40
KEPT_ANGER = 50
STUDY_EXP = 600


@dataclass(frozen=True)
class Scale:
    """A value that grows with the grade, and by a share of itself with every level."""

    start: float
    per_grade: float
    growth: float

    def pair(self, grade, share=1.0):
        base = round((self.start + self.per_grade * grade) * share)
        return joined(base, max(0.5, round(base * self.growth * 2) / 2))


SKILL_DAMAGE = Scale(90, 20, 0.04)
PLAIN_DAMAGE = Scale(110, 17, 0.04)
HEALTH_DAMAGE = Scale(19, 5, 0.025)
LIGHT_HEALTH_DAMAGE = Scale(11, 4, 0.025)
WITS_HEAL = Scale(235, 48, 0.04)
HEALTH_HEAL = Scale(19, 5, 0.03)
EXTRA = Scale(0, 8, 1.0)
CHANCE = Scale(35, 8, 0.025)
CHANGE = {"攻击": Scale(24, 9, 0.04), "防御": Scale(55, 20, 0.04)}
PERCENT_CHANGE = Scale(30, 10, 0.04)

# The effects with an amount: kind -> (effect type, scale, what it does).
AMOUNTS = {
    "strike": (1, SKILL_DAMAGE, "对敌方{}造成%s%%武技伤害，附加%s点伤害"),
    "spell": (2, SKILL_DAMAGE, "对敌方{}造成%s%%谋技伤害，附加%s点伤害"),
    "sunder": (3, HEALTH_DAMAGE, "对敌方{}造成其血量上限%s%%的伤害，附加%s点伤害"),
    "heal": (7, WITS_HEAL, "为我方{}恢复智力%s%%的血量，额外恢复%s点"),
    "restore": (8, HEALTH_HEAL, "为我方{}恢复其血量上限的%s%%，额外恢复%s点"),
}
# The same, repeated over rounds: kind -> (effect type, the kind repeated).
REPEATS = {"bleed": (4, "strike"), "burn": (5, "spell"), "plague": (6, "sunder"), "regen": (9, "heal"),
           "mend": (10, "restore")}
# The same with a rider: kind -> (the kind ridden, third value, what it adds).
RIDERS = {"rage": ("strike", KEPT_ANGER, f"，施放后保留{KEPT_ANGER}点怒气"),
          "drain": ("spell", DRAIN_PERCENT, f"，并将伤害的{DRAIN_PERCENT}%%化为自身血量")}
# Hits that stun or silence: kind -> (effect type, status, rounds, whether the damage goes by the target's health).
CONTROLS = {"stun": (11, "眩晕", 1, False), "daze": (12, "眩晕", 1, False), "crush": (13, "眩晕", 1, True),
            "mute": (14, "沉默", 2, False), "hush": (15, "沉默", 2, False), "seal": (16, "沉默", 2, True)}
# Timed changes: kind -> (effect type, share, what it does). A loss must stay well below the whole attribute.
CHANGES = {"raise": (17, 1.0, "使我方{}的{}提升%s%%，持续%s回合"), "lower": (18, 0.55, "使敌方{}的{}降低%s%%，持续%s回合")}


def _amount(row, share, kind=None):
    effect_type, scale, words = AMOUNTS[kind or row.kind]
    effects = [scale.pair(row.grade, share), EXTRA.pair(row.grade, share), ""]
    return effect_type, effects, words.format(TARGET_WORDS[row.target])


def _repeat(row, share):
    effect_type, kind = REPEATS[row.kind]
    _, effects, words = _amount(row, share * TICK_SHARE, kind)
    return effect_type, [*effects[:2], TICK_ROUNDS], words + "，并再持续%s回合"


def _rider(row, share):
    kind, third, more_words = RIDERS[row.kind]
    effect_type, effects, words = _amount(row, share * RIDER_SHARE, kind)
    return effect_type, [*effects[:2], third], words + more_words


def _control(row, share):
    effect_type, status, rounds, by_health = CONTROLS[row.kind]
    scale, damage = (LIGHT_HEALTH_DAMAGE, "其血量上限%s%%的伤害") if by_health else (PLAIN_DAMAGE, "%s%%攻击伤害")
    effects = [CHANCE.pair(row.grade, share), rounds, scale.pair(row.grade, share)]
    return effect_type, effects, f"有%s%%几率使敌方{TARGET_WORDS[row.target]}{status}%s回合，并造成{damage}"


def _change(row, _share):
    effect_type, share, words = CHANGES[row.kind]
    scale = CHANGE.get(row.attribute, PERCENT_CHANGE)
    effects = [attribute(row.attribute).id, scale.pair(row.grade, share), CHANGE_ROUNDS]
    return effect_type, effects, words.format(TARGET_WORDS[row.target], row.attribute)


def _passive(row, _share):
    raised = attribute(row.attribute)
    scale = Scale(0, raised.step / 2, 0.5 if is_flat(raised) else 0.2)
    return 0, [scale.pair(row.grade), "0 0", ""], f"{raised.name}提升%s{'点' if is_flat(raised) else '%%'}"


def _study(_row, _share):
    return 0, ["", "0 0", ""], f"前人习武的心得，用于升级招式可得{STUDY_EXP}点经验"


KINDS = {**dict.fromkeys(AMOUNTS, _amount), **dict.fromkeys(REPEATS, _repeat), **dict.fromkeys(RIDERS, _rider),
         **dict.fromkeys(CONTROLS, _control), **dict.fromkeys(CHANGES, _change), "passive": _passive, "study": _study}


def tables():
    moves = source.read_numbered("moves")
    codex = codex_places(move for move in moves if not move.owner)
    return {"BasicSkills": [_move(move, codex.get(move.id, 0)) for move in moves],
            "BasicMice": [_stratagem(row) for row in source.read_numbered("stratagems")]}


def _common_columns(row, share):
    if row.kind not in KINDS:
        raise source.SourceError(f"{row.name} is of the unknown kind '{row.kind}'")
    effect_type, effects, words = KINDS[row.kind](row, share * (GROUP_SHARE if row.target == "all" else 1))
    return {"id": row.id, "icon": objects.named(row.name).icon, "class": row.grade, "name": row.name,
            "desc": words + "。", "type": effect_type, "sort": SORTS[row.target],
            "effect1": effects[0], "effect2": effects[1], "effect3": effects[2], "hit_effect": _palette(row).hit}


def _move(move, codex_place):
    row = _common_columns(move, 1 if move.owner else BOOK_SHARE)
    by_chance = not move.owner and row["type"] != 0
    return row | {
        "catalog": INNATE if move.owner else BOOK,
        "odds": 12 + 2 * move.grade if by_chance else 0, "odds_up": 1 if by_chance else 0,
        "attribute": joined(attribute(move.attribute).id, row["effect1"]) if move.kind == "passive" else "",
        "relation_id": move.id, "attack_effect": _palette(move).charge,
        "exp": STUDY_EXP if move.kind == "study" else 15 * 2**move.grade,
        "group": joined(*objects.fragments_of("page", move.id)), "index": codex_place,
        "effect": row["hit_effect"].removeprefix("skill_"), "combat_effect": "",
    }


def _stratagem(stratagem):
    return _common_columns(stratagem, 1) | {"energy": stratagem.energy, "round": stratagem.rest,
                                            "combat_effect": _palette(stratagem).screen, "relation_id": 0}


def _palette(row):
    return source.lookup("effects", row.effect, "effect")
