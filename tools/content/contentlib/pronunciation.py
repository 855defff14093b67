"""What the voice is given to say: a spoken text with the words that eSpeak NG says wrongly
from their spelling replaced by phonemes.

`pronunciation/<LANG>.csv` (RFC 4180, UTF-8, header Word,Phonemes,Note) lists, per language,
a word or a group of words as the texts write it (matched whole and without regard to case)
and the phonemes to say instead, in eSpeak NG's own phoneme names for that language (the
input it takes between [[ and ]]; `espeak-ng -x -v <voice> WORD` shows what it makes of the
spelling, `--ipa` the same in IPA). The note says for a reviewer what the phonemes mend. Only
the voice uses these; the text on screen stays as the localization tables write it.
"""
import os
import re

from . import locdata
from .common import LANGS, TOOL_DIR, Run

PRONUNCIATION_DIR = os.path.join(TOOL_DIR, "pronunciation")
HEADER = ["Word", "Phonemes", "Note"]


def ReadLexicon(path):
    """One language's file: [(word, phonemes)] in file order."""
    rows = list(locdata.ReadRows(path))
    if not rows or rows[0][1] != HEADER:
        raise locdata.LocDataError(path, 1, "header must be " + ",".join(HEADER))
    entries, seen = [], {}
    for line, fields in rows[1:]:
        if len(fields) != len(HEADER):
            raise locdata.LocDataError(path, line, f"expected {len(HEADER)} fields, found {len(fields)}")
        word, phonemes = fields[0].strip(), fields[1].strip()
        if not word or not phonemes:
            raise locdata.LocDataError(path, line, "a word and its phonemes are both needed")
        if "[" in phonemes or "]" in phonemes or "\t" in phonemes or "\n" in phonemes:
            raise locdata.LocDataError(path, line, f"phonemes of {word!r} hold a bracket, tab or line break")
        if word.lower() in seen:
            raise locdata.LocDataError(path, line, f"duplicate word {word!r} (first on line {seen[word.lower()]})")
        seen[word.lower()] = line
        entries.append((word, phonemes))
    return entries


def Load(folder=PRONUNCIATION_DIR):
    """{lang: [(word, phonemes)]} for every language; a language without a file has none."""
    lexicons = {lang: [] for lang in LANGS}
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        lang, ext = os.path.splitext(name)
        if ext != ".csv" or lang not in LANGS:
            raise locdata.LocDataError(os.path.join(folder, name), 1, "expected <LANG>.csv for one of " + " ".join(LANGS))
        lexicons[lang] = ReadLexicon(os.path.join(folder, name))
    return lexicons


def _Pattern(entries):
    """One expression for a language's words, the longest first, each matched as a whole."""
    words = sorted((w for w, _ in entries), key=len, reverse=True)
    return re.compile(r"(?<!\w)(" + "|".join(re.escape(w) for w in words) + r")(?!\w)", re.IGNORECASE)


class Voice:
    """Turns one language's texts into the synthesiser's input."""

    def __init__(self, entries):
        self._phonemes = {w.lower(): p for w, p in entries}
        self._pattern = _Pattern(entries) if entries else None

    def Input(self, text):
        """`text` with every listed word replaced by [[its phonemes]]."""
        if not self._pattern:
            return text
        return self._pattern.sub(lambda m: "[[" + self._phonemes[m.group(1).lower()] + "]]", text)

    def Unused(self, texts):
        """The listed words that none of `texts` contains: left behind when a text changed."""
        found = set()
        for text in texts:
            if self._pattern:
                found.update(m.group(1).lower() for m in self._pattern.finditer(text))
        return sorted(w for w in self._phonemes if w not in found)


def Ipa(espeak_voice, text):
    """What eSpeak NG makes of a text (plain or with [[phonemes]]), in IPA, on one line."""
    return " ".join(Run(["espeak-ng", "-q", "--ipa", "-v", espeak_voice, "--", text]).decode("utf-8").split())
