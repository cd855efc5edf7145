"""The grounds of the ring contest and the ladder war, and the ring tiers' titles."""

from art.arena import stage
from drawing import *

TIERS = (("初级擂台", BRONZE), ("中级擂台", STEEL), ("高级擂台", GOLD), ("至尊擂台", LACQUER))


def tier_title(words, color):
    return canvas(220, 48, ribbon(110, 24, 216, 44, color), text(words, 110, 25, 28, CREAM, INK))


def rings():
    return landscape("day", stage(320, 760, 300), banner(70, 760, 1.4, word="擂"),
                     banner(570, 760, 1.4, word="台", flip=True), rect(0, 0, 640, 960, "#140a0670"), horizon=0.6,
                     seed=8, trees=False)


def ladder():
    steps = [rect(320 - 60 - 26 * n, 300 + 40 * n, 120 + 52 * n, 40, shaded("#e8dcc4"), stroke="#6a5a48", sw=2)
             for n in range(12)]
    return landscape("dawn", rays(320, 160, 420, PALE_GOLD, 14, 0.5), steps, hall(320, 300, 1.2, storeys=3),
                     cloud(160, 420, 1.4, CREAM, 0.9), cloud(500, 520, 1.4, CREAM, 0.9),
                     rect(0, 0, 640, 960, "#0a140c70"), horizon=0.5, seed=6, trees=False)


def declare(out):
    for number, (words, color) in enumerate(TIERS, 1):
        out.picture(f"leitai_title_{number}.png", tier_title(words, color))
    out.picture("images/leitai.png", rings())
    out.picture("images/bg_tianti.png", ladder())
