"""The movements of a skill's effect that every battle screen plays: "effect" on a target or over the field, "attack"
on the one who uses it and "hit" on each target. The older screens wait for "end" and strike at "effect"; today's
wait for "effectEnd"."""

from art.armatures import movements
from art.battle.motion import *


def skill_armature(effect, tint, hit=None):
    windup = [glow(0, 0.45, tint, 1.8), ring(0.05, 0.35, tint, 0.4, 1.5)]
    return movements(effect=(effect, {"effect": 0.4, "end": 1, "effectEnd": 1}),
                     attack=(windup, {"end": 1}),
                     hit=(hit or effect, {"end": 1}))
