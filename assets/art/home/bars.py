"""The bottom bar and the player bar."""

from art.objects.pictures import figure
from art.props import ingots
from drawing import *


def flag(color, side, angle):
    cloth = path("M0-96Q28-104 58-92L50-80L60-68L50-56L56-42Q26-52 0-42Z", shaded(color), stroke=PALE_GOLD, sw=3)
    return group(cloth, line(0, 0, 0, -100, GOLD, 5), circle(0, -102, 5, GILT), at=(-8, 52), rotate=angle,
                 scale=(1, 1) if side > 0 else (-0.75, 0.9))


BUTTONS = [
    ("主城", hall(0, 48, 0.58, storeys=2, color="#c9902e")),
    ("阵容", flag(JADE, -1, -10) + flag(RED, 1, 4) + text("帅", 24, -18, 34, CREAM, INK)),
    ("征战", group(figure("twin_swords steel red"), scale=1.08)),
    ("活动", lantern(-30, 14, 0.72) + lantern(14, -2, 1.15)),
    ("竞技", cauldron(0, 50, 0.8)),
    ("商城", ingots(0, 38, 0.64, 2) + sparkle(30, -30, 14)),
]


def button(label, symbol):
    return canvas(104, 92, shadow(group(symbol, at=(52, 34), scale=0.58), radius=1.5),
                  text(label, 52, 76, 23, CREAM, INK, 2.4))


def plank(width, height):
    grain = "".join(f"M{x:.0f} {y:.0f}q40 {3 - 6 * size:.1f} {70 + 90 * size:.0f} 0"
                    for x, y, size in scatter(height // 2, -60, 4, width, height - 8, 5))
    return rect(0, 0, width, height, linear("#55341e", "#3a2214", "#22130b")) + curve(grain, BLACK, 1, opacity=0.2)


def declare(out):
    out.picture("images/bottom_bar.png", canvas(
        640, 100, plank(640, 100), rect(0, 0, 640, 4, GILT), rect(0, 4, 640, 2, alpha(BLACK, 0.5)),
        [rect(107.5 + 106 * n, 14, 1, 78, linear(alpha(GOLD, 0), alpha(GOLD, 0.45), alpha(GOLD, 0)))
         for n in range(5)]))
    out.picture("images/player_bar.png", canvas(640, 50, plank(640, 50), rect(0, 48, 640, 2, GILT)))
    out.picture("bottom_selected.png", canvas(102, 90, button_face(102, 90), halo(51, 34, 40, PALE_GOLD, 0.55)))
    for number, (label, symbol) in enumerate(BUTTONS, 1):
        out.picture(f"bottom_btn_{number}.png", button(label, symbol))
