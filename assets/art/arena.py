"""The four entries of the competition hub, and the arena's ground and medals."""

from art.heroes.cast import hero
from art.objects import goods
from art.props import glitter
from art.symbols import crossed_swords, scroll
from drawing import *

CARD = (304, 364)
# (metal, numeral) for any place, then for the first three
MEDALS = (("#8a6a48", crossed_swords()), ("#f0b828", "冠"), ("#c4ccd6", "亚"), ("#d08848", "季"))


def stage(x, y, half):
    """A red fighting platform whose floor is centred on (x, y)."""
    studs = [circle(x + half * n / 5, y + 34, 3.5, GOLD) for n in range(-4, 5)]
    return [polygon([(x - half * 0.8, y - 26), (x + half * 0.8, y - 26), (x + half, y + 18), (x - half, y + 18)],
                    linear("#8e1f1a", "#c8402c"), stroke=GOLD, sw=3),
            rect(x - half, y + 18, half * 2, 34, shaded(WOOD), stroke=INK, sw=1.5), studs]


def ring_contest():
    return [banner(82, 215, 0.9, word="擂", flip=True), banner(222, 215, 0.9, word="武"), stage(152, 232, 146),
            hero("张飞", 152, 244, 0.56)]


def arena():
    return [wall(152, 190, 320, 60), hall(152, 122, 0.7), halo(152, 170, 120, PALE_GOLD, 0.45),
            hero("吕布", 82, 278, 0.52), mirror(hero("关羽", 82, 278, 0.52)), sparkle(152, 150, 26)]


def mirror(shape):
    return group(shape, at=(CARD[0], 0), scale=(-1, 1))


def fragment_robbing():
    pages = [[halo(x, y, 44, PALE_GOLD, 0.6), group(scroll(), at=(x, y), scale=size / 100, rotate=turn)]
             for x, y, size, turn in ((232, 84, 56, 18), (262, 150, 42, -14), (44, 70, 38, -20))]
    return [tent(240, 236, 0.75), palisade(152, 250, 320, 36), pages, hero("甘宁", 120, 278, 0.58)]


def ladder_war():
    steps = [rect(152 - 26 - 11 * n, 132 + 17 * n, 52 + 22 * n, 17, shaded("#e8dcc4"), stroke="#6a5a48", sw=1.2)
             for n in range(10)]
    return [rays(190, 80, 220, PALE_GOLD, 14, 0.5), group(steps, hall(152, 134, 0.55, storeys=2), at=(38, 0)),
            cloud(110, 128, 0.7, CREAM, 0.95), cloud(270, 160, 0.7, CREAM, 0.95), hero("赵云", 84, 284, 0.5),
            glitter(7, 20, 20, 260, 160)]


def entry(name, mood, scene, shade, seed):
    width, height = CARD
    picture = [landscape(mood, scene, width=width, height=height, horizon=0.52, seed=seed, trees=False),
               rect(0, 0, width, height, linear((0.66, alpha(shade, 0)), (0.82, alpha(shade, 0.92)), shade))]
    return canvas(width, height, clip(inset_rect(width, height, 4, BLACK, 12), picture),
                  card_rim(width, height, 12), calligraphy(name, width / 2, 286, 46))


def medal(metal, sign):
    """Leaves its ribbon free for the place."""
    leaves = [group(ellipse(0, -41, 5, 10, shaded(metal), stroke=darken(metal, 0.5), sw=1), at=(54, 48), rotate=-turn)
              for turn in range(40, 150, 18)]
    plain = not isinstance(sign, str)
    return canvas(108, 120, mirrored(leaves, x=54), medallion(54, 46, 36, WOOD if plain else metal),
                  group(sign, at=(54, 46), scale=0.44) if plain else text(sign, 54, 45, 42, CREAM, darken(metal, 0.6)),
                  ribbon(54, 96, 106, 34, WOOD if plain else LACQUER))


def ground():
    return landscape("dusk", wall(320, 620, 660, 110), hall(320, 500, 1.3, storeys=2), stage(320, 740, 280),
                     banner(56, 720, 1.3, word="竞"), banner(584, 720, 1.3, word="技", flip=True),
                     rect(0, 0, 640, 960, "#140a0660"), horizon=0.58, seed=4, trees=False)


def declare(out):
    entries = (("擂台赛", "day", ring_contest(), "#3a100c"), ("竞技场", "dusk", arena(), "#2c1230"),
               ("抢夺残页", "night", fragment_robbing(), "#0a1630"), ("天梯战", "dawn", ladder_war(), "#12302a"))
    for number, row in enumerate(entries, 1):
        out.picture(f"con_btn_{number}.png", entry(*row, seed=number))
    for place, row in enumerate(MEDALS):
        out.picture(f"arena_medal_{place}.png", medal(*row))
    out.picture("icon_arena_points.png", icon(goods.bird("#edbb3c", "#cf3a2b"), 36))
    out.picture("images/bg_arena.png", ground())
