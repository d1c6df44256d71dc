"""The two wordmarks in the display face: "VORLASH" with its tail bit-crushed, and the
maker's "QUENMOOR" after the maker's mark, both on transparency and clipped close to the
letters."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from palette import mix

SUPERSAMPLE = 4


def _text_mask(text, font_path, size, fill_fraction, tracking):
    """The text as an alpha mask, as large as fits `fill_fraction` of the canvas, and
    where each letter starts."""
    s = SUPERSAMPLE
    w, h = size[0] * s, size[1] * s
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))

    def layout(points):
        font = ImageFont.truetype(font_path, points)
        advances = [probe.textlength(ch, font=font) for ch in text]
        gap = tracking * points
        width = sum(advances) + gap * (len(text) - 1)
        top, bottom = probe.textbbox((0, 0), text, font=font)[1::2]
        return font, advances, gap, width, top, bottom

    points = h
    font, advances, gap, width, top, bottom = layout(points)
    scale = min(w * fill_fraction[0] / width, h * fill_fraction[1] / (bottom - top))
    font, advances, gap, width, top, bottom = layout(int(points * scale))

    mask = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(mask)
    x = (w - width) / 2
    y = (h - (bottom - top)) / 2 - top
    starts = []
    for ch, advance in zip(text, advances):
        starts.append(int(x - gap / 2))
        draw.text((x, y), ch, font=font, fill=255)
        x += advance + gap
    return mask, starts


def _vertical_gradient(size, top, bottom):
    strip = Image.new("RGB", (1, 256))
    for y in range(256):
        strip.putpixel((0, y), mix(top, bottom, y / 255))
    return strip.resize(size, Image.BICUBIC)


def logo(palette, font_path):
    size = (756, 189)
    s = SUPERSAMPLE
    mask, starts = _text_mask("VORLASH", font_path, size, (0.94, 0.78), 0.06)
    w, h = mask.size

    # The last letters are torn: slices pushed sideways, further toward the end.
    start = starts[-3]
    tail = mask.crop((start, 0, w, h))
    torn = Image.new("L", tail.size, 0)
    slices = (0, 3, -2, 6, 0, -5, 2, 0)
    for i, shift in enumerate(slices):
        y0, y1 = h * i // len(slices), h * (i + 1) // len(slices)
        torn.paste(tail.crop((0, y0, tail.width, y1)), (shift * s, y0))
    mask.paste(torn, (start, 0))

    fill = _vertical_gradient((w, h), palette["textBright"], palette["accentBright"]).convert("RGBA")
    fill.putalpha(mask)
    shadow = Image.new("RGBA", (w, h), palette["bgDark"] + (0,))
    shadow.putalpha(ImageChops.offset(mask, 2 * s, 3 * s).filter(ImageFilter.GaussianBlur(2 * s)).point(lambda a: a * 3 // 4))
    shadow.alpha_composite(fill)
    return shadow.resize(size, Image.LANCZOS)


def _maker_mark(height):
    """The maker's mark, as an alpha mask `height` square: a low moon over the moor, its
    lower half cut by a bit-crushed wave and the slits of a horizon."""
    s = SUPERSAMPLE
    d = height * s
    mask = Image.new("L", (d, d), 0)
    draw = ImageDraw.Draw(mask)
    inset = d * 0.04
    draw.ellipse([inset, inset, d - inset, d - inset], fill=255)
    # A hill of the moor, held in steps as the crusher holds a signal, cut across the moon.
    steps, levels, stroke = 9, 4, d * 0.07
    points = []
    for i in range(steps):
        x0, x1 = d * i / steps, d * (i + 1) / steps
        y = d * (0.62 - 0.2 * round(math.sin((i + 0.5) / steps * math.pi) * levels) / levels)
        points += [(x0, y), (x1, y)]
    draw.line(points, fill=0, width=int(stroke))
    # Horizon slits, thicker towards the bottom.
    y = d * 0.72
    for k in range(3):
        gap = d * (0.022 + 0.012 * k)
        draw.rectangle([0, y, d, y + gap], fill=0)
        y += gap + d * (0.075 - 0.012 * k)
    return mask


def maker_logo(palette, font_path):
    size = (1505, 254)
    s = SUPERSAMPLE
    mark_size = size[1]
    gap = int(0.12 * size[1])
    text_size = (size[0] - mark_size - gap, size[1])
    text, _ = _text_mask("QUENMOOR", font_path, text_size, (0.98, 0.78), 0.1)
    mask = Image.new("L", (size[0] * s, size[1] * s), 0)
    mask.paste(_maker_mark(mark_size), (0, 0))
    mask.paste(text, ((mark_size + gap) * s, 0))
    fill = Image.new("RGBA", mask.size, palette["textBright"] + (255,))
    fill.putalpha(mask)
    return fill.resize(size, Image.LANCZOS)


def jobs():
    yield ("logos", "logo", "logo.png")
    yield ("logos", "maker", "logo_alpha_clipped.png")
