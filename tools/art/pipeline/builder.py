"""Brings an output folder up to date."""

import json
from pathlib import Path

from .catalog import gather
from .errors import AssetError
from .files import TOOLS, digest, files_under, write_atomically
from .jobs import run_missing

COPIED_FOLDERS = {"layouts": "brisko", "ani": "ani"}
TEXT_FONT = "fonts/FZCuYuan.ttf"
TEXT_FONT_SOURCE = Path("/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf")


def _read_record(path):
    try:
        return json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}


def _fingerprint(source):
    """Names everything that the modules can read: their own code, the libraries and the game's content."""
    folders = [TOOLS / "art", TOOLS / "content"]
    folders += [folder for folder in sorted(source.iterdir()) if folder.name not in COPIED_FOLDERS]
    return digest(*(digest(path.relative_to(folder.parent), path.read_bytes())
                    for folder in folders for path in files_under(folder)))


def _generated(source, cache, workers):
    """{output name: cache key}. The modules run only when something that they read has changed."""
    plan_file = cache / f"{_fingerprint(source)}.plan"
    plan = _read_record(plan_file)
    if not plan or not all((cache / key).exists() for key in plan.values()):
        jobs = gather(source)
        run_missing(jobs.values(), cache, workers)
        plan = {name: job.key for name, job in jobs.items()}
        write_atomically(plan_file, json.dumps(plan).encode())
    return plan


def _outputs(source, cache, workers):
    """{output name: (the file to copy, its version)}."""
    if not TEXT_FONT_SOURCE.exists():
        raise AssetError(f"{TEXT_FONT_SOURCE} is missing: install fonts-lxgw-wenkai")
    outputs = {name: (cache / key, key) for name, key in _generated(source, cache, workers).items()}
    outputs[TEXT_FONT] = (TEXT_FONT_SOURCE, digest(TEXT_FONT_SOURCE, TEXT_FONT_SOURCE.stat().st_size))
    for folder, shipped in COPIED_FOLDERS.items():
        for path in files_under(source / folder):
            name = f"{shipped}/{path.relative_to(source / folder)}"
            if name in outputs:
                raise AssetError(f"{name} is declared twice: by a module and as {path}")
            outputs[name] = (path, digest(path.read_bytes()))
    return outputs


def build(source, out, cache, workers):
    """Returns how many files were written and removed. Files that other tools put into `out` are left alone."""
    outputs = _outputs(source, cache, workers)
    record_file = out.with_name(out.name + ".installed.json")
    installed = _read_record(record_file)

    stale = installed.keys() - outputs.keys()
    for name in stale:
        (out / name).unlink(missing_ok=True)
    changed = [name for name, (_, version) in outputs.items()
               if installed.get(name) != version or not (out / name).exists()]
    for name in changed:
        write_atomically(out / name, outputs[name][0].read_bytes())

    if stale or changed:
        write_atomically(record_file, json.dumps({name: version for name, (_, version) in outputs.items()}).encode())
    return len(changed), len(stale)
