"""Consistency checks between the card mapping, the localization data and the texts.

They keep a parent from ever seeing a wrong or unnamed card: a card without a
picture must be hidden ("#") in every language, a shown card must have its
name, its question and its sources, and a card of an animal set its whole animal.
"""
import os

from . import bodies, emoji, licences, locdata, rcc, sounds
from .common import ART_DIR, LANGS

REFRESH = "refresh-emoji.sh takes it from the set's package"


def CheckAll(cards_data, loc, questions, phrases):
    """Returns a list of problems (empty when all is well)."""
    problems = []
    names = loc["Cards"]
    for s in cards_data["sets"]:
        if s["mainCard"] not in names["EN"]:
            problems.append(f"set {s['folder']}: main card {s['mainCard']!r} has no name in Cards.csv")
        for card in s["cards"]:
            key = card["key"]
            where = f"{s['folder']}/{key}"
            if card.get("pictureOnly"):
                continue
            if key not in names["EN"]:
                problems.append(f"{where}: no row in Cards.csv")
                continue
            hidden = [lang for lang in LANGS if locdata.IsHidden(names[lang][key])]
            if "missing" in card:
                if len(hidden) != len(LANGS):
                    problems.append(f"{where}: has no picture but is shown in {sorted(set(LANGS) - set(hidden))}")
                continue
            if hidden:
                problems.append(f"{where}: has a picture but is hidden in {hidden}")
            if s.get("questions"):
                problems += bodies.Problems(where, card)
            if s.get("questions") and not card.get("demo"):
                if ("sound" in card) == ("noSound" in card):
                    problems.append(f"{where}: needs either an animal sound or a noSound reason, not {'both' if 'sound' in card else 'neither'}")
                for lang in LANGS:
                    q = questions.get(key, {}).get(lang)
                    name = locdata.DisplayName(names[lang][key])
                    if not q:
                        problems.append(f"{where}: no {lang} question")
                    elif name.lower() not in q.lower():
                        problems.append(f"{where}: {lang} question {q!r} does not contain the name {name!r}")
            problems += _CheckSources(where, card)
            for layer in card.get("layers", []):
                problems += _CheckSources(where, layer)
    for token in ("uniQuestion", "examQuestion", "demoMoreCards"):
        if token not in phrases:
            problems.append(f"phrases.csv: no {token}")
    if sum(1 for t in phrases if t.startswith("praise")) < 4:
        problems.append("phrases.csv: fewer than 4 praise phrases")
    return problems


def _CheckSources(where, item):
    problems = []
    if "emoji" in item and not emoji.Exists(item["emoji"]):
        problems.append(f"{where}: emoji {item['emoji']!r} is not in the kept set ({REFRESH})")
    if "art" in item and not os.path.exists(os.path.join(ART_DIR, item["art"] + ".svg")):
        problems.append(f"{where}: art {item['art']!r} is missing")
    for emoji_name in item.get("drawnAfter", []):
        if not emoji.Exists(emoji_name):
            problems.append(f"{where}: drawn after {emoji_name!r}, which is not in the kept emoji set ({REFRESH})")
    if "art" in item and item["art"].startswith("animals/") and not item.get("drawnAfter"):
        problems.append(f"{where}: a drawn animal must name the emoji it is drawn after (drawnAfter)")
    if "sound" in item:
        try:
            if not sounds.Exists(item["sound"]):
                problems.append(f"{where}: sound {item['sound']!r} is missing")
            else:
                licence = sounds.Credit(item["sound"])["license"]
                licences.Text(licence)
        except (sounds.SoundError, rcc.RccError, KeyError) as e:
            problems.append(f"{where}: {e}")
    return problems
