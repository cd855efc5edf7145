"""The guide's spot, ring and finger."""

from drawing import *


def finger(reach):
    """The tip lies in the picture's top-left corner, or `reach` short of it."""
    return canvas(104, 104, shadow(emoji("👆", 40 + reach, 44 + reach, 84, rotate=-35)))


def declare(out):
    out.picture("images/circle.png", canvas(124, 124, circle(62, 62, 62, radial((0.85, WHITE), (1, alpha(WHITE, 0))))))
    out.picture("help_nav_ring.png", canvas(
        152, 152, glow(circle(76, 76, 58, stroke=PALE_GOLD, sw=3), radius=4),
        circle(76, 76, 66, stroke=GOLD, sw=4, dash="70 33.7"),
        [sparkle(*polar(76, 76, 64, angle), 11) for angle in range(0, 360, 90)]))
    out.picture("help_nav_finger_1.png", finger(0))
    out.picture("help_nav_finger_2.png", finger(10))
