"""Treasures, containers and horses. Each takes a main and a trim colour and fills a box of 100 around the origin."""

from art.objects.materials import *

HOOF = "#2c2420"


def gourd(main, trim):
    return group(block(-5, -48, 10, 12, SHAFT), bead(0, 19, 28, main), bead(0, -22, 18, main),
                 cord("M-13-6Q0 0 13-6Q28-2 30 18M13-6Q34-12 38 4", trim, 3), rotate=14)


def disc(main, trim):
    return [cord("M0-48V40", trim, 3), solid("M-3 34L-9 50H9L3 34Z", trim),
            path("M0-37a35 35 0 1 0 .1 0ZM0-12a10 10 0 1 1-.1 0Z", shaded(main, 0.35, 60), **EDGE),
            circle(0, -2, 29, stroke=darken(main, 0.3), sw=1.2), gleam("M-27-16Q-20-30-6-33", 2.4),
            [circle(*polar(0, -2, 20, angle), 2.6, stroke=darken(main, 0.35), sw=1.2) for angle in range(0, 360, 30)]]


def slips(main, trim):
    """A book of bamboo slips, half unrolled."""
    strips = [[block(x, -36, 10, 72, main, 2, 0), curve(f"M{x + 5} -16V18", lighten(trim, 0.2), 2.6, dash="4 5")]
              for x in range(-42, 18, 10)]
    return group(strips, block(18, -39, 24, 78, main, 7, 0), crease("M26-38V38M34-38V38", main),
                 cord("M-42-25H42M-42 26H42", trim, 1.8), rotate=-10)


def cover(main):
    """A thread-bound book without a label."""
    return [block(-30, -40, 68, 86, PAPER, 3), block(-36, -45, 70, 86, main, 3),
            curve("M-26-44V40" + "".join(f"M-35 {y}H-26" for y in (-32, -12, 8, 28)), CREAM, 1.5)]


def book(main, trim):
    return group(cover(main), block(8, -37, 18, 52, PAPER, 1), curve("M17-30V9", INK, 6, dash="2 10"),
                 curve("M-16 26q0-9 8-7q3-8 11-2q9-1 8 9Z", trim, 2.4), rotate=-8)


def zither(main, trim):
    return group(solid("M-56-13Q-20-20 30-16L56-12V12L30 16Q-20 20-56 13Z", main),
                 solid("M38-15L56-12V12L38 15Z", trim),
                 block(-46, -15, 5, 30, GOLD), [line(-44, y, 52, y * 0.7, CREAM, 0.9) for y in range(-10, 11, 4)],
                 rotate=-32)


def drum(main, trim):
    return [mirrored(cord("M-30 46L14 8", SHAFT, 5), cord("M46-44L24-24", PAPER, 3.5)), bead(0, -4, 38, main),
            [circle(*polar(0, -4, 33, angle), 2, GOLD) for angle in range(0, 360, 24)], bead(0, -4, 28, PAPER),
            group(taiji(PAPER, trim), at=(0, -4), scale=0.34)]


def taiji(main, trim):
    return [circle(0, 0, 44, main, **EDGE), path("M0-44a44 44 0 0 1 0 88a22 22 0 0 1 0-44a22 22 0 0 0 0-44Z", trim),
            circle(0, -22, 7, trim), circle(0, 22, 7, main)]


def chart(main, trim):
    """A map on silk."""
    peaks = [solid(f"M{x - 12} {y}L{x} {y - 19}L{x + 12} {y}Z", trim) for x, y in ((-24, -6), (-10, -10), (22, 26))]
    return [solid("M-45-34Q-20-42 0-35T45-36V34Q20 42 0 35T-45 36Z", main), peaks,
            curve("M-42 22Q-16 4 2 8T42-14", AZURE, 4), curve("M-22 28Q4 22 22-18", RED, 2, dash="3 5"),
            block(17, -28, 11, 10, RED, 1)]


