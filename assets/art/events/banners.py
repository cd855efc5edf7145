"""The picture at the head of each event page, or behind the whole of it."""

from art.heroes.cast import hero
from art.objects import goods
from art.objects.materials import EDGE, cord, solid
from art.props import glitter, ingots
from drawing import *

from .props import TREASURE_GOLD, TREASURE_RED, firework, hanging_lantern

WIDTH = 640
BANNER_HEIGHT = 210
SCENE_HEIGHT = 710


def treasure(shape, x, y, scale, main=TREASURE_RED):
    return group(shape(main, TREASURE_GOLD), at=(x, y), scale=scale)


def list_banner(words, color, mood, name, prop, seed, footer):
    """The title over a veil that keeps the page's texts readable, and a hero with a prop on the right."""
    veil = linear(alpha(darken(color, 0.45), 0.95), (0.5, alpha(color, 0.8)), alpha(color, 0.1), angle=0)
    band = [rect(0, 168, WIDTH, 42, linear(alpha(BLACK, 0.6), alpha(BLACK, 0.8))), line(0, 168, WIDTH, 168, GOLD, 1)]
    clouds = [cloud(x, 196, scale, lighten(color, 0.45), 0.8) for x, scale in ((60, 0.9), (220, 0.7), (380, 1))]
    return canvas(WIDTH, BANNER_HEIGHT,
                  place(landscape(mood, height=BANNER_HEIGHT, horizon=0.8, seed=seed, trees=False), 320, 105),
                  rect(0, 0, WIDTH, BANNER_HEIGHT, veil), rays(540, 100, 230), firework(365, 40, 30, PALE_GOLD),
                  hanging_lantern(296, 34, 0.62), hero(name, 548, 318, 0.82), prop, glitter(7, 400, 10, 230, 140, seed),
                  calligraphy(words, 24 + 28 * len(words), 46, 56),
                  band if footer else clouds, rect(0, 206, WIDTH, 4, GILT))


LIST_BANNERS = {
    "charge": ("累计充值", LACQUER, "dusk", "马超", ingots(452, 170, 0.3)),
    "new_realm": ("新服庆典", "#a8431a", "dawn", "曹操", treasure(goods.drum, 452, 132, 0.8)),
    "spend_event": ("消费有礼", VIOLET, "night", "甄姬", treasure(goods.gift, 455, 134, 0.8)),
    "daily_spend": ("每日消费", JADE, "spring", "孙尚香", treasure(goods.sack, 455, 132, 0.8)),
    "level": ("等级礼包", "#1f5a8c", "day", "黄月英", treasure(goods.seal, 455, 132, 0.8, TREASURE_GOLD)),
    "seven_days": ("七日登录", "#1d6a72", "snow", "赵云", treasure(goods.gift, 452, 134, 0.8)),
    "charge_days": ("连续充值", "#a03460", "spring", "小乔", ingots(455, 170, 0.4, 2)),
    "rebate": ("消费返利", "#8a5a14", "desert", "糜竺", treasure(goods.coin, 452, 128, 0.85, TREASURE_GOLD)),
    "spend_total": ("累计消费", "#6a1c2c", "war", "张飞", treasure(goods.chest, 450, 136, 0.8)),
}
# The pages that write their period or the player's progress along the banner's foot.
WITH_FOOTER = {"charge", "new_realm", "spend_event", "daily_spend", "charge_days"}


def scene(mood, words, *shapes, seed=1, river=False, title_at=None):
    """A page's backdrop with its title in the top left, or where a page that fills that corner leaves room."""
    x, y = title_at or (26 + 38 * len(words), 84)
    return canvas(WIDTH, SCENE_HEIGHT,
                  place(landscape(mood, height=SCENE_HEIGHT, horizon=0.46, seed=seed, river=river, trees=False), 320,
                        355),
                  shapes, words and calligraphy(words, x, y, 76))


def tea_bowl():
    """A celadon bowl of tea on its saucer, 100 across."""
    celadon = "#8cc4a8"
    return [ellipse(0, 30, 46, 10, shaded("#8a5c30"), **EDGE), solid("M-34-16H34Q32 24 0 28Q-32 24-34-16Z", celadon),
            ellipse(0, -16, 34, 9, "#b08a3c", **EDGE), curve("M-30-4Q0 4 30-4", darken(celadon, 0.4), 1.6),
            [curve(f"M{x}-30q-6-8 0-14t0-14", WHITE, 3, opacity=0.7) for x in (-10, 10)]]


