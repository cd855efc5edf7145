"""What lists and pickers share: the marks on their rows and the picture of an empty list."""

from drawing import *


def declare(out):
    out.picture("mark_bond.png", canvas(44, 44, medallion(22, 21, 20, LACQUER), text("缘", 22, 21, 24, GOLD_LEAF, INK)))
    out.picture("mark_worn.png", canvas(
        88, 28, rect(2, 2, 84, 24, shaded(JADE), 12, stroke=GOLD, sw=2), text("已装备", 44, 14, 18, CREAM, INK)))
    out.picture("list_empty.png", canvas(
        320, 240, halo(160, 120, 118, GOLD, 0.45), ellipse(160, 206, 96, 14, alpha(BLACK, 0.35)),
        cloud(62, 92, 0.7, opacity=0.5), cloud(258, 62, 0.6, opacity=0.5), cauldron(160, 206, 1.2)))
