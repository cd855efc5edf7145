"""What the purchase popup offers."""

from art.objects.pictures import figure
from art.props import tally
from art.symbols import wheat
from drawing import *


def declare(out):
    for name, symbol in {"stamina": figure("drumstick brown white"), "hay": wheat(), "order": tally()}.items():
        out.picture(f"recover_{name}.png", round_icon(symbol, size=120, color=JADE))
