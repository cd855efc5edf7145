"""The pictures of the "loading" animation."""

from drawing import *


def declare(out):
    beads = [circle(*polar(80, 80, 68, n * 24), 2 + n * 0.42, PALE_GOLD, stroke=BRONZE, sw=1, opacity=0.2 + n * 0.065)
             for n in range(13)]
    out.picture("loading_ring.png", canvas(160, 160, beads))
    out.picture("loading_cauldron.png", canvas(116, 116, medallion(58, 57, 55, "#4c1610"), cauldron(58, 93, 0.48)))
    out.picture("loading_flame.png", canvas(56, 60, flame(28, 44, 0.38)))
