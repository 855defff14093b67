"""The machine-readable copyright file of the program and its content: a valid file in
Debian's format in which every file is credited with its own holders and licence, and the
licence paragraphs it needs."""
import unittest

from debian import copyright as debian_copyright

from contentlib import credits, debcopyright

EMOJI = {"package": "@iconify-json/fluent-emoji", "version": "1.2.7", "license": "MIT", "homepage": "https://icons",
         "author": "Microsoft Corporation", "authorUrl": "https://emoji"}
CARDS = {"sets": [{"folder": "AnimalsHome", "cards": [
    {"key": "dog", "sound": "tuxpaint:animals/mammals/dogs/dog.ogg"},
    {"key": "cat"},
    {"key": "yak", "missing": "no picture", "sound": "tuxpaint:animals/yak.ogg"},
]}]}


def LicenceText(name):
    return f"The full text of {name}.\n\nIts second paragraph.\n"


class CopyrightFile(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.text = credits.CopyrightText(CARDS, EMOJI, ["2004 SIL International", "with Reserved Font Names"],
                                         LicenceText)

    def test_every_file_is_credited_with_its_holders_and_licence(self):
        cases = [
            ("src/engine/Engine.cpp", "GPL-3+", "the Tavimo authors"),
            ("assets/localization/Tavimo/UI.csv", "GPL-3+", "the Tavimo authors"),
            ("assets/art/flags/EN.svg", "Expat", "the Tavimo authors"),
            ("assets/art/animals/hare.svg", "Expat", "Microsoft Corporation\n the Tavimo authors"),
            ("tools/content/emoji/icons.json", "Expat", "Microsoft Corporation"),
            ("tools/content/recordings/0ad/audio/actor/fauna/animal/peacock_call_01.ogg", "CC-BY-SA-3.0",
             "2009 Wildfire Games"),
            ("usr/share/tavimo/AnimalsHome/Images/dog.jpg", "Expat", "Microsoft Corporation\n the Tavimo authors"),
            ("usr/share/tavimo/AnimalsHome/Images/icon.png", "Expat", "Microsoft Corporation\n the Tavimo authors"),
            ("usr/share/tavimo/Atlases/UI.png", "Expat", "the Tavimo authors"),
            ("usr/share/tavimo/AnimalsHome/Sounds/dog.ogg", "GPL-2+", "2002-2022 Bill Kendrick and contributors"),
            ("usr/share/tavimo/AnimalsHome/EN/Names/dog.ogg", "GPL-3+", "the Tavimo authors"),
            ("usr/share/tavimo/Common/Sounds/click.ogg", "GPL-3+", "the Tavimo authors"),
            ("usr/share/tavimo/Fonts/Andika-Regular.ttf", "OFL-1.1", "2004 SIL International\n with Reserved Font Names"),
        ]
        for path, licence, holders in cases:
            with self.subTest(path):
                self.assertEqual(debcopyright.FilesEntry(self.text, path), {"copyright": holders, "license": licence})

    def test_a_card_without_a_picture_credits_no_sound(self):
        self.assertNotIn("Sounds/yak.ogg", self.text)

    def test_the_file_is_valid_and_has_the_text_of_every_licence_it_names(self):
        parsed = debian_copyright.Copyright(self.text.splitlines(True), strict=True)
        self.assertEqual(parsed.header.format, "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
        named = {p.license.synopsis for p in parsed.all_files_paragraphs()}
        texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
        self.assertEqual(set(texts), named)
        self.assertIn("/usr/share/common-licenses/GPL-3", texts["GPL-3+"])
        self.assertIn("/usr/share/common-licenses/GPL-2", texts["GPL-2+"])
        self.assertEqual(texts["Expat"], LicenceText("MIT").strip("\n"))


if __name__ == "__main__":
    unittest.main()
