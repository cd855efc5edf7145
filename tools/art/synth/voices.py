"""The instruments: each returns the samples of one note, peaking near 1."""

import random
from math import exp, pi, sin

RATE = 32000
TURN = 2 * pi / RATE


def _faded(samples, attack=0.002, release=0.03):
    """Ramps both ends, against clicks."""
    for seconds, direction in ((attack, 1), (release, -1)):
        count = min(int(seconds * RATE), len(samples) // 2)
        for n in range(count):
            samples[n if direction > 0 else -1 - n] *= n / count
    return samples


def _partials(seconds, partials):
    """The sum of dying sine waves, each (hertz, level, how many times it falls by e within the note)."""
    count = int(seconds * RATE)
    samples = [0.0] * count
    for hertz, level, falls in partials:
        if hertz < RATE / 2:
            step, decay = hertz * TURN, -falls / count
            audible = min(count, int(count * 7 / falls))
            samples[:audible] = [samples[n] + level * exp(decay * n) * sin(step * n) for n in range(audible)]
    return _faded(samples)


def pluck(hertz, seconds):
    return _partials(seconds, [(hertz * k * (1 + 0.0003 * k * k), 0.62 * sin(k * pi * 0.17) / k, 3 + 1.7 * k)
                               for k in (1, 2, 3, 4, 5, 7, 8, 9)])


def struck(hertz, seconds, ratios):
    return _partials(seconds, [(hertz * ratio, 0.45 / (1 + 0.7 * n), 4.5 + n) for n, ratio in enumerate(ratios)])


def blown(hertz, seconds, harmonics, breath):
    size = 2048
    wave = [0.4 * sum(level * sin(2 * pi * k * n / size) for k, level in enumerate(harmonics, 1)) for n in range(size)]
    dice = random.Random(1)
    samples, phase, air = [], 0.0, 0.0
    for n in range(int(seconds * RATE)):
        time = n / RATE
        vibrato = sin(5.2 * TURN * n) * min(1, time * 1.6)
        phase += hertz * (1 + 0.006 * vibrato - 0.02 * exp(-40 * time)) * size / RATE
        air += 0.3 * (dice.random() - 0.5 - air)
        samples.append((wave[int(phase) % size] + 2 * breath * air) * (1 + 0.08 * vibrato) * exp(-0.35 * time))
    return _faded(samples, 0.05, 0.11)


def slide(start, end, seconds):
    count = int(seconds * RATE)
    samples, phase = [], 0.0
    for n in range(count):
        phase += (end + (start - end) * exp(-6 * n / count)) * TURN
        samples.append(sin(phase) * exp(-4.5 * n / count))
    return _faded(samples)


def noise(start, end, seconds, swell):
    count = int(seconds * RATE)
    dice = random.Random(2)
    samples, low, band = [], 0.0, 0.0
    for n in range(count):
        share = n / count
        tuning = min(1.1, start * (end / start) ** share * TURN)
        low += tuning * band
        band += tuning * (dice.random() - 0.5 - low - 0.7 * band)
        samples.append(band * (share / swell if share < swell else exp(-4.5 * (share - swell) / (1 - swell))))
    peak = max(map(abs, samples)) or 1
    return _faded([sample / peak for sample in samples])
