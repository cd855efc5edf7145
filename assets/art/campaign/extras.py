"""Portraits of the campaign's minor people, each drawn by lot from the parts that suit the role and the army."""

import random
from types import SimpleNamespace

from art.heroes.look import look_of
from art.heroes.pictures import declare_portraits
from content import cast

GRADE = 2

# A word that is there twice is twice as likely.
GENERAL = {"face": "oval square square lean round", "skin": "warm warm tan tan fair", "hair": "black black brown grey",
           "mien": "fierce stern cocky proud keen glare sly", "outfit": "armour armour war_robe", "weapon": "sword",
           "beard": "none short pointed whiskers moustache goatee bristle full", "metal": "iron bronze silver dark",
           "headgear": "helmet plumed fortress crested winged horned", "extras": "- - - - scar stout cape cape"}
ADVISER = GENERAL | {"face": "oval lean lean round", "skin": "fair sallow pale warm",
                     "mien": "calm sly proud meek keen stern",
                     "beard": "wisps goatee whiskers long moustache", "hair": "black black grey white",
                     "outfit": "robe",
                     "headgear": "official minister soft_cap scholar topknot", "extras": "- - - mole stout"}
ROLES = {"general": GENERAL, "youth": GENERAL | {"beard": "none", "hair": "black", "face": "oval"}, "adviser": ADVISER,
         "courtier": ADVISER | {"beard": "none", "skin": "pale", "mien": "sly meek", "headgear": "minister official"}}

ROUGH = {"outfit": "jerkin tunic bare", "skin": "tan tan weathered"}
HABITS = {("黄巾", "general"): ROUGH | {"headgear": "turban band"}, ("黄巾", "adviser"): {"headgear": "taoist"},
          ("山贼", "general"): ROUGH | {"headgear": "turban wild bald band"},
          ("西凉", "general"): {"headgear": "fur fur horned helmet plumed"},
          ("南蛮", "general"): ROUGH | {"headgear": "feathers pelt wild straw", "extras": "paint paint earrings stout"},
          ("南蛮", "adviser"): {"skin": "weathered", "headgear": "feathers hood", "extras": "paint"}}
# army -> (main dyes, second dyes)
DYES = {"黄巾": ("hemp brown orange", "yellow"), "山贼": ("grey brown olive", "black red"),
        "官军": ("wine red purple", "black yellow"), "西凉": ("black purple brown", "red white wine"),
        "袁军": ("yellow orange hemp", "navy wine"), "荆州": ("teal olive grey", "sky hemp"),
        "吴军": ("red wine orange", "white yellow"), "曹军": ("blue navy sky", "white lilac black"),
        "蜀军": ("green olive", "red white"), "南蛮": ("olive brown orange", "red teal")}


def looks_row(person, army, role):
    dice = random.Random(person.name)
    words = {part: dice.choice(choices.split()).strip("-")
             for part, choices in (ROLES[role] | HABITS.get((army, role), {})).items()}
    return SimpleNamespace(**words, dyes=" ".join(dice.choice(dyes.split()) for dyes in DYES[army]))


def declare(out):
    for person, row in cast.extras():
        hero = SimpleNamespace(id=person.icon, person=person.icon, grade=GRADE, sex="male")
        declare_portraits(out, person.icon, look_of(hero, looks_row(person, row.army, row.role)))
