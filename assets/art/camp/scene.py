"""The camp's screen and popups."""

from art.heroes.cast import hero_named
from art.heroes.figure import figure
from art.heroes.look import DYES, look_of
from art.heroes.pictures import portrait
from art.objects import arms, goods
from art.props import ingot, war_drum
from art.symbols import scroll
from drawing import *


def brazier(x, y):
    return [halo(x, y - 90, 90, "#ffb45a", 0.5), ellipse(x, y, 34, 7, INK, opacity=0.25),
            curve(f"M{x - 24} {y}L{x + 12} {y - 70}M{x + 24} {y}L{x - 12} {y - 70}", WOOD, 6), flame(x, y - 80, 0.5),
            path(f"M{x - 32} {y - 80}h64q-6 26-32 26t-32-26Z", shaded(BRONZE), stroke=INK, sw=1.5)]


def spear_rack(x, y):
    spears = [group(line(0, 0, 0, -128, WOOD, 4), path("M0-160l7 24-7 10-7-10Z", shaded(STEEL), stroke=INK, sw=1),
                    path("M-8-112L0-128L8-112Z", RED), at=(offset, 0), rotate=offset / 8)
              for offset in (-30, -10, 10, 30)]
    return group(ellipse(0, 0, 56, 8, INK, opacity=0.25), spears,
                 curve("M-48 0V-86M48 0V-86M-52-74H52M-52-22H52", darken(LACQUER, 0.2), 7), at=(x, y))


def headquarters():
    carpet = path("M272 520H368L470 790H170Z", linear("#6e1612", "#b03024"), stroke=GOLD, sw=4)
    return landscape("dawn", palisade(320, 440, 680, 44), tent(62, 478, 0.85), tent(580, 478, 0.85),
                     mist(320, 640, 760, 300, "#e2cf9c", 0.9), banner(118, 530, 1.35, word="军", flip=True),
                     banner(522, 530, 1.35, word="机"), tent(320, 520, 2.25), carpet, brazier(180, 580),
                     brazier(460, 580),
                     war_drum(74, 690), spear_rack(566, 690), vignette(640, 960, 0.35), horizon=0.4, seed=5,
                     trees=False)


def bamboo_grove():
    stalks = [bamboo(x, 640 + 70 * size, 520 + 160 * size, lean=(x - 320) / 40, seed=seed)
              for seed, (x, size) in enumerate(((14, 0.9), (58, 0.2), (110, 0.6), (530, 0.4), (584, 1), (626, 0.3)))]
    return landscape("night", mist(320, 640, 620, 200, "#a8c0d8", 0.5), stalks, rock(110, 800, 1.2),
                     rock(540, 850, 1.5),
                     vignette(640, 960, 0.55), seed=9, trees=False)


def stake(height, top, bottom):
    """A length of bamboo; `top` and `bottom` say how far that end slants."""
    outline = f"M3 {3 + top}L25 3V{height - 3 - bottom}L3 {height - 3}Z"
    joints = [rect(1, y, 26, 5, "#4c7a34", r=2, stroke=INK, sw=1) for y in range(34, height - 24, 46)]
    return canvas(28, height, path(outline, linear("#4c8a3c", "#b4dc78", "#3c6c30", angle=0), stroke=INK, sw=1.5),
                  joints,
                  path(f"M3 {3 + top}L25 3V11L3 {11 + top}Z", "#f0e8b8", stroke=INK, sw=1))


def speech_bubble():
    return canvas(300, 84, path("M24 3H276Q297 3 297 24V42Q297 63 276 63H166L150 81L134 63H24Q3 63 3 42V24Q3 3 24 3Z",
                                linear(CREAM, PAPER), stroke=LACQUER, sw=3))


def seal():
    return canvas(150, 130, group(rect(-54, -54, 108, 108, r=12, stroke=RED, sw=6), rect(-45, -45, 90, 90, RED, r=6),
                                  text("大功", 0, -20, 38, PAPER), text("告成", 0, 21, 38, PAPER), at=(75, 65), rotate=-10,
                                  opacity=0.9))


def treasure_bowl():
    """A basin heaped with ingots, as a symbol for `round_icon`."""
    edge = {"stroke": INK, "sw": 2.5}
    heap = [group(ingot(), at=at, scale=0.44) for at in ((0, -32), (-22, -12), (22, -12))]
    return [halo(0, -18, 54), heap, rect(-22, 30, 44, 10, GILT, r=3, **edge),
            path("M-46 0H46Q44 34 0 34Q-44 34-46 0Z", shaded(LACQUER), **edge),
            rect(-51, -4, 102, 9, GILT, r=4, **edge),
            circle(0, 19, 9, GILT, stroke=INK, sw=1.5), rect(-3, 16, 6, 6, INK)]


def declare(out):
    clerk = look_of(hero_named("幕僚"))
    clerk.main, clerk.second = DYES["navy"], DYES["yellow"]
    out.picture("camp/clerk.png",
                canvas(280, 380, group(mist(0, -3, 230, 24, BLACK, 0.5), figure(clerk), at=(140, 368))))
    out.picture("camp/clerk_bust.png", portrait(clerk, figure(clerk, armed=False), 120, 140, 0.68, 72))
    out.picture("images/bg_camp.png", headquarters())
    out.picture("images/bg_camp_grove.png", bamboo_grove())
    out.picture("camp/pasture.png", canvas(500, 270, clip(rect(0, 0, 500, 270, BLACK, r=12), place(
        landscape("spring", width=500, height=270, horizon=0.55, seed=3, trees=False), 250, 135)),
        rect(1, 1, 498, 268, r=12, stroke=BRONZE, sw=3)))

    out.picture("camp_title.png", title("军机处", 44))
    out.picture("camp_title_shake.png", title("使劲摇一摇", 60))
    out.picture("camp_title_slash.png", title("挥刀斩敌", 60))
    out.picture("camp_bubble.png", speech_bubble())
    out.picture("camp_seal.png", seal())
    out.picture("camp_scroll.png", icon(scroll(), 84))
    out.picture("camp_stake_top.png", stake(130, 22, 14))
    out.picture("camp_stake_foot.png", stake(84, 14, 0))
    for name, symbol, label, color in (("rank", goods.bird("#edbb3c", "#cf3a2b"), "排行", LACQUER),
                                       ("deputies", arms.shield("#b9c6d2", "#cf3a2b"), "副将", AZURE),
                                       ("bowl", treasure_bowl(), "聚宝盆", JADE),
                                       ("tower", hall(0, 48, 0.5, storeys=3, color=GOLD), "铜雀台", VIOLET)):
        out.picture(f"camp_btn_{name}.png", round_icon(symbol, label, 116, color))
