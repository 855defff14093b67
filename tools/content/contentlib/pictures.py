"""Composes card pictures, set tiles and promotion art from emoji and drawn SVG art.

A scene is a background theme plus layers; each layer is an emoji or a drawn
picture placed by its visible outline (not its SVG box), so every animal gets the
same size and ground line whatever padding its source has.
"""
import concurrent.futures
import io
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import backgrounds, emoji, orientation
from .common import ART_DIR, ANDIKA_DIR, Run, TempPathBeside

SOURCE_RENDER_PX = 1024  # sources are rasterised at this size, then scaled down


def RenderSvg(svg, w=None, h=None):
    args = ["rsvg-convert", "--format", "png"]
    if w:
        args += ["--width", str(w)]
    if h:
        args += ["--height", str(h)]
    return Image.open(io.BytesIO(Run(args, input=svg.encode("utf-8")))).convert("RGBA")


def SourceSvg(layer, prefix="e"):
    if "emoji" in layer:
        return emoji.Svg(layer["emoji"], layer.get("flip", False), prefix)
    with open(os.path.join(ART_DIR, layer["art"] + ".svg"), encoding="utf-8") as f:
        svg = f.read()
    if layer.get("flip"):
        raise ValueError("flip is only supported for emoji layers")
    return svg


def Cutout(layer, px=SOURCE_RENDER_PX):
    """The layer's source rasterised, turned by its "rotate" (degrees, counter-clockwise) and
    cropped to its visible pixels."""
    img = RenderSvg(SourceSvg(layer), h=px)
    if layer.get("rotate"):
        img = img.rotate(layer["rotate"], resample=Image.BICUBIC, expand=True)
    bbox = img.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    if bbox is None:
        raise ValueError(f"layer {layer} renders empty")
    return img.crop(bbox)


def _Shadow(canvas, box, strength):
    """A soft ellipse under the layer's bottom edge, so it stands on the ground."""
    x0, y0, x1, y1 = box
    w, h = canvas.size
    sw, sh = (x1 - x0) * 0.9, max(6, (y1 - y0) * 0.09)
    cx, cy = (x0 + x1) / 2, y1 - sh * 0.15
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).ellipse([cx - sw / 2, cy - sh / 2, cx + sw / 2, cy + sh / 2], fill=int(255 * strength))
    mask = mask.filter(ImageFilter.GaussianBlur(max(2, sh * 0.35)))
    shade = Image.new("RGBA", (w, h), (40, 50, 40, 255))
    shade.putalpha(mask)
    canvas.alpha_composite(shade)


def PlaceLayer(canvas, layer, cut=None):
    """Draws one layer (`cut`: its Cutout, when already rendered); returns its pixel box
    (x0, y0, x1, y1) on the canvas.

    Layer keys: cx (centre x), bottom (bottom edge y), h (height), maxw (width
    limit), all fractions of the canvas; shadow: 0..1 darkness of the ground
    shadow (a float "shadowAt" puts the shadow at another height, for fliers).
    """
    w, h = canvas.size
    cut = Cutout(layer) if cut is None else cut
    turned = orientation.TurnedReason(layer, cut)
    if turned:
        raise ValueError(turned)
    scale = min(layer.get("h", 0.56) * h / cut.height, layer.get("maxw", 0.62) * w / cut.width)
    size = (max(1, round(cut.width * scale)), max(1, round(cut.height * scale)))
    cut = cut.resize(size, Image.LANCZOS)
    x0 = round(layer.get("cx", 0.5) * w - size[0] / 2)
    y0 = round(layer.get("bottom", 0.8) * h - size[1])
    box = (x0, y0, x0 + size[0], y0 + size[1])
    if layer.get("shadow", 0) > 0:
        at = layer.get("shadowAt")
        shadow_box = box if at is None else (box[0], box[1], box[2], round(at * h))
        if at is not None:  # a flier's shadow is smaller and fainter
            sx = (box[2] - box[0]) * 0.25
            shadow_box = (box[0] + sx, shadow_box[3] - (box[3] - box[1]) * 0.6, box[2] - sx, shadow_box[3])
        _Shadow(canvas, shadow_box, layer["shadow"])
    canvas.alpha_composite(cut, (x0, y0))
    return box


def TitleSvg(text, w, h, y, size):
    """The product's name in the app's font, white with a dark outline."""
    safe = text.replace("&", "&amp;").replace("<", "&lt;")
    style = (f'font-family="Andika" font-weight="bold" font-size="{size * h:.0f}" text-anchor="middle" '
             f'x="{w / 2:.0f}" y="{y * h:.0f}"')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">'
            f'<text {style} fill="none" stroke="#4a3a6a" stroke-width="{size * h * 0.16:.0f}" stroke-linejoin="round" opacity="0.85">{safe}</text>'
            f'<text {style} fill="#ffffff">{safe}</text></svg>')


def Compose(scene, w, h, seed):
    """Renders a scene; returns the RGBA image and the boxes of its layers and of its title (a
    product's name drawn in, which must show wherever the picture is framed). The background,
    the layers' sources and the title are rasterised at the same time, then composed in order."""
    layers = scene.get("layers", [])
    title = scene.get("title")
    with concurrent.futures.ThreadPoolExecutor(max_workers=2 + len(layers)) as renders:
        background = renders.submit(RenderSvg, backgrounds.Svg(scene["background"], w, h, seed), w, h)
        cuts = [renders.submit(Cutout, layer) for layer in layers]
        if title:
            title_svg = TitleSvg(title["text"], w, h, title.get("y", 0.2), title.get("size", 0.16))
            title_img = renders.submit(RenderSvg, title_svg, w, h)
        canvas = background.result()
        boxes = [PlaceLayer(canvas, layer, cut.result()) for layer, cut in zip(layers, cuts)]
        if title:
            canvas.alpha_composite(title_img.result())
            if title_img.result().getbbox():
                boxes.append(title_img.result().getbbox())
    return canvas, boxes


def CenterPercent(box, w, h):
    """imageCenter of a box: percent of half the picture from its centre, y up."""
    cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
    return round((cx / w - 0.5) * 200, 1), round((0.5 - cy / h) * 200, 1)


def SaveJpeg(img, path, size, quality):
    tmp = TempPathBeside(path, ".jpg")
    img.convert("RGB").resize(size, Image.LANCZOS).save(tmp, "JPEG", quality=quality, optimize=True)
    os.replace(tmp, path)


def SavePng(img, path, size=None):
    tmp = TempPathBeside(path, ".png")
    (img.resize(size, Image.LANCZOS) if size and img.size != size else img).save(tmp, "PNG", optimize=True)
    os.replace(tmp, path)


def RoundedMask(size, radius_frac):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius=int(size[0] * radius_frac), fill=255)
    return mask


def Font(size, bold=False):
    return ImageFont.truetype(os.path.join(ANDIKA_DIR, "Andika-Bold.ttf" if bold else "Andika-Regular.ttf"), size)
