"""The lineup screen, the formation editor and the hero detail popup."""

from art.objects.pictures import figure
from art.props import trigrams
from art.symbols import *
from drawing import *

SLOTS = {"weapon": (figure("sword steel red"), "武器"), "cloth": (figure("armour steel red"), "防具"),
         "accessory": (figure("gem jade gold"), "宝物"), "horse": (figure(HORSE), "坐骑"),
         "move": (figure("book red gold"), "招式"), "army": (flag(), "士兵")}
STATS = {"hp": heart(), "attack": blade(), "def": figure("shield red gold"), "power": stone_lock(), "int": scroll()}
PLUS = "M24 8V40M8 24H40"
FORMATIONS = {"tian": ("天", (3, 3, 4)), "di": ("地", (3, 4, 3)), "ren": ("人", (4, 3, 3))}


def dais(x, y, r):
    """A round stone platform with a red carpet, whose top is centred on (x, y)."""
    def tier(top, radius, depth):
        rise = radius * 0.2
        side = f"M{x - radius} {top}v{depth}a{radius} {rise} 0 0 0 {2 * radius} 0v{-depth}Z"
        return [path(side, linear("#5a4a40", "#a8957c", "#54443a", angle=0), stroke="#2c2018", sw=1.5),
                ellipse(x, top, radius, rise, linear("#b8a78a", "#e2d4b4"), stroke="#2c2018", sw=1.5)]

    return [ellipse(x, y + 40, r * 1.3, r * 0.26, BLACK, opacity=0.25), tier(y + 16, r * 1.16, 16), tier(y, r, 16),
            ellipse(x, y, r * 0.88, r * 0.165, radial("#c23a2a", "#7c1812"), stroke=GOLD, sw=2.5),
            ellipse(x, y, r * 0.72, r * 0.125, stroke=GOLD, sw=1.2, dash="7 5", opacity=0.8)]


def review_stand():
    """Where a hero stands before the camp, between two shaded columns for the slots."""
    shade = rect(0, 0, 170, 480, linear(alpha("#1c0e0a", 0.72), (0.6, alpha("#1c0e0a", 0.45)), alpha("#1c0e0a", 0),
                                        angle=0))
    return landscape("dusk", palisade(320, 338, 660, 30), tent(170, 352, 0.5), tent(470, 352, 0.5),
                     halo(320, 215, 230, "#ffe2a0"), banner(190, 392, 1.1, flip=True), banner(450, 392, 1.1),
                     dais(320, 412, 160), mirrored(shade, x=320), height=480, horizon=0.62, seed=6, trees=False)


def drill_ground():
    yard = [rect(10, 236, 620, 484, linear("#dcc48e", "#c4a468"), r=18, stroke="#5a3c1e", sw=5),
            rect(20, 246, 600, 464, r=10, stroke=BRONZE, sw=1.5),
            group(corners(600, 464, 6, BRONZE, 1.4), at=(20, 246)),
            group(trigrams(INK), at=(340, 478), scale=2.2, opacity=0.11)]
    return landscape("day", yard, tent(80, 910, 0.85), tent(560, 910, 0.85), horizon=0.2, seed=3, trees=False)


def formation_name(word, rows, lit):
    """The formation's name beside a plan of its positions."""
    plan = [circle(106 + column * 19, 23 + row * 21, 7, GOLD_LEAF if lit else "#9c8866", stroke=INK, sw=1.2)
            for row, count in enumerate(rows) for column in range(count)]
    name = calligraphy(word, 38, 42, 54) if lit else text(word, 38, 42, 50, "#cdb992", INK)
    return canvas(176, 88, name, text("阵", 80, 60, 22, PALE_GOLD if lit else "#cdb992", INK), plan)


def empty_slot(symbol, word):
    return canvas(88, 88, group(symbol, at=(44, 32), scale=0.46, opacity=0.4), text(word, 44, 70, 21, "#e6d6b0", INK))


def knot(color, core):
    """The mark of a fate bond."""
    return canvas(26, 26, star(13, 13, 12.5, color, points=4, inner=0.62, stroke=darken(color, 0.5), sw=1.2),
                  circle(13, 13, 3.6, core))


def declare(out):
    out.picture("images/bg_lineup.png", review_stand())
    out.picture("images/bg_formation.png", drill_ground())
    out.picture("images/bg_hero_portrait.png",
                landscape("dawn", halo(150, 150, 150, CREAM), dais(150, 300, 110), width=300, height=340, horizon=0.66,
                          seed=4, trees=False))

    out.picture("btn_formation.png", round_icon(flag(), "布阵", 104, JADE))
    out.picture("lineup_plus.png", canvas(48, 48, curve(PLUS, INK, 12), curve(PLUS, PALE_GOLD, 7)))
    out.picture("lineup_slot_shade.png",
                canvas(88, 32, rect(0, 0, 88, 32, linear(alpha(BLACK, 0), (0.35, alpha(BLACK, 0.6))), r=6)))
    out.picture("lineup_bond_on.png", knot(RED, PALE_GOLD))
    out.picture("lineup_bond_off.png", knot("#b4a688", PAPER))
    for name, (symbol, word) in SLOTS.items():
        out.picture(f"lineup_slot_{name}.png", empty_slot(symbol, word))
    for name, symbol in STATS.items():
        out.picture(f"lineup_stat_{name}.png", icon(symbol, 28))

    out.picture("troops_pad.png", canvas(100, 100, inset_rect(100, 100, 3, alpha("#5a3c1e", 0.2), 12, stroke="#6b4526",
                                                              sw=2, dash="9 6")))
    out.picture("troops_name_plate.png", canvas(124, 32, inset_rect(124, 32, 1, CREAM, 9, stroke="#6b4526", sw=1.5)))
    for n, word in enumerate(("前军", "中军", "后军"), 1):
        out.picture(f"troops_row_{n}.png",
                    canvas(52, 112, path("M4 6H48V108L26 92L4 108Z", shaded(LACQUER), stroke=GOLD, sw=2),
                           rect(0, 1, 52, 7, GILT, r=3, stroke=INK, sw=1),
                           column(word, 26, 33, 28, PALE_GOLD, outline=INK)))
    for name, (word, rows) in FORMATIONS.items():
        out.picture(f"troops_{name}.png", formation_name(word, rows, False))
        out.picture(f"troops_{name}_2.png", formation_name(word, rows, True))
