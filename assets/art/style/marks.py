"""Grade frames and badges, small marks and the currencies' icons."""

from art.objects.pictures import figure
from art.props import gold_star, ingot, stamp, tally
from art.symbols import crossed_swords, open_book, wheat
from drawing import *

FRAME = 100
GRADE_LETTERS = {1: "D", 2: "C", 3: "B", 4: "A", 5: "S"}  # The game's texts call grade 4 "A级".


def grade_frame(color, ornate=False):
    ground = radial(mix(color, CREAM, 0.2), darken(color, 0.4), darken(color, 0.72), center=(0.5, 0.42), radius=0.72)
    bracket = mirrored(path("M1 22V10Q1 1 10 1H22L18 6H10Q6 6 6 10V18Z", GILT, stroke="#3a220e", sw=1), x=FRAME / 2)
    return canvas(FRAME, FRAME,
                  inset_rect(FRAME, FRAME, 1, shaded(color, 0.35), 11, stroke=darken(color, 0.75), sw=1.5),
                  inset_rect(FRAME, FRAME, 5.5, ground, 7, stroke=darken(color, 0.7), sw=1.2),
                  ornate and [bracket, group(bracket, at=(0, FRAME), scale=(1, -1))])


def grade_badge(grade):
    color = GRADE_COLORS[grade]
    return canvas(56, 56, rosette(28, 28, 27, 4 + 2 * grade, 0.82),
                  circle(28, 28, 20, shaded(darken(color, 0.1)), stroke=darken(color, 0.6), sw=1.2),
                  text(GRADE_LETTERS[grade], 28, 27, 31, CREAM, darken(color, 0.7)))


def padlock():
    shackle = "M14 22V15C14 2 34 2 34 15V22"
    return canvas(48, 52, curve(shackle, INK, 8), curve(shackle, STEEL, 4.5),
                  rect(6, 21, 36, 28, GILT, r=6, stroke=INK),
                  circle(24, 32, 4, INK), line(24, 33, 24, 41, INK, 3.5))


def declare(out):
    out.picture("ui_item_bg.png", grade_frame("#75634e"))
    for grade, color in GRADE_COLORS.items():
        out.picture(f"ui_item_bg_{grade}.png", grade_frame(color, ornate=grade >= 4))
        out.picture(f"ui_quality_{grade}.png", grade_badge(grade))

    out.picture("ui_red_dot.png", canvas(26, 26, circle(13, 13, 11, radial("#ff8a70", "#e01c14", center=(0.4, 0.3)),
                                                        stroke=CREAM)))
    out.picture("ui_lock.png", padlock())
    out.picture("ui_claimed.png", stamp("已领取"))
    out.picture("ui_star.png", canvas(32, 32, gold_star(16, 17, 15, 1.5)))
    out.picture("ui_star_empty.png",
                canvas(32, 32, star(16, 17, 15, "#5c4a3890", inner=0.52, stroke="#3c2c1c", sw=1.5)))
    out.picture("ui_glow.png", canvas(128, 128, halo(64, 64, 64, WHITE)))
    out.picture("ui_rays.png", canvas(400, 400, halo(200, 200, 150), rays(200, 200, 200)))
    out.picture("ui_sparkle.png", canvas(48, 48, sparkle(24, 24, 23)))

    currencies = {"gold": ingot(), "sliver": ingot("#c4ccd6"), "honour": gold_star(0, 0, 46, 4), "stamina": figure("drumstick brown white"),
                  "hay": wheat(), "order": tally(), "power": crossed_swords(), "exp": open_book()}
    for name, symbol in currencies.items():
        out.picture(f"icon_{name}.png", icon(symbol, 36))
