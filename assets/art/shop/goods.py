"""The marks of the shop's lists, the top-up packages and the VIP crest."""

from art.objects.pictures import figure
from art.style.marks import ingot
from drawing import *

INGOT = "#f2bf3a"
PACKAGE = 102


def pile(rows, x, y, scale):
    """A pyramid of ingots whose lowest row is centred on (x, y)."""
    return [group(ingot(INGOT), at=(x + (n - (count - 1) / 2) * 92 * scale, y - (rows - count) * 44 * scale),
                  scale=scale) for count in range(1, rows + 1) for n in range(count)]


def package(*shapes):
    return canvas(PACKAGE, PACKAGE, halo(51, 51, 50, PALE_GOLD, 0.7), shapes, sparkle(80, 22, 11), sparkle(20, 34, 7))


def packages():
    """From the smallest to the largest."""
    def holder(written):
        return group(figure(written), at=(51, 46), scale=0.84)

    return [package(pile(1, 51, 50, 0.62)), package(pile(2, 51, 64, 0.48)), package(pile(3, 51, 70, 0.34)),
            package(holder("sack red gold"), pile(2, 66, 86, 0.3)),
            package(holder("chest bronze brown"), pile(2, 66, 86, 0.3)),
            package(holder("chest gold red"), pile(2, 28, 88, 0.26), pile(2, 74, 88, 0.26))]


def month_card():
    return package(group(rect(-42, -29, 84, 58, shaded(JADE), r=7, stroke=GILT, sw=4),
                         text("月卡", 0, 0, 31, GOLD_LEAF, INK), at=(51, 52), rotate=-10))


def treasure():
    return canvas(300, 220, halo(150, 115, 105, PALE_GOLD, 0.9),
                  group(figure("chest gold red"), at=(150, 108), scale=1.8),
                  pile(3, 68, 186, 0.44), pile(2, 240, 188, 0.54), pile(1, 160, 194, 0.5),
                  [sparkle(x, y, 8 + 10 * size) for x, y, size in scatter(7, 30, 20, 240, 130, 4)])


def vip_crest():
    return canvas(120, 116, star(60, 62, 54, GILT, points=16, inner=0.86, stroke="#3a220e", sw=1.2),
                  medallion(60, 62, 45), text("VIP", 60, 46, 22, GOLD_LEAF, INK), emoji("👑", 60, 17, 34))


def pennant(width, *shapes):
    outline = f"M1 1H{width - 2}L{width - 16} 19L{width - 2} 37H1Z"
    return canvas(width, 38, path(outline, shaded(RED), stroke=PALE_GOLD, sw=1.5), shapes)


def bought_stamp():
    return canvas(136, 76, group(rect(-58, -24, 116, 48, r=6, stroke=RED, sw=4), text("已购买", 0, 0, 30, RED),
                                 at=(68, 38), rotate=-10, opacity=0.85))


def declare(out):
    out.picture("images/pay_month.png", month_card())
    for number, drawing in enumerate(packages(), 1):
        out.picture(f"images/pay_{number}.png", drawing)
    out.picture("images/treasure.png", treasure())
    out.picture("vip_crest.png", vip_crest())
    out.picture("shop_first_draw.png", pennant(150, text("首次必得A级", 68, 19, 20, CREAM, INK)))
    out.picture("shop_first_bonus.png", pennant(244))
    out.picture("shop_bought.png", bought_stamp())
    out.picture("shop_preview.png", round_icon("🔍", size=36, color=JADE))
    out.picture("shop_gift.png", canvas(150, 150, halo(75, 75, 75, GOLD, 0.8),
                                        group(figure("gift red gold"), at=(75, 75), scale=1.2), sparkle(126, 30, 14)))
