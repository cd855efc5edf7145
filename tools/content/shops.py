"""The black market, the event stone exchange, the dice lottery and the VIP levels."""

from . import objects, source
from .reward import Reward
from .values import numbered

BLACK_MARKET_PRICES = {"名将碎片袋": 100, "名将令": 210, "良将令": 70, "神甲箱": 1000, "神兵箱": 1200, "秘宝箱": 1500,
                       "高级招式袋": 500, "高级秘策袋": 500, "秘策袋": 70}
BLACK_MARKET_SPECIALS = {1: ("神甲箱", "高级招式袋"), 2: ("神兵箱", "高级秘策袋"), 3: ("秘宝箱", "高级招式袋")}

# (price in event stones, the offers at that price)
STONE_OFFERS = ((5, "秘制传承丹 1"), (10, "黄金福袋 10, 进阶丹 10"), (15, "合体丹 10"),
                (20, "马超碎片 10, 周瑜碎片 10, 赵云碎片 10"), (30, "火烧赤壁 1"), (50, "拖刀计 1"),
                (100, "五雷正法 1, 青囊术 1, 横扫千军 1"), (200, "青龙偃月刀 1, 方天画戟 1, 倚天剑 1"),
                (300, "八卦鹤氅 1, 兽面吞头铠 1, 黄金锁子甲 1"), (400, "遁甲天书 1, 传国玉玺 1, 孙子兵法 1, 和氏璧 1"),
                (500, "绝影 1, 的卢 1, 爪黄飞电 1"), (1000, "赤兔 1"))
STONE_OFFER_TEXTS = {objects.STRATAGEM: "足以扭转战局的顶级秘策。", objects.MOVE: "失传已久的绝世招式。",
                     objects.ITEM: "招募名将所需的碎片。"}

DICE_ODDS = (2, 1.5, 1.33, 1.25, 1.2, 1.16, 1.2, 1.25, 1.33, 1.5, 2)

# (VIP experience, daily purchases of stamina, provisions and orders)
VIP_LEVELS = ((0, 1), (100, 2), (500, 3), (1000, 5), (2000, 7), (3000, 9), (5000, 12), (10000, 15), (20000, 18),
              (50000, 21), (100000, 24), (150000, 30), (200000, 35), (300000, 40))
BOWL_LEVELS_PER_VIP = 5


def tables():
    vip = list(enumerate(VIP_LEVELS))
    return {
        "BasicBlackShop": numbered(row for weekday in BLACK_MARKET_SPECIALS for row in _black_market(weekday)),
        "BasicStoneShop": numbered(_stone_offer(price, Reward(offer)) for price, offers in STONE_OFFERS
                                   for offer in offers.split(",")),
        "BasicOdds": numbered({"number": dice_sum, "odd": odd} for dice_sum, odd in enumerate(DICE_ODDS, 2)),
        "BasicVip": numbered({"level": level, "exp": exp, "buy_action_point": purchases, "stone_up": 0}
                             for level, (exp, purchases) in vip),
        "BasicVipDesc": [{"detail": _privileges(level, purchases), "level": level}
                         for level, (_, purchases) in vip[1:]],
    }


def _black_market(weekday):
    stock = ("名将碎片袋", "名将令", "良将令", *BLACK_MARKET_SPECIALS[weekday], "秘策袋")
    return [{"catalog": 1, "sort": place, "type": objects.ITEM, "sell": BLACK_MARKET_PRICES[name], "number": 1,
             "item_id": objects.named(name).id, "weeks": weekday} for place, name in enumerate(stock, 1)]


def _stone_offer(price, reward):
    goods = objects.named(reward.entries[0][0])
    written = next((row for row in source.read(objects.SOURCE_OF[goods.code]) if row.id == goods.id), None)
    return {"icon": reward.picture, "name": reward.words, "class": 4, "req_number": price, "change": reward.string,
            "desc": getattr(written, "text", None) or STONE_OFFER_TEXTS[goods.code]}


def _privileges(level, purchases):
    lines = [f"可在商城购买VIP{level}礼包", *(f"每天可购买{what}{purchases}次" for what in ("体力", "军粮", "军令")),
             f"聚宝盆最高可升至{level * BOWL_LEVELS_PER_VIP}级", "摇钱树、刮刮乐、坐骑训练等的每日次数随VIP等级提升"]
    return "\n".join(f"{number}、{line}" for number, line in enumerate(lines, 1))
