"""The pictures of the hall's games: the money tree, the drill, the wheels, the scratch card, the dice, the summons,
the incense and the training."""

import math

from art.props import glitter, ingots, war_drum
from drawing import *

from .banners import scene
from .props import firework, hanging_lantern

PLATE = 400
SECTORS = ["#b3261e", "#d9a441", "#2f6b4f", "#b3261e", "#d9a441", "#2f6b4f"]


def coin(x, y, r, turn):
    """A square-holed coin, seen turning: `turn` 0 faces the viewer, 1 shows the edge."""
    squash = max(0.15, math.cos(turn * math.pi / 2))
    return group(circle(0, 0, r, shaded(GOLD), stroke=BRONZE, sw=2), circle(0, 0, r * 0.72, None, stroke=BRONZE, sw=1.5),
                 rect(-r * 0.22, -r * 0.22, r * 0.44, r * 0.44, "#5a3a10"), at=(x, y), scale=(squash, 1))


def coins(frame):
    spots = [(40, 40, 16), (90, 30, 13), (65, 80, 18), (25, 95, 12), (110, 90, 15)]
    return canvas(140, 130, [coin(x, (y + frame * 9) % 120 + 6, r, (frame + i) % 5 / 4)
                             for i, (x, y, r) in enumerate(spots)], sparkle(70, 60, 10))


def money_tree():
    trunk = path("M150 330 C140 260 160 220 145 160 L165 160 C180 220 170 270 185 330 Z", shaded(WOOD), stroke=INK)
    crown = [circle(x, y, r, shaded("#2f7a3a"), stroke=darken("#2f7a3a", 0.4)) for x, y, r in
             ((160, 120, 80), (95, 150, 55), (230, 150, 58), (160, 60, 50))]
    hung = [coin(x, y, 11, 0) for x, y in ((110, 140), (200, 110), (150, 170), (240, 170), (90, 100), (180, 40))]
    return canvas(330, 340, halo(165, 140, 160, PALE_GOLD, 0.5), trunk, crown, hung)


def die(face):
    pips = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    return canvas(56, 56, rect(3, 3, 50, 50, linear(WHITE, "#e6dccb"), r=10, stroke=INK, sw=2),
                  [circle(28 + dx * 13, 28 + dy * 13, 6 if face == 1 else 4.5, RED if face in (1, 4) else INK)
                   for dx, dy in pips[face]])


def plate(size=PLATE):
    c = size / 2
    # Each slot of the layouts stands in the middle of a sector.
    sectors = [sector(c, c, c - 8, k * 60 + 30, k * 60 + 90, SECTORS[k], stroke=GOLD, sw=2) for k in range(6)]
    return canvas(size, size, circle(c, c, c - 2, shaded(BRONZE), stroke=INK, sw=3), sectors,
                  [circle(*polar(c, c, c - 6, a), 4, PALE_GOLD) for a in range(0, 360, 15)],
                  circle(c, c, 36, shaded(GOLD), stroke=INK, sw=2))


def pointer():
    return canvas(80, 110, polygon([(40, 4), (66, 64), (40, 52), (14, 64)], shaded(RED), stroke=INK, sw=2),
                  circle(40, 78, 26, shaded(GOLD), stroke=INK, sw=2), text("抽", 40, 79, 26, CREAM, INK))


# The cover is stretched twice over a place of the page that reaches past the screen's right edge; this is the part
# in sight, and the spot over the card beneath, in the picture's own points.
COVER_IN_SIGHT = (12.75, 0, 320, 320)
COVER_OVER_CARD = (172.75, 136.25)


def scratch_cover():
    """Silver foil with a gilded edge around the part in sight and the slogan over the prize."""
    x, y, width, height = COVER_IN_SIGHT
    cx, cy = COVER_OVER_CARD
    return canvas(480, 320, rect(0, 0, 480, 320, linear("#e4e6ea", (0.5, "#b9bec7"), "#cfd2d8", angle=30)),
                  [line(sheen, 0, sheen - 120, 320, alpha(WHITE, 0.3), 2.5) for sheen in range(0, 620, 24)],
                  rect(x + 5, y + 5, width - 10, height - 10, None, r=10, stroke=BRONZE, sw=4),
                  rect(x + 5, y + 5, width - 10, height - 10, None, r=10, stroke=GOLD, sw=2),
                  group(corners(width - 10, height - 10, 6, PALE_GOLD, 0.8), at=(x + 5, y + 5)),
                  text("刮开有奖", cx, cy, 44, "#6a6f79", alpha(WHITE, 0.7)),
                  text("用手指刮开银色涂层，即见奖品", cx, cy + 40, 13, "#5f646e"),
                  [circle(cx + dx, cy - 40, 3, alpha(WHITE, 0.8)) for dx in (-60, -30, 0, 30, 60)])


def card(slogan=True):
    """The printed card at rest, or beneath the cover with an empty field for the prize."""
    field = "#c8ccd3" if slogan else "#f3e6c8"
    return canvas(420, 250, rect(0, 0, 420, 250, linear("#f6e2a8", "#e2b655"), r=18, stroke=LACQUER, sw=4),
                  corners(420, 250, 12), rect(40, 40, 340, 170, field, r=12, stroke=BRONZE, sw=2),
                  text("刮开有奖", 210, 126, 42, "#7a7f89", alpha(WHITE, 0.6)) if slogan else "")


def declare(out):
    for frame in range(1, 6):
        out.picture(f"cc_ani_{frame}.png", coins(frame))
    for face in range(1, 7):
        out.picture(f"touzi.{face}.png", die(face))
    out.picture("events_money_tree.png", money_tree())
    out.picture("events_pan_plate.png", plate())
    out.picture("events_pan_pointer.png", pointer())
    out.picture("ggl_top_mask.png", scratch_cover())
    out.picture("events_scratch_card.png", card())
    out.picture("events_scratch_prize.png", card(slogan=False))
    banners = {
        "cash_cow": scene("spring", "摇钱树", glitter(20, 60, 120, 520, 420, 3), seed=11),
        "drill": scene("war", "校场演习", war_drum(520, 300, 1.2), banner(80, 420, 1.1, word="演"), seed=12),
        # The ring of cells fills the corner: the title stands inside the ring, above the counter.
        "explore": scene("dusk", "探宝", rays(320, 330, 300), seed=13, title_at=(320, 186)),
        "scratch": scene("day", "刮刮乐", firework(520, 120, 60, PALE_GOLD), seed=14),
        "lottery": scene("night", "骰宝", hanging_lantern(80, 120, 1), hanging_lantern(560, 140, 1.1), seed=15),
        "wheel": scene("night", "", firework(90, 110, 60, PALE_GOLD), firework(560, 140, 50, "#ff8a70"), seed=16),
        "summon": scene("war", "名将召唤", rays(320, 360, 320), seed=17),
        "incense": scene("ink", "熏香", mist(320, 160, 560, 220), seed=18),
        "train": scene("spring", "英雄训练", hall(320, 420, 1.3, storeys=2), seed=19),
    }
    for name, picture in banners.items():
        out.picture(f"images/events/{name}.png", picture)
