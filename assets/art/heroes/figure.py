"""Puts the parts together into a standing figure, with the origin between its feet."""

from typing import NamedTuple

from drawing import *

from .faces import beard_and_mouth, face, features
from .hair import STYLES
from .hats import HATS
from .outfits import OUTFITS, WORN_BEHIND, WORN_IN_FRONT
from .pen import *
from .weapons import WEAPONS, shield

HEAD_Y = -246
SHOULDER_Y = -182
HEADGEAR = {**STYLES, **HATS}


class Pose(NamedTuple):
    """Arms are (elbow, hand), both given as if on the left of the picture."""

    weapon_arm: tuple
    free_arm: tuple
    angle: float
    tilt: float  # of the head
    grip: tuple = None  # where the weapon's origin lies, if not in the hand


ON_HIP = ((-86, -148), (-50, -124))
HELD_OUT = ((-72, -144), (-104, -150))
AT_WAIST = ((-66, -140), (-26, -136))
POSES = {
    "planted": Pose(((-74, -146), (-104, -152)), ON_HIP, -4, 3),
    "across": Pose(((-78, -140), (-50, -96)), ((-86, -146), (-52, -166)), 55, -4, (-26, -112)),
    "raised": Pose(((-84, -164), (-104, -204)), ON_HIP, -10, 4),
    "lowered": Pose(((-74, -152), (-62, -122)), ((-80, -146), (-34, -150)), -142, -3),
    "paired": Pose(HELD_OUT, HELD_OUT, -13, 0),
    "aiming": Pose(((-82, -166), (-114, -160)), ((-82, -146), (-24, -150)), 6, -4),
    "held": Pose(((-74, -136), (-46, -132)), AT_WAIST, -24, 3),
    "offered": Pose(((-70, -142), (-100, -160)), AT_WAIST, -8, -3),
}


def _girth(look):
    return 1.22 if "stout" in look.extras else 0.82 if look.female and look.outfit != "dress" else 1


def _wide_sleeve(look, shoulder, elbow, hand):
    (sx, sy), (ex, ey), (hx, hy) = shoulder, elbow, hand
    wrist = hx + (8 if hx < ex else -8)
    armpit = ex - 14 if hx > ex else ex + 22
    cuff = f"{wrist} {hy - 11}Q{wrist - 3} {hy + 30} {wrist + 2} {hy + 64}"
    drape = f"M{ex} {ey - 10}L{cuff}Q{ex} {ey + 62} {armpit} {ey}Z"
    return [cord(f"M{sx} {sy}Q{ex + 4} {ey - 20} {ex} {ey}", look.main, 20 if look.female else 26),
            cloth(drape, look.main),
            cord(f"M{cuff}", look.second, 6)]


def _fitted_sleeve(look, shoulder, elbow, hand):
    width = 25 * _girth(look)
    armoured = look.outfit in ("armour", "war_robe")
    forearm = through([elbow, hand])
    plates = [metal("M-34 6Q-40 22-34 30Q-12 30 4 14Z", look.metal),
              metal("M10-16Q-26-24-38 12Q-14 20 12 6Z", look.metal),
              curve("M-35 10Q-14 17 10 4", look.trim, 3), stud(-13, -3, 5.5, look.trim)]
    return [cord(through([shoulder, elbow]), look.skin if look.outfit == "bare" else look.main, width),
            cord(forearm, look.metal if armoured else darken(look.second, 0.3), width * 0.76), sheen(forearm, 5),
            armoured and group(plates, at=(shoulder[0], shoulder[1] - 4), scale=_girth(look))]


def _arm(look, elbow, hand):
    flowing = look.outfit in ("robe", "dress")
    shoulder = (-34 if look.outfit == "dress" else -44 * _girth(look), SHOULDER_Y)
    return (_wide_sleeve if flowing else _fitted_sleeve)(look, shoulder, elbow, hand)


def _hand(look, position):
    return group(inked("M-11-7Q0-15 11-7Q14 2 9 10Q0 14-9 10Q-14 2-11-7Z", look.skin, 2),
                 crease("M-10-2H2M-10 4H2", look.skin, 1.2), at=position, scale=0.8 if look.female else 1)


def _limbs(look, pose, weapon):
    """(both arms, both hands with what they hold)."""
    def flipped(*shapes):
        return group(shapes, scale=(-1, 1))

    def holding(hand):
        return [group(weapon, at=pose.grip or hand, rotate=pose.angle), _hand(look, hand)]

    free_hand = pose.free_arm[1]
    other = holding(free_hand) if pose is POSES["paired"] else _hand(look, free_hand)
    arms = [_arm(look, *pose.weapon_arm), flipped(_arm(look, *pose.free_arm))]
    hands = [holding(pose.weapon_arm[1]), flipped(other),
             "shield" in look.extras and group(shield(look), at=(68, -124))]
    return (flipped(arms), flipped(hands)) if look.left_handed else (arms, hands)


def _worn(look, extras):
    return [draw(look) for name, draw in extras.items() if name in look.extras]


def _pose(look, poses):
    chosen = look.extras & POSES.keys()
    return POSES[min(chosen) if chosen else poses[look.variant % len(poses)]]


def figure(look, armed=True):
    """Unarmed, nothing is held in front of the face, which suits a portrait."""
    weapon, poses = WEAPONS[look.weapon]
    pose = _pose(look, poses) if armed else Pose(ON_HIP, ON_HIP, 0, 0)
    arms, hands = _limbs(look, pose, weapon(look))
    behind, on_top = HEADGEAR[look.headgear](look)
    head = {"at": (0, HEAD_Y), "rotate": pose.tilt}
    neck = inked("M-11-215V-200Q0-190 11-200V-215Z", darken(look.skin, 0.15))
    return join(_worn(look, WORN_BEHIND), group(behind, **head),
                group(OUTFITS[look.outfit](look), scale=(_girth(look), 1)), neck, arms, _worn(look, WORN_IN_FRONT),
                group(face(look), features(look), on_top, beard_and_mouth(look), **head), armed and hands)
