"""Recordings of real animals from open collections, each with its author and licence.

A card names its recording as "collection:path". These collections are used:

- "tuxpaint": Tux Paint stamps, ogg files under TUXPAINT_STAMPS_DIR; the whole
  collection is one work (Debian's copyright file names no file apart).
- "gcompris": the educational suite's data, files inside its resource bundles
  (RCC_DIR/<activity>.rcc, below gcompris/src/activities/); each folder of
  recordings carries a README with the author and licence of each file, read
  here, so that every file is credited as its folder says.
- "qabcs": the recordings of an alphabet game's data, files under QABCS_DIR; each is
  credited as the "Files:" paragraph of Debian's machine-readable copyright file
  that covers it says (the last matching paragraph, as that format defines).
- "0ad": recordings of a strategy game's data (Debian package 0ad-data, 1.4 GB, too
  large to install for a build), kept in KEPT_DIR/0ad/ at their paths in the game
  and credited the same way by the copyright file beside them.

Only licences that allow redistribution with credit are taken (LICENCE_IDS).
"""
import functools
import os
import re

from . import debcopyright, rcc
from .common import TOOL_DIR, TUXPAINT_STAMPS_DIR

RCC_DIR = "/usr/share/gcompris-qt/rcc"
_RCC_PREFIX = "gcompris/src/activities/"
QABCS_DIR = "/usr/share/qabcs"
QABCS_COPYRIGHT = "/usr/share/doc/qabcs-data/copyright"
KEPT_DIR = os.path.join(TOOL_DIR, "recordings")

# The collections' own licence names, as the SPDX identifiers the credits use.
LICENCE_IDS = {
    "GPLv3": "GPL-3.0-only",
    "GPL-3+": "GPL-3.0-or-later",
    "CC0-1.0": "CC0-1.0",
    "CC-BY-SA-3.0": "CC-BY-SA-3.0",
}

COLLECTIONS = {
    "tuxpaint": {"title": "Tux Paint stamps", "package": "tuxpaint-stamps-default", "url": "https://tuxpaint.org/"},
    "gcompris": {"title": "GCompris", "package": "gcompris-qt-data", "url": "https://gcompris.net/"},
    "qabcs": {"title": "qABCs", "package": "qabcs-data", "url": "https://bitbucket.org/admsasha/qabcs/"},
    "0ad": {"title": "0 A.D.", "package": "0ad-data", "url": "http://www.wildfiregames.com/"},
}


def KeptCopyrightFiles():
    """{collection: its copyright file} of the collections kept in KEPT_DIR."""
    return {c: _CopyrightFile(c) for c in sorted(os.listdir(KEPT_DIR))
            if os.path.isfile(os.path.join(KEPT_DIR, c, "copyright"))}


def _CopyrightFile(collection):
    """The machine-readable copyright file that credits the files of a collection."""
    return QABCS_COPYRIGHT if collection == "qabcs" else os.path.join(KEPT_DIR, collection, "copyright")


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


def _FilePath(collection, path):
    """Where a recording of a collection of plain files is, or None for a bundled one."""
    folder = {"tuxpaint": TUXPAINT_STAMPS_DIR, "qabcs": QABCS_DIR, "0ad": os.path.join(KEPT_DIR, "0ad")}.get(collection)
    return os.path.join(folder, path) if folder else None


def Exists(ref):
    collection, path = _Split(ref)
    if _FilePath(collection, path):
        return os.path.exists(_FilePath(collection, path))
    bundle_path, inner = _BundleAndPath(path)
    return os.path.exists(bundle_path) and inner in _Bundle(bundle_path).Paths()


def ReadBytes(ref):
    """The recording as it is stored in its collection."""
    collection, path = _Split(ref)
    if _FilePath(collection, path):
        with open(_FilePath(collection, path), "rb") as f:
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
    if collection in ("qabcs", "0ad"):
        with open(_CopyrightFile(collection), encoding="utf-8") as f:
            entry = debcopyright.FilesEntry(f.read(), path)
        return _Credited(ref, credit, entry, "the collection's copyright file")
    bundle_path, inner = _BundleAndPath(path)
    readme = inner.rsplit("/", 1)[0] + "/README"
    bundle = _Bundle(bundle_path)
    if readme not in bundle.Paths():
        raise SoundError(f"sound {ref!r}: no README beside it names its author and licence")
    entry = ParseReadme(bundle.Read(readme).decode("utf-8")).get(inner.rsplit("/", 1)[1])
    return _Credited(ref, credit, entry, "its README")


def _Credited(ref, credit, entry, record):
    """The credit completed from the record's entry of the file, which must name the author
    and a licence that allows redistribution with credit."""
    if not entry or entry.get("copyright", "none").lower() in ("", "none") or not entry.get("license"):
        raise SoundError(f"sound {ref!r}: {record} does not name its author and licence")
    licence = LICENCE_IDS.get(entry["license"])
    if licence is None:
        raise SoundError(f"sound {ref!r}: licence {entry['license']!r} is not one that allows redistribution with credit")
    holder = re.sub(r"\s*<[^>]*>", "", entry["copyright"])  # no e-mail addresses in the credits
    return dict(credit, author=_WithoutYears(holder), license=licence, copyright=holder,
                url=entry.get("source", credit["url"]))
