"""The guide's spot, ring and finger."""

from art.objects.materials import block, crease, solid
from drawing import *

SKIN = "#f2c79a"


def hand():
    """A hand pointing up, its tip at (0, -48), out of a red sleeve."""
    return [solid("M-8-40Q-8-50 0-50Q8-50 8-40V-4H-8Z", SKIN),
            solid("M-10-8Q-10-14-2-14H24Q32-14 32-4V20Q32 34 18 36H-4Q-16 34-18 20L-26 0Q-28-8-20-8Q-16-8-12 0Z", SKIN),
            crease("M8-2H28M8 10H28M8 22H26M8-14V30", SKIN), crease("M-4-40H4", SKIN),
            block(-10, 34, 38, 14, "#cf3a2b", 3), block(-10, 34, 38, 4, GOLD, 1)]


def finger(reach):
    """The tip lies in the picture's top-left corner, or `reach` short of it."""
    return canvas(104, 104, shadow(group(hand(), at=(40 + reach, 44 + reach), scale=0.84, rotate=-35)))


def declare(out):
    out.picture("images/circle.png", canvas(124, 124, circle(62, 62, 62, radial((0.85, WHITE), (1, alpha(WHITE, 0))))))
    out.picture("help_nav_ring.png", canvas(
        152, 152, glow(circle(76, 76, 58, stroke=PALE_GOLD, sw=3), radius=4),
        circle(76, 76, 66, stroke=GOLD, sw=4, dash="70 33.7"),
        [sparkle(*polar(76, 76, 64, angle), 11) for angle in range(0, 360, 90)]))
    out.picture("help_nav_finger_1.png", finger(0))
    out.picture("help_nav_finger_2.png", finger(10))
