"""The texts of the error codes."""

from . import source


def tables():
    texts = {}
    for row in source.read("errors"):
        if row.code in texts:
            raise source.SourceError(f"errors.txt: code {row.code} is there twice")
        texts[row.code] = row.text
    return {"BasicErrorMsg": texts}
