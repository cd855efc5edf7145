"""The level-up banner, and a poster for each feature that a level opens."""

from art.objects import arms, goods
from art.objects.materials import MATERIALS, solid
from art.props import war_drum
from drawing import *

WIDTH, HEIGHT = 500, 400


def peaks():
    """Snowy summits, the ladder's top."""
    return [solid("M-50 40L-16-18L0 2L20-42L52 40Z", MATERIALS["iron"]),
            path("M20-42L31-19L24-24L17-15L10-22Z", MATERIALS["white"]), path("M-16-18L-8-4L-14-8L-22-6Z", MATERIALS["white"])]


# picture name -> (mood, symbol drawn in a box of 100, title, promise)
FEATURES = {
    "jinjie": ("dawn", goods.pill(MATERIALS["gold"], MATERIALS["red"]), "英雄进阶", "服下进阶丹，英雄脱胎换骨"),
    "leitai": ("day", war_drum(0, 50, 0.78), "擂台比武", "守住擂台，赢取丰厚奖励"),
    "troops": ("spring", arms.helmet(MATERIALS["steel"], MATERIALS["red"]), "上阵人数增加", "快去阵容，再派一位英雄出战"),
    "arena": ("dusk", arms.twin_swords(MATERIALS["steel"], MATERIALS["gold"]), "竞技场", "挑战各路诸侯，名次越高积分越多"),
    "vip": ("dawn", goods.gift(MATERIALS["red"], MATERIALS["gold"]), "等级礼包", "元宝与VIP经验，等主公来领"),
    "horse": ("desert", goods.horse(MATERIALS["brown"], MATERIALS["gold"]), "捕获坐骑", "宝马配英雄，驰骋沙场"),
    "train": ("spring", arms.bow(MATERIALS["brown"], MATERIALS["gold"]), "英雄训练", "校场操练，离线也能增长经验"),
    "piece": ("night", goods.slips(MATERIALS["straw"], MATERIALS["red"]), "抢夺残页", "集齐残页，合成绝世招式"),
    "heti": ("war", goods.taiji(MATERIALS["black"], MATERIALS["white"]), "英雄合体", "群英合力，请出当世名将"),
    "mice": ("ink", goods.sack(MATERIALS["red"], MATERIALS["gold"]), "新的秘策位", "多带一条锦囊妙计上阵"),
    "juntuan": ("day", arms.shield(MATERIALS["red"], MATERIALS["gold"]), "军团", "结交盟友，共讨强敌"),
    "tianti": ("snow", peaks(), "天梯战", "层层闯关，登顶问鼎"),
}


def poster(mood, symbol, heading, promise, seed):
    scene = landscape(mood, width=WIDTH, height=HEIGHT, horizon=0.55, seed=seed)
    return canvas(WIDTH, HEIGHT,
                  clip(rect(0, 0, WIDTH, HEIGHT, r=10), scene.body, rays(250, 150, 210),
                       medallion(250, 150, 100, PAPER),
                       shadow(group(symbol, at=(250, 150), scale=1.2), radius=2), rect(0, 240, WIDTH, 160, linear(alpha(INK, 0), alpha(INK, 0.9))),
                       calligraphy(heading, 250, 300, 52), text(promise, 250, 362, 26, CREAM, INK)),
                  inset_rect(WIDTH, HEIGHT, 1.5, r=10, stroke=GILT, sw=3))


def declare(out):
    for seed, (name, feature) in enumerate(FEATURES.items()):
        out.picture(f"images/level_up/level_up_{name}.png", poster(*feature, seed))
    out.picture("level_up_title.png", canvas(520, 130, mirrored(cloud(84, 84, 0.85, PALE_GOLD), x=260),
                                             ribbon(260, 68, 400, 92), calligraphy("主公升级", 260, 66, 66)))
