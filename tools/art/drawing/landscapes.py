"""Whole backdrops."""

from typing import NamedTuple as _NamedTuple

from .colors import BLACK, WHITE, alpha, darken, mix
from .nature import birds, cloud, grass, ground, hills, mist, pine, rock, sun, water
from .shapes import canvas, circle, join, linear, radial, rect, scatter


class Mood(_NamedTuple):
    sky: str
    haze: str
    hill: str
    land: str
    tree: str
    sun: str
    specks: str = ""  # stars, snow, embers or petals


MOODS = {
    "day": Mood("#e9d9ae", "#f5ecd2", "#3f7f78", "#93ab66", "#2f5a44", "#dc5a3c"),
    "spring": Mood("#bcdcd8", "#fbefdc", "#4f9484", "#9cbc6c", "#3c6e48", "#ffe6a8", "#f6b4c0"),
    "dawn": Mood("#d9a6a0", "#fde6c0", "#62709a", "#a0a070", "#39544c", "#f0703c"),
    "dusk": Mood("#5a3a5c", "#f2a868", "#54395a", "#7c6644", "#33302e", "#ffd88a"),
    "night": Mood("#0c1430", "#3d5478", "#16264a", "#25404a", "#12262c", "#f6efcf", "#fff6dc"),
    "war": Mood("#2a0f10", "#c8582c", "#361816", "#54382a", "#241614", "#ffb050", "#ffb040"),
    "snow": Mood("#9fb2c4", "#eef2f4", "#62788e", "#e2e9ee", "#3c5654", "#fff8e8", "#ffffff"),
    "desert": Mood("#e0b578", "#f8e6b8", "#a4643c", "#d4b070", "#6c6a3a", "#fff3cc"),
    "ink": Mood("#eadcba", "#f3e6c8", "#6c6a60", "#e4d5b0", "#4a4c42", "#c4402e"),
}


def vignette(width, height, strength=0.45, color=BLACK):
    return rect(0, 0, width, height, radial((0.55, alpha(color, 0)), (1, alpha(color, strength)), radius=0.78))


def _sky(mood, width, line, seed):
    (x, y, _), = scatter(1, width * 0.2, line * 0.2, width * 0.6, line * 0.12, seed)
    tint = mix(mood.haze, mood.sky, 0.2)
    return join(rect(0, 0, width, line + 40, linear(mood.sky, (0.8, mood.haze))),
                sun(x, y, min(44, line * 0.13), mood.sun), cloud(x - 62, y + line * 0.08, 0.75, tint, 0.85),
                cloud((x + width * 0.52) % width, y - line * 0.04, 0.55, tint, 0.6),
                not mood.specks and birds(width - x, y + 40, seed=seed))


def _ranges(mood, width, line, seed):
    layers = [(line - 26, line * 0.58, 0.62), (line, line * 0.44, 0.32), (line + 24, line * 0.27, 0.04)]
    return join(hills(foot, rise, mix(mood.hill, mood.haze, distance), mood.haze, width, seed * 7 + n)
                for n, (foot, rise, distance) in enumerate(layers))


def _land(mood, width, height, line, seed):
    depth = height - line
    return join(ground(line + 8, height, mix(mood.land, mood.haze, 0.4), width, seed, 8),
                ground(line + depth * 0.2, height, mix(mood.land, mood.haze, 0.15), width, seed + 1),
                ground(line + depth * 0.55, height, mood.land, width, seed + 2, 22),
                grass(0, line + depth * 0.25, width, depth * 0.75, darken(mood.land, 0.4), int(depth / 9), seed),
                [pine(x, y, 0.16 + 0.14 * size, mix(mood.tree, mood.haze, 0.3), size > 0.5)
                 for x, y, size in scatter(width // 70, 0, line + 14, width, depth * 0.05, seed)])


def landscape(mood="day", *shapes, width=640, height=960, horizon=0.5, seed=1, river=False, trees=True):
    """Sky, three ranges of hills and open land (or a river) from `horizon` down, with `shapes` standing on it."""
    colors = MOODS[mood]
    line = height * horizon
    size = min(1.5, height / 640)
    stone = mix("#8b8d80", colors.land, 0.5)
    framing = [pine(width * 0.04, height * 0.9, size, colors.tree),
               rock(width * 0.1, height * 0.915, size * 0.7, stone),
               pine(width * 0.98, height * 0.8, size * 0.75, colors.tree, flip=True)]
    specks = [circle(x, y, 0.8 + 1.8 * bulk, colors.specks or WHITE, opacity=0.35 + 0.5 * bulk)
              for x, y, bulk in scatter(60, 0, 0, width, line * 0.45 if mood == "night" else height, seed)]
    return canvas(width, height, _sky(colors, width, line, seed), _ranges(colors, width, line, seed),
                  water(line + 8, height, mix("#4f8f9c", colors.sky, 0.4), width, seed) if river
                  else _land(colors, width, height, line, seed),
                  mist(width * 0.25, line + 4, width, 60, colors.haze),
                  mist(width * 0.85, line + 14, width, 44, colors.haze),
                  shapes, trees and not river and framing, colors.specks and specks,
                  vignette(width, height, 0.3, darken(colors.hill, 0.6)))
