"""The legion's censer and the pictures of its five skills."""

from drawing import *

# By skill number: health, attack, defence, might, intellect.
SKILLS = ("❤️", "⚔️", "🛡️", "💪", "📖")


def censer():
    return canvas(220, 200, halo(110, 90, 90, PALE_GOLD, 0.35), cauldron(110, 186, 1.3))


def declare(out):
    out.picture("jt_censer.png", censer())
    for number, symbol in enumerate(SKILLS, 1):
        out.picture(f"images/juntuan_skills/guild_skill_{number}.png", icon(symbol, 84))
