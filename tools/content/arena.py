"""The arena's income and rewards, and the ladder war's floors."""

from .reward import Reward, spoken
from .values import numbered

# (first position, points per ten minutes, points lost per position)
TOP_BRACKETS = [(1, 5000, 500), (5, 3000, 100), (10, 2500, 50), (20, 2000, 10), (50, 1700, 5),
                *((rank, 1650 - 2 * rank, 2) for rank in range(100, 500, 50)),
                *((rank, 1150 - rank, 1) for rank in range(500, 1000, 50))]
FLAT_RANKS = [*range(1000, 2001, 100), *range(2200, 5001, 200), *range(5500, 10001, 500),
              *range(20000, 100001, 10000), 200000]
FLAT_INCOME = 150

# (points, the points in words, how many times the small lot)
EXCHANGE_PRICES = ((10000, "1万", 1), (95000, "9万5千", 10))
EXCHANGE_LOTS = (("功勋", 100), ("培养丹", 10), ("银两", 20000))

RANK_REWARDS = ((1000, "高级秘策袋 1, 培养丹 100"), (500, "武学心得 5, 名将碎片袋 10"), (100, "秘制传承丹 1, 黄金福袋 10"),
                (50, "神甲箱 1, 军令包 10"), (10, "神兵箱 1, 军粮包 10"), (5, "秘宝箱 1, 鸡腿 10"),
                (1, "高级招式袋 1, 合体丹 50"))
# The servers know the second prize for rank 100 as item 888, which has no row: the stand-in gives 黄金福袋 for it.
SERVER_REWARD_STRINGS = {100: "0 0 0 0 0 0 6 112 1 6 888 10"}

LADDER_FLOORS = 50
# (last floor, lucky bags)
LADDER_BAGS = ((1, "青铜福袋 3"), (5, "青铜福袋 4"), (10, "青铜福袋 5"), (20, "白银福袋 3"), (25, "白银福袋 4"),
               (30, "白银福袋 5"), (40, "黄金福袋 3"), (45, "黄金福袋 4"), (50, "黄金福袋 5"))


def tables():
    return {"BasicArena": _brackets(),
            "BasicArenaIntegral": numbered(_offer(*price, *lot) for price in EXCHANGE_PRICES for lot in EXCHANGE_LOTS),
            "BasicArenaReward": numbered(_rank_reward(rank, Reward(written)) for rank, written in RANK_REWARDS),
            "BasicLadderReward": [_floor(floor) for floor in range(1, LADDER_FLOORS + 1)]}


def _brackets():
    brackets = TOP_BRACKETS + [(rank, FLAT_INCOME, 0) for rank in FLAT_RANKS]
    return [{"rank": rank, "integral": income, "integral_change": loss, "rank_change": 0}
            for rank, income, loss in brackets]


def _offer(points, points_in_words, lots, goods, lot):
    reward = Reward(f"{goods} {lot * lots}")
    name = spoken(lot * lots) + goods
    return {"icon": reward.picture, "name": name, "desc": f"消耗{points_in_words}积分可以兑换{name}",
            "req_integral": points, "class": reward.grade, "change": reward.string}


def _rank_reward(rank, reward):
    return {"req_rank": rank, "name": reward.words, "icon": reward.picture, "class": reward.grade,
            "desc": f"首次达到{'' if rank == 1 else '或超过'}第{rank}名，即可获得以上奖励",
            "reward": SERVER_REWARD_STRINGS.get(rank, reward.string)}


def _floor(floor):
    merit = 300 if floor == 1 else 300 + 10 * floor if floor <= 30 else 600 + 20 * (floor - 30)
    bags = next(bags for last, bags in LADDER_BAGS if floor <= last)
    reward = Reward(f"功勋 {merit}, {bags}")
    return {"ladder": floor, "icon": "0-1", "name": f"天梯第{floor}层奖励", "desc": reward.words, "reward": reward.string}
