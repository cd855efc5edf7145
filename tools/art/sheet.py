#!/usr/bin/env python3
"""Lays built pictures out on one contact sheet, to look them over: sheet.py build/assets sheet.png 'btn_*'"""

import argparse
import base64
import json
import struct
import subprocess
import sys
from fnmatch import fnmatch
from pathlib import Path

sys.dont_write_bytecode = True

from drawing import CREAM, canvas, rect, text

SHEET_WIDTH = 1600
LABEL_HEIGHT = 18


def png_size(path):
    return struct.unpack(">II", path.read_bytes()[16:24])


def built_pictures(folder):
    """{name: (file, rect)} of all frames and picture files."""
    frames = json.loads((folder / "images/frames.json").read_text())
    pictures = {name: (folder / frame["atlas"], frame["rect"]) for name, frame in frames.items()}
    pictures.update({str(path.relative_to(folder)): (path, (0, 0, *png_size(path))) for path in folder.rglob("*.png")})
    return pictures


def contact_sheet(pictures, limit):
    files = {file: f"file{n}" for n, (file, _) in enumerate(pictures.values())}
    images = "".join('<image id="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>'.format(
        name, *png_size(file), base64.b64encode(file.read_bytes()).decode()) for file, name in files.items())
    shapes = []
    x = y = row = 0
    for name, (file, (left, top, width, height)) in pictures.items():
        scale = min(1, limit / max(width, height))
        cell = max(width * scale, 96) + 6
        if x + cell > SHEET_WIDTH:
            x, y, row = 0, y + row, 0
        shapes += [f'<svg x="{x}" y="{y}" width="{width * scale}" height="{height * scale}" '
                   f'viewBox="{left} {top} {width} {height}"><use href="#{files[file]}"/></svg>',
                   text(Path(name).stem, x, y + height * scale + 8, 11, CREAM, align="left")]
        x, row = x + round(cell), max(row, round(height * scale) + LABEL_HEIGHT)
    return canvas(SHEET_WIDTH, y + row, f"<defs>{images}</defs>", rect(0, 0, SHEET_WIDTH, y + row, "#6a6258"), shapes)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of built assets")
    parser.add_argument("output")
    parser.add_argument("patterns", nargs="+", help="picture names, with shell wildcards")
    parser.add_argument("--limit", type=int, default=480, help="larger pictures are scaled down to this")
    options = parser.parse_args()
    built = sorted(built_pictures(options.assets).items(), key=lambda entry: (len(entry[0]), entry[0]))
    chosen = {name: source for pattern in options.patterns for name, source in built if fnmatch(name, pattern)}
    if not chosen:
        sys.exit("no picture matches")
    subprocess.run(["rsvg-convert", "--unlimited", "--output", options.output], check=True,
                   input=contact_sheet(chosen, options.limit).svg.encode())


if __name__ == "__main__":
    main()
