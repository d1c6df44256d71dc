"""The background frame sets (1280 x 960, RGB): an oscilloscope field of three waveforms
behind the panel, glowing where the crush knob sits, that the grask amount crushes.
Frame 1 is clean; toward the last frame the picture loses sample rate and bit depth like
the sound does, and the waves turn to stairs, but they stay readable to the end.

Every colour is a palette colour or a mix of them, and no pixel is so light that the
panel's bright text would fall under 4.5:1 contrast on it, in any theme."""
import functools
import math

from PIL import Image, ImageDraw

import crush
from palette import mix, with_alpha

SIZE = (1280, 960)
SUPERSAMPLE = 2
FRAMES = 30
LARGEST_BLOCK = 10
FEWEST_LEVELS = 1

# The crush knob's centre in the default window, where the backdrop glows.
GLOW_CENTRE = (0.67, 0.177)
GRID_STEP = 40
# Centre and amplitude (shares of the height) of the three waves.
WAVES = ((0.34, 0.11), (0.58, 0.15), (0.83, 0.07))
WAVE_WIDTHS = (6.0, 5.0, 4.0)


def themes(p):
    """Colours of each theme: gradient, glow, grid, rings, the three waves and their opacities."""
    return {
        # Deep violet night: light traces on black-violet.
        "bgdark": dict(
            top=p["bgDark"], bottom=mix(p["bgDark"], (0, 0, 0), 0.4), side=p["bgMid"],
            glow=mix(p["accentDark"], p["bgMid"], 0.25), glow_strength=0.6, grid=p["bgRaised"], grid_alpha=90, ring_alpha=110,
            waves=(p["accentBright"], p["accentMagenta"], p["textDim"]), wave_alpha=(105, 150, 90)),
        # Dusk: the lightest theme, a muted lavender kept dark enough for the bright text,
        # with dark ink traces.
        "bglight": dict(
            top=mix(p["textDim"], p["bgDark"], 0.42), bottom=mix(p["textDim"], p["bgDark"], 0.62),
            side=mix(mix(p["textDim"], p["bgDark"], 0.42), p["accentMagenta"], 0.5), glow=mix(p["accentMagenta"], p["accentDark"], 0.5),
            glow_strength=0.5, grid=p["bgMid"], grid_alpha=60, ring_alpha=110,
            waves=(p["bgDark"], p["bgMid"], mix(p["bgDark"], p["accentDark"], 0.4)), wave_alpha=(210, 170, 150)),
        # Plum and blue: magenta above, ink blue below.
        "bgpb": dict(
            top=mix(p["accentMagenta"], p["bgDark"], 0.45), bottom=mix(mix(p["accentDark"], (40, 60, 160), 0.5), p["bgDark"], 0.6),
            side=mix(p["accentDark"], p["bgDark"], 0.5), glow=mix(p["accentMagenta"], p["accentBright"], 0.15),
            glow_strength=0.2, grid=mix(p["textDim"], p["bgDark"], 0.4), grid_alpha=50, ring_alpha=60,
            waves=(mix(p["textBright"], p["accentMagenta"], 0.5), mix(p["accentMagenta"], p["textBright"], 0.35), p["textDim"]), wave_alpha=(56, 50, 70)),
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
            c = mix(c, theme["glow"], theme["glow_strength"] * math.exp(-d2 / 0.05))
            px[i, j] = c
    return small.resize(SIZE, Image.BICUBIC)


def _wave(x, k):
    """The k-th wave's height in -1..1 at x in 0..1: a fundamental and an overtone."""
    return (math.sin(x * math.pi * (2.0 + k) + k * 1.3) * 0.7
            + math.sin(x * math.pi * (5.0 + 2 * k) + k) * 0.3 * math.cos(x * math.pi * 1.5))


def _mask(draw_on, height=SIZE[1]):
    """An alpha mask `height` rows tall drawn by `draw_on` at SUPERSAMPLE times the size."""
    mask = Image.new("L", (SIZE[0] * SUPERSAMPLE, height * SUPERSAMPLE), 0)
    draw_on(ImageDraw.Draw(mask), SUPERSAMPLE)
    return mask.resize((SIZE[0], height), Image.BOX)


def _paint(img, colour, alpha, mask, top=0):
    img.paste(colour, (0, top), mask.point(lambda v: v * alpha // 255))


@functools.lru_cache(maxsize=None)
def _clean_backdrop(theme_key):
    """Gradient, glow, graticule and rings: the same in every frame of a set."""
    theme = dict(theme_key)
    img = _base(theme)

    def grid(draw, s):
        w, h = SIZE[0] * s, SIZE[1] * s
        for x in range(0, w + 1, GRID_STEP * s):
            draw.line([(x, 0), (x, h)], fill=255, width=s)
        for y in range(0, h + 1, GRID_STEP * s):
            draw.line([(0, y), (w, y)], fill=255, width=s)

    _paint(img, theme["grid"], theme["grid_alpha"], _mask(grid))
    cx, cy = GLOW_CENTRE[0] * SIZE[0], GLOW_CENTRE[1] * SIZE[1]

    def rings(draw, s):
        for r in range(1, 7):
            radius = r * 70
            draw.ellipse([(cx - radius) * s, (cy - radius) * s, (cx + radius) * s, (cy + radius) * s],
                         outline=255 - 30 * r, width=2 * s)

    _paint(img, theme["glow"], theme["ring_alpha"], _mask(rings))
    return img


def _waves(img, theme, t):
    """The three waves, crushed as signals while t rises: each value held over a longer
    stretch and rounded to fewer levels, and the trace fattened so it outlives the blocks."""
    hold = 1 + int(round(36 * t ** 1.5))
    steps = max(4, int(round(2 ** (7.0 - 4.5 * t))))
    w, h = SIZE
    for k, (centre, amplitude) in enumerate(WAVES):
        points = []
        for x in range(0, w + hold, hold):
            v = round(_wave(min(x, w) / w, k) * steps) / steps
            y = (centre + amplitude * v) * h
            if hold > 1 and points:
                points.append((x, points[-1][1]))
            points.append((x, y))
        width = WAVE_WIDTHS[k] * (1 + 1.6 * t)

        # Only the rows the wave crosses are drawn.
        top = max(0, int(min(y for _, y in points) - width))
        bottom = min(h, int(max(y for _, y in points) + width) + 2)

        def wave(draw, s):
            draw.line([(x * s, (y - top) * s) for x, y in points], fill=255, width=int(round(width * s)), joint="curve")

        _paint(img, theme["waves"][k], theme["wave_alpha"][k], _mask(wave, bottom - top), top)


def _keys(theme):
    """The colours the crushed picture is reduced to: the backdrop's own and each wave as
    it shows over the backdrop."""
    grounds = (theme["top"], theme["bottom"], mix(theme["top"], theme["glow"], theme["glow_strength"]))
    keys = list(grounds) + [theme["side"]]
    for colour, alpha in zip(theme["waves"], theme["wave_alpha"]):
        keys += [mix(g, colour, alpha / 255.0) for g in grounds[:2]]
    return keys


def frame(palette, set_name, index):
    """Frame `index` (0-based) of a set: amount t = index / (FRAMES - 1)."""
    theme = themes(palette)[set_name]
    t = index / (FRAMES - 1)
    img = _clean_backdrop(tuple(sorted(theme.items()))).copy()
    _waves(img, theme, t)
    return crush.reduce(img, t, _keys(theme), LARGEST_BLOCK, FEWEST_LEVELS)


def jobs():
    for set_name in ("bgdark", "bglight", "bgpb"):
        for i in range(FRAMES):
            yield ("backgrounds", set_name, i, "%s_%04d.png" % (set_name, i + 1))
