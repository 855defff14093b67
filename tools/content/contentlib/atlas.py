"""Packs sprites into one texture with a JSON index (x, y from the top-left, in pixels).

Sprites are kept PADDING_PX apart, transparent in between, so that filtering a
sprite never bleeds in colour from its neighbour.
"""
import json

from PIL import Image

PADDING_PX = 2


def Pack(sizes, max_width_px):
    """Shelf packing, tallest first. sizes: {name: (w, h)} -> ({name: (x, y)}, (w, h))."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    places, x, y, shelf_h, used_w = {}, PADDING_PX, PADDING_PX, 0, 0
    for name in order:
        w, h = sizes[name]
        if w + 2 * PADDING_PX > max_width_px:
            raise ValueError(f"sprite {name} ({w}px) is wider than the atlas")
        if x + w + PADDING_PX > max_width_px:
            x, y, shelf_h = PADDING_PX, y + shelf_h + PADDING_PX, 0
        places[name] = (x, y)
        x += w + PADDING_PX
        shelf_h = max(shelf_h, h)
        used_w = max(used_w, x)
    height = y + shelf_h + PADDING_PX
    return places, (_PowerOfTwo(used_w), _PowerOfTwo(height))


def _PowerOfTwo(v):
    p = 1
    while p < v:
        p *= 2
    return p


def Build(name, sprites, max_width_px=1024):
    """sprites: {sprite name: (RGBA image, border [left, bottom, right, top])}.
    Returns the atlas image and its index as a JSON text."""
    places, size = Pack({n: img.size for n, (img, _) in sprites.items()}, max_width_px)
    sheet = Image.new("RGBA", size, (0, 0, 0, 0))
    index = []
    for n in sorted(sprites):
        img, border = sprites[n]
        x, y = places[n]
        sheet.alpha_composite(img, (x, y))
        index.append({"name": n, "x": x, "y": y, "w": img.width, "h": img.height, "border": list(border)})
    return sheet, json.dumps({"texture": name, "sprites": index}, indent=1) + "\n"
