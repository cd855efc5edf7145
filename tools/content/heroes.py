"""Hero types with their fate bonds, fusion recipes and advancement steps."""

from . import objects, roster, source
from .attributes import attribute, raised_by
from .values import codex_places, joined, numbered

TOP_STEP = {1: 3, 2: 5, 3: 9, 4: 14, 5: 18}
ADVANCEMENT_LEVEL = {1: 2, 2: 2, 3: 2, 4: 20, 5: 40}
SHARDS_NEEDED = {1: 5, 2: 10, 3: 20, 4: 40, 5: 80}
STEP_MERIT = (400, 600, 1200, 1800, 2400, 3600, 4800, 6000, 9000, 12000, 15000, 18000, 24000, 36000, 48000, 60000,
              72000, 0)
STEPS_PER_STAR = 3
FUSION_SLOTS = 8

BOND_SLOTS = 6
BOND_COLUMNS = ("name", "condition", "effect", "desc")
COMPANY_BOND, STEP_BOND = 1, 6
OBJECT_BONDS = {objects.EQUIPMENT: "装备", objects.MOUNT: "骑乘", objects.MOVE: "习得", objects.SOLDIER: "率领"}
BOND_STEP = 3
# Bonds are counted in the talent steps of their attribute.
COMPANY_STEPS, STEPS_PER_COMPANION, OBJECT_STEPS, TRAINING_STEPS = 3, 2, 4, 3


def tables():
    types = roster.hero_types()
    codex = codex_places(filter(roster.is_recruitable, types))
    steps = [_step(step) for step in range(1, len(STEP_MERIT) + 1)]
    return {
        "BasicHeros": [_hero(hero, codex.get(hero.id, 0)) for hero in types],
        "BasicHeti": numbered(_fusion(row) for row in source.read("fusions")),
        "BasicHeroUp": steps,
        "BasicHeroStar": [_star(step) for step in [{**steps[0], "up_level": 0}, *steps]],
    }


def _hero(hero, codex_place):
    shards = objects.fragments_of("shard", hero.person)
    row = {
        "id": hero.id, "icon": hero.id, "class": hero.grade, "name": hero.name,
        "desc": source.lookup("biographies", hero.name).text,
        "skill": source.lookup("moves", hero.name, "owner").id,
        "up_level": TOP_STEP[hero.grade], "up_id": hero.up_id, "req_level": ADVANCEMENT_LEVEL[hero.grade],
        "relation_id": hero.person,
        "item_id": shards[0] if shards else 0,
        "number": SHARDS_NEEDED[objects.named(hero.name).grade] if shards else 0,
        "sound": hero.calling, "index": codex_place,
    }
    for stat, (base, growth) in zip(roster.STATS, roster.stats(hero)):
        row |= {stat: base, f"{stat}_up": growth}
    for slot, bond in enumerate(_bond_slots(hero), 1):
        row |= {f"relation_{column}{slot}": value for column, value in zip(BOND_COLUMNS, bond)}
    return row


def _bond_slots(hero):
    bonds = [_written_bond(hero, row) for row in source.read("bonds") if hero.name in _holders(row)]
    if len(bonds) > BOND_SLOTS:
        raise source.SourceError(f"bonds.txt gives {hero.name} {len(bonds)} bonds")
    if len(bonds) < BOND_SLOTS and hero.kind != "rank":
        name, raised = ("百战之身", "基础武力") if hero.calling == "martial" else ("运筹帷幄", "基础智力")
        bonds.append(_bond(name, (STEP_BOND, BOND_STEP), f"进阶到{BOND_STEP}阶", raised, TRAINING_STEPS))
    return bonds + [("",) * len(BOND_COLUMNS)] * (BOND_SLOTS - len(bonds))


def _holders(row):
    return [objects.named(name).name for name in row.heroes.split()]


def _written_bond(hero, row):
    names = [row.needs] if row.needs else [name for name in _holders(row) if name != hero.name]
    needed = [objects.named(name) for name in names]
    first = needed[0]
    if first.code in OBJECT_BONDS:  # The kind of such a bond is the type code of its object.
        return _bond(row.name, (first.code, first.id), OBJECT_BONDS[first.code] + first.name, row.attribute,
                     OBJECT_STEPS)
    return _bond(row.name, (COMPANY_BOND, *(other.id for other in needed)), f"与{'、'.join(names)}同时上阵",
                 row.attribute, COMPANY_STEPS + STEPS_PER_COMPANION * len(needed))


def _bond(name, condition, condition_words, attribute_name, steps):
    raised = attribute(attribute_name)
    value = raised.step * steps
    return name, joined(*condition), joined(raised.id, value), f"{condition_words}，{raised_by(raised, value)}"


def _fusion(recipe):
    ingredients = [objects.named(name).id for name in recipe.ingredients.split()]
    row = {"hero_id": objects.named(recipe.hero).id, "req_number": recipe.pills, "req_level": recipe.level,
           "req_hero_id": objects.named(recipe.main).id if recipe.main else 0}
    for slot, hero_id in enumerate(ingredients + [0] * (FUSION_SLOTS - len(ingredients)), 1):
        row |= {f"req_id{slot}": hero_id, f"req_star{slot}": 0}
    return row


def _step(step):
    leading = 0 if step == 1 else (step + 1) // 2
    trailing = step // 2
    merit = STEP_MERIT[step - 1]
    return {"up_level": step, "hp_per": leading, "att_per": leading, "def_per": trailing, "str_per": trailing,
            "int_per": trailing, "req_number": step if merit else 0, "req_honour": merit}


def _star(step):
    star, level = divmod(step["up_level"], STEPS_PER_STAR)
    return {**step, "star": star, "level": level, "req_level": 1}
