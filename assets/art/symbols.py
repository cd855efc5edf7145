"""Symbols for icons and posters, drawn around the origin in a box of 100 with ink edges, as the objects are."""

from art.objects.materials import *
from art.objects.pictures import figure
from art.props import war_drum


def heart():
    return [solid("M0 40C-30 18-46 2-46-16C-46-32-34-42-22-42C-12-42-4-36 0-28C4-36 12-42 22-42C34-42 46-32 46-16"
                  "C46 2 30 18 0 40Z", RED),
            gleam("M-34-18Q-34-32-22-33", 4)]


def scroll(color=PAPER):
    """An unrolled scroll with lines of writing."""
    return [block(-30, -34, 60, 68, color, 0), [line(-18, y, 18, y, alpha(INK, 0.55), 3) for y in (-18, -6, 6, 18)],
            mirrored(block(-42, -42, 12, 84, "#a0683a", 4), bead(-36, -46, 5, GOLD), bead(-36, 46, 5, GOLD))]


def open_book():
    return [solid("M0-30Q-22-42-46-34V36Q-22 28 0 40Q22 28 46 36V-34Q22-42 0-30Z", "#2f6c8c"),
            solid("M0-26Q-20-36-40-30V30Q-20 24 0 34Z", PAPER), solid("M0-26Q20-36 40-30V30Q20 24 0 34Z", PAPER),
            [curve(f"M{side * 8} {y}Q{side * 20} {y - 5} {side * 32} {y - 2}", alpha(INK, 0.5), 2.4)
             for side in (-1, 1) for y in (-14, -2, 10, 22)],
            line(0, -26, 0, 34, darken(PAPER, 0.4), 2)]


def gear():
    return [star(0, 0, 44, GILT, 10, 0.74, stroke=INK, sw=2.4), circle(0, 0, 26, stroke=darken(GOLD, 0.5), sw=2),
            circle(0, 0, 13, WOOD, stroke=INK, sw=2.4)]


def flag(color=RED):
    return [cord("M-28 46V-44", "#8a5c30", 6), bead(-28, -46, 6, GOLD),
            solid("M-25-40Q0-48 16-38Q30-30 44-36L36-14L46 6Q28 12 14 4Q0-4-25 2Z", color),
            curve("M-18-30Q0-36 14-28", lighten(color, 0.4), 3, opacity=0.8)]


def target():
    rings = [circle(0, 0, r, fill, stroke=INK, sw=2) for r, fill in ((44, PAPER), (34, RED), (23, PAPER), (12, RED))]
    arrow = group(cord("M0 0L40-40", "#8a5c30", 4), solid("M40-40L32-46L46-46L46-32Z", STEEL),
                  solid("M36-36l12-2-4 6zM36-36l-2 12 6-4z", RED))
    return [rings, arrow]


def trophy():
    return [block(-22, 32, 44, 12, WOOD, 2), block(-8, 14, 16, 20, GOLD, 1),
            mirrored(cord("M-30-30Q-48-30-44-12Q-40 0-22 2", GOLD, 6)),
            solid("M-32-40H32Q32 14 0 18Q-32 14-32-40Z", GOLD), gleam("M-22-30Q-22 0-6 8", 4),
            star(0, -14, 10, RED, 5, 0.45, stroke=INK, sw=1.5)]


def envelope(color=LACQUER):
    """A red packet with a gold seal."""
    return [block(-32, -44, 64, 88, color, 4), solid("M-32-42Q0-14 32-42V-20Q0 2-32-20Z", darken(color, 0.15)),
            bead(0, -8, 13, GOLD), text("福", 0, -8, 16, LACQUER)]


def letter():
    return [block(-44, -30, 88, 60, PAPER, 3), curve("M-42-28L0 6L42-28", darken(PAPER, 0.5), 3),
            curve("M-42 28L-12-2M42 28L12-2", darken(PAPER, 0.35), 2.4), bead(0, 6, 8, LACQUER)]


def brush():
    return group(cord("M0-46V18", "#8a5c30", 9), block(-6, 14, 12, 6, GOLD, 1),
                 solid("M-6 20Q-10 34 0 48Q10 34 6 20Z", INK), rotate=35)


def hourglass():
    return [mirrored(block(-32, -46, 64, 10, WOOD, 3)), block(-32, 36, 64, 10, WOOD, 3),
            mirrored(cord("M-26-36V36", "#8a5c30", 4)),
            path("M-20-36H20Q20-12 4 0Q20 12 20 36H-20Q-20 12-4 0Q-20-12-20-36Z", alpha(CREAM, 0.75), **EDGE),
            path("M-14-24H14Q12-12 0-4Q-12-12-14-24Z", GOLD), path("M0 6L-14 34H14Z", GOLD)]


