"""The credits file of the resource tree: every source, its licence, and the cards
left out for want of a right picture."""


def CreditsText(cards_data, emoji_info, missing):
    sounds = sorted({(c["key"], c["sound"]) for s in cards_data["sets"] for c in s["cards"] if "sound" in c and "missing" not in c})
    lines = [
        "# Tavimo content credits",
        "",
        "## Pictures",
        f"Animals, objects and scenes are composed from **Fluent Emoji** by {emoji_info['author']} "
        f"({emoji_info['authorUrl']}), licensed under the {emoji_info['license']} licence, as packaged in "
        f"`{emoji_info['package']}` {emoji_info['version']} ({emoji_info['homepage']}). "
        "Backgrounds, flags and interface art are drawn for Tavimo.",
        "",
    ]
    drawn = [(s["folder"], c["key"]) for s in cards_data["sets"] for c in s["cards"] if c.get("art", "").startswith("animals/")]
    if drawn:
        lines += [
            "## Drawn animals",
            "These animal pictures are drawn for Tavimo in the style of the emoji set, derived from the shapes and "
            "gradients of its pictures; as derived works they are under the same MIT licence, copyright Microsoft "
            "Corporation and Tavimo (sources in `assets/art/animals/`):",
            "",
        ]
        lines += [f"- {folder} / `{key}`" for folder, key in drawn]
        lines.append("")
    lines += [
        "## Animal sounds",
        "Recordings from **Tux Paint stamps** (Debian package `tuxpaint-stamps-default`), "
        "copyright 2002-2022 Bill Kendrick and contributors, licensed under the GNU GPL version 2 or later; "
        "trimmed and levelled for Tavimo (the changed files are the sources of themselves):",
        "",
    ]
    lines += [f"- `{key}`: `{stamp}.ogg`" for key, stamp in sounds]
    lines += [
        "",
        "## Voices",
        "Spoken names, questions and phrases are synthesised with **eSpeak NG** (GPL version 3 or later; "
        "the speech it produces is not covered by that licence).",
        "",
        "## Interface sounds",
        "Synthesised with **SoX** for Tavimo.",
        "",
        "## Font",
        "**Andika** by SIL International, licensed under the SIL Open Font License 1.1 "
        "(Reserved Font Names \"Andika\" and \"SIL\").",
        "",
        "## Cards without a picture",
        "These cards are hidden in every language (their name is \"#\"), because the picture set has no "
        "picture of exactly that animal:",
        "",
    ]
    lines += [f"- {folder} / `{key}`: {reason}" for folder, key, reason in missing]
    return "\n".join(lines) + "\n"
