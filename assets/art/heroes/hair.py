"""Hair, and the styles worn without a hat. A style returns (what lies behind the body, what lies on top)."""

from drawing import *

from .faces import TURN
from .pen import *


def locks(data, look):
    return inked(data, linear(lighten(look.hair, 0.14), look.hair, darken(look.hair, 0.2), angle=70))


def combed(look):
    """Hair drawn up from the brow, as under most hats."""
    return [locks(symmetric("M0-58Q46-58 46-12L42 10L37-2Q36-18 27-29Q12-35 0-30"), look),
            mirrored(sheen("M8-38Q10-48 6-53M20-37Q22-46 15-52", 1.4))]


def fringed(look):
    return [locks("M0-60Q50-60 48-8L42 20L37-6L30-22L26-10L15-28L5-12L0-30L-14-13L-17-27L-31-9L-36-14L-41 20L-48-8"
                  "Q-50-60 0-60Z", look), sheen("M-30-42Q-12-54 14-50", 3)]


def parted(look):
    """A lady's fringe, with a lock before each ear."""
    return [locks("M0-60Q52-60 49-6Q50 30 38 62Q42 26 35-4Q20-14 9-34Q-8-10-35-4Q-42 26-38 62Q-50 30-49-6Q-52-60 0-60Z",
                  look), sheen("M-36-30Q-26-48-4-50M20-48Q32-42 37-30", 3)]


def loose(look, length=110):
    """Hair that hangs down the back."""
    ends = f"L54 {length * 0.78}L50 {length}L0 {length}"
    return locks(symmetric(f"M0-56Q54-56 54 0Q56 {length * 0.5} 70 {length * 0.85}{ends}"), look)


def mane(look):
    spikes = [polar(0, -6, 56 if n % 2 else 74 + n % 3 * 5, 130 + n * 280 / 22 + n % 2 * 4) for n in range(23)]
    return locks(through(spikes) + "Z", look)


def streamers(color, x=34, y=-36):
    """The two ends of a band, blown aside."""
    return group(cloth("M0 0Q26-16 44-2Q56 6 72-4Q60 20 40 10Q22 0 2 10Z", color),
                 cloth("M0 4Q20 12 28 30Q34 42 52 44Q28 56 18 36Q12 20-2 14Z", color), at=(x, y))


def headband(color):
    return cloth("M-46-32Q0-48 46-32L46-18Q0-33-46-18Z", color)


def knot(look):
    return locks(symmetric("M0-86Q18-86 18-68Q18-58 10-52L0-52"), look)


def hairpin(look, x, y, angle):
    """A golden pin with a string of beads at its end."""
    end_x, end_y = polar(x, y, 40, angle)
    return [cord(through([(x, y), (end_x, end_y)]), GOLD, 2), line(end_x, end_y, end_x, end_y + 26, GOLD, 1.4),
            [stud(end_x, end_y + drop, 3.2, look.second) for drop in (0, 14, 26)]]


def topknot(look):
    return streamers(look.second, 6, -66), [knot(look), combed(look), cord("M-13-58Q0-54 13-58", look.second, 6)]


def ponytail(look):
    tail = locks("M0-60Q20-104 56-82Q80-62 72-20Q68 16 88 46Q60 38 54 8Q56 34 48 46Q36 0 36-40Z", look)
    return ([tail, sheen("M30-80Q62-76 62-30")],
            [cord("M6-66L24-56", look.second, 9), parted(look) if look.female else fringed(look),
             cord("M-44-30Q0-50 44-30", look.main, 5), stud(TURN, -40, 5.5, look.trim)])


def band(look):
    return [streamers(look.second), mane(look)], [fringed(look), headband(look.second), stud(TURN, -33, 5, look.trim)]


def wild(look):
    return [loose(look, 80), mane(look)], [combed(look), cord("M-44-24Q0-44 44-24", look.trim, 4), stud(0, -34, 6, RED)]


def bald(look):
    return (mirrored(locks("M36-30L58-30L50-18L62-8L50-2L56 12L38 14Z", look)),
            [path("M-40-18Q-42-60 0-60Q42-60 40-18", look.skin, stroke=LINE, sw=LINE_WIDTH),
             sheen("M-2-52Q16-52 26-42", 5),
             cord("M-41-22Q0-38 41-22", look.trim, 5)])


def sage(look):
    """A high, bare brow under a small knot, with long hair and eyebrows."""
    return (loose(look, 90), [knot(look), cord("M-30-72L30-66", "#8a5c30", 3), bald(look)[1][:2],
                              mirrored(locks("M22-55Q50-46 47-8L42 22L37-4Q38-36 22-55Z", look),
                                       locks("M24-15Q42-18 46 12Q38-8 24-11Z", look))])


def buns(look):
    bun = [locks("M22-52A21 21 0 1 1 48-30Z", look), sheen("M34-66Q48-68 54-56")]
    return ([loose(look, 70), mirrored(streamers(look.second, 40, -30))],
            [mirrored(bun), parted(look), mirrored(blossom(40, -38, 11, look.second))])


def coiffure(look):
    pile = locks("M-28-48Q-46-78-18-86Q-14-112 12-106Q36-102 30-80Q46-66 28-48Z", look)
    return (loose(look, 130), [hairpin(look, 26, -66, -18), hairpin(look, -26, -66, 198), pile,
                               sheen("M-14-84Q6-90 22-78"),
                               parted(look),
                               metal(symmetric("M0-80L7-66L18-72L18-61L30-61L22-51Q10-57 0-56"), look.trim, 1.5),
                               stud(0, -63, 4, look.second)])


def loops(look):
    loop = cord("M6-56C-4-112 56-116 44-78Q38-62 20-54", look.hair, 11)
    return (loose(look, 130), [mirrored(loop), hairpin(look, 30, -50, -14), parted(look),
                               blossom(-34, -48, 17, look.second),
                               blossom(-47, -30, 9, WHITE),
                               metal(symmetric("M0-72L6-62L16-62L10-54L0-54"), look.trim, 1.5)])


def side_bun(look):
    return (loose(look, 120), [hairpin(look, -44, -56, 200), locks("M10-56Q0-94-34-86Q-68-74-48-34Z", look),
                               sheen("M-46-62Q-36-80-14-76"), parted(look), blossom(30, -46, 14, look.second),
                               blossom(44, -30, 8, WHITE)])


STYLES = {style.__name__: style
          for style in (topknot, ponytail, band, wild, bald, sage, buns, coiffure, loops, side_bun)}
