"""Paths, constants and small helpers shared by the pipeline's steps."""
import hashlib
import json
import os
import subprocess
import tempfile

TOOL_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO_DIR = os.path.dirname(os.path.dirname(TOOL_DIR))
ASSETS_DIR = os.path.join(REPO_DIR, "assets")
ART_DIR = os.path.join(ASSETS_DIR, "art")
LOC_DIR = os.path.join(ASSETS_DIR, "localization", "Tavimo")
TUXPAINT_STAMPS_DIR = "/usr/share/tuxpaint/stamps"
ANDIKA_DIR = "/usr/share/fonts/truetype/andika"

# Language code names in the order of the localization columns.
LANGS = ["EN", "RU", "UK", "DE", "FR", "ES", "PL"]

# Card pictures are stored as square textures; their true aspect goes to jpg_aspects.
PICTURE_SIZE_PX = 1024
PICTURE_HEIGHT_PX = 1024
JPEG_QUALITY = 88
ASPECTS = {"3:2": 1.5, "16:10": 1.6, "4:3": 4 / 3}


def LoadJson(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def LoadCards():
    return LoadJson(os.path.join(TOOL_DIR, "cards.json"))


def Run(args, **kwargs):
    """Runs a tool; a failure raises with the tool's own message."""
    result = subprocess.run(args, capture_output=True, **kwargs)
    if result.returncode != 0:
        err = result.stderr.decode("utf-8", "replace").strip()
        raise RuntimeError(f"{args[0]} failed ({result.returncode}): {err}")
    return result.stdout


def TempPathBeside(path, suffix=""):
    """A temporary file in the target's folder, so that os.replace stays atomic."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".tmp-", suffix=suffix, dir=os.path.dirname(path))
    os.close(fd)
    return tmp


def WriteAtomic(path, data):
    tmp = TempPathBeside(path)
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(tmp, mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": "\n"})) as f:
        f.write(data)
    os.replace(tmp, path)


def HashText(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p.encode("utf-8") if isinstance(p, str) else p)
        h.update(b"\0")
    return h.hexdigest()[:24]


def HashFile(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:24]


def PublishModes(root):
    """Makes a tree readable by every user, as an installed copy must be: folders 0755,
    files 0644 (temporary files are created private, and a umask may be strict)."""
    os.chmod(root, 0o755)
    for folder, dirs, files in os.walk(root):
        for d in dirs:
            os.chmod(os.path.join(folder, d), 0o755)
        for f in files:
            os.chmod(os.path.join(folder, f), 0o644)
