"""The reward catalogues, the daily spend gifts, the level gifts and the sign-in."""

import itertools

from . import objects, source
from .reward import Reward
from .values import numbered

CATALOGUE_TITLES = ("开服礼包·第{}份", "在线{}分钟", "登录第{}天", "{}级返利", "累计消费{}元宝", "新服充值{}元宝", "连续充值{}天",
                    "活动消费{}元宝", "首充大礼", "累计充值{}元宝")

# (ingots spent today, times the day's small gift); the last threshold earns the grand gift.
SPEND_STEPS = ((100, 1), (300, 2), (600, 4), (1000, 6))
GRAND_SPEND = 2000
SILVER_PER_INGOT_SPENT = 100

LEVEL_HEROES = {5: "廖化", 12: "关平", 14: "黄月英", 28: "孙尚香", 38: "魏延", 48: "太史慈", 58: "黄忠", 68: "张辽", 78: "貂蝉"}
# level -> (ingots, VIP experience)
LEVEL_VIP_GRANTS = {7: (200, 100), 17: (300, 500), 23: (400, 1100)}

SIGN_IN = (("青铜福袋", 3), ("白银福袋", 3), ("黄金福袋", 3), ("军令包", 3), ("鸡腿", 3), ("功勋", 5000), ("元宝", 200))
CURRENCY_CODES = {"银两": 7, "元宝": 8, "功勋": 9}


def tables():
    levels = sorted(LEVEL_HEROES | LEVEL_VIP_GRANTS)
    return {"BasicRewards": _catalogues(), "BasicDailyConsumeGift": _daily_spend_gifts(),
            "BasicLevelReward": numbered({"req_level": level, **_level_gift(level)} for level in levels),
            "BasicDailyReward": numbered(_sign_in(day, *prize) for day, prize in enumerate(SIGN_IN, 1))}


def _claim_list(ids, title, thresholds_and_rewards, **owner):
    return [{"id": next(ids), **owner, "sort": place, "require": require, "name": title.format(require),
             "desc": reward.words, "icon": reward.picture, "reward": reward.string, "class": reward.grade}
            for place, (require, reward) in enumerate(thresholds_and_rewards, 1)]


def _catalogues():
    ids = itertools.count(1)
    return [_claim_list(ids, title, [(row.require, Reward(row.reward)) for row in source.read("gifts")
                                     if row.catalogue == catalogue], catalog=catalogue)
            for catalogue, title in enumerate(CATALOGUE_TITLES, 1)]


def _daily_spend_gifts():
    ids = itertools.count(1)
    return [_claim_list(ids, "今日消费{}元宝", _spend_rewards(row), weeks=row.day)
            for row in sorted(source.read("weekdays"), key=lambda row: row.day)]


def _spend_rewards(weekday):
    (goods, amount), = Reward(weekday.spend).entries
    gifts = [(spent, f"{goods} {amount * times}") for spent, times in SPEND_STEPS] + [(GRAND_SPEND, weekday.grand)]
    return [(spent, Reward(f"银两 {spent * SILVER_PER_INGOT_SPENT}, {gift}")) for spent, gift in gifts]


def _level_gift(level):
    if level in LEVEL_HEROES:
        name = LEVEL_HEROES[level]
        reward = Reward(f"{name} 1")
        first_sentence = source.lookup("biographies", name).text.split("。")[0]
        return {"icon": reward.picture, "class": reward.grade, "reward": reward.string, "name": name,
                "desc": f"{level}级可领。{first_sentence}。"}
    reward = Reward("元宝 {}, VIP经验 {}".format(*LEVEL_VIP_GRANTS[level]))
    return {"icon": "0-vip", "class": 4, "reward": reward.string, "name": "VIP经验礼包",
            "desc": f"{level}级可领。{reward.words}"}


def _sign_in(day, name, amount):
    code, item_id = (CURRENCY_CODES[name], 0) if name in CURRENCY_CODES else (objects.ITEM, objects.named(name).id)
    return {"type": code, "item_id": item_id, "number": amount, "day": day, "name": f"签到{day}天",
            "desc": f"{name} * {amount}"}