def bell():
    return [cord("M0-46V-36", GOLD, 4), solid("M-30 24Q-30-36 0-36Q30-36 30 24H38V32H-38V24Z", GOLD),
            gleam("M-18 14Q-20-22-2-26", 4), bead(0, 38, 7, darken(GOLD, 0.2))]


def door():
    return [block(-34, -44, 68, 88, "#8a3a22", 4), block(-26, -36, 24, 72, "#a64a2c", 2),
            block(2, -36, 24, 72, "#a64a2c", 2), [bead(x, 2, 4, GOLD) for x in (-8, 8)],
            [circle(x, y, 2.4, GOLD) for x in (-20, -8, 8, 20) for y in (-24, -10, 16, 30)]]


def speech():
    return [solid("M-44-14Q-44-40 0-40Q44-40 44-10Q44 18 4 18L-22 38L-16 16Q-44 12-44-14Z", PAPER),
            [circle(x, -10, 6, INK) for x in (-18, 0, 18)]]


def note():
    """Music, as a zither."""
    return figure("zither brown gold")


def peaks():
    return [solid("M-48 40L-16-20L0 4L20-42L48 40Z", "#6d7f94"),
            path("M20-42L8-18L16-22L22-14L30-20Z", WHITE, **EDGE), path("M-16-20L-26 0L-18-4L-12 2L-6-6Z", WHITE, **EDGE),
            group(flag(RED), at=(26, -56), scale=0.3)]


def castle():
    roof = "M-46 0Q-24-4-18-16H18Q24-4 46 0Z"
    return [block(-34, 10, 68, 34, "#d8c8a8", 1), block(-10, 24, 20, 20, WOOD, 8),
            solid(roof, "#2f4a5a"), group(block(-22, 0, 44, 16, "#d8c8a8", 1), solid(roof, "#2f4a5a"), at=(0, -24),
                                            scale=0.72),
            group(solid(roof, "#2f4a5a"), at=(0, -44), scale=0.44), bead(0, -56, 4, GOLD)]


def drum():
    return group(war_drum(0, 0), at=(0, 54), scale=0.82)


def star_symbol():
    return [star(0, 0, 46, GOLD, 5, 0.46, stroke=INK, sw=2.4), star(0, -2, 22, lighten(GOLD, 0.5), 5, 0.46)]


HORSE = "horse brown gold"


def blade():
    """A broad upright sword, bold enough for the smallest icons."""
    return [solid("M0-48L12-34V14H-12V-34Z", STEEL), line(0, -40, 0, 10, darken(STEEL, 0.35), 3),
            block(-24, 14, 48, 9, GOLD, 3), block(-6, 23, 12, 18, WOOD, 2), bead(0, 45, 6, GOLD)]


def stone_lock():
    """The stone weight that strongmen lift."""
    return [cord("M-18-10V-26Q-18-42 0-42Q18-42 18-26V-10", "#8c8478", 10),
            solid("M-34-12H34L42 40H-42Z", "#a09888"), curve("M-26 2H26", darken("#a09888", 0.35), 3),
            text("力", 0, 20, 26, LACQUER)]


def wheat():
    """A sheaf of three ears."""
    grain = "#e6b44a"
    ears = [mirrored(solid(f"M0 {y}Q-16 {y - 8}-8 {y - 22}Q4 {y - 12}0 {y}Z", grain), x=0) for y in (-2, -18, -34)]
    stalk = [cord("M0 48V-30", "#a87c30", 5), ears, solid("M0-34Q-9-46 0-60Q9-46 0-34Z", grain)]
    return [group(stalk, at=(x, 4), rotate=turn) for x, turn in ((-14, -18), (14, 18), (0, 0))] + [
        block(-16, 20, 32, 8, LACQUER, 3)]


def crossed_swords():
    sword = [solid("M-4-48L4-48L5 18H-5Z", STEEL), block(-16, 16, 32, 7, GOLD, 3), block(-4, 23, 8, 18, WOOD, 2)]
    return [group(sword, rotate=angle) for angle in (-40, 40)]


def paper_lantern():
    """A red paper lantern, not lit, for icons; the lit one of the scenes is in the drawing tools."""
    return [cord("M0-50V-38", "#8a5c30", 3), block(-14, -40, 28, 8, GOLD, 2), block(-14, 30, 28, 8, GOLD, 2),
            path("M0-34C-46-34-46 32 0 32C46 32 46-34 0-34Z", shaded(RED, 0.3), **EDGE),
            [curve(f"M0-34C{-rx}-34 {-rx} 32 0 32M0-34C{rx}-34 {rx} 32 0 32", darken(RED, 0.35), 1.6)
             for rx in (12, 26)],
            gleam("M-26-14Q-28-24-16-28", 3), cord("M0 38V48", GOLD, 4), text("福", 0, 0, 22, PALE_GOLD)]


