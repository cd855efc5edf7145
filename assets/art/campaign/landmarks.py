"""What the chapter scenes are built from, beyond the common scenery. Each stands on the middle of its foot."""

from art.objects import goods
from art.objects.materials import *
from drawing import *

TIMBER = "#6b4526"
THATCH = "#c2a05a"


def ship(x, y, scale=1, sail="#ead9b0", flip=False, burning=False):
    """A war junk about 200 long."""
    battens = "".join(f"M{-36 + n} {-62 - n * 19}h{76 - n * 5}" for n in range(5))
    return group(ellipse(0, 2, 104, 8, WHITE, opacity=0.3), line(0, -20, 0, -172, WOOD, 4),
                 path("M-38-46Q-44-110-26-158L28-150Q46-100 42-48Z", shaded(sail, 0.15, 0), stroke=INK, sw=1.4),
                 curve(battens, TIMBER, 1.5), path("M1-174l24 6-24 7Z", RED),
                 rect(-84, -56, 42, 26, "#a82a20", stroke=INK, sw=1.2), roof(-63, -54, 64, 15),
                 path("M-104-44Q-70-26 0-26Q66-26 104-48Q92-10 66 0H-72Q-96-14-104-44Z", shaded(TIMBER), stroke=INK,
                      sw=1.6),
                 [circle(across, -15, 5, RED, stroke=GOLD, sw=1.2) for across in range(-54, 60, 22)],
                 burning and [flame(-52, -26, 0.9), flame(16, -24, 1.35), flame(66, -28, 0.7)],
                 at=(x, y), scale=(-scale if flip else scale, scale))


def boat(x, y, scale=1, straw=False):
    """A covered skiff; with `straw`, its cover bristles with arrows."""
    arrows = [line(px, py, px + 16 + 10 * size, py - 26, INK, 1.3) for px, py, size in scatter(26, -42, -40, 80, 22, 3)]
    return group(ellipse(0, 2, 78, 6, WHITE, opacity=0.3),
                 path("M-44-12Q-44-46-20-46H20Q44-46 44-12Z", shaded(THATCH), stroke=INK, sw=1.3), straw and arrows,
                 path("M-82-26Q-40-12 0-12Q44-12 82-28Q66-2 44 0H-48Q-70-4-82-26Z", shaded(TIMBER), stroke=INK, sw=1.4),
                 at=(x, y), scale=scale)


def bridge(x, y, scale=1):
    """An arched stone bridge about 340 long."""
    posts = [line(across, -84 + across**2 / 400, across, -104 + across**2 / 400, LACQUER, 5)
             for across in range(-150, 151, 30)]
    return group(posts, curve("M-150-44Q0-156 150-44", LACQUER, 4),
                 path("M-176 0L-170-14Q0-158 170-14L176 0H66Q60-60 0-62Q-60-60-66 0Z", shaded("#b3a892"), stroke=INK,
                      sw=1.6),
                 curve("M-76 0Q-70-70 0-72Q70-70 76 0", INK, 1, opacity=0.5), at=(x, y), scale=scale)


def stream(y, color="#7fb0b8", depth=70):
    """A river that crosses the land."""
    bank = (f"M0 {y}Q160 {y - 24} 320 {y - 4}T640 {y - 10}v{depth}"
            f"Q480 {y + depth + 22} 320 {y + depth}T0 {y + depth + 6}Z")
    return clip(path(bank), water(y - 30, y + depth + 30, color)) + path(bank, stroke=alpha(INK, 0.3), sw=2)


def cottage(x, y, scale=1):
    straws = "".join(f"M{across * 0.55:.0f} -106L{across} -56" for across in range(-80, 81, 10))
    return group(ellipse(0, 0, 96, 9, INK, opacity=0.2), rect(-66, -58, 132, 58, "#e6d3a4", stroke=INK, sw=1.4),
                 rect(-14, -44, 28, 44, WOOD), mirrored(circle(40, -32, 12, "#f0c060", stroke=WOOD, sw=2.5)),
                 path("M-50-108H50L92-54Q0-46-92-54Z", shaded(THATCH), stroke=INK, sw=1.5),
                 curve(straws, TIMBER, 1, opacity=0.4), at=(x, y), scale=scale)


