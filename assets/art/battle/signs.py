"""The battle's other animations: status markers, the block, a death, and the banners of its start and end."""

from art.armatures import armature
from art.battle.motion import *

CYCLE = 1.2


def poisoned():
    return [[particle("bubble", 0.6 * a, 0.6, (x, -50), (x, 20 + 40 * b), scale=0.3, grow=0.75, tint="#a0f040",
                      ease="linear")
             for x, a, b in spread(6, 110)],
            sprite("skull", key(CYCLE / 2, scale=0.62, ease="in_out"), key(CYCLE, scale=0.5, ease="in_out"),
                   at=[46, 74],
                   scale=0.5, tint="#b8ff70")]


def stunned():
    def orbit(first):
        points = [toward(first + 30 * step, 1) for step in range(13)]
        return sprite("ui_star.png", *(key(CYCLE * step / 12, at=rounded((56 * x, 76 + 16 * y)),
                                           scale=round(1.15 - 0.25 * y, 2))
                                       for step, (x, y) in enumerate(points)))

    return [orbit(first) for first in (0, 120, 240)]


def silenced():
    return sprite("talisman", key(CYCLE / 2, rotation=9, ease="in_out"), key(CYCLE, rotation=-5, ease="in_out"),
                  at=[6, 56],
                  anchor="top", rotation=-5, scale=0.85)


def block():
    return [ring(0.05, 0.3, "#ffd860"), particle("shield", 0, 0.5, (0, -14), scale=1.2, grow=0.8, ease="back",
                                                 hold=0.7),
            particle("combat_block.png", 0.04, 0.5, (0, -46), (0, -60), hold=0.7)]


def death():
    smoke = [particle("smoke", 0.1 * a, 0.7, (x * 0.5, 20), (x, 30 + 70 * b), scale=0.8, grow=1.4, spin=60,
                      tint="#58504c")
             for x, a, b in spread(6, 150)]
    return [sprite("grave", key(0.15, opacity=0, y=50), key(0.32, opacity=255, y=0, ease="in"), opacity=0), smoke,
            particle("ui_glow.png", 0.1, 0.8, (0, 30), (0, 170), scale=0.7, grow=[0.3, 0.9], tint="#b0e0ff",
                     light=True)]


def castable():
    return [sprite("panel_selected.png", key(0.5, opacity=110), key(1, opacity=255), size=[84, 84], additive=True),
            [particle("ui_sparkle.png", 0.5 * a, 0.5, (x, -34), (x, 44), scale=0.5, light=True)
             for x, a, _ in spread(4, 80)]]


def start():
    def word(number, side):
        return sprite(f"combat_start_{number}.png", key(0.1, x=side * 420), key(0.3, x=side * 84, ease="in"),
                      key(0.36, x=side * 96, scale=1.15), key(0.46, x=side * 88, scale=1),
                      key(1, scale=1.04, opacity=255),
                      key(1.2, scale=1.8, opacity=0), at=[side * 420, 50])

    return [particle("band", 0, 1.2, (0, 50), scale=[11, 1], grow=[11, 4.4], tint="#300604", opacity=220, hold=0.85),
            particle("ui_rays.png", 0.3, 0.85, (0, 50), scale=0.8, grow=1.7, spin=40, light=True),
            word(1, -1), word(2, 1), impact(0.3, "#ffd860", 2, (0, 50))]


def victory():
    return [sprite("ui_rays.png", key(0.3, opacity=220), key(8, rotation=180), opacity=0, scale=0.7, y=20,
                   additive=True),
            sprite("combat_win.png", key(0.22, scale=0.92, opacity=255, ease="in"), key(0.34, scale=1), scale=2.6,
                   opacity=0),
            ring(0.2, 0.5, "#ffd860", 1, 4), sparks(0.22, "#ffd860", 16, 280)]


def defeat():
    return sprite("combat_lose.png", key(0.3, y=0, opacity=255, ease="in"), key(0.42, y=12, rotation=-3, ease="out"),
                  key(0.56, y=0, rotation=2, ease="in"), y=160, opacity=0)


def declare(out):
    for name, sprites in (("dot_1001", poisoned()), ("buff_1002", stunned()), ("dot_1002", silenced())):
        out.json(f"ani/{name}.json", armature("effect", sprites, duration=CYCLE, loop=True))
    out.json("ani/block.json", armature("effect", block()))
    out.json("ani/death.json", armature("effect", death()))
    out.json("ani/skill_enable.json", armature("effect", castable(), loop=True))
    out.json("ani/combat_start.json", armature("start", start(), end_event="end"))
    out.json("ani/combat_win.json", armature("show", victory()))
    out.json("ani/combat_lose.json", armature("show", defeat()))
