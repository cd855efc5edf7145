"""Makes animations (docs/animations.md) out of (bone, keyframes) pairs. Here y runs up, as in layouts."""


def key(t, **values):
    return {"t": round(t, 3), **values}


def flipbook(count, step, seconds):
    return [{"t": n * step, "display": n % count} for n in range(round(seconds / step))]


def swing(value, low, high, period, seconds):
    return [{"t": n * period / 2, value: high if n % 2 else low, "ease": "in_out"}
            for n in range(round(2 * seconds / period) + 1)]


def _flatten(sprites):
    for each in sprites:
        if isinstance(each, tuple):
            yield each
        else:
            yield from _flatten(each)


def armature(movement, *sprites, end_event=None, duration=None, loop=False):
    """One movement. It lasts to its last keyframe unless it has a `duration`, and ends with `end_event`."""
    bones, tracks = [], {}
    for index, (bone, keys) in enumerate(_flatten(sprites)):
        bones.append({"name": f"bone{index}", **bone})
        tracks[bones[-1]["name"]] = keys
    duration = duration or max(each["t"] for keys in tracks.values() for each in keys)
    events = {end_event: duration} if end_event else {}
    return {"bones": bones, "movements": {movement: {"duration": duration, "loop": loop, "events": events,
                                                     "bones": tracks}}}


def idling(seconds, *sprites):
    """One movement that repeats for ever."""
    return armature("idle", *sprites, duration=seconds, loop=True)


def movements(**each):
    """Several movements, each a pair (sprites, {event: share of its length}); every movement has bones of its own."""
    bones, result = [], {}
    for movement, (sprites, events) in each.items():
        tracks = {}
        for bone, keys in _flatten(sprites):
            bones.append({"name": f"bone{len(bones)}", **bone})
            tracks[bones[-1]["name"]] = keys
        duration = max(each["t"] for keys in tracks.values() for each in keys)
        result[movement] = {"duration": duration, "loop": False,
                            "events": {name: round(share * duration, 3) for name, share in events.items()},
                            "bones": tracks}
    return {"bones": bones, "movements": result}
