"""The recruiting screen's pictures."""

from art.symbols import hourglass
from drawing import *


def barracks():
    return landscape("dusk", tent(96, 112, 0.62), tent(548, 112, 0.62), banner(190, 116, 0.55, word="兵"),
                     banner(452, 116, 0.55, word="募", flip=True), palisade(320, 124, 640, 26),
                     calligraphy("招兵买马", 320, 56, 44), rect(0, 117, 640, 3, GILT),
                     height=120, horizon=0.7, trees=False)


def declare(out):
    out.picture("images/army_hire_banner.png", barracks())
    out.picture("images/bouns-2.png",
                canvas(84, 44, ribbon(42, 22, 80, 36, RED), text("双倍", 42, 22, 24, GOLD_LEAF, INK)))
    out.picture("icon_hourglass.png", icon(hourglass(), 28))
