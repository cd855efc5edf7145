"""The five tracks. Each is a tune in bars of four beats over one chord a bar."""

from synth import *

BAR = 4
# The notes of the chord on each degree, low to high.
CHORDS = {"1": ("1,", "5,", "1", "3"), "2": ("2,", "6,", "2", "3"), "3": ("3,", "6,", "1", "3"),
          "5": ("5,,", "2,", "5,", "2"), "6": ("6,,", "3,", "6,", "1")}


def accompany(instrument, chords, figure, beat):
    """Plays a figure on every chord; its letters a to d stand for the chord's notes."""
    bars = (figure.translate(dict(zip(map(ord, "abcd"), CHORDS[chord]))) for chord in chords.split())
    return melody(instrument, " ".join(bars), beat)


def glissando():
    return melody(pluck, "5, 6, 1 2 3 5 6 1' 2' 3'", 0.05)


def home(out):
    beat = 0.78
    verse = "3 35 6 1'6 | 5 - - 35 | 6 1'6 5 32 | 3 - - . | 2 23 5 65 | 3 21 6, - | 1 23 2 16, | 1 - - ."
    answer = "5 56 1' - | 6 1'2' 1' 65 | 3 56 5 3 | 2 - - . | 3 35 6 5 | 3 21 6, 1 | 2 32 16, 5,6, | 1 - - ."
    chords = "1 5 6 3 2 6 5 1 1 6 1 2 6 6 5 1"
    half = 16 * BAR * beat
    backing = accompany(pluck, chords, "ab cb d c", beat) * 0.33
    first = melody(pluck, verse, beat) + melody(flute, answer, beat).at(half / 2) * 0.5
    second = melody(flute, verse, beat) * 0.5 + melody(pluck, answer, beat).at(half / 2)
    chime = bell("1''", 1.6).at(7.5 * BAR * beat) * 0.14
    out.music("sounds/bgm.mp3", first + second.at(half) + (backing + chime).repeat(2, half), 2 * half, peak=-11)


def opening(out):
    beat = 0.72
    call = "6, - - 1 | 2 - 3 5 | 3 - 21 6, | 2 - - . | 3 - 5 6 | 5 - 3 2 | 1 23 1 5, | 6, - - ."
    reply = "6 - 1' 6 | 5 - 35 6 | 1' - 2' 1'6 | 5 - - . | 6 1' 6 5 | 3 5 2 - | 3 21 2 15, | 6, - - ."
    chords = "6 2 6 2 1 5 1 6 6 5 1 5 6 2 5 6"
    half = 8 * BAR * beat
    tune = melody(horn, call, beat) * 0.5 + (melody(flute, reply, beat) * 0.6
                                             + melody(pluck, reply, beat) * 0.5).at(half)
    drums = rhythm(drum(58, 0.7), "X.....x. X...x.xx" * 8, beat / 2) * 0.5
    flourish = gong(73.4, 4) * 0.6 + glissando().at(half - 0.5) * 0.3
    out.music("sounds/opening.mp3", tune + accompany(pluck, chords, "a bc d cb", beat) * 0.36 + drums
              + flourish.repeat(2, half), 2 * half)


def fight(out, name, beat, tune, chords, figure, drums, lead):
    """Eight bars, played on the zither and then again with `lead` joining, over war drums."""
    half = 8 * BAR * beat
    ground = (accompany(lambda pitch, _: pluck(pitch, 0), chords, figure, beat) * 0.42
              + rhythm(drum(62, 0.4), drums * 4, beat / 4) * 0.55
              + rhythm(clap(), "..x...X." * 16, beat / 4) * 0.2 + gong(110, 2.2) * 0.4)
    strings = melody(pluck, tune, beat)
    second = strings * 0.5 + melody(lead, tune, beat) * 0.6 + cymbal(0.9).repeat(4, half / 4) * 0.16
    out.music(name, ground.repeat(2, half) + strings + second.at(half), 2 * half, reverb=35)


def declare(out):
    home(out)
    opening(out)
    fight(out, "sounds/battle.mp3", 0.46,
          "6, 6,1 2 3 | 5 32 3 - | 6 53 5 32 | 1 21 6, - | 2 23 5 6 | 1' 65 6 - | 53 21 2 35 | 6, - - .",
          "6 1 6 6 2 6 5 6", "aa ba ca ba", "X..x..X.X...x.x. X..x..X.X.x.Xxxx", horn)
    fight(out, "sounds/battle_pvp.mp3", 0.42,
          "5 56 1' 65 | 35 23 5 - | 6 61' 2' 1'6 | 56 35 2 - | 23 56 5 32 | 12 35 6 - | 1'6 53 23 6 | 5 - - .",
          "5 1 6 2 5 6 2 5", "ac bc ac dc", "X...x.x.X..xX... X...x.x.X.xxX.x.", flute)
    fight(out, "sounds/battle_boss.mp3", 0.5,
          "6, - 6,5, 6, | 1 - 6, 3, | 6, - 12 3 | 21 6,5, 6, - | 3 - 35 3 | 2 - 1 2 | 32 16, 5, 3,5, | 6, - - .",
          "6 6 6 6 3 2 5 6", "aaa a aaa b", "X.xxX.x.X.xxX.X. X.xxX.x.XxxxXxXx", horn)
