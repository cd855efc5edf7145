"""The forge in which equipment is enhanced."""

from art.objects.pictures import figure
from drawing import *

FIRE = "#f0641e"
IRON = "#565c66"


def bricks():
    for row in range(14):
        for column_ in range(9):
            shade = 0.06 * ((row * 7 + column_ * 3) % 4)
            yield rect(column_ * 80 - 40 * (row % 2) + 2, row * 34 + 2, 76, 30, darken("#5b3a2a", 0.25 + shade), r=3)


def furnace():
    mouth = "M176 470V300C176 140 464 140 464 300V470Z"
    return [path(mouth, "#1c0d08", stroke="#2a1a12", sw=46), path(mouth, stroke="#86664c", sw=36, dash="44 5"),
            clip(path(mouth), rect(150, 150, 340, 330, linear("#2a0d06", "#a8320e", "#ffb03c")),
                 flame(222, 470, 2.3), flame(420, 470, 2.4), flame(320, 480, 3.2))]


def anvil(x, y):
    metal = linear(lighten(IRON, 0.45), IRON, darken(IRON, 0.55))
    return group(ellipse(0, 122, 130, 14, alpha(BLACK, 0.5)),
                 rect(-84, 76, 168, 50, shaded(WOOD), r=8, stroke=INK),
                 path("M-150 0H112V26C70 30 48 40 48 56L74 78H-74L-48 56C-48 40-70 34-92 30C-116 26-138 16-150 0Z",
                      metal,
                      stroke=INK, sw=3),
                 line(-134, 4, 106, 4, "#ffd9a0", 4, opacity=0.8), at=(x, y))


def wares():
    for picture, x, y in (("twin_swords steel gold", 72, 322), ("shield bronze red", 568, 322),
                          ("armour iron red", 82, 432), ("hammer iron red", 556, 430)):
        yield shadow(group(figure(picture), at=(x, y), scale=0.95))


def forge():
    embers = (circle(x, y, 2.2, "#ffc860", opacity=0.8) for x, y, *_ in scatter(46, 110, 160, 420, 260, seed=4))
    return canvas(640, 960, rect(0, 0, 640, 960, "#1e130d"), bricks(), furnace(),
                  rect(0, 452, 640, 508, linear("#4a3222", "#160d08")), halo(320, 330, 330, FIRE, 0.45),
                  lantern(66, 196), lantern(574, 196), anvil(330, 352),
                  wares(), embers, vignette(640, 960))


def sparks():
    return canvas(240, 240, halo(120, 120, 118), rays(120, 120, 118),
                  (sparkle(*polar(120, 120, 70 + 14 * (n % 3), n * 36), 12, PALE_GOLD) for n in range(10)))


def declare(out):
    out.picture("images/bg_forge.png", forge())
    out.picture("forge_sparks.png", sparks())