def junk(main, trim):
    """A war boat."""
    return [cord("M2-46V24", SHAFT, 3), solid("M-22-38L20-44Q34-14 26 12H-26Q-16-12-22-38Z", trim),
            crease("M-20-25L25-30M-20-12L28-15M-22 0L28-1", trim), solid("M-47 8Q-20 26 46 14L32 38H-28Z", main),
            cord("M-44 41q8-8 15 0t15 0t15 0t15 0t15 0t15 0", AZURE, 4)]


def seal(main, trim):
    return [solid("M-36 4L-24-8H24L36 4Z", lighten(main, 0.2)), block(-36, 4, 72, 36, main, 3),
            block(-36, 36, 72, 7, RED),
            cord("M-18-5C-34-34-2-40 0-22C2-8 22-8 20-28", main, 9),
            solid("M10-34L8-47L17-39L30-40L38-31L26-24L14-25Z", main), bead(24, -34, 2, trim),
            curve("M-28 28V12H-16V22H-22M-6 28V12H6V22H0M16 28V12H28V22H22", trim, 2.2)]


def coin(main, trim):
    one = [bead(0, 0, 27, main), circle(0, 0, 22, stroke=darken(main, 0.35), sw=1.4),
           block(-7, -7, 14, 14, darken(trim))]
    return [cord("M-44 34Q-20 0 42-40", trim, 3), [group(one, at=at) for at in ((17, -15), (0, 0), (-16, 16))]]


def bar(main, trim):
    one = [solid("M-26 0L-19-13H19L26 0Z", lighten(main, 0.25)), solid("M-26 0H26L29 17H-29Z", main),
           line(-12, 9, 12, 9, trim, 3), gleam("M-22 1H20")]
    return [group(one, at=at, scale=0.88) for at in ((-23, 18), (23, 18), (0, -9))]


def gem(main, trim):
    return [solid("M-12-42L24-34L43 2L28 36L-20 40L-43 8L-34-22Z", main),
            path("M16 10L43 2L28 36L-20 40L-12 14Z", trim, opacity=0.55),
            path("M-16-18L12-20L16 10L-12 14Z", lighten(main, 0.35)),
            crease("M-12-42L-16-18L-34-22M24-34L12-20M43 2L16 10L28 36M-20 40L-12 14L-43 8M-16-18L12-20L16 10L-12 14Z",
                   main), sparkle(-16, -18, 13)]


def bird(main, trim):
    """A bronze bird on a plinth, as on the top of a tower: tail fanned, wings half open, crest raised."""
    patina = "#5f9e86"
    tail = [group(solid("M0 0Q-10-26-4-46Q6-28 6 0Z", main), rotate=angle, at=(-16, -2)) for angle in (-62, -40, -18)]
    return group(block(-32, 32, 64, 11, trim, 2), block(-21, 24, 42, 9, trim, 2), line(-26, 37, 26, 37, darken(trim, 0.3), 1),
            cord("M-4 24L-6 10M8 24L7 10", darken(main, 0.3), 3.4), tail,
            solid("M-22-4Q-26 14-2 14Q22 14 28-6Q32-20 24-28Q16-34 8-26Q0-18-10-16Q-18-14-22-4Z", main),
            solid("M-20-8Q-34-30-18-40Q-4-30 8-12Q-6-2-20-8Z", darken(main, 0.1)),
            crease("M-16-14Q-20-28-16-34M-10-12Q-12-24-6-30", main),
            solid("M10-24Q10-42 24-44Q36-44 36-32L46-30L36-24Q32-16 22-18Z", main),
            solid("M20-44Q18-56 26-58Q24-50 28-46Z", trim), bead(27, -35, 2.6, INK),
            [circle(x, y, r, patina, opacity=0.55) for x, y, r in ((-8, 4, 3.4), (6, 8, 2.4), (16, -4, 2.8), (-28, -22, 2.2))],
            gleam("M14-38Q20-44 28-44"), gleam("M-14 8Q0 12 16 6"), at=(4, 6), scale=0.84)


