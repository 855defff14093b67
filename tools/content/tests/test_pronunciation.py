"""The voice says what the pronunciations ask for: listed words are replaced by their phonemes
wherever a text says them, and the shipped lists mend the words eSpeak NG gets wrong."""
import os
import tempfile
import unittest

from contentlib import audio, checks, locdata, pronunciation


class Replacement(unittest.TestCase):
    VOICE = pronunciation.Voice([("морський їжак", "A"), ("Їжак", "B"), ("лев", "C"), ("хом’як", "D")])

    def test_whole_words_are_replaced_without_regard_to_case_the_longest_first(self):
        cases = [
            ("Морський їжак", "[[A]]"),
            ("Де морський їжак?", "Де [[A]]?"),
            ("Де їжак?", "Де [[B]]?"),
            ("ЛЕВ! Лев.", "[[C]]! [[C]]."),
            ("Левеня і лева", "Левеня і лева"),
            ("Хом’як", "[[D]]"),
            ("Кит", "Кит"),
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(self.VOICE.Input(text), expected)

    def test_a_listed_word_that_no_text_says_any_more_is_reported(self):
        spoken = [("AnimalsForest/UK/Names/hedgehog.ogg", "UK", "Їжак"), ("AnimalsHome/EN/Names/lion.ogg", "EN", "Lion"),
                  ("Common/UK/Exam/Right/1.ogg", "UK", "Ура!\tВірно!")]
        problems = checks.CheckSpoken(spoken, {"UK": self.VOICE, "EN": pronunciation.Voice([])})
        self.assertEqual(sorted(p.split(":")[0] for p in problems),
                         ["Common/UK/Exam/Right/1.ogg"] + ["pronunciation/UK.csv"] * 3)
        self.assertTrue(any("'лев'" in p for p in problems))


class Lexicon(unittest.TestCase):
    def Read(self, text):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "UK.csv")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return pronunciation.ReadLexicon(path)

    def test_rejected_lists_name_the_line_of_the_fault(self):
        header = "Word,Phonemes,Note\n"
        cases = [
            ("wrong header", "Word,Voice\n", 1, "header"),
            ("no phonemes", header + "Сова,,\n", 2, "both needed"),
            ("brackets", header + "Сова,[[sov'A]],\n", 2, "bracket"),
            ("the same word twice, in another case", header + "Сова,sov'A,\nсова,sov'A,\n", 3, "duplicate"),
            ("too few fields", header + "Сова,sov'A\n", 2, "expected 3 fields"),
        ]
        for name, text, line, message in cases:
            with self.subTest(name):
                with self.assertRaises(locdata.LocDataError) as ctx:
                    self.Read(text)
                self.assertEqual(ctx.exception.line, line)
                self.assertIn(message, str(ctx.exception))

    def test_phonemes_may_hold_commas_when_quoted(self):
        self.assertEqual(self.Read('Word,Phonemes,Note\nTruthahn,"tr\'u:th,A:n",\n'), [("Truthahn", "tr'u:th,A:n")])


class ShippedPronunciations(unittest.TestCase):
    """Words the synthesiser stresses or sounds wrongly from their spelling, and what the
    shipped input makes it say (eSpeak NG 1.51, read back with --ipa)."""

    CASES = [
        ("UK", "Крокодил", "krokodˈɪɭ"),
        ("UK", "Де крокодил?", "dˈe krokodˈɪɭ"),
        ("UK", "Сова", "sovˈɑ"),
        ("UK", "Кенгуру", "kenhurˈu"),
        ("UK", "Жираф", "ʒɪrˈɑf"),
        ("UK", "Кролик", "krˈoɭɪk"),
        ("UK", "Єнот", "jenˈot"),
        ("UK", "Їжак", "jiʒˈɑk"),
        ("UK", "Ведмідь", "vedmˈidʲ"),
        ("UK", "Кит", "kˈɪt"),
        ("DE", "Giraffe", "ɡirˈafə"),
        ("DE", "Känguru", "kˈɛŋɡuru"),
        ("DE", "Pinguin", "pˈɪŋɡuiːn"),
        ("DE", "Papagei", "papaɡˈaɪ"),
        ("DE", "Eisbär", "ˈaɪsbˌɛːɾ"),
        ("DE", "Wo ist der Fuchs?", "vˌoː ɪst dɛɾ fˈʊks"),
        ("EN", "Kangaroo", "kaŋɡəɹˈuː"),
        ("FR", "Rossignol", "ʁɔsiɲˈɔl"),
        ("FR", "Araignée", "aʁɛɲˈe"),
        ("PL", "Hipopotam", "xˌipɔpˈɔtam"),
        ("RU", "Свинья", "svʲɪnʲˈja"),
        ("RU", "Где олень?", "ɡdʲˈe aɭʲˈeɲ"),
        ("ES", "Liebre", "ljˈeβɾe"),
    ]

    def test_the_shipped_input_gives_the_right_stress_and_sounds(self):
        voices = {lang: pronunciation.Voice(entries) for lang, entries in pronunciation.Load().items()}
        for lang, text, expected in self.CASES:
            with self.subTest(f"{lang} {text}"):
                espeak_voice = audio.VOICES[lang][0]
                self.assertNotEqual(pronunciation.Ipa(espeak_voice, text), expected, "the plain text is said right already")
                self.assertEqual(pronunciation.Ipa(espeak_voice, voices[lang].Input(text)), expected)


if __name__ == "__main__":
    unittest.main()
