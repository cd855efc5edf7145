"""Nine-slice grounds: panels, rows, bars and the popup frame."""

from drawing import *

SIDE = 96
DARK_WOOD = linear("#57361f", "#3a2315", "#24140c")


def tile(*shapes):
    return canvas(SIDE, SIDE, shapes)


def edge(inset, fill=None, r=10, **style):
    return inset_rect(SIDE, SIDE, inset, fill, r, **style)


def wood():
    return tile(edge(1, DARK_WOOD, stroke="#140a05", sw=2), edge(3.5, r=8, stroke=GILT, sw=2),
                corners(SIDE, SIDE, 9, alpha(GOLD, 0.6), 0.7, 1.3))


def inset(color, rim):
    return tile(edge(1, color, 8, stroke=rim, sw=1.5),
                rect(2, 2, SIDE - 4, 10, linear(alpha(BLACK, 0.16), alpha(BLACK, 0)), r=7))


def popup():
    side = 160
    bracket = mirrored(path("M2 40V14Q2 2 14 2H40L34 10H22Q20 20 10 22V34Z", GILT, stroke="#3a220e", sw=1.3),
                       circle(11, 11, 3.2, RED, stroke="#3a220e", sw=1), x=side / 2)
    return canvas(side, side, inset_rect(side, side, 4, linear("#7c2a1e", "#4c1610"), 12, stroke="#1c0c06", sw=2),
                  inset_rect(side, side, 6.5, r=10, stroke=GOLD, sw=1.5),
                  inset_rect(side, side, 14, linear("#fbf1d8", PAPER, "#ead8ae"), 6, stroke=GOLD, sw=2),
                  inset_rect(side, side, 21, r=2, stroke=alpha(BRONZE, 0.3), sw=1),
                  corners(side, side, 21, "#bf9a58"), bracket, group(bracket, at=(0, side), scale=(1, -1)))


def wooden_bar():
    return tile(rect(0, 0, SIDE, SIDE, DARK_WOOD),
                [[rect(0, y, SIDE, 2, GOLD), rect(0, inner, SIDE, 1, alpha(BLACK, 0.6))]
                 for y, inner in ((0, 2), (SIDE - 2, SIDE - 3))])


def title_plate():
    scroll = group(curve("M0 0H-14C-30 0-30-17-19-16C-12-15-14-7-19-8M-8 0C-16 16-30 12-26 6", "#3a220e", 6.5),
                   curve("M0 0H-14C-30 0-30-17-19-16C-12-15-14-7-19-8M-8 0C-16 16-30 12-26 6", GILT, 3.5), at=(34, 33))
    return canvas(340, 64, mirrored(scroll, x=170), shadow(ribbon(170, 30, 290, 56), radius=1.5))


def declare(out):
    out.picture("panel_parchment.png", parchment(SIDE, SIDE), slice=26)
    out.picture("panel_wood.png", wood(), slice=26)
    out.picture("panel_dark.png", tile(edge(1, "#160d08c8", stroke=alpha(GOLD, 0.6), sw=1.5)), slice=14)
    out.picture("panel_inset.png", inset("#c9a86a55", alpha(BRONZE, 0.45)), slice=14)
    out.picture("panel_row.png", parchment(SIDE, SIDE, edge="#8a6234"), slice=26)
    out.picture("panel_row_lit.png", parchment(SIDE, SIDE, "#ffe7a4", RED), slice=26)
    out.picture("panel_popup.png", popup(), slice=48)
    out.picture("panel_bar.png", wooden_bar(), slice=6)
    out.picture("panel_pill.png", canvas(64, 32, inset_rect(64, 32, 1, "#120a06d0", 15, stroke=BRONZE, sw=1.5)),
                slice=(16, 15, 16, 15))
    out.picture("panel_field.png", inset("#fffaea", "#8a6234"), slice=14)
    out.picture("panel_selected.png", tile(edge(5, stroke=alpha("#ffd23c", 0.35), sw=9),
                                           edge(5, stroke="#ffe98a", sw=3.5)), slice=20)
    out.picture("plate_title.png", title_plate(), slice=(80, 0, 80, 0))
    out.picture("plate_name.png", canvas(160, 36, ribbon(80, 18, 160, 36, "#33200f")), slice=(26, 0, 26, 0))
    out.picture("plate_band.png", canvas(320, 40, rect(0, 0, 320, 40, fading(LACQUER, 0.95)),
                                         [rect(0, y, 320, 1.5, fading(GOLD, 1)) for y in (0, 38.5)]))
    out.picture("plate_shade.png", canvas(320, 40, rect(0, 0, 320, 40, fading("#120a06", 0.7))))
    out.picture("ui_divider.png", canvas(480, 12, rect(0, 5, 480, 2, fading("#a97c3a", 0.9)),
                                         star(240, 6, 6, "#a97c3a", points=4, inner=0.7)))
