"""What a move does, drawn bold enough for the smallest icons: the hearts of move and stratagem pictures. Each takes a
main and a trim colour and fills a box of 100 around the origin, as the objects do."""

from art.objects.materials import *


def slash(main, trim):
    """The sweep of a blade."""
    return [solid("M42-46Q56 56-46 42Q-8-8 42-46Z", main), solid("M34-26Q40 36-26 34Q8 8 34-26Z", trim),
            gleam("M40-34Q40 22-20 36", 3), [cord(f"M{x} {y}l-14 14", PAPER, 3) for x, y in ((-8, -26), (-28, -8))]]


def thrust(main, trim):
    """A spearhead driven home, with the rush of its passing."""
    return group(cord("M0 50V-6", SHAFT, 7), _tuft(trim), solid("M0-52L12-22L6-8H-6L-12-22Z", main),
                 crease("M0-48V-12", main), [cord(f"M{x} 8V40", alpha(PAPER, 0.85), 3) for x in (-22, 22)],
                 cord("M-32-10V24M32-10V24", alpha(PAPER, 0.7), 2.4), rotate=40)


def _tuft(color):
    return [solid("M-4-8Q-16 0-12 16L-4 8L0 18L4 8L12 16Q16 0 4-8Z", color), bead(0, -8, 5, GOLD)]


def flame(main, trim):
    tongue = ("M0 46C-36 46-42 14-26-10C-24 0-18 4-14 6C-20-18-6-38 8-52C6-30 24-22 22 0C28-4 30-10 30-16"
              "C46 10 34 46 0 46Z")
    return [solid(tongue, main), group(solid(tongue, trim), at=(2, 16), scale=0.55),
            path("M2 40C-8 40-10 30-4 22C0 28 6 26 4 18C12 26 12 40 2 40Z", PAPER)]


def wave(main, trim):
    """A curling breaker."""
    return [solid("M-48 40Q-50-10-14-34Q20-52 44-28Q24-34 10-24Q34-16 28 6Q14-14-4-4Q-20 10-14 40Z", main),
            solid("M-46 40Q-40 30-28 34Q-18 24-4 32Q8 22 22 32Q34 24 48 34V44H-46Z", trim),
            cord("M-30 4Q-26-22 0-28", PAPER, 3), [bead(x, y, 3.6, PAPER) for x, y in ((36, -34), (30, -42), (44, -40))]]


def whirl(main, trim):
    """A whirlwind, narrowing to the ground."""
    rings = [cord(f"M{-w} {y}Q0 {y + 10} {w} {y}", color, width) for w, y, color, width in
             ((42, -36, main, 8), (32, -18, trim, 7), (24, -2, main, 6.5), (16, 14, trim, 6), (9, 28, main, 5))]
    return [rings, cord("M42-36Q24-50-10-44", main, 5), cord("M9 28Q0 44-10 44", main, 4)]


def bolt(main, trim):
    """A thunderbolt out of a cloud."""
    return [solid("M6-20L-26 12H-4L-22 50L28-2H6L22-20Z", main), curve("M2-14L-14 6", lighten(main, 0.6), 2.6),
            solid("M-40-18Q-46-34-30-36Q-26-52-8-48Q4-58 18-46Q36-50 38-34Q50-30 42-18Z", trim)]


def volley(main, trim):
    """Three arrows in flight."""
    def arrow(x, y):
        return group(cord("M0 34V-26", SHAFT, 3.4), solid("M0-44L8-24H-8Z", main),
                     solid("M0 22L-8 38V46L0 36L8 46V38Z", trim), at=(x, y), rotate=40)

    return [arrow(-18, 8), arrow(4, -4), arrow(20, 16)]


def burst(main, trim):
    """The burst of a blow that lands."""
    return [star(0, 0, 48, shaded(main, 0.3), 12, 0.58, **EDGE), star(0, 0, 28, shaded(trim, 0.3), 8, 0.55, **EDGE),
            circle(0, 0, 8, PAPER)]


def claw(main, trim):
    """The rake of a beast's claws."""
    return [[cord(f"M{x - 22} -46Q{x + 4} -12 {x - 8} 44", main, 9) for x in (-14, 8, 30)],
            [curve(f"M{x - 19} -38Q{x + 2} -10 {x - 7} 30", trim, 3) for x in (-14, 8, 30)]]


def drop(main, trim):
    """A drop of blood or venom."""
    return [solid("M0-48C10-24 34-6 34 14C34 34 18 46 0 46C-18 46-34 34-34 14C-34-6-10-24 0-48Z", main),
            gleam("M-18 8Q-20 26-6 34", 4), bead(16, -30, 6, trim), bead(26, -14, 4, trim)]


def leaf(main, trim):
    """A sprig of a healing herb."""
    one = [solid("M0 0Q-12-24 0-46Q12-24 0 0Z", main, 0), crease("M0-4V-40", main)]
    return [cord("M0 46Q-4 20 2-6", trim, 4), group(one, at=(2, -4)), group(one, at=(0, 16), rotate=-58),
            group(one, at=(2, 8), rotate=56), bead(-14, 34, 5, PAPER), sparkle(26, -32, 12)]


