"""Reads the sources: a header line, then one row a line, cells joined by "|". Lines starting with "#" are comments."""

import functools
import re
from pathlib import Path
from types import SimpleNamespace

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "content"


class SourceError(Exception):
    """A mistake in a source, worded for the person who edits it."""


@functools.cache
def read(name):
    """The rows of assets/content/<name>.txt, with the header's words as attributes. Whole numbers become ints."""
    lines = enumerate((SOURCES / f"{name}.txt").read_text(encoding="utf-8").splitlines(), 1)
    (_, header), *rows = [(number, _cells(line)) for number, line in lines if line.strip() and line[0] != "#"]
    for number, cells in rows:
        if len(cells) != len(header):
            raise SourceError(f"{name}.txt:{number}: {len(cells)} cells under {len(header)} headings")
    return tuple(SimpleNamespace(**dict(zip(header, cells))) for _, cells in rows)


def read_numbered(name):
    """As read(), for a source whose ids must run from 1 without a gap."""
    for position, row in enumerate(read(name), 1):
        if row.id != position:
            raise SourceError(f"{name}.txt: id {row.id} stands where {position} is due")
    return read(name)


def lookup(name, value, column="name"):
    """The first row of a source whose column holds the value."""
    for row in read(name):
        if getattr(row, column) == value:
            return row
    raise SourceError(f"{name}.txt has no {column} '{value}'")


def _cells(line):
    cells = [cell.strip() for cell in line.split("|")]
    return [int(cell) if re.fullmatch(r"-?\d+", cell) else cell for cell in cells]
