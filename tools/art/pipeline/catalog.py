"""Finds the asset modules and gathers what they declare."""

import importlib
import json
import sys
from pathlib import PurePosixPath

from drawing import canvas, place

from . import atlas
from .errors import AssetError
from .files import TOOLS, files_under
from .jobs import DataJob, SoundJob, SvgJob

MODULE_FOLDERS = ("art", "sounds")
FRAME_INDEX = "images/frames.json"
EFFECT_PEAK_DB = -4
MUSIC_PEAK_DB = -9


class Catalog:
    """All outputs by name, and the index of atlas frames."""

    def __init__(self):
        self.jobs = {}
        self.frames = {}
        self._owners = {}

    def claim(self, name, owner):
        path = PurePosixPath(name)
        if path.is_absolute() or ".." in path.parts:
            raise AssetError(f"{owner}: {name} leaves the asset folder")
        if name in self._owners:
            raise AssetError(f"{name} is declared twice: in {self._owners[name]} and in {owner}")
        self._owners[name] = owner

    def add(self, job, owner):
        self.claim(job.label, owner)
        self.jobs[job.label] = job


class Declarations:
    """What a module's `declare(out)` is given."""

    def __init__(self, catalog, module):
        self._catalog = catalog
        self._owner = f"{module}.py"
        self._atlas = "images/atlas/" + "-".join(module.parts[1:])
        self._frames = {}
        self._slices = {}

    def picture(self, name, drawing, slice=None):
        """A file if `name` has a "/", else a frame. `slice` is one inset or (left, top, right, bottom)."""
        if "/" in name:
            if slice is not None:
                raise AssetError(f"{self._owner}: {name} is a file, and only frames can be nine-sliced")
            self._add(SvgJob(name, drawing.svg))
            return
        self._catalog.claim(name, self._owner)
        self._frames[name] = drawing
        if slice is not None:
            self._slices[name] = [slice] * 4 if isinstance(slice, int) else list(slice)

    def font(self, name, glyphs):
        """The bitmap font fonts/NAME.json, from {character: drawing}."""
        image = f"fonts/{name}.png"
        rects = atlas.pack({character: glyph.size for character, glyph in glyphs.items()})[0]
        shapes = [place(glyphs[character], x + width / 2, y + height / 2)
                  for character, (x, y, width, height) in rects.items()]
        self.picture(image, canvas(*atlas.sheet_size(rects), shapes))
        height = max(glyph.height for glyph in glyphs.values())
        self.json(f"fonts/{name}.json", {"image": image, "height": height, "glyphs": rects})

    def sound(self, name, sound, reverb=20, peak=EFFECT_PEAK_DB):
        """An effect. `reverb` is 0 to 100; `peak` is its loudest moment in dB."""
        self._add(SoundJob(name, sound, peak, reverb))

    def music(self, name, sound, seconds, reverb=55, peak=MUSIC_PEAK_DB):
        """A loop of `seconds`; what rings past the end is heard at the start."""
        self._add(SoundJob(name, sound, peak, reverb, seconds))

    def json(self, name, value):
        self._add(DataJob(name, json.dumps(value, ensure_ascii=False).encode()))

    def _add(self, job):
        self._catalog.add(job, self._owner)

    def pack_frames(self):
        jobs = {name: SvgJob(name, drawing.svg) for name, drawing in self._frames.items()}
        for page, rects in enumerate(atlas.pack({name: drawing.size for name, drawing in self._frames.items()})):
            sheet = f"{self._atlas}.{page}.png"
            self._add(atlas.sheet_job(sheet, rects, jobs))
            for name, rect in rects.items():
                self._catalog.frames[name] = {"atlas": sheet, "rect": rect}
        for name, insets in self._slices.items():
            self._catalog.frames[name]["slice"] = insets


def gather(source):
    """Runs every module below `source` that has a `declare`; the others are their helpers. Returns {name: job}."""
    sys.path[:0] = [str(source), str(TOOLS)]  # Modules read the game's content through tools/content.
    catalog = Catalog()
    for path in (path for folder in MODULE_FOLDERS for path in files_under(source / folder) if path.suffix == ".py"):
        name = path.relative_to(source).with_suffix("")
        module = importlib.import_module(".".join(name.parts))
        if hasattr(module, "declare"):
            declarations = Declarations(catalog, name)
            module.declare(declarations)
            declarations.pack_frames()
    catalog.add(DataJob(FRAME_INDEX, json.dumps(catalog.frames, sort_keys=True).encode()), "the pipeline")
    return catalog.jobs
