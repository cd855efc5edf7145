"""The camp's two greetings and its small games."""

from synth import *


def declare(out):
    out.sound("sounds/junjichu_enter_1.mp3",
              rhythm(drum(85), "X.xxX", 0.13) + melody(horn, "5, 1 - -", beat=0.2).at(0.3))
    out.sound("sounds/junjichu_enter_2.mp3", melody(horn, "1 2 5 - -", beat=0.17) + gong(120, 1.0).at(0.34) * 0.5)
    out.sound("sounds/camp_rattle.mp3", rhythm(clap(700), "XxXx", 0.04) + noise(3000, 1500, 0.2) * 0.3, reverb=5)
    out.sound("sounds/camp_slash.mp3", whoosh(0.1) + (clap(900) + clang() * 0.5).at(0.05), reverb=10)
    out.sound("sounds/camp_fly.mp3", drum(80) + tone(500, 1800, 0.7) * 0.4 + bell(2093, 0.4).at(0.75) * 0.5)
