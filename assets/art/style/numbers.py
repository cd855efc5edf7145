"""The shared bitmap fonts."""

from drawing import *

CHARACTERS = DIGITS + "+-/%.:x万 "


def declare(out):
    out.font("number_gold", glyphs(CHARACTERS, 32, GOLD_LEAF, "#4a1c0c"))
    out.font("number_red", glyphs(CHARACTERS, 32, linear("#ffb090", "#f03820"), "#3c0806"))
