"""What each task of the shake game has the player shake, and the bits that come loose."""

from art.objects.materials import cord, crease, solid
from art.symbols import wheat
from content import source
from drawing import *

SIDE = 400


def plum(x, y, scale=1):
    return group(circle(0, 0, 14, radial("#f4f08c", "#d8b030", "#d0642c", center=(0.35, 0.3), radius=0.8), stroke=INK,
                        sw=1.5),
                 path("M0-13Q8-24 17-17Q10-9 0-13Z", JADE, stroke=INK, sw=1), at=(x, y), scale=scale)


def plum_tree():
    spots = ((96, 170), (140, 110), (190, 150), (226, 86), (262, 140), (310, 176), (150, 190), (246, 196))
    return tree(200, 390, 2.9), [plum(x, y) for x, y in spots]


def wheel(x, y, radius):
    return [[line(x, y, *polar(x, y, radius, angle), "#a87840", 7) for angle in range(0, 360, 45)],
            circle(x, y, radius, stroke=INK, sw=17), circle(x, y, radius, stroke="#8a5c30", sw=12),
            circle(x, y, 13, GILT, stroke=INK)]


def sack(x, y):
    return group(path("M-16-52L-24-68H24L16-52Q58-26 52 14Q50 34 0 34T-52 14Q-58-26-16-52Z", shaded("#dcc08c"),
                      stroke=INK),
                 line(-17, -52, 17, -52, LACQUER, 6), text("粮", 0, -4, 40, LACQUER), at=(x, y))


def grain_cart():
    return [line(300, 268, 392, 236, "#8a5c30", 12), sack(180, 130), sack(122, 206), sack(236, 206),
            rect(50, 224, 270, 68, shaded("#a87840"), r=6, stroke=INK),
            curve("M50 247H320M50 269H320", INK, 1.5, opacity=0.5),
            wheel(184, 312, 68),
            path("M30 392Q60 350 120 366Q180 340 250 364Q320 350 350 392Z", shaded("#5c4028"), stroke=INK)]


def medicine_jar():
    return [path("M150 96H250V126Q340 160 330 260Q322 340 268 388H132Q78 340 70 260Q60 160 150 126Z",
                 linear("#4a2814", "#b87840", "#7a4420", "#3a1c10", angle=0), stroke=INK, sw=3),
            path("M128 122L148 94Q128 40 200 40T252 94L272 122L232 112L200 128L168 112Z", shaded(RED), stroke=INK),
            line(146, 94, 254, 94, GOLD, 7),
            polygon([(200, 168), (280, 248), (200, 328), (120, 248)], RED, stroke=GOLD, sw=3),
            text("药", 200, 248, 76, CREAM, INK)]


def herb():
    """A sprig of a healing herb, in a box of 100."""
    leaf = "M0 0Q-20-8-24-26Q-4-22 0 0Z"
    leaves = [group(solid(leaf, "#4f9a48"), crease("M0 0L-18-20", "#4f9a48"), at=(0, y), scale=(side, 1))
              for y, side in ((26, 1), (12, -1), (-2, 1), (-16, -1))]
    return [cord("M2 46Q-4 10 0-40", "#5c7a30", 4), leaves, solid("M0-36Q-8-46 0-52Q8-46 0-36Z", "#6ab858")]


def cog(x, y, radius):
    return [star(x, y, radius, GILT, 10, 0.74, stroke=INK, sw=1.5), circle(x, y, radius * 0.28, WOOD, stroke=INK)]


def wooden_ox():
    timber = {"fill": shaded("#b88448"), "stroke": INK}
    return [[rect(x, 270, 30, 118, r=6, **timber) for x in (104, 148, 262, 306)],
            curve("M340 180Q384 190 376 256", "#8a5c30", 9),
            rect(92, 150, 256, 146, r=30, **timber), curve("M110 198H346M96 248H346", INK, 1.5, opacity=0.4),
            curve("M46 120Q16 96 34 58M112 120Q142 96 124 58", CREAM, 13), rect(30, 110, 98, 116, r=22, **timber),
            rect(40, 190, 78, 52, shaded("#e0b878"), r=20, stroke=INK), [circle(x, 156, 8, INK) for x in (57, 101)],
            [circle(x, 216, 5, WOOD) for x in (66, 92)], cog(214, 218, 50), cog(286, 242, 32)]


PROPS = {"果农": (plum_tree, lambda: plum(24, 27, 1.1)), "车夫": (grain_cart, lambda: group(wheat(), at=(24, 24), scale=0.42)),
         "军医": (medicine_jar, lambda: group(herb(), at=(24, 24), scale=0.42)), "工匠": (wooden_ox, lambda: cog(24, 24, 20))}


def declare(out):
    for task_id, task in enumerate(source.read("camp_tasks"), 1):
        if task.kind == "shake":
            prop, bit = PROPS.get(task.giver, PROPS["果农"])
            out.picture(f"camp/shaken_{task_id}.png", canvas(SIDE, SIDE, prop()))
            out.picture(f"camp/shaken_{task_id}_bit.png", canvas(48, 48, bit()))
