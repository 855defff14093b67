"""The localization validator rejects every fault the app's loader would die on."""
import os
import tempfile
import unittest

from contentlib import locdata

HEADER = "Token,EN,RU,UK,DE,FR,ES,PL\n"
GOOD_ROW = "dog,Dog,Собака,Собака,Hund,Chien,Perro,Pies\n"


class SectionValidation(unittest.TestCase):
    def Check(self, text):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "Cards.csv")
            with open(path, "wb") as f:
                f.write(text.encode("utf-8") if isinstance(text, str) else text)
            return locdata.ReadSection(path)

    def test_rejected_files_name_the_line_of_the_fault(self):
        cases = [
            ("duplicate token", HEADER + GOOD_ROW + "cat,a,b,c,d,e,f,g\n" + GOOD_ROW, 4, "duplicate token"),
            ("too few fields", HEADER + "dog,Dog,Собака\n", 2, "expected 8 fields"),
            ("too many fields", HEADER + GOOD_ROW.strip() + ",extra\n", 2, "expected 8 fields"),
            ("empty value", HEADER + "dog,Dog,,Собака,Hund,Chien,Perro,Pies\n", 2, "empty value"),
            ("blank value", HEADER + "dog,Dog, ,Собака,Hund,Chien,Perro,Pies\n", 2, "empty value"),
            ("duplicate language, other case", "Token,EN,RU,UK,DE,FR,ES,en\n", 1, "duplicate language"),
            ("byte order mark", b"\xef\xbb\xbf" + HEADER.encode(), 1, "byte order mark"),
            ("line after a multi-line value", HEADER + 'a,"x\ny",b,c,d,e,f,g\n' + GOOD_ROW + "dog,1,2\n", 5, "expected 8 fields"),
        ]
        for name, text, line, message in cases:
            with self.subTest(name):
                with self.assertRaises(locdata.LocDataError) as ctx:
                    self.Check(text)
                self.assertEqual(ctx.exception.line, line)
                self.assertIn(message, str(ctx.exception))

    def test_a_quoted_value_keeps_its_real_line_break_and_commas(self):
        table, _ = self.Check(HEADER + 'hint,"Tap,\nhold",b,c,d,e,f,g\n')
        self.assertEqual(table["EN"]["hint"], "Tap,\nhold")

    def test_a_hash_hides_a_card_only_in_its_display_name(self):
        self.assertTrue(locdata.IsHidden("#"))
        self.assertTrue(locdata.IsHidden(" # @RU"))
        self.assertFalse(locdata.IsHidden("Dog @#"))
        self.assertEqual(locdata.DisplayName(" Dog @ RU"), "Dog")


class SheetsValidation(unittest.TestCase):
    def test_a_duplicate_section_is_rejected(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "sheets.csv")
            with open(path, "w", encoding="utf-8") as f:
                f.write("Name,SheetId\nUI,0\nCards,1\nUI,2\n")
            with self.assertRaises(locdata.LocDataError) as ctx:
                locdata.ReadSheets(path)
            self.assertEqual(ctx.exception.line, 4)

    def test_the_committed_tables_are_valid(self):
        from contentlib.common import LANGS, LOC_DIR
        sections = locdata.LoadLocalization(LOC_DIR)
        self.assertEqual(list(sections), ["UI", "Cards"])
        self.assertEqual(sorted(sections["UI"]), sorted(LANGS))


if __name__ == "__main__":
    unittest.main()
