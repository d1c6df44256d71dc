"""What the grask amount does to a picture: the crusher's own two reductions, applied to
the image instead of the sound. The sample rate falls (the picture is held in ever larger
blocks) and the bit depth falls (ever fewer colour steps, ordered-dithered so gradients
stay gradients). Both are functions of the amount t in 0..1; t = 0 leaves the picture
untouched, so frame 1 is clean."""
import math

from PIL import Image, ImageChops

from palette import mix

# A 4 x 4 Bayer matrix: the thresholds of ordered dithering, 0..15.
_BAYER = (0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5)


def pixel_size(t, largest):
    """Block size of the sample-rate reduction: 1 at t = 0, `largest` at t = 1."""
    return max(1, int(round(1 + (largest - 1) * t ** 1.4)))


def levels_for(t, fewest, most=32):
    """Steps between neighbouring key colours: none at t = 0 (the picture is untouched),
    then from `most` down to `fewest` at t = 1, falling evenly in bits."""
    if t <= 0.0:
        return 256
    bits = math.log2(most) - (math.log2(most) - math.log2(fewest)) * t
    return max(fewest, int(round(2 ** bits)))


def _luma(c):
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]


def _ramp(keys, levels):
    """The colours a reduced picture may take: the key colours and `levels` steps between
    each pair of neighbours by brightness, so it turns coarse within the theme, not grey."""
    keys = sorted(set(keys), key=_luma)
    colours = []
    for a, b in zip(keys, keys[1:]):
        colours += [mix(a, b, i / levels) for i in range(levels)]
    colours.append(keys[-1])
    return colours[:256]


def _dither_pattern(size, amplitude):
    """The Bayer thresholds tiled over `size`, centred on 128, +-amplitude/2."""
    tile = Image.new("L", (4, 4))
    tile.putdata([int(round(128 + (v / 15.0 - 0.5) * amplitude)) for v in _BAYER])
    w, h = size
    pattern = Image.new("L", (w + 3, h + 3))
    for y in range(0, h, 4):
        for x in range(0, w, 4):
            pattern.paste(tile, (x, y))
    return pattern.crop((0, 0, w, h))


def _quantise(img, keys, levels):
    colours = _ramp(keys, levels)
    # Neighbouring steps are this far apart on average: the dither spans one step.
    spread = (_luma(colours[-1]) - _luma(colours[0])) / max(1, len(colours) - 1)
    noise = _dither_pattern(img.size, min(96.0, 1.5 * spread)).convert("RGB")
    dithered = ImageChops.add(img.convert("RGB"), noise, 1.0, -128)
    palette_img = Image.new("P", (1, 1))
    flat = [v for c in colours for v in c]
    palette_img.putpalette(flat + flat[-3:] * (256 - len(colours)))
    return dithered.quantize(palette=palette_img, dither=Image.Dither.NONE).convert("RGB")


def reduce(img, t, keys, largest_block, fewest_levels):
    """The picture at amount t: held in blocks of up to `largest_block` pixels and reduced
    to the key colours with `levels_for(t, fewest_levels)` steps between them. An RGBA
    picture keeps its alpha, held in the same blocks."""
    if t <= 0.0:
        return img
    block = pixel_size(t, largest_block)
    w, h = img.size
    small_size = (max(1, w // block), max(1, h // block))
    small = img.resize(small_size, Image.BOX) if block > 1 else img
    rgb = _quantise(small, keys, levels_for(t, fewest_levels))
    if img.mode == "RGBA":
        rgb = Image.merge("RGBA", rgb.split() + (small.getchannel("A"),))
    return rgb.resize((w, h), Image.NEAREST) if block > 1 else rgb