def blossom(main, trim):
    """A flower of five petals."""
    petal = solid("M0 0C-20-14-16-44 0-44C16-44 20-14 0 0Z", main, 0)
    return [[group(petal, rotate=angle) for angle in range(0, 360, 72)],
            [crease(f"M0 0L{x:.1f} {y:.1f}", main) for x, y in (polar(0, 0, 26, a) for a in range(0, 360, 72))],
            bead(0, 0, 10, trim), [circle(*polar(0, 0, 15, a), 2.4, GOLD) for a in range(36, 396, 72)]]


def ward(main, trim):
    """A round shield of ribbed hide."""
    return [bead(0, 0, 46, trim), bead(0, 0, 38, main),
            [circle(*polar(0, 0, 42, angle), 2.4, PAPER) for angle in range(0, 360, 30)],
            cord("M-24-20Q0-30 24-20M-30 0H30M-24 20Q0 30 24 20", darken(main, 0.35), 2), bead(0, 0, 11, trim)]


def banner(main, trim):
    """A war flag, streaming."""
    return [cord("M-30 48V-46", SHAFT, 6), solid("M-34-46L-30-56L-26-46Z", GOLD),
            solid("M-27-42Q0-50 16-40Q30-32 46-38L38-16L48 6Q30 12 14 4Q0-4-27 2Z", main),
            block(-27, -42, 8, 44, trim, 0), curve("M-14-30Q4-36 18-26", lighten(main, 0.4), 3)]


def eye(main, trim):
    """A watching eye."""
    return [solid("M-48 0Q0-44 48 0Q0 44-48 0Z", PAPER), bead(0, 0, 20, main), circle(0, 0, 9, INK),
            circle(-6, -6, 4, WHITE), cord("M-48 0Q0-44 48 0", trim, 4),
            [cord(f"M{x} {-28 + abs(x) // 4}l{x // 4} -10", trim, 3) for x in (-24, 0, 24)]]


def roar(main, trim):
    """A shout that shakes the ranks: a mouth with rings of sound."""
    return [solid("M-46-16L-10-28V28L-46 16Z", main), block(-50, -18, 10, 36, trim, 2),
            [cord(f"M{x} {-r}Q{x + r} 0 {x} {r}", color, 6) for x, r, color in
             ((4, 24, main), (20, 34, trim), (36, 44, main))]]


def charge(main, trim):
    """A charger's head, mane flying."""
    return [solid("M-10-40Q-40-30-44 10L-30 4L-40 28L-22 18Q-24 32-14 46H30L14 14Q30 12 42 22Q52 14 44 2"
                  "Q30-30 8-40L6-54L-4-40Z", main),
            solid("M-10-40Q-30-34-40 4L-30 0L-38 22L-20 10Q-14-20-2-40Z", trim), bead(14, -16, 4, INK),
            cord("M-6 4Q10 0 26 8", darken(trim, 0.2), 3), bead(38, 12, 2.6, INK)]


def moon(main, trim):
    """A crescent moon by a star."""
    return [solid("M10-44A44 44 0 1 0 40 18A36 36 0 1 1 10-44Z", main), gleam("M-28-18Q-32 8-16 28", 4),
            star(24, -22, 14, trim, 4, 0.35, **EDGE)]


def chain(main, trim):
    """Links of an iron chain."""
    link = [ellipse(0, 0, 22, 13, stroke=EDGE["stroke"], sw=12), ellipse(0, 0, 22, 13, stroke=main, sw=8)]
    return group([group(link, at=(x, 0), rotate=0 if n % 2 else 90, scale=1 if n % 2 else 0.9)
                  for n, x in enumerate((-34, -11, 11, 34))], bead(0, 0, 6, trim), rotate=-35)


def boulder(main, trim):
    """A crag that falls on the foe."""
    return [[cord(f"M{x} -48V{-22 + abs(x) // 3}", alpha(PAPER, 0.85), 3) for x in (-26, 0, 26)],
            solid("M-42 30L-36-4L-16-22L8-26L30-12L44 12L34 40L-6 46Z", main),
            crease("M-16-22L-10 2L-24 20M8-26L12 0L30 14M-10 2L12 0", main, 2),
            solid("M-46 40H46L40 48H-40Z", trim)]


def wing(main, trim):
    """A swift bird, wings swept back."""
    return [solid("M-46 10Q-10-4 6-44Q14-10 4 6Q30-20 48-18Q30 0 10 16Q0 30-20 34L-12 20Q-30 22-46 10Z", main),
            solid("M6-44Q14-10 4 6L-6 0Q4-20 6-44Z", trim), solid("M48-18Q30 0 10 16L14 6Q30-10 48-18Z", trim),
            bead(-30, 12, 2.6, INK), solid("M-46 10L-54 14L-44 15Z", GOLD)]


def note(main, trim):
    """Notes of a tune."""
    return [cord("M-16 28V-36L34-46V16", main, 6), cord("M-16-24L34-34", main, 10),
            bead(-26, 30, 12, main), bead(24, 18, 12, main), [sparkle(x, y, 9) for x, y in ((-40, -28), (44, -6))],
            cord("M-36 46Q0 34 40 44", trim, 3)]
