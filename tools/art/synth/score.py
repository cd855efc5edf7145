"""Sounds as lists of notes. Nothing is computed here, so declaring a sound costs next to nothing."""

from typing import NamedTuple as _NamedTuple

_TONIC_HZ = 293.66
_SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}


class Note(_NamedTuple):
    start: float
    gain: float
    voice: str
    arguments: tuple


class Sound:
    """`a + b` plays both together; `a.at(seconds)` delays; `a * 0.5` is softer."""

    def __init__(self, notes=()):
        self.notes = tuple(notes)

    def __add__(self, other):
        return Sound(self.notes + other.notes)

    def __mul__(self, gain):
        return Sound(note._replace(gain=note.gain * gain) for note in self.notes)

    def at(self, seconds):
        return Sound(note._replace(start=note.start + seconds) for note in self.notes)

    def repeat(self, count, every):
        return together(self.at(n * every) for n in range(count))


def together(sounds):
    return Sound(note for sound in sounds for note in sound.notes)


def hertz(pitch):
    """A number is hertz. Text is a pentatonic degree (1 2 3 5 6), an octave up for each ' and down for each comma."""
    if not isinstance(pitch, str):
        return pitch
    return _TONIC_HZ * 2 ** (_SEMITONES[pitch[0]] / 12 + pitch.count("'") - pitch.count(","))


def _single(voice, *arguments):
    return Sound([Note(0, 1, voice, arguments)])


def pluck(pitch, seconds=0.6):
    """A zither string; it rings on a little past `seconds`."""
    return _single("pluck", hertz(pitch), seconds + 0.7)


def flute(pitch, seconds=0.6):
    return _single("blown", hertz(pitch), seconds + 0.06, (1, 0.28, 0.12, 0.04), 0.05)


def horn(pitch, seconds=0.6):
    return _single("blown", hertz(pitch), seconds + 0.06, (0.7, 0.6, 0.45, 0.3, 0.18, 0.1, 0.05), 0.01)


def bell(pitch, seconds=0.6):
    return _single("struck", hertz(pitch), seconds + 0.3, (1, 2, 2.76, 5.4))


def clang(pitch=900, seconds=0.35):
    """Steel on steel."""
    return _single("struck", hertz(pitch), seconds, (1, 1.47, 2.09, 2.56, 3.39, 4.7)) + noise(6000, 3000, 0.04) * 0.6


def gong(pitch=110, seconds=2.5):
    return (_single("struck", hertz(pitch), seconds, (1, 1.02, 1.52, 2.01, 2.47, 2.95, 3.6, 4.43, 5.9))
            + noise(1800, 500, seconds * 0.4) * 0.12)


def tone(start, end, seconds=0.3):
    """A pure tone that slides between two pitches and dies away."""
    return _single("slide", hertz(start), hertz(end), seconds)


def noise(start=3000, end=300, seconds=0.3, swell=0.02):
    """Noise whose band sweeps between two frequencies, loudest at the share `swell` of its length."""
    return _single("noise", start, end, seconds, swell)


def whoosh(seconds=0.3):
    return noise(500, 3500, seconds, 0.55)


def drum(pitch=70, seconds=0.45):
    return tone(hertz(pitch) * 2.1, pitch, seconds) + noise(900, 200, 0.07) * 0.45


def clap(pitch=900):
    """A wood block."""
    return _single("struck", hertz(pitch), 0.09, (1, 1.58, 2.4))


def cymbal(seconds=0.6):
    return noise(6500, 4500, seconds) * 0.6 + clang(1250, seconds) * 0.25


def melody(instrument, notes, beat=0.25):
    """Plays "1 2 3 - 5 . 6 1'", a beat a word: "-" holds, "." rests, "|" is ignored, "35" shares one beat."""
    played = []
    sounding = False
    for index, word in enumerate(notes.replace("|", " ").split()):
        if word == "-" and sounding:
            played[-1][2] += beat
        elif word in "-.":
            sounding = False
        else:
            pitches = "".join(f" {c}" if c.isdigit() else c for c in word).split()
            length = beat / len(pitches)
            played += [[pitch, index * beat + n * length, length] for n, pitch in enumerate(pitches)]
            sounding = True
    return together(instrument(pitch, round(length, 3)).at(start) for pitch, start, length in played)


def rhythm(sound, pattern, beat=0.25):
    """Plays "X..x x.x.", a beat a character: X is loud, x soft, "." silent; blanks are ignored."""
    return together((sound * (1 if mark == "X" else 0.5)).at(n * beat)
                    for n, mark in enumerate(pattern.replace(" ", "")) if mark != ".")