def dice():
    """An ivory die, the one and the four in red as they are painted."""
    ivory = "#f4ead2"
    top, left, right = "M0-44L40-24L0-4L-40-24Z", "M-40-24L0-4V44L-40 24Z", "M40-24L0-4V44L40 24Z"
    return [solid(top, lighten(ivory, 0.4)), solid(left, darken(ivory, 0.08)), solid(right, darken(ivory, 0.22)),
            ellipse(0, -24, 10, 6, RED, **EDGE), [circle(x, y, 4.5, INK) for x, y in ((-30, -7), (-20, 10), (-10, 27))],
            [circle(x, y, 4.5, RED) for x, y in ((28, -5), (12, 3), (28, 15), (12, 23))]]


def wine_jar(color="#6b3c22"):
    """A stoneware jar of wine, its mouth tied with red cloth."""
    return [solid("M-16-30H16V-20C46-8 42 30 22 42H-22C-42 30-46-8-16-20Z", color),
            solid("M-20-30Q-24-44 0-46Q24-44 20-30L14-24H-14Z", RED), cord("M-18-28H18", GOLD, 3),
            gleam("M-26-4Q-28 14-18 28", 3),
            group(block(-13, -13, 26, 26, RED, 1), at=(0, 8), rotate=45), text("酒", 0, 8, 22, PALE_GOLD)]


def censer(smoke=True):
    """A bronze tripod with three sticks of incense."""
    bronze = "#b9793a"
    return [smoke and [curve(f"M{x} -20q-8-10 0-18t0-18", alpha("#8a8078", 0.8), 2.4) for x in (-12, 0, 12)],
            [cord(f"M{x}-20V8", "#a8462c", 3) for x in (-12, 0, 12)],
            [bead(x, -22, 2.6, "#ff8a3a") for x in (-12, 0, 12)],
            mirrored(cord("M-26 24L-32 46", bronze, 6), cord("M-30 2Q-46-4-40-18", bronze, 5)), cord("M0 28V46", bronze, 6),
            solid("M-38 0H38Q36 34 0 36Q-36 34-38 0Z", bronze), block(-42, -6, 84, 10, bronze, 3),
            curve("M-26 16H26", darken(bronze, 0.45), 2, dash="5 4"), gleam("M-28 8Q-26 22-14 28", 2.4)]


def dragon(color="#3f9448"):
    """A dragon rising in a coil, with a gold belly."""
    belly, spine = "#e8c050", darken(color, 0.3)
    body = "M-30 46C-50 26-44 4-20 4C4 4 10-14-4-24"
    return [cord(body, spine, 20), cord(body, color, 16), curve(body, belly, 5, dash="3 3"),
            [solid(f"M{x}{y}l-4-10 8 4Z", "#cf3a2b") for x, y in ((-44, 28), (-36, 6), (-2, 6), (10, -10))],
            solid("M-30 46Q-44 46-48 36Q-38 40-34 34Z", "#cf3a2b"),
            solid("M-12-26C-16-42 0-50 14-44L40-40L44-30L24-24Q10-14-12-26Z", color),
            solid("M24-28L44-30L40-22Q28-18 22-22Z", belly),
            cord("M-2-44Q-10-56-20-54M8-46Q4-58-6-60", "#e8c050", 3),
            curve("M40-36Q50-46 48-54M38-24Q50-18 52-8", "#e8c050", 1.8),
            circle(14, -38, 4, "#f4f0d8", **EDGE), circle(15, -38, 2, INK)]


def compass():
    """A geomancer's compass: rings of marks around a red needle."""
    bronze = "#c8903c"
    ticks = [line(*polar(0, 0, 30, a), *polar(0, 0, 36, a), darken(bronze, 0.55), 1.6) for a in range(0, 360, 15)]
    return [block(-46, -46, 92, 92, "#8a3a22", 8), circle(0, 0, 40, shaded(bronze, 0.3), **EDGE), ticks,
            circle(0, 0, 28, stroke=darken(bronze, 0.5), sw=1.6), circle(0, 0, 20, lighten(bronze, 0.5), **EDGE),
            group(polygon([(0, -30), (6, 0), (0, 30), (-6, 0)], None, stroke=INK, sw=1.5),
                  polygon([(0, -30), (6, 0), (-6, 0)], RED), polygon([(0, 30), (6, 0), (-6, 0)], STEEL), rotate=30),
            bead(0, 0, 4, GOLD)]
