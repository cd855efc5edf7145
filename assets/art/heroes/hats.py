"""Helmets and hats. Each returns (what lies behind the body, what lies on top of the face)."""

from drawing import *

from .hair import combed, fringed, headband, loose, mane, parted, streamers
from .pen import *

GAUZE = "#2e2a36"
FUR = "#efe6d2"


def _neck_guard(look):
    return [cloth(symmetric("M0-30L48-30Q56 10 70 42Q50 56 0 52"), darken(look.main, 0.15)),
            mirrored(crease("M46 6L56 4M44 20L60 17M40 34L64 30", look.main),
                     cord("M68 42Q54 52 36 52", look.trim, 2.5))]


def _bowl(look):
    return [mirrored(metal("M38-24L51-26Q54 4 44 26L38 14Q42-4 38-24Z", look.metal)),
            metal(symmetric("M0-70Q50-68 50-22L0-24"), look.metal), mirrored(crease("M14-68Q30-54 30-34", look.metal)),
            metal(symmetric("M0-44Q14-32 51-35L52-21Q18-26 0-15"), look.trim)]


def _tassel(look):
    return [cloth("M0-80Q6-118 40-112Q66-104 78-72Q64-86 56-84Q64-72 62-58Q50-82 34-84Q14-88 0-80Z", look.second),
            crease("M10-92Q34-110 58-94", look.second), metal(symmetric("M0-102L5-86L3-78L10-68L0-68"), look.trim, 1.6)]


def helmet(look):
    return _neck_guard(look), [_tassel(look), _bowl(look), stud(0, -30, 5.5, look.second)]


def winged(look):
    wing = [metal("M42-14Q70-22 80-66Q70-56 64-54L68-78Q58-62 52-60L50-76Q36-50 42-14Z", look.metal),
            crease("M46-22Q60-36 64-54M45-30Q52-44 52-60", look.metal), stud(46, -20, 6, look.trim)]
    return _neck_guard(look), [_tassel(look), _bowl(look), mirrored(wing),
                               metal(symmetric("M0-64L6-48L16-52L10-34L0-24"), look.trim, 1.6),
                               stud(0, -38, 4.5, look.main)]


def horned(look):
    horn = metal("M34-56Q62-56 62-98Q90-52 46-34Z", "#e8dcc0")
    return _neck_guard(look), [mirrored(horn), metal(symmetric("M0-94L8-68L0-66"), look.trim), _bowl(look),
                               beast_mask(0, -42, 0.8, look.trim)]


def crested(look):
    crest = "M0-104Q12-84 8-64Q20-66 22-86Q36-66 24-52Q36-52 42-62Q42-36 0-32"
    return _neck_guard(look), [_bowl(look), metal(symmetric(crest), look.trim), stud(0, -46, 7, look.second)]


def plumed(look):
    plume = [cloth("M0-68Q-22-100 2-136Q26-102 0-68Z", look.second), crease("M0-70Q4-100 2-126", look.second)]
    return _neck_guard(look), [[group(group(plume, at=(0, 66)), at=(0, -64), rotate=angle, scale=0.9)
                                for angle in (-32, 32, 0)], _bowl(look), stud(0, -68, 7, look.trim)]


def lion(look):
    fur = [polar(0, -10, 62 if n % 2 else 80, 115 + n * 310 / 26) for n in range(27)]
    return ([cloth("M10-70Q40-126 80-90Q100-62 96-10Q84-40 74-46Q60-84 10-70Z", FUR), cloth(through(fur) + "Z", FUR)],
            [_bowl(look), beast_mask(0, -50, 1.55, look.trim)])


def fortress(look):
    """A closed helmet with a spike and plates along the jaw."""
    return _neck_guard(look), [metal(symmetric("M0-108L7-80L4-74L12-66L0-66"), look.trim), _bowl(look),
                               mirrored(metal("M52-22L56 26L30 48L28 26L39 14L40-22Z", look.metal),
                                        [stud(47, y, 2.4, look.trim) for y in (-8, 8, 24)])]


def pheasant(look):
    """A small golden crown with two long tail feathers."""
    sweep = "M8-76C20-150 110-152 142-74"
    feather = [cord(sweep, "#d8442c", 6), curve(sweep, "#2c1410", 5, dash="1 11")]
    return ([loose(look, 70), mirrored(feather)],
            [fringed(look), metal(symmetric("M0-94L9-76L22-86L22-68L36-70L26-48Q12-54 0-52"), look.trim),
             cord("M-45-26Q-20-46 0-34Q20-46 45-26", look.trim, 4), stud(0, -66, 7, RED),
             mirrored(stud(46, -26, 6, RED))])


