"""The duel's rows, its tug of war and its gauges."""

from drawing import *


def gauge(*colors):
    return canvas(240, 22, rect(1, 1, 238, 20, linear(*colors), r=9, stroke="#2a1808", sw=2))


def band_icon(word, color):
    return canvas(72, 72, medallion(36, 36, 33, color), text(word, 36, 38, 34, GOLD_LEAF, INK))


def declare(out):
    out.picture("images/bg_combat.png", landscape("war", banner(120, 620, word="战"), banner(520, 620, word="决")))
    out.picture("combat_split.png", canvas(600, 6, rect(0, 2, 600, 2, linear(alpha(GOLD, 0), GOLD, alpha(GOLD, 0), angle=0))))
    out.picture("combat_line_power.png", gauge("#ff9a48", "#c0401c"))
    out.picture("combat_line_int.png", gauge("#7ab0ff", "#2a50b8"))
    out.picture("combat_line_hp.png", gauge("#8cf07a", "#2f8d4a"))
    out.picture("combat_duel_row.png", canvas(300, 96, rect(2, 2, 296, 92, alpha(BLACK, 0.35), r=12)), slice=14)
    for band, (word, color) in enumerate((("血", JADE), ("智", AZURE), ("武", LACQUER))):
        out.picture(f"combat_band_{band}.png", band_icon(word, color))
