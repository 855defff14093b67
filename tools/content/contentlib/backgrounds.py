"""Backgrounds of the card pictures, drawn as SVG at the picture's true size.

Soft colours and low contrast, so that the animal in front stays the clearest
thing in the picture; the ground line sits at GROUND_Y so animals can stand on it.
"""
import random

GROUND_Y = 0.72  # horizon, as a fraction of the height


def _Gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _SkyAndGround(w, h, sky, ground, horizon=GROUND_Y):
    gy = h * horizon
    return (f'<defs>{_Gradient("sky", *sky)}{_Gradient("ground", *ground)}</defs>'
            f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<rect y="{gy:.1f}" width="{w}" height="{h - gy:.1f}" fill="url(#ground)"/>')


def _Clouds(rnd, w, h, count, opacity=0.85, top=0.04, bottom=0.17):
    out = []
    for _ in range(count):
        cx, cy, s = rnd.uniform(0.05, 0.95) * w, rnd.uniform(top, bottom) * h, rnd.uniform(0.05, 0.09) * h
        out.append(f'<g fill="#ffffff" opacity="{opacity}">'
                   f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{2.2 * s:.0f}" ry="{0.8 * s:.0f}"/>'
                   f'<circle cx="{cx - 0.7 * s:.0f}" cy="{cy - 0.4 * s:.0f}" r="{0.8 * s:.0f}"/>'
                   f'<circle cx="{cx + 0.5 * s:.0f}" cy="{cy - 0.6 * s:.0f}" r="{1.0 * s:.0f}"/></g>')
    return "".join(out)


def _Hills(rnd, w, h, color, base, amp, count, opacity=1.0):
    pts = [f"M0 {h * base:.0f}"]
    step = w / count
    for i in range(count):
        x1 = step * (i + 0.5)
        y1 = h * (base - rnd.uniform(0.3, 1.0) * amp)
        pts.append(f"Q{x1:.0f} {y1:.0f} {step * (i + 1):.0f} {h * base:.0f}")
    pts.append(f"L{w} {h} L0 {h} Z")
    return f'<path d="{" ".join(pts)}" fill="{color}" opacity="{opacity}"/>'


def _Sun(w, h, cx, cy, r, color="#fff4b8", opacity=0.9):
    return (f'<circle cx="{cx * w:.0f}" cy="{cy * h:.0f}" r="{r * h * 1.6:.0f}" fill="{color}" opacity="0.35"/>'
            f'<circle cx="{cx * w:.0f}" cy="{cy * h:.0f}" r="{r * h:.0f}" fill="{color}" opacity="{opacity}"/>')


def _Farm(rnd, w, h):
    gy = h * GROUND_Y
    side = rnd.choice([0.12, 0.86])
    bx, bw = side * w, 0.11 * h
    barn = (f'<g opacity="0.55"><rect x="{bx - bw / 2:.0f}" y="{gy - bw * 0.75:.0f}" width="{bw:.0f}" height="{bw * 0.75:.0f}" fill="#d98c7c"/>'
            f'<path d="M{bx - bw * 0.6:.0f} {gy - bw * 0.72:.0f} L{bx:.0f} {gy - bw * 1.15:.0f} L{bx + bw * 0.6:.0f} {gy - bw * 0.72:.0f} Z" fill="#b87468"/>'
            f'<rect x="{bx - bw * 0.15:.0f}" y="{gy - bw * 0.4:.0f}" width="{bw * 0.3:.0f}" height="{bw * 0.4:.0f}" fill="#f3e3d3"/></g>')
    fence = "".join(f'<rect x="{x:.0f}" y="{gy - 0.045 * h:.0f}" width="{0.008 * h:.0f}" height="{0.05 * h:.0f}" fill="#c9a77e" opacity="0.6"/>'
                    for x in [w * i / 24 for i in range(25)])
    fence += f'<rect x="0" y="{gy - 0.035 * h:.0f}" width="{w}" height="{0.007 * h:.0f}" fill="#c9a77e" opacity="0.6"/>'
    return (_SkyAndGround(w, h, ("#a9daf5", "#e6f5fb"), ("#b6e09a", "#92c977"))
            + _Sun(w, h, 1 - side, 0.16, 0.07) + _Clouds(rnd, w, h, 3)
            + _Hills(rnd, w, h, "#c3e5aa", GROUND_Y + 0.005, 0.1, 3) + barn + fence)


def _Pines(rnd, w, h, color, base, size, count, opacity):
    out = []
    for i in range(count):
        x = (i + rnd.uniform(0.1, 0.9)) * w / count
        s = size * h * rnd.uniform(0.75, 1.2)
        y = h * base
        out.append(f'<path d="M{x:.0f} {y - s:.0f} L{x + s * 0.32:.0f} {y:.0f} L{x - s * 0.32:.0f} {y:.0f} Z" fill="{color}" opacity="{opacity}"/>')
    return "".join(out)


def _Forest(rnd, w, h):
    return (_SkyAndGround(w, h, ("#cdeadd", "#eef8f1"), ("#b9d79b", "#9cc27f"))
            + _Sun(w, h, rnd.uniform(0.15, 0.85), 0.14, 0.06, "#fffbe0")
            + _Pines(rnd, w, h, "#a9cfb0", GROUND_Y + 0.01, 0.3, 14, 0.9)
            + _Pines(rnd, w, h, "#8fbf97", GROUND_Y + 0.02, 0.22, 10, 0.9)
            + f'<ellipse cx="{w / 2:.0f}" cy="{h * 0.93:.0f}" rx="{w * 0.6:.0f}" ry="{h * 0.12:.0f}" fill="#d6c79f" opacity="0.45"/>')


def _Savanna(rnd, w, h):
    gy = h * GROUND_Y
    tx = rnd.choice([0.14, 0.84]) * w
    tree = (f'<g fill="#c7ab78" opacity="0.7"><rect x="{tx - 0.008 * h:.0f}" y="{gy - 0.2 * h:.0f}" width="{0.016 * h:.0f}" height="{0.2 * h:.0f}"/>'
            f'<ellipse cx="{tx:.0f}" cy="{gy - 0.21 * h:.0f}" rx="{0.16 * h:.0f}" ry="{0.035 * h:.0f}"/>'
            f'<ellipse cx="{tx + 0.04 * h:.0f}" cy="{gy - 0.24 * h:.0f}" rx="{0.09 * h:.0f}" ry="{0.025 * h:.0f}"/></g>')
    return (_SkyAndGround(w, h, ("#ffe2a6", "#fff5dd"), ("#ecd493", "#dcbb73"))
            + _Sun(w, h, 0.5 + (0.3 if tx < w / 2 else -0.3), 0.2, 0.09, "#ffd98f", 0.8)
            + _Hills(rnd, w, h, "#e9d7a6", GROUND_Y + 0.005, 0.06, 2) + tree)


def _Polar(rnd, w, h):
    gy = h * GROUND_Y
    peaks = []
    for i in range(5):
        x = (i + rnd.uniform(0.2, 0.8)) * w / 5
        s = rnd.uniform(0.14, 0.24) * h
        peaks.append(f'<path d="M{x - s:.0f} {gy:.0f} L{x:.0f} {gy - s:.0f} L{x + s:.0f} {gy:.0f} Z" fill="#e7f1f8"/>'
                     f'<path d="M{x:.0f} {gy - s:.0f} L{x + s:.0f} {gy:.0f} L{x + s * 0.3:.0f} {gy:.0f} Z" fill="#cfe0ec"/>')
    return (_SkyAndGround(w, h, ("#8fc7ea", "#d5ecf8"), ("#c4dbea", "#a9c8dc"))
            + _Clouds(rnd, w, h, 2, 0.6) + "".join(peaks))


def _Sky(rnd, w, h):
    return (_SkyAndGround(w, h, ("#92cdf3", "#def1fb"), ("#b3dc98", "#98c981"), 0.8)
            + _Sun(w, h, rnd.uniform(0.1, 0.9), 0.14, 0.06)
            + _Clouds(rnd, w, h, 5, 0.7, 0.06, 0.6)
            + _Hills(rnd, w, h, "#b3dc98", 0.805, 0.05, 3))


def _Meadow(rnd, w, h):
    gy = h * GROUND_Y
    flowers = []
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(gy + 0.02 * h, h)
        r = (0.004 + 0.01 * (y - gy) / (h - gy)) * h
        color = rnd.choice(["#ffffff", "#fff2a0", "#f8c8dc", "#d9c8f5"])
        flowers.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.1f}" fill="{color}" opacity="0.75"/>')
    blades = []
    for i in range(60):
        x = i * w / 60 + rnd.uniform(-5, 5)
        s = rnd.uniform(0.03, 0.07) * h
        blades.append(f'<path d="M{x:.0f} {gy + 2:.0f} q{s * 0.15:.0f} {-s * 0.6:.0f} {s * 0.3:.0f} {-s:.0f}" stroke="#8dc56f" stroke-width="{0.004 * h:.1f}" fill="none" opacity="0.7"/>')
    return (_SkyAndGround(w, h, ("#c2e8fa", "#eefaff"), ("#a9db8d", "#84c46a"))
            + _Sun(w, h, rnd.uniform(0.1, 0.9), 0.15, 0.06) + _Clouds(rnd, w, h, 3)
            + "".join(blades) + "".join(flowers))


