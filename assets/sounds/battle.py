"""One sound for each battle effect, named after its animation."""

from synth import *

THUD = drum(80, 0.25)

# Effect: (number of its hit, number of its stratagem effect, sound).
EFFECTS = {
    "blade": (1029, None, whoosh(0.1) + (clang(1100, 0.25) + THUD * 0.7).at(0.07) + clang(1400, 0.2).at(0.17) * 0.6),
    "spear": (1014, None, noise(900, 5000, 0.09, 0.8) + (THUD + clang(760, 0.14) * 0.5).at(0.08)),
    "arrow": (1001, 2001, (noise(4500, 1800, 0.12, 0.6) * 0.5 + clap(420).at(0.11)).repeat(4, 0.07)),
    "smash": (1002, 2002, drum(48, 0.6).at(0.1) + noise(700, 90, 0.55).at(0.1) * 0.8 + clap(300).at(0.3) * 0.3),
    "fire": (1003, 2003, noise(250, 1400, 0.65, 0.25) + clap(1900).repeat(5, 0.09).at(0.12) * 0.15 + drum(55) * 0.5),
    "lightning": (1004, 2004, noise(7500, 1500, 0.14).repeat(2, 0.1) + noise(400, 50, 0.7, 0.1).at(0.12)
                  + drum(50).at(0.1)),
    "water": (1005, 2005, noise(350, 2600, 0.6, 0.4) + together(tone(380 + 110 * n, 1100, 0.08).at(0.26 + 0.07 * n)
                                                                for n in range(4)) * 0.25),
    "wind": (1006, 2006, noise(400, 1700, 0.4, 0.6) + noise(1900, 450, 0.45, 0.3).at(0.25)),
    "poison": (1007, 2007, noise(2600, 1400, 0.55, 0.3) * 0.25 + together(tone(pitch, pitch * 2.4, 0.11).at(0.08 * n)
                                                                          for n, pitch in enumerate((170, 240, 140, 280,
                                                                                                     200)))),
    "heal": (1008, 2008, melody(bell, "1' 3' 5' 1''", 0.08)),
    "shield": (1009, 2009, gong(330, 0.8) + bell("5'", 0.3).at(0.12) * 0.5),
    "rally": (1010, 2010, rhythm(drum(85, 0.25), "XxX", 0.1) + melody(horn, "5, 1 -", 0.13).at(0.08) * 0.7),
    "curse": (1011, 2011, tone(520, 90, 0.7) + tone(552, 96, 0.7) * 0.7 + gong(74, 0.8) * 0.5),
    "stun": (1012, 2012, gong(140, 0.7) + noise(500, 160, 0.35, 0.15) * 0.8
             + bell(2100, 0.05).repeat(3, 0.09).at(0.25) * 0.25),
    "charm": (1013, None, melody(pluck, "3' 5' 6' 1''", 0.07) + flute("6'", 0.35).at(0.2) * 0.4),
}


# The older screens' further effects sound like these.
MORE = {1015: "blade", 1016: "spear", 1017: "smash", 1018: "fire", 1019: "lightning", 1020: "water", 1021: "wind",
        1022: "poison", 1023: "heal", 1024: "shield", 1025: "rally", 1026: "curse", 1027: "stun", 1028: "charm",
        2013: "arrow", 2014: "fire", 2015: "water", 2016: "poison", 2017: "heal", 2018: "shield", 2019: "stun",
        2020: "curse"}


def declare(out):
    for hit, screen, sound in EFFECTS.values():
        out.sound(f"sounds/skills/skill_{hit}.mp3", sound, reverb=12, peak=-7)
        if screen:
            out.sound(f"sounds/skills/skill_{screen}.mp3", drum(56) + whoosh(0.25) * 0.6 + sound.at(0.2), reverb=35)
    for number, like in MORE.items():
        out.sound(f"sounds/skills/skill_{number}.mp3", EFFECTS[like][2], reverb=20, peak=-7)
    # The duel's blow and hit.
    out.sound("sounds/skill_1001_1.mp3", whoosh(0.12) + THUD.at(0.1), reverb=12)
    out.sound("sounds/hit_1.mp3", THUD + clang(900, 0.12).at(0.02) * 0.5, reverb=10)
