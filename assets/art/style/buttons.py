"""Buttons, tabs, the check box and progress bars."""

from drawing import *

BUTTON_COLORS = {"red": "#b02c20", "jade": "#2f8a68", "gold": "#dc9420", "wood": "#6a452a"}
BAR_COLORS = {"green": "#4cb84a", "red": "#dc3a2a", "gold": "#f0b42c"}


def signed(size, color, sign, sw):
    """A round button that bears path data drawn around the origin."""
    x, y = size / 2, size / 2 - 1
    return canvas(size, size, medallion(x, y, size / 2 - 2, color),
                  group(curve(sign, darken(color, 0.7), sw + 3), curve(sign, CREAM, sw), at=(x, y)))


def arrow(angle):
    head = path("M-13-22L17 0L-13 22L-5 0Z", GILT, stroke="#3a220e")
    return canvas(52, 52, group(head, at=(26, 26), rotate=angle))


def check_mark():
    tick = "M11 22L20 32L38 9"
    return curve(tick, "#123c24", 9) + curve(tick, "#48c060", 5.5)


def declare(out):
    for name, color in BUTTON_COLORS.items():
        out.picture(f"btn_{name}.png", button_face(96, 60, color), slice=(16, 14, 16, 16))
    out.picture("tab_normal.png", button_face(96, 56, "#43291a", 10, linear("#b08a48", "#6e4c1e")), slice=14)
    out.picture("tab_lit.png", button_face(96, 56, "#bc3222", 10), slice=14)
    # For captions in a dark ink of their own, which need a light face.
    out.picture("tab_paper.png", button_face(96, 56, "#b39466", 10, linear("#b08a48", "#6e4c1e")), slice=14)
    out.picture("tab_paper_lit.png", button_face(96, 56, "#f8e6b4", 10, linear("#e05a40", "#8e1f1a")), slice=14)

    out.picture("btn_close.png", signed(60, "#b02c20", "M-9-9L9 9M9-9L-9 9", 6))
    out.picture("btn_back.png", signed(60, "#b02c20", "M-4-14L-13-5L-4 3M-12-5H4C16-5 16 13 4 13H-4", 5))
    out.picture("btn_plus.png", signed(52, "#2f8a68", "M-10 0H10M0-10V10", 5.5))
    out.picture("btn_minus.png", signed(52, "#2f8a68", "M-10 0H10", 5.5))
    for name, angle in (("right", 0), ("left", 180)):
        out.picture(f"ui_arrow_{name}.png", arrow(angle))

    box = [inset_rect(44, 44, 3, GILT, 8, stroke="#3a220e", sw=1.5), inset_rect(44, 44, 7, linear("#d8c498", CREAM), 5)]
    out.picture("check_off.png", canvas(44, 44, box))
    out.picture("check_on.png", canvas(44, 44, box, check_mark()))

    out.picture("bar_track.png", canvas(64, 24, inset_rect(64, 24, 1, linear("#0e0805", "#33200f"), 10, stroke=GOLD,
                                                           sw=1.5)), slice=(11, 6, 11, 6))
    for name, color in BAR_COLORS.items():
        out.picture(f"bar_{name}.png", canvas(64, 18, rect(0, 0, 64, 18, shaded(color, 0.22), r=7),
                                              rect(4, 2, 56, 5, alpha(WHITE, 0.35), r=2.5)), slice=(8, 0, 8, 0))
