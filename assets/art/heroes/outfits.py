"""Bodies. The origin is between the feet; the waist is at y = -120 and the neck at y = -200."""

from drawing import *

from .hats import FUR
from .pen import *

LEATHER = "#4a3026"
TORSO = symmetric("M0-204L22-202L52-190Q54-156 39-118L0-118")


def _scales(outline, color, top, bottom):
    """A shape covered in small plates."""
    rows = "".join(f"M{-78 + n % 2 * 6} {y}" + "q6 11 12 0" * 13 for n, y in enumerate(range(top, bottom, 9)))
    return [metal(outline, color), clip(path(outline, BLACK), crease(rows, color, 1.2))]


def _legs(look, trousers, boots):
    return mirrored(cloth("M4-112L40-116Q66-78 60-46L26-42Q20-70 0-80Z", trousers),
                    cloth("M28-22L58-24Q64-14 78-12Q84-6 80 0H28Q24-10 28-22Z", darken(LEATHER)),
                    metal("M24-52L44-58L63-54L59-18Q42-12 28-18Z", boots), curve("M29-22Q43-16 58-22", look.trim, 2.6),
                    curve("M30-2H78", CREAM, 2.4))


def _sash(color):
    return [cloth("M4-118Q26-100 20-62L8-68Q10-96-2-114Z", color),
            cloth("M-2-118Q-20-98-16-74L-5-78Q-6-100 4-114Z", color),
            cloth(symmetric("M0-130Q22-130 41-134L42-114Q22-108 0-108"), color), stud(0, -119, 7, color)]


def _lapels(color, under=WHITE):
    return [inked("M-20-204L0-172L20-204Z", under, 1.5), cord("M-22-200L6-166", color, 8),
            cord("M22-200Q8-166-26-138", color, 8)]


def armour(look):
    tasset = "M8-116L41-120Q62-96 70-68Q44-54 18-58Z"
    return [_legs(look, darken(look.main, 0.4), look.metal),
            cloth(symmetric("M0-120L42-120Q68-88 76-56Q40-42 0-50"), look.main),
            mirrored(_scales(tasset, look.metal, -118, -54), cord("M69-68Q44-55 19-59", look.trim, 3)),
            cloth(symmetric("M0-116L17-116L20-54L0-34"), look.second),
            curve("M-13-108L-15-56L0-41L15-56L13-108", look.trim, 1.8), _scales(TORSO, look.metal, -160, -116),
            mirrored(metal("M0-192L42-192Q52-166 38-152Q16-146 0-156Z", look.metal),
                     curve("M46-168Q40-148 2-157", look.trim, 2.6)), stud(0, -166, 13, look.trim),
            stud(0, -166, 7, look.main),
            cloth(symmetric("M0-134Q22-134 42-138L44-114Q22-108 0-108"), look.main),
            beast_mask(0, -121, 0.95, look.trim),
            cloth("M-34-206Q0-196 34-206L38-194Q16-178 0-180Q-16-178-38-194Z", look.second)]


def war_robe(look):
    """Armour with a robe over one shoulder."""
    return [armour(look), cloth("M-8-118L43-122Q76-84 84-30Q48-18 14-30Q14-80-8-118Z", look.main),
            crease("M26-108Q42-70 42-28M40-108Q62-76 66-30", look.main), curve("M81-35Q48-23 17-34", look.trim, 3),
            cloth("M18-204L54-192Q56-154 41-120L-40-120L-41-132Q0-156 18-204Z", look.main),
            cord("M19-201Q2-156-39-132", look.trim, 3.5), crease("M38-180Q30-150 6-134", look.main), _sash(look.second),
            beast_mask(0, -121, 0.85, look.trim)]


def robe(look):
    gown = symmetric("M0-204L22-202L50-190Q50-150 42-122Q56-60 76-12Q40 0 0-4")
    coat = "M24-203L52-191Q52-150 46-122Q62-62 86-14Q62-2 36-4Q24-100 24-203Z"
    return [mirrored(cloth("M12-12H40Q50-12 48 0H12Z", darken(LEATHER))), cloth(gown, lighten(look.main, 0.55)),
            crease("M-10-104Q-16-50-18-8M12-104Q18-50 18-8", look.main), _lapels(look.second),
            cloth(symmetric("M0-116L13-116L17-44L0-32"), look.second), star(0, -62, 9, look.trim, points=4, inner=0.6),
            cloth(symmetric("M0-134L34-136L34-114L0-112"), darken(look.second, 0.3)), stud(0, -123, 8, "#7fd0ac"),
            mirrored(cloth(coat, look.main), cord("M26-200Q26-100 38-8", look.second, 6),
                     curve("M44-12Q62-10 79-19", look.trim, 2.6),
                     curve("M52-30c-6-10 6-16 10-9c8-4 12 6 5 9c-4 2-7-2-5-4", look.trim, 1.6))]


