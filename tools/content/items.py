"""Items: those of items.txt, and the fragments of heroes and moves."""

from . import objects, source
from .reward import Reward

TYPES = {"shard": 1, "plain": 2, "loot": 2, "locked": 3, "pill": 4, "pack": 5, "vip": 5, "offer": 5, "event": 5,
         "page": 6, "box": 7}
SALE_CATEGORIES = {"vip": 2, "loot": 3, "offer": 4, "event": None}
IN_ITEM_SHOP = 1
BARGAINS = ("vip", "offer", "event")
FORMER_PRICE_FACTOR = 3
FRAGMENT_SILVER_PER_GRADE = 1000
# The bag and the shop list first what can be opened or used.
LISTING_ORDER = ("pack", "vip", "offer", "event", "pill", "locked", "box", "plain", "loot", "shard", "page")


def tables():
    kinds_and_rows = [(item.kind, _written(item)) for item in source.read("items")]
    kinds_and_rows += [(kind, _fragment(kind, found)) for kind in ("shard", "page") for found in objects.group(kind)]
    kinds_and_rows.sort(key=lambda entry: LISTING_ORDER.index(entry[0]))
    rows = [row | {"type": TYPES[kind], "index": place} for place, (kind, row) in enumerate(kinds_and_rows, 1)]
    rows.sort(key=lambda row: row["id"])
    if [row["id"] for row in rows] != list(range(1, len(rows) + 1)):
        raise source.SourceError("items.txt and the heroes' fragments leave a gap in the item ids")
    return {"BasicItems": rows}


def _common_columns(found, text, contents):
    return {"id": found.id, "icon": found.icon, "class": found.grade, "name": found.name, "desc": text,
            "effect": contents.string, "use_id": None, "req_level": None, "sell": None, "price_stone": None,
            "price_gold": 0, "original_stone": None}


def _written(item):
    contents = Reward(item.contents)
    gate = f"{item.use}级可开启。" if item.kind == "pack" and item.use > 1 else ""
    row = _common_columns(objects.named(item.name), item.text or f"{gate}内含{contents.words}", contents)
    price = dict(Reward(item.price).entries)
    row |= {"sell": SALE_CATEGORIES.get(item.kind, IN_ITEM_SHOP if price else None),
            "price_stone": price.get("元宝"), "price_gold": price.get("银两", 0)}
    if item.kind == "locked":
        row["use_id"] = objects.named(item.use).id
    elif item.kind == "pack":
        row["req_level"] = item.use
    elif item.kind in BARGAINS:
        row |= {"use_id": item.use, "original_stone": price["元宝"] * FORMER_PRICE_FACTOR}
    return row


def _fragment(kind, found):
    if kind == "shard":
        text = f"集齐足够的碎片，可以招募{objects.with_id(objects.HERO, found.whole).name}。"
    else:
        text = f"集齐全部残页，可以合成招式{objects.with_id(objects.MOVE, found.whole).name}。"
    value = Reward(f"银两 {FRAGMENT_SILVER_PER_GRADE * found.grade}")
    return _common_columns(found, text, value) | {"use_id": found.whole}
