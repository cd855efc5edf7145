"""Ink-wash scenery. Things that stand are placed by the middle of their foot."""

import math as _math
import random as _random

from .colors import CREAM, INK, WHITE, alpha, darken, lighten, mix
from .shapes import (circle, curve, ellipse, group, halo, join, line, linear, path, radial, scatter, shaded, smooth)


def _peak(x, foot, width, height, color, haze, dice):
    """One mountain: a wash that fades into the haze, an inked ridge and a few folds."""
    lean = dice.uniform(-0.25, 0.25)
    ridge = []
    for step in range(-9, 10):
        across = step / 9
        rise = (_math.cos(across * _math.pi) / 2 + 0.5) ** 0.85 * dice.uniform(0.88, 1.06)
        ridge.append((x + width * (across + lean * rise * 0.5 + dice.uniform(-0.02, 0.02)), foot - height * rise))
    ink = darken(color, 0.45)
    folds = "".join(smooth([(px, py + 6), (px + (px - x) * 0.02 + dice.uniform(-9, 9), py + height * 0.16),
                            (px + dice.uniform(-9, 9), py + height * 0.26),
                            (px + (px - x) * 0.3, py + height * dice.uniform(0.34, 0.5))])
                    for px, py in ridge[6:14:2])
    return join(path(smooth(ridge) + "Z", linear(color, (0.4, mix(color, haze, 0.3)), (0.85, mix(color, haze, 0.85)),
                                                 (1, alpha(haze, 0)))),
                curve(smooth(ridge), linear(alpha(ink, 0.55), (0.7, alpha(ink, 0))), 1.6),
                curve(folds, linear(alpha(ink, 0.3), alpha(ink, 0)), 1.6))


def hills(y, height, color="#5f8f88", haze="#eee4c8", width=640, seed=1, count=None):
    """A range across the picture that rises up to `height` above y and fades into `haze`."""
    dice = _random.Random(seed)
    count = count or max(3, round(width / max(height * 0.6, 70)))
    peaks = [((n + dice.uniform(-0.3, 0.3)) * width / (count - 1), height * dice.uniform(0.45, 1))
             for n in range(count)]
    return join(_peak(x, y, width / count * dice.uniform(0.95, 1.35), rise, color, haze, dice)
                for x, rise in sorted(peaks, key=lambda peak: -peak[1]))


def ground(y, bottom, color="#8fa862", width=640, seed=1, swell=14):
    """Rolling land from y down."""
    dice = _random.Random(seed)
    edge = [(n * width / 5, y + dice.uniform(-swell, swell)) for n in range(-1, 7)]
    return path(f"{smooth(edge)}V{bottom}H{-width}Z", linear(lighten(color, 0.18), (0.3, color), darken(color, 0.12)))


