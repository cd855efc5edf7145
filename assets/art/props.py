"""What the pictures of several features show. Weapons, chests and other goods are in objects/."""

from drawing import *


def ingot(color="#f4bc2c"):
    """A boat-shaped ingot, as a symbol for `icon`."""
    rim = {"stroke": darken(color, 0.65), "sw": 4}
    return [ellipse(0, -4, 42, 14, darken(color, 0.2), **rim),
            ellipse(0, -10, 24, 25, radial(WHITE, lighten(color), color, center=(0.38, 0.3), radius=0.7), **rim),
            path("M-54-18Q-28 6 0 6Q28 6 54-18Q48 36 0 36Q-48 36-54-18Z", shaded(color, 0.3), **rim),
            curve("M-36 8Q-24 20-6 20", WHITE, 4, opacity=0.7)]


def ingots(x, y, scale=1, rows=3):
    """A pyramid of gold ingots whose foot is centred on (x, y)."""
    places = [((n - (count - 1) / 2) * 88, (count - rows) * 46 - 30)
              for count in range(1, rows + 1) for n in range(count)]
    return group([group(ingot(), at=at) for at in places], at=(x, y), scale=scale)


def tally():
    """A general's token of command, as a symbol for `icon`."""
    return [path("M0-54L32-32L26 52H-26L-32-32Z", shaded(RED), stroke=GOLD, sw=7), text("令", 0, 4, 50, PALE_GOLD)]


def war_drum(x, y, scale=1):
    """About 125 tall, on its stand."""
    return group(ellipse(0, 0, 52, 8, INK, opacity=0.25), curve("M-38 0L-18-56M38 0L18-56M-32-16H32", WOOD, 8),
                 circle(0, -78, 46, shaded(LACQUER), stroke=INK),
                 circle(0, -78, 35, radial(CREAM, "#dcc490"), stroke=INK),
                 [circle(*polar(0, -78, 40.5, angle), 2.4, GOLD) for angle in range(0, 360, 24)],
                 text("令", 0, -78, 40, LACQUER), at=(x, y), scale=scale)


def army(y, color, count=34, scale=1, seed=1):
    """A far rank of spearmen across the picture."""
    soldier = [line(7, 0, 7, -62, color, 1.6), path("M7-72l3 11h-6Z", color), circle(0, -33, 5.5, color),
               path("M-9 4L-8-22Q0-30 8-22L9 4Z", color)]
    return [group(soldier, at=(n * 640 / (count - 1) + dx, y + dy), scale=scale, rotate=size * 8 - 4)
            for n, (dx, dy, size) in enumerate(scatter(count, -5, 0, 10, 6, seed))]


def trigrams(color):
    """The ring of the eight trigrams, 200 across, around the origin."""
    def trigram(number):
        return [curve("M-15 {0}H15".format(-84 + 8 * row) if number >> row & 1
                      else "M-15 {0}H-4M4 {0}H15".format(-84 + 8 * row), color, 4) for row in range(3)]

    return [circle(0, 0, 96, stroke=color, sw=4), circle(0, 0, 57, stroke=color),
            [group(trigram(n), rotate=45 * n) for n in range(8)], circle(0, 0, 36, stroke=color),
            path("M0-36A36 36 0 0 1 0 36A18 18 0 0 1 0 0A18 18 0 0 0 0-36Z", color)]


def gold_star(x, y, radius, sw=2):
    return star(x, y, radius, linear("#fff6b8", "#ffc628", "#e08a10"), inner=0.52, stroke="#7a4408", sw=sw)


def glitter(count, x, y, width, height, seed=1):
    return [sparkle(px, py, 4 + 8 * size, PALE_GOLD) for px, py, size in scatter(count, x, y, width, height, seed)]


def stamp(words):
    """A drawing: the red stamp on what has been claimed or bought."""
    return canvas(132, 84, group(rect(-56, -25, 112, 50, alpha(RED, 0.08), r=8, stroke=RED, sw=4),
                                 rect(-50, -19, 100, 38, r=4, stroke=RED, sw=1.2), text(words, 0, 0, 28, RED),
                                 at=(66, 42), rotate=-12, opacity=0.9))
