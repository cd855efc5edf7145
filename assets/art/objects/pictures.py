"""The pictures under items/ of all but the heroes, drawn from the content's `picture` and `emblem` cells."""

from art.objects import arms, goods, signs
from art.objects.materials import *
from art.props import ingot
from content import objects, source

SMALL, LARGE, TOKEN = 88, 300, 36
RECRUITMENT_TOKENS = ("良将令", "名将令")
PAGE_SLOT_ICON = 40030

SHAPES = {**{name: shape for module in (arms, goods, signs) for name, shape in vars(module).items()
             if getattr(shape, "__module__", None) == module.__name__}, "ingot": lambda main, _trim: ingot(main)}
EFFECT_COLORS = {"blade": "#4f6f94", "spear": "#2c8a94", "arrow": "#7c8a2e", "smash": "#94622c", "fire": "#c8401c",
                 "lightning": "#4a44b0", "water": "#2470c4", "wind": "#48a890", "poison": "#4c7020",
                 "heal": "#3ca452", "shield": "#c49a2c", "rally": "#b42838", "curse": "#5c2c80", "stun": "#d07c20",
                 "charm": "#d0609c"}
CURRENCIES = {"0-1": "ingot steel white", "0-2": "ingot gold gold", "0-3": "merit gold red", "0-4": "bird gold red",
              "0-6": "shield red gold", "0-vip": "seal gold red"}


def figure(written):
    """A shape with its two colours, or an emoji; after a "+", a second one as a badge in the upper left corner, where
    neither an icon's amount (lower right) nor its red dot (upper right) covers it."""
    main, *badge = (_single(layer.split()) for layer in written.split("+"))
    if not badge:
        return main
    return [group(main, at=(4, 4), scale=0.92), circle(-27, -27, 23, alpha(INK, 0.75), stroke=GOLD, sw=1.5),
            group(badge, at=(-27, -27), scale=0.38)]


def _single(words):
    if len(words) == 1:
        return emoji(words[0], 0, 0, 92)
    name, *colors = words
    return SHAPES[name](*(MATERIALS[color] for color in colors))


def _emblem(row, x, y, scale):
    return group(figure(row.emblem), at=(x, y), scale=scale)


def sized(shapes, size):
    return canvas(size, size, group(shapes, at=(size / 2, size / 2), scale=size / 108))


def piece(row):
    if row.mends:
        cracks = curve("M-30-34L-10-14L-16-2L6 8L2 20L22 36M-10-14L6-20M6 8L20 2", "#1a100a", 2.6)
        return [recolor(piece(source.lookup("equipment", row.mends)), saturation=0.25), cracks, group(figure("mallet iron brown"), at=(30, 30), scale=0.42)]
    return [row.grade >= 4 and halo(0, 0, 52, PALE_GOLD, 0.55), figure(row.picture)]


def innate_move(row):
    color = EFFECT_COLORS[row.effect]
    return [circle(0, 0, 47, radial(lighten(color, 0.55), color, darken(color, 0.45)), stroke=GILT, sw=3.5),
            rays(0, 0, 45, CREAM, opacity=0.7), _emblem(row, 0, 0, 0.7)]


def move_book(row):
    return [goods.cover(EFFECT_COLORS[row.effect]), bead(4, -2, 27, PAPER), _emblem(row, 4, -2, 0.46)]


def stratagem(row):
    """An open scroll."""
    color = EFFECT_COLORS[row.effect]
    return [block(-40, -36, 80, 72, color, 0), block(-34, -30, 68, 60, PAPER, 0), _emblem(row, 0, 0, 0.58),
            mirrored(block(39, -46, 6, 92, GOLD, 3), block(36, -40, 12, 80, color, 3, 0))]


def torn_page(*shapes):
    return group(solid("M-34-44H28L22-30L36-20L28-6L38 8L26 20L30 34L12 32L2 45L-12 36L-34 44Z", PAPER),
                 crease("M-26-42V38", PAPER), shapes, rotate=-6)


def move_page(row):
    return torn_page(rect(-33, -43, 7, 84, EFFECT_COLORS[row.effect]), _emblem(row, 1, -4, 0.52))


def _small_figures():
    """(picture name, shapes) of every small picture."""
    def by_row(name, draw):
        return [(f"{objects.named(row.name).icon}-1", draw(row)) for row in source.read(name)]

    yield from by_row("equipment", piece)
    yield from by_row("moves", lambda row: innate_move(row) if row.owner else move_book(row))
    yield from by_row("stratagems", stratagem)
    for name in ("mounts", "soldiers", "items"):
        yield from by_row(name, lambda row: figure(row.picture))
    for prefix, name in (("m", "quests"), ("q", "daily_quests")):
        yield from ((f"{prefix}-{row.id}", figure(row.picture)) for row in source.read(name))
    yield from ((name, figure(written)) for name, written in CURRENCIES.items())
    for icon_number, move in {page.icon: page.whole for page in objects.group("page")}.items():
        yield f"{icon_number}-1", move_page(source.lookup("moves", move, "id"))
    for slot, numeral in enumerate("壹贰叁肆伍", 1):
        yield f"{PAGE_SLOT_ICON + slot}-1", torn_page(curve("M-14-34V28M-2-34V-18M10-34V-18", INK, 3, dash="3 7"),
                                                      bead(8, 6, 17, RED), text(numeral, 8, 6, 23, CREAM))


def declare(out):
    for name, shapes in _small_figures():
        out.picture(f"items/{name}.png", sized(shapes, SMALL))
    for row in source.read("equipment"):
        out.picture(f"items/{objects.named(row.name).icon}.png", sized(piece(row), LARGE))
    for row in source.read("mounts"):
        standing = [ellipse(0, 47, 42, 5, alpha(INK, 0.3)), figure(row.picture)]
        out.picture(f"items/{objects.named(row.name).icon}.png", sized(standing, LARGE))
    for name in RECRUITMENT_TOKENS:
        token = figure(source.lookup("items", name).picture)
        out.picture(f"items/{objects.named(name).icon}-s.png", sized(token, TOKEN))
