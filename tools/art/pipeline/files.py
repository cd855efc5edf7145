"""Finding, hashing and atomically writing files."""

import hashlib
import os
from contextlib import contextmanager
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2]


def digest(*parts):
    """A name for the given texts and bytes."""
    state = hashlib.sha256()
    for part in parts:
        state.update(part if isinstance(part, bytes) else str(part).encode())
        state.update(b"\0")
    return state.hexdigest()[:32]


def files_under(folder):
    """Every source file below a folder, in a fixed order."""
    return sorted(path for path in folder.rglob("*")
                  if path.is_file() and not path.name.startswith(".") and path.suffix != ".pyc")


@contextmanager
def scratch_beside(target):
    """A path of this process's own next to `target`, with the same suffix, removed afterwards."""
    target.parent.mkdir(parents=True, exist_ok=True)
    scratch = target.with_name(f".{os.getpid()}-{target.name}")
    try:
        yield scratch
    finally:
        scratch.unlink(missing_ok=True)


@contextmanager
def replacing(target):
    """A path to write to that becomes `target` on success, so that nobody ever reads half a file."""
    with scratch_beside(target) as scratch:
        yield scratch
        scratch.replace(target)


def write_atomically(target, data):
    with replacing(target) as scratch:
        scratch.write_bytes(data)
