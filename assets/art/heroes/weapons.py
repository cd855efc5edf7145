"""What people hold. Each thing points up from the hand at the origin."""

from drawing import *

from .pen import *

BLADE = "#d4dee8"
HAFT = "#6e2a1e"
BAMBOO = "#d8b870"


def _pole(look, top=-150, color=HAFT):
    return [cord(f"M0 132V{top}", color, 6), metal("M-5 126H5L0 146Z", look.trim, 1.6),
            metal(f"M-6 {top - 4}H6V{top + 12}H-6Z", look.trim, 1.6)]


def _tuft(look, y):
    return group(cloth("M-5 0Q-20 14-16 36L-8 26L-2 40L5 26L16 34Q18 12 5 0Z", RED if look.second != RED else WHITE),
                 at=(0, y))


def _point(y):
    return group(metal(symmetric("M0-70Q6-44 13-24L4-6L4 0L0 0"), BLADE), crease("M0-62V-6", BLADE), at=(0, y))


def _moon_blade(y):
    return group(cord("M0-12H20M0 12H20", BLADE, 3.5), metal("M42-42Q4-22 16 0Q4 22 42 42Q20 0 42-42Z", BLADE),
                 at=(0, y))


def _hilt(look):
    return [cord("M0 18V-12", HAFT, 6), stud(0, 22, 5.5, look.trim),
            metal(symmetric("M0-24L10-20L19-25L16-12L0-10"), look.trim, 1.6)]


def spear(look):
    return [_pole(look, color=darken(look.metal, 0.15)), _tuft(look, -146), _point(-154)]


def serpent(look):
    blade = "M-5-152Q-17-164-6-176Q-16-190-5-200Q-12-214-10-232L0-218L11-232Q4-214 9-202Q1-190 10-178Q0-164 5-152Z"
    return [_pole(look, color="#38323c"), _tuft(look, -146), metal(blade, BLADE)]


def glaive(look):
    blade = "M6-116L7-160L18-170L7-176Q10-206 26-230Q-30-206-30-156Q-28-130-8-116Z"
    return [_pole(look, -110, darken(look.main, 0.3)), _tuft(look, -104), metal(blade, BLADE),
            curve("M14-218Q-22-196-23-156Q-22-138-12-126", WHITE, 2.4),
            curve("M-3-126Q-14-140-4-152Q4-162-8-174Q-10-184-2-190", look.main, 3.5),
            beast_mask(0, -114, 0.7, look.trim)]


def halberd(look):
    return [_pole(look, -160), _tuft(look, -118), mirrored(_moon_blade(-150)), _point(-162),
            stud(0, -150, 6, look.trim)]


def trident(look):
    return [_pole(look), _tuft(look, -140),
            mirrored(metal("M0-150Q30-150 26-176L24-208Q14-186 17-172Q16-160 0-162Z", BLADE)),
            _point(-158)]


def axe(look):
    return [_pole(look, -186), metal("M0-178Q-22-180-34-204Q-70-160-36-112Q-24-140 0-144Z", BLADE),
            curve("M-35-194Q-60-160-37-124", WHITE, 2.6), metal("M0-174L28-162L0-148Z", BLADE),
            metal("M-6-188L0-216L6-188Z", BLADE), beast_mask(-6, -161, 0.75, look.trim)]


def staff(look):
    return [cord("M0 144Q6 40 0 0Q-6-80 2-140Q22-160 10-184Q-8-200-20-180Q-22-164-8-166", "#8a5c34", 7),
            curve("M6-146Q-16-140-20-124", RED, 2), group(gourd(look), at=(-22, -76), scale=0.7)]


def sceptre(look):
    """A sorcerer's staff, crackling with light."""
    return [halo(0, -182, 52, lighten(look.second, 0.3)), _pole(look),
            cord("M0-154C-42-166-26-212 0-214C26-212 42-166 0-154", look.trim, 4),
            stud(0, -183, 13, lighten(look.second, 0.2)), sparkle(-4, -187, 16),
            mirrored(group(talisman(look), at=(24, -170), rotate=170, scale=0.55))]


