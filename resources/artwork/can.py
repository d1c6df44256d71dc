"""The "can" animation (60 frames, 320 x 900, RGBA): a drinks can that the grask amount
crushes, frame 1 standing whole, the last frame folded flat, dented and bit-reduced."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import crush
from palette import mix, with_alpha

SIZE = (320, 900)
FRAMES = 60
SUPERSAMPLE = 2

CENTRE_X = 160
BODY_WIDTH = 212
BODY_TOP = 96
BODY_BOTTOM = 850
LID_HEIGHT = 44
BANDS = 22
DENTS = 7


def _colours(p):
    return dict(
        dark=p["bgDark"], body=p["accentDark"], band=p["accentMagenta"], light=p["accentBright"],
        text=p["textBright"], metal=p["textDim"], metal_dark=p["bgRaised"])


def _shading(width, height, c):
    """Cylinder lighting across the body: dark rims, a highlight left of centre."""
    strip = Image.new("RGB", (width, 1))
    for x in range(width):
        u = (x + 0.5) / width * 2.0 - 1.0
        normal = math.sqrt(max(0.0, 1.0 - u * u))
        diffuse = max(0.0, 0.35 + 0.65 * (normal * 0.8 - u * 0.45))
        spec = math.exp(-((u + 0.42) / 0.09) ** 2)
        v = min(255, int(255 * min(1.0, diffuse) + 120 * spec))
        strip.putpixel((x, 0), (v, v, v))
    return strip.resize((width, height), Image.NEAREST)


def _wrap(c, font_path, width, height):
    """The flat label printed around the can, before lighting."""
    s = SUPERSAMPLE
    wrap = Image.new("RGB", (width * s, height * s), c["body"])
    draw = ImageDraw.Draw(wrap)
    band_top, band_bottom = int(0.22 * height * s), int(0.86 * height * s)
    draw.rectangle([0, band_top, width * s, band_bottom], fill=c["band"])
    for y in (band_top - 26 * s, band_bottom + 14 * s):
        draw.rectangle([0, y, width * s, y + 10 * s], fill=c["light"])
    # A crushed waveform printed under the name.
    points = []
    for i in range(0, width * s + 1, 4 * s):
        v = round(math.sin(i / (width * s) * math.pi * 4) * 3) / 3
        points += [(i, band_bottom - 70 * s + v * 34 * s), (i + 4 * s, band_bottom - 70 * s + v * 34 * s)]
    draw.line(points, fill=c["text"], width=5 * s)

    name = Image.new("L", (height * s, width * s), 0)
    name_draw = ImageDraw.Draw(name)
    font = ImageFont.truetype(font_path, int(0.62 * width * s))
    box = name_draw.textbbox((0, 0), "VORLASH", font=font)
    tx = (band_top + band_bottom - 110 * s) // 2 - (box[2] - box[0]) // 2 - box[0]
    ty = (width * s - (box[3] - box[1])) // 2 - box[1]
    name_draw.text((height * s - tx - (box[2] - box[0]), ty), "VORLASH", font=font, fill=255)
    wrap.paste(c["text"], (0, 0), name.rotate(90, expand=True))
    return wrap.resize((width, height), Image.LANCZOS)


def _dents(img, t, c):
    """Dark hollows with a lit rim, each appearing at its own amount and deepening."""
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    w, h = img.size
    for j in range(DENTS):
        start = 0.08 + 0.11 * j
        if t <= start:
            continue
        depth = min(1.0, (t - start) / 0.3)
        x = w * (0.2 + 0.6 * ((j * 0.618 + 0.3) % 1.0))
        y = h * (0.1 + 0.8 * ((j * 0.382 + 0.15) % 1.0))
        rx, ry = w * (0.12 + 0.05 * (j % 3)) * depth, h * 0.035 * (0.6 + depth)
        draw.ellipse([x - rx, y - ry, x + rx, y + ry], fill=with_alpha(c["dark"], 130 * depth))
        draw.arc([x - rx, y - ry + 3, x + rx, y + ry + 3], 200, 340, fill=with_alpha(c["light"], 200 * depth), width=3)
    out = img.convert("RGBA")
    out.alpha_composite(layer.filter(ImageFilter.GaussianBlur(2)))
    return out


def _clean_body(c, font_path):
    width, height = BODY_WIDTH, BODY_BOTTOM - BODY_TOP
    lit = ImageChops.multiply(_wrap(c, font_path, width, height), _shading(width, height, c))
    return lit


def _lid(c):
    """The top: rim, lid and tab, drawn on its own so the crush can tilt it."""
    s = SUPERSAMPLE
    w, h = (BODY_WIDTH + 8) * s, LID_HEIGHT * 2 * s
    lid = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(lid)
    draw.ellipse([0, 0, w - 1, h - 1], fill=with_alpha(c["metal"], 255))
    inset = 14 * s
    draw.ellipse([inset, inset // 2, w - inset, h - inset], fill=with_alpha(c["metal_dark"], 255))
    draw.rounded_rectangle([w * 0.38, h * 0.3, w * 0.62, h * 0.55], radius=8 * s, outline=with_alpha(c["metal"], 255), width=5 * s)
    return lid.resize((w // s, h // s), Image.LANCZOS)


def _bottom(c):
    s = SUPERSAMPLE
    w, h = BODY_WIDTH * s, 40 * s
    base = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(base).ellipse([0, 0, w - 1, h - 1], fill=with_alpha(mix(c["body"], c["dark"], 0.6), 255))
    return base.resize((w // s, h // s), Image.LANCZOS)


def _band_factors():
    """How much each band gives way when fully crushed (deterministic, uneven)."""
    return [0.35 + 0.5 * ((k * 0.754877 + 0.2) % 1.0) for k in range(BANDS)]


def frame(palette, font_path, index):
    t = index / (FRAMES - 1)
    c = _colours(palette)
    body = _dents(_clean_body(c, font_path), t, c)
    img = Image.new("RGBA", SIZE, (0, 0, 0, 0))

    base = _bottom(c)
    img.alpha_composite(base, (CENTRE_X - base.width // 2, BODY_BOTTOM - base.height // 2))

    # The body folds like an accordion: each band is squashed by its own factor, pushed
    # sideways and bulged or pinched, with a crease shadow between bands.
    band_h = body.height / BANDS
    y = float(BODY_BOTTOM)
    creases = Image.new("RGBA", SIZE, (0, 0, 0, 0))
    crease = ImageDraw.Draw(creases)
    top_offset = 0
    for k in reversed(range(BANDS)):
        part = body.crop((0, int(round(k * band_h)), body.width, int(round((k + 1) * band_h))))
        squash = 1.0 - t * _band_factors()[k]
        new_h = max(2, int(round(part.height * squash)))
        bulge = 1.0 + t * (0.24 if k % 2 else -0.08)
        new_w = int(round(body.width * bulge))
        offset = int(round(t * 14 * math.sin(k * 1.9 + 0.5)))
        part = part.resize((new_w, new_h), Image.BILINEAR)
        if k % 2 == 0 and t > 0:
            alpha = part.getchannel("A")
            part = Image.blend(part, Image.new("RGBA", part.size, with_alpha(c["dark"], 255)), 0.35 * t)
            part.putalpha(alpha)
        y -= new_h
        img.alpha_composite(part, (CENTRE_X - new_w // 2 + offset, int(round(y))))
        if t > 0:
            crease.line([(CENTRE_X - new_w // 2 + offset + 4, int(y)), (CENTRE_X + new_w // 2 + offset - 4, int(y))],
                        fill=with_alpha(c["dark"], int(200 * t ** 1.3)), width=2)
        top_offset = offset

    img.alpha_composite(creases)
    lid = _lid(c).rotate(-14 * t, resample=Image.BICUBIC, expand=True)
    img.alpha_composite(lid, (CENTRE_X - lid.width // 2 + top_offset, int(round(y)) - lid.height // 2))

    keys = (c["dark"], c["body"], c["band"], c["light"], c["text"], c["metal"], c["metal_dark"])
    img = crush.reduce(img, t, keys, 8, 2)
    if t > 0.5:
        img.putalpha(img.getchannel("A").point(lambda a: 255 if a >= 128 else 0))
    return img


def jobs():
    for i in range(FRAMES):
        yield ("can", i, "can_%04d.png" % (i + 1))
