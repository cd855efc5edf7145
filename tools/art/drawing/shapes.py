"""Shapes, paints and effects. A shape is SVG text; y runs down and angles are degrees clockwise.

Wherever shapes are taken, nested lists and generators will do, and None and False are skipped.
"""

import hashlib as _hashlib
import math as _math
import random as _random
from typing import NamedTuple as _NamedTuple

from .colors import BLACK, CREAM, GOLD, PALE_GOLD, WHITE, alpha, darken, lighten


class Drawing(_NamedTuple):
    """A finished picture."""

    width: int
    height: int
    body: str

    @property
    def size(self):
        return self.width, self.height

    @property
    def svg(self):
        return f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">{self.body}</svg>'


class Definition(_NamedTuple):
    """A gradient, filter or clip. It is named by its content, so repeating it in a picture is harmless."""

    reference: str
    markup: str


def define(tag, attributes, content):
    name = "d" + _hashlib.sha256(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return Definition(f"url(#{name})", f'<{tag} id="{name}" {attributes}>{content}</{tag}>')


def join(*shapes):
    return "".join(shape if isinstance(shape, str) else shape.body if isinstance(shape, Drawing) else join(*shape)
                   for shape in shapes if shape)


def canvas(width, height, *shapes):
    return Drawing(_math.ceil(width), _math.ceil(height), join(shapes))


def polar(x, y, radius, angle):
    """The point `radius` away from (x, y); angle 0 is rightward."""
    return x + radius * _math.cos(_math.radians(angle)), y + radius * _math.sin(_math.radians(angle))


def _stops(colors):
    last = max(len(colors) - 1, 1)
    stops = (color if isinstance(color, tuple) else (index / last, color) for index, color in enumerate(colors))
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{color[:7]}" '
                   f'stop-opacity="{int(color[7:] or "ff", 16) / 255:.3f}"/>' for offset, color in stops)


def linear(*colors, angle=90):
    """A gradient across the shape, downward by default (0 is rightward). A colour may be (offset, colour)."""
    dx, dy = polar(0, 0, 0.5, angle)
    return define("linearGradient", f'x1="{.5 - dx:.3f}" y1="{.5 - dy:.3f}" x2="{.5 + dx:.3f}" y2="{.5 + dy:.3f}"',
                  _stops(colors))


def radial(*colors, center=(0.5, 0.5), radius=0.5):
    return define("radialGradient", f'cx="{center[0]}" cy="{center[1]}" r="{radius}"', _stops(colors))


def shaded(color, depth=0.25, angle=90):
    """One colour, lit from above."""
    return linear(lighten(color, depth), color, darken(color, depth * 1.2), angle=angle)


def fading(color, opacity):
    """A band of colour that fades out to the left and to the right."""
    return linear(alpha(color, 0), (0.22, alpha(color, opacity)), (0.78, alpha(color, opacity)), alpha(color, 0),
                  angle=0)


GILT = linear("#fff2b8", "#e8bb4e", "#a8701f", "#dcae48")
GOLD_LEAF = linear(CREAM, PALE_GOLD, GOLD)


def element(tag, geometry, fill=None, stroke=None, sw=2, opacity=1, dash=None, content=""):
    """Any SVG element. The shapes below pass their keywords on to it; `sw` is the stroke's width."""
    paints = {"fill": fill or "none", "stroke": stroke or "none"}
    definitions = "".join(paint.markup for paint in paints.values() if isinstance(paint, Definition))
    style = " ".join(f'{key}="{getattr(paint, "reference", paint)}"' for key, paint in paints.items())
    if stroke:
        style += f' stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    if opacity != 1:
        style += f' fill-opacity="{opacity:.3f}" stroke-opacity="{opacity:.3f}"'
    if dash:
        style += f' stroke-dasharray="{dash}"'
    return f"{definitions}<{tag} {geometry} {style}>{content}</{tag}>"


def rect(x, y, width, height, fill=None, r=0, **style):
    return element("rect", f'x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{r:g}"', fill, **style)


def ellipse(x, y, rx, ry, fill=None, **style):
    return element("ellipse", f'cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', fill, **style)


def circle(x, y, radius, fill=None, **style):
    return ellipse(x, y, radius, radius, fill, **style)


def path(data, fill=None, **style):
    return element("path", f'd="{data}"', fill, **style)


def curve(data, color, sw=2, **style):
    """An unfilled path."""
    return path(data, stroke=color, sw=sw, **style)


def line(x1, y1, x2, y2, color, sw=2, **style):
    return curve(f"M{x1:g} {y1:g}L{x2:g} {y2:g}", color, sw, **style)


