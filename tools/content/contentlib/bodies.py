"""Whole animals: every card of an animal set shows its whole animal, not its head alone.

The emoji set draws some animals as a head only (the wolf, the lion, the hen, every
"... face"), and nothing in the set says which; they are listed here. A card of an animal
set whose picture takes one of them fails the build unless it says why with
"headOnly": "<reason>" (the credits then list it as a known gap). The animals drawn for the
app are whole by design and reviewed on the contact sheets.
"""

# The emoji set's pictures of an animal's head alone, besides those named "<animal>-face".
HEAD_ONLY_EMOJI = frozenset({
    "bear", "boar", "chicken", "fox", "frog", "hamster", "hear-no-evil-monkey", "koala", "lion",
    "moose", "panda", "pig-nose", "polar-bear", "raccoon", "see-no-evil-monkey",
    "speak-no-evil-monkey", "unicorn", "wolf",
})


def IsHeadOnly(emoji_name):
    return emoji_name in HEAD_ONLY_EMOJI or emoji_name.endswith("-face")


def Problems(where, card):
    """Why a card of an animal set does not show a whole animal, as build problems."""
    reason = card.get("headOnly")
    if reason is not None and not (isinstance(reason, str) and reason.strip()):
        return [f"{where}: \"headOnly\" must say why the card shows only the head"]
    if reason:
        return []
    heads = [layer["emoji"] for layer in [card] + card.get("layers", []) if IsHeadOnly(layer.get("emoji", ""))]
    return [f"{where}: the emoji {name!r} shows only the head; draw the whole animal, or mark the card "
            "\"headOnly\": \"<why>\"" for name in heads]
