"""Who made what: the credit records of the per-image texts, the credits file of the
resource tree (every source and licence, the cards drawn for the app with what each
follows, every sound, and the cards left without a picture or a sound, and why), and the
machine-readable copyright file of the program and its content made from the same records."""
import os

from . import debcopyright, sounds
from .common import REPO_DIR, TOOL_DIR

TAVIMO = "the Tavimo authors"
# The program, its texts and what the content pipeline makes of them (voices, interface sounds).
PROGRAM_LICENCE = "GPL-3.0-or-later"
# The copyright file names a file of the built tree by its installed path.
INSTALLED_CONTENT = "usr/share/tavimo/"


def PictureCredit(card, image_name, emoji_info):
    """imageCopyright of a card picture: the emoji set's, or for a picture drawn for the app
    its own authors and the emoji design it follows."""
    credit = {"imageName": image_name, "author": "Microsoft Fluent Emoji", "license": emoji_info["license"],
              "url": emoji_info["authorUrl"]}
    if "art" in card:
        credit["author"] = f"{TAVIMO}, after Microsoft Fluent Emoji {_Names(card['drawnAfter'])}"
    return credit


def SoundCredit(ref, sound_name):
    """soundCopyright of a card's animal sound, in the same shape as imageCopyright."""
    c = sounds.Credit(ref)
    return {"imageName": sound_name, "author": c["author"], "license": c["license"], "url": c["url"]}


def _Names(emoji):
    return emoji[0] if len(emoji) == 1 else ", ".join(emoji[:-1]) + " and " + emoji[-1]


def Licences(cards_data, emoji_info):
    """Every licence the tree's contents are under."""
    refs = [c["sound"] for s in cards_data["sets"] for c in s["cards"] if "sound" in c and "missing" not in c]
    return sorted({PROGRAM_LICENCE, emoji_info["license"], "OFL-1.1"} | {sounds.Credit(r)["license"] for r in refs})


def CreditsText(cards_data, emoji_info, missing):
    cards = [(s["folder"], c) for s in cards_data["sets"] for c in s["cards"] if "missing" not in c]
    lines = [
        "# Tavimo content credits",
        "",
        "The texts of the licences named here are in `Licenses/` beside this file, as `<licence>.txt`.",
        "",
        "## Pictures",
        f"Animals, objects and scenes are composed from **Fluent Emoji** by {emoji_info['author']} "
        f"({emoji_info['authorUrl']}), licensed under the {emoji_info['license']} licence, as packaged in "
        f"`{emoji_info['package']}` {emoji_info['version']} ({emoji_info['homepage']}).",
        "",
        "Backgrounds, flags and interface art are drawn for Tavimo (sources in `assets/art/`), "
        f"copyright {TAVIMO}, licensed under the MIT licence.",
        "",
    ]
    drawn = [(folder, c) for folder, c in cards if c.get("art", "").startswith("animals/")]
    if drawn:
        lines += [
            "## Drawn animals",
            "These animal pictures are drawn for Tavimo in the style of the emoji set, each derived from the shapes "
            "and gradients of the Fluent Emoji pictures named below; as derived works they are under the same MIT "
            f"licence, copyright Microsoft Corporation and {TAVIMO} (sources in `assets/art/animals/`):",
            "",
        ]
        for folder, c in drawn:
            note = f" ({c['drawnNote']})" if "drawnNote" in c else ""
            lines.append(f"- {folder} / `{c['key']}`: after the {_Names(c['drawnAfter'])}{note}")
        lines.append("")
    with_sound = [(folder, c, sounds.Credit(c["sound"])) for folder, c in cards if "sound" in c]
    lines += [
        "## Animal sounds",
        "Recordings of real animals, trimmed and levelled for Tavimo (the changed files are the sources of "
        "themselves). Each line names the card, the collection and its file, the author and the licence:",
        "",
    ]
    for folder, c, credit in with_sound:
        lines.append(f"- {folder} / `{c['key']}`: {credit['collection']} (Debian package `{credit['package']}`, "
                     f"{credit['url']}), `{credit['file']}`, © {credit['copyright']}, {credit['license']}")
    lines += [
        "",
        "## Cards without an animal sound",
        "These cards play their name but no animal sound. Every recording in Debian's file lists named after one "
        "of these animals was examined, and the collections `tuxpaint-stamps-default`, `gcompris-qt-data`, "
        "`qabcs-data`, `scratch`, `sonic-pi-samples`, `wesnoth-1.16-data`, `widelands-data`, `0ad-data`, "
        "`scorched3d-data`, `openclonk-data` and `castle-game-engine-doc` were searched; a sound is used only when it is a recording "
        "of exactly that animal with a known author and a free licence. Among those left out: the moose of "
        "`widelands-data` is an American elk, its boar a farm pig, its wolf of unknown origin; the bats of "
        "`scorched3d-data` and the rats of `castle-game-engine-doc` come from sources whose licence is not recorded; "
        "the bat of `openclonk-data` is a steady tone and a hiss, not a bat's call:",
        "",
    ]
    lines += [f"- {folder} / `{c['key']}`: {c['noSound']}" for folder, c in cards if "noSound" in c]
    lines += [
        "",
        "## Voices",
        "Spoken names, questions and phrases are synthesised with **eSpeak NG** (GPL version 3 or later; "
        "the speech it produces is not covered by that licence) from Tavimo's texts; like the program, they "
        f"are copyright {TAVIMO}, licensed under the {PROGRAM_LICENCE} licence.",
        "",
        "## Interface sounds",
        f"Synthesised with **SoX** for Tavimo from the recipes of its content pipeline, copyright {TAVIMO}, "
        f"licensed under the {PROGRAM_LICENCE} licence like the program.",
        "",
        "## Font",
        "**Andika** by SIL International, licensed under the SIL Open Font License 1.1 "
        "(Reserved Font Names \"Andika\" and \"SIL\"); its text is also in `Fonts/OFL.txt` beside the font.",
        "",
    ]
    heads = [(folder, c) for folder, c in cards if c.get("headOnly")]
    if heads:
        lines += ["## Cards that show only the head", "These cards show their animal's head alone, and why:", ""]
        lines += [f"- {folder} / `{c['key']}`: {c['headOnly']}" for folder, c in heads]
        lines.append("")
    lines += [
        "## Cards without a picture",
        "These cards are hidden in every language (their name is \"#\"), because the picture set has no "
        "picture of exactly that animal:",
        "",
    ]
    lines += [f"- {folder} / `{key}`: {reason}" for folder, key, reason in missing]
    return "\n".join(lines) + "\n"


