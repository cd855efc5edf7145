"""The splash: the maker's mark, and a neutral logo for each kind of channel."""

from drawing import *

# The game's one slogan, under the splash's logo and on the title.
SLOGAN = "三分天下 · 谁主沉浮"


def maker_ring():
    strokes = [circle(130, 130, radius, stroke=GILT, sw=width, dash=dash)
               for radius, width, dash in ((112, 9, "600 104"), (123, 2, "420 353"), (100, 2, "2 10"))]
    return canvas(260, 260, strokes)


def maker_seal():
    return canvas(140, 140, rect(8, 8, 124, 124, shaded(RED), r=18), rect(18, 18, 104, 104, r=10, stroke=CREAM, sw=3),
                  curve("M50 38V102M94 38Q72 66 52 72Q78 78 96 102", CREAM, 12))


def channel_logo(emblem, words, motto, ink):
    return canvas(520, 420, emblem, text(words, 260, 300, 56, ink), line(130, 346, 390, 346, GOLD, 1.5),
                  text(motto, 260, 378, 24, mix(ink, "#808080", 0.4)))


def declare(out):
    out.picture("maker_ring.png", maker_ring())
    out.picture("maker_seal.png", maker_seal())
    out.picture("maker_name.png", caption("K O R V E L", 46, GOLD_LEAF))

    tripod = [halo(260, 130, 130, GOLD, 0.5), cauldron(260, 222, 1.5)]
    hills_in_moon = [circle(260, 130, 104, PAPER),
                     clip(circle(260, 130, 104, BLACK), sun(296, 88, 20), hills(240, 150)),
                     circle(260, 130, 104, stroke=JADE, sw=6)]
    out.picture("images/logo.png", channel_logo(tripod, "鼎足", SLOGAN, PALE_GOLD))
    out.picture("images/downjoy_logo.png", channel_logo(hills_in_moon, "联合发行", "适度游戏 享受生活", INK))
    out.picture("images/baidu_logo.png", channel_logo(lantern(260, 124, 2.2), "联合发行", "适度游戏 享受生活", CREAM))
