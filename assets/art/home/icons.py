"""The buttons and marks of the home screen and the settings."""

from art.home.bars import plank
from art.objects.pictures import figure
from art.props import ingot
from art.symbols import *
from drawing import *

EDGE = {"stroke": INK, "sw": 2.4}


def helmet():
    return join(path("M0-34Q-6-62 30-52Q14-48 20-30Q8-42 0-34Z", shaded(RED), **EDGE),
                path("M-32 0L-44 42L-20 48H20L44 42L32 0Z", shaded(LACQUER), **EDGE),
                ellipse(0, 16, 21, 27, "#f2cfa4", **EDGE), mirrored(curve("M4 16l11-3", INK, 3)),
                curve("M-9 32Q0 26 9 32", INK, 3),
                path("M-35 6Q-36-36 0-36Q36-36 35 6Q12-4 0 10Q-12-4-35 6Z", GILT, **EDGE),
                circle(0, -12, 6, JADE, **EDGE))


ROUND = {"notice": (scroll(), "公告", JADE), "mail": (letter(), "邮件", JADE), "question": (target(), "任务", JADE),
         "daily": (brush(), "日常", JADE), "charge": (ingot(), "充值", LACQUER),
         "rewards": (figure("gift red gold"), "奖励", LACQUER)}
# The last figure is the height; the online gift has a line for its countdown.
TABLETS = {"open": (envelope(), "开服礼包", VIOLET, 92), "time_limit": (hourglass(), "限时活动", LACQUER, 92),
           "online_gift": (figure("chest red gold"), "在线礼包", AZURE, 106)}
BACKING = {"fill": alpha(INK, 0.82), "stroke": GOLD, "sw": 1.2}
SHELF = [(helmet(), "英雄"), (figure("sword steel red"), "装备"), (figure("book red gold"), "招式"), (figure(HORSE), "坐骑"),
         (figure("bow brown red"), "征兵"), (figure("sack straw red"), "仓库"), (open_book(), "图鉴"), (gear(), "设置")]
SETTINGS = {"bgm": note(), "se": bell(), "usercenter": helmet(), "change": figure("gift red gold"), "feedback": brush(),
            "quit": door()}


def round_button(symbol, label, color):
    return canvas(76, 82, place(round_icon(symbol, size=68, color=color), 38, 34),
                  rect(9, 57, 58, 24, r=12, **BACKING), text(label, 38, 68, 20, CREAM))


def tablet(symbol, label, color, height):
    """A button of the right-hand column, on a dark ground that keeps its caption apart from the town."""
    return canvas(88, height, rect(1, 1, 86, height - 2, r=10, **BACKING),
                  place(round_icon(symbol, size=62, color=color), 44, 35), text(label, 44, 75, 19, CREAM))


def switch(on):
    knob = 92 if on else 28
    return canvas(120, 56, inset_rect(120, 56, 3, shaded(JADE if on else "#7c7060"), 25, stroke=WOOD, sw=2),
                  text("开" if on else "关", 40 if on else 80, 28, 26, CREAM, INK), medallion(knob, 27, 24, PAPER))


def declare(out):
    for name, look in ROUND.items():
        out.picture(f"home_btn_{name}.png", round_button(*look))
    for name, look in TABLETS.items():
        out.picture(f"home_btn_{name}.png", tablet(*look))
    for number, (symbol, label) in enumerate(SHELF, 1):
        out.picture(f"home_shelf_{number}.png", canvas(78, 90, parchment(78, 90), place(icon(symbol, 58), 39, 34),
                                                       text(label, 39, 71, 21, INK)))
    for name, symbol in SETTINGS.items():
        out.picture(f"setup_icon_{name}.png", round_icon(symbol, size=80, color=PAPER))

    out.picture("images/home_header.png", canvas(640, 134, plank(640, 134), rect(0, 130, 640, 4, GILT)))
    out.picture("home_chat.png", round_icon(speech(), size=50, color=JADE))
    out.picture("home_vip.png", canvas(46, 30, text("VIP", 23, 12, 24, GOLD_LEAF, "#5a1410", 2)))
    out.font("vip-number", glyphs(DIGITS, 24))
    out.picture("setup_opened.png", switch(True))
    out.picture("setup_closed.png", switch(False))
