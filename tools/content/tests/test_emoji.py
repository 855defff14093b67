"""The kept emoji set: an icon read from it is the package's own icon, and a refresh keeps
exactly the icons the cards name, with the aliases that lead to them."""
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
        "cow": {"body": "<rect/>"},
    },
    "aliases": {"dog-right": {"parent": "dog", "hFlip": True}, "dog-left": {"parent": "dog-right", "hFlip": True}},
    "width": 32,
    "height": 32,
}

CARDS = {
    "sets": [{"icon": {"layers": [{"emoji": "café-cup"}]},
              "cards": [{"key": "dog", "emoji": "dog-left"},
                        {"key": "hare", "art": "animals/hare", "drawnAfter": ["cat"]},
                        {"key": "farm", "layers": [{"emoji": "cat"}, {"art": "fence"}]}]}],
    "appIcons": {"Full": {"layers": [], "badge": "dog"}},
}


class KeptSet(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.package = os.path.join(self.dir.name, "package")
        self.kept = os.path.join(self.dir.name, "kept")
        os.makedirs(self.package)
        for name, data in [("icons.json", SET), ("package.json", {"name": "emoji-set", "version": "1.0", "license": "MIT"}),
                           ("info.json", {"author": {"name": "Maker"}})]:
            with open(os.path.join(self.package, name), "w", encoding="utf-8") as f:
                json.dump(data, f, ensure_ascii=False, indent="\t")
        patch = mock.patch.object(emoji, "ICONS_PATH", os.path.join(self.kept, "icons.json"))
        patch.start()
        self.addCleanup(patch.stop)

    def test_a_refresh_keeps_the_named_icons_and_the_aliases_to_them(self):
        self.assertEqual(emoji.Refresh(self.package, CARDS, self.kept), 3)
        with open(os.path.join(self.kept, "icons.json"), encoding="utf-8") as f:
            kept = json.load(f)
        self.assertEqual(sorted(kept["icons"]), ["café-cup", "cat", "dog"])
        self.assertEqual(kept["aliases"], {"dog-left": SET["aliases"]["dog-left"], "dog-right": SET["aliases"]["dog-right"]})
        self.assertEqual((kept["width"], kept["prefix"]), (32, "test"))
        self.assertEqual(emoji.PackageInfo(self.kept)["package"], "emoji-set")

    def test_icons_read_from_the_kept_set_are_the_packages_own(self):
        emoji.Refresh(self.package, CARDS, self.kept)
        for name in ("dog", "cat", "café-cup"):
            self.assertEqual(emoji._Resolve(name), (SET["icons"][name], False))
        self.assertEqual(emoji._Resolve("dog-left"), (SET["icons"]["dog"], False))  # flipped twice
        self.assertIn('width="24" height="32"', emoji.Svg("café-cup"))
        self.assertIn('id="ea"', emoji.Svg("dog"))
        self.assertIn("scale(-1 1)", emoji.Svg("dog", flip=True))
        self.assertFalse(emoji.Exists("cow"))  # in the package, but no card names it

    def test_a_refresh_names_what_the_package_lacks_and_keeps_the_old_set(self):
        emoji.Refresh(self.package, CARDS, self.kept)
        cards = json.loads(json.dumps(CARDS))
        cards["sets"][0]["cards"].append({"key": "yak", "emoji": "yak"})
        with self.assertRaisesRegex(KeyError, "yak"):
            emoji.Refresh(self.package, cards, self.kept)
        self.assertTrue(emoji.Exists("dog-left"))

    def test_a_changed_icon_changes_the_recipe_of_its_pictures(self):
        emoji.Refresh(self.package, CARDS, self.kept)
        before = emoji.Hash("dog-left")
        changed = json.loads(json.dumps(SET))
        changed["icons"]["dog"]["body"] = "<circle r=\"5\"/>"
        with open(os.path.join(self.package, "icons.json"), "w", encoding="utf-8") as f:
            json.dump(changed, f)
        emoji.Refresh(self.package, CARDS, self.kept)
        self.assertNotEqual(emoji.Hash("dog-left"), before)
        self.assertEqual(emoji.Hash("dog-left"), emoji.Hash("dog"))  # flipped twice: the same picture
        self.assertNotEqual(emoji.Hash("dog-right"), emoji.Hash("dog"))


if __name__ == "__main__":
    unittest.main()
