"""The legion's levels, bosses, salaries, shop and skills."""

from . import objects, source
from .reward import Reward, spoken
from .values import joined, numbered, rounded

TOP_LEVEL = 10
UNREACHABLE_EXP = 999999999
TITLES = range(1, 5)
SALARY_CONTRIBUTION = 20

BOSSES = (("张角", "天公将军卷土重来"), ("董卓", "西凉大军兵临城下"), ("吕布", "飞将独守虎牢关"))
TOP_BOSS_LEVEL = 20

DAILY_OFFERS = (("银两 100000", 10), ("功勋 2000", 10))

# (stat, what a level adds)
SKILLS = (("血量", 40), ("攻击", 8), ("防御", 8), ("武力", 8), ("智力", 8))
SKILL_LEVELS_PER_LEGION_LEVEL = 5


def tables():
    levels = range(1, TOP_LEVEL + 1)
    skill_levels = range(TOP_LEVEL * SKILL_LEVELS_PER_LEGION_LEVEL + 1)
    return {
        "BasicJunTuanExp": [{"level": level, "exp": 500 * 2**level if level < TOP_LEVEL else UNREACHABLE_EXP,
                             "number": 19 + level} for level in levels],
        "BasicJunTuanBoss": numbered(_boss(place, level, *boss) for place, boss in enumerate(BOSSES, 1)
                                     for level in range(1, TOP_BOSS_LEVEL + 1)),
        "BasicJunTuanReward": numbered(_salary(level, title) for level in levels for title in TITLES),
        "BasicJunTuanShop": numbered(
            _offer(row.day, Reward(goods), price) for row in source.read("weekdays")
            for goods, price in (*DAILY_OFFERS, (row.common, row.common_price), (row.rare, row.rare_price))),
        "BasicJunTuanSkills": numbered(_skill(skill_id, level, *skill) for skill_id, skill in enumerate(SKILLS, 1)
                                       for level in skill_levels),
    }


def _boss(place, level, name, text):
    return {"boss_id": place, "level": level, "icon": objects.named(name).icon, "npc_level": 26 + 3 * level + place,
            "desc": text, "name": name, "hp_max": rounded((150000 + 50000 * place) * level**1.4)}


def _salary(level, title):
    silver = 50000 + 10000 * level - 5000 * (title - 1)
    merit = 1200 + 400 * level - 200 * (title - 1)
    return {"guild_level": level, "title": title, "req_integral": SALARY_CONTRIBUTION,
            "reward": Reward(f"银两 {silver}, 功勋 {merit}").string}


def _offer(weekday, reward, price):
    (goods, amount), = reward.entries
    name = goods if amount == 1 else spoken(amount) + goods
    return {"icon": reward.picture, "name": name, "desc": f"消耗{price}军团币可以兑换{name}", "req_number": price,
            "class": 4, "change": reward.string, "weeks": weekday}


def _skill(skill_id, level, stat, per_level):
    return {"skill_id": skill_id, "level": level,
            "req_guild_level": 1 + max(0, level - 1) // SKILL_LEVELS_PER_LEGION_LEVEL,
            "req_integral": 60 + 20 * level, "name": f"{stat}强化", "effect": joined(skill_id, per_level * level),
            "desc": f"提升所有上阵英雄{stat}"}
