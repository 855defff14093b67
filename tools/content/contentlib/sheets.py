"""Contact sheets: every card of a set at its true aspect, with its names below.

Hidden cards appear as grey tiles naming why, so a reviewer sees the whole set.
"""
import os

from PIL import Image, ImageDraw

from . import locdata, pictures
from .common import TempPathBeside

THUMB_H_PX = 240
COLS = 5
PAD_PX = 16
LABEL_H_PX = 64


def Build(out_dir, folder, entries, aspects, names, path):
    """entries: [(key, reason or None)] in set order."""
    thumb_w = round(THUMB_H_PX * 1.6)
    cell_w, cell_h = thumb_w + PAD_PX, THUMB_H_PX + LABEL_H_PX + PAD_PX
    rows = max(1, (len(entries) + COLS - 1) // COLS)
    sheet = Image.new("RGB", (COLS * cell_w + PAD_PX, rows * cell_h + PAD_PX + 50), (250, 250, 247))
    draw = ImageDraw.Draw(sheet)
    title_font, name_font, small_font = pictures.Font(34, True), pictures.Font(24, True), pictures.Font(20)
    draw.text((PAD_PX, 8), folder, fill=(60, 60, 60), font=title_font)
    for i, (key, reason) in enumerate(entries):
        x = PAD_PX + (i % COLS) * cell_w
        y = 50 + PAD_PX + (i // COLS) * cell_h
        if reason is None:
            rel = f"{folder}/Images/{key}"
            img = Image.open(os.path.join(out_dir, rel + ".jpg"))
            img.draft("RGB", (THUMB_H_PX, THUMB_H_PX))  # decoded at the smallest scale above the thumbnail's
            w = round(THUMB_H_PX * aspects[rel])
            img = img.resize((w, THUMB_H_PX), Image.LANCZOS)  # undo the stretch
            sheet.paste(img, (x + (thumb_w - w) // 2, y))
            en = locdata.DisplayName(names["EN"][key])
            ru = locdata.DisplayName(names["RU"][key])
            draw.text((x + thumb_w / 2, y + THUMB_H_PX + 4), en, fill=(30, 30, 30), font=name_font, anchor="ma")
            draw.text((x + thumb_w / 2, y + THUMB_H_PX + 34), f"{ru} · {key}", fill=(90, 90, 90), font=small_font, anchor="ma")
        else:
            draw.rectangle([x, y, x + thumb_w, y + THUMB_H_PX], fill=(225, 225, 225))
            draw.text((x + thumb_w / 2, y + THUMB_H_PX / 2), "hidden (#)", fill=(120, 120, 120), font=name_font, anchor="mm")
            draw.text((x + thumb_w / 2, y + THUMB_H_PX + 4), key, fill=(90, 90, 90), font=name_font, anchor="ma")
            draw.text((x + thumb_w / 2, y + THUMB_H_PX + 34), reason[:44], fill=(120, 120, 120), font=small_font, anchor="ma")
    # A sheet is for review: fast compression (an optimised PNG took most of a sheet's time).
    tmp = TempPathBeside(path, ".png")
    sheet.save(tmp, "PNG", compress_level=1)
    os.replace(tmp, path)