def chest(main, trim):
    return [block(-42, -4, 84, 42, main, 4), solid("M-44 0V-14Q-44-34-24-34H24Q44-34 44-14V0Z", main),
            gleam("M-36-20Q-32-28-20-28H20", 2), mirrored(block(22, -34, 9, 72, trim, 1, 0)),
            block(-44, -3, 88, 6, trim), bead(0, 4, 11, GOLD), circle(0, 2, 3, INK), line(0, 3, 0, 9, INK, 2.6)]


def key(main, trim):
    return group(cord("M0-12V52M0 48H15M0 36H11", main, 6.5), cord("M0-50a17 17 0 1 0 .1 0", main, 7),
                 bead(0, -33, 7, trim), block(-8, -13, 16, 6, trim), rotate=42)


def sack(main, trim):
    return [solid("M-12-22L-25-42Q-12-36-6-44Q4-36 12-44Q16-38 26-41L12-22Z", main),
            solid("M-12-22C-50 0-50 45 0 45C50 45 50 0 12-22Z", main), gleam("M-22-4Q-33 8-31 22", 2.5),
            group(rect(-11, -11, 22, 22, stroke=trim, sw=3), rect(-4, -4, 8, 8, trim), at=(0, 17), rotate=45),
            cord("M-15-22H15M2-22Q14-14 14-4M2-22Q22-22 27-10", trim, 3.6)]


def pill(main, trim):
    return [halo(0, -8, 50, lighten(main, 0.4)), solid("M-42 20H42Q34 38 14 38L17 45H-17L-14 38Q-34 38-42 20Z", PAPER),
            bead(0, -4, 29, main), curve("M-20 4Q-8 18 6 8Q16-2 6-8Q-2-10-2-2", trim, 3), sparkle(22, -30, 13)]


def gift(main, trim):
    return [block(-35, -10, 70, 52, main, 3), block(-40, -22, 80, 17, main, 3), block(-7, -22, 14, 64, trim, 1),
            mirrored(solid("M0-23C8-52 44-46 26-26Q14-20 0-23Z", trim)), bead(0, -24, 6, trim)]


def token(main, trim):
    outline = "M0-48L28-28L23 46H-23L-28-28Z"
    return group(solid(outline, trim), group(solid(outline, main), scale=0.82), bead(0, -29, 4, trim),
                 text("令", 0, 6, 36, PALE_GOLD, darken(main, 0.6)), rotate=10)


def tally(main, trim):
    """A tiger tally."""
    return [cord("M-36-4Q-52-10-42-28", main, 5),
            solid("M-38-6Q-30-20-6-14Q10-12 18-22L20-31L28-25Q44-26 47-10L40-5L45 0Q34 6 28 4L30 16L40 18V25H18L12 10"
                  "H-14L-18 17L-10 19V25H-34Q-42 10-38-6Z", main),
            curve("M-26-11q4 8 0 15M-15-12q4 8 0 15M-4-10q4 7 0 14M7-11q4 7 0 14", trim, 2.6),
            circle(35, -15, 2.4, trim)]


def _leg(thigh, shank, foot, color):
    return [solid(thigh, color), cord(shank, color, 4), path(thigh, shaded(color, 0.1)),
            group(solid("M-3-2H3L4.5 4H-3.5Z", HOOF), at=foot)]


