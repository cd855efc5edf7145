"""Weapons and armour. Each takes a main and a trim colour and fills a box of 100 around the origin."""

from art.objects.materials import *


def _aslant(*shapes, angle=42):
    """Weapons are drawn upright and 124 long, then laid along the diagonal."""
    return group(shapes, rotate=angle, scale=0.95)


def _shaft(top, trim):
    return [block(-2.6, top, 5.2, 60 - top, SHAFT, angle=0), block(-3.6, 54, 7.2, 8, trim)]


def _tassel(y, color):
    return [solid(f"M-3 {y}Q-13 {y + 8} -11 {y + 21}L-5 {y + 15}L0 {y + 22}L5 {y + 15}L11 {y + 21}Q13 {y + 8} 3 {y}Z",
                  color), bead(0, y, 4.2, GOLD)]


def _grip(color):
    return [block(-3.6, 30, 7.2, 24, color), [crease(f"M-3.6 {y}L3.6 {y + 3}", color) for y in range(35, 52, 5)]]


def _upright_sword(main, trim):
    return [solid("M0-62L7-50L6.5 27H-6.5L-7-50Z", main, 0), gleam("M0-56V24"), _grip(trim),
            solid("M-16 23Q-8 27 0 22Q8 27 16 23L13 32Q0 36-13 32Z", GOLD), bead(0, 29, 3.4, trim),
            bead(0, 56, 5, GOLD)]


def _upright_halberd(main, trim):
    crescent = [block(2, -36, 10, 3.5, GOLD, 1), block(2, -25, 10, 3.5, GOLD, 1),
                solid("M23-50Q9-44 9-29Q9-14 23-8Q15-29 23-50Z", main, 0)]
    return [_shaft(-40, trim), mirrored(crescent), solid("M0-66L6-48L2.5-38H-2.5L-6-48Z", main, 0), _tassel(-12, trim)]


def sword(main, trim):
    return _aslant(_upright_sword(main, trim))


def twin_swords(main, trim):
    return [_aslant(_upright_sword(main, MATERIALS["red"]), angle=-38), _aslant(_upright_sword(main, trim), angle=38)]


def sabre(main, trim):
    return _aslant(solid("M-6 28L-7-30Q-8-48-14-62Q10-52 11-26L6 28Z", main, 0), gleam("M4 22L7-26Q6-44-6-54"),
                   _grip(trim), block(-12, 26, 24, 6, GOLD, 3), cord("M0 54a5 5 0 1 0 .1 0", GOLD, 2.6))


def spear(main, trim):
    return _aslant(_shaft(-30, GOLD), solid("M0-66L9-42L3-28H-3L-9-42Z", main, 0), gleam("M0-58V-32"),
                   _tassel(-26, trim))


def serpent(main, trim):
    return _aslant(_shaft(-20, GOLD), solid("M-4-18Q-11-26-4-34Q1-40-5-47Q-9-54-5-66L0-58L6-65Q1-54 6-47Q11-40 5-33"
                                            "Q0-26 4-18Z", main, 0), _tassel(-16, trim))


def glaive(main, trim):
    return _aslant(_shaft(-10, GOLD), solid("M-4-8L-5-26L-13-33L-5-36Q-5-52-14-66Q16-56 16-30Q15-16 5-8Z", main, 0),
                   gleam("M8-14Q17-40-3-57"), curve("M0-12Q7-20 1-27Q-2-34 4-40", trim, 3), _tassel(-4, trim))


def halberd(main, trim):
    return _aslant(_upright_halberd(main, trim))


def twin_halberds(main, trim):
    return [group(_upright_halberd(main, trim), rotate=angle, scale=0.82, at=(0, 4)) for angle in (-36, 36)]


def trident(main, trim):
    return _aslant(_shaft(-14, GOLD), solid("M0-66L5-50L13-58L10-36L7-14H-7L-10-36L-13-58L-5-50Z", main, 0),
                   gleam("M0-56V-18"), _tassel(-11, trim))


def axe(main, trim):
    return _aslant(_shaft(-54, trim), solid("M2-42Q-14-42-23-56Q-42-32-23-6Q-14-22 2-22L14-32Z", main, 0),
                   gleam("M-24-48Q-35-32-24-14"), block(-5, -45, 10, 26, trim), solid("M0-64L4-52H-4Z", main))


def mace(main, trim):
    return _aslant(solid("M0-64L4-54H-4Z", main), [block(-6.5, y, 13, 10, main, 4.5, 0) for y in range(-55, 25, 10)],
                   _grip(trim), block(-13, 25, 26, 6, GOLD, 3), bead(0, 56, 5, GOLD))


