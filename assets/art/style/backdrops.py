"""Backdrops for screens that have no scene of their own, and the bands beyond the design area."""

from drawing import *

WIDTH, HEIGHT = 640, 960
BAND_HEIGHT = 240


def brocade(color, height=HEIGHT):
    """Dark cloth with a faint pattern of clouds."""
    clouds = [cloud(column * 214 + row % 2 * 107, row * 96 + 30, 0.62, lighten(color, 0.3), 0.12)
              for row in range(height // 96 + 1) for column in range(4)]
    return [rect(0, 0, WIDTH, height, linear(lighten(color, 0.05), darken(color, 0.3))), clouds]


def palace():
    floor = 620
    boards = "".join(f"M{320 + n * 60} {floor}L{320 + n * 170} {HEIGHT}" for n in range(-6, 7))
    lattice = "".join(f"M{x} 150V560" for x in range(10, WIDTH, 26)) + "".join(f"M0 {y}H640"
                                                                               for y in range(150, 560, 26))
    pillar = [rect(44, 0, 50, 690, shaded(LACQUER, 0.3, 0)), rect(36, 676, 66, 30, GILT, r=8, stroke=INK, sw=1.5),
              path("M0 0H320V96Q200 170 96 130Q60 300 0 380Z", shaded("#6e1612"), stroke=GOLD, sw=3),
              lantern(150, 230, 0.9)]
    return canvas(WIDTH, HEIGHT, rect(0, 0, WIDTH, floor, "#2c1810"),
                  rect(0, 150, WIDTH, 410, radial("#d89c50", "#4c2a14")),
                  curve(lattice, "#2c1810", 5), circle(320, 370, 170, "#e8d2a0"),
                  clip(circle(320, 370, 170, BLACK), sun(380, 290, 26), hills(500, 220, "#7c9488"),
                       hills(560, 150, seed=4)),
                  circle(320, 370, 170, stroke="#3a1c10", sw=16), circle(320, 370, 162, stroke=GOLD, sw=3),
                  rect(0, floor, WIDTH, HEIGHT - floor, linear("#3c2416", "#684428")),
                  curve(boards, INK, 1.5, opacity=0.5),
                  path(f"M240 {floor}H400L540 {HEIGHT}H100Z", linear("#5c1410", "#9c261c"), stroke=GOLD, sw=3),
                  mirrored(pillar, x=WIDTH / 2), vignette(WIDTH, HEIGHT, 0.6))


def filler_band():
    """The band above the design area; its gilded edge is at the bottom."""
    fret = "".join(f"M{x} {BAND_HEIGHT - 12}v-18h20v12h-12v-6h6M{x} {BAND_HEIGHT - 12}h32" for x in range(0, WIDTH, 32))
    return canvas(WIDTH, BAND_HEIGHT, brocade("#2c190f", BAND_HEIGHT), curve(fret, BRONZE, 2),
                  rect(0, BAND_HEIGHT - 4, WIDTH, 4, GILT))


def declare(out):
    out.picture("images/bg_wood.png", canvas(WIDTH, HEIGHT, brocade("#43291a"), vignette(WIDTH, HEIGHT)))
    out.picture("images/bg_lacquer.png", canvas(WIDTH, HEIGHT, brocade("#6a1a14"), vignette(WIDTH, HEIGHT)))
    out.picture("images/bg_palace.png", palace())
    out.picture("images/bg_dusk.png", landscape("dusk", seed=3))
    out.picture("images/bg_war.png", landscape("war", seed=5))

    band = filler_band()
    out.picture("fb_bg_top.png", band)
    out.picture("fb_bg_bottom.png", canvas(*band.size, place(band, WIDTH / 2, BAND_HEIGHT / 2, scale=(1, -1))))
