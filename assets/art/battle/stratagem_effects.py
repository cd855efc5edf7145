"""What a stratagem does to the whole field. The origin is the middle of the enemy's front row."""

from art.battle import hit_effects as hit
from art.battle.motion import *

FIELD = 640
SECONDS = 0.9


def wash(tint):
    """Darkens the field, then colours a band across it."""
    return [particle("band", 0, SECONDS, scale=[11, 40], tint="#000000", opacity=120, hold=0.75),
            particle("band", 0, SECONDS, scale=[11, 1], grow=[11, 6], tint=tint, light=True, opacity=110, hold=0.7)]


def rockfall():
    def boulder(x, start):
        return [particle("rock", start, 0.26, (x + 60, 420), (x, 0), scale=1.5, spin=200, ease="in", hold=0.9),
                hit.smash(start + 0.24, (x, 0))]

    return [boulder(x, 0.16 * a) for x, a, _ in spread(3, FIELD - 60)]


def flood():
    waves = [particle("wave", 0.09 * n, 0.62, (-440, y), (340, y), scale=1.3, grow=2, ease="linear", hold=0.75)
             for n, y in enumerate((70, 10, -50))]
    return [waves, hit.spray(0.3, 16, FIELD, 190)]


def great_seal(tint, spin):
    return particle("trigrams", 0, 0.88, scale=3.4, grow=1.9, spin=spin, tint=tint, light=True, hold=0.7)


def declare(out):
    effects = {
        2001: ("#a07838", hit.arrows(30, FIELD, 170, 0.18, 0.44)),
        2002: ("#a06830", rockfall()),
        2003: (hit.EMBER, hit.fire(16, FIELD, 1.8)),
        2004: ("#4060e0", [hit.lightning(0.32 * a, (x, 50 * b - 40), 1.15) for x, a, b in spread(4, FIELD)]),
        2005: ("#2080e0", flood()),
        2006: ("#40b090", [hit.whirlwind(-300, 420, 1.7, SECONDS), hit.whirlwind(300, -420, 1.3, SECONDS)]),
        2007: ("#50a020", hit.poison(9, FIELD, 1.9)),
        2008: ("#40c060", [great_seal(hit.LIFE, 60), hit.rising("cross", 18, FIELD, 220, 1.5)]),
        2009: ("#d0a030", [great_seal(hit.GILDING, 90), particle("shield", 0.1, 0.75, scale=3.4, grow=1.7, ease="back")]),
        2010: ("#e03820", [hit.rising("streak", 18, FIELD, 260, 3, tint="#ffb060", light=True),
                           hit.rising("flag", 5, FIELD, 110, 1.3)]),
        2011: ("#7028c0", [great_seal(hit.HEX, -140), particle("talisman", 0.1, 0.75, scale=4, grow=2, ease="back")]),
        2012: ("#c09020", [[ring(0.12 * n, 0.5, "#ffe080", 0.4, 5) for n in range(4)], impact(0.05, hit.GILDING, 2.6),
                           hit.rising("ui_star.png", 10, FIELD, 170, 1.6, spin=260)]),
    }
    for number, (tint, sprites) in effects.items():
        out.json(f"ani/skill_{number}.json", armature("effect", wash(tint), sprites, end_event="effectEnd"))