def hammer(main, trim):
    return [cord("M-32 20Q-40-20-18-8Q-2 6 8-8", STEEL, 2.5), group(_grip(trim), at=(-26, -14), rotate=10),
            star(18, -16, 33, shaded(STEEL), points=9, inner=0.6, **EDGE), bead(18, -16, 22, main),
            [bead(18 + x, -16 + y, 3, STEEL) for x, y in ((0, 0), (-11, 7), (11, 8), (8, -11), (-10, -9))]]


def staff(main, trim):
    return _aslant(cord("M0-34V60", trim, 5), [block(-4.6, y, 9.2, 3.6, main) for y in range(-26, 56, 10)],
                   cord("M0-32C-24-44-10-62 0-62C10-62 24-44 0-32", main, 3.4), bead(0, -49, 6.5, RED))


def bow(main, trim):
    return _aslant(line(-56, 16, 56, 16, CREAM, 1.4),
                   cord("M-58 18Q-46 18-40 2Q-26-22 0-14Q26-22 40 2Q46 18 58 18", main, 5.5),
                   block(-8, -19, 16, 10, trim),
                   cord("M0-38V38", PAPER, 1.8), solid("M0-54L6-37H-6Z", STEEL),
                   mirrored(solid("M1 24L8 32V46L1 38Z", trim)))


def crossbow(main, trim):
    return _aslant(cord("M-42-8Q0-50 42-8", MATERIALS["iron"], 5), curve("M-42-8L0 14L42-8", CREAM, 1.5),
                   block(-6, -40, 12, 92, main, 4, 0), block(-9, -20, 18, 34, trim), solid("M0-58L6-41H-6Z", STEEL),
                   [crease(f"M{x} -16V10", trim) for x in (-4, 0, 4)])


def fan(main, trim):
    feather = [solid("M0 0C-12-22-13-52 0-66C13-52 12-22 0 0Z", main, 0), crease("M0-6V-56", main, 0.8)]
    return _aslant([group(feather, at=(0, 18), rotate=angle) for angle in (-36, 36, -18, 18, 0)],
                   block(-3.5, 18, 7, 32, trim, 3), bead(0, 13, 9, trim), bead(0, 13, 3.5, GOLD), angle=24)


def armour(main, trim):
    torso = "M-12-40Q0-30 12-40L27-35L23 10L32 42Q0 50-32 42L-23 10L-27-35Z"
    scales = [crease(f"M{x + 4 * (y // 7 % 2)} {y}q4 7 8 0", main, 1)
              for y in range(-28, 46, 7) for x in range(-36, 33, 8)]
    return [solid(torso, main), clip(path(torso, BLACK), scales), cord("M-12-40Q0-28 12-40", trim, 3.5),
            mirrored(solid("M26-22L43-14L45-2L26-9Z", trim), solid("M22-38Q44-38 45-12L25-20Z", main)),
            bead(0, -13, 13, trim), bead(0, -13, 9, lighten(main, 0.3)),
            solid("M-9 14H9L7 40L0 47L-7 40Z", trim), block(-25, 6, 50, 9, trim, 3), bead(0, 10.5, 6.5, GOLD)]


def robe(main, trim):
    return [mirrored(solid("M14-38Q34-34 47-8L43 20Q28 16 17-4Z", main), cord("M46-7L42 18", trim, 3)),
            solid("M-10-42H10L21-34L18 0L29 44Q0 50-29 44L-18 0L-21-34Z", main), crease("M-8 8L-13 42M9 8L14 42", main),
            cord("M-27 42Q0 48 27 42", trim, 3), cord("M-10-41L3-20", trim, 4), cord("M10-41L-12-4", trim, 4),
            block(-19, -5, 38, 9, trim), solid("M-2 4L-5 30L2 26L7 31L4 4Z", trim)]


def helmet(main, trim):
    return [solid("M0-30C-4-54 22-52 34-36Q22-40 22-28Q12-38 4-28Z", trim),
            solid("M-30 6L-42 36Q-26 46-16 40H16Q26 46 42 36L30 6Z", darken(main, 0.15)),
            path("M-18 8H18L15 40H-15Z", "#21150e"), mirrored(crease("M20 20L35 18M19 30L39 28", main)),
            solid("M-31 10C-34-38 34-38 31 10Z", main), gleam("M-21-4Q-18-17-7-20", 2.5), block(-4, -34, 8, 10, GOLD),
            solid("M-33 2Q-14 4 0-6Q14 4 33 2V11Q12 10 0 18Q-12 10-33 11Z", GOLD), bead(0, 5, 4.5, trim)]


def shield(main, trim):
    outline = "M0-47Q16-36 34-39Q40 22 0 48Q-40 22-34-39Q-16-36 0-47Z"
    return [solid(outline, trim), group(solid(outline, main), scale=0.82),
            mirrored([curve(f"M8 {y}Q16 {y - 8} {24 - abs(y) // 5} {y - 5}", trim, 3) for y in (-16, 0, 18)]),
            bead(0, -3, 9, trim)]