def horse(main, trim):
    far = darken(main, 0.25)
    hair = lighten(main, 0.45) if main in (MATERIALS["black"], MATERIALS["white"]) else darken(main, 0.55)
    return [solid("M-30-7C-46-16-52 4-47 26Q-43 20-42 13Q-41 22-37 25C-36 10-40 0-31 0Z", hair),
            _leg("M-24 4L-8 6L-9 22L-14 29L-18 27Z", "M-15 27L-10 42", (-9.5, 43), far),
            _leg("M9 6H22L19 28H14Z", "M16.5 26L17 42", (17, 43), far),
            solid("M30-40C18-46 12-36 8-30L11-29C4-26 2-20-1-14L14-14Z", hair),
            solid("M-33-3C-31-16-16-15-6-12C4-10 10-13 14-21C18-30 22-36 28-39L29-47L34-39C39-36 44-27 48-22"
                  "C51-17 45-13 41-16C37-18 33-19 31-22C28-14 31-6 28 2C26 10 19 15 10 15C0 17-10 15-16 12"
                  "C-28 14-35 6-33-3Z", main, 90),
            _leg("M-33-1Q-22-8-13 4Q-14 16-22 22L-27 31L-32 28L-29 18Q-34 10-33-1Z", "M-29.5 28L-28 42", (-28, 43),
                 main),
            _leg("M16 2Q22-4 28 2L38 10L35 15L20 12Z", "M36 12.5L33 25", (32.5, 26), main),
            solid("M-13-14Q-2-9 10-14L9 6Q-2 10-12 6Z", trim), curve("M-11 4Q-2 8 8 4", GOLD, 1.6),
            solid("M-12-19Q-2-11 8-20L8-10Q-2-4-11-10Z", SHAFT), curve("M10-8Q20 0 28-4", trim, 2.2),
            bead(27, -1, 2.6, trim),
            curve("M32-37L33-22M44-26L39-18M40-19Q24-8 8-17", darken(trim, 0.2), 1.3),
            circle(37, -30, 1.7, INK, stroke=CREAM, sw=0.5), circle(46, -20, 0.9, INK)]


def merit(main, trim):
    """A star of merit on a ribboned medal."""
    return [mirrored(solid("M-6 10L-26 46L-14 42L-8 52L6 14Z", trim)),
            star(0, -6, 42, shaded(main, 0.3), 5, 0.5, **EDGE), star(0, -8, 20, lighten(main, 0.5), 5, 0.5),
            gleam("M-14-20L-4-38", 2.4)]


def drumstick(main, trim):
    """A roast leg, its bone wrapped in paper."""
    return group(solid("M-8 10C-40 12-46-26-22-40C2-54 30-34 18-8C14 2 8 6-8 10Z", main),
                 gleam("M-26-30Q-18-42-2-40", 3), cord("M2 4L26 28", trim, 8),
                 bead(24, 34, 6, trim), bead(32, 26, 6, trim),
                 at=(4, 2))


def log(main, trim):
    """A length of timber, its cut end showing the rings."""
    return group(block(-44, -15, 78, 30, main, 6, 90), crease("M-36-6H20M-30 6H26", main, 2),
                 ellipse(34, 0, 12, 15, shaded(trim, 0.2), **EDGE), ellipse(34, 0, 7, 9, stroke=darken(trim, 0.4), sw=1.4),
                 circle(34, 0, 2, darken(trim, 0.4)), solid("M-20-15L-26-28L-14-24L-10-15Z", main), rotate=-24)


def stone(main, trim):
    """A dressed block of stone."""
    return [solid("M-40-8L-20-28H40L22-8Z", lighten(main, 0.25)), solid("M22-8L40-28V18L22 38Z", darken(main, 0.2)),
            block(-40, -8, 62, 46, main, 1), crease("M-30 10L-14 18M4 4L12 24", main, 1.6),
            curve("M-34 30Q-20 20-4 28", trim, 2.4)]


def spool(main, trim):
    """A spool of silk thread."""
    return [mirrored(block(-36, -44, 72, 10, trim, 4)), block(-36, 34, 72, 10, trim, 4), block(-28, -34, 56, 68, main, 2),
            [crease(f"M-28 {y}Q0 {y + 4} 28 {y}", main, 1.4) for y in range(-28, 32, 8)],
            cord("M28 18Q44 24 40 46", main, 2.6)]


