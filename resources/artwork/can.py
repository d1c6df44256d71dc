"""The "can" animation (60 frames, 320 x 900, RGBA): the product's drinks can, standing
whole in frame 1 and crumpled under a press by the last. The can is drawn once; each frame
folds it. Rings of the wall give way one after another, their creases running round the can
at a slant, each fold bulging out and shading from lit to dark, while the lid, strong at its
rim, is pushed down and tilted. The picture also loses a little sample rate and bit depth,
as the sound does."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

import crush
from palette import mix, with_alpha

SIZE = (320, 900)
FRAMES = 60
SUPERSAMPLE = 2

CENTRE_X = 160
FLOOR = 860            # where the can stands
WIDTH = 226            # the body's diameter
HEIGHT = 436           # from the lid's seam to the floor
NECK = 38              # the shoulder narrowing to the lid
NECK_SHARE = 0.80      # the lid's diameter over the body's
FOOT = 16              # the rounded foot
FOOT_SHARE = 0.90
TILT = 0.2             # height over width of the lid seen from a little above

FOLDS = 7              # rings of the wall that give way
COLUMN = 2             # width of the strips the wall is folded in
BULGE_ROOM = 24        # room beside the wall for the folds to bulge into
LARGEST_BLOCK = 3      # the picture's sample-rate reduction at full crush
FEWEST_LEVELS = 6      # and its bit-depth reduction


def _golden(k, offset=0.0):
    """A deterministic, evenly spread 0..1 value per index."""
    return (k * 0.618034 + offset) % 1.0


def _smooth(u):
    u = min(1.0, max(0.0, u))
    return u * u * (3.0 - 2.0 * u)


def _colours(p):
    return dict(
        dark=p["bgDark"], body=p["accentDark"], band=p["accentMagenta"], light=p["accentBright"],
        text=p["textBright"], metal=mix(p["textDim"], p["textBright"], 0.35), metal_dark=p["bgRaised"])


def _lighting(width):
    """Aluminium under a soft light: dark rims, a broad sheen left of centre and a narrow
    reflection on the right. Returns (diffuse, specular) strips, width x 1, grey."""
    diffuse, specular = Image.new("L", (width, 1)), Image.new("L", (width, 1))
    for x in range(width):
        u = (x + 0.5) / width * 2.0 - 1.0
        normal = math.sqrt(max(0.0, 1.0 - u * u))
        light = 0.28 + 0.72 * min(1.0, max(0.0, normal * 0.85 - u * 0.35))
        shine = 0.85 * math.exp(-((u + 0.45) / 0.13) ** 2) + 0.45 * math.exp(-((u - 0.58) / 0.05) ** 2)
        diffuse.putpixel((x, 0), int(255 * light))
        specular.putpixel((x, 0), int(255 * min(1.0, shine)))
    return diffuse, specular


def _label(c, font_path, width, height):
    """The flat print around the wall, before lighting: metal neck and foot, the colour body,
    the name running up the can and a crushed waveform under it."""
    s = SUPERSAMPLE
    img = Image.new("RGB", (width * s, height * s), c["metal"])
    draw = ImageDraw.Draw(img)
    top, bottom = (NECK + 6) * s, (height - FOOT - 4) * s
    draw.rectangle([0, top, width * s, bottom], fill=c["body"])
    band_top, band_bottom = top + int(0.10 * (bottom - top)), bottom - int(0.08 * (bottom - top))
    draw.rectangle([0, band_top, width * s, band_bottom], fill=c["band"])
    for y in (band_top - 12 * s, band_bottom + 5 * s):
        draw.rectangle([0, y, width * s, y + 5 * s], fill=c["light"])

    wave_y = band_bottom - 46 * s
    points = []
    for i in range(0, width * s + 1, 4 * s):
        v = round(math.sin(i / (width * s) * math.pi * 4) * 3) / 3
        points += [(i, wave_y + v * 22 * s), (i + 4 * s, wave_y + v * 22 * s)]
    draw.line(points, fill=c["text"], width=4 * s)

    # The name, turned to read up the can, as large as the band allows.
    room = (wave_y - 34 * s - band_top - 16 * s, int(0.5 * width * s))
    probe = ImageFont.truetype(font_path, 100 * s)
    box = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), "VORLASH", font=probe)
    size = int(100 * s * min(room[0] / (box[2] - box[0]), room[1] / (box[3] - box[1])))
    font = ImageFont.truetype(font_path, size)
    name = Image.new("L", (room[0], room[1]), 0)
    name_draw = ImageDraw.Draw(name)
    box = name_draw.textbbox((0, 0), "VORLASH", font=font)
    name_draw.text(((room[0] - (box[2] - box[0])) // 2 - box[0], (room[1] - (box[3] - box[1])) // 2 - box[1]),
                   "VORLASH", font=font, fill=255)
    turned = name.rotate(90, expand=True)
    img.paste(c["text"], ((width * s - turned.width) // 2, band_top + 16 * s), turned)
    return img.resize((width, height), Image.LANCZOS)


def _half_width(y):
    """Half the wall's width at a row, from the seam (0) to the floor (HEIGHT)."""
    if y < NECK:
        return WIDTH / 2 * (NECK_SHARE + (1.0 - NECK_SHARE) * _smooth(y / NECK))
    if y > HEIGHT - FOOT:
        return WIDTH / 2 * (1.0 - (1.0 - FOOT_SHARE) * _smooth((y - HEIGHT + FOOT) / FOOT))
    return WIDTH / 2


