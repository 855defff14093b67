"""Turns cards.json, the spoken texts and the art list into build jobs.

A job is (kind, outputs, params); its cache key hashes the params and the code
that runs it, so changing one card or one text rebuilds only what it affects.
"""
import os

from . import credits, emoji, locdata
from .common import ART_DIR, ASPECTS, LANGS, HashFile, LoadJson
from .uisounds import RECIPES

# Animal defaults per pose: where the animal stands and how large it is.
POSES = {
    "stand": {"cx": 0.5, "bottom": 0.8, "h": 0.56, "maxw": 0.62, "shadow": 0.5},
    "fly": {"cx": 0.5, "bottom": 0.7, "h": 0.48, "maxw": 0.6, "shadow": 0.22, "shadowAt": 0.88},
    "swim": {"cx": 0.5, "bottom": 0.72, "h": 0.46, "maxw": 0.62, "shadow": 0.2, "shadowAt": 0.9},
}
ICON_PX = 512
AD_BUTTON_PX = 256
APP_ICON_PX = 512


class Job:
    def __init__(self, kind, outs, params):
        self.kind, self.outs, self.params = kind, outs, params

    def __repr__(self):
        return f"Job({self.kind}, {self.outs[0]})"


def ReadTextTable(path):
    """A spoken-text table of the pipeline: Token,<languages>; returns {token: {lang: text}}."""
    table, _ = locdata.ReadSection(path)
    return {tok: {lang: table[lang][tok] for lang in LANGS} for tok in table[LANGS[0]]}


def CardLayer(card):
    layer = dict(POSES[card.get("pose", "stand")])
    layer.update({k: card[k] for k in ("emoji", "art", "flip", "body") if k in card})
    layer.update(card.get("layer", {}))
    return layer


def PictureScene(card, set_bg):
    scene = {"background": card.get("background", set_bg)}
    scene["layers"] = card["layers"] if "layers" in card else [CardLayer(card)]
    if "title" in card:
        scene["title"] = card["title"]
    return scene


