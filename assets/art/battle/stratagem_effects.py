"""What a stratagem does to the whole field. The origin is the middle of the enemy's front row."""

from art.battle import hit_effects as hit
from art.battle.motion import *
from art.battle.skill_movements import skill_armature

FIELD = 640
SECONDS = 0.9


def assault(tint, *sprites):
    """Over a band of colour across the enemy's row."""
    return [particle("band", 0, SECONDS, scale=[11, 1], grow=[11, 6], tint=tint, light=True, opacity=110, hold=0.7),
            *sprites]


def blessing(tint, picture, count, scale):
    """A stratagem that helps its own side plays at the same place as the others, so it fills the field evenly."""
    motes = [particle(picture, 0.4 * a, 0.5, (x, 760 * b - 440), (x, 760 * b - 300), scale=scale * 0.6, grow=scale)
             for x, a, b in spread(count, FIELD - 40)]
    return [particle("band", 0, SECONDS, scale=[11, 40], tint=tint, light=True, opacity=30, hold=0.7), motes]


def rockfall():
    def boulder(x, start):
        return [particle("rock", start, 0.26, (x + 60, 420), (x, 0), scale=1.5, spin=200, ease="in", hold=0.9),
                hit.smash(start + 0.24, (x, 0))]

    return [boulder(x, 0.16 * a) for x, a, _ in spread(3, FIELD - 60)]


def flood():
    waves = [particle("wave", 0.09 * n, 0.62, (-440, y), (340, y), scale=1.3, grow=2, ease="linear", hold=0.75)
             for n, y in enumerate((70, 10, -50))]
    return [waves, hit.spray(0.3, 16, FIELD, 190)]


def great_seal():
    return [particle("trigrams", 0, 0.88, scale=3.4, grow=1.9, spin=-140, tint=hit.HEX, light=True, hold=0.7),
            particle("talisman", 0.1, 0.75, scale=4, grow=2, ease="back")]


def declare(out):
    effects = {
        2001: assault("#a07838", hit.arrows(30, FIELD, 170, 0.18, 0.44)),
        2002: assault("#a06830", rockfall()),
        2003: assault(hit.EMBER, hit.fire(16, FIELD, 1.8)),
        2004: assault("#4060e0", [hit.lightning(0.32 * a, (x, 50 * b - 40), 1.15) for x, a, b in spread(4, FIELD)]),
        2005: assault("#2080e0", flood()),
        2006: assault("#40b090", hit.whirlwind(-300, 420, 1.7, SECONDS), hit.whirlwind(300, -420, 1.3, SECONDS)),
        2007: assault("#50a020", hit.poison(9, FIELD, 1.9)),
        2008: blessing("#40c060", "cross", 34, 1.5),
        2009: blessing("#d0a030", "shield", 14, 0.9),
        2010: blessing("#e03820", "flag", 14, 1.1),
        2011: assault("#7028c0", great_seal()),
        2012: assault("#c09020", [ring(0.12 * n, 0.5, "#ffe080", 0.4, 5)
                                  for n in range(4)], impact(0.05, hit.GILDING, 2.6),
                      hit.rising("ui_star.png", 10, FIELD, 170, 1.6, spin=260)),
        # The older screens' further stratagems.
        2013: assault("#a07838", hit.arrows(20, FIELD, 150, 0.2, 0.4), rockfall()),
        2014: assault(hit.EMBER, hit.fire(12, FIELD, 1.5), hit.lightning(0.2, (0, 0), 1.3)),
        2015: assault("#2080e0", flood(), hit.whirlwind(0, 0, 1.5, SECONDS)),
        2016: assault("#50a020", hit.poison(7, FIELD, 1.6), great_seal()),
        2017: blessing("#40c060", "cross", 24, 1.2),
        2018: blessing("#d0a030", "trigrams", 10, 1.1),
        2019: assault("#c09020", [ring(0.1 * n, 0.5, "#ffd060", 0.4, 5) for n in range(5)]),
        2020: assault("#7028c0", great_seal(), hit.rising("ui_star.png", 12, FIELD, 170, 1.4, spin=200)),
    }
    dusk = particle("band", 0, SECONDS, scale=[11, 40], tint="#000000", opacity=120, hold=0.75)
    for number, sprites in effects.items():
        out.json(f"ani/skill_{number}.json", skill_armature([dusk, sprites], "#ffd060", hit.impact(0.05, hit.GILDING)))