def cap(look):
    """A common soldier's."""
    return _neck_guard(look), [combed(look), stud(0, -70, 8, look.second),
                               metal(symmetric("M0-66Q44-64 47-26L0-30"), look.metal),
                               cloth(symmetric("M0-38Q30-38 54-28L52-18Q26-27 0-26"), darken(look.metal, 0.2))]


def fur(look):
    brim = smooth([(x, -47 + abs(x) * 0.14 + n % 2 * 7) for n, x in enumerate(range(-56, 57, 7))])
    return (mirrored(cloth("M42-24Q70-10 62 54Q42 40 42-24Z", FUR)),
            [_tassel(look), cloth(symmetric("M0-78Q36-70 46-36L0-36"), look.main),
             cloth(brim + "Q62-22 50-16Q0-32-50-16Q-62-22-56-39Z", FUR), stud(0, -35, 6, look.trim)])


def kerchief(look):
    drape = cloth(symmetric("M0-50L46-40Q58 10 72 56Q40 66 0 56"), darken(look.main, 0.12))
    return ([streamers(look.main, 30, -56), drape],
            [combed(look), cloth(symmetric("M0-92Q24-92 22-66L0-60"), look.main),
             cloth(symmetric("M0-70Q48-66 48-18Q24-32 0-30"), look.main),
             mirrored(crease("M10-66Q30-56 36-38", look.main)),
             cord("M-47-22Q0-42 47-22", look.trim, 3.5), metal(symmetric("M0-54L11-40L0-26"), look.trim, 1.6),
             stud(0, -40, 4, RED), stud(0, -68, 7, RED)])


def turban(look):
    return (streamers(look.second), [combed(look), cloth("M-8-60Q-26-84-6-80L2-66Q14-90 24-74L10-58Z", look.second),
                                     cloth(symmetric("M0-66Q52-64 48-16Q24-30 0-27"), look.second),
                                     crease("M-46-28Q-6-36 28-58M-38-46Q-14-48 6-64M46-28Q26-38 4-40", look.second)])


def crown(look):
    """A small coronet pinned over the topknot."""
    return ("long_hair" in look.extras and loose(look),
            [fringed(look) if look.beard == "none" else combed(look), cord("M-36-68H36", look.trim, 3),
             metal(symmetric("M0-96Q22-96 21-76L17-54Q8-57 0-56"), look.metal),
             mirrored(crease("M5-95V-72M13-92Q15-80 12-60", look.metal)), stud(0, -66, 5.5, look.second),
             mirrored(curve("M34-68Q54-40 52 30", look.second, 2.2))])


def scholar(look):
    """The tall pleated silk cap of a strategist."""
    ribbon_end = cloth("M40-50Q64-10 58 40Q56 70 72 96L58 92Q44 60 48 30Q50-4 34-40Z", look.second)
    return ([loose(look, 80), mirrored(ribbon_end)],
            [combed(look), cloth(symmetric("M0-106Q20-108 36-94Q44-70 40-38L0-40"), look.second),
             mirrored(curve("M7-104V-44M20-102Q23-70 20-44M32-95Q36-70 32-44", lighten(look.second, 0.45), 1.6)),
             cloth(symmetric("M0-49Q28-49 44-40L45-27Q24-36 0-35"), darken(look.second, 0.3)),
             stud(0, -42, 6, "#8fe0c0")])


def official(look):
    return (None, [combed(look), cloth("M-24-52L-20-88L26-108L24-52Z", GAUZE),
                   curve("M-9-56L-7-91M2-56L4-96M13-56L15-101", look.trim, 1.8),
                   cloth(symmetric("M0-58L30-58L44-70Q50-44 46-20Q24-34 0-32"), GAUZE),
                   curve("M-45-26Q0-48 45-26", look.second, 4), stud(0, -44, 5.5, look.trim)])


def minister(look):
    """A high, flaring hat with a golden plaque."""
    return (mirrored(cloth("M40-46Q70-66 86-50Q72-32 40-38Z", GAUZE)),
            [combed(look), cloth(symmetric("M0-102Q24-102 34-92L32-62Q48-52 46-22Q24-34 0-32"),
                                 darken(look.main, 0.45)),
             curve("M-45-27Q0-48 45-27M-32-62Q0-72 32-62", look.trim, 2.6),
             metal(symmetric("M0-88L11-78L9-52L0-47"), look.trim, 1.5), stud(0, -67, 4, look.second)])