def CopyrightRecords(cards_data, emoji_info, font_holder):
    """The Files paragraphs of the copyright file, in the format's order (a later one wins):
    {"files", "holders", "license", "comment"}. Source files by their path in the source tree,
    the built content by its installed path."""
    tree = INSTALLED_CONTENT
    emoji_holder = emoji_info["author"]
    records = [
        {"files": ["*"], "holders": [TAVIMO], "license": PROGRAM_LICENCE,
         "comment": "The program, its content pipeline and texts, and the voices and interface sounds "
                    "that the pipeline makes from them."},
        {"files": ["assets/art/*", tree + "Atlases/*", tree + "Sprites/*"], "holders": [TAVIMO], "license": "MIT",
         "comment": "Backgrounds, flags and interface art drawn for Tavimo, and the atlases and flags made of them."},
        {"files": ["assets/art/animals/*"], "holders": [emoji_holder, TAVIMO], "license": emoji_info["license"],
         "comment": "Animals drawn for Tavimo after Fluent Emoji pictures, as derived works of them "
                    f"({tree}CREDITS.md names the emoji each follows)."},
        {"files": [os.path.relpath(TOOL_DIR, REPO_DIR) + "/emoji/*"], "holders": [emoji_holder],
         "license": emoji_info["license"],
         "comment": f"The icons of Fluent Emoji ({emoji_info['authorUrl']}) that the pictures use, taken from "
                    f"{emoji_info['package']} {emoji_info['version']} ({emoji_info['homepage']})."},
        {"files": [tree + "*/Images/*.jpg", tree + "*/Images/*.png", tree + "AdButtons/*", tree + "AdIcons/*",
                   tree + "zMoreApps/Icons/*"],
         "holders": [emoji_holder, TAVIMO], "license": emoji_info["license"],
         "comment": "Card pictures, set tiles and promotion pictures composed from Fluent Emoji and the art "
                    "drawn for Tavimo."},
    ]
    for collection, path in sounds.KeptCopyrightFiles().items():
        folder = os.path.relpath(os.path.dirname(path), REPO_DIR)
        with open(path, encoding="utf-8") as f:
            kept = debcopyright.Parse(f.read())
        for paragraph in kept.all_files_paragraphs():
            records.append({"files": [f"{folder}/{p}" for p in paragraph.files],
                            "holders": paragraph.copyright.strip().splitlines(),
                            "license": sounds.LICENCE_IDS[paragraph.license.synopsis],
                            "comment": f"Recordings of {sounds.COLLECTIONS[collection]['title']} kept in the "
                                       f"source tree ({folder}/copyright)."})
    records += _SoundRecords(cards_data)
    records.append({"files": [tree + "Fonts/*"], "holders": font_holder, "license": "OFL-1.1",
                    "comment": "Andika, from Debian package fonts-sil-andika."})
    return records


def _SoundRecords(cards_data):
    """A record per animal sound of the tree, with the collection and the file it comes from."""
    records = []
    for s in cards_data["sets"]:
        for card in s["cards"]:
            if "sound" not in card or "missing" in card:
                continue
            credit = sounds.Credit(card["sound"])
            records.append({"files": [f"{INSTALLED_CONTENT}{s['folder']}/Sounds/{card['key']}.ogg"],
                            "holders": [credit["copyright"]], "license": credit["license"],
                            "comment": f"{credit['collection']} (Debian package {credit['package']}, {credit['url']}), "
                                       f"{credit['file']}, trimmed and levelled."})
    return records


def CopyrightText(cards_data, emoji_info, font_holder, licence_text):
    """The machine-readable copyright file of the program and its content (Debian's format)."""
    return debcopyright.Document(
        "Tavimo",
        f"Each pattern names a file of the source tree, or under {INSTALLED_CONTENT} one of the built content "
        f"as installed. {INSTALLED_CONTENT}CREDITS.md names the picture and the sound of every card.",
        CopyrightRecords(cards_data, emoji_info, font_holder), licence_text)
