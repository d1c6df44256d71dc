"""The crush effects shared by the frame sets: what the grask amount does to a picture.

Each takes the amount t in 0..1; t = 0 leaves the picture untouched, so frame 1 is clean."""
import math

from PIL import Image

from palette import mix


def smooth_field(x, y, seed):
    """A deterministic smooth value in about -1..1 at (x, y), x and y in 0..1."""
    s = 0.0
    for k in range(3):
        fx = 2.0 + 1.7 * k + (seed % 7) * 0.31
        fy = 1.5 + 1.3 * k + (seed % 5) * 0.27
        s += math.sin(x * fx * math.pi + seed * 1.1 + k) * math.cos(y * fy * math.pi + seed * 0.7 + 2 * k)
    return s / 3.0


def pixel_size(t, largest):
    """Block size of the pixelation: 1 at t = 0, `largest` at t = 1, growing late."""
    return max(1, int(round(1 + (largest - 1) * t ** 1.6)))


def pixelate(img, block):
    if block <= 1:
        return img
    w, h = img.size
    small = img.resize((max(1, w // block), max(1, h // block)), Image.BOX)
    return small.resize((w, h), Image.NEAREST)


def reduce_levels(img, levels, keys):
    """Bit reduction onto the theme: the picture keeps only the key colours and `levels`
    steps between each pair of neighbours (by brightness), so it turns coarse, not grey."""
    if levels >= 256:
        return img
    keys = sorted(set(keys), key=lambda c: 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    colours = []
    for a, b in zip(keys, keys[1:]):
        colours += [mix(a, b, i / levels) for i in range(levels)]
    colours.append(keys[-1])
    colours = colours[:256]
    palette_img = Image.new("P", (1, 1))
    flat = [v for c in colours for v in c]
    palette_img.putpalette(flat + flat[-3:] * (256 - len(colours)))
    rgb = img.convert("RGB").quantize(palette=palette_img, dither=Image.Dither.NONE).convert("RGB")
    if img.mode == "RGBA":
        return Image.merge("RGBA", rgb.split() + (img.getchannel("A"),))
    return rgb


def levels_for(t, fewest, most=32):
    """Steps between neighbouring key colours: none at t = 0 (the picture is untouched),
    then from `most` down to `fewest` at t = 1, halving evenly in bits."""
    if t <= 0.0:
        return 256
    bits = math.log2(most) - (math.log2(most) - math.log2(fewest)) * t
    return max(fewest, int(round(2 ** bits)))


def dent(img, t, amplitude, seed, cells=(16, 12)):
    """Pushes the picture around by a smooth field, as if the surface were dented."""
    if t <= 0.0:
        return img
    w, h = img.size
    cols, rows = cells
    a = amplitude * t ** 1.3

    def src(i, j):
        # Still at the edges, so nothing from outside the picture is pulled in.
        x, y = i / cols, j / rows
        e = min(1.0, 6 * x, 6 * (1 - x), 6 * y, 6 * (1 - y))
        return (x * w + e * a * smooth_field(x, y, seed), y * h + e * a * smooth_field(y, x, seed + 3))

    mesh = []
    for j in range(rows):
        for i in range(cols):
            box = (int(i * w / cols), int(j * h / rows), int((i + 1) * w / cols), int((j + 1) * h / rows))
            nw, sw, se, ne = src(i, j), src(i, j + 1), src(i + 1, j + 1), src(i + 1, j)
            mesh.append((box, nw + sw + se + ne))
    return img.transform(img.size, Image.MESH, mesh, Image.BILINEAR)


def tear(img, t, seed, start=0.55, most=14, shift=0.08):
    """Horizontal slices torn sideways, appearing once t passes `start`."""
    if t <= start:
        return img
    u = (t - start) / (1.0 - start)
    w, h = img.size
    out = img.copy()
    count = int(round(most * u))
    for k in range(count):
        y0 = int(h * ((k * 0.618 + seed * 0.137) % 1.0))
        band = max(2, int(h * (0.006 + 0.03 * ((k * 0.371 + seed * 0.29) % 1.0))))
        dx = int(w * shift * u * math.sin(k * 2.39 + seed))
        strip = img.crop((0, y0, w, min(h, y0 + band)))
        out.paste(strip, (dx, y0))
        out.paste(strip, (dx - w if dx > 0 else dx + w, y0))
    return out
