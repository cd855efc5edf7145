"""The tabs of the event windows."""

from art.objects import arms, goods
from art.objects.materials import EDGE, bead, block, cord, gleam, solid
from art.objects.pictures import figure
from art.props import ingots
from art.symbols import HORSE, compass, crossed_swords, dice, envelope, paper_lantern
from drawing import *

from . import dishes
from .props import TREASURE_GOLD, TREASURE_RED


def money_tree():
    """The tree that sheds coins when shaken."""
    leaves = [bead(x, y, r, "#3f9448") for x, y, r in ((-22, -14, 20), (22, -14, 20), (0, -30, 22), (-4, -6, 18))]
    coins = [group(goods.coin(TREASURE_GOLD, TREASURE_RED), at=(x, y), scale=0.22)
             for x, y in ((-30, 2), (30, 2), (-12, -30), (14, -38), (8, -4), (-28, -26), (32, -24))]
    return [solid("M-8 44L-5 8Q-14 0-20-8L-16-10L-2 2L0-12H4L6 2L18-10L22-8Q14 0 6 8L9 44Z", "#86552f"),
            block(-22, 40, 44, 8, "#5c3a1e", 3), leaves, coins]


def oil_lamp():
    """A bronze lamp on its stand, burning."""
    bronze = "#c8903c"
    return [halo(0, -26, 34, "#ffb45a", 0.7),
            path("M0-56Q-16-34 0-18Q16-34 0-56Z", linear("#fff2a8", "#ff8a2a"), **EDGE),
            solid("M-30-18H30Q26 0 0 2Q-26 0-30-18Z", bronze), gleam("M-22-12Q-14-2 0-2", 2.4),
            cord("M0 2V34", bronze, 7), solid("M-26 46Q-24 32 0 32Q24 32 26 46Z", bronze), bead(0, 14, 6, bronze)]

TABS = {
    "btn_ap": dishes.buns(),
    "btn_act_moon_eat": dishes.moon_cakes(),
    "btn_act_night_food": dishes.night_food(),
    "btn_act_first_charge_gift": envelope(),
    "btn_act_charge": ingots(0, 36, 0.56, 2),
    "btn_fugu": goods.sack(TREASURE_GOLD, TREASURE_RED),
    "btn_act_consume_gift": figure("gift red gold"),
    "btn_level_gift": goods.seal(TREASURE_GOLD, TREASURE_RED),
    "btn_rewards_level_up_rush": figure(HORSE),
    "btn_day7_gift": paper_lantern(),
    "btn_act_jitian": goods.sack(TREASURE_RED, TREASURE_GOLD),
    "btn_act_use_stone2": goods.coin(TREASURE_GOLD, TREASURE_RED),
    "btn_act_use_stone1": goods.chest(TREASURE_RED, TREASURE_GOLD),
    "btn_drill": crossed_swords(),
    "btn_act_cash_cow": money_tree(),
    "btn_train": arms.bow(TREASURE_GOLD, TREASURE_RED),
    "btn_explore": compass(),
    "btn_act_guaguale": goods.slips(TREASURE_GOLD, TREASURE_RED),
    "btn_act_lottery": dice(),
    "btn_act_super_hero": goods.drum(TREASURE_RED, TREASURE_GOLD),
    "btn_act_moon_pan": group(dishes.moon_cake(), scale=2.3),
    "btn_act_xunxiang": oil_lamp(),
    "btn_act_pan": goods.disc(TREASURE_GOLD, TREASURE_RED),
}


def declare(out):
    folder = "images/top_scroll_button"
    out.picture(f"{folder}/btn_background_1.png", button_face(102, 108, WOOD, rim=BRONZE))
    out.picture(f"{folder}/btn_background_2.png", button_face(102, 108, RED))
    for name, symbol in TABS.items():
        out.picture(f"{folder}/{name}.png", icon(symbol, 72))
