"""The shared bitmap fonts."""

from drawing import *

CHARACTERS = DIGITS + "+-/%.:x万 "


def declare(out):
    out.font("number_gold", glyphs(CHARACTERS, 32, GOLD_LEAF, "#4a1c0c"))
    out.font("number_large", glyphs(CHARACTERS, 56, GOLD_LEAF, "#4a1c0c"))
    out.font("number_white", glyphs(CHARACTERS, 24, WHITE))
    out.font("number_red", glyphs(CHARACTERS, 32, linear("#ffb090", "#f03820"), "#3c0806"))
    out.font("number_green", glyphs(CHARACTERS, 32, linear("#e0ffb0", "#48c840"), "#0c3010"))
