"""The palette. Colours are "#rrggbb" or "#rrggbbaa"."""

INK = "#2b2118"
PAPER = "#f3e6c8"
CREAM = "#fff6dc"
LACQUER = "#8e1f1a"
RED = "#c43a2c"
GOLD = "#d9a93f"
PALE_GOLD = "#ffe9a6"
BRONZE = "#8a5a1e"
JADE = "#2f7d62"
WOOD = "#4a2e1c"
AZURE = "#2f5f9e"
VIOLET = "#6d3a96"
STEEL = "#b9c3cc"
WHITE = "#ffffff"
BLACK = "#000000"
GRADE_COLORS = {1: "#aa7840", 2: "#3f9a2c", 3: "#2eb4dc", 4: "#b048e8", 5: "#e8281e"}


def mix(first, second, share=0.5):
    """The colour `share` of the way from the first to the second."""
    channels = ((int(first[at:at + 2], 16), int(second[at:at + 2], 16)) for at in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def lighten(color, share=0.25):
    return mix(color, "#fffaf0", share)


def darken(color, share=0.25):
    return mix(color, "#120a0c", share)


def alpha(color, opacity):
    return f"{color[:7]}{round(255 * opacity):02x}"
