"""Buildings and camp furniture, placed by the middle of their foot."""

from .colors import CREAM, GOLD, INK, LACQUER, PALE_GOLD, RED, WOOD, alpha, darken, lighten
from .lettering import text
from .shapes import (GILT, circle, curve, ellipse, group, halo, join, line, linear, mirrored, path, radial, rect,
                     shaded)

SLATE = "#35525e"
STONE = "#b3a892"


def roof(x, y, width, height, color=SLATE):
    """A tiled roof with upturned eaves; y is the eaves' level."""
    half, ridge = width / 2, width * 0.29
    outline = (f"M{-ridge} {-height}H{ridge}Q{ridge + 6} {-height * 0.25} {half} {-height * 0.36}"
               f"Q{half - 5} 0 {half - 22} 0H{22 - half}Q{5 - half} 0 {-half} {-height * 0.36}"
               f"Q{-ridge - 6} {-height * 0.25} {-ridge} {-height}Z")
    count = max(3, int(width / 20))
    tiles = "".join(f"M{ridge * n / count:.1f} {-height}Q{ridge * n / count:.1f} {-height * 0.4:.1f} "
                    f"{(half - 20) * n / count:.1f} -2" for n in range(-count, count + 1))
    return group(path(outline, shaded(color, 0.2), stroke=INK, sw=1.6),
                 curve(tiles, darken(color, 0.5), 1, opacity=0.6),
                 mirrored(curve(f"M0 -1H{half - 22}Q{half - 5} -1 {half} {-height * 0.36}", GOLD, 1.8),
                          curve(f"M0 {-height}H{ridge}q6 -1 5 -8", GOLD, 3.2)), at=(x, y))


def _storey(y, width, height, pillars):
    half = width / 2
    lattice = "".join(f"M{half * share:.1f} {y - height * 0.68:.1f}v{height * 0.36:.1f}"
                      for share in (0.56, 0.64, 0.72))
    return join(rect(-half, y - height, width, height, "#efdfb8", stroke=INK, sw=1.4),
                rect(-half * 0.24, y - height * 0.74, half * 0.48, height * 0.74, linear("#2a160e", WOOD)),
                mirrored(rect(half * 0.48, y - height * 0.68, half * 0.32, height * 0.36, "#e8b45a", stroke=WOOD,
                              sw=1.2),
                         curve(lattice, WOOD, 1),
                         [rect(half * share - 3.5, y - height, 7, height, shaded(pillars, angle=0))
                          for share in (0.33, 0.96)]),
                rect(-half, y - height, width, height * 0.16, pillars),
                rect(-half, y - height, width, height * 0.45, linear(alpha(INK, 0.55), alpha(INK, 0))))


def hall(x, y, scale=1, storeys=1, color=SLATE, pillars="#a82a20"):
    """A hall about 200 wide and 105 tall, and 55 more for each further storey."""
    shapes = [ellipse(0, 0, 112, 11, INK, opacity=0.22), rect(-88, -14, 176, 14, shaded(STONE), stroke=INK, sw=1.4),
              path("M-20-14H20L27 2H-27Z", lighten(STONE), stroke=INK, sw=1.2), curve("M-22-9H22M-24-4H24", INK, 0.7)]
    level, width = -14, 140
    for floor in range(storeys):
        height = 52 if floor == 0 else 36
        shapes += [_storey(level, width, height, pillars), roof(0, level - height + 3, width + 62, 36, color)]
        level -= height + 22
        width *= 0.76
    return group(shapes, lantern(-80, -52, 0.3), lantern(80, -52, 0.3), at=(x, y), scale=scale)


def wall(x, y, width=640, height=90, color=STONE, gate=True):
    """A city wall with battlements; put a `hall` on top for a gate tower."""
    half = width / 2
    merlons = [rect(left, -height - 13, 20, 15, color, stroke=INK, sw=1.2)
               for left in range(-int(half), int(half) - 18, 32)]
    bricks = "".join(f"M{-half} {-top}H{half}" + "".join(f"M{left} {-top}v15" for left in
                                                         range(-int(half) + 8 + top % 2 * 17, int(half), 34))
                     for top in range(15, int(height), 15))
    arch = height * 0.36
    door = [path(f"M{-arch} 0V{-arch}A{arch} {arch} 0 0 1 {arch} {-arch}V0Z", shaded(darken(LACQUER)), stroke=INK,
                 sw=4),
            line(0, 0, 0, -2 * arch, INK),
            mirrored(circle(arch * across, -arch * up, 1.8, GOLD) for across in (0.3, 0.65) for up in (0.4, 0.8, 1.2))]
    return group(merlons, rect(-half, -height, width, height, linear(color, darken(color, 0.3)), stroke=INK, sw=1.4),
                 curve(bricks, INK, 0.8, opacity=0.3), gate and door, at=(x, y))


