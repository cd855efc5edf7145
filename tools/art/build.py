#!/usr/bin/env python3
"""Builds the game's pictures, fonts, sounds, layouts and animations from their sources. See docs/art.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline.builder import build
from pipeline.errors import AssetError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives the assets")
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parents[2] / "assets")
    options = parser.parse_args()
    out = options.out.resolve()
    cache = Path(os.environ.get("TRIPOD_ASSET_CACHE") or out.parent / "asset-cache").resolve()
    workers = int(os.environ.get("TRIPOD_ASSET_JOBS") or os.cpu_count())
    try:
        written, removed = build(options.source.resolve(), out, cache, workers)
    except AssetError as error:
        sys.exit(f"assets: {error}")
    if written or removed:
        print(f"assets: {written} written, {removed} removed")


if __name__ == "__main__":
    main()
