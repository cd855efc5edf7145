"""The tabs of the event windows."""

from art.objects import arms, goods
from art.props import ingots
from drawing import *

from . import dishes
from .props import TREASURE_GOLD, TREASURE_RED

TABS = {
    "btn_ap": dishes.buns(),
    "btn_act_moon_eat": dishes.moon_cakes(),
    "btn_act_night_food": dishes.night_food(),
    "btn_act_first_charge_gift": "🧧",
    "btn_act_charge": ingots(0, 36, 0.56, 2),
    "btn_fugu": goods.sack(TREASURE_GOLD, TREASURE_RED),
    "btn_act_consume_gift": "🎁",
    "btn_level_gift": goods.seal(TREASURE_GOLD, TREASURE_RED),
    "btn_rewards_level_up_rush": "🐎",
    "btn_day7_gift": "🏮",
    "btn_act_jitian": goods.sack(TREASURE_RED, TREASURE_GOLD),
    "btn_act_use_stone2": goods.coin(TREASURE_GOLD, TREASURE_RED),
    "btn_act_use_stone1": goods.chest(TREASURE_RED, TREASURE_GOLD),
    "btn_drill": "⚔️",
    "btn_act_cash_cow": "🌳",
    "btn_train": arms.bow(TREASURE_GOLD, TREASURE_RED),
    "btn_explore": "🧭",
    "btn_act_guaguale": goods.slips(TREASURE_GOLD, TREASURE_RED),
    "btn_act_lottery": "🎲",
    "btn_act_super_hero": goods.drum(TREASURE_RED, TREASURE_GOLD),
    "btn_act_moon_pan": "🥮",
    "btn_act_xunxiang": "🪔",
    "btn_act_pan": goods.disc(TREASURE_GOLD, TREASURE_RED),
}


def declare(out):
    folder = "images/top_scroll_button"
    out.picture(f"{folder}/btn_background_1.png", button_face(102, 108, WOOD, rim=BRONZE))
    out.picture(f"{folder}/btn_background_2.png", button_face(102, 108, RED))
    for name, symbol in TABS.items():
        out.picture(f"{folder}/{name}.png", icon(symbol, 72))