def _Underwater(rnd, w, h):
    rays = "".join(f'<path d="M{x:.0f} 0 L{x + 0.08 * w:.0f} 0 L{x + 0.2 * w:.0f} {h * 0.8:.0f} L{x + 0.05 * w:.0f} {h * 0.8:.0f} Z" fill="#ffffff" opacity="0.10"/>'
                   for x in [rnd.uniform(-0.1, 0.9) * w for _ in range(4)])
    bubbles = "".join(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0.05, 0.7) * h:.0f}" r="{rnd.uniform(0.006, 0.016) * h:.1f}" fill="none" stroke="#e8fbff" stroke-width="{0.003 * h:.1f}" opacity="0.6"/>'
                      for _ in range(14))
    weeds = []
    for x in [rnd.uniform(0.02, 0.16) * w, rnd.uniform(0.84, 0.98) * w, rnd.uniform(0.2, 0.3) * w]:
        s = rnd.uniform(0.2, 0.32) * h
        y = h * 0.82
        weeds.append(f'<path d="M{x:.0f} {y:.0f} q{-0.05 * h:.0f} {-s / 3:.0f} 0 {-s * 0.66:.0f} q{0.05 * h:.0f} {-s / 6:.0f} 0 {-s / 3:.0f}" stroke="#5fae8e" stroke-width="{0.014 * h:.0f}" fill="none" stroke-linecap="round" opacity="0.7"/>')
    return (_SkyAndGround(w, h, ("#8fdbef", "#3d9cc9"), ("#f0deb2", "#e0c58e"), 0.8)
            + _Hills(rnd, w, h, "#e9d3a2", 0.805, 0.03, 4) + rays + "".join(weeds) + bubbles)


