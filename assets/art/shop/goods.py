"""The marks of the shop's lists, the top-up packages and the VIP crest."""

from art.objects.materials import bead, block, cord, solid
from art.objects.pictures import figure
from art.props import ingots, stamp
from drawing import *

PACKAGE = 102


def package(*shapes):
    return canvas(PACKAGE, PACKAGE, halo(51, 51, 50, PALE_GOLD, 0.7), shapes, sparkle(80, 22, 11), sparkle(20, 34, 7))


def packages():
    """From the smallest to the largest."""
    def holder(written):
        return group(figure(written), at=(51, 46), scale=0.84)

    return [package(ingots(51, 69, 0.62, 1)), package(ingots(51, 78, 0.48, 2)), package(ingots(51, 80, 0.34, 3)),
            package(holder("sack red gold"), ingots(66, 95, 0.3, 2)),
            package(holder("chest bronze brown"), ingots(66, 95, 0.3, 2)),
            package(holder("chest gold red"), ingots(28, 96, 0.26, 2), ingots(74, 96, 0.26, 2))]


def month_card():
    return package(group(rect(-42, -29, 84, 58, shaded(JADE), r=7, stroke=GILT, sw=4),
                         text("月卡", 0, 0, 31, GOLD_LEAF, INK), at=(51, 52), rotate=-10))


def treasure():
    return canvas(300, 220, halo(150, 115, 105, PALE_GOLD, 0.9),
                  group(figure("chest gold red"), at=(150, 108), scale=1.8),
                  ingots(68, 199, 0.44, 3), ingots(240, 204, 0.54, 2), ingots(160, 209, 0.5, 1),
                  [sparkle(x, y, 8 + 10 * size) for x, y, size in scatter(7, 30, 20, 240, 130, 4)])


def lens():
    """A magnifying glass, bold enough for the smallest button."""
    return [cord("M14 14L42 42", "#8a5c30", 14), circle(-8, -8, 30, alpha(CREAM, 0.6), stroke=INK, sw=18),
            circle(-8, -8, 30, stroke=GOLD, sw=12)]


def vip_crest():
    return canvas(120, 116, rosette(60, 62, 54),
                  medallion(60, 62, 45), text("VIP", 60, 46, 22, GOLD_LEAF, INK), group(solid("M-20 10L-24-14L-10-2L0-18L10-2L24-14L20 10Z", GOLD), block(-21, 8, 42, 7, GOLD, 2),
                        [bead(x, y, 3, c) for x, y, c in ((-24, -14, RED), (0, -18, RED), (24, -14, RED), (0, 11, JADE))],
                        at=(60, 18), scale=0.8))


def pennant(width, *shapes):
    outline = f"M1 1H{width - 2}L{width - 16} 19L{width - 2} 37H1Z"
    return canvas(width, 38, path(outline, shaded(RED), stroke=PALE_GOLD, sw=1.5), shapes)


def declare(out):
    out.picture("images/pay_month.png", month_card())
    for number, drawing in enumerate(packages(), 1):
        out.picture(f"images/pay_{number}.png", drawing)
    out.picture("images/treasure.png", treasure())
    out.picture("vip_crest.png", vip_crest())
    out.picture("shop_first_draw.png", pennant(150, text("首次必得A级", 68, 19, 20, CREAM, INK)))
    out.picture("shop_first_bonus.png", pennant(244))
    out.picture("shop_bought.png", stamp("已购买"))
    out.picture("shop_preview.png", round_icon(lens(), size=36, color=JADE))
    out.picture("shop_gift.png", canvas(150, 150, halo(75, 75, 75, GOLD, 0.8),
                                        group(figure("gift red gold"), at=(75, 75), scale=1.2), sparkle(126, 30, 14)))