def pavilion(x, y, scale=1, color=JADE):
    return group(ellipse(0, 0, 84, 9, INK, opacity=0.2), rect(-68, -12, 136, 12, shaded("#b3a892"), stroke=INK, sw=1.3),
                 mirrored([rect(across - 3, -88, 7, 76, shaded(RED, angle=0), stroke=INK, sw=0.8)
                           for across in (22, 54)],
                          curve("M22-34H54M22-24H54M38-34v22", LACQUER, 2.5)),
                 roof(0, -84, 170, 32, color), roof(0, -118, 96, 28, color), circle(0, -152, 6, GILT), at=(x, y),
                 scale=scale)


def granary(x, y, scale=1):
    return group(ellipse(0, 0, 52, 7, INK, opacity=0.2),
                 rect(-38, -56, 76, 56, shaded("#c9ae78", angle=0), stroke=INK, sw=1.3),
                 path("M-50-52L0-100L50-52Q0-44-50-52Z", shaded(THATCH), stroke=INK, sw=1.3),
                 group(rect(-14, -14, 28, 28, RED), at=(0, -24), rotate=45), text("粮", 0, -24, 22, CREAM), at=(x, y),
                 scale=scale)


def altar(x, y, scale=1):
    """Three stone terraces with a cauldron on top."""
    terraces = [rect(-half, -26 * (n + 1), 2 * half, 26, shaded("#b3a892"), stroke=INK, sw=1.4)
                for n, half in enumerate((130, 96, 62))]
    return group(terraces, path("M-18-78H18L32 0H-32Z", lighten("#b3a892"), stroke=INK, sw=1.2),
                 curve("".join(f"M{-30 + n * 1.6:.0f} {-n * 10}H{30 - n * 1.6:.0f}" for n in range(1, 8)), INK, 0.8,
                       opacity=0.6),
                 flame(0, -124, 0.5), cauldron(0, -78, 0.5), at=(x, y), scale=scale)


def beacon(x, y, scale=1):
    """A signal tower, unlit."""
    return group(path("M-40 0L-28-110H28L40 0Z", shaded("#a89878", angle=0), stroke=INK, sw=1.5),
                 wall(0, -108, 76, 14, gate=False),
                 rect(-9, -70, 18, 26, WOOD, r=8), at=(x, y), scale=scale)


def cliffs(y, color="#6f6a5c", gap=150):
    """A rock face on either side of a gorge `gap` from the middle."""
    edge = 320 - gap
    face = (f"M0 {y - 330}L{edge * 0.35} {y - 350}L{edge * 0.6} {y - 280}L{edge * 0.7} {y - 200}"
            f"L{edge * 0.92} {y - 150}L{edge * 0.88} {y - 70}L{edge + 14} {y + 6}Q{edge * 0.5} {y + 34} 0 {y + 44}Z")
    cracks = (f"M{edge * 0.35} {y - 350}l-12 110l16 70M{edge * 0.7} {y - 200}l-26 80l8 90"
              f"M{edge * 0.16} {y - 200}l-8 90l12 80")
    return mirrored(path(face, linear(darken(color, 0.3), color, lighten(color, 0.15), angle=20),
                         stroke=darken(color, 0.6), sw=2),
                    curve(cracks, darken(color, 0.6), 1.6, opacity=0.5), pine(edge * 0.5, y - 304, 0.45), x=320)


def city(y, word, color=LACQUER, storeys=1, width=640):
    """A wall with its gate tower and two flags."""
    return join(banner(130, y - 84, 0.6, color, word, flip=True), banner(510, y - 84, 0.6, color, word),
                hall(320, y - 86, 0.95, storeys), wall(320, y, width))


def host(x, y, color, count=12, seed=1, width=200):
    """Spearmen seen from afar."""
    def spearman(px, py):
        return group(line(8, 0, 8, -46, WOOD, 1.4), path("M8-54l2.5 9h-5Z", STEEL),
                     path("M-7 0L-5-20H5L7 0Z", color, stroke=INK, sw=1),
                     circle(0, -24, 4.6, "#e8c49a", stroke=INK, sw=0.8),
                     path("M-5.5-25Q0-36 5.5-25Z", darken(color, 0.4)), at=(px, py))

    return join(spearman(px, py)
                for px, py, _ in sorted(scatter(count, x - width / 2, y, width, 34, seed), key=lambda spot: spot[1]))


def rain(color="#dfe9f0"):
    return curve("".join(f"M{x:.0f} {y:.0f}l-9 {22 + 14 * size:.0f}"
                         for x, y, size in scatter(170, 0, -20, 660, 780, 5)),
                 color, 1.2, opacity=0.45)


