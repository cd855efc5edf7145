"""A person's look: a row of assets/content/looks.txt with its words turned into colours."""

from types import SimpleNamespace

from content import source

SKINS = {"fair": "#fbdab8", "pale": "#f1e2d2", "warm": "#f0c49a", "sallow": "#dfc690", "tan": "#dea672",
         "weathered": "#bd8558", "ruddy": "#cc5840"}
HAIRS = {"black": "#2a2430", "brown": "#5c3822", "grey": "#8f8e94", "white": "#f0eee8", "red": "#a03c1e",
         "purple": "#5c2c58"}
DYES = {"red": "#c4302a", "wine": "#7e1e2c", "orange": "#e0742a", "yellow": "#ecbe30", "green": "#2c8450",
        "olive": "#6c7a3c", "mint": "#8cccb0", "teal": "#22808a", "sky": "#7ab4e0", "blue": "#2e5cb0",
        "navy": "#26346c", "purple": "#683494", "lilac": "#b698dc", "pink": "#f096b0", "white": "#f2eee2",
        "grey": "#7c8088", "black": "#34303c", "brown": "#7c5232", "hemp": "#c8b080"}
METALS = {"gold": "#e0ac38", "silver": "#c8d2de", "iron": "#78828e", "dark": "#484658", "bronze": "#ac7638",
          "cane": "#b8984c"}


def look_of(hero, row=None):
    """A promoted form is `exalted`: it gains a cape, gold trimmings and an aura."""
    row = row or source.lookup("looks", hero.name)
    exalted = hero.id != hero.person
    extras = set(row.extras.split()) | ({"cape"} if exalted and row.outfit != "dress" else set())
    main, second = (DYES[dye] for dye in row.dyes.split())
    return SimpleNamespace(
        face=row.face, skin=SKINS[row.skin], mien=row.mien, beard=row.beard, hair=HAIRS[row.hair],
        headgear=row.headgear, outfit=row.outfit, weapon=row.weapon, main=main, second=second, metal=METALS[row.metal],
        trim=METALS["gold" if exalted or hero.grade >= 3 else "bronze"], extras=extras, grade=hero.grade,
        aged=row.hair in ("grey", "white") and hero.sex == "male", exalted=exalted, female=hero.sex == "female",
                           variant=hero.person,
                           left_handed=hero.person % 3 == 0)
