"""What is heard when a hero joins: horns for a warrior, the zither for a counsellor."""

from synth import *


def declare(out):
    out.sound("sounds/hire/martial.mp3",
              rhythm(drum(90), "Xx.xX", 0.12) + melody(horn, "5, 1 2 5 - -", beat=0.16).at(0.1))
    out.sound("sounds/hire/civil.mp3",
              melody(pluck, "1 2 3 5 6 1' - -", beat=0.09) + melody(flute, "5 1' - -", beat=0.2).at(0.5) * 0.6)
    out.sound("sounds/hire/summon.mp3",
              whoosh(0.3) * 0.6 + (gong(110, 1.2) + drum(80)).at(0.5)
              + melody(pluck, "1 2 3 5 6 1' 2' 3' 5' 6'", beat=0.075).at(0.7) * 0.6 + cymbal(0.8).at(1.5) * 0.5)
    out.sound("sounds/hire/tick.mp3", bell(1760, 0.05), reverb=0, peak=-16)