def _Plain(colors):
    def draw(rnd, w, h):
        return (f'<defs>{_Gradient("bg", *colors)}</defs><rect width="{w}" height="{h}" fill="url(#bg)"/>'
                + _Clouds(rnd, w, h, 3, 0.35, 0.05, 0.9))
    return draw


def _Road(rnd, w, h):
    gy = h * GROUND_Y
    road = (f'<rect y="{gy + 0.03 * h:.0f}" width="{w}" height="{0.16 * h:.0f}" fill="#9aa4ae"/>'
            + "".join(f'<rect x="{x:.0f}" y="{gy + 0.105 * h:.0f}" width="{0.06 * w:.0f}" height="{0.012 * h:.0f}" fill="#f4f4f0"/>'
                      for x in [w * i / 8 + 0.02 * w for i in range(8)]))
    return (_SkyAndGround(w, h, ("#a9daf5", "#e6f5fb"), ("#b6e09a", "#92c977"))
            + _Sun(w, h, 0.85, 0.15, 0.06) + _Clouds(rnd, w, h, 3)
            + _Hills(rnd, w, h, "#c3e5aa", GROUND_Y + 0.005, 0.08, 3) + road)


THEMES = {
    "farm": _Farm,
    "forest": _Forest,
    "savanna": _Savanna,
    "polar": _Polar,
    "sky": _Sky,
    "meadow": _Meadow,
    "underwater": _Underwater,
    "road": _Road,
    "garden": _Meadow,
    "stage": _Plain(("#ffd9ec", "#fff3d6")),
    "studio": _Plain(("#fff1c9", "#ffd6d6")),
    "playroom": _Plain(("#d9e8ff", "#e9dcff")),
    "rainbow": _Plain(("#d8f3ff", "#fff0d8")),
}


def Svg(theme, w, h, seed):
    """The background of a picture of w x h pixels; the seed varies clouds, trees and hills."""
    rnd = random.Random(seed)
    body = THEMES[theme](rnd, w, h)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>'
