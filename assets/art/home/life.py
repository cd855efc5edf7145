"""What moves in the town: clouds, banners, lights, petals, sentries and pigeons. Positions here have y up."""

import math

from art.armatures import flipbook, idling, swing
from art.home.scene import POSTS
from drawing import *

BANNER_FRAMES = 6
BANNERS = {"red": (RED, "汉"), "blue": (AZURE, "军")}
# Everything in the sky and on the ground repeats after this many seconds.
SKY_SECONDS = 120
GROUND_SECONDS = 24


def waving_banner(color, word, phase):
    def wave(x):
        return math.sin(x / 8 - phase) * x / 12

    top = [(6 + x, 14 + wave(x)) for x in range(0, 43, 6)]
    foot = [(6 + x, 48 + wave(x) + x / 14) for x in range(42, -1, -6)]
    folds = [darken(color, 0.16 + 0.16 * math.cos(x / 8 - phase)) for x in range(0, 43, 6)]
    return canvas(54, 100, path(smooth(top) + "l-5 10l5 8l-5 9L" + smooth(foot)[1:] + "Z", linear(*folds, angle=0),
                                stroke=PALE_GOLD, sw=1.6),
                  text(word, 25, 32 + wave(20), 22, CREAM), line(5, 10, 5, 99, WOOD, 3),
                  path("M5 0l3 9-3 4-3-4Z", GOLD))


def sentry(stride):
    edge = {"stroke": INK, "sw": 1}
    return canvas(30, 56, ellipse(14, 52, 10, 3, INK, opacity=0.25), line(11, 40, 11, 51 - stride, INK, 3.5),
                  line(17, 40, 17, 48 + stride, INK, 3.5), path("M8 26H20L22 42H6Z", shaded(RED), **edge),
                  rect(9, 27, 10, 9, shaded(STEEL), r=2, **edge), circle(14, 21, 5.5, "#f2cfa4", **edge),
                  path("M8 20Q14 8 20 20Z", shaded(STEEL), **edge), circle(14, 12, 2.2, RED),
                  line(24, 8, 24, 48, WOOD, 1.6), path("M24 0l2.5 9h-5Z", "#e8eef2", stroke=INK, sw=0.6))


def pigeon(lift):
    """Flies to the left; `lift` runs from -1, wings down, to 1."""
    edge = {"stroke": "#5c6670", "sw": 3}

    def wing(shift, color):
        tip = 70 - 64 * lift
        return path(f"M52 70Q{48 + shift} {(70 + tip) / 2} {92 + shift} {tip}Q{104 + shift} {(70 + tip) / 2} 96 74Z",
                    color, **edge)

    return canvas(150, 140, wing(-18, "#cfd8e0"), path("M16 62L4 68L17 71Z", "#e8903c"),
                  path("M16 62Q26 48 42 62Q76 60 108 72L144 68L140 86L106 84Q56 102 32 78Q18 76 16 62Z", WHITE, **edge),
                  circle(26, 63, 2.5, INK), wing(0, "#f6f9fb"))


def crossing(start, end, share, seconds):
    """Goes from start to end and begins again, with `share` of the way done at time 0."""
    here = [a + (b - a) * share for a, b in zip(start, end)]
    wrap = seconds * (1 - share)
    return [{"t": 0, "at": here}, {"t": wrap, "at": end}, {"t": wrap + 0.001, "at": start, "ease": "step"},
            {"t": seconds, "at": here}]


def sky():
    clouds = [(690, 0.95, 0.2, 235), (742, 0.7, 0.55, 200), (636, 0.6, 0.8, 215), (776, 0.85, 0.92, 170)]
    return idling(SKY_SECONDS, *[({"image": "home_cloud.png", "scale": size, "opacity": opacity},
                                  crossing([-110, y], [750, y], share, SKY_SECONDS))
                                 for y, size, share, opacity in clouds])


def ground_life():
    seconds = GROUND_SECONDS
    lights = [(x, 960 - y + 56 * size, size) for x, y, size in POSTS] + [(286, 520, 0.8), (374, 520, 0.8)]
    glows = [({"image": "home_glow.png", "at": [x, y], "scale": size, "additive": True},
              swing("opacity", 70, 220, (2, 3, 2.4)[n % 3], seconds)) for n, (x, y, size) in enumerate(lights)]
    glints = [({"image": "ui_sparkle.png", "at": [x, y], "scale": 0.3}, swing("opacity", 0, 230, period, seconds))
              for x, y, period in [(452, 290, 2), (620, 330, 3), (606, 268, 2.4)]]
    petals = [({"image": "home_petal.png", "scale": 0.7 + 0.5 * size},
               sorted(crossing([660, y], [-20, y - 260], 0.05 + n / 11, seconds) + swing("rotation", -70, 110, 3,
                                                                                         seconds),
                      key=lambda key: key["t"]))
              for n, (_, y, size) in enumerate(scatter(10, 0, 480, 1, 300, 4))]
    return idling(seconds, *glows, *glints, *petals)


def patrol():
    seconds = GROUND_SECONDS

    def beat(side):
        far, near = {"at": [328 + 9 * side, 412], "scale": 0.62}, {"at": [312 + 18 * side, 252], "scale": 1}
        walk = [{"t": 0, **far}, {"t": seconds / 2, **near}, {"t": seconds, **far}]
        return ({"displays": ["home_sentry_1.png", "home_sentry_2.png"], "anchor": "bottom"},
                sorted(walk + flipbook(2, 0.3, seconds), key=lambda key: key["t"]))

    return idling(seconds, beat(-1), beat(1))


def declare(out):
    out.picture("home_cloud.png", canvas(190, 76, cloud(84, 44, 1, "#fffaf0", 1)))
    out.picture("home_glow.png", canvas(72, 72, halo(36, 36, 36, "#ffa040")))
    out.picture("home_petal.png", canvas(14, 10, path("M1 5Q6-2 13 3L10 5L13 7Q6 12 1 5Z", shaded("#fbbccb"))))
    out.picture("home_fire.png", canvas(56, 56, flame(28, 42, 0.36)))
    for number, stride in enumerate((0, 3), 1):
        out.picture(f"home_sentry_{number}.png", sentry(stride))
    for number, lift in enumerate((1, 0.55, -0.3, -0.9, -0.35, 0.5), 1):
        out.picture(f"pigeon_{number}.png", pigeon(lift))

    for name, (color, word) in BANNERS.items():
        frames = [f"home_banner_{name}_{n + 1}.png" for n in range(BANNER_FRAMES)]
        for n, frame in enumerate(frames):
            out.picture(frame, waving_banner(color, word, n * math.tau / BANNER_FRAMES))
        seconds = BANNER_FRAMES * 0.125
        out.json(f"ani/home_banner_{name}.json", idling(
            seconds, ({"displays": frames, "anchor": [0.1, 0]}, flipbook(BANNER_FRAMES, 0.125, seconds))))

    out.json("ani/home_sky.json", sky())
    out.json("ani/home_life.json", ground_life())
    out.json("ani/home_patrol.json", patrol())
    out.json("ani/home_junk.json", idling(4, ({"image": "home_junk.png"}, swing("rotation", -2, 2, 4, 4))))
    out.json("ani/home_fire.json", idling(
        0.5, ({"image": "home_fire.png", "anchor": [0.5, 0.25]}, swing("scale", [1.05, 0.88], [0.92, 1.15], 0.5, 0.5))))
