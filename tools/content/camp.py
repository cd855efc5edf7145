"""The camp's levels, tasks, treasure bowl and tower."""

from . import objects, source
from .reward import Reward
from .values import JsonNumber

CAMP_EXP = (1500, 3000, 6000, 12000, 24000, 48000, 96000, 192000, 288000, 384000, 480000, 600000, 750000, 900000,
            1200000, 1500000, 1900000, 2400000, 3000000, 3600000, 4800000, 6000000, 7200000, 9600000, 12000000,
            15000000, 18000000, 24000000, 30000000, 36000000)

TASK_TYPES = {"raid": 1, "duel": 2, "shake": 3, "slash": 4}
QUIZ = 5
# (giver, request, the hero who can help)
QUIZ_GIVERS = (("说书先生", "久闻将军博古通今，老朽这里有一题，答得上来，便替将军四处扬名。", "黄月英"),
               ("游学书生", "晚生游学至此，想请教将军一事。若蒙赐教，愿留在营中效力。", "马谡"),
               ("私塾学童", "先生出的题我答不上来，回去要挨手板的，将军帮帮我吧！", "蒋干"))

TOP_BOWL_LEVEL = 65
TOP_TOWER_LEVEL = 30
TOWER_MATERIALS = (("松木", "青石", "生铁"), ("楠木", "花岗岩", "精铜"), ("沉香木", "汉白玉", "赤金"))
LEVELS_PER_MATERIAL = 11


def tables():
    tasks = [_errand(task_id, row) for task_id, row in enumerate(source.read("camp_tasks"), 1)]
    tasks += [_quiz(task_id, row) for task_id, row in enumerate(source.read("quiz"), len(tasks) + 1)]
    return {"BasicCampExp": [{"level": level, "exp": exp} for level, exp in enumerate(CAMP_EXP, 1)],
            "BasicCampTask": tasks,
            "BasicJuBaoPen": [_bowl(level) for level in range(TOP_BOWL_LEVEL + 1)],
            "BasicTongQueTai": [_tower(level) for level in range(TOP_TOWER_LEVEL + 1)]}


def _task(task_id, task_type, giver, request, responses, hero, face):
    return {"id": JsonNumber(task_id), "type": JsonNumber(task_type), "name": giver, "request": request,
            "response1": responses[0], "response2": responses[1], "req_hero": objects.named(hero).id,
            "npc_id": objects.named(face).icon, "question": "", "option1": "", "option2": "", "option3": ""}


def _errand(task_id, row):
    return _task(task_id, TASK_TYPES[row.kind], row.giver, row.request, (row.first, row.second), row.hero, row.face)


def _quiz(task_id, row):
    giver, request, hero = QUIZ_GIVERS[task_id // 3 % len(QUIZ_GIVERS)]
    options = [row.wrong, row.also_wrong]
    options.insert(task_id % 3, row.right)
    task = _task(task_id, QUIZ, giver, request, ("但问无妨", f"请{hero}一同参详"), hero, "幕僚")
    return task | {"question": row.question} | {f"option{place}": text for place, text in enumerate(options, 1)}


def _bowl(level):
    amount = 1 + level // 20
    reward = Reward(f"军粮包 {amount}, 军令包 {amount}, {'白银福袋' if level < 30 else '黄金福袋'} {amount}")
    return {"level": level, "req_stone": 120 + 30 * (level // 5), "gold": 24 * (level + 1), "reward": reward.string}


def _tower(level):
    tier, step = divmod(level, LEVELS_PER_MATERIAL)
    needed = Reward(", ".join(f"{material} {max(1, step)}" for material in TOWER_MATERIALS[tier]))
    return {"level": level, "req_gold": 1000 * max(1, level**2), "req_camp_level": max(1, level // 2),
            "req_item": needed.requirement, "honour": 100 * level}