def mooncake(main, trim):
    return [bead(0, 4, 44, darken(main, 0.15)), bead(0, 0, 40, main),
            [circle(*polar(0, 0, 33, angle), 6, stroke=darken(main, 0.35), sw=1.6) for angle in range(0, 360, 30)],
            circle(0, 0, 22, stroke=darken(main, 0.35), sw=2), text("月", 0, 0, 26, darken(trim, 0.2))]


def lantern(main, trim):
    return [cord("M0-50V-38", trim, 3), block(-18, -40, 36, 9, trim, 3), block(-18, 30, 36, 9, trim, 3),
            ellipse(0, -5, 38, 36, radial(lighten(main, 0.5), main, darken(main, 0.3), radius=0.7), **EDGE),
            [ellipse(0, -5, rx, 36, stroke=darken(main, 0.35), sw=1.4) for rx in (12, 26)],
            mirrored(cord("M-6 39V50", trim, 3)), text("福", 0, -4, 26, trim, darken(main, 0.5))]


def lots(main, trim):
    """A bamboo cup of fortune sticks."""
    sticks = [group(block(-3, -48, 6, 50, PAPER, 1), block(-3, -48, 6, 10, trim, 1), rotate=angle, at=(x, 0))
              for x, angle in ((-12, -14), (-4, -4), (6, 6), (14, 16))]
    return [sticks, solid("M-26-6H26L22 44H-22Z", main), crease("M-24 10H24M-23 28H23", main, 2),
            block(-28, -10, 56, 8, darken(main, 0.1), 3)]


def censer(main, trim):
    """A bronze incense burner with smoke rising."""
    return [cord("M-6-6Q-18-22-4-34Q10-46-2-54M8-6Q20-20 8-32", alpha(PAPER, 0.9), 3),
            mirrored(cord("M-20 28L-26 44", main, 5)), solid("M-38-4H38Q36 34 0 34Q-36 34-38-4Z", main),
            block(-42, -10, 84, 8, trim, 3), mirrored(cord("M-38-4Q-50-8-46 8", main, 4)),
            curve("M-24 12H24", trim, 2.4)]


def cup(main, trim):
    """A lidded tea bowl, steaming."""
    return [cord("M-10-24Q-20-36-8-44M8-24Q-2-36 10-46", alpha(PAPER, 0.9), 3),
            ellipse(0, 36, 34, 8, shaded(trim, 0.2), **EDGE), solid("M-36-6H36Q32 30 0 32Q-32 30-36-6Z", main),
            solid("M-40-8Q0-30 40-8Q0 0-40-8Z", lighten(main, 0.15)), bead(0, -20, 6, trim),
            curve("M-22 10Q0 18 22 10", trim, 2.4)]


def candle(main, trim):
    return [halo(0, -34, 30, PALE_GOLD, 0.6), block(-12, -22, 24, 60, main, 3), solid("M0-50Q10-34 0-26Q-10-34 0-50Z",
                                                                                      GOLD),
            path("M0-42Q4-34 0-30Q-4-34 0-42Z", PAPER), solid("M-12-18Q-6-8-8 2L-4-8Q0-16 4-18Z", lighten(main, 0.3)),
            block(-26, 36, 52, 10, trim, 3), gleam("M-6-14V30", 2.4)]


def amulet(main, trim):
    """A charm in a red pouch, on a knotted cord."""
    return [cord("M0-50V-34", trim, 4), bead(0, -50, 5, trim), solid("M-26-32H26L30 30Q0 42-30 30Z", main),
            block(-28, -36, 56, 8, trim, 3), block(-12, -18, 24, 34, PAPER, 1), text("安", 0, 0, 18, main),
            mirrored(cord("M-6 34L-12 50", trim, 3))]


