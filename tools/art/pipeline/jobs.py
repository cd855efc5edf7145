"""The units of work. Each makes one cache file, named by everything that decides its content."""

import re
import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from synth import mixer

from . import rsvg
from .errors import AssetError
from .files import digest, files_under, replacing, scratch_beside

EMOJI_REFERENCE = re.compile(r'href="emoji:([^"]+)"')
SYNTH_VERSION = digest(*(path.read_bytes() for path in files_under(Path(mixer.__file__).parent)))


def run_tool(*command, stdin=None):
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")


class Job:
    """`key` is the cache file's name, `label` names the job in errors, and `needs` are made first."""

    def __init__(self, label, key, needs=()):
        self.label = label
        self.key = key
        self.needs = list(needs)

    def write(self, path):
        raise NotImplementedError

    def run(self, cache):
        try:
            with replacing(cache / self.key) as scratch:
                self.write(scratch)
        except AssetError as error:
            raise AssetError(f"{self.label}: {error}") from None


class DataJob(Job):
    def __init__(self, label, data):
        super().__init__(label, digest(data) + ".data")
        self.data = data

    def write(self, path):
        path.write_bytes(self.data)


class EmojiJob(Job):
    """librsvg draws emoji as black shapes, so pango-view draws them and the SVG embeds the result."""

    FONT = "Noto Color Emoji 109px"  # the size of the font's own bitmaps

    def __init__(self, symbol):
        super().__init__(symbol, digest(self.FONT, symbol) + ".png")
        self.symbol = symbol

    def write(self, path):
        run_tool("pango-view", "--no-display", "--background=transparent", "--margin=0", f"--font={self.FONT}",
                 f"--text={self.symbol}", f"--output={path}")


class SvgJob(Job):
    """Renders SVG text, which may refer to the pictures of `needs` by their keys."""

    def __init__(self, label, svg, needs=()):
        emoji = {symbol: EmojiJob(symbol) for symbol in EMOJI_REFERENCE.findall(svg)}
        self.svg = EMOJI_REFERENCE.sub(lambda match: f'href="{emoji[match[1]].key}"', svg)
        super().__init__(label, digest(self.svg) + ".png", [*needs, *emoji.values()])

    def write(self, path):
        # librsvg loads only pictures that lie beside the SVG file.
        with scratch_beside(path.with_suffix(".svg")) as source:
            source.write_text(self.svg, encoding="utf-8")
            rsvg.render(source, path)


class SoundJob(Job):
    def __init__(self, label, sound, peak, reverb, loop_seconds=None):
        super().__init__(label, digest(SYNTH_VERSION, sound.notes, peak, reverb, loop_seconds) + ".mp3")
        self.sound = sound
        self.peak = peak
        self.reverb = reverb
        self.loop_seconds = loop_seconds

    def write(self, path):
        samples = mixer.render(self.sound, self.loop_seconds)
        effects = ["reverb", self.reverb] if self.reverb else []
        run_tool("sox", "-R", "-t", "f32", "-r", mixer.RATE, "-c", 1, "-", "-C", 64, path, *effects,
                 "gain", "-n", self.peak, stdin=samples.tobytes())


def run_missing(jobs, cache, workers):
    """Makes the files of `jobs` that the cache lacks, after what they need."""
    missing = {job.key: job for job in jobs if not (cache / job.key).exists()}.values()
    if not missing:
        return
    run_missing([need for job in missing for need in job.needs], cache, workers)
    # Sounds take longest, so they start first.
    ordered = sorted((job for job in missing if not (cache / job.key).exists()),
                     key=lambda job: not isinstance(job, SoundJob))
    with ProcessPoolExecutor(workers) as pool:
        for future in [pool.submit(job.run, cache) for job in ordered]:
            future.result()
