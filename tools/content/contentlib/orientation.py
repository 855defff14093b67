"""A check for an animal turned on end: some sources draw a long animal (the crocodile)
standing on its snout, seen from above.

A card marked "body": "long" must show its animal lying along the ground: the long
axis of its opaque pixels (from their second moments) may tilt at most MAX_TILT_DEG
from the horizontal. A layer's "rotate" turns the source the right way.
"""
import math

SAMPLE_PX = 96  # the alpha mask is measured at this width, plenty for an axis
MAX_TILT_DEG = 30.0


def Axis(img):
    """(tilt of the long axis from the horizontal in degrees 0..90, long / short axis) of an RGBA cutout."""
    small = img.getchannel("A").resize((SAMPLE_PX, max(1, round(SAMPLE_PX * img.height / img.width))))
    w = small.width
    points = [(i % w, i // w, a) for i, a in enumerate(small.getdata()) if a]
    total = sum(a for _, _, a in points)
    if not total:
        return 0.0, 1.0
    mx = sum(x * a for x, _, a in points) / total
    my = sum(y * a for _, y, a in points) / total
    cxx = sum((x - mx) ** 2 * a for x, _, a in points) / total
    cyy = sum((y - my) ** 2 * a for _, y, a in points) / total
    cxy = sum((x - mx) * (y - my) * a for x, y, a in points) / total
    spread = math.sqrt(((cxx - cyy) / 2) ** 2 + cxy * cxy)
    major, minor = (cxx + cyy) / 2 + spread, (cxx + cyy) / 2 - spread
    tilt = abs(0.5 * math.degrees(math.atan2(2 * cxy, cxx - cyy)))
    return tilt, math.sqrt(major / minor) if minor > 1e-9 else float("inf")


def TurnedReason(layer, cutout):
    """Why a layer's cutout looks turned, or None."""
    if layer.get("body") != "long":
        return None
    tilt, _ = Axis(cutout)
    if tilt > MAX_TILT_DEG:
        return (f"a long animal stands on end: its long axis is {tilt:.0f} degrees from the ground "
                "(turn it with \"rotate\")")
    return None
