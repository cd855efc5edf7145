"""The chime that announces a step of the guide, under the name of each step's clip, and a feature that opens (0)."""

from content import source
from synth import *


def declare(out):
    out.sound("sounds/help_nav/0.mp3", melody(bell, "1 3 5 1' 3' -", beat=0.1), peak=-8)
    for clip in {step.sound for step in source.read("guide") if step.sound}:
        out.sound(f"sounds/help_nav/{clip}.mp3", melody(bell, "5 1' -", beat=0.12), peak=-10)
