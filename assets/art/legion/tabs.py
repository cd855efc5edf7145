"""The legion's tabs, the war's badges, and the incense's smoke and fire."""

from art.objects import goods
from art.props import ingots
from art.symbols import castle, censer, crossed_swords, dragon, flag, scroll
from drawing import *

TABS = {
    "jt_btn_juntuan": castle(),
    "jt_btn_shangxiang": censer(),
    "jt_btn_juanxian": ingots(0, 36, 0.56, 2),
    "jt_btn_fubeng": dragon(),
    "jt_btn_tuanzhan": crossed_swords(),
    "jt_btn_shop": goods.sack(GOLD, LACQUER),
    "jt_btn_salary": goods.coin(GOLD, LACQUER),
    "jt_btn_skills": scroll(),
    "jt_btn_juntuan_list": flag(),
}


def badge(word, metal):
    return canvas(56, 56, medallion(28, 28, 26, metal), text(word, 28, 28, 28, GOLD_LEAF, INK))


def smoke(step):
    puffs = [circle(40 + 10 * ((i + step) % 3 - 1), 100 - 18 * i - 3 * step, 14 + 3 * i, alpha("#7a7068", 0.55 - 0.07 * i))
             for i in range(5)]
    return canvas(80, 120, blur(puffs, radius=3))


def fire(step):
    return canvas(150, 150, flame(75, 128, 0.75 + 0.06 * step, RED))


def declare(out):
    folder = "images/top_scroll_button"
    for name, symbol in TABS.items():
        out.picture(f"{folder}/{name}.png", icon(symbol, 72))
    out.picture("jt_tz_1.png", badge("冠", "#f0b828"))
    out.picture("jt_tz_2.png", badge("亚", "#c4ccd6"))
    for step in range(1, 7):
        out.picture(f"jt_smoke_0{step}.png", smoke(step))
    for step in range(1, 4):
        out.picture(f"jt_fire_0{step}.png", fire(step))
