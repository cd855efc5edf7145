"""The home screen's town: one opaque backdrop, and the five buildings that can be tapped."""

from art.props import war_drum
from drawing import *

HAZE = "#fbe9c4"
GLAZE = "#c98f2c"
EDGE = {"stroke": INK, "sw": 1.4}
SHORE = [(660, 566), (580, 596), (500, 618), (432, 656), (412, 720), (446, 800), (420, 970)]


def sky():
    return join(rect(0, 0, 640, 480, linear("#5f9fb4", (0.36, "#9cc8c4"), (0.6, "#f6dfae"), (0.8, "#fbc98c"))),
                rays(486, 286, 330, "#fff4d0", 18, 0.35), halo(486, 286, 170, "#fff0c0", 0.8),
                sun(486, 286, 36, "#ee6a3c"))


def mountains():
    return join(hills(400, 150, "#93a6bc", HAZE, seed=12, count=6), mist(420, 372, 620, 60, HAZE),
                hills(430, 135, "#5f97a0", HAZE, seed=5, count=5), mist(200, 408, 560, 50, HAZE),
                hills(462, 100, "#3c8478", "#dfe2b4", seed=9, count=6))


def town():
    """The roofs behind the wall, and the wall."""
    houses = [hall(x, y, size, storeys, color) for x, y, size, storeys, color in [
        (505, 428, 0.36, 3, "#4d6a74"), (205, 440, 0.42, 2, "#4d6a74"), (570, 446, 0.42, 1, "#4d6a74"),
        (446, 448, 0.46, 1, SLATE), (622, 448, 0.4, 2, SLATE)]]
    groves = [tree(x, 452, size, color, seed=x) for x, size, color in [
        (165, 0.5, "#4f8a52"), (245, 0.46, "#eea0b0"), (478, 0.42, "#4f8a52"), (536, 0.46, "#eea0b0")]]
    return join(houses, groves, group(wall(0, 0, 800, 60, "#c4b696", gate=False), at=(400, 484), scale=0.7))


def waterfall():
    return join(ellipse(62, 534, 44, 9, "#6fb8c4", stroke="#e8f4ec", sw=1.5),
                path("M50 452Q44 490 44 532H76Q72 490 66 452Z", linear("#9fd4dc", "#e8f8f8")),
                curve("M54 458l-3 66M60 462v66M65 460l4 62", WHITE, 1.6, dash="14 7"),
                mist(60, 530, 76, 26, WHITE, 0.9))


def cliff():
    face = "M-10 420L40 412L128 416L160 428L156 452L176 474L170 500L196 524Q100 548-10 536Z"
    cracks = "M24 440l8 30l-12 34M70 446l-6 26l14 40M118 440l12 30l-8 22l18 28M150 462l-6 22"
    return join(path(face, linear("#a9a488", "#6f7a68", "#55705a"), **EDGE), curve(cracks, INK, 1.4, opacity=0.4),
                path("M-10 412Q70 398 150 414Q170 426 152 434Q120 430 100 440Q50 432 30 442Q10 434-10 440Z",
                     shaded("#7fae5c"), stroke="#3f6238", sw=1.2),
                rock(104, 520, 0.7, "#9a9c84"), rock(150, 500, 0.5, "#9a9c84"), waterfall(),
                pine(8, 424, 0.62), pine(158, 430, 0.42, flip=True), rock(182, 530, 0.45), rock(8, 540, 0.55),
                tree(140, 540, 0.4, seed=4))


def avenue():
    """The paved way from the gate, widening towards the viewer."""
    def edges(y):
        depth = (y - 484) / 276
        middle, half = 330 - 26 * depth, 22 + 40 * depth
        return middle - half, middle + half

    rows = [484 + 5 * n + 0.62 * n * n for n in range(25)]
    joints = "".join(f"M{left:.0f} {top:.0f}H{right:.0f}" + "".join(
        f"M{left + (right - left) * (k + n % 2 / 2 + 0.25) / 4:.0f} {top:.0f}V{below:.0f}" for k in range(4))
        for n, (top, below) in enumerate(zip(rows, rows[1:])) for left, right in [edges(top)])
    (a, b), (c, d) = edges(484), edges(960)
    return join(polygon([(a, 484), (b, 484), (d, 960), (c, 960)], linear("#efdfb4", "#cdb888"), stroke="#8f7c54", sw=3),
                curve(joints, "#8f7c54", 1, opacity=0.55))


def lotus(x, y, size):
    petals = [ellipse(0, -7, 3.5, 8, shaded("#f6a8bc"), stroke="#b85a78", sw=0.7)]
    return group(ellipse(0, 0, 15, 5.5, "#4f9a5c", stroke="#2c6040", sw=1),
                 size > 0.5 and [group(petals, rotate=angle) for angle in (-48, 48, 0)], at=(x, y))


def lake():
    outline = smooth(SHORE) + "H660Z"
    return join(curve(smooth(SHORE), "#dccb98", 16), path(outline, "#6fb0b4"),
                clip(path(outline, WHITE), water(560, 960, "#3f94a8"), mist(540, 640, 200, 60, "#fff0c0", 0.5)),
                curve(smooth(SHORE), "#f4fbf0", 2.5, opacity=0.8),
                [lotus(*spot) for spot in scatter(5, 428, 682, 36, 40, 3)], rock(420, 664, 0.36), rock(616, 590, 0.4))


