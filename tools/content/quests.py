"""The main quest chains and the daily quests."""

from . import source
from .reward import Reward, spoken
from .values import numbered

SILVER_PER_STEP = 2000
STEPS_PER_PRIZE = 3
FIRST_MILESTONE = 3
STAGES_PER_MILESTONE = 8
DAILY_REWARD = "银两 5000, 功勋 200"


def tables():
    chains = source.read_numbered("quests")
    return {"BasicQuest": numbered(_step(chain, place, *goal) for chain in chains
                                   for place, goal in enumerate(_goals(chain), 1)),
            "BasicQuestDaily": [_daily(row) for row in source.read_numbered("daily_quests")]}


def _goals(chain):
    """The chain's (target, the target in words) pairs."""
    stages = list(enumerate(source.read("stages"), 1))
    if chain.goals == "stages":
        return [(number, stage.name) for number, stage in stages[FIRST_MILESTONE - 1::STAGES_PER_MILESTONE]]
    if chain.goals == "bosses":
        return [(number, stage.name) for number, stage in stages if stage.kind == "boss"]
    if chain.goals == "chapters":
        return [(chapter.id, chapter.id) for chapter in source.read("chapters")]
    return [(int(goal), spoken(int(goal))) for goal in chain.goals.split()]


def _step(chain, place, require, in_words):
    (prize, amount), = Reward(chain.prize).entries
    reward = Reward(f"银两 {SILVER_PER_STEP * place}, {prize} {amount * (1 + (place - 1) // STEPS_PER_PRIZE)}")
    return {"catalog": chain.id, "sort": place, "require": require, "icon": f"m-{chain.id}",
            "name": chain.task.format(in_words), "desc": f"奖励{reward.words}", "reward": reward.string}


def _daily(row):
    return {"id": row.id, "catalog": row.id, "require": row.require, "icon": f"q-{row.id}", "level": row.level,
            "desc": "奖励" + DAILY_REWARD.replace(" ", "").replace(",", " "), "name": row.name,
            "reward": Reward(DAILY_REWARD).string, "windows": row.window, "index": row.page}
