"""The picture over an announcement."""

from drawing import *

WIDTH, HEIGHT = 520, 150


def declare(out):
    scene = landscape("dawn", hall(410, 106, 0.52, storeys=2), wall(410, 152, 240, 46),
                      banner(300, 150, 0.62, word="令"), calligraphy("昭告天下", 146, 76, 56),
                      width=WIDTH, height=HEIGHT, horizon=0.8, seed=3, trees=False)
    out.picture("images/notice_banner.png",
                canvas(WIDTH, HEIGHT, clip(rect(1, 1, WIDTH - 2, HEIGHT - 2, BLACK, r=10), scene),
                       inset_rect(WIDTH, HEIGHT, 2, r=10, stroke=GILT, sw=3)))
