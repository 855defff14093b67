"""The emoji index: an icon read through it is the icon of the set's file, and a changed
file is indexed again rather than read at stale offsets."""
import json
import os
import tempfile
import unittest
from unittest import mock

from contentlib import emoji

SET = {
    "prefix": "test",
    "icons": {
        "dog": {"body": "<path id=\"a\" fill=\"url(#b)\" d=\"M0 0h8v8z\"/>"},
        "café-cup": {"body": "<text>café ☕</text>", "width": 24},
        "cat": {"body": "<circle r=\"4\"/>"},
    },
    "aliases": {"dog-right": {"parent": "dog", "hFlip": True}},
    "width": 32,
    "height": 32,
}


class Index(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.icons = os.path.join(self.dir.name, "icons.json")
        self.index = os.path.join(self.dir.name, ".emoji-index.json")
        patches = [mock.patch.object(emoji, "ICONS_PATH", self.icons),
                   mock.patch.object(emoji, "INDEX_PATH", self.index),
                   mock.patch.object(emoji, "_index", None)]
        for p in patches:
            p.start()
            self.addCleanup(p.stop)

    def tearDown(self):
        self.dir.cleanup()

    def Write(self, data, indent):
        with open(self.icons, "w", encoding="utf-8") as f:
            json.dump(data, f, ensure_ascii=False, indent=indent)
        emoji._index = None  # as a new build starts

    def testIconsAreTheFilesOwn(self):
        self.Write(SET, "\t")
        for name in SET["icons"]:
            self.assertEqual(emoji._Resolve(name), (SET["icons"][name], False))
        self.assertEqual(emoji._Resolve("dog-right"), (SET["icons"]["dog"], True))
        self.assertIn('width="24" height="32"', emoji.Svg("café-cup"))
        self.assertIn('id="ea"', emoji.Svg("dog"))
        self.assertFalse(emoji.Exists("cow"))
        self.assertTrue(os.path.exists(self.index))
        emoji._index = None  # the next build reads the kept index
        self.assertEqual(emoji._Resolve("cat"), (SET["icons"]["cat"], False))
        self.assertTrue(emoji.Exists("dog-right"))

    def testAChangedSetIsIndexedAgain(self):
        self.Write(SET, None)
        self.assertFalse(emoji.Exists("cow"))
        changed = json.loads(json.dumps(SET))
        changed["icons"] = {"cow": {"body": "<rect/>"}, **changed["icons"]}
        changed["icons"]["cat"]["body"] = "<circle r=\"5\"/>"
        self.Write(changed, 1)
        self.assertTrue(emoji.Exists("cow"))
        self.assertEqual(emoji._Resolve("cat"), (changed["icons"]["cat"], False))


if __name__ == "__main__":
    unittest.main()
