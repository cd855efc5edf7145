"""The rows and marks of the campaign's stage list."""

from art.objects.pictures import figure
from art.symbols import crossed_swords
from drawing import *

ROW_WIDTH, ROW_HEIGHT = 616, 150


def row(paper, edge, seal=""):
    """A sheet that thins out to the right, so that the chapter's scene shows through."""
    sheet = linear(lighten(paper, 0.3), (0.6, alpha(paper, 0.94)), (0.82, alpha(paper, 0.5)), (1, alpha(paper, 0.3)),
                   angle=0)
    stamp = seal and group(rect(-19, -36, 38, 72, shaded(edge), r=6, stroke=GOLD, sw=1.5),
                           column(seal, 0, -14, 26, CREAM),
                           at=(392, 70), rotate=6)
    return canvas(ROW_WIDTH, ROW_HEIGHT,
                  inset_rect(ROW_WIDTH, ROW_HEIGHT, 3, sheet, 14, stroke=darken(edge, 0.5), sw=6),
                  inset_rect(ROW_WIDTH, ROW_HEIGHT, 3, r=14, stroke=edge, sw=3.5),
                  inset_rect(ROW_WIDTH, ROW_HEIGHT, 10, r=6, stroke=alpha(BRONZE, 0.4), sw=1),
                  corners(ROW_WIDTH, ROW_HEIGHT, 10, mix(edge, GOLD), 0.8), stamp)


def chest():
    edge = {"stroke": INK, "sw": 2}
    coins = [circle(x, y, 7, GILT, stroke=BRONZE, sw=1.2)
             for x, y, _ in sorted(scatter(30, 32, 54, 66, 18, 2), key=lambda c: c[1])]
    return canvas(130, 130, rays(65, 62, 64), path("M26 64L32 28Q65 12 98 28L104 64Z", shaded(darken(LACQUER)), **edge),
                  curve("M32 28Q65 12 98 28", GOLD, 4), halo(65, 58, 40), coins,
                  rect(20, 68, 90, 48, shaded(RED), r=5, **edge),
                  [rect(x, 68, 9, 48, GILT, stroke=INK, sw=1) for x in (30, 91)],
                  rect(18, 66, 94, 9, GILT, r=3, stroke=INK, sw=1.2),
                  circle(65, 88, 11, GILT, stroke=INK, sw=1.2), rect(63, 83, 4, 11, INK), sparkle(42, 46, 11),
                  sparkle(92, 52, 8))


def declare(out):
    out.picture("adv_item_1.png", row(PAPER, "#8a6234"))
    out.picture("adv_item_3.png", row("#ecdff0", VIOLET, "精英"))
    out.picture("adv_item_2.png", row("#fbdcc0", RED, "首领"))
    out.picture("adv_item_treasure.png", row("#ffe7a4", "#d09018"))
    out.picture("adv_item_reward.png", row("#e0eed0", JADE))
    out.picture("adv_chest.png", chest())
    out.picture("adv_fight.png", round_icon(crossed_swords(), "出战", 112))
    out.picture("btn_text_explore.png", caption("探宝"))
    out.picture("items/40018-1.png", icon(figure("drumstick brown white"), 88))