def dress(look):
    skirt = "M-26-140H26Q34-80 62-36Q76-14 98-6Q60 6 30-2Q0 6-30-2Q-56 4-80-6Q-40-60-26-140Z"
    return [inked(skirt, linear(lighten(look.main, 0.7), lighten(look.main, 0.3), look.main)),
            crease("M-10-110Q-16-50-30-4M10-110Q18-50 30-4M22-80Q40-30 62-6", look.main),
            mirrored(cloth("M4-132L28-136Q36-92 58-58Q38-60 28-46Q10-84 4-132Z", look.main),
                     curve("M54-61Q38-63 29-52", look.trim, 2.2)),
            inked(symmetric("M0-206L12-204L38-192L32-164L0-164"), look.skin),
            cloth(symmetric("M0-178Q18-184 32-176Q32-152 25-134L0-134"), lighten(look.second, 0.5)),
            mirrored(cloth("M17-202L42-191Q40-160 27-134L10-134Q24-168 17-202Z", look.main),
                     curve("M18-200Q24-168 11-136", look.trim, 2.6)),
            curve("M-12-198Q0-182 12-198", look.trim, 1.8), stud(0, -188, 3.4, look.second),
            mirrored(cloth("M2-134Q16-90 10-44L2-52Q6-90-2-130Z", look.second)),
            cloth(symmetric("M0-146L28-148L27-128L0-126"), look.second), blossom(0, -136, 10, lighten(look.main, 0.4))]


def _kilt(look, color):
    return [_legs(look, darken(look.main, 0.45), LEATHER),
            cloth("M-41-122H41Q60-96 66-68L44-72L34-58L14-68L0-54L-14-68L-34-58L-44-72L-66-68Q-60-96-41-122Z", color),
            crease("M-24-108L-32-72M24-108L32-72", color)]


def bare(look):
    muscles = "M0-186V-134M0-160Q22-150 40-166M4-146H18M4-136H16M6-192L26-194"
    return [_kilt(look, look.main), cloth(TORSO, look.skin), mirrored(crease(muscles, look.skin, 1.8)),
            cord("M-38-192L34-130", LEATHER, 9), [stud(-26 + n * 16, -182 + n * 14, 3, look.trim) for n in range(4)],
            _sash(look.second), beast_mask(0, -121, 1.05, look.trim)]


def tunic(look):
    return [_kilt(look, look.main), cloth(TORSO, look.main), _lapels(look.second, look.skin), _sash(look.second)]


def jerkin(look):
    """A tunic under a plain coat of plates."""
    return [tunic(look)[:3], _scales(symmetric("M0-176L26-178L30-196L40-192Q48-156 40-118L48-86L0-80"), look.metal,
                                     -176, -80),
            _sash(look.second)]


def cape(look):
    color = look.second
    return [cloth("M-44-198H44Q96-170 118-110Q130-70 156-48Q126-36 108-44Q92-20 60-30Q0-14-56-30Q-84-22-104-40"
                  "Q-92-130-44-198Z", darken(color, 0.14)),
            crease("M70-150Q98-100 108-46M-62-140Q-80-90-80-34", color, 2)]


def silk(look):
    """A long scarf that floats about the shoulders."""
    shape = ("M0-226C70-270 132-226 108-170C92-130 104-104 134-92Q152-80 140-46"
             "Q136-72 118-76C78-96 80-136 94-174C108-216 60-244 0-212Z")
    return mirrored(path(shape, linear(alpha(lighten(look.second, 0.4), 0.9), alpha(look.second, 0.85)),
                         stroke=darken(look.second, 0.5), sw=1.4))


def quiver(look):
    arrows = [[line(x, -60, x, -100, LINE, 2.4), cloth(f"M{x} -112l6 6v14l-6 5l-6-5v-14Z", WHITE)] for x in (-9, 9, 0)]
    return group(arrows, cloth("M-15-70H15L12 30H-12Z", LEATHER), cord("M-14-66H14", look.trim, 4), at=(34, -170),
                 rotate=32)


def fur_collar(_look):
    return mirrored(cloth("M14-196Q34-216 56-206L66-208L64-198L74-192L62-186L62-176L50-180L42-168L36-178L22-172Z", FUR))


def bells(look):
    return [cord("M-40-192Q0-140 40-192", RED, 2.5),
            [stud(x, -164 - x * x / 62, 7, look.trim) for x in (-30, -15, 0, 15, 30)]]


OUTFITS = {outfit.__name__: outfit for outfit in (armour, war_robe, robe, dress, bare, tunic, jerkin)}
WORN_BEHIND = {extra.__name__: extra for extra in (cape, silk, quiver)}
WORN_IN_FRONT = {extra.__name__: extra for extra in (fur_collar, bells)}
