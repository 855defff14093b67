#!/usr/bin/python3
"""Lists every spoken text of the content with what the voice says, in IPA, for a review of
the pronunciations: tools/content/list-pronunciations.py [--all] [LANG ...]

Each line: file, text, IPA of the plain text; where pronunciation/<LANG>.csv changes the text,
also the synthesiser's input and its IPA. Without --all a text that has appeared already is
listed once. The last lines count the card and set names whose pronunciation is mended.
"""
import concurrent.futures
import os
import sys

from contentlib import audio, locdata, plan, pronunciation
from contentlib.common import LANGS, LOC_DIR, TOOL_DIR, LoadCards


def Main(args):
    show_all = "--all" in args
    langs = [a.upper() for a in args if not a.startswith("--")] or LANGS
    unknown = sorted(set(langs) - set(LANGS))
    if unknown:
        sys.exit(f"unknown language {' '.join(unknown)}; one of {' '.join(LANGS)}")
    loc = locdata.LoadLocalization(LOC_DIR)
    questions = plan.ReadTextTable(os.path.join(TOOL_DIR, "questions.csv"))
    phrases = plan.ReadTextTable(os.path.join(TOOL_DIR, "phrases.csv"))
    voices = {lang: pronunciation.Voice(entries) for lang, entries in pronunciation.Load().items()}
    spoken, seen = [], set()
    for path, lang, text in plan.SpokenTexts(LoadCards(), loc["Cards"], questions, phrases):
        if lang in langs and (show_all or (lang, text) not in seen):
            seen.add((lang, text))
            spoken.append((path, lang, text, voices[lang].Input(text)))
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        def Row(item):
            path, lang, text, spoken_input = item
            voice = audio.VOICES[lang][0]
            row = [path, text, pronunciation.Ipa(voice, text)]
            if spoken_input != text:
                row += [spoken_input, pronunciation.Ipa(voice, spoken_input)]
            return "\t".join(row)
        for line in pool.map(Row, spoken):
            print(line)
    for lang in langs:
        names = {text for path, text_lang, text, spoken_input in spoken
                 if text_lang == lang and "/Names/" in path and spoken_input != text}
        print(f"# {lang}: {len(names)} names mended")


if __name__ == "__main__":
    os.chdir(TOOL_DIR)
    Main(sys.argv[1:])
