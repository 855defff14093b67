"""The texts of the licences the tree's contents are under, shipped with the tree.

Each text comes from where the system keeps it: the GPL and CC0 texts from Debian's
common licences, the font's licence from its package's copyright file; from this folder
the MIT notice of the emoji set (and of the pictures drawn after it) and the Creative
Commons licence of the recordings kept in `recordings/`.
"""
import os
import shutil

from . import debcopyright
from .common import TOOL_DIR, WriteAtomic

COMMON_LICENSES_DIR = "/usr/share/common-licenses"
ANDIKA_COPYRIGHT = "/usr/share/doc/fonts-sil-andika/copyright"
LICENCE_DIR = "Licenses"

_FILES = {
    "MIT": os.path.join(TOOL_DIR, "licenses", "MIT.txt"),
    "GPL-2.0-or-later": os.path.join(COMMON_LICENSES_DIR, "GPL-2"),
    "GPL-3.0-only": os.path.join(COMMON_LICENSES_DIR, "GPL-3"),
    "GPL-3.0-or-later": os.path.join(COMMON_LICENSES_DIR, "GPL-3"),
    "CC0-1.0": os.path.join(COMMON_LICENSES_DIR, "CC0-1.0"),
    "CC-BY-SA-3.0": os.path.join(TOOL_DIR, "licenses", "CC-BY-SA-3.0.txt"),
}


def Text(licence):
    """The full text of a licence, or KeyError when the pipeline does not know where it is."""
    if licence == "OFL-1.1":
        with open(ANDIKA_COPYRIGHT, encoding="utf-8") as f:
            return debcopyright.LicenceText(f.read(), "OFL-1.1-RFN")
    if licence not in _FILES:
        raise KeyError(f"no text known for the licence {licence!r}")
    with open(_FILES[licence], encoding="utf-8") as f:
        return f.read()


def FontHolders():
    """The font's copyright lines, as its package's copyright file gives them."""
    with open(ANDIKA_COPYRIGHT, encoding="utf-8") as f:
        entry = debcopyright.FilesEntry(f.read(), "Andika-Regular.ttf")
    return [line.strip() for line in entry["copyright"].splitlines()]


def Path(licence):
    """Where the licence's text is in the tree."""
    return f"{LICENCE_DIR}/{licence}.txt"


def WriteAll(out_dir, names):
    """Replaces the tree's licence folder with the texts of the given licences, and puts the
    font's licence beside the font, as that licence asks."""
    folder = os.path.join(out_dir, LICENCE_DIR)
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    for name in names:
        WriteAtomic(os.path.join(out_dir, Path(name)), Text(name))
    WriteAtomic(os.path.join(out_dir, "Fonts", "OFL.txt"), Text("OFL-1.1"))