def _wall(c, font_path):
    """The lit wall, its rows narrowed to the can's outline (neck and foot)."""
    flat = _label(c, font_path, WIDTH, HEIGHT)
    diffuse, specular = _lighting(WIDTH)
    lit = ImageChops.multiply(flat, diffuse.resize((WIDTH, HEIGHT)).convert("RGB"))
    lit = ImageChops.screen(lit, specular.resize((WIDTH, HEIGHT)).convert("RGB"))
    wall = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    for y in range(HEIGHT):
        half = _half_width(y + 0.5)
        row = lit.crop((0, y, WIDTH, y + 1)).resize((max(1, int(round(2 * half))), 1), Image.BILINEAR)
        wall.paste(row.convert("RGBA"), (int(round(WIDTH / 2 - half)), y))
    return wall


def _lid(c):
    """The top seen from a little above: the seam, the sunken lid, the rivet, the pull ring
    lying back and the scored mouth in front of it."""
    s = SUPERSAMPLE * 2
    d = int(WIDTH * NECK_SHARE) + 6
    top = Image.new("RGBA", (d * s, d * s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(top)
    full = d * s

    def box(cx, cy, rx, ry):
        return [cx * full - rx * full, cy * full - ry * full, cx * full + rx * full, cy * full + ry * full]

    draw.ellipse(box(0.5, 0.5, 0.5, 0.5), fill=with_alpha(c["metal"], 255))
    draw.ellipse(box(0.5, 0.5, 0.455, 0.455), fill=with_alpha(mix(c["metal_dark"], c["metal"], 0.45), 255))
    draw.ellipse(box(0.5, 0.52, 0.43, 0.43), fill=with_alpha(mix(c["metal_dark"], c["metal"], 0.25), 255))
    # The scored mouth, towards the viewer.
    draw.rounded_rectangle(box(0.5, 0.69, 0.13, 0.11), radius=0.1 * full, outline=with_alpha(c["metal_dark"], 255), width=2 * s)
    # The ring, lying back from the rivet, with its finger hole.
    draw.rounded_rectangle(box(0.5, 0.4, 0.11, 0.19), radius=0.1 * full, fill=with_alpha(c["metal"], 255))
    draw.rounded_rectangle(box(0.5, 0.33, 0.065, 0.085), radius=0.06 * full, fill=with_alpha(c["metal_dark"], 255))
    draw.ellipse(box(0.5, 0.52, 0.035, 0.035), fill=with_alpha(mix(c["metal"], c["text"], 0.5), 255))
    # Light along the front of the seam.
    draw.arc(box(0.5, 0.5, 0.49, 0.49), 20, 160, fill=with_alpha(c["text"], 255), width=3 * s)
    return top.resize((d, max(2, int(round(d * TILT)))), Image.LANCZOS)


def _floor_shadow(c, width):
    shadow = Image.new("RGBA", SIZE, (0, 0, 0, 0))
    h = width * TILT
    ImageDraw.Draw(shadow).ellipse([CENTRE_X - width * 0.62, FLOOR - h * 0.45, CENTRE_X + width * 0.62, FLOOR + h * 0.55],
                                   fill=with_alpha(c["dark"], 150))
    return shadow.filter(ImageFilter.GaussianBlur(6))


def _fold_amounts(t):
    """How far each ring has given way at amount t: the top rings first, each at its own
    pace and up to its own depth."""
    amounts = []
    for k in range(FOLDS):
        start = 0.55 * (k + 0.6 * _golden(k, 0.3)) / FOLDS
        depth = 0.62 + 0.22 * _golden(k, 0.7)
        amounts.append(depth * _smooth((t - start) / 0.42))
    return amounts


def _fold_shading(amount, height):
    """Down one fold: the upper face turning to the light up to the ridge, then the face
    turned away, darkest in the crease. Returns (light, dark) strips, COLUMN x height."""
    light, dark = Image.new("L", (1, 5)), Image.new("L", (1, 5))
    light.putdata([0, int(40 * amount), int(110 * amount), 0, 0])
    dark.putdata([int(60 * amount), 0, 0, int(70 * amount), int(190 * amount)])
    return (light.resize((COLUMN, height), Image.BILINEAR), dark.resize((COLUMN, height), Image.BILINEAR))


def _crumple(wall, t, c):
    """The wall folded at amount t, its foot on the floor. Returns the picture, the top's
    height at the can's centre and the slope of the pressed top."""
    amounts = _fold_amounts(t)
    straight = HEIGHT - NECK - FOOT
    ring = straight / FOLDS
    neck = NECK * (1.0 - 0.35 * _smooth((t - 0.6) / 0.4))
    slope = 0.16 * _smooth(t / 0.8) * math.sin(2.1)
    total = neck + FOOT + sum(ring * (1.0 - a) for a in amounts)

    out = Image.new("RGBA", (WIDTH + 2 * BULGE_ROOM, int(HEIGHT + WIDTH * abs(slope) + 2)), (0, 0, 0, 0))
    lights = Image.new("L", out.size, 0)
    darks = Image.new("L", out.size, 0)
    base = out.height
    for x0 in range(0, WIDTH, COLUMN):
        x = x0 + BULGE_ROOM
        u = (x0 + COLUMN / 2) / WIDTH
        # Each crease runs round the can at a slant: the folds are deeper on one side.
        heights = []
        for k, a in enumerate(amounts):
            slant = 0.85 * math.sin(2 * math.pi * (u * (0.6 + _golden(k)) + _golden(k, 0.2)))
            heights.append(ring * max(0.03, 1.0 - a * (1.0 + slant)))
        wanted = total - neck - FOOT + slope * (u - 0.5) * WIDTH
        scale = wanted / sum(heights)
        heights = [h * scale for h in heights]

        y = float(base)
        pieces = [(HEIGHT - FOOT, HEIGHT, FOOT, None)]
        pieces += [(NECK + k * ring, NECK + (k + 1) * ring, heights[k], amounts[k]) for k in reversed(range(FOLDS))]
        pieces.append((0, NECK, neck, None))
        for src_top, src_bottom, dest_h, amount in pieces:
            top = y - dest_h
            y0, y1 = int(round(top)), int(round(y))
            if y1 > y0:
                part = wall.crop((x0, int(src_top), x0 + COLUMN, int(math.ceil(src_bottom))))
                out.paste(part.resize((COLUMN, y1 - y0), Image.BILINEAR), (x, y0))
                if amount:
                    light, dark = _fold_shading(amount, y1 - y0)
                    lights.paste(light, (x, y0))
                    darks.paste(dark, (x, y0))
            y = top

    alpha = out.getchannel("A")
    shaded = Image.composite(Image.new("RGBA", out.size, with_alpha(c["dark"], 255)), out, darks)
    shaded = Image.composite(Image.new("RGBA", out.size, with_alpha(c["text"], 255)), shaded, lights)
    shaded.putalpha(alpha)
    return _bulge(shaded, amounts, ring, base, neck), base - total, slope


def _bulge(img, amounts, ring, base, neck):
    """Each fold pushes the wall out at its ridge and pinches it at its crease."""
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    y = base - FOOT
    bounds = []
    for k in reversed(range(FOLDS)):
        h = ring * (1.0 - amounts[k])
        bounds.append((y - h, y, amounts[k]))
        y -= h
    for row in range(img.height):
        widen = 1.0
        for top, bottom, amount in bounds:
            if top <= row < bottom and bottom > top:
                v = (row - top) / (bottom - top)
                widen = 1.0 + amount * (0.16 * math.sin(math.pi * v) ** 2 - 0.03)
        line = img.crop((BULGE_ROOM, row, BULGE_ROOM + WIDTH, row + 1))
        w = int(round(WIDTH * widen))
        out.alpha_composite(line.resize((w, 1), Image.BILINEAR), ((img.width - w) // 2, row))
    return out


def frame(palette, font_path, index):
    t = index / (FRAMES - 1)
    c = _colours(palette)
    img = _floor_shadow(c, WIDTH * (1.0 + 0.12 * t))

    wall, top_y, slope = _crumple(_wall(c, font_path), t, c)
    img.alpha_composite(wall, (CENTRE_X - wall.width // 2, FLOOR - wall.height))

    lid = _lid(c)
    tilted = lid.rotate(-math.degrees(math.atan(slope)), resample=Image.BICUBIC, expand=True)
    lid_centre_y = FLOOR - wall.height + top_y
    img.alpha_composite(tilted, (CENTRE_X - tilted.width // 2, int(round(lid_centre_y - tilted.height / 2))))

    keys = (c["dark"], c["body"], c["band"], c["light"], c["text"], c["metal"], c["metal_dark"])
    return crush.reduce(img, t, keys, LARGEST_BLOCK, FEWEST_LEVELS)


def jobs():
    for i in range(FRAMES):
        yield ("can", i, "can_%04d.png" % (i + 1))
