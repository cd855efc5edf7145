"""What is heard when a hero joins: horns for a warrior, the zither for a counsellor."""

from synth import *


def declare(out):
    out.sound("sounds/hire/martial.mp3",
              rhythm(drum(90), "Xx.xX", 0.12) + melody(horn, "5, 1 2 5 - -", beat=0.16).at(0.1))
    out.sound("sounds/hire/civil.mp3",
              melody(pluck, "1 2 3 5 6 1' - -", beat=0.09) + melody(flute, "5 1' - -", beat=0.2).at(0.5) * 0.6)
