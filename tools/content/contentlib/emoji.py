"""Access to the colour emoji set: one standalone SVG document per icon.

The set is one large JSON file (about 100 MB). A build reads an index of it instead: the
name, byte offset and length of every icon, with the aliases and the default size. The index
is kept beside the package and is made again whenever the file's identity (inode, size,
modification and change times) differs from the one it was made from, so a changed set is
always read afresh; an icon's body is read from its own span of the file."""
import json
import os
import re

from .common import EMOJI_PACKAGE_DIR, WriteAtomic

ICONS_PATH = os.path.join(EMOJI_PACKAGE_DIR, "icons.json")
# In node_modules/, which `npm ci` replaces as a whole; never committed.
INDEX_PATH = os.path.join(os.path.dirname(os.path.dirname(EMOJI_PACKAGE_DIR)), ".emoji-index.json")
_INDEX_FORMAT = 1

_index = None


def _Identity(path):
    st = os.stat(path)
    return [_INDEX_FORMAT, st.st_ino, st.st_size, st.st_mtime_ns, st.st_ctime_ns]


def _Spans(text, pos, decoder, inner=None):
    """The members of the JSON object at pos, [(key, value start, value end, members)], and
    the object's end; the value of the key `inner` is walked too (its members), not decoded."""
    def Skip(p):
        return json.decoder.WHITESPACE.match(text, p).end()

    def Expect(p, c):
        if text[p] != c:
            raise ValueError(f"{ICONS_PATH}: {c!r} expected at byte {p}")

    spans = []
    Expect(pos, "{")
    pos = Skip(pos + 1)
    if text[pos] == "}":
        return spans, pos + 1
    while True:
        Expect(pos, '"')
        key, pos = json.decoder.scanstring(text, pos + 1)
        pos = Skip(pos)
        Expect(pos, ":")
        start = Skip(pos + 1)
        if key == inner:
            members, end = _Spans(text, start, decoder)
        else:
            members, end = None, decoder.raw_decode(text, start)[1]
        spans.append((key, start, end, members))
        pos = Skip(end)
        if text[pos] == "}":
            return spans, pos + 1
        Expect(pos, ",")
        pos = Skip(pos + 1)


def _BuildIndex():
    with open(ICONS_PATH, "rb") as f:
        raw = f.read()
    # One character per byte, so that offsets are byte offsets (JSON's own characters are
    # ASCII, and no byte of a multi-byte UTF-8 sequence is one); values are decoded from raw.
    text = raw.decode("latin-1")
    top, _ = _Spans(text, json.decoder.WHITESPACE.match(text, 0).end(), json.JSONDecoder(), inner="icons")
    index = {"icons": {}, "aliases": {}}
    for key, start, end, members in top:
        if key == "icons":
            for name, at, stop, _ in members:
                index["icons"][name.encode("latin-1").decode("utf-8")] = [at, stop - at]
        elif key in ("aliases", "width", "height"):
            index[key] = json.loads(raw[start:end].decode("utf-8"))
    return index


def _Index():
    global _index
    if _index is None:
        identity = _Identity(ICONS_PATH)
        try:
            with open(INDEX_PATH, encoding="utf-8") as f:
                cached = json.load(f)
            if cached.get("identity") == identity:
                _index = cached
        except (OSError, ValueError):
            pass
        if _index is None:
            _index = _BuildIndex()
            _index["identity"] = identity
            try:
                WriteAtomic(INDEX_PATH, json.dumps(_index, separators=(",", ":")))
            except OSError:
                pass  # a read-only package: the next build indexes it again
    return _index


def _Icon(name):
    at, length = _Index()["icons"][name]
    with open(ICONS_PATH, "rb") as f:
        f.seek(at)
        return json.loads(f.read(length).decode("utf-8"))


def Exists(name):
    data = _Index()
    return name in data["icons"] or name in data.get("aliases", {})


def _Resolve(name):
    data = _Index()
    flip = False
    while name not in data["icons"]:
        alias = data.get("aliases", {}).get(name)
        if alias is None:
            raise KeyError(f"emoji {name!r} is not in the set")
        flip ^= bool(alias.get("hFlip"))
        name = alias["parent"]
    return _Icon(name), flip


def Svg(name, flip=False, prefix="e"):
    """A standalone SVG of the icon. Ids get a prefix so several icons can share a document."""
    icon, alias_flip = _Resolve(name)
    data = _Index()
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