def lightning(x, y):
    bolt = f"M{x} {y}l-26 70l24-6l-34 84l22-8l-20 70"
    return curve(bolt, "#ffe98a", 10, opacity=0.3) + curve(bolt, CREAM, 3)


def palm(x, y, scale=1, flip=False):
    fronds = [group(path("M0 0Q40-34 84 6Q42-10 0 0Z", shaded("#2f7040"), stroke=INK, sw=1), at=(14, -140),
                    rotate=angle)
              for angle in (-150, -110, -70, -30, 10, 170)]
    return group(curve("M0 0Q-6-80 14-140", TIMBER, 9), fronds, at=(x, y), scale=(-scale if flip else scale, scale))


def _beast(shapes, x, y, size, flip):
    """Shapes drawn in a box of 100, `size` across, facing the other way if `flip`."""
    return group(shapes, at=(x, y), scale=(-size / 100 if flip else size / 100, size / 100))


def horse(x, y, size, flip=False):
    """A bay, facing right unless flipped."""
    return _beast(goods.horse(MATERIALS["brown"], MATERIALS["gold"]), x, y, size, flip)


def tiger(x, y, size, flip=False):
    """A tiger on the prowl, facing right unless flipped."""
    return _beast(goods.tally("#e8902c", "#2a1a10"), x, y, size, flip)


def elephant(x, y, size, flip=False):
    """A war elephant of the south under a red cloth, facing left unless flipped."""
    grey = "#9a98a4"
    legs = [block(x, 14, 14, 32, darken(grey, 0.15 if far else 0), 4) for x, far in ((-18, 1), (26, 1), (-28, 0), (16, 0))]
    return _beast([legs, solid("M-36 6Q-40-34 0-36Q40-36 44 0Q44 26 20 26H-20Q-36 26-36 6Z", grey),
                   cord("M44-6Q52 4 48 14", grey, 3),
                   solid("M-22-30Q-20 10 0 4Q6-14 0-30Q-10-36-22-30Z", RED), cord("M-20 0Q-10 6 0 2", GOLD, 2),
                   solid("M-30-16Q-50-20-50-2Q-52 16-46 30Q-40 44-30 40Q-40 24-36 8Z", grey),
                   solid("M-26-30Q-60-36-62-8Q-62 2-56 6L-44-6Q-40 2-34 0Z", grey),
                   solid("M-48 10Q-62 6-64 14Q-58 16-50 16Z", "#f4ecd8"), circle(-48, -14, 2.4, INK),
                   solid("M-20-30Q-6-44 8-30Q-6-18-20-30Z", darken(grey, 0.1))], x, y, size, flip)


def panda(x, y, size, flip=False):
    """A panda sitting up with a shoot of bamboo."""
    black = "#2a2a30"
    return _beast([bead(0, 18, 30, WHITE), block(-34, 30, 24, 18, black, 10), block(10, 30, 24, 18, black, 10),
                   cord("M-20 0Q-30 14-16 22M20 0Q30 14 16 22", black, 12), bead(-18, -38, 9, black),
                   bead(18, -38, 9, black), bead(0, -22, 24, WHITE),
                   [group(ellipse(0, 0, 6, 8, black), at=(side * 9, -24), rotate=side * -30) for side in (-1, 1)],
                   [circle(side * 9, -25, 2, WHITE) for side in (-1, 1)], ellipse(0, -14, 4, 3, black),
                   cord("M22-28L30 30", "#6aa848", 4), solid("M26-14Q40-22 46-12Q36-8 26-14Z", "#6aa848")],
                  x, y, size, flip)


def lotus(x, y, size):
    """A pink flower on its floating leaf."""
    pink = "#f08fb4"
    petals = [group(solid("M0 0Q-14-22 0-44Q14-22 0 0Z", lighten(pink, 0.25 if turn else 0)), rotate=turn)
              for turn in (-60, 60, -30, 30, 0)]
    return group(ellipse(0, 8, 48, 16, shaded("#4f9a48"), **EDGE), crease("M0 8L30 0", "#4f9a48", 1.6),
                 group(petals, at=(0, 6)), bead(0, -10, 5, GOLD), at=(x, y), scale=size / 100)


def notes(x, y, size):
    """Notes drifting from a zither, in gold."""
    quaver = [bead(0, 20, 9, GOLD), cord("M8 20V-24Q18-16 24-6", GOLD, 4)]
    return group(group(quaver, at=(-18, 4), rotate=-12), group(quaver, at=(22, -10), rotate=10), at=(x, y),
                 scale=size / 100)
