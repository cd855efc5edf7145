"""The sprites that the battle's animations are made of. The white ones are tinted where they are used."""

from art.objects.materials import EDGE, solid
from art.props import trigrams
from art.symbols import heart
from drawing import *


def slash():
    blade = "M6 62Q120-26 254 50Q128 14 6 62Z"
    return canvas(260, 80, blur(path(blade, WHITE, stroke=WHITE, sw=8, opacity=0.7), radius=4), path(blade, WHITE))


def thrust():
    """Points up."""
    return canvas(56, 240, ellipse(28, 100, 26, 100, radial(alpha(WHITE, 0.7), alpha(WHITE, 0))),
                  polygon([(28, 2), (44, 56), (33, 66), (28, 238), (23, 66), (12, 56)],
                          linear(WHITE, (0.4, WHITE), alpha(WHITE, 0))))


def arrow():
    """Points down."""
    return canvas(24, 130, line(12, 4, 12, 112, INK, 5), line(12, 4, 12, 112, "#e8c888", 2.5),
                  mirrored(polygon([(12, 30), (3, 20), (3, 2), (12, 12)], RED, stroke=INK, sw=1), x=12),
                  polygon([(12, 128), (4, 104), (12, 109), (20, 104)], "#f0f6fa", stroke=INK, sw=1.5))


def bolt():
    trunk = [(70 + (side - 0.5) * 64, n * 38)
             for n, (_, _, side) in enumerate(scatter(11, 0, 0, 1, 1, 5))] + [(70, 412)]
    forks = [[(x, y), (x + lean * 22, y + 30), (x + lean * 14, y + 52), (x + lean * 40, y + 92)]
             for (x, y), lean in ((trunk[3], -1), (trunk[6], 1), (trunk[8], -1))]
    outline = through(trunk) + "".join(map(through, forks))
    return canvas(140, 420, blur(curve(outline, "#6a8cff", 16), radius=6), curve(outline, "#d8e8ff", 3),
                  curve(through(trunk), WHITE, 7))


def wave():
    body = "M4 176C30 130 40 40 120 22C176 10 214 52 196 88C188 62 150 58 142 88C134 128 180 160 236 176Z"
    foam = [circle(*polar(142, 76, 56 + 6 * size, -170 + n * 15), 8 + 6 * size, WHITE)
            for n, (_, _, size) in enumerate(scatter(13, 0, 0, 1, 1, 3))]
    return canvas(240, 180, path(body, linear("#9fe4f4", "#2f8fd0", (0.85, "#1c4c9ac0"), "#1c4c9a00")),
                  curve("M44 160C62 120 66 66 116 48M78 162C88 130 88 92 116 70", "#d8f6ff", 3, opacity=0.7), foam)


def gust():
    """One turn of a whirlwind, seen from the side."""
    return canvas(200, 70, path("M6 26C10 66 190 66 194 22C170 50 40 54 6 26Z", WHITE),
                  path("M30 20C70 0 150 2 180 16C140 10 70 10 30 20Z", WHITE, opacity=0.6))


def shield():
    plate = "M55 4Q80 18 104 16Q108 92 55 124Q2 92 6 16Q30 18 55 4Z"
    return canvas(110, 128, path(plate, GILT, stroke="#3a220e"),
                  group(path(plate, shaded("#b8802a", 0.4), stroke="#5a3810"), at=(11, 12), scale=0.8),
                  star(55, 60, 26, GILT, points=8, inner=0.6, stroke="#5a3810", sw=1.5))


def grave():
    """A sword stuck in a mound, with a torn ribbon."""
    sword = group(polygon([(-6, -66), (6, -66), (6, 0), (-6, 0)], linear("#e4eaee", "#7c8892", angle=0), stroke=INK),
                  rect(-4, -96, 8, 28, WOOD, stroke=INK), rect(-19, -72, 38, 8, GILT, r=4, stroke=INK),
                  curve("M2-94Q26-96 24-78T44-62", LACQUER, 5), at=(52, 104), rotate=8)
    return canvas(116, 124, ellipse(56, 114, 52, 9, BLACK, opacity=0.35), sword, rock(54, 116, 0.9, "#77705f"))


def talisman():
    return canvas(44, 84, rect(2, 2, 40, 80, linear("#fbe27a", "#e8b838"), stroke="#7a4408"),
                  column("封印", 22, 25, 31, "#b01810"))


def skull():
    bone = "#ece4d0"
    return [solid("M-36-8Q-38-46 0-46Q38-46 36-8Q36 8 24 14V30H-24V14Q-36 8-36-8Z", bone),
            [path(f"M{x}-14a10 11 0 1 0 .1 0Z", INK) for x in (-16, 16)], path("M0 4L-6 16H6Z", INK),
            [line(x, 20, x, 30, INK, 2) for x in (-12, -4, 4, 12)]]


def declare(out):
    sprites = {
        "slash": slash(), "thrust": thrust(), "arrow": arrow(), "bolt": bolt(), "wave": wave(), "gust": gust(),
        "trigrams": canvas(200, 200, group(trigrams(WHITE), at=(100, 100))),
        "shield": shield(), "grave": grave(), "talisman": talisman(),
        "ring": canvas(160, 160, circle(80, 80, 79, radial((0.62, alpha(WHITE, 0)), (0.9, WHITE), alpha(WHITE, 0)))),
        "burst": canvas(160, 160, halo(80, 80, 70, WHITE), star(80, 80, 79, radial(WHITE, alpha(WHITE, 0.3)), 9, 0.25)),
        "streak": canvas(14, 64, ellipse(7, 32, 6, 31, radial(WHITE, (0.5, WHITE), alpha(WHITE, 0)))),
        "smoke": canvas(120, 110, [halo(x, y, 30 + 8 * size, WHITE, 0.9)
                                   for x, y, size in scatter(9, 36, 36, 48, 38, 2)]),
        "flame": canvas(140, 150, flame(70, 112, 1)),
        "rock": canvas(92, 84, polygon([(4, 46), (22, 10), (60, 3), (88, 30), (80, 68), (36, 81)],
                                       shaded("#9a8c78", 0.35),
                                       stroke=INK), curve("M22 10L40 38L88 30M40 38L36 81", INK, 1.5, opacity=0.5)),
        "leaf": canvas(36, 20, path("M2 10Q16-4 34 10Q16 24 2 10Z", shaded("#7cc048"), stroke="#24501c", sw=1)),
        "petal": canvas(30, 26, path("M2 13Q12-4 28 7L22 13L28 19Q12 30 2 13Z", linear("#fff0f4", "#ff7ca8", angle=0))),
        "bubble": canvas(36, 36, circle(18, 18, 16, radial(alpha(WHITE, 0.25), (0.7, alpha(WHITE, 0.45)), WHITE)),
                         circle(12, 11, 3.5, WHITE)),
        "cross": canvas(44, 44, halo(22, 22, 22, "#60f070", 0.8), curve("M22 10V34M10 22H34", "#2a9a38", 10),
                        curve("M22 10V34M10 22H34", "#e4ffd8", 6)),
        "flag": canvas(130, 190, banner(20, 184, 1, RED, "攻")),
        "band": canvas(64, 64, rect(0, 0, 64, 64,
                                    linear(alpha(WHITE, 0), (0.3, WHITE), (0.7, WHITE), alpha(WHITE, 0)))),
        "skull": icon(skull(), 64), "heart": icon(heart(), 64),
    }
    for name, drawing in sprites.items():
        out.picture(f"fx_{name}.png", drawing)
