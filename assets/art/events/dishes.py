"""The dishes of the meal pages. Each fills a box of 100 around the origin."""

from art.objects import goods
from art.objects.materials import bead, block, cord, gleam, solid
from drawing import *

CANE = "#d2a558"
CHINA = "#eef3f4"


def _steam(*xs):
    return [curve(f"M{x} -24q-5-6 0-11t0-11", WHITE, 2.4, opacity=0.6) for x in xs]


def _plate():
    return [ellipse(0, 30, 49, 12, shaded(CHINA, 0.15), stroke=INK, sw=1), ellipse(0, 29, 43, 9, stroke=AZURE, sw=1.2)]


def buns():
    bun = [path("M-17 6C-21-8-8-15 0-18C8-15 21-8 17 6Q0 13-17 6Z",
                radial(WHITE, "#f1e0bf", center=(0.4, 0.3), radius=0.8),
                stroke="#8a6a40", sw=0.9),
           curve("M0-16Q-8-12-11-5M0-16Q-3-10-4-4M0-16Q3-10 4-4M0-16Q8-12 11-5", "#c4a674", 0.9),
           circle(0, -16, 1.8, RED)]
    return [ellipse(0, 12, 46, 12, darken(CANE, 0.45), stroke=INK, sw=1),
            [group(bun, at=at) for at in ((-14, -3), (15, -3), (-27, 10), (27, 10), (0, 13))],
            path("M-46 12A46 12 0 0 0 46 12V31A46 12 0 0 1-46 31Z", shaded(CANE), stroke=INK, sw=1),
            [curve(f"M-46 {y}A46 12 0 0 0 46 {y}", darken(CANE, 0.4), 0.9) for y in (17, 26)], _steam(-22, 0, 22)]


def moon_cake():
    """One cake, 46 across."""
    crust = "#d08a34"
    return [[circle(*polar(0, 0, 17, angle), 5, darken(crust, 0.15), stroke=darken(crust, 0.6), sw=0.8)
             for angle in range(0, 360, 30)],
            circle(0, 0, 18, radial(lighten(crust, 0.4), crust)), circle(0, 0, 14, stroke=darken(crust, 0.4), sw=1),
            text("月", 0, 0, 19, darken(crust, 0.5))]


def moon_cakes():
    return [_plate(), [group(moon_cake(), at=at) for at in ((0, -18), (-21, 12), (21, 12))]]


def stew():
    """A clay pot of stew, 56 across."""
    clay = "#9a5a34"
    return [cord("M-30-4Q-38-4-36 4M30-4Q38-4 36 4", clay, 4),
            solid("M-28-6H28Q28 22 0 24Q-28 22-28-6Z", clay), ellipse(0, -6, 28, 7, "#c0702c", stroke=INK, sw=1),
            [bead(x, y, 4, c) for x, y, c in ((-12, -7, "#e8c070"), (4, -8, "#6aa848"), (14, -6, "#d8482c"))],
            curve("M-18 8H18", darken(clay, 0.45), 1.4, dash="3 3")]


def night_food():
    jar = [solid("M-8-24H8V-17C24-10 20 16 10 22H-10C-20 16-24-10-8-17Z", "#6b3c22"), block(-10, -30, 20, 8, RED, 3),
           group(rect(-8, -8, 16, 16, RED), at=(0, 2), rotate=45), text("酒", 0, 2, 12, PALE_GOLD)]
    return [group(jar, at=(26, -8), scale=1.1), _plate(), group(stew(), at=(-16, 10)), group(goods.drumstick("#b8642c", PAPER), at=(22, 14), scale=0.36),
            _steam(-26, -8)]


def food_box():
    """Stands on the table while there is nothing to eat."""
    tiers = [[block(-34, y, 68, 17, LACQUER, 3), line(-32, y + 3, 32, y + 3, GOLD, 0.8)] for y in (24, 8, -8)]
    return [cord("M-37 38V-20Q-37-30-26-30H26Q37-30 37-20V38", WOOD, 3), tiers,
            solid("M-35-8Q-30-20 0-20Q30-20 35-8Z", LACQUER), gleam("M-24-13Q-16-17-4-17", 1),
            medallion(0, 16, 13, JADE), text("膳", 0, 16, 14, PALE_GOLD)]


def declare(out):
    for dish in (buns, moon_cakes, night_food, food_box):
        out.picture(f"events_{dish.__name__}.png", canvas(240, 214, group(dish(), at=(120, 112), scale=2.3)))
