"""Rewards as the sources write them ("银两 5000, 培养丹 10") and as the tables hold them."""

from . import objects
from .source import SourceError
from .values import joined

# The currencies in the order of a reward string's first numbers, each with its picture.
CURRENCY_PICTURES = {"银两": "0-1", "元宝": "0-2", "功勋": "0-3", "积分": "0-4", "VIP经验": "0-vip"}
LEADING_NUMBERS = 6
CURRENCY_GRADE = 3
MYRIAD = 10000


class Reward:
    def __init__(self, written):
        """A name of the form "weapon:4" stands for every object of that group and grade."""
        self.entries = []
        for entry in filter(None, written.split(",")):
            name, amount = entry.split()
            self.entries += [(each, int(amount)) for each in _names(name)]

    @property
    def string(self):
        amounts = dict(self.entries)
        numbers = [amounts.get(currency, 0) for currency in CURRENCY_PICTURES]
        numbers += [0] * (LEADING_NUMBERS - len(numbers))
        for found, amount in self._objects():
            numbers += [found.code, found.id, amount]
        return joined(*numbers)

    @property
    def requirement(self):
        """The objects as an item requirement list."""
        return joined(*(number for found, amount in self._objects() for number in (found.id, amount)))

    @property
    def words(self):
        return " ".join(f"{name}x{spoken(amount)}" for name, amount in self.entries)

    @property
    def picture(self):
        """The whole picture name of the best object, or of the first currency."""
        best = self._best()
        return f"{best.icon}-1" if best else CURRENCY_PICTURES[self.entries[0][0]]

    @property
    def grade(self):
        best = self._best()
        return best.grade if best else CURRENCY_GRADE

    def _objects(self):
        return [(objects.named(name), amount) for name, amount in self.entries if name not in CURRENCY_PICTURES]

    def _best(self):
        return max((found for found, _ in self._objects()), key=lambda found: found.grade, default=None)


def spoken(amount):
    return f"{amount // MYRIAD}万" if amount >= MYRIAD and amount % MYRIAD == 0 else str(amount)


def _names(name):
    if ":" not in name:
        return [name]
    word, grade = name.split(":")
    members = objects.group(word, int(grade))
    if not members:
        raise SourceError(f"the group '{name}' is empty")
    return [member.name for member in members]
