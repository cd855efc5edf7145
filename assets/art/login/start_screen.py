"""The start screen: three rulers around the tripod, the title, and the peach blossom."""

from art.heroes.cast import standing
from art.login.logos import SLOGAN
from art.props import army
from drawing import *

PETAL = "#f8b8c6"


def backdrop():
    sky = [rect(0, 0, 640, 620, linear("#2a1230", (0.35, "#8a2c34"), (0.7, "#ee8a44"), "#ffdf9a")),
           rays(320, 400, 620, "#ffd88a", 22, 0.42), sun(320, 400, 150, "#ffd27a"), birds(540, 350, 6, seed=4)]
    land = [hills(560, 250, "#a2504a", "#f8c080", seed=11), hills(590, 150, "#62303c", "#eea468", seed=5),
            army(572, "#5a2a30", 44, 0.7), ground(580, 960, "#5a3626", seed=3, swell=5), army(596, "#331a1e", seed=2)]
    flags = [banner(104, 580, 1.4, "#2e4c9c", "魏", flip=True), banner(536, 580, 1.4, RED, "吴"),
             banner(398, 650, 1, JADE, "蜀")]
    terrace = [ellipse(320, 676, 360, 66, "#2e1a14"), ellipse(320, 664, 350, 60, radial("#c08a50", "#5c3a26")),
               ellipse(320, 664, 322, 50, stroke=alpha(GOLD, 0.7), sw=2, dash="14 8")]
    rulers = [standing("曹操", 122, 680, 0.68), standing("孙权", 520, 680, 0.68), standing("刘备", 316, 692, 0.62)]
    tripod = [flame(290, 424, 0.7), flame(350, 424, 0.65), flame(320, 424, 1), cauldron(320, 618, 2.1, "#8a5c28")]
    embers = [circle(x, y, 1 + 1.8 * size, PALE_GOLD, opacity=0.3 + 0.5 * size)
              for x, y, size in scatter(50, 0, 300, 640, 620, 7)]
    foreground = [rect(0, 700, 640, 260, linear(alpha("#1c0e0c", 0), (0.5, alpha("#1c0e0c", 0.75)), "#1c0e0c")),
                  mirrored(cloud(40, 900, 1.3, "#7a3428", 0.55), cloud(10, 790, 0.8, "#7a3428", 0.4), x=320)]
    return canvas(640, 960, sky, land, terrace, tripod, flags, rulers, foreground, embers, vignette(640, 960, 0.4))


def game_title():
    seal = group(rect(-22, -42, 44, 84, shaded(RED), r=8, stroke=PALE_GOLD, sw=2), column("三国", 0, -17, 32, CREAM),
                 at=(474, 78), rotate=5)
    return canvas(540, 290, mist(270, 120, 540, 240, "#2a0a0a", 0.55), calligraphy("鼎足", 266, 116, 184), seal,
                  ribbon(270, 252, 380, 46), text(SLOGAN, 270, 252, 25, PALE_GOLD, "#3a0e0a"),
                  sparkle(138, 52, 20), sparkle(420, 186, 14))


def clouds():
    """Wide enough to drift 384 to the left."""
    return canvas(1024, 340, [cloud(x, y, scale, "#f6b48a", opacity) for x, y, scale, opacity in (
        (90, 270, 0.9, 0.6), (330, 50, 0.7, 0.35), (570, 250, 1.05, 0.6), (700, 80, 0.85, 0.4),
        (900, 220, 0.95, 0.55))])


def blossom(x, y, scale=1, rotate=0):
    petals = [group(path("M0 0C-9-5-8-15 0-16C8-15 9-5 0 0Z", linear(lighten(PETAL, 0.6), PETAL, "#e8708e"),
                         stroke="#c8587a", sw=0.6), rotate=72 * n) for n in range(5)]
    return group(petals, star(0, 0, 4.5, PALE_GOLD, points=7), at=(x, y), scale=scale, rotate=rotate)


def branch():
    bark = "#2e1812"
    spots = ((40, 44), (74, 30), (104, 62), (140, 40), (176, 52), (214, 30), (250, 40), (44, 100), (70, 138), (36, 168),
             (84, 188), (112, 96), (22, 70), (60, 226), (140, 74))
    return canvas(300, 260, curve("M0 24Q60 62 120 50", bark, 13), curve("M120 50Q190 52 274 26", bark, 6),
                  curve("M14 36Q50 110 58 160T62 240", bark, 6),
                  curve("M84 52Q100 84 126 104M54 140Q74 164 92 194", bark, 3),
                  [blossom(x, y, 0.75 + n * 7 % 5 * 0.11, n * 37) for n, (x, y) in enumerate(spots)])


def realm_badge(word, color):
    return canvas(48, 48, medallion(24, 23, 22, color), text(word, 24, 23, 24, CREAM, INK))


def declare(out):
    out.picture("images/bg_game_enter.png", backdrop())
    out.picture("images/game_title.png", game_title())
    out.picture("images/game_enter_cloud.png", clouds())
    out.picture("images/game_enter_branch.png", branch())
    for number, width in enumerate((1, 0.75, 0.4, 0.75), 1):
        out.picture(f"flower-{number}.png", canvas(24, 24, blossom(12, 12, (0.62 * width, 0.62), number * 18)))
    out.picture("login_realm_item_new.png", realm_badge("新", JADE))
    out.picture("login_realm_item_hot.png", realm_badge("火", "#d8541c"))
