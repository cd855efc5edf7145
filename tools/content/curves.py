"""What each level costs and brings."""

import itertools

from .reward import Reward
from .values import rounded

TOP_LEVEL = 100
TRAINING_HOURS_PER_LEVEL = 24

# Experience needed to reach levels 1 to 12, a row for each grade.
MOVE_EXP = (
    (0, 60, 120, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440),
    (0, 120, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160),
    (0, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880),
    (0, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880, 153600),
)
STRATAGEM_EXP = (
    (0, 240, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880),
    (0, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880, 153600),
    (0, 960, 1920, 3840, 7680, 15360, 30720, 61440, 122880, 184320, 245760, 307200),
    (0, 1920, 3840, 7680, 15360, 30720, 61440, 122880, 245760, 368640, 491520, 614400),
)


def hero_exp(level):
    """Experience from this level to the next. The first stage's 60 is exactly the first level."""
    return rounded(12 + 40 * level + 8 * level**2 + 0.12 * level**3, 3)


def tables():
    levels = range(1, TOP_LEVEL + 1)
    spent_before = itertools.accumulate(map(_enhancement_cost, levels), initial=0)
    return {"BasicExp": [_level(level, spent) for level, spent in zip(levels, spent_before)],
            "BasicSkillsExp": _by_level(MOVE_EXP), "BasicRoleSkillsExp": _by_level(STRATAGEM_EXP)}


def _enhancement_cost(level):
    return round(6 + 4 * level + 0.25 * level**2)


def _level(level, spent):
    training = rounded(100 + hero_exp(level) / TRAINING_HOURS_PER_LEVEL)
    return {"level": level, "hero_exp": hero_exp(level), "horse_exp": rounded(20 + 20 * level + level**2 / 2, 3),
            "training_exp": training, "cost": _enhancement_cost(level), "acccost": spent * 4 // 5,
            "up_reward": _level_reward(level).string, "horse_training_exp": 0, "jiaochang": 0}


def _level_reward(level):
    extra = ", 鸡腿 1" if level % 2 == 0 else f", 培养丹 {5 + level // 10 * 5}"
    return Reward(f"银两 {500 * level}, 元宝 {30 if level % 5 == 0 else 10}, 功勋 {150 + 25 * level}{extra}")


def _by_level(by_grade):
    return [{"level": level, **{f"exp{grade}": exp for grade, exp in enumerate(column, 1)}}
            for level, column in enumerate(zip(*by_grade), 1)]
