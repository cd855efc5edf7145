"""What stands still on the battle screen: the heroes' cards, badges, signs, banners and number fonts."""

from art.objects import arms, goods
from art.objects.materials import MATERIALS
from art.props import gold_star
from drawing import *

SIGNS = DIGITS + "+-."
ARMS = {1: ("步", "#b0402a"), 2: ("骑", "#2c64b0"), 3: ("弓", "#2f8d4a")}
RISE, FALL = linear("#fff6b8", "#ffb020"), linear("#e8d0ff", "#9a50e8")


def card_back(*colors):
    return canvas(148, 188, rect(5, 8, 140, 178, alpha(BLACK, 0.45), r=12),
                  rect(4, 2, 140, 178, radial(*colors, center=(0.55, 0.35), radius=0.75), r=10))


def card_frame():
    """Goes over the portrait: the rim, a strip for the name and a foot for the bars."""
    return canvas(148, 188, rect(6, 4, 27, 141, linear(CREAM, PAPER), stroke=BRONZE, sw=1.5),
                  rect(5, 145, 138, 34, linear("#4a2e1c", "#22140c"), r=6), line(6, 145, 142, 145, GOLD, 2),
                  rect(4, 2, 140, 178, r=10, stroke="#2a1808", sw=4), rect(4, 2, 140, 178, r=10, stroke=GILT, sw=2.5),
                  mirrored(path("M2 26V10Q2 0 12 0H28L23 6H13Q8 6 8 11V21Z", GILT, stroke="#3a220e", sw=1), x=74))


def orb(size, *colors):
    half = size / 2
    return [circle(half, half, half - 2, radial(*colors, center=(0.45, 0.38), radius=0.65)),
            ellipse(half * 0.8, half * 0.55, half * 0.34, half * 0.2, WHITE, opacity=0.55)]


def arrow_sign(word, rising):
    paint = RISE if rising else FALL
    arrow = group(polygon([(0, -22), (16, 0), (7, 0), (7, 20), (-7, 20), (-7, 0), (-16, 0)], paint, stroke=INK, sw=2.5),
                  at=(62, 26), rotate=0 if rising else 180)
    return canvas(82, 52, text(word, 24, 26, 38, paint, INK, 3.5), arrow)


def verdict(word, color):
    return canvas(96, 96, rosette(48, 48, 47), medallion(48, 48, 38, color), calligraphy(word, 48, 46, 48))


def outcome_plate(words, color, fill, outline):
    flags = mirrored(group(banner(0, 0, 0.72, color), at=(118, 128), rotate=-38, scale=(-1, 1)), x=220)
    return canvas(440, 170, flags, ribbon(220, 96, 340, 84, color), calligraphy(words, 220, 90, 86, fill, outline))


def stratagem_plate():
    return canvas(640, 110, rect(0, 24, 640, 62, fading(INK, 0.8)), ribbon(320, 55, 400, 84, RED))


def homecoming():
    """A faint ink drawing for the room that a small army leaves on the result panel."""
    camp = [tent(120, 330, 0.9), tent(450, 322, 0.7), banner(220, 330, 0.9, LACQUER, "帅"), pine(520, 350, 0.7)]
    return canvas(584, 380, group(sun(450, 118, 32, RED), birds(150, 90), hills(270, 190, "#7c8478", PAPER, 584, 3),
                                  hills(330, 130, "#4c5c50", PAPER, 584, 8), camp, opacity=0.36))


