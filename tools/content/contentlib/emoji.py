"""Access to the colour emoji set: one standalone SVG document per icon."""
import json
import os
import re

from .common import EMOJI_PACKAGE_DIR

_icons = None


def _Icons():
    global _icons
    if _icons is None:
        with open(os.path.join(EMOJI_PACKAGE_DIR, "icons.json"), encoding="utf-8") as f:
            _icons = json.load(f)
    return _icons


def Exists(name):
    data = _Icons()
    return name in data["icons"] or name in data.get("aliases", {})


def _Resolve(name):
    data = _Icons()
    flip = False
    while name not in data["icons"]:
        alias = data.get("aliases", {}).get(name)
        if alias is None:
            raise KeyError(f"emoji {name!r} is not in the set")
        flip ^= bool(alias.get("hFlip"))
        name = alias["parent"]
    return data["icons"][name], flip


def Svg(name, flip=False, prefix="e"):
    """A standalone SVG of the icon. Ids get a prefix so several icons can share a document."""
    icon, alias_flip = _Resolve(name)
    data = _Icons()
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', icon["body"])
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    if flip ^ alias_flip:
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')


def PackageInfo():
    """Licence facts of the set, taken from the package itself."""
    with open(os.path.join(EMOJI_PACKAGE_DIR, "package.json"), encoding="utf-8") as f:
        pkg = json.load(f)
    with open(os.path.join(EMOJI_PACKAGE_DIR, "info.json"), encoding="utf-8") as f:
        info = json.load(f)
    return {
        "package": pkg["name"],
        "version": pkg["version"],
        "license": pkg["license"],
        "homepage": pkg.get("homepage", ""),
        "author": info["author"]["name"],
        "authorUrl": info["author"].get("url", ""),
    }
