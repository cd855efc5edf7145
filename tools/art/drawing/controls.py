"""The makings of buttons, icons and panels in the game's style."""

from .colors import BLACK, BRONZE, CREAM, GOLD, INK, LACQUER, PALE_GOLD, PAPER, WHITE, alpha, darken, lighten
from .lettering import emoji, text, text_width
from .shapes import GILT, canvas, circle, curve, group, join, linear, mirrored, path, radial, rect, shadow, star


def inset_rect(width, height, inset, fill=None, r=0, **style):
    """A rectangle `inset` from every edge of a picture."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, fill, r=r, **style)


def corners(width, height, inset, color=GOLD, size=1, sw=1.6):
    """A key-pattern ornament, 18 points times `size`, in each corner."""
    top = mirrored(group(curve("M0 18V7H11V0H18M0 0H6V12H0M0 0V3", color, sw / size), at=(inset, inset), scale=size),
                   x=width / 2)
    return top + group(top, at=(0, height), scale=(1, -1))


def card_rim(width, height, r=10):
    """The gold edge of a picture card."""
    return [inset_rect(width, height, 4, r=r, stroke="#2a160a", sw=7),
            inset_rect(width, height, 4, r=r, stroke=GOLD, sw=3.5), corners(width, height, 10, PALE_GOLD, 0.8)]


def button_face(width, height, color=LACQUER, r=12, rim=GILT):
    """A glossy button with a gold edge."""
    body = height - 3
    return canvas(width, height, rect(1, 4, width - 2, body - 1, alpha(BLACK, 0.35), r=r + 1),
                  inset_rect(width, body, 0.75, rim, r, stroke="#3a220e", sw=1.5),
                  inset_rect(width, body, 4, linear(lighten(color, 0.16), color, darken(color, 0.32)), r - 3,
                             stroke=darken(color, 0.55), sw=1),
                  rect(6.5, 6, width - 13, body * 0.4, linear(alpha(WHITE, 0.3), alpha(WHITE, 0.05)), r=max(r - 5, 1)))


def parchment(width, height, color=PAPER, edge="#6b4526", r=10):
    """A sheet of paper in a thin wooden edge."""
    return canvas(width, height, inset_rect(width, height, 1, edge, r, stroke=darken(edge, 0.6), sw=1.5),
                  inset_rect(width, height, 4, linear(lighten(color, 0.4), color, darken(color, 0.05)), r - 3),
                  inset_rect(width, height, 8.5, r=3, stroke=alpha(BRONZE, 0.35), sw=1),
                  corners(width, height, 8.5, "#b8904e", 0.7, 1.3))


def medallion(x, y, radius, color=LACQUER):
    """A disc in a gold ring."""
    return join(circle(x, y + 2, radius, alpha(BLACK, 0.35)),
                circle(x, y, radius - 0.75, GILT, stroke="#3a220e", sw=1.5),
                circle(x, y, radius * 0.86, radial(lighten(color, 0.3), color, darken(color, 0.35), center=(0.5, 0.3),
                                                   radius=0.75), stroke=darken(color, 0.6), sw=1))


def rosette(x, y, radius, points=16, inner=0.86):
    """A gilded, toothed disc, to lie under a medallion."""
    return star(x, y, radius, GILT, points, inner, stroke="#3a220e", sw=1.2)


def ribbon(x, y, width, height, color=LACQUER):
    """A plate with pointed, gilded ends, centred on (x, y)."""
    def plate(half, rise):
        tip = rise * 0.9
        return (f"M{tip - half} {-rise}H{half - tip}q{tip * 0.1} {rise * 0.6} {tip} {rise}"
                f"q{-tip * 0.9} {rise * 0.4} {-tip} {rise}H{tip - half}q{-tip * 0.1} {-rise * 0.6} {-tip} {-rise}"
                f"q{tip * 0.9} {-rise * 0.4} {tip} {-rise}Z")

    return group(path(plate(width / 2 - 1, height / 2 - 1), GILT, stroke="#3a220e", sw=1.5),
                 path(plate(width / 2 - 8, height / 2 - 4.5), linear(lighten(color, 0.12), color, darken(color, 0.35))),
                 at=(x, y))


def _symbol(symbol, x, y, size):
    """An emoji, or shapes drawn around the origin in a box of 100."""
    is_emoji = isinstance(symbol, str) and not symbol.startswith("<")
    return shadow(emoji(symbol, x, y, size) if is_emoji else group(symbol, at=(x, y), scale=size / 100), radius=1.5)


def _icon_label(label, size, y, fill, outline):
    points = min(size * 0.25, (size - 6) / max(text_width(label, 1), 1))
    return label and text(label, size / 2, y, points, fill, outline, 2.4)


def icon(symbol, size=64):
    """A symbol alone, on a soft shadow."""
    return canvas(size, size, _symbol(symbol, size / 2, size / 2 - 1, size * 0.86))


def round_icon(symbol, label="", size=88, color=LACQUER):
    """A symbol on a medallion, with its label across the foot."""
    radius = size * (0.43 if label else 0.47)
    return canvas(size, size, medallion(size / 2, radius + 1, radius, color),
                  _symbol(symbol, size / 2, radius, radius * 1.25), _icon_label(label, size, size * 0.84, CREAM, INK))


def square_icon(symbol, label="", size=96, color=None):
    """A symbol above its label, on parchment or on a button of `color`."""
    return canvas(size, size, button_face(size, size, color) if color else parchment(size, size),
                  _symbol(symbol, size / 2, size * (0.39 if label else 0.48), size * (0.52 if label else 0.66)),
                  _icon_label(label, size, size * 0.77, CREAM if color else INK, color and INK))