def sword(look):
    return [metal(symmetric("M0-158L8-140L8-20L0-20"), BLADE), crease("M0-146V-24", BLADE), _hilt(look),
            sparkle(5, -128, 13)]


def sabre(look):
    return [metal("M7-20L8-90Q10-116 22-134L12-132L16-154Q-20-124-16-80L-7-20Z", BLADE),
            curve("M6-140Q-14-116-10-80L-4-28", WHITE, 2), _hilt(look)]


def short_halberd(look):
    return [cord("M0 34V-96", "#38323c", 6), group(_moon_blade(0), at=(0, -78), scale=(-0.85, 0.85)),
            group(_point(0), at=(0, -92), scale=0.75), stud(0, 36, 5, look.trim)]


def hammer(look):
    return [cord("M0 30V-70", HAFT, 8), star(0, -96, 44, polish(BLADE), points=10, inner=0.68, stroke=LINE),
            stud(0, -96, 32, look.metal), beast_mask(0, -96, 1, look.trim)]


def club(look):
    spikes = [metal(f"M11 {y - 6}L27 {y}L11 {y + 6}Z", BLADE, 1.5) for y in range(-132, -60, 20)]
    return [cord("M0 30V-60", HAFT, 7), mirrored(spikes),
            metal(symmetric("M0-150Q16-150 16-134L12-56L0-52"), look.metal),
            [stud(0, y, 3.4, BLADE) for y in range(-132, -60, 20)]]


def rod(look):
    """A jointed iron whip."""
    return [cord("M0-20V-146", look.metal, 7), [cord(f"M-4 {y}H4", BLADE, 4) for y in range(-136, -24, 18)],
            _hilt(look)]


def dagger(look):
    return [halo(0, -50, 44, "#ff8c2c", 0.8), metal("M6-14Q18-50 2-92Q-2-56-12-44L-6-14Z", BLADE), _hilt(look)]


def ring(look):
    return [star(0, -34, 48, polish(BLADE), points=8, inner=0.7, stroke=LINE, sw=1.6),
            circle(0, -34, 28, darken(look.main, 0.3)),
            circle(0, -34, 30, stroke=LINE, sw=10), circle(0, -34, 30, stroke=look.trim, sw=6.5),
            blossom(0, -34, 16, look.second)]


def bow(look):
    return [curve("M34-116V116", CREAM, 1.5),
            cord("M40-126Q26-110 22-96Q-22-60 0 0Q-22 60 22 96Q26 110 40 126", HAFT, 7),
            [stud(x, y, 5, look.trim) for x, y in ((22, -96), (22, 96), (-4, -20), (-4, 20))],
            cord("M-38 0H86", BAMBOO, 2), metal("M-58 0L-36-8L-40 0L-36 8Z", BLADE, 1.5),
            cloth("M66 0l10-8h16l-8 8l8 8h-16Z", WHITE)]


def feather_fan(look):
    quill = [inked("M0-16Q-16-60 0-92Q16-60 0-16Z", linear("#8c94a4", (0.3, WHITE), "#e8e4da"), 1.4),
             crease("M0-20V-80", WHITE, 0.8)]
    return [[group(quill, rotate=n * 11, scale=1 - abs(n) * 0.06) for n in (-3, 3, -2, 2, -1, 1, 0)],
            cord("M0 16V-16", HAFT, 5), stud(0, -22, 9, look.trim), stud(0, -22, 4, look.second)]


def round_fan(look):
    return [cord("M0 16V-20", HAFT, 3), circle(0, -48, 30, radial(WHITE, lighten(look.main, 0.6)), stroke=LINE, sw=5),
            circle(0, -48, 30, stroke=look.trim, sw=2.4), curve("M-16-30Q0-42 12-64", JADE, 1.6),
            blossom(-6, -46, 11, look.second), blossom(11, -60, 7, look.second)]