# The lantern posts along the avenue: foot and scale.
POSTS = [(288, 548, 0.6), (264, 664, 0.9), (376, 668, 0.9)]


def post(x, y, scale):
    return group(ellipse(0, 0, 14, 4, INK, opacity=0.2), rect(-7, -8, 14, 8, shaded(STONE), **EDGE),
                 line(0, -8, 0, -70, "#6a1c16", 4), lantern(0, -56, 0.42), roof(0, -68, 50, 11), at=(x, y), scale=scale)


def backdrop():
    flowers = [circle(x, y, 1.4 + size, "#fff6dc" if size > 0.5 else "#f6b4c0")
               for x, y, size in scatter(90, 0, 520, 640, 440, 8)]
    return canvas(640, 960, sky(), mountains(), ground(466, 960, "#b4c47c", seed=2, swell=4), town(),
                  ground(540, 960, "#94b462", seed=3), ground(690, 960, "#6f9c52", seed=6),
                  grass(0, 500, 640, 460, count=130), flowers, cliff(), avenue(), lake(),
                  tree(232, 536, 0.52, "#f0a2b4", seed=2), tree(556, 548, 0.6, "#f0a2b4", seed=7),
                  tree(612, 540, 0.55, seed=3), [post(*spot) for spot in POSTS],
                  rect(0, 700, 640, 170, linear(alpha(INK, 0), alpha(INK, 0.6))), vignette(640, 960, 0.3, "#2a3a34"))


def gate_tower():
    return canvas(240, 246, wall(120, 240, 184, 68, "#cdbf9f"), hall(120, 168, 1.02, 2, GLAZE),
                  lantern(76, 196, 0.36), lantern(164, 196, 0.36))


def pagoda():
    return canvas(140, 196, line(70, 30, 70, 4, GOLD, 3), circle(70, 14, 4, GILT, **EDGE),
                  hall(70, 186, 0.6, 4, "#2f7d6a"))


def spears(x, y):
    return group([line(left, 0, left + 3, -44, WOOD, 2) + path(f"M{left + 3} -56l3 12h-6Z", "#dfe6ea", stroke=INK,
                                                               sw=0.8)
                  for left in (-10, -2, 6)], rect(-16, -24, 32, 3, WOOD), at=(x, y))


def camp():
    return canvas(250, 170, ellipse(125, 132, 122, 32, "#cdb67e", opacity=0.9), palisade(125, 108, 224, 34),
                  tent(48, 126, 0.52, trim=AZURE), tent(204, 126, 0.52, trim=JADE), tent(125, 142, 0.92),
                  spears(26, 152), palisade(38, 162, 56, 22), curve("M194 158l24-7M194 151l24 7", WOOD, 5))


def ring():
    pillars = [rect(x - 3, 34, 6, 52, shaded(RED, angle=0), **EDGE) for x in (48, 122)]
    rails = mirrored(curve("M14 92L36 72M14 98L36 78", "#7a1c16", 2.5), line(14, 104, 14, 86, RED, 4),
                     circle(14, 85, 3, GOLD), x=85)
    return canvas(170, 134, ellipse(85, 123, 84, 9, INK, opacity=0.22),
                  polygon([(34, 82), (136, 82), (160, 104), (10, 104)], shaded("#c8402c"), **EDGE),
                  ellipse(85, 94, 36, 7, stroke=PALE_GOLD, sw=1.5), rect(10, 104, 150, 18, shaded(STONE), **EDGE),
                  path("M68 104H102L108 126H62Z", lighten(STONE), **EDGE), curve("M66 111H104M64 118H106", INK, 0.8),
                  rect(50, 38, 70, 44, shaded("#f3e2b8"), **EDGE), text("武", 85, 61, 36, LACQUER, LACQUER, 0.6),
                  pillars, roof(85, 38, 124, 24, "#8e3a2a"), rails,
                  war_drum(34, 100, 0.33), war_drum(136, 100, 0.33))


def sail(x, y, scale):
    battens = "".join(f"M-22 {-top}Q4 {-top - 2} {34 - top * 0.2} {-top - 6}" for top in range(26, 80, 14))
    return group(line(0, 0, 0, -96, WOOD, 3),
                 path("M-22-14L-20-78L16-92Q36-56 32-18Z", shaded("#c8502e", angle=0), **EDGE),
                 curve(battens, "#5a1c10", 1.3), path("M0-96l18 3-18 5Z", GOLD), at=(x, y), scale=scale)


def junk():
    return canvas(170, 130, ellipse(85, 119, 76, 8, "#1c5a6c", opacity=0.45), sail(36, 98, 0.62), sail(82, 100, 1),
                  hall(126, 96, 0.27), path("M6 84Q40 102 100 98L164 86Q156 110 138 118H40Q16 108 6 84Z",
                                            shaded("#7a4a26"), **EDGE),
                  curve("M12 92Q44 108 100 104L160 94", GOLD, 2.2),
                  [circle(x, 109, 4, RED, stroke=PALE_GOLD, sw=1) for x in range(52, 130, 18)],
                  curve("M22 119q12-5 24 0t24 0t24 0t24 0t24 0", WHITE, 2, opacity=0.8))


def declare(out):
    out.picture("images/home_town.png", backdrop())
    out.picture("home_legion.png", gate_tower())
    out.picture("home_stratagems.png", pagoda())
    out.picture("home_camp.png", camp())
    out.picture("home_ring.png", ring())
    out.picture("home_junk.png", junk())