def through(points):
    """Path data of straight lines through the points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def smooth(points):
    """Path data of a soft curve from the first point to the last, drawn toward those between."""
    bends = "".join(f"Q{x:.1f} {y:.1f} {(x + nx) / 2:.1f} {(y + ny) / 2:.1f}"
                    for (x, y), (nx, ny) in zip(points[1:], points[2:]))
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}{bends}L{points[-1][0]:.1f} {points[-1][1]:.1f}"


def polygon(points, fill=None, **style):
    return path(through(points) + "Z", fill, **style)


def star(x, y, radius, fill=None, points=5, inner=0.48, **style):
    return polygon([polar(x, y, radius * (inner if n % 2 else 1), n * 180 / points - 90) for n in range(2 * points)],
                   fill, **style)


def sector(x, y, radius, start, end, fill=None, **style):
    (x1, y1), (x2, y2) = polar(x, y, radius, start), polar(x, y, radius, end)
    return path(f"M{x:g} {y:g}L{x1:g} {y1:g}A{radius:g} {radius:g} 0 {int(end - start > 180)} 1 {x2:g} {y2:g}Z",
                fill, **style)


def group(*shapes, at=(0, 0), scale=1, rotate=0, opacity=1):
    """Scales (one factor or a pair) and rotates shapes about the origin, then moves that to `at`."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return (f'<g transform="translate({at[0]:g} {at[1]:g}) rotate({rotate:g}) scale({sx:g} {sy:g})" '
            f'opacity="{opacity:g}">{join(shapes)}</g>')


def place(drawing, x, y, **transform):
    """A finished drawing as a shape, centred on (x, y)."""
    return group(group(drawing, at=(-drawing.width / 2, -drawing.height / 2)), at=(x, y), **transform)


def mirrored(*shapes, x=0):
    """The shapes and their mirror image across the vertical at `x`."""
    half = join(shapes)
    return half + group(half, at=(2 * x, 0), scale=(-1, 1))


def clip(outline, *shapes):
    """The shapes, cut to the outline of a plain shape."""
    region = define("clipPath", "", outline)
    return f'{region.markup}<g clip-path="{region.reference}">{join(shapes)}</g>'


def _filtered(primitives, shapes):
    effect = define("filter", 'x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB"',
                    primitives)
    return f'{effect.markup}<g filter="{effect.reference}">{join(shapes)}</g>'


def blur(*shapes, radius=4):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius:g}"/>', shapes)


def shadow(*shapes, color=alpha(BLACK, 0.5), radius=2, offset=(0, 2), strength=1):
    """The shapes over a soft silhouette of themselves."""
    layers = "<feMergeNode/>" * strength
    return _filtered(f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius:g}"/>'
                     f'<feOffset dx="{offset[0]:g}" dy="{offset[1]:g}" result="soft"/><feFlood flood-color="{color}"/>'
                     f'<feComposite in2="soft" operator="in"/>'
                     f'<feMerge>{layers}<feMergeNode in="SourceGraphic"/></feMerge>', shapes)


def glow(*shapes, color=PALE_GOLD, radius=6):
    return shadow(shapes, color=color, radius=radius, offset=(0, 0), strength=2)


def recolor(*shapes, hue=0, saturation=1):
    """Turns the hue by degrees and scales the saturation (0 is grey): one emoji, many objects."""
    return _filtered(f'<feColorMatrix type="hueRotate" values="{hue}"/>'
                     f'<feColorMatrix type="saturate" values="{saturation}"/>', shapes)


def halo(x, y, radius, color=PALE_GOLD, opacity=1):
    """A round light that fades to nothing."""
    return circle(x, y, radius, radial(alpha(color, opacity), (0.45, alpha(color, opacity * 0.45)), alpha(color, 0)))


def rays(x, y, radius, color=PALE_GOLD, count=14, opacity=0.8):
    fade = define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="{x:g}" cy="{y:g}" r="{radius:g}"',
                  _stops([alpha(color, opacity), alpha(color, 0)]))
    step = 360 / count
    return path("".join(through([(x, y), polar(x, y, radius, n * step), polar(x, y, radius, (n + 0.5) * step)]) + "Z"
                        for n in range(count)), fade)


def sparkle(x, y, radius, color=WHITE):
    return halo(x, y, radius, color, 0.6) + star(x, y, radius, color, points=4, inner=0.18)


def scatter(count, x, y, width, height, seed=1):
    """`count` times (x, y, a number from 0 to 1) within a box, the same on every build."""
    dice = _random.Random(seed)
    return [(x + dice.random() * width, y + dice.random() * height, dice.random()) for _ in range(count)]
