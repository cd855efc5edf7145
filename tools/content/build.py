#!/usr/bin/env python3
"""Writes the data tables: every module of this package that has a tables() function contributes its own."""

import argparse
import importlib
import json
import pkgutil
import sys
from pathlib import Path

PACKAGE = Path(__file__).resolve().parent
sys.dont_write_bytecode = True
sys.path[0] = str(PACKAGE.parent)

from content.source import SourceError  # noqa: E402
from content.values import encode  # noqa: E402


def all_tables():
    tables = {}
    for found in pkgutil.iter_modules([str(PACKAGE)]):
        module = importlib.import_module(f"content.{found.name}")
        for name, table in getattr(module, "tables", dict)().items():
            if name in tables:
                raise SourceError(f"{name} is made by two modules")
            tables[name] = table
    return tables


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="asset folder; the tables go into its data/")
    folder = parser.parse_args().out / "data"
    try:
        tables = all_tables()
    except SourceError as error:
        sys.exit(f"content: {error}")
    folder.mkdir(parents=True, exist_ok=True)
    for name, table in tables.items():
        text = json.dumps(encode(table), ensure_ascii=False, separators=(",", ":"))
        write_if_changed(folder / f"{name}.json", text + "\n")


if __name__ == "__main__":
    main()
