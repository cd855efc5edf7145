"""What a hero is hit or helped with, and the glow in which it gathers itself. The origin is the middle of its card."""

from art.armatures import armature
from art.battle.motion import *
from art.battle.skill_movements import skill_armature

STEEL_LIGHT, EMBER, VENOM, LIFE, GILDING, HEX = "#80c0ff", "#ff7a28", "#74e030", "#70f088", "#ffd860", "#b45cff"


def blade():
    def cut(start, angle):
        return [particle("slash", start, 0.3, toward(angle + 90, -46), toward(angle + 90, 16), scale=[0.3, width],
                         grow=[1.05, 0.6 * width], rotation=angle, tint=tint)
                for tint, width in (("#48a8ff", 1.2), (WHITE, 0.7))]

    return [cut(0.04, 42), cut(0.17, 138), impact(0.19, STEEL_LIGHT, 0.7)]


def spear():
    thrusts = [particle("thrust", start, 0.26, toward(angle, -190), toward(angle, -50), scale=0.9, rotation=angle,
                        tint="#fff2c8") for start, angle in ((0, 52), (0.1, -58))]
    return [thrusts, impact(0.1, GILDING), ring(0.18, 0.3, GILDING, grow=1.2)]


def arrows(count=6, width=110, depth=70, fall=0.16, within=0.26):
    def shot(x, y, start):
        return [sprite("arrow", key(start, at=rounded((x + 90, y + 300)), opacity=0), key(start + 0.03, opacity=255),
                       key(start + fall, at=rounded((x, y))), key(start + fall + 0.16, opacity=255),
                       key(start + fall + 0.26, opacity=0), anchor="bottom", rotation=17, opacity=0, scale=0.8),
                particle("burst", start + fall, 0.16, (x, y), scale=0.2, grow=0.55, tint=GILDING, light=True)]

    return [shot(x, depth * (b - 0.6), within * a) for x, a, b in spread(count, width)]


def smash(start=0.1, at=(0, 0)):
    debris = [particle("rock", start, 0.45, at, toward(angle, 80 + 60 * a, at), scale=0.18 + 0.24 * b, spin=300)
              for angle, a, b in spread(8, 360)]
    dust = [particle("smoke", start, 0.55, (at[0], at[1] - 40), (at[0] + x, at[1] - 40 + 30 * a), scale=0.5, grow=1.1,
                     tint="#c8a878", opacity=210) for x, a, _ in spread(4, 220)]
    return [dust, ring(start, 0.4, "#ffc070", grow=2, at=at), debris, impact(start, "#ffb050", 1.2, at)]


def fire(count=7, width=130, size=1):
    flames = [particle("flame", 0.22 * a, 0.5, (x, -70), (x * 0.8, size * (50 * b - 5)), scale=0.5 * size,
                       grow=size * (1 + 0.6 * b)) for x, a, b in spread(count, width)]
    embers = [particle("ui_glow.png", 0.1 + 0.2 * a, 0.45, (x, -20), (x * 1.3, size * (90 + 70 * b)), scale=0.16,
                       tint="#ffd060",
                       light=True) for x, a, b in spread(count, width, 2)]
    return [glow(0, 0.7, EMBER, [width / 50, 2.4 * size]), flames, embers]


def lightning(start=0, at=(0, 0), size=0.8):
    strikes = [particle("bolt", start + 0.12 * n, 0.2, (at[0], at[1] - 20), scale=[size * side, size], anchor="bottom")
               for n, side in enumerate((1, -1, 1))]
    return [glow(start, 0.55, "#6a8cff", 2.6, at), strikes, impact(start + 0.05, "#b8d0ff", 1.1, at),
            ring(start + 0.25, 0.3, "#8fb0ff", at=at)]


def spray(start, count, width, rise):
    return [particle("bubble", start + 0.15 * a, 0.4, (x * 0.6, -10), (x * 1.2, rise * (0.3 + b)), scale=0.3 + 0.4 * a,
                     tint="#c8f0ff") for x, a, b in spread(count, width)]


def water():
    return [particle("wave", 0, 0.55, (-110, -50), (30, 10), scale=0.45, grow=1.05, rotation=-14, spin=26),
            ring(0.22, 0.4, "#60c0ff", [0.3, 0.15], [1.8, 0.8], (0, -50)), spray(0.2, 10, 170, 100)]


def whirlwind(x=0, travel=0, size=1, life=0.7):
    def turn(n):
        width = size * (0.35 + 0.13 * n)
        y = size * (30 * n - 75)
        sways = [key(life * step / 8, at=rounded((x + travel * step / 8 + 12 * (-1) ** (step + n), y)),
                     scale=[round(width * (1 - 0.2 * ((step + n) % 2)), 2), 0.8 * size], ease="in_out")
                 for step in range(9)]
        fades = [key(0.04 + 0.025 * n, opacity=235), key(life * 0.7, opacity=235), key(life, opacity=0)]
        return sprite("gust", *sorted(sways + fades, key=lambda each: each["t"]), opacity=0, tint="#d0ffe8")

    leaves = [particle("leaf", 0.3 * life * a, 0.6 * life, (x + travel * 0.3 * a - side, -60 * size),
                       (x + travel * (0.6 + 0.3 * a) + side, size * (20 + 90 * b)), spin=540)
              for side, a, b in spread(7, 220)]
    return [[turn(n) for n in range(6)], leaves]


