"""Three pictures of every hero type: the whole figure, the small icon and the bust shown in battle."""

from content import roster
from drawing import *

from .figure import HEAD_Y, figure
from .look import look_of

FIGURE_SIZE = (350, 400)
ICON_SIDE = 88
BUST_SIZE = (120, 140)


def brush_ring(look):
    """One sweep of a dry brush around the figure, in its own colour."""
    def stroke(radius, start, sweep, width, opacity):
        steps = [n / 24 for n in range(25)]
        edges = [[polar(0, -205, radius + side * width * (4 * along * (1 - along)) ** 0.6 * (1 - along * 0.6),
                        start + sweep * along) for along in steps] for side in (1, -1)]
        return path(smooth(edges[0]) + "L" + smooth(edges[1][::-1])[1:] + "Z", lighten(look.main, 0.2), opacity=opacity)

    return [stroke(136, 120, 300, 20, 0.5),
            [stroke(radius, 110 + lag, 200 + 120 * size, 2.4, 0.6)
             for radius, lag, size in scatter(7, 112, 0, 52, 70, look.variant)]]


def aura(look):
    """Light behind the figure, which grows with the grade."""
    color = lighten(GRADE_COLORS[look.grade], 0.35) if look.grade < 5 else "#ffb43c"
    wheel = [rays(0, -220, 170, color, 18), circle(0, -236, 112, stroke=alpha(PALE_GOLD, 0.85), sw=3),
             circle(0, -236, 121, stroke=alpha(GOLD, 0.8), sw=4, dash="1 12"),
             [sparkle(x, y, 7 + 8 * size, PALE_GOLD) for x, y, size in scatter(7, -155, -370, 310, 300, look.variant)]]
    return [halo(0, -210, 175, color, 0.14 * look.grade), look.grade >= 4 and brush_ring(look),
            (look.exalted or look.grade == 5) and wheel]


def whole_figure(look):
    width, height = FIGURE_SIZE
    clouds = look.grade == 5 and mirrored(cloud(96, -10, 0.72, "#ffeec0", 0.95))
    return canvas(width, height, group(aura(look), mist(0, -3, 250, 24, BLACK, 0.5), figure(look), clouds,
                                       at=(width / 2, height - 10)))


def portrait(look, body, width, height, scale, eye_level):
    light = look.exalted and rays(width / 2, eye_level, width * 0.7, PALE_GOLD, 12, 1)
    return canvas(width, height, clip(rect(0, 0, width, height, BLACK, r=7), light,
                                      group(body, at=(width / 2, eye_level - HEAD_Y * scale), scale=scale)))


def declare_portraits(out, icon, look):
    body = figure(look, armed=False)
    out.picture(f"items/{icon}-1.png", portrait(look, body, ICON_SIDE, ICON_SIDE, 0.54, 47))
    out.picture(f"items/{icon}-2.png", portrait(look, body, *BUST_SIZE, 0.68, 72))


def declare(out):
    for hero in roster.hero_types():
        look = look_of(hero)
        out.picture(f"items/{hero.id}.png", whole_figure(look))
        declare_portraits(out, hero.id, look)
