"""Recordings are read out of resource bundles byte for byte, and credited only as the
README beside them says, under a licence that allows redistribution with credit."""
import os
import struct
import tempfile
import unittest
import zlib
from unittest import mock

from contentlib import debcopyright, rcc, sounds


def MakeBundle(files, version=3, compress=()):
    """A resource bundle of {path: bytes}; paths in `compress` are stored zlib-compressed."""
    tree = {}
    for path, data in files.items():
        node = tree
        *dirs, leaf = path.split("/")
        for d in dirs:
            node = node.setdefault(d, {})
        node[leaf] = (path, data)
    names, name_at, data, nodes = bytearray(), {}, bytearray(), []

    def NameOffset(name):
        if name not in name_at:
            name_at[name] = len(names)
            names.extend(struct.pack(">HI", len(name), 0) + name.encode("utf-16-be"))
        return name_at[name]

    def Node(name, entry):  # appends a node, returns its index
        nodes.append(None)
        index = len(nodes) - 1
        if isinstance(entry, dict):
            nodes[index] = (name, entry)
        else:
            path, payload = entry
            flags = rcc.FLAG_COMPRESSED if path in compress else 0
            stored = struct.pack(">I", len(payload)) + zlib.compress(payload) if flags else payload
            nodes[index] = struct.pack(">IHHHI", NameOffset(name), flags, 0, 0, len(data))
            data.extend(struct.pack(">I", len(stored)) + stored)
        return index

    def Directory(index):  # children are laid out together, then each directory's own children
        name, children = nodes[index]
        first = len(nodes)
        order = sorted(children)
        for child in order:
            Node(child, children[child])
        nodes[index] = struct.pack(">IHII", NameOffset(name), rcc.FLAG_DIRECTORY, len(order), first)
        for i, child in enumerate(order):
            if isinstance(children[child], dict):
                Directory(first + i)

    Node("", tree)
    Directory(0)
    tail = b"\0" * 8 if version >= 2 else b""
    tree_block = b"".join(n + tail for n in nodes)
    header_len = 20 if version < 3 else 24
    tree_at, data_at = header_len, header_len + len(tree_block)
    names_at = data_at + len(data)
    header = b"qres" + struct.pack(">IIII", version, tree_at, data_at, names_at)
    if version >= 3:
        header += struct.pack(">I", 0)
    return header + tree_block + bytes(data) + bytes(names)


class Bundles(unittest.TestCase):
    FILES = {"a/b/cat.ogg": b"OggS" + bytes(range(200)), "a/README": b"Files:\ncat.ogg\n", "top.txt": b"x" * 1000}

    def test_every_file_reads_back_in_every_format_version(self):
        for version in (1, 2, 3):
            with self.subTest(version=version):
                bundle = rcc.Bundle(MakeBundle(self.FILES, version, compress={"top.txt", "a/b/cat.ogg"}))
                self.assertEqual(bundle.Paths(), sorted(self.FILES))
                for path, data in self.FILES.items():
                    self.assertEqual(bundle.Read(path), data)

    def test_a_damaged_bundle_is_an_error_not_a_wrong_file(self):
        good = MakeBundle(self.FILES)
        for name, blob in [("no magic", b"qrez" + good[4:]), ("truncated tree", good[:30]),
                           ("unknown version", good[:4] + struct.pack(">I", 9) + good[8:])]:
            with self.subTest(name), self.assertRaises(rcc.RccError):
                rcc.Bundle(blob)


README = """Copyright: Timothee Giet, 2020
License: CC-BY-SA 4.0
Files:
cat.svg

Copyright: 2000, 2008 Bruno Coudoin and others
License: {licence}
Files:
cat.ogg
dog.ogg
"""


class Credits(unittest.TestCase):
    def Credit(self, licence, readme=True):
        files = {"gcompris/src/activities/farm/resource/animals/cat.ogg": b"OggS"}
        if readme:
            files["gcompris/src/activities/farm/resource/animals/README"] = README.format(licence=licence).encode()
        with tempfile.TemporaryDirectory() as tmp:
            with open(os.path.join(tmp, "farm.rcc"), "wb") as f:
                f.write(MakeBundle(files))
            sounds._Bundle.cache_clear()
            try:
                with mock.patch.object(sounds, "RCC_DIR", tmp):
                    return sounds.Credit("gcompris:farm/resource/animals/cat.ogg")
            finally:
                sounds._Bundle.cache_clear()

    def test_a_recording_is_credited_as_its_readme_says(self):
        credit = self.Credit("GPLv3")
        self.assertEqual((credit["author"], credit["license"], credit["copyright"]),
                         ("Bruno Coudoin and others", "GPL-3.0-only", "2000, 2008 Bruno Coudoin and others"))

    def test_a_recording_without_a_known_free_licence_is_refused(self):
        for name, licence, readme in [("non-commercial licence", "CC-BY-NC 4.0", True),
                                      ("no licence named", "", True), ("no README", "GPLv3", False)]:
            with self.subTest(name), self.assertRaises(sounds.SoundError):
                self.Credit(licence, readme)


COPYRIGHT = """Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: qABCs

Files: *
Copyright: 2019-2020 DanSoft <dik@inbox.ru>
License: GPL-3+
Comment: The README file describes the license.

Files: abcs/all/pics/animals/crow.png
       abcs/all/noises/free.ogg
Copyright: none
License: CC0-1.0

Files: abcs/all/noises/nc-*.ogg
Copyright: 2020 Someone
License: CC-BY-NC-4.0

License: GPL-3+
 This program is free software.
"""


class DebianCopyrightCredits(unittest.TestCase):
    def Credit(self, path):
        with tempfile.TemporaryDirectory() as tmp:
            copyright_file = os.path.join(tmp, "copyright")
            with open(copyright_file, "w", encoding="utf-8") as f:
                f.write(COPYRIGHT)
            with mock.patch.object(sounds, "QABCS_COPYRIGHT", copyright_file):
                return sounds.Credit("qabcs:" + path)

    def test_a_file_is_credited_as_the_last_paragraph_matching_it_says(self):
        credit = self.Credit("abcs/all/noises/wolf.ogg")
        self.assertEqual((credit["author"], credit["license"], credit["copyright"]),
                         ("DanSoft", "GPL-3.0-or-later", "2019-2020 DanSoft"))

    def test_a_file_without_an_author_or_a_free_licence_is_refused(self):
        for name, path in [("no author", "abcs/all/noises/free.ogg"),
                           ("non-commercial licence", "abcs/all/noises/nc-lynx.ogg")]:
            with self.subTest(name), self.assertRaises(sounds.SoundError):
                self.Credit(path)

    def test_continued_patterns_and_fields_are_read(self):
        self.assertEqual(debcopyright.FilesEntry(COPYRIGHT, "abcs/all/pics/animals/crow.png"),
                         {"copyright": "none", "license": "CC0-1.0"})
        self.assertEqual(debcopyright.FilesEntry(COPYRIGHT, "abcs/all/noises/nc-a.ogg")["license"], "CC-BY-NC-4.0")
        self.assertEqual(debcopyright.FilesEntry(COPYRIGHT, "abcs/all/noises/wolf.ogg")["license"], "GPL-3+")


if __name__ == "__main__":
    unittest.main()
