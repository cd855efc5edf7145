"""A scene for each chapter: the backdrop of its stage list, and a slice of it for the chapter strip."""

from art.campaign.landmarks import *
from art.symbols import target, wine_jar
from drawing import *

HEIGHT = 760
CELL_WIDTH, CELL_HEIGHT = 192, 64
# The band of a scene that holds its landmark begins here.
BAND_TOP = 345

TURBAN, WEI, SHU, WU, LIANG, YUAN = "#d8a820", AZURE, JADE, RED, "#4a3a52", "#b07a24"
PEACH, MAPLE = "#f0a0b4", "#c8582c"


def land(mood, *shapes, **options):
    return lambda seed: landscape(mood, *shapes, height=HEIGHT, horizon=0.56, seed=seed, **options)


def river(mood, *shapes):
    return land(mood, *shapes, river=True)


def track(color="#e2cf9c", top=540):
    return road([(320, top), (290, top + 60), (360, top + 130), (300, HEIGHT + 10)], 150, color)


# In the order of the chapters.
SCENES = {
    "黄巾之乱": land("spring", track(top=520), tent(330, 520, 0.9, "#ecd480", TURBAN),
                 banner(215, 525, 0.85, TURBAN, "黄", True), banner(440, 525, 0.85, TURBAN, "天"),
                 host(520, 530, TURBAN), tree(110, 560, 1.1, PEACH), tree(520, 690, 1.3, PEACH, 2)),
    "宦官乱政": land("dusk", track("#a89070"), hall(120, 505, 0.7, color="#b8862c"), hall(520, 505, 0.7, color="#b8862c"),
                 hall(320, 540, 1.2, 2, "#b8862c"), lantern(200, 620, 0.6), lantern(450, 620, 0.6)),
    "孟德献刀": land("night", track("#566068"), wall(320, 520, 640, 56, "#6c7078", gate=False), hall(320, 545, 1.25),
                 horse(470, 610, 96), lantern(140, 480, 0.6)),
    "虎牢雄关": land("day", track(), city(545, "吕", LIANG, width=420), cliffs(545), host(200, 640, SHU),
                 host(470, 650, WEI, seed=2)),
    "连环美人": river("night", ground(520, 560, "#25404a", swell=8), water(545, HEIGHT, "#35567c"),
                  pavilion(320, 540, 1.25), tree(130, 535, 1.2, PEACH), tree(520, 535, 1, PEACH, 3),
                  [lotus(x, y, 40 + 24 * size) for x, y, size in scatter(7, 40, 590, 560, 140, 4)]),
    "界桥争锋": land("day", stream(505), bridge(320, 560), banner(90, 500, 0.8, YUAN, "袁"),
                 banner(560, 495, 0.8, "#8894a4", "瓒", True), host(170, 640, YUAN), horse(500, 660, 84, flip=True)),
    "三让徐州": land("dawn", track(), city(545, "徐", SHU), host(140, 610, WEI), host(520, 620, WEI, seed=3)),
    "威震江东": river("spring", ship(500, 490, 0.55, flip=True), ship(110, 500, 0.6), ship(320, 555, 1.1, "#d8584a"),
                  boat(470, 680, 1.1)),
    "宛城惊变": land("night", palisade(320, 505, 640), flame(150, 505, 1.3), flame(500, 500, 1.1),
                 tent(320, 545, 1.15, trim=WEI), tent(120, 570, 0.7, trim=WEI), banner(470, 580, 0.9, WEI, "典"),
                 flame(400, 660, 0.7)),
    "白门楼下": land("snow", city(540, "吕", LIANG, 2), water(528, HEIGHT, "#7c98ac"), boat(170, 640), boat(480, 690, 1.2),
                 trees=False),
    "煮酒论雄": land("ink", lightning(480, 150), pavilion(320, 545, 1.2, "#35525e"), group(wine_jar(), at=(320, 508), scale=0.48),
                 tree(140, 550, 1.3, "#6c9a48"), tree(510, 560, 1.2, "#6c9a48", 4), rain("#8a8878")),
    "千里单骑": land("desert", track("#f0dcac", 480), hall(500, 440, 0.45), wall(500, 480, 200, 42), hall(130, 440, 0.3),
                 wall(130, 466, 130, 28), horse(310, 510, 110), banner(230, 560, 0.9, SHU, "关", True),
                 tree(520, 660, 1.2, MAPLE)),
    "官渡之战": land("war", flame(190, 500, 1.5), flame(450, 500, 1.7), granary(130, 535), granary(320, 545, 1.3),
                 granary(510, 535), flame(370, 550, 0.8), palisade(320, 585, 640),
                 banner(560, 600, 0.9, YUAN, "袁", True), host(300, 660, WEI, 18, width=320)),
    "平定河北": land("snow", track("#c4ced8"), wall(320, 520, 640, 40, "#98a0a8", False), beacon(150, 525),
                 beacon(490, 525), banner(300, 560, 1, WEI, "曹"), host(380, 620, WEI, 16)),
    "三顾茅庐": land("spring", track(),
                 [bamboo(x, 540, 170 + 70 * size, lean=size * 10 - 5, seed=int(x))
                  for x, _, size in scatter(16, 20, 0, 600, 1, 2)], cottage(320, 545, 1.25),
                 palisade(150, 570, 200, 30, THATCH), palisade(490, 570, 200, 30, THATCH), stream(670, depth=44)),
    "长坂雄风": land("dusk", host(320, 455, WEI, 40, width=600), stream(520, "#8a7c8c"), bridge(320, 575, 1.1),
                 banner(320, 485, 0.8, SHU, "张"), tree(540, 700, 1.3, MAPLE)),
    "舌战群儒": river("ink", ship(120, 465, 0.45), ship(540, 465, 0.45, flip=True), mist(320, 440, 900, 170),
                  boat(320, 530, 1.6, True), boat(130, 610, 1.1, True), boat(500, 660, 1.3, True),
                  mist(200, 690, 700, 120)),
    "火烧赤壁": river("war", cliffs(470, "#8a3424", 220), ship(150, 505, 0.7, burning=True),
                  ship(500, 505, 0.7, flip=True, burning=True), ship(320, 560, 1.05, burning=True),
                  boat(180, 680, 1.2), flame(180, 650, 0.8)),
    "智取荆南": land("spring", track(), city(545, "韩", BRONZE, width=380), tree(60, 550, 1.1, MAPLE),
                 tree(585, 550, 1.1, "#d8a820", 2), group(target(), at=(470, 640), scale=0.64), host(190, 640, SHU)),
    "三气周瑜": river("dawn", ground(505, 540, "#a0a070", swell=6), water(535, HEIGHT, "#8c9cb4"),
                  hall(320, 530, 0.9, 3, LACQUER), tree(170, 528, 0.9, PEACH), lantern(90, 450, 0.7),
                  lantern(550, 450, 0.7), tree(470, 528, 0.9, PEACH, 2), ship(420, 710, 0.9, "#d8584a")),
    "割须弃袍": land("desert", hall(320, 455, 0.7), wall(320, 520, 360, 68, "#c8a878"), cliffs(520, "#a4744a", 170),
                 stream(570, "#c8a460"), banner(190, 545, 0.85, "#8894a4", "马"), horse(420, 690, 96, flip=True)),
    "西取益州": land("day", track(top=520), hall(320, 470, 0.6, 2), wall(320, 525, 240, 56), cliffs(530, "#4f7468", 100),
                 mist(320, 330, 700, 110), bamboo(560, 740, 240, lean=-6), bamboo(600, 750, 280, seed=2),
                 panda(510, 700, 60)),
    "威震逍遥": river("day", ship(110, 490, 0.55, "#d8584a"), ship(540, 490, 0.55, "#d8584a", True), bridge(320, 560, 1.2),
                  banner(320, 462, 0.7, WEI, "辽"), boat(160, 680, 1.1)),
    "定军扬威": land("dawn", hills(560, 330, "#56705c", "#a0a070", count=3, seed=8), track(),
                 tent(320, 540, 0.9, trim=WEI), palisade(320, 560, 300, 34), banner(140, 560, 1, RED, "黄"),
                 banner(510, 560, 0.9, WEI, "夏", True), host(430, 650, SHU)),
    "水淹七军": river("snow", hall(150, 478, 0.6), wall(150, 520, 300, 44), tent(520, 535, 0.6, trim=WEI),
                  water(505, HEIGHT, "#56788c"), ship(350, 565, 1.05, "#6aa888"), banner(130, 680, 0.6, WEI, "于"),
                  boat(480, 690), rain()),
    "败走麦城": land("snow", track("#c4ced8"), hall(320, 478, 0.7), wall(320, 540, 300, 64, "#8c8478"),
                 group(banner(0, 0, 0.9, SHU, "关"), at=(480, 560), rotate=16), tree(120, 555, 1.1, "#e8eef2"),
                 vignette(640, HEIGHT, 0.5, "#1c2438")),
    "火烧连营": land("war", [tree(x, 490, 0.8, "#3a3420", x) for x in range(40, 640, 110)],
                 [flame(x, 495, 1.2) for x in range(90, 640, 150)],
                 [tent(x, 545, 0.7, trim=SHU) for x in (110, 320, 530)], flame(215, 560), flame(425, 560),
                 tent(360, 690, trim=SHU), flame(410, 690, 1.2)),
    "七擒孟获": land("spring", stream(600, "#5c9c84"), cottage(470, 520, 0.8), palm(110, 545, 1.1),
                 palm(580, 550, 1, True), palm(200, 505, 0.7, True), elephant(320, 490, 128), palm(50, 770, 1.6),
                 tiger(480, 715, 84, flip=True), trees=False),
    "出师北伐": land("desert", track("#f0dcac"), altar(320, 550, 1.1), banner(130, 555, 1, LACQUER, "汉", True),
                 banner(510, 555, 1, LACQUER, "汉"), host(170, 620, SHU, 16), host(480, 630, SHU, 16, 2)),
    "空城退敌": land("dusk", track("#b89868"), city(545, "汉"),
                 path("M290 545V513A30 30 0 0 1 350 513V545Z", linear("#ffe6b0", "#e8a860")), notes(400, 350, 44),
                 host(320, 680, WEI, 44, width=520)),
}


def strip_cell(number, name, scene):
    scale = CELL_WIDTH / scene.width
    outline = rect(0, 0, CELL_WIDTH, CELL_HEIGHT, r=8)
    return canvas(CELL_WIDTH, CELL_HEIGHT,
                  clip(outline, group(scene.body, at=(0, -BAND_TOP * scale), scale=scale),
                       rect(0, 30, CELL_WIDTH, 34, linear(alpha(INK, 0), alpha(INK, 0.8)))),
                  inset_rect(CELL_WIDTH, CELL_HEIGHT, 0.75, r=8, stroke=BRONZE, sw=1.5),
                  text(str(number), 8, 49, 20, PALE_GOLD, INK, align="left"),
                  text(name, CELL_WIDTH - 7, 48, 22, CREAM, INK, 2.2, align="right"))


def declare(out):
    for number, (name, paint) in enumerate(SCENES.items(), 1):
        scene = paint(seed=number)
        out.picture(f"maps/{number}-scene.png", scene)
        out.picture(f"maps/{number}.png", strip_cell(number, name, scene))
