"""The three recruitment offers, and the summoning that presents a hero."""

from art.heroes.cast import hero
from art.objects.pictures import figure
from drawing import *

CARD = (624, 228)
# (title, mood, shade, the heroes on the left, on the right and in the middle)
OFFERS = (("初级招募", "spring", "#12301f", ("周仓", "廖化", "关平")),
          ("中级招募", "night", "#0c1c40", ("黄月英", "黄盖", "赵云")),
          ("高级招募", "dusk", "#340c3c", ("貂蝉", "诸葛亮", "关羽")))
HERO_PLACES = ((66, 262, 0.62), (266, 262, 0.62), (166, 300, 0.76))
DAIS_Y = 715


def offer_card(mood, shade, names, seed):
    """A scene for the heroes on the left, which darkens under the texts on the right."""
    width, height = CARD
    return canvas(width, height, clip(
        inset_rect(width, height, 3, BLACK, 10),
        landscape(mood, width=width, height=height, horizon=0.72, seed=seed, trees=False),
        rays(164, 110, 240, PALE_GOLD, 16, 0.25 * seed), halo(164, 110, 150, PALE_GOLD, 0.2 * seed),
        rect(0, 0, width, height, linear((0.42, alpha(shade, 0)), (0.56, alpha(shade, 0.82)), alpha(shade, 0.92),
                                         angle=0)),
        cloud(590, 34, 0.6, PALE_GOLD, 0.12), cloud(400, 200, 0.7, PALE_GOLD, 0.08),
        [hero(name, *spot, armed=False) for name, spot in zip(names, HERO_PLACES)]))


def dais():
    def step(drop, reach):
        return [ellipse(320, DAIS_Y + drop + 24, reach, reach * 0.27, "#120e22"),
                ellipse(320, DAIS_Y + drop, reach, reach * 0.27, radial("#4a3c5c", "#262040"), stroke=BRONZE, sw=2.5)]

    return [step(56, 400), step(28, 340), step(0, 285), ellipse(320, DAIS_Y, 250, 66, stroke=alpha(GOLD, 0.4), sw=1.5)]


def summoning_ground():
    return landscape("night", rect(0, 0, 640, 960, linear((0.2, "#08061800"), (0.5, "#08061880"))),
                     mirrored(banner(60, 668, 1.25), halo(40, 640, 110, "#f0801e", 0.35), x=320), dais(),
                     vignette(640, 960, 0.6), horizon=0.6, seed=9, trees=False)


def beam():
    return canvas(140, 560, rect(0, 0, 140, 560, linear(alpha(WHITE, 0), WHITE, alpha(WHITE, 0), angle=0)))


def ring():
    """White, to be tinted; it looks the same after an eighth of a turn."""
    marks = [group(star(0, -228, 13, WHITE, points=4, inner=0.4), at=(250, 250), rotate=45 * n) for n in range(8)]
    beads = [circle(*polar(250, 250, 228, 7.5 * n), 2.5, WHITE) for n in range(48)]
    return canvas(500, 500, circle(250, 250, 244, stroke=WHITE, sw=2), circle(250, 250, 212, stroke=WHITE, sw=3.5),
                  marks, beads)


def discount_badge(tenths):
    return canvas(46, 28, rect(1, 1, 44, 26, shaded(RED), r=7, stroke=PALE_GOLD, sw=1.5),
                  text(f"{tenths}折", 23, 14, 19, CREAM))


def declare(out):
    for number, (name, *scene) in enumerate(OFFERS, 1):
        out.picture(f"images/hire_offer_{number}.png", offer_card(*scene, number))
        out.picture(f"hire_title_{number}.png", title(name, 42))
    out.picture("shop_card_rim.png", canvas(96, 96, card_rim(96, 96)), slice=32)
    for tenths in range(1, 10):
        out.picture(f"images/label_zhe_{tenths}.png", discount_badge(tenths))

    out.picture("images/bg_summoning.png", summoning_ground())
    out.picture("hire_cauldron.png", canvas(300, 290, cauldron(150, 282, 2.2)))
    out.picture("hire_token.png", canvas(200, 200, halo(100, 100, 100),
                                         group(figure("token red gold"), at=(100, 100), scale=1.4)))
    out.picture("hire_fire.png", canvas(220, 210, flame(62, 205, 1.3), flame(158, 205, 1.4), flame(110, 205, 2.1)))
    out.picture("hire_beam.png", beam())
    out.picture("hire_rays.png", canvas(400, 400, rays(200, 200, 200, WHITE, 12, 0.85)))
    out.picture("hire_ring.png", ring())
    out.picture("hire_clouds.png", canvas(600, 150, mirrored(cloud(130, 70, 1.2, "#ffeec0", 0.9),
                                                             cloud(230, 95, 1.1, CREAM, 1), x=300)))
    out.picture("hire_congratulations.png", title("恭喜主公", 60))
