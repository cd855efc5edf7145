"""The tabs and banners of the event shops, the rankings and the move fragments."""

from art.objects import arms, goods
from art.props import ingots
from art.symbols import crossed_swords, open_book, scroll
from drawing import *

from .banners import list_banner, treasure
from .props import TREASURE_GOLD, TREASURE_RED

TABS = {
    "btn_act_black_shop": goods.chest("#2b2b38", TREASURE_GOLD),
    "btn_act_qunying": arms.helmet(TREASURE_RED, TREASURE_GOLD),
    "btn_act_stone_exchange": goods.gem("#f08fb4", "#3b76c8"),
    "btn_act_ladder_level": scroll(),
    "btn_act_ladder_power": crossed_swords(),
    "btn_act_ladder_level_1": goods.bird(TREASURE_GOLD, TREASURE_RED),
    "btn_act_ladder_power_1": goods.token(TREASURE_GOLD, TREASURE_RED),
    "btn_piece": open_book(),
}

BANNERS = {
    "black_market": ("黑市商人", "#2e2a3a", "night", "糜竺", treasure(goods.chest, 452, 136, 0.8)),
    "hero_offers": ("群英商店", "#7a2418", "war", "关羽", treasure(goods.seal, 455, 132, 0.8, TREASURE_GOLD)),
    "stone_exchange": ("仙石兑换", "#22507a", "spring", "黄月英", treasure(goods.coin, 452, 128, 0.85, TREASURE_GOLD)),
    "ladder_level": ("等级排行", "#1f5a8c", "day", "诸葛亮", ingots(452, 170, 0.3)),
    "ladder_power": ("战力排行", LACQUER, "war", "吕布", treasure(goods.drum, 452, 132, 0.8)),
    "skill_pieces": ("招式残页", JADE, "dawn", "赵云", treasure(goods.gift, 455, 134, 0.8)),
}


def declare(out):
    folder = "images/top_scroll_button"
    for name, symbol in TABS.items():
        out.picture(f"{folder}/{name}.png", icon(symbol, 72))
    for seed, (name, parts) in enumerate(BANNERS.items(), 20):
        out.picture(f"images/events/{name}.png", list_banner(*parts, seed, True))
