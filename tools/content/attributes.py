"""The 25 attributes, and the talents of equipment and mounts: one for each attribute in each grade."""

from . import source
from .values import joined

LAST_FLAT = 5
TALENT_GRADES = range(1, 5)
FORCE_PER_GRADE = 40


def attribute(name):
    return source.lookup("attributes", name)


def is_flat(row):
    return row.id <= LAST_FLAT


def raised_by(row, value):
    return f"{row.name}+{value}{'' if is_flat(row) else '%'}"


def talent_id(name, grade):
    return (grade - 1) * len(source.read("attributes")) + attribute(name).id


def tables():
    return {"BasicGenius": [_talent(row, grade) for grade in TALENT_GRADES
                            for row in source.read_numbered("attributes")]}


def _talent(row, grade):
    value = row.step * grade
    return {"id": talent_id(row.name, grade), "class": grade, "desc": f"{row.talent}：{raised_by(row, value)}",
            "attribute": joined(row.id, value), "force": FORCE_PER_GRADE * grade}