def tent(x, y, scale=1, color="#eadcb8", trim=LACQUER):
    """A general's tent about 160 wide and 130 tall."""
    scallops = "M-78-52" + "q9.75 18 19.5 0" * 8 + "Z"
    return group(ellipse(0, 0, 92, 11, INK, opacity=0.22), line(0, -104, 0, -134, WOOD, 3),
                 path("M1-134l26 7-26 8Z", trim, stroke=INK, sw=1),
                 path("M-68-54L-74 0Q0 8 74 0L68-54Z", shaded(color, 0.18, 0), stroke=INK, sw=1.5),
                 path("M0-52Q-8-18-28 3H28Q8-18 0-52Z", "#2e1c12"),
                 mirrored(path("M0-52Q-8-18-28 3L-34-16Q-16-28 0-52Z", trim, stroke=INK, sw=1)),
                 path("M0-108Q-28-70-78-52H78Q28-70 0-108Z", shaded(color, 0.2, 0), stroke=INK, sw=1.5),
                 mirrored(curve("M0-108Q-10-74-28-52", INK, 1, opacity=0.35)), path(scallops, trim, stroke=INK, sw=1.2),
                 circle(0, -108, 4, GOLD), at=(x, y), scale=scale)


def banner(x, y, scale=1, color=LACQUER, word="", flip=False):
    """A war flag about 170 tall, with one character on it."""
    side = -1 if flip else 1
    cloth = "M2-154Q36-164 72-150L64-138L74-126L64-114L74-102L66-84Q34-96 2-86Z"
    return group(group(path(cloth, shaded(color, 0.18, 20), stroke=GOLD, sw=3), scale=(side, 1)),
                 line(0, 0, 0, -160, WOOD, 4.5), path("M0-180l5 16-5 6-5-6Z", GILT, stroke=INK, sw=1),
                 word and text(word, 34 * side, -123, 40, CREAM, darken(color, 0.5), 1.5), at=(x, y), scale=scale)


def lantern(x, y, scale=1, color=RED):
    """A lit lantern about 56 wide, centred on (x, y)."""
    return group(halo(0, 0, 58, "#ffb45a", 0.45), line(0, -44, 0, 32, INK, 2), line(0, 30, 0, 48, GOLD, 5),
                 rect(-12, -28, 24, 56, GILT, r=3),
                 ellipse(0, 0, 28, 23, radial("#ffb060", color, darken(color), radius=0.6)),
                 [ellipse(0, 0, rx, 23, stroke=PALE_GOLD, sw=1, opacity=0.5) for rx in (8, 19)], at=(x, y), scale=scale)


def palisade(x, y, width, height=46, color="#7a5632"):
    """A fence of pointed stakes."""
    stakes = [path(f"M{left} 0v{8 - height}l6-9 6 9V0Z", shaded(color, angle=0), stroke=INK, sw=1)
              for left in range(-int(width / 2), int(width / 2), 14)]
    return group(stakes, rect(-width / 2, -height * 0.5, width, 5, darken(color)), at=(x, y))


def cauldron(x, y, scale=1, color="#b98a34"):
    """The three-legged bronze vessel of the game's name, about 120 wide and 125 tall."""
    metal = linear(darken(color, 0.3), lighten(color, 0.45), color, darken(color, 0.45), angle=0)
    edge = {"stroke": darken(color, 0.75), "sw": 2}
    return group(path("M-7-36H7L6-6H-6Z", darken(color, 0.4), **edge),
                 mirrored(path("M22-40L44-48Q48-30 40-16L46 0H30Q32-20 22-40Z", metal, **edge),
                          path("M30-96L32-124H54L50-96H44L46-116H39L38-96Z", metal, **edge)),
                 path("M-52-90C-62-50-36-30 0-30C36-30 62-50 52-90Z", metal, **edge),
                 rect(-59, -99, 118, 11, metal, r=4, **edge),
                 curve("M-53-80H53M-52-60H52" + "".join(f"M{left} -64v-12h13v8h-7v-3" for left in range(-46, 40, 20)),
                       darken(color, 0.6), 1.8), at=(x, y), scale=scale)
