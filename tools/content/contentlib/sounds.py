"""Recordings of real animals from open collections, each with its author and licence.

A card names its recording as "collection:path". Two collections are used:

- "tuxpaint": Tux Paint stamps, ogg files under TUXPAINT_STAMPS_DIR; the whole
  collection is one work (Debian's copyright file names no file apart).
- "gcompris": the educational suite's data, files inside its resource bundles
  (RCC_DIR/<activity>.rcc, below gcompris/src/activities/); each folder of
  recordings carries a README with the author and licence of each file, read
  here, so that every file is credited as its folder says.

Only licences that allow redistribution with credit are taken (LICENCE_IDS).
"""
import functools
import os
import re

from . import rcc
from .common import TUXPAINT_STAMPS_DIR

RCC_DIR = "/usr/share/gcompris-qt/rcc"
_RCC_PREFIX = "gcompris/src/activities/"

# The collections' own licence names, as the SPDX identifiers the credits use.
LICENCE_IDS = {
    "GPLv3": "GPL-3.0-only",
    "CC0-1.0": "CC0-1.0",
}

COLLECTIONS = {
    "tuxpaint": {"title": "Tux Paint stamps", "package": "tuxpaint-stamps-default", "url": "https://tuxpaint.org/"},
    "gcompris": {"title": "GCompris", "package": "gcompris-qt-data", "url": "https://gcompris.net/"},
}


class SoundError(ValueError):
    pass


def _Split(ref):
    collection, sep, path = ref.partition(":")
    if not sep or collection not in COLLECTIONS or not path:
        raise SoundError(f"sound {ref!r}: expected one of {sorted(COLLECTIONS)} + ':' + a file path")
    return collection, path


def _BundleAndPath(path):
    activity = path.split("/", 1)[0]
    return os.path.join(RCC_DIR, activity + ".rcc"), _RCC_PREFIX + path


@functools.lru_cache(maxsize=None)
def _Bundle(rcc_path):
    return rcc.Bundle.Open(rcc_path)


def Exists(ref):
    collection, path = _Split(ref)
    if collection == "tuxpaint":
        return os.path.exists(os.path.join(TUXPAINT_STAMPS_DIR, path))
    bundle_path, inner = _BundleAndPath(path)
    return os.path.exists(bundle_path) and inner in _Bundle(bundle_path).Paths()


def ReadBytes(ref):
    """The recording as it is stored in its collection."""
    collection, path = _Split(ref)
    if collection == "tuxpaint":
        with open(os.path.join(TUXPAINT_STAMPS_DIR, path), "rb") as f:
            return f.read()
    bundle_path, inner = _BundleAndPath(path)
    return _Bundle(bundle_path).Read(inner)


def ParseReadme(text):
    """A recordings README: blocks of "Copyright:", "License:", optional "Source:" and
    "Files:" followed by one file name a line, blocks apart by blank lines.
    Returns {file name: {"copyright", "license", "source"}}."""
    files = {}
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, names, in_files = {}, [], False
        for line in block.splitlines():
            key, sep, value = line.partition(":")
            if in_files and line.strip():
                names.append(line.strip())
            elif sep and key.strip() in ("Copyright", "License", "Source"):
                fields[key.strip().lower()] = value.strip()
            elif line.strip() == "Files:":
                in_files = True
        for name in names:
            files[name] = fields
    return files


def _WithoutYears(holder):
    """ "2000, 2008 Bruno Coudoin and others" -> "Bruno Coudoin and others"."""
    return re.sub(r"^\s*(\d{4}(\s*-\s*\d{4})?\s*,?\s*)+", "", holder).strip()


def Credit(ref):
    """{"author", "license", "url", "collection", "package", "file", "copyright"} of one recording."""
    collection, path = _Split(ref)
    info = COLLECTIONS[collection]
    credit = {"collection": info["title"], "package": info["package"], "url": info["url"], "file": path}
    if collection == "tuxpaint":
        return dict(credit, author="Bill Kendrick and contributors", license="GPL-2.0-or-later",
                    copyright="2002-2022 Bill Kendrick and contributors")
    bundle_path, inner = _BundleAndPath(path)
    readme = inner.rsplit("/", 1)[0] + "/README"
    bundle = _Bundle(bundle_path)
    if readme not in bundle.Paths():
        raise SoundError(f"sound {ref!r}: no README beside it names its author and licence")
    entry = ParseReadme(bundle.Read(readme).decode("utf-8")).get(inner.rsplit("/", 1)[1])
    if not entry or "copyright" not in entry or "license" not in entry:
        raise SoundError(f"sound {ref!r}: its README does not name its author and licence")
    licence = LICENCE_IDS.get(entry["license"])
    if licence is None:
        raise SoundError(f"sound {ref!r}: licence {entry['license']!r} is not one that allows redistribution with credit")
    return dict(credit, author=_WithoutYears(entry["copyright"]), license=licence, copyright=entry["copyright"],
                url=entry.get("source", info["url"]))
