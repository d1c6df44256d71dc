"""The background frame sets (1280 x 960, RGB): a field of waveforms behind the panel that
the grask amount crushes, frame 1 clean, the last frame stair-stepped, dented and torn."""
import colorsys
import functools
import math

from PIL import Image, ImageDraw

import crush
from palette import mix, with_alpha

SIZE = (1280, 960)
SUPERSAMPLE = 2
FRAMES = 30

# The crush knob's centre in the default window, where the backdrop glows.
GLOW_CENTRE = (0.67, 0.177)


def _shift_hue(rgb, turns):
    h, s, v = colorsys.rgb_to_hsv(*(c / 255.0 for c in rgb))
    return tuple(int(round(c * 255)) for c in colorsys.hsv_to_rgb((h + turns) % 1.0, s, v))


def themes(p):
    """Colours of each theme: gradient corners, glow, grid and the three waves."""
    blue = _shift_hue(p["accentDark"], -0.12)
    return {
        "bgdark": dict(
            top=p["bgDark"], bottom=mix(p["bgDark"], (0, 0, 0), 0.35), side=p["bgMid"],
            glow=p["accentDark"], glow_strength=0.55, grid=p["bgRaised"], grid_alpha=70,
            waves=(p["accentBright"], p["accentMagenta"], p["textDim"]), wave_alpha=(150, 120, 70)),
        "bglight": dict(
            top=mix(p["textBright"], (255, 255, 255), 0.35), bottom=mix(p["textBright"], p["textDim"], 0.45),
            side=p["textBright"], glow=(255, 255, 255), glow_strength=0.6, grid=p["textDim"], grid_alpha=60,
            waves=(p["accentBright"], p["accentDark"], p["accentMagenta"]), wave_alpha=(170, 140, 90)),
        "bgpb": dict(
            top=mix(p["accentMagenta"], p["bgDark"], 0.35), bottom=mix(blue, p["bgDark"], 0.45),
            side=mix(blue, p["bgDark"], 0.2), glow=mix(p["accentBright"], p["textBright"], 0.3),
            glow_strength=0.45, grid=mix(p["textBright"], blue, 0.5), grid_alpha=45,
            waves=(p["textBright"], mix(p["accentMagenta"], p["textBright"], 0.4), mix(blue, p["textBright"], 0.5)),
            wave_alpha=(150, 120, 90)),
    }


def _base(theme):
    """Smooth gradient with a glow: a small grid of computed colours, scaled up."""
    cols, rows = 64, 48
    small = Image.new("RGB", (cols, rows))
    px = small.load()
    gx, gy = GLOW_CENTRE
    for j in range(rows):
        for i in range(cols):
            x, y = i / (cols - 1), j / (rows - 1)
            c = mix(theme["top"], theme["bottom"], y)
            c = mix(c, theme["side"], 0.5 * x * (1 - y))
            d2 = ((x - gx) * 1.333) ** 2 + (y - gy) ** 2
            c = mix(c, theme["glow"], theme["glow_strength"] * math.exp(-d2 / 0.06))
            px[i, j] = c
    return small.resize(SIZE, Image.BICUBIC)


def _wave(x, k):
    """The k-th wave's height in -1..1 at x in 0..1."""
    return (math.sin(x * math.pi * (2.0 + k) + k * 1.3) * 0.7
            + math.sin(x * math.pi * (5.0 + 2 * k) + k) * 0.3 * math.cos(x * math.pi * 1.5))


def _supersampled_mask(draw_on, height=SIZE[1]):
    """An alpha mask `height` rows tall drawn by `draw_on` at SUPERSAMPLE times the size,
    scaled down."""
    mask = Image.new("L", (SIZE[0] * SUPERSAMPLE, height * SUPERSAMPLE), 0)
    draw_on(ImageDraw.Draw(mask), SUPERSAMPLE)
    return mask.resize((SIZE[0], height), Image.BOX)


def _paint(img, colour, alpha, mask, top=0):
    img.paste(colour, (0, top), mask.point(lambda v: v * alpha // 255))


@functools.lru_cache(maxsize=None)
def _clean_backdrop(set_name, theme_key):
    """Gradient, glow, grid and rings: the same in every frame of a set."""
    theme = dict(theme_key)
    img = _base(theme)

    def grid(draw, s):
        w, h = SIZE[0] * s, SIZE[1] * s
        for x in range(0, w + 1, 40 * s):
            draw.line([(x, 0), (x, h)], fill=255, width=s)
        for y in range(0, h + 1, 40 * s):
            draw.line([(0, y), (w, y)], fill=255, width=s)

    _paint(img, theme["grid"], theme["grid_alpha"], _supersampled_mask(grid))
    cx, cy = GLOW_CENTRE[0] * SIZE[0], GLOW_CENTRE[1] * SIZE[1]
    for r in range(1, 7):
        radius = r * 70

        def ring(draw, s):
            draw.ellipse([(cx - radius) * s, (cy - radius) * s, (cx + radius) * s, (cy + radius) * s], outline=255, width=2 * s)

        _paint(img, theme["glow"], 60 - 7 * r, _supersampled_mask(ring))
    return img


def _waves(img, theme, t):
    """The three waves, turning to stairs as t rises: held longer, fewer levels."""
    hold = 1 + int(round(90 * t ** 1.5))
    steps = max(2, int(round(2 ** (7.0 - 5.0 * t))))
    w, h = SIZE
    for k, (centre, amplitude) in enumerate(((0.36, 0.12), (0.58, 0.16), (0.82, 0.08))):
        points = []
        for x in range(0, w + hold, hold):
            v = round(_wave(min(x, w) / w, k) * steps) / steps
            y = (centre + amplitude * v) * h
            if hold > 1 and points:
                points.append((x, points[-1][1]))
            points.append((x, y))
        # A crushed signal also fattens, so the waves survive the pixelation.
        width = (4 - k) * (1 + 2.5 * t)

        # Only the rows the wave crosses are drawn.
        top = max(0, int(min(y for _, y in points) - width))
        bottom = min(h, int(max(y for _, y in points) + width) + 2)

        def wave(draw, s):
            draw.line([(x * s, (y - top) * s) for x, y in points], fill=255, width=int(round(width * s)), joint="curve")

        _paint(img, theme["waves"][k], theme["wave_alpha"][k], _supersampled_mask(wave, bottom - top), top)


def frame(palette, set_name, index):
    """Frame `index` (0-based) of a set: amount t = index / (FRAMES - 1)."""
    theme = themes(palette)[set_name]
    t = index / (FRAMES - 1)
    img = _clean_backdrop(set_name, tuple(sorted(theme.items()))).copy()
    _waves(img, theme, t)

    seed = {"bgdark": 1, "bglight": 2, "bgpb": 3}[set_name]
    img = crush.dent(img, t, amplitude=48, seed=seed)
    img = crush.tear(img, t, seed)
    img = crush.pixelate(img, crush.pixel_size(t, 16))
    keys = (theme["top"], theme["bottom"], theme["side"], theme["glow"]) + tuple(theme["waves"])
    return crush.reduce_levels(img, crush.levels_for(t, 1), keys)


def jobs():
    for set_name in ("bgdark", "bglight", "bgpb"):
        for i in range(FRAMES):
            yield ("backgrounds", set_name, i, "%s_%04d.png" % (set_name, i + 1))
