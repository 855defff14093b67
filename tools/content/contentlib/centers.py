"""The authored picture centres: `image-centers.json` beside cards.json, written by
`tavimo --author` (the image-centre tool). A picture listed there gets that centre in
its per-image text instead of the one worked out from its layers.

The file is one JSON object from a picture's path in the tree, without extension
("AnimalsHome/Images/dog"), to {"x", "y", "z"}: x, y the point of interest in percent
of half the picture from its centre (y up, -100..100), z the widest frame aspect
(0..2; below 1 is the default, 2).
"""
import json
import math
import os

from .common import TOOL_DIR

CENTERS_FILE = os.path.join(TOOL_DIR, "image-centers.json")


class CentersError(Exception):
    pass


def _Number(entry, member, low, high, where):
    value = entry.get(member, 0)
    if isinstance(value, bool) or not isinstance(value, (int, float)) or not math.isfinite(value):
        raise CentersError(f"{where}: {member} is not a number")
    if not low <= value <= high:
        raise CentersError(f"{where}: {member} = {value} is outside {low}..{high}")
    return float(value)


def Load(path=CENTERS_FILE):
    """{picture: {"x", "y", "z"}}; empty when there is no file. A malformed file or entry raises."""
    if not os.path.exists(path):
        return {}
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        raise CentersError(f"{path}: {e}") from None
    if not isinstance(data, dict):
        raise CentersError(f"{path}: not a JSON object")
    centers = {}
    for picture, entry in data.items():
        where = f"{os.path.basename(path)}: {picture}"
        if not isinstance(entry, dict) or "x" not in entry or "y" not in entry:
            raise CentersError(f"{where}: needs x and y")
        centers[picture] = {"x": _Number(entry, "x", -100, 100, where), "y": _Number(entry, "y", -100, 100, where),
                            "z": _Number(entry, "z", 0, 2, where)}
    return centers


def Unknown(centers, pictures):
    """The problems of entries that name no picture of the tree (a renamed or removed card)."""
    return [f"image-centers.json: {p}: no such picture" for p in sorted(set(centers) - set(pictures))]
