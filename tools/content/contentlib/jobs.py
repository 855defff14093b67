"""Runs one build job of a kind; every output is written atomically."""
import json
import os

from PIL import Image, ImageDraw

from . import atlas, audio, pictures, sheets
from .common import ART_DIR, JPEG_QUALITY, PICTURE_HEIGHT_PX, PICTURE_SIZE_PX, WriteAtomic


def _Picture(out, p):
    h = PICTURE_HEIGHT_PX
    w = round(h * p["aspect"])
    img, boxes = pictures.Compose(p["scene"], w, h, p["seed"])
    pictures.SaveJpeg(img, out[0], (PICTURE_SIZE_PX, PICTURE_SIZE_PX), JPEG_QUALITY)
    # The point of interest: the authored one, else the animal or the whole group of a composed scene.
    meta = dict(p["meta"])
    if boxes and "imageCenter" not in meta:
        union = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
        x, y = pictures.CenterPercent(boxes[0] if len(boxes) == 1 else union, w, h)
        meta["imageCenter"] = {"x": x, "y": y, "z": 0}
    WriteAtomic(out[1], json.dumps(meta, ensure_ascii=False, indent=1) + "\n")


def _IconImage(p):
    size = p["size"]
    img, _ = pictures.Compose(p["scene"], size, size, p["seed"])
    badge = p["scene"].get("badge")
    if badge:  # the full edition's mark: a star in the top corner
        pictures.PlaceLayer(img, {"emoji": badge, "cx": 0.82, "bottom": 0.3, "h": 0.24, "maxw": 0.24})
    return img


def _Icon(out, p):
    img = _IconImage(p)
    for path in out:
        pictures.SavePng(img, path)


def _AdButton(out, p):
    img = _IconImage(p)
    size = img.width
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).ellipse([2, 2, size - 3, size - 3], fill=255)
    round_img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    round_img.paste(img, (0, 0), mask)
    ring = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(ring).ellipse([3, 3, size - 4, size - 4], outline=(255, 255, 255, 255), width=max(3, size // 28))
    round_img.alpha_composite(ring)
    pictures.SavePng(round_img, out[0])


def _AppIcon(out, p):
    img = _IconImage(p)
    rounded = Image.new("RGBA", img.size, (0, 0, 0, 0))
    rounded.paste(img, (0, 0), pictures.RoundedMask(img.size, 0.18))
    pictures.SavePng(rounded, out[0])


def _ArtSvg(rel, colors=None):
    with open(os.path.join(ART_DIR, rel + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    for placeholder, color in (colors or {}).items():
        svg = svg.replace(placeholder, color)
    return svg


def _Flag(out, p):
    w, h = p["size"]
    pictures.SavePng(pictures.RenderSvg(_ArtSvg(p["svg"]), w, h), out[0])


def _Atlas(out, p):
    sprites = {}
    for sp in p["sprites"]:
        img = pictures.RenderSvg(_ArtSvg(sp["svg"], sp.get("colors")), sp["w"], sp["h"])
        sprites[sp["name"]] = (img, sp.get("border", [0, 0, 0, 0]))
    sheet, index = atlas.Build(p["name"], sprites)
    pictures.SavePng(sheet, out[0])
    WriteAtomic(out[1], index)


def _Sheet(out, p):
    # The sheet is written to <tree>/contact-sheets/, beside the pictures it shows.
    tree = os.path.dirname(os.path.dirname(out[0]))
    sheets.Build(tree, p["folder"], [tuple(e) for e in p["entries"]], p["aspects"], p["names"], out[0])


RUNNERS = {
    "picture": _Picture,
    "icon": _Icon,
    "adButton": _AdButton,
    "appIcon": _AppIcon,
    "flag": _Flag,
    "atlas": _Atlas,
    "sheet": _Sheet,
    "speech": lambda out, p: audio.Speak(p["lang"], p["input"], out[0]),
    "animal": lambda out, p: audio.AnimalSound(p["sound"], out[0]),
    "uiSound": lambda out, p: audio.Synth(p["recipe"], out[0]),
}


def RunJob(out_dir, kind, outs, params):
    paths = [os.path.join(out_dir, o) for o in outs]
    for path in paths:
        os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        RUNNERS[kind](paths, params)
    except Exception as e:
        raise RuntimeError(f"{kind} {outs[0]}: {e}") from None
