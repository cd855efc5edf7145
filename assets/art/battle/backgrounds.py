"""The three battlefields. They are dark and open in the middle, so that figures and glowing effects stand out."""

from drawing import *

HORIZON = 0.2


def trampled(color, seed):
    """Bare earth where the front armies meet, with the arrows and stones of earlier fights."""
    spent = [group(line(0, 0, 0, -26, "#2a1c12", 2), polygon([(0, -20), (-4, -30), (0, -27), (4, -30)], "#cbb890"),
                   at=(x, y), rotate=60 * turn - 30, opacity=0.7)
             for x, y, turn in scatter(16, 20, 330, 600, 400, seed)]
    stones = [rock(x, y, 0.1 + 0.14 * size, darken(color, 0.3))
              for x, y, size in scatter(12, 0, 260, 640, 540, seed + 1)]
    return [mist(320, 440, 900, 460, color, 0.75), spent, stones]


def battlefield(mood, seed, *shapes):
    return landscape(mood, shapes, rect(0, 0, 640, 960, "#140a08", opacity=0.32), vignette(640, 960, 0.5),
                     horizon=HORIZON, seed=seed, trees=False)


def burning_camp():
    return battlefield("war", 4, trampled("#8a6444", 2), palisade(-10, 250, 250, 40), tent(90, 232, 0.6),
                       tent(570, 240, 0.7), flame(200, 238, 0.6), flame(620, 262, 0.8), flame(20, 300, 0.5),
                       banner(410, 806, 0.85, LACQUER, "战"), rock(404, 812, 0.6, "#5a4a40"))


def frontier_pass():
    return battlefield("day", 9, road([(330, 215), (290, 330), (360, 520), (300, 760), (330, 980)], 420, "#b9a274"),
                       trampled("#b09668", 5), wall(320, 222, 700, 56), hall(320, 170, 0.5),
                       banner(24, 300, 0.6, AZURE, "守"), banner(616, 300, 0.6, AZURE, "关", flip=True),
                       pine(632, 800, 1.1), rock(440, 790, 0.6), banner(14, 830, 0.9, LACQUER, "征"))


def tourney_ground():
    paving = [line(320 + n * 62, 236, 320 + n * 150, 960, INK, 1.5, opacity=0.25) for n in range(-6, 7)]
    courses = [line(0, 236 + 9 * n * n + 22 * n, 640, 236 + 9 * n * n + 22 * n, INK, 1.5, opacity=0.25)
               for n in range(9)]
    ring = group(circle(0, 0, 290, alpha(LACQUER, 0.55), stroke=GOLD, sw=7),
                 circle(0, 0, 262, stroke=GOLD, dash="22 12"),
                 star(0, 0, 200, points=8, inner=0.72, stroke=alpha(GOLD, 0.6), sw=3), at=(320, 440), scale=(1, 0.62))
    return battlefield("dusk", 6, rect(0, 232, 640, 728, linear("#8d7c6c", "#5c5048")), paving, courses, ring,
                       wall(320, 236, 700, 44, gate=False), hall(320, 200, 0.7, storeys=2),
                       mirrored(banner(22, 310, 0.7, LACQUER), lantern(150, 190, 0.5), x=320),
                       cauldron(430, 800, 0.6), flame(430, 742, 0.5))


def declare(out):
    out.picture("images/combat_background.png", burning_camp())
    out.picture("images/pve_combat_background_1.png", frontier_pass())
    out.picture("images/pvp_combat_background.png", tourney_ground())
