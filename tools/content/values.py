"""How values are written into a table: every number as text, unless it is wrapped in JsonNumber."""


class JsonNumber(int):
    """A value of one of the few columns that hold real JSON numbers."""


def text(value):
    """A number in its shortest decimal form, rounded to two places."""
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def joined(*values):
    """The values joined by blanks, as in specs, effect pairs and id lists."""
    return " ".join(text(value) for value in values)


def numbered(rows):
    """The rows, each with an `id` counted from 1."""
    return [{"id": position, **row} for position, row in enumerate(rows, 1)]


def codex_places(rows):
    """Each row's place in the codex by its id: the highest grade first."""
    return {row.id: place for place, row in enumerate(sorted(rows, key=lambda row: -row.grade), 1)}


def rounded(value, digits=2):
    """A whole number with so many significant digits, for amounts that a player reads."""
    return int(round(value, min(0, digits - len(str(int(value))))))


def encode(value):
    if value is None or isinstance(value, JsonNumber):
        return value
    if isinstance(value, dict):
        return {str(key): encode(entry) for key, entry in value.items()}
    if isinstance(value, (list, tuple)):
        return [encode(entry) for entry in value]
    return text(value)
