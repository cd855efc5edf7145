"""Packs pictures into sheets."""

from drawing import canvas

from .jobs import SvgJob

SHEET_WIDTH = 1024
SHEET_HEIGHT = 2048
MARGIN = 2


def pack(sizes):
    """Places {name: (width, height)} on shelves. Returns a list of sheets, each {name: [x, y, width, height]}."""
    sheets = []
    x = y = shelf = 0
    for name, (width, height) in sorted(sizes.items(), key=lambda entry: (-entry[1][1], entry[0])):
        cell_width, cell_height = width + 2 * MARGIN, height + 2 * MARGIN
        if x + cell_width > SHEET_WIDTH:
            x, y, shelf = 0, y + shelf, 0
        if not sheets or y + cell_height > SHEET_HEIGHT:
            sheets.append({})
            x = y = shelf = 0
        sheets[-1][name] = [x + MARGIN, y + MARGIN, width, height]
        x += cell_width
        shelf = max(shelf, cell_height)
    return sheets


def sheet_size(rects):
    return (max(x + width for x, _, width, _ in rects.values()) + MARGIN,
            max(y + height for _, y, _, height in rects.values()) + MARGIN)


def _with_repeated_edges(key, x, y, width, height):
    """A picture with its outermost pixels repeated around it, so that scaling shows no seams."""
    columns = [(x - 1, 1, 0), (x, width, 0), (x + width, 1, 1 - width)]
    rows = [(y - 1, 1, 0), (y, height, 0), (y + height, 1, 1 - height)]
    return [f'<svg x="{left}" y="{top}" width="{across}" height="{down}">'
            f'<image href="{key}" x="{dx}" y="{dy}" width="{width}" height="{height}"/></svg>'
            for left, across, dx in columns for top, down, dy in rows]


def sheet_job(label, rects, jobs):
    """The job that joins the pictures of {name: job} at `rects`."""
    shapes = [_with_repeated_edges(jobs[name].key, *rect) for name, rect in rects.items()]
    return SvgJob(label, canvas(*sheet_size(rects), shapes).svg, [jobs[name] for name in rects])
