"""The colour emoji set the pictures are composed from.

The set's npm package is one 100 MB JSON file of about 3000 icons; the build uses a hundred
of them. Those are kept in `emoji/` (SET_DIR) in the package's own format (`icons.json`),
with the package's `package.json`, `info.json` and licence, so that a build needs no network
and no npm. `refresh-emoji.sh` takes them again from the package: `Refresh` keeps every icon
that `cards.json` names (`UsedNames`), with the aliases that lead to them."""
import functools
import json
import os
import re
import shutil

from .common import TOOL_DIR, HashText, LoadJson, WriteAtomic

SET_DIR = os.path.join(TOOL_DIR, "emoji")
ICONS_PATH = os.path.join(SET_DIR, "icons.json")
# Where each value of cards.json that names an icon of the set is.
_NAME_KEYS = ("emoji", "badge")
_NAME_LIST_KEYS = ("drawnAfter",)


@functools.lru_cache(maxsize=None)
def _Set(path):
    return LoadJson(path)


def _Data():
    return _Set(ICONS_PATH)


def Exists(name):
    data = _Data()
    return name in data["icons"] or name in data.get("aliases", {})


def _Resolve(name):
    data = _Data()
    flip = False
    while name not in data["icons"]:
        alias = data.get("aliases", {}).get(name)
        if alias is None:
            raise KeyError(f"emoji {name!r} is not in the kept set (tools/content/refresh-emoji.sh takes it)")
        flip ^= bool(alias.get("hFlip"))
        name = alias["parent"]
    return data["icons"][name], flip


def Hash(name):
    """A hash of what the icon draws, for the recipes of the pictures that use it."""
    icon, flip = _Resolve(name)
    return HashText(json.dumps(icon, sort_keys=True), str(flip))


def Svg(name, flip=False, prefix="e"):
    """A standalone SVG of the icon. Ids get a prefix so several icons can share a document."""
    icon, alias_flip = _Resolve(name)
    data = _Data()
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', icon["body"])
    body = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    if flip ^ alias_flip:
        body = f'<g transform="translate({w} 0) scale(-1 1)">{body}</g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>')


def PackageInfo(set_dir=SET_DIR):
    """Licence facts of the set, taken from the package itself."""
    pkg = LoadJson(os.path.join(set_dir, "package.json"))
    info = LoadJson(os.path.join(set_dir, "info.json"))
    return {
        "package": pkg["name"],
        "version": pkg["version"],
        "license": pkg["license"],
        "homepage": pkg.get("homepage", ""),
        "author": info["author"]["name"],
        "authorUrl": info["author"].get("url", ""),
    }


def UsedNames(cards_data):
    """Every icon name that the card mapping uses or credits, sorted."""
    names = set()

    def Walk(value):
        if isinstance(value, dict):
            for key, item in value.items():
                if key in _NAME_KEYS and isinstance(item, str):
                    names.add(item)
                elif key in _NAME_LIST_KEYS:
                    names.update(item)
                else:
                    Walk(item)
        elif isinstance(value, list):
            for item in value:
                Walk(item)

    Walk(cards_data)
    return sorted(names)


def Subset(full, names):
    """The set `full` (the package's icons.json) cut down to the icons `names` and the aliases
    among them, each alias with the icons it leads to. KeyError names what the set lacks."""
    icons, aliases = {}, {}
    unknown = []
    for name in names:
        while name not in full["icons"]:
            alias = full.get("aliases", {}).get(name)
            if alias is None:
                unknown.append(name)
                break
            aliases[name] = alias
            name = alias["parent"]
        else:
            icons[name] = full["icons"][name]
    if unknown:
        raise KeyError(f"not in the emoji set: {', '.join(sorted(unknown))}")
    subset = {k: v for k, v in full.items() if k not in ("icons", "aliases")}
    subset["icons"] = dict(sorted(icons.items()))
    if aliases:
        subset["aliases"] = dict(sorted(aliases.items()))
    return subset


def SubsetText(subset):
    """The subset as JSON with one icon a line, so that a refresh reads well in a review."""
    def Members(mapping):
        return ",\n".join(f"    {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False, sort_keys=True)}"
                          for k, v in mapping.items())

    parts = []
    for key, value in subset.items():
        if key in ("icons", "aliases"):
            parts.append(f"  {json.dumps(key)}: {{\n{Members(value)}\n  }}")
        else:
            parts.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)}")
    return "{\n" + ",\n".join(parts) + "\n}\n"


def Refresh(package_dir, cards_data, set_dir=SET_DIR):
    """Writes the icons that cards_data uses, taken from the npm package in package_dir, and
    the package's own facts into set_dir. Returns the number of icons kept."""
    full = LoadJson(os.path.join(package_dir, "icons.json"))
    subset = Subset(full, UsedNames(cards_data))
    os.makedirs(set_dir, exist_ok=True)
    WriteAtomic(os.path.join(set_dir, "icons.json"), SubsetText(subset))
    os.chmod(os.path.join(set_dir, "icons.json"), 0o644)
    for name in ("package.json", "info.json"):
        shutil.copyfile(os.path.join(package_dir, name), os.path.join(set_dir, name))
    _Set.cache_clear()
    return len(subset["icons"])


if __name__ == "__main__":
    import sys

    from .common import LoadCards

    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m contentlib.emoji PACKAGE_DIR (the npm package's folder)")
    try:
        count = Refresh(sys.argv[1], LoadCards())
    except (KeyError, OSError, ValueError) as e:
        sys.exit(f"emoji: {e}")
    info = PackageInfo()
    print(f"emoji: kept {count} icons of {info['package']} {info['version']} in {SET_DIR}")
