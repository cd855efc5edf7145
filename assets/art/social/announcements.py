"""Two announcements drawn as pictures: a banner for the list and the full notice."""

from art.symbols import castle
from drawing import *

NOTICES = {"1": ("开服庆典", "七日登录送元宝", JADE), "2": ("竞技争锋", "每日排名奖励翻倍", AZURE)}


def declare(out):
    for name, (title_words, line, color) in NOTICES.items():
        out.picture(f"announcement/{name}.png",
                    canvas(540, 120, rect(0, 0, 540, 120, linear(LACQUER, darken(LACQUER, 0.4)), r=12),
                           text(title_words, 270, 52, 40, GOLD_LEAF, INK, 2), text(line, 270, 96, 22, CREAM)))
        out.picture(f"announcement/{name}_1.png",
                    canvas(520, 640, rect(0, 0, 520, 640, linear(lighten(color, 0.3), darken(color, 0.5)), r=16),
                           halo(260, 230, 170, PALE_GOLD, 0.5), group(castle(), at=(260, 240), scale=2.2),
                           rect(30, 420, 460, 190, alpha(INK, 0.7), r=16),
                           text(title_words, 260, 490, 52, GOLD_LEAF, INK, 2), text(line, 260, 560, 28, CREAM)))