def declare(out):
    out.picture("combat_card_back.png", card_back("#eaf4e4", "#6aa8b8", "#1c4468"))
    out.picture("combat_card_back_foe.png", card_back("#f8dcb0", "#c06a48", "#581818"))
    out.picture("combat_no_stratagem.png",
                canvas(84, 84, rect(0, 0, 84, 84, "#1c120cd0", r=8), text("秘策", 42, 41, 28, "#8a7050")))
    out.picture("combat_stratagem_plate.png", stratagem_plate())
    out.picture("combat_result_row.png", canvas(272, 76, rect(1, 1, 270, 74, "#ecdcb4", r=8, stroke="#c0a470", sw=1.5)))
    out.picture("images/combat_result_scene.png", homecoming())
    out.picture("combat_card_frame.png", card_frame())
    out.picture("combat_skill_scroll.png",
                canvas(52, 190, rect(5, 6, 42, 178, linear("#6e1410", RED, "#6e1410", angle=0), stroke=GOLD),
                       [rect(1, y, 50, 9, GILT, r=4, stroke="#3a220e", sw=1) for y in (1, 180)]))
    out.picture("combat_anger_back.png", canvas(44, 44, medallion(22, 21, 21, "#4a2420"),
                                                text("怒", 22, 20.5, 22, "#d89868")))
    out.picture("combat_anger.png", canvas(38, 38, orb(38, "#fff0a0", "#ff9020", "#c82810")))
    out.picture("combat_anger_line.png", canvas(40, 8, ellipse(20, 4, 19, 2.6, "#fff0b0")))
    out.picture("combat_energy_slot.png",
                canvas(28, 28, circle(14, 14, 12, "#140c08", stroke=alpha(GOLD, 0.7), sw=1.5)))
    out.picture("combat_energy.png", canvas(26, 26, orb(26, "#e8ffff", "#48c8f8", "#1858c0")))
    for kind, (word, color) in ARMS.items():
        out.picture(f"combat_solider_{kind}.png",
                    canvas(40, 40, medallion(20, 19, 19, color), text(word, 20, 18.5, 22, CREAM, INK)))

    out.picture("combat_miss.png", title("闪避", 42, fill=linear(WHITE, "#8fe0ff"), outline="#123c64"))
    out.picture("combat_block.png", title("格挡", 34))
    out.picture("combat_crit_bg.png",
                canvas(200, 130, group(star(0, 0, 98, radial("#ff7a20", "#b01408"), points=11, inner=0.6,
                                            stroke="#4a0804"),
                                       at=(100, 65), scale=(1, 0.64)), text("暴击", 100, 96, 24, CREAM, "#4a0804")))
    for stat, word in (("attack", "攻"), ("defence", "防")):
        out.picture(f"combat_status_{stat}_up.png", arrow_sign(word, True))
        out.picture(f"combat_status_{stat}_down.png", arrow_sign(word, False))

    out.picture("combat_start_1.png", title("开", 150))
    out.picture("combat_start_2.png", title("战", 150))
    out.picture("combat_win.png", outcome_plate("胜利", RED, GOLD_LEAF, "#5a1410"))
    out.picture("combat_lose.png", outcome_plate("战败", "#46505c", linear(WHITE, "#9aa8b8"), "#1c242e"))
    out.picture("combat_versus.png", title("对决", 46))
    out.picture("combat_star.png", canvas(72, 72, halo(36, 38, 36, GOLD, 0.7), gold_star(36, 38, 31)))
    out.picture("jt_win.png", verdict("胜", RED))
    out.picture("jt_lose.png", verdict("负", "#46505c"))
    for name, symbol, label in (("heroes", arms.helmet(MATERIALS["steel"], MATERIALS["red"]), "英雄"),
                                ("equipment", arms.sword(MATERIALS["steel"], MATERIALS["gold"]), "装备"),
                                ("horses", goods.horse(MATERIALS["brown"], MATERIALS["gold"]), "坐骑")):
        out.picture(f"combat_advice_{name}.png", square_icon(symbol, label, 112))

    out.font("dec_hp", glyphs(SIGNS, 44, linear(WHITE, (0.55, WHITE), (0.9, "#ff9070")), "#3c0806"))
    out.font("add_hp", glyphs(SIGNS, 44, linear("#f4ffd8", "#48d840"), "#0c3010"))
    out.font("crit_hit", glyphs(SIGNS, 56, linear(WHITE, "#ffe040", "#ff9c10"), "#3c0806"))
