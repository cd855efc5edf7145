"""A hero's fragment: the face on a piece of a puzzle. Its large picture is the hero, whom the recruit popup shows."""

from art.heroes.figure import figure
from art.heroes.look import look_of
from art.heroes.pictures import ICON_SIDE, portrait, whole_figure
from content import objects, roster
from drawing import *

PUZZLE_PIECE = "M7 16H34C26 0 58 0 50 16H74V40C88 32 88 64 74 56V83H50C56 68 28 68 34 83H7V57C22 63 22 35 7 41Z"


def declare(out):
    for shard in objects.group("shard"):
        look = look_of(roster.hero_types()[shard.whole - 1])
        face = portrait(look, figure(look, armed=False), ICON_SIDE, ICON_SIDE, 0.46, 47)
        piece = [path(PUZZLE_PIECE, shaded(PAPER)), clip(path(PUZZLE_PIECE, BLACK), group(face, at=(-2, 0))),
                 curve(PUZZLE_PIECE, INK, 4), curve(PUZZLE_PIECE, PALE_GOLD, 1.6)]
        out.picture(f"items/{shard.icon}-1.png", canvas(ICON_SIDE, ICON_SIDE, piece))
        out.picture(f"items/{shard.icon}.png", whole_figure(look))
