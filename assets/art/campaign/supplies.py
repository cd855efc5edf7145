"""What the purchase popup offers."""

from art.props import tally
from drawing import *


def declare(out):
    for name, symbol in {"stamina": "🍗", "hay": "🌾", "order": tally()}.items():
        out.picture(f"recover_{name}.png", round_icon(symbol, size=120, color=JADE))
