#!/usr/bin/env python3
"""Assembles the browser page in OUT beside the program (tavimo.js, tavimo.wasm, already there):

    content.data, content.js   the listed files of the content tree as one file package (/content)
    index.html                 the page, manifest.webmanifest, icons/ (from the app's icon)
    service-worker.js          keeps every file of the page for offline visits, in a cache named
                               after their contents (the page reads its content package there)

and prints what a first visit downloads.
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

ICON_SIZES = (192, 512)


def pack_content(tree, listed, out, packager):
    files = [line.strip() for line in listed.read_text(encoding="utf-8").splitlines() if line.strip()]
    missing = [f for f in files if not (tree / f).is_file()]
    if missing:
        sys.exit(f"make-page: {len(missing)} listed files are not in {tree}, the first: {missing[0]}")
    # file_packager reads '@' as the separator of a file's place on the page.
    bad = [f for f in files if "@" in f]
    if bad:
        sys.exit(f"make-page: a content file name holds '@': {bad[0]}")
    command = [sys.executable, str(packager), str(out / "content.data"), "--no-node",
               f"--js-output={out / 'content.js'}", "--preload"]
    command += [f"{tree / f}@/content/{f}" for f in files]
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"make-page: file_packager failed:\n{done.stderr}")
    return len(files)


def make_icons(svg, out):
    folder = out / "icons"
    folder.mkdir(exist_ok=True)
    for size in ICON_SIZES:
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size),
                        "--output", str(folder / f"icon-{size}.png"), str(svg)], check=True)
    return [f"icons/icon-{size}.png" for size in ICON_SIZES]


def cache_name(out, files):
    """The name of this build's cache, from every file of the page but the page itself, which
    carries the name."""
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    return "tavimo-" + digest.hexdigest()[:16]


def write_with_cache_name(source, target, name, files=None):
    text = source.read_text(encoding="utf-8").replace("@CACHE_NAME@", name)
    if files is not None:
        text = text.replace("@PAGE_FILES@", json.dumps(["./"] + files))
    target.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", type=pathlib.Path, required=True, help="the built content tree")
    parser.add_argument("--list", type=pathlib.Path, required=True, help="the content files to pack")
    parser.add_argument("--web", type=pathlib.Path, required=True, help="the page's sources (web/)")
    parser.add_argument("--icon", type=pathlib.Path, required=True, help="the app's SVG icon")
    parser.add_argument("--packager", type=pathlib.Path, required=True, help="Emscripten's file_packager.py")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    out = args.out
    out.mkdir(parents=True, exist_ok=True)
    count = pack_content(args.tree.resolve(), args.list, out, args.packager)
    shutil.copyfile(args.web / "manifest.webmanifest", out / "manifest.webmanifest")
    icons = make_icons(args.icon, out)
    files = ["manifest.webmanifest"] + icons + ["tavimo.js", "tavimo.wasm", "content.js", "content.data"]
    name = cache_name(out, files)
    write_with_cache_name(args.web / "index.html", out / "index.html", name)
    files.insert(0, "index.html")
    write_with_cache_name(args.web / "service-worker.js", out / "service-worker.js", name, files)
    files.append("service-worker.js")
    total = sum((out / name).stat().st_size for name in files)
    content = (out / "content.data").stat().st_size
    program = (out / "tavimo.wasm").stat().st_size + (out / "tavimo.js").stat().st_size
    print(f"page: {count} content files; a first visit downloads {total / 1e6:.1f} MB "
          f"(content {content / 1e6:.1f} MB, program {program / 1e6:.1f} MB)")


if __name__ == "__main__":
    main()
