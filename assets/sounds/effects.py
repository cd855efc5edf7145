"""Effects that many screens share."""

from synth import *


def declare(out):
    fanfare = "5, 5,5, 1 3 5 - 35 1' - - -"
    out.sound("sounds/win.mp3", melody(horn, fanfare, 0.16) * 0.7 + melody(pluck, "1 3 5 1' 3' 5'", 0.06).at(1.12)
              + rhythm(drum(), "XxX.X..X", 0.16) * 0.8 + (gong(147, 2) * 0.6 + cymbal(1) * 0.4).at(1.12), reverb=45)
    out.sound("sounds/lose.mp3", melody(flute, "6 - 53 2 - 1 6, - - -", 0.24)
              + melody(pluck, "6,, . . 2, . . 6,,", 0.24)
              + gong(82, 2).at(1.44) * 0.5, reverb=50, peak=-7)
    coins = together(bell(hertz, 0.08).at(n * 0.055) * (1 - n * 0.08)
                     for n, hertz in enumerate((2350, 3140, 2640, 3520, 2350, 2960, 3520, 2640)))
    out.sound("sounds/gold_coin.mp3", coins, peak=-7)
    out.sound("sounds/enchant_success.mp3", clang(820, 0.3).repeat(2, 0.17)
              + melody(bell, "5' 1'' 3'' -", 0.08).at(0.34))
    bite = noise(2600, 700, 0.09, 0.15) + tone(240, 130, 0.08) * 0.5
    out.sound("sounds/eat.mp3", bite.repeat(3, 0.19) + tone(170, 460, 0.16).at(0.6) + pluck("1'", 0.1).at(0.8) * 0.6,
              reverb=0, peak=-6)
    out.sound("sounds/drill_success.mp3", rhythm(drum(85, 0.3), "XxxX", 0.11) + melody(horn, "5, 1 - -", 0.13).at(0.2)
              + cymbal().at(0.33) * 0.4)
