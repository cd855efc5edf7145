"""Text, emoji, caption pictures and the glyphs of bitmap fonts."""

from html import escape as _escape

from .colors import CREAM, INK, darken
from .shapes import GOLD_LEAF, canvas, element, group, join

DIGITS = "0123456789"
_NARROW = {**dict.fromkeys(" .,:;!'|il()", 0.35), **dict.fromkeys("%MWmw", 0.9), "-": 0.45, "/": 0.5}


def text_width(words, size):
    """Close to the width that `text` draws."""
    return size * sum(_NARROW.get(c, 0.7 if c.isupper() else 0.6) if c.isascii() else 1 for c in words)


def text(words, x, y, size, fill=INK, outline=None, sw=None, align="center", opacity=1):
    """One line, centred on y; `align` is left, center or right. `sw` is how far the outline reaches."""
    anchor = {"left": "start", "center": "middle", "right": "end"}[align]
    geometry = (f'x="{x:g}" y="{y + size * 0.36:g}" font-family="LXGW WenKai" font-weight="bold" '
                f'font-size="{size:g}" text-anchor="{anchor}"')
    reach = max(1.5, size / 13) if sw is None else sw
    content = _escape(words)
    return join(outline and element("text", geometry, outline, outline, 2 * reach, opacity, content=content),
                element("text", geometry, fill, opacity=opacity, content=content))


def column(words, x, y, size, fill=INK, **style):
    """Text from the top down; (x, y) is the first character's centre."""
    return join(text(character, x, y + n * size * 1.05, size, fill, **style) for n, character in enumerate(words))


def calligraphy(words, x, y, size, fill=GOLD_LEAF, outline="#5a1410"):
    """Heavy display lettering with a double outline, for titles."""
    rim = darken(outline, 0.6)
    return join(text(words, x, y + size * 0.04, size, rim, rim, size / 8),
                text(words, x, y, size, outline, outline, size / 11),
                text(words, x, y, size, fill, fill, size / 70))


def emoji(symbol, x, y, size, rotate=0, flip=False, opacity=1):
    """One colour emoji centred on (x, y). They are bitmaps, and turn soft above 160 or so."""
    image = f'<image href="emoji:{symbol}" x="-68" y="-64" width="136" height="128"/>'
    factor = size / 128
    return group(image, at=(x, y), scale=(-factor if flip else factor, factor), rotate=rotate, opacity=opacity)


def caption(words, size=26, fill=CREAM, outline=INK):
    """A picture just large enough for a line of outlined text."""
    width, height = text_width(words, size) + size * 0.4, size * 1.35
    return canvas(width, height, text(words, width / 2, height / 2, size, fill, outline))


def title(words, size=48, **style):
    """A picture just large enough for a line of calligraphy."""
    width, height = text_width(words, size) + size * 0.5, size * 1.45
    return canvas(width, height, calligraphy(words, width / 2, height / 2, size, **style))


def glyphs(characters, size, fill=GOLD_LEAF, outline=INK):
    """{character: drawing} for `out.font`."""
    def glyph(character):
        width, height = round(text_width(character, size) + size * 0.14), round(size * 1.25)
        return canvas(width, height, text(character, width / 2, height / 2, size, outline, outline, size / 10),
                      text(character, width / 2, height / 2, size, fill, fill, size / 50))

    return {character: glyph(character) for character in characters}
