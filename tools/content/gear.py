"""What a troop takes into battle: equipment, mounts and soldiers."""

from . import objects, source
from .attributes import attribute, talent_id
from .reward import Reward
from .values import codex_places, joined

# slot -> (type, its own attribute, what a repair takes)
SLOTS = {"weapon": (1, "攻击", "玄铁 12, 昆山玉 4"), "armour": (2, "防御", "天蚕丝 12, 玄铁 4"),
         "treasure": (3, "血量", "昆山玉 12, 天蚕丝 4")}
REPAIR_MERIT = 5000

# Base and growth per level of an attack value by grade; the other attributes are multiples of it.
ATTACK_BY_GRADE = {1: (15, 2), 2: (30, 3), 3: (60, 5), 4: (110, 7)}
WORTH_OF_ATTACK = {"血量": 4, "攻击": 1, "防御": 0.85, "武力": 1, "智力": 1}
LEANING_SHARE = 0.4
TALENTED_SHARE = 1.3  # Makes up for the leaning that such a piece goes without.
MOUNT_SHARE = 0.8
DAMAGED_SHARE = 0.9
BASE_COST = {1: 4, 2: 6, 3: 10, 4: 15}
SALE_VALUE = {1: 200, 2: 800, 3: 3000, 4: 12000}

SOLDIER_COLUMNS = ("number", "hp", "att", "def", "str", "int", "req_gold", "req_time")
SOLDIER_BY_GRADE = {2: (100, 6, 4, 4, 0, 0, 2000, 1200), 3: (200, 9, 6, 6, 0, 0, 20000, 2400)}


def tables():
    pieces = source.read_numbered("equipment")
    codex = codex_places(piece for piece in pieces if not piece.mends)
    return {"BasicEquip": [_piece(piece, codex.get(piece.id, 0)) for piece in pieces], "BasicHorse": _mounts(),
            "BasicSoldier": [_soldier(row) for row in source.read_numbered("soldiers")]}


def _common_columns(row):
    return {"id": row.id, "icon": objects.named(row.name).icon, "class": row.grade, "name": row.name,
            "desc": row.text, "relation_id": row.id}


def _spec(name, grade, share):
    base, growth = (max(1, round(value * WORTH_OF_ATTACK[name] * share)) for value in ATTACK_BY_GRADE[grade])
    return joined(attribute(name).id, base, growth)


def _piece(piece, codex_place):
    slot_type, own_attribute, repair_items = SLOTS[piece.slot]
    if piece.leaning and piece.talent:
        raise source.SourceError(f"{piece.name} has both a leaning and a talent")
    share = DAMAGED_SHARE if piece.mends else TALENTED_SHARE if piece.talent else 1
    specs = [_spec(own_attribute, piece.grade, share)]
    if piece.leaning:
        specs.append(_spec(piece.leaning, piece.grade, LEANING_SHARE))
    row = _common_columns(piece) | {
        "type": slot_type, "attribute": ",".join(specs),
        "genius_id": talent_id(piece.talent, piece.grade) if piece.talent else 0,
        "base_cost": BASE_COST[piece.grade], "sell": SALE_VALUE[piece.grade],
        "repair_equip": None, "req_item": "", "req_honour": 0, "index": codex_place,
    }
    if piece.mends:
        whole = source.lookup("equipment", piece.mends)
        if whole.slot != piece.slot:
            raise source.SourceError(f"{piece.name} is repaired into a piece of another slot")
        row |= {"repair_equip": whole.id, "req_item": Reward(repair_items).requirement, "req_honour": REPAIR_MERIT}
    return row


def _mounts():
    """The written mounts, then the other form of each that has one; the two forms change into each other."""
    mounts = source.read_numbered("mounts")
    codex = codex_places(mounts)
    rows = [_mount(mount, mount.attribute) | {"index": codex[mount.id]} for mount in mounts]
    for mount in mounts:
        if mount.other:
            rows.append(_mount(mount, mount.other) | {"id": len(rows) + 1, "change_id": mount.id})
            rows[mount.id - 1]["change_id"] = len(rows)
    return rows


def _mount(mount, attribute_name):
    return _common_columns(mount) | {
        "attribute": _spec(attribute_name, mount.grade, MOUNT_SHARE), "genius_id": talent_id(mount.talent, mount.grade),
        "genius_max": mount.grade, "change_id": None, "index": 0, "sell": SALE_VALUE[mount.grade],
    }


def _soldier(row):
    return _common_columns(row) | dict(zip(SOLDIER_COLUMNS, SOLDIER_BY_GRADE[row.grade])) | {
        "type": row.arm, "index": row.index, "req_items": Reward(f"{row.tally} 1").requirement if row.tally else ""}