def chopsticks():
    """A pair of lacquered chopsticks, upright in a box of 100."""
    return [group(cord("M0-48V40", "#6a2418", 5), cord("M0-48V-30", GOLD, 5), at=(x, 0), rotate=turn)
            for x, turn in ((-6, -4), (6, 4))]


def feast(mood, words, name, *shapes, seed):
    """A host behind a laid table, on which the page puts the dish."""
    table = [polygon([(30, 420), (610, 420), (650, 486), (-10, 486)], shaded("#9a6434"), stroke=INK),
             rect(0, 486, WIDTH, 224, linear(LACQUER, darken(LACQUER, 0.6))), rect(0, 484, WIDTH, 8, GILT),
             [circle(x, 508, 5, GOLD, opacity=0.6) for x in range(20, WIDTH, 40)]]
    return scene(mood, words, shapes, hero(name, 490, 560, 1.15, armed=False), table, group(tea_bowl(), at=(420, 440), scale=0.62),
                 group(chopsticks(), at=(520, 450), scale=0.56, rotate=40), hanging_lantern(410, 60, 0.9), hanging_lantern(594, 84, 1.1),
                 seed=seed)


def showcase(mood, words, name, *shapes, seed, river=False):
    shade = rect(0, 0, 420, SCENE_HEIGHT, linear(alpha(BLACK, 0.5), alpha(BLACK, 0), angle=0))
    return scene(mood, words, shade, rays(480, 220, 330), firework(590, 60, 46, PALE_GOLD), hero(name, 480, 450, 1.08),
                 shapes, glitter(12, 320, 30, 300, 370, seed), seed=seed, river=river)


def scenes():
    starry_sky = [rect(0, 0, WIDTH, 260, linear("#0c1430", (0.55, "#1a284a"), alpha("#1a284a", 0))),
                  [circle(x, y, 0.8 + size, CREAM, opacity=0.8) for x, y, size in scatter(50, 0, 0, WIDTH, 170)]]
    full_moon = [starry_sky, halo(215, 250, 190, CREAM, 0.6), circle(215, 250, 96, radial("#fffbe6", "#f4dc96")),
                 cloud(120, 310, 0.9, "#8fa2c8", 0.8)]
    return {
        "buns": feast("spring", "包子出笼", "大乔", hall(150, 400, 1.3, storeys=2), tree(330, 410, 1.2, "#f2a6b8"),
                      banner(36, 410, 1.2, word="包"), seed=2),
        "moon_cakes": feast("night", "花好月圆", "貂蝉", full_moon, bamboo(24, 440, 280), seed=5),
        "night_food": feast("dusk", "军中夜宴", "许褚", tent(110, 400, 1.3), tent(290, 380, 0.9),
                            banner(215, 380, 1.1, word="宴"), flame(36, 420, 0.8), seed=7),
        "first_charge": showcase("dusk", "首充大礼", "甘宁", ingots(230, 420, 0.5), treasure(goods.chest, 90, 372, 1.2),
                                 seed=3, river=True),
        "daily_charge": showcase("dawn", "每日充值", "孙权", ingots(220, 400, 0.5), treasure(goods.sack, 86, 350, 1.1),
                                 seed=8),
        "rush": showcase("war", "冲级大赛", "吕布", banner(50, 440, 0.9, word="冲"),
                         treasure(goods.horse, 220, 356, 1.5), seed=4),
        "festival": scene("night", "", firework(130, 130, 70, PALE_GOLD), firework(500, 170, 56, "#ff8a70"),
                          hall(320, 500, 1.9, storeys=3), lantern(90, 420), lantern(550, 420), seed=6),
    }


def declare(out):
    for seed, (name, parts) in enumerate(LIST_BANNERS.items(), 1):
        out.picture(f"images/events/{name}.png", list_banner(*parts, seed, name in WITH_FOOTER))
    for name, picture in scenes().items():
        out.picture(f"images/events/{name}.png", picture)