def water(y, bottom, color="#6fa3ad", width=640, seed=1):
    ripples = "".join(f"M{x:.0f} {top:.0f}q{8 + 9 * size:.0f} -5 {16 + 18 * size:.0f} 0t{16 + 18 * size:.0f} 0"
                      for x, top, size in scatter(int(bottom - y) // 9, -30, y + 8, width, bottom - y, seed))
    return (path(f"M0 {y}H{width}V{bottom}H0Z", linear(lighten(color, 0.45), color, darken(color, 0.25)))
            + curve(ripples, WHITE, 1.5, opacity=0.4))


def road(points, width=60, color="#e2cf9c"):
    """A winding track that widens from the first point to the last."""
    spread = [width * (0.2 + 0.8 * n / (len(points) - 1)) / 2 for n in range(len(points))]
    left = [(x - half, y) for (x, y), half in zip(points, spread)]
    right = [(x + half, y) for (x, y), half in zip(points, spread)]
    return path(smooth(left) + "L" + smooth(right[::-1])[1:] + "Z", color, stroke=alpha(darken(color), 0.4), sw=2)


def grass(x, y, width, height, color="#4f6b34", count=40, seed=1):
    """Tufts scattered over a box."""
    return curve("".join(f"M{px:.0f} {py:.0f}l-4 -6m4 6l0 {-7 - 4 * size:.0f}M{px:.0f} {py:.0f}l5 -7"
                         for px, py, size in scatter(count, x, y, width, height, seed)), color, 1.3, opacity=0.5)


def mist(x, y, width, height, color=WHITE, opacity=0.7):
    return ellipse(x, y, width / 2, height / 2, radial(alpha(color, opacity), alpha(color, 0)))


def cloud(x, y, scale=1, color=CREAM, opacity=0.9):
    """A curled cloud about 170 wide, centred on (x, y)."""
    ink = alpha(mix(color, "#8a6a48", 0.55), 0.7 * opacity)
    body = ("M-58 16C-80 16-80-12-58-11C-58-32-30-36-21-22C-12-44 24-40 26-16C42-25 58-13 54 1C68 6 82 5 96 0"
            "C84 18 58 20 36 17C24 28 2 26-6 19C-20 28-46 26-58 16Z")
    curls = "M-21-22C-30-6-14 6-3 0C6-6 0-17-8-12M-58-11C-44-10-42 6-53 5M26-16C34-2 24 10 15 6"
    return group(path(body, alpha(color, opacity), stroke=ink, sw=1.6), curve(curls, ink, 1.6), at=(x, y), scale=scale)


def sun(x, y, radius=44, color="#dc5a3c"):
    return halo(x, y, radius * 3.2, color, 0.4) + circle(x, y, radius, linear(lighten(color, 0.15), color))


def birds(x, y, count=5, color=INK, seed=1):
    return join(group(curve("M-9-2Q-4-6 0 1Q4-7 10-4", color, 1.7, opacity=0.65), at=(px, py), scale=0.6 + size * 0.5)
                for px, py, size in scatter(count, x - 60, y - 25, 120, 50, seed))


def pine(x, y, scale=1, color="#2f5a44", flip=False):
    """A bent pine about 150 tall."""
    def needles(px, py, size):
        pad = "M-40 4Q-42-6-28-8Q-24-19-9-16Q2-25 14-16Q28-18 30-7Q44-5 40 4Q20 10 0 7Q-22 11-40 4Z"
        return group(path(pad, shaded(color, 0.22), stroke=darken(color, 0.5), sw=1.4),
                     curve("M-22 2l-6-6m6 6l1-9m21 7l-6-9m6 9l5-10m16 12l0-9m0 9l8-6", lighten(color, 0.3), 1,
                           opacity=0.6), at=(px, py), scale=size)

    trunk = "M-10 0C0-30-16-52-4-80C4-98 12-108 6-132L11-132C20-106 12-94 6-76C-2-52 14-30 10 0Z"
    return group(ellipse(0, 0, 34, 6, INK, opacity=0.18), curve("M0-62Q-20-66-36-78M4-84Q24-82 40-96", "#4a3222", 4),
                 path(trunk, "#5c3e28", stroke=INK, sw=1.3),
                 needles(-36, -78, 0.8), needles(40, -96, 0.85), needles(-14, -112, 0.75), needles(10, -134, 0.9),
                 at=(x, y), scale=(-scale if flip else scale, scale))


def tree(x, y, scale=1, color="#5d8a48", seed=1):
    """A leafy tree about 120 tall; pink makes it a peach in bloom."""
    crown = [circle(px, py + abs(px) * 0.35, 13 + 8 * size, mix(darken(color, 0.2), lighten(color, 0.25), -py / 60 - 1))
             for px, py, size in sorted(scatter(22, -42, -112, 84, 46, seed), key=lambda spot: -spot[1])]
    flecks = [circle(px, py, 1.4 + 1.6 * size, lighten(color, 0.6), opacity=0.8)
              for px, py, size in scatter(22, -44, -112, 88, 58, seed + 1)]
    return group(ellipse(0, 0, 38, 7, INK, opacity=0.18), curve("M0-2Q5-30-2-64", "#54382a", 9),
                 curve("M2-30Q16-40 24-64M0-36Q-16-44-24-62", "#54382a", 5), crown, flecks, at=(x, y), scale=scale)


def bamboo(x, y, height=260, color="#4c7a4a", lean=0, seed=1):
    joints = [line(0, -top, 0, -top - 35, color, 6) for top in range(0, int(height), 42)]
    leaves = [group(path("M0 0Q18-8 46 0Q18 6 0 0Z", darken(color, 0.3 * size)), at=(0, top),
                    rotate=(20 if side > 0 else 160) + 36 * fan * (0.6 + size))
              for side, top, size in scatter(int(height) // 40, -1, -height, 2, height * 0.65, seed)
              for fan in (-1, 0, 1)]
    return group(joints, leaves, at=(x, y), rotate=lean)


def rock(x, y, scale=1, color="#8b8d80"):
    ink = darken(color, 0.55)
    return group(path("M-40 0L-34-22L-16-30L-6-48L18-42L28-22L38-16L44 0Z", shaded(color), stroke=ink, sw=1.6),
                 curve("M-16-30L-8-14L-12-2M18-42L12-24L20-8", ink, 1.3, opacity=0.6), at=(x, y), scale=scale)


def flame(x, y, scale=1, color="#f0641e"):
    """A fire about 90 tall."""
    tongue = ("M0 0C-34 0-38-30-22-52C-20-42-16-38-12-36C-16-58-4-76 8-90"
              "C6-68 22-62 22-44C26-46 28-52 28-56C42-30 32 0 0 0Z")
    return group(halo(0, -34, 70, color, 0.5), path(tongue, linear(darken(color, 0.1), lighten(color, 0.15))),
                 group(path(tongue, linear("#ffc83c", CREAM)), scale=0.58), at=(x, y), scale=scale)