def Plan(cards_data, loc, questions, phrases, emoji_info, centers=None):
    """All jobs of the tree, plus the facts the final step writes (aspects, credits).
    `centers`: authored picture centres that replace the worked-out ones (centers.py)."""
    centers = centers or {}
    names = loc["Cards"]
    jobs, aspects, pictures, missing = [], {}, {}, []
    scenes = {}
    for s in cards_data["sets"]:
        folder = s["folder"]
        for card in s["cards"]:
            if "layers" in card or "emoji" in card or "art" in card:
                scenes[f"{folder}/{card['key']}"] = (card, s["background"])
    for s in cards_data["sets"]:
        folder = s["folder"]
        pictures[folder] = []
        for card in s["cards"]:
            key = card["key"]
            if "missing" in card:
                missing.append((folder, key, card["missing"]))
                continue
            src_card, bg = scenes[card["sameAs"]] if "sameAs" in card else (card, s["background"])
            rel = f"{folder}/Images/{key}"
            aspect = ASPECTS[src_card["aspect"]]
            image_name = locdata.DisplayName(names["EN"][key]) if key in names["EN"] else key
            meta = {"imageCopyright": credits.PictureCredit(src_card, image_name, emoji_info)}
            if "sound" in card:
                meta["soundCopyright"] = credits.SoundCredit(card["sound"], image_name)
            if "scaleFactor" in card:
                sf = card["scaleFactor"]
                meta["scaleFactor"] = {"x": sf[0], "y": sf[1], "z": sf[2]}
            if rel in centers:
                meta["imageCenter"] = centers[rel]
            jobs.append(Job("picture", [rel + ".jpg", rel + ".json"],
                            {"scene": PictureScene(src_card, bg), "aspect": aspect, "seed": card.get("sameAs", rel),
                             "meta": meta, "sources": _SourceHashes(PictureScene(src_card, bg))}))
            aspects[rel] = aspect
            if not card.get("pictureOnly"):
                pictures[folder].append(key)
            if card.get("pictureOnly"):
                continue
            for lang in LANGS:
                jobs.append(Job("speech", [f"{folder}/{lang}/Names/{key}.ogg"],
                                {"lang": lang, "text": locdata.DisplayName(names[lang][key])}))
                if s.get("questions") and not card.get("demo"):
                    jobs.append(Job("speech", [f"{folder}/{lang}/Questions/{key}.ogg"],
                                    {"lang": lang, "text": questions[key][lang]}))
            if "sound" in card:
                jobs.append(Job("animal", [f"{folder}/Sounds/{key}.ogg"], {"sound": card["sound"]}))
        for lang in LANGS:
            jobs.append(Job("speech", [f"{folder}/{lang}/Names/{folder}.ogg"],
                            {"lang": lang, "text": names[lang][s["mainCard"]].strip()}))
        main = s["mainCard"]
        title = f"{folder}/Images/{main}"
        if s.get("questions") and title not in aspects:
            # The title card that closes the row of an animal set (it offers the game): the set's
            # own picture at card size, and its name.
            scene = {"background": s["icon"]["background"], "layers": s["icon"]["layers"]}
            meta = {"imageCopyright": credits.PictureCredit({}, locdata.DisplayName(names["EN"][main]), emoji_info)}
            if title in centers:
                meta["imageCenter"] = centers[title]
            jobs.append(Job("picture", [title + ".jpg", title + ".json"],
                            {"scene": scene, "aspect": ASPECTS["16:10"], "seed": title, "meta": meta,
                             "sources": _SourceHashes(scene)}))
            aspects[title] = ASPECTS["16:10"]
            for lang in LANGS:
                jobs.append(Job("speech", [f"{folder}/{lang}/Names/{main}.ogg"],
                                {"lang": lang, "text": locdata.DisplayName(names[lang][main])}))
        icon = {"scene": s["icon"], "size": ICON_PX, "seed": folder, "sources": _SourceHashes(s["icon"])}
        outs = [f"{folder}/Images/icon.png"]
        if folder.startswith("z"):
            outs.append(f"zMoreApps/Icons/{folder}.png")
        jobs.append(Job("icon", outs, icon))
        if folder in cards_data["adButtons"]:
            jobs.append(Job("adButton", [f"AdButtons/{folder}.png"], dict(icon, size=AD_BUTTON_PX)))
    for app, scene in cards_data["appIcons"].items():
        jobs.append(Job("appIcon", [f"AdIcons/{app}.png"], {"scene": scene, "size": APP_ICON_PX, "seed": app,
                                                            "sources": _SourceHashes(scene)}))
    for lang in LANGS:
        for token in ("uniQuestion", "examQuestion", "demoMoreCards"):
            jobs.append(Job("speech", [f"Common/{lang}/Sounds/{token}.ogg"], {"lang": lang, "text": phrases[token][lang]}))
        praise = sorted(t for t in phrases if t.startswith("praise"))
        for n, token in enumerate(praise, 1):
            jobs.append(Job("speech", [f"Common/{lang}/Exam/Right/{n}.ogg"], {"lang": lang, "text": phrases[token][lang]}))
    for name, recipe in RECIPES.items():
        jobs.append(Job("uiSound", [f"Common/Sounds/{name}.ogg"], {"recipe": recipe}))
    art = LoadJson(os.path.join(ART_DIR, "atlases.json"))
    for lang, svg in art["flags"].items():
        jobs.append(Job("flag", [f"Sprites/Flags/{lang}.png"], {"svg": svg, "size": art["flagSizePx"], "hash": _ArtHash(svg)}))
    for atlas in art["atlases"]:
        sprites = atlas["sprites"]
        jobs.append(Job("atlas", [f"Atlases/{atlas['name']}.png", f"Atlases/{atlas['name']}.json"],
                        {"name": atlas["name"], "sprites": sprites,
                         "hash": [_ArtHash(sp["svg"]) for sp in sprites]}))
    return jobs, aspects, pictures, missing


def _ArtHash(rel):
    return HashFile(os.path.join(ART_DIR, rel + ".svg"))


def _SourceHashes(scene):
    """Hashes of the drawn art and the emoji a scene is composed from, so that a changed source
    rebuilds the pictures made of it."""
    hashes = [_ArtHash(layer["art"]) if "art" in layer else emoji.Hash(layer["emoji"])
              for layer in scene.get("layers", []) if "art" in layer or "emoji" in layer]
    if "badge" in scene:
        hashes.append(emoji.Hash(scene["badge"]))
    return hashes