def soft_cap(look):
    return (streamers(look.second, 24, -54),
            [combed(look), cloth("M-24-56Q-36-94 0-90Q34-98 26-56Z", look.second),
             cloth(symmetric("M0-64Q46-62 46-22Q24-36 0-33"), look.second),
             crease("M-24-58Q0-50 26-58M-4-86Q-8-72-4-62", look.second),
             rect(-7, -48, 14, 10, "#cfeedd", 2, stroke=LINE, sw=1.2)])


def imperial(look):
    """The flat-topped crown hung with strings of beads."""
    strings = [[line(x, -84, x, -46, GOLD, 1), [stud(x, y, 2.7, (RED, "#7fdcb8", CREAM)[n % 3])
                                                for n, y in enumerate(range(-76, -42, 8))]] for x in range(-54, 55, 18)]
    return (mirrored(curve("M40-50Q58-10 54 50", RED, 2.5)),
            [combed(look), cloth(symmetric("M0-88L26-88L32-44Q16-48 0-47"), GAUZE),
             cord("M-32-44Q0-53 32-44", look.trim, 4),
             cloth(symmetric("M0-104L46-104L62-88L0-88"), GAUZE),
             metal(symmetric("M0-89L62-89L62-82L0-82"), look.trim, 1.5),
             strings])


def straw(look):
    reed = "#d2b064"
    return (loose(look, 60), [combed(look), cloth(symmetric("M0-86Q40-52 88-30Q50-20 0-27"), reed),
                              mirrored(crease("M0-84L20-28M0-84Q26-50 50-27", reed, 1)),
                              crease("M-42-54Q0-44 42-54", reed, 1),
                              stud(0, -84, 5, look.second)])


def hood(look):
    return (cloth(symmetric("M0-60L50-40Q70 20 60 62L0 62"), darken(look.second, 0.4)),
            [fringed(look), cloth(symmetric("M0-82Q50-66 58-10Q64 30 46 56Q48 10 40-14Q24-36 0-38"), look.second),
             mirrored(curve("M0-40Q26-38 42-14Q50 10 48 46", look.trim, 2))])


def taoist(look):
    yin_yang = [circle(0, -74, 11, WHITE, stroke=LINE, sw=1.4),
                path("M0-85A11 11 0 0 1 0-63A5.5 5.5 0 0 1 0-74A5.5 5.5 0 0 0 0-85Z", LINE)]
    return ([loose(look), mane(look) if look.beard == "long" else None],
            [combed(look), metal(symmetric("M0-112Q12-100 13-90L28-100Q32-68 20-52L0-54"), look.trim), yin_yang,
             headband(look.second)])


def feathers(look):
    quill = "M0-40Q-15-84 0-118Q15-84 0-40Z"
    fan = [group(cloth(quill, (look.second, WHITE, look.main)[abs(n) % 3]), crease("M0-50V-108", WHITE), rotate=n * 19,
                 scale=1 - abs(n) * 0.05) for n in (-3, 3, -2, 2, -1, 1, 0)]
    return ([loose(look, 90), fan], [parted(look) if look.female else combed(look), headband(look.trim),
                                     beast_mask(0, -40, 0.75, "#efe6d2")])


def pelt(look):
    """A tiger's head worn as a hood."""
    coat = look.second
    return (cloth(symmetric("M0-50L50-40Q66 10 62 56L0 56"), coat),
            [mirrored(stud(40, -64, 13, coat)), cloth(symmetric("M0-74Q52-72 52-14Q26-32 0-26"), coat),
             mirrored(path("M50-40L34-42L48-50ZM40-60L26-56L33-66Z", LINE),
                      inked("M12-44L27-50L23-41Z", "#ffd83c", 1.4),
                      inked("M22-27L26-13L31-24Z", WHITE, 1.2)),
             curve("M-9-66H9M-7-60H7M-10-54H10M0-66V-54", LINE, 2), path("M-6-38H6L0-30Z", LINE)])


HATS = {hat.__name__: hat for hat in (helmet, winged, horned, crested, plumed, lion, fortress, pheasant, cap, fur,
                                      kerchief,
                                      turban, crown, scholar, official, minister, soft_cap, imperial, straw, hood,
                                      taoist,
                                      feathers, pelt)}