def poison(count=4, width=120, size=1):
    clouds = [particle("smoke", 0.15 * a, 0.6, (x * 0.7, -40), (x, 50 * b - 10), scale=0.5 * size, grow=1.3 * size,
                       spin=50,
                       tint=VENOM if a > 0.4 else "#7a40a8", opacity=220) for x, a, b in spread(count, width)]
    bubbles = [particle("bubble", 0.3 * a, 0.45, (x, -50), (x, size * (30 + 70 * b)), scale=0.3, grow=0.6 + 0.5 * b,
                        tint="#b8ff70")
               for x, a, b in spread(count * 2, width)]
    return [clouds, bubbles, particle("skull", 0.15, 0.6, to=(0, 46), scale=0.6 * size, grow=1.2 * size,
                                      tint="#d0ffb0")]


def rising(picture, count, width, rise, scale=1, **look):
    return [particle(picture, 0.28 * a, 0.5, (x, -70 + 40 * b), (x, rise * (0.4 + 0.6 * b)),
                     scale=scale * (0.6 + 0.5 * a),
                     ease="linear", **look) for x, a, b in spread(count, width)]


def heal():
    return [glow(0, 0.75, LIFE, [1.8, 2.6], opacity=190), ring(0, 0.6, LIFE, [0.4, 0.15], [1.3, 0.45], (0, -80)),
            rising("cross", 7, 130, 110)]


def shield():
    return [glow(0.1, 0.6, GILDING, 2.2, opacity=170), ring(0, 0.6, GILDING, 2.2, 1.2),
            particle("trigrams", 0, 0.7, scale=1.4, grow=0.85, spin=90, tint=GILDING, light=True),
            particle("shield", 0.15, 0.55, scale=1.3, grow=0.75, ease="back")]


def rally():
    flags = [particle("flag", 0.05, 0.65, (side * 60, -50), (side * 66, 30), scale=[side * 0.4, 0.4],
                      grow=[side * 0.65, 0.65],
                      spin=side * 14) for side in (-1, 1)]
    return [glow(0, 0.7, "#ff4828", [1.8, 2.8]), rising("streak", 8, 140, 130, 1.8, tint="#ffb060", light=True), flags]


def curse():
    return [particle("ui_glow.png", 0, 0.75, scale=2.4, tint="#200438"),
            particle("trigrams", 0, 0.75, (0, 100), (0, -30), scale=[1.3, 0.8], grow=[0.85, 0.55], tint=HEX),
            [particle("streak", 0.3 * a, 0.4, (x, 100), (x, -70), scale=1.6, tint=HEX, light=True)
             for x, a, _ in spread(7, 130)]]


def stun():
    stars = [particle("ui_star.png", 0.12, 0.5, (0, 20), toward(angle, 100, (0, 20)), scale=0.6, grow=0.9 + 0.4 * a,
                      spin=260)
             for angle, a, _ in spread(6, 300)]
    return [[ring(0.1 * n, 0.38, "#ffe080", grow=1.9) for n in range(3)], impact(0.05, GILDING), stars]


def charm():
    petals = [particle("petal", 0.25 * a, 0.55, (x - 60, 100 - 60 * b), (x + 40, -80 * b), spin=400,
                       scale=0.8 + 0.5 * a,
                       ease="linear") for x, a, b in spread(12, 150)]
    return [glow(0, 0.75, "#ff70b0", 2.2, opacity=170), petals,
            particle("heart", 0.12, 0.6, to=(0, 40), scale=0.4, grow=1.3, ease="back")]


def charge(tint, emblem):
    """Light gathers, then bursts. It lasts long enough for the move's name to be read, and stays small because it
    tilts with the card, which is dear to draw."""
    gathering = [particle("streak", 0.36 * a, 0.28, toward(angle, 200), toward(angle, 70), scale=1.3, grow=0.5,
                          rotation=angle,
                          tint=tint, light=True, ease="in") for angle, a, _ in spread(14, 360)]
    return [glow(0, 0.8, tint, 2.5), emblem, ring(0.1, 0.45, tint, 2.1, 0.9), gathering,
            ring(0.58, 0.22, WHITE, 1, 2.4)]


TINTS = {fire: EMBER, poison: VENOM, heal: LIFE, curse: HEX, blade: STEEL_LIGHT}


def declare(out):
    hits = {1029: blade, 1014: spear, 1001: arrows, 1002: smash, 1003: fire, 1004: lightning, 1005: water,
            1006: whirlwind,
            1007: poison, 1008: heal, 1009: shield, 1010: rally, 1011: curse, 1012: stun, 1013: charm}
    # The older screens' further moves look like these.
    hits.update({1015: blade, 1016: spear, 1017: smash, 1018: fire, 1019: lightning, 1020: water, 1021: whirlwind,
                 1022: poison, 1023: heal, 1024: shield, 1025: rally, 1026: curse, 1027: stun, 1028: charm})
    for number, effect in hits.items():
        out.json(f"ani/skill_{number}.json", skill_armature(effect(), TINTS.get(effect, GILDING)))

    charges = {
        1000: ring(0, 0.26, "#8a7038", 1.7, 1.1),
        1001: charge(EMBER, particle("ui_rays.png", 0, 0.75, scale=0.6, grow=0.95, spin=80, tint=EMBER, light=True)),
        1002: charge("#7a98ff", particle("trigrams", 0, 0.75, scale=1, grow=1.55, spin=160, tint="#a8c8ff")),
        1003: charge(LIFE, rising("ui_sparkle.png", 12, 260, 170, light=True)),
    }
    for number, sprites in charges.items():
        out.json(f"ani/in_{number}.json", armature("in", sprites, end_event="inEnd"))
