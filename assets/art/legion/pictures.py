"""The legion's censer and the pictures of its five skills."""

from art.objects import arms
from art.symbols import crossed_swords, heart, open_book, stone_lock
from drawing import *

# By skill number: health, attack, defence, might, intellect.
SKILLS = (heart(), crossed_swords(), arms.shield("#b9c6d2", "#cf3a2b"), stone_lock(), open_book())


def censer():
    return canvas(220, 200, halo(110, 90, 90, PALE_GOLD, 0.35), cauldron(110, 186, 1.3))


def declare(out):
    out.picture("jt_censer.png", censer())
    for number, symbol in enumerate(SKILLS, 1):
        out.picture(f"images/juntuan_skills/guild_skill_{number}.png", icon(symbol, 84))
