"""Turns a sound's notes into samples."""

from array import array

from . import voices
from .voices import RATE

TAIL_SECONDS = 0.15  # room for the reverberation
HEADROOM = 0.4


def _add(track, start, samples, gain=1):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [mixed + gain * sample for mixed, sample in zip(track[start:end], samples)]


def render(sound, loop_seconds=None):
    """Mono 32-bit samples. A loop is cut to its length, and what rings past that is mixed into its start."""
    track = []
    played = {}
    for start, gain, voice, arguments in sound.notes:
        if (voice, arguments) not in played:
            played[voice, arguments] = getattr(voices, voice)(*arguments)
        _add(track, int(start * RATE), played[voice, arguments], gain)

    length = int(loop_seconds * RATE) if loop_seconds else len(track) + int(TAIL_SECONDS * RATE)
    track, overhang = track[:length], track[length:]
    track.extend([0.0] * (length - len(track)))
    _add(track, 0, overhang[:length])
    scale = HEADROOM / (max(map(abs, track)) or 1)
    return array("f", [sample * scale for sample in track])
