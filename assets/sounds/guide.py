"""The chime that announces a step of the guide, under the name of each step's clip."""

from content import source
from synth import *


def declare(out):
    for clip in {step.sound for step in source.read("guide") if step.sound}:
        out.sound(f"sounds/help_nav/{clip}.mp3", melody(bell, "5 1' -", beat=0.12), peak=-10)
