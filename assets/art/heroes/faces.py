"""Faces and beards. The origin is between the eyes; a face is about 84 wide and its chin is at y = 50."""

from typing import NamedTuple

from drawing import *

from .pen import *

TURN = 3  # how far the features sit off centre, which turns the head a little

OUTLINES = {
    "oval": "M0-48Q41-48 41-8Q41 20 29 36Q14 52 0 52",
    "square": "M0-48Q42-48 43-8L41 26Q38 38 20 50Q10 54 0 54",
    "round": "M0-48Q40-48 43-8Q54 20 42 40Q28 57 0 57",
    "lean": "M0-48Q40-48 40-8Q40 12 31 26Q24 42 10 53Q5 56 0 56",
    "soft": "M0-48Q41-48 41-6Q40 20 27 34Q10 49 0 49",
}


class Mien(NamedTuple):
    top: float  # how far the upper lid rises; 0 is a closed, smiling eye
    bottom: float
    slant: float  # how much higher the outer corner is
    iris: float
    brow_slant: float
    brow_weight: float
    mouth: str


MIENS = {
    "keen": Mien(9, 6, 4, 5.4, 9, 5, "set"),
    "bright": Mien(13, 7, 2, 6.4, 6, 4.2, "smile"),
    "cocky": Mien(10, 6, 4, 5.4, 9, 4.6, "grin"),
    "calm": Mien(8, 5, 1.5, 5.4, 3, 3.2, "smile"),
    "stern": Mien(6, 6, 3, 4.6, 8, 7, "frown"),
    "phoenix": Mien(5, 4, 6, 4.6, 12, 7.5, "set"),
    "glare": Mien(12, 10, 5, 4.4, 14, 8.5, "roar"),
    "fierce": Mien(7, 8, 7, 4, 14, 6.5, "snarl"),
    "sly": Mien(4, 5, 5, 4.2, 8, 3, "smirk"),
    "proud": Mien(6, 6, 5, 4.8, 11, 5, "smirk"),
    "kind": Mien(0, 0, 0, 0, -3, 4.4, "smile"),
    "meek": Mien(9, 6, -2.5, 4, -7, 3.6, "frown"),
    "lovely": Mien(15, 8, 2.5, 7.2, 0, 2, "lips"),
    "demure": Mien(10, 7, 2, 6.8, -2, 1.9, "lips"),
    "bold": Mien(12, 7, 5, 6.6, 7, 2.6, "lips"),
}

MOUTHS = {
    "set": curve("M-8 34Q0 32 8 34", LINE, 2),
    "smile": curve("M-9 32Q0 38 9 32", LINE, 2),
    "frown": curve("M-10 36Q0 30 10 36", LINE, 2.2),
    "smirk": curve("M-8 34Q3 37 11 29", LINE, 2),
    "grin": inked("M-11 31Q0 33 12 29Q8 40 0 40Q-7 39-11 31Z", WHITE, 1.8),
    "snarl": inked("M-13 38Q-12 30 0 31Q12 30 13 38Q0 40-13 38Z", WHITE, 1.8) + curve("M-10 35H10", LINE, 0.8),
    "roar": join(inked("M-13 31Q0 27 13 31Q15 47 0 47Q-15 47-13 31Z", "#4a1614", 1.8),
                 path("M-11 32Q0 28.5 11 32L10 35.5H-10Z", WHITE)),
    "lips": path(symmetric("M0 31.5Q3 29.5 7 31.5Q4 37 0 37"), "#dc3c48") + curve("M-7 31.5Q0 35 7 31.5", "#8c1c28", 1),
}


def _eye(look, mien):
    """The eye on the right; its middle is the origin."""
    if not mien.top:
        return curve("M-9 2Q0-6 11 3", LINE, 2.6)
    lid = f"M-10 2Q{-1 + mien.slant * -0.4} {-mien.top - mien.slant * 0.3} 11.5 {1 - mien.slant}"
    opening = f"{lid}Q4 {mien.bottom + 2} -10 2Z"
    color = "#2fae8c" if "jade_eyes" in look.extras else "#8a4a2c" if look.female else "#54321e"
    level = (mien.bottom - mien.top) * 0.2
    return [path(opening, "#fffdf6", stroke=LINE, sw=0.9),
            clip(path(opening, BLACK), circle(0, level, mien.iris, linear(LINE, color)),
                 circle(0, level, mien.iris * 0.48, "#120a08"), circle(-1.8, level - 1.4, mien.iris * 0.27, WHITE)),
            curve(lid, LINE, 2.8),
            look.female and [path(f"M7 {-2 - mien.slant}L17 {-4 - mien.slant}L11 {3 - mien.slant}Z", LINE),
                             ellipse(4, 15, 9, 5, radial("#f2707088", "#f2707000"))]]