def folding_fan(look):
    return [sector(0, 0, 70, -148, -32, linear(lighten(look.second, 0.2), CREAM), stroke=LINE),
            crease("".join(through([(0, 0), polar(0, 0, 69, angle)]) for angle in range(-134, -40, 15)), look.second,
                   1),
            sector(0, 0, 26, -148, -32, HAFT, stroke=LINE, sw=1.4)]


def scroll(_look):
    return [[cloth(f"M{x}-66h9V4h-9Z", BAMBOO) for x in range(-27, 27, 9)], curve("M-27-54H27M-27-8H27", HAFT, 1.8),
            curve("".join(f"M{x}-46V-16" for x in range(-22, 27, 9)), LINE, 2, dash="3 5")]


def tablet(_look):
    return [cloth(symmetric("M0-88Q9-88 10-78L13 10L0 10"), "#f4ecd4"), sheen("M-4-76V-10")]


def brush(_look):
    return [cord("M0 26V-62", BAMBOO, 5),
            inked("M-5-62Q-14-80 2-106Q12-80 5-62Z", linear(LINE, (0.5, LINE), WHITE), 1.5)]


def whisk(look):
    return [cord("M0 20V-72", HAFT, 4.5),
            cloth("M0-74Q-10-112-38-92Q-58-70-50 0L-42-20L-36 6Q-36-60-24-74Q-12-86 0-74Z", WHITE),
            stud(0, -74, 5, look.trim)]


def flute(look):
    return [cord("M0 40V-92", "#6cc49c", 6), [circle(0, y, 1.7, LINE) for y in range(-72, -14, 12)],
            group(_tuft(look, 0), at=(0, 40), scale=0.6)]


def lute(look):
    return [cloth(symmetric("M0-104L6-104L7-56Q34-20 31 8Q26 32 0 32"), "#c88c48"),
            cord("M-13-96H13M-13-86H13", HAFT, 2.5),
            curve("M-3-100V16M0-100V16M3-100V16", CREAM, 0.8), cord("M-10 16H10", HAFT, 3), stud(0, -108, 7, look.trim)]


def gourd(_look):
    return [cord("M0-60V-68", HAFT, 5), cloth(symmetric("M0-62Q17-60 13-42L9-36Q28-28 24-8Q18 6 0 6"), "#dc9434"),
            cord("M-9-37H9", RED, 3), sheen("M-14-24Q-19-16-15-8", 3)]


def talisman(_look):
    return [cloth("M-13 0V-72H13V0Z", "#f4d448"),
            curve("M-6-62H6M0-66V-48M-7-50Q8-46-5-38Q9-34-4-26M0-26V-8M-6-16H6", RED, 2)]


def seal(look):
    return [halo(0, -30, 54), cloth("M-22-4V-32H22V-4Z", "#a8e4c4"), beast_mask(0, -44, 0.9, look.trim),
            metal("M10-4V-16H22V-4Z", look.trim, 1.4)]


def shield(look):
    return [stud(0, 0, 46, look.metal), circle(0, 0, 37, shaded(look.main), stroke=LINE, sw=1.5),
            beast_mask(0, 0, 1.35, look.trim)]


# Each thing with the poses that suit it; a person's id picks among them.
WEAPONS = {weapon.__name__: (weapon, poses.split()) for poses, weapons in {
    "planted across": (spear, trident, axe),
    "planted": (glaive, halberd, staff, sceptre),
    "across": (serpent,),
    "raised lowered": (sword, sabre, rod),
    "raised": (hammer, club),
    "paired": (short_halberd, dagger, ring),
    "aiming": (bow,),
    "held": (feather_fan, round_fan, tablet, lute),
    "held offered": (folding_fan, scroll, flute, brush),
    "offered": (whisk, gourd, talisman, seal),
}.items() for weapon in weapons}