def horn(main, trim):
    """An ox horn for calling the ranks."""
    return [solid("M-48 30Q-40-4 2-18Q30-28 40-46L48-40Q42-14 12 4Q-18 20-34 42Z", main),
            [block(-1, -10, 8, 20, trim, 2, 0) for _ in range(1)], ellipse(-42, 36, 9, 12, shaded(trim, 0.2), **EDGE),
            ellipse(-42, 36, 4, 6, INK), cord("M-30 12Q-10 40 28-6", trim, 2.4)]


def bell(main, trim):
    return [cord("M0-48V-36", trim, 5), bead(0, -48, 6, trim), solid("M-30 24Q-30-36 0-36Q30-36 30 24H38V32H-38V24Z", main),
            gleam("M-18 14Q-20-22-2-26", 4), curve("M-28 10H28", trim, 3), bead(0, 38, 7, trim)]


def jar(main, trim):
    """A jar of wine, its mouth tied with red cloth."""
    return [solid("M-20-26Q-44-10-40 14Q-34 44 0 44Q34 44 40 14Q44-10 20-26Z", main),
            solid("M-16-36Q0-50 16-36L20-24H-20Z", trim), cord("M-18-26H18", darken(trim, 0.3), 3),
            block(-14, -4, 28, 30, PAPER, 1), text("酒", 0, 11, 22, INK), gleam("M-30 0Q-32 20-20 34", 3)]


def crown(main, trim):
    """A ruler's crown with its bead strings."""
    return [block(-40, -24, 80, 12, main, 2), solid("M-32-12H32L28 20Q0 28-28 20Z", main),
            [cord(f"M{x} -12V4", trim, 2.4) for x in range(-34, 40, 10)],
            [bead(x, 6, 3.6, trim) for x in range(-34, 40, 10)],
            bead(0, 4, 8, RED), cord("M-28 20Q-40 34-36 46M28 20Q40 34 36 46", trim, 3)]


def page(main, trim):
    """A torn leaf of a book."""
    return group(solid("M-34-44H28L22-30L36-20L28-6L38 8L26 20L30 34L12 32L2 45L-12 36L-34 44Z", main),
                 block(-34, -44, 8, 88, trim, 0), [line(-18, y, 20, y, alpha(INK, 0.55), 3) for y in (-24, -10, 4, 18)],
                 rotate=-6)


def elephant(main, trim):
    """A war elephant under its saddle cloth, tusks forward."""
    far = darken(main, 0.2)
    return [mirrored(block(-30, 8, 13, 36, far, 4), x=6), block(-36, 6, 15, 38, main, 4), block(24, 6, 15, 38, main, 4),
            solid("M-44 10Q-50-30-14-36Q20-40 34-24Q46-30 50-12Q54 6 50 22Q48 34 52 42L44 44Q38 34 40 20L36 8"
                  "Q20 18-10 16Q-34 18-44 10Z", main, 90),
            solid("M20-30Q6-18 12 4Q24 10 30 0Q28-20 20-30Z", darken(main, 0.12)),
            solid("M40 6Q54 6 56-4L58 0Q56 12 40 12Z", PAPER), bead(38, -16, 2.4, INK),
            solid("M-30-34H8L4 4Q-12 8-30 4Z", trim), curve("M-28-4Q-12 0 4-2", GOLD, 2.4),
            [bead(x, 6, 3, GOLD) for x in (-24, -12, 0)], cord("M-44 2Q-52 10-50 22", main, 3)]


def mallet(main, trim):
    """A smith's hammer."""
    return group(block(-4, -18, 8, 66, trim, 3, 0), block(-30, -42, 60, 26, main, 3), block(-34, -40, 8, 22, main, 2),
                 gleam("M-22-36H22", 2.4), rotate=-35)


def gold_star(main, trim):
    """A five-pointed star with a bright heart, the mark of full honours."""
    return [star(0, 0, 46, main, 5, 0.46, stroke=INK, sw=2.4), star(0, -2, 22, trim, 5, 0.46)]