def _brow(look, mien):
    inner, outer = -11 + mien.brow_slant * 0.42 - mien.top * 0.15, -12 - mien.brow_slant * 0.62
    middle = (inner + outer) / 2 - 4
    weight = mien.brow_weight
    shape = f"M7 {inner}Q22 {middle} 35 {outer}Q22 {middle - weight * 1.4} 8 {inner - weight * 0.8}Z"
    return path(shape, look.hair, stroke=darken(look.hair, 0.6), sw=0.9)


def _marks(look):
    shade = darken(look.skin, 0.42)
    marks = {
        "scar": curve("M-30-12L-16 24M-30 16L-13 12M24 18L34 12", "#96382c", 2),
        "paint": mirrored(curve("M18 16L34 13M20 23L32 21", "#d42c20", 3.2)),
        "dot": path(symmetric("M0-23Q5-16 0-12"), "#dc2c40"),
        "mole": circle(22, 26, 2.4, LINE),
        "patch": [cord("M-42-20L44 14", LINE, 0.6), inked("M7-3L32 3Q32 18 19 17Q7 14 7-3Z", "#221c22"),
                  circle(19, 8, 2.4, GOLD)],
    }
    return [look.aged and mirrored(curve("M13 14Q21 17 29 12M11 21Q17 25 18 33", shade, 1.1)),
            [mark for name, mark in marks.items() if name in look.extras]]


def face(look):
    outline = symmetric(OUTLINES[look.face])
    shade = mix(look.skin, "#8c3c28", 0.3)
    lobe = 32 if "long_ears" in look.extras else 19
    return [mirrored(inked(f"M38-4Q50-10 50 4Q50 {lobe} 42 {lobe}L36 14Z", look.skin),
                     crease("M43 2Q47 2 44 10", look.skin),
                     "earrings" in look.extras and [line(45, 19, 45, 28, GOLD), stud(45, 31, 4, look.second)]),
            path(outline, shade), clip(path(outline, BLACK), ellipse(7, 14, 43, 44, look.skin)), inked(outline, None)]


def features(look):
    mien = MIENS[look.mien]
    nose = "M1 19l2 3l-3 1" if look.female else "M-3 6Q-3 15-6 20Q0 25 5 21"
    return group(mirrored(group(_eye(look, mien), at=(19, 4)), _brow(look, mien)),
                 curve(nose, darken(look.skin, 0.5), 1.6),
                 mien.brow_slant > 11 and crease("M-2-6V-14M2-6V-14", look.skin),
                 _marks(look), at=(TURN, 0))


_DROOPING = "M0 25Q14 22 20 34Q23 42 21 50Q17 36 11 31Q5 29 0 29"
_TRIMMED = "M0 25Q12 22 21 33Q10 32 0 29"
_CURLED = "M0 25Q10 22 18 27Q26 29 31 19Q30 35 17 33Q8 32 0 29"
_THIN = "M0 27L4 26Q20 24 27 44Q18 28 4 28L0 27"
_JAW = "M0 28Q16 26 22 31Q34 26 39 6L43 6"
# (what grows on the chin and jaw, the moustache), each as the half of a symmetric shape
BEARDS = {
    "none": (None, None),
    "moustache": (None, _CURLED),
    "goatee": ("M0 42L8 43Q10 56 0 70", _TRIMMED),
    "whiskers": ("M0 44L4 45Q4 58 0 68", _THIN),
    "wisps": ("M0 41L9 42Q14 66 0 96", _DROOPING),
    "pointed": ("M0 41Q14 44 24 36Q22 62 0 80", _CURLED),
    "short": ("M0 42Q22 44 32 26L38 8L42 8Q44 34 28 50Q14 64 0 64", _TRIMMED),
    "full": (_JAW + "Q50 34 38 54L32 55Q28 70 16 74L13 71Q8 82 0 85", _DROOPING),
    "long": (_JAW + "Q46 36 32 62Q26 84 24 104L18 96Q14 122 0 146", _DROOPING),
    "bristle": (_JAW + "L56 10L48 20L62 28L49 34L59 48L43 48L48 65L32 59L31 77L18 66L11 83L5 72L0 84", _CURLED),
}


def beard_and_mouth(look):
    chin, moustache = BEARDS[look.beard]
    paint = linear(lighten(look.hair, 0.08), darken(look.hair, 0.15))
    covers_mouth = chin and chin.startswith(_JAW)
    strands = curve("M0 50V76M-10 48Q-12 60-8 72M10 48Q12 60 8 72M-24 42Q-24 52-20 60M24 42Q24 52 20 60",
                    mix(look.hair, "#8c8890", 0.5), 1.1)
    return [chin and inked(symmetric(chin), paint, 1.7),
            covers_mouth and [strands, ellipse(TURN, 34, 12, 6.5, look.skin)],
            group(MOUTHS[MIENS[look.mien].mouth], moustache and inked(symmetric(moustache), paint, 1.2), at=(TURN, 0))]
