"""The icons: clean light shapes on transparency, drawn supersampled. The look-and-feels
may tint them, so each reads by its outline alone; holes are cut, not painted."""
import math

from PIL import Image, ImageDraw

SUPERSAMPLE = 4
CLEAR = (0, 0, 0, 0)


class Canvas:
    """A supersampled drawing surface in the icon's own pixel units."""

    def __init__(self, size, ink):
        self.size = size
        self.ink = tuple(ink) + (255,)
        self.img = Image.new("RGBA", (size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE), CLEAR)
        self.draw = ImageDraw.Draw(self.img)

    def _xy(self, points):
        return [(x * SUPERSAMPLE, y * SUPERSAMPLE) for x, y in points]

    def _box(self, box):
        return [v * SUPERSAMPLE for v in box]

    def polygon(self, points, cut=False):
        self.draw.polygon(self._xy(points), fill=CLEAR if cut else self.ink)

    def ellipse(self, box, cut=False, outline=0):
        if outline:
            self.draw.ellipse(self._box(box), outline=CLEAR if cut else self.ink, width=int(outline * SUPERSAMPLE))
        else:
            self.draw.ellipse(self._box(box), fill=CLEAR if cut else self.ink)

    def rounded(self, box, radius, cut=False, outline=0):
        kwargs = dict(radius=radius * SUPERSAMPLE)
        if outline:
            kwargs.update(outline=CLEAR if cut else self.ink, width=int(outline * SUPERSAMPLE))
        else:
            kwargs.update(fill=CLEAR if cut else self.ink)
        self.draw.rounded_rectangle(self._box(box), **kwargs)

    def line(self, points, width, cut=False):
        self.draw.line(self._xy(points), fill=CLEAR if cut else self.ink, width=int(width * SUPERSAMPLE), joint="curve")
        r = width / 2
        for x, y in (points[0], points[-1]):
            self.ellipse((x - r, y - r, x + r, y + r), cut=cut)

    def result(self):
        return self.img.resize(self.size, Image.LANCZOS)


def rotated(points, angle, centre):
    cx, cy = centre
    ca, sa = math.cos(angle), math.sin(angle)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in points]


def dice(ink):
    c = Canvas((256, 256), ink)
    c.rounded((20, 20, 236, 236), 44)
    for x, y in ((70, 70), (186, 70), (128, 128), (70, 186), (186, 186)):
        c.ellipse((x - 22, y - 22, x + 22, y + 22), cut=True)
    # Grey and alpha: the look-and-feel tints it, so one light grey carries the shape.
    return c.result().convert("LA")


def edit(ink):
    """A pencil across the diagonal: a sharpened point, a thick shaft, a gap, the eraser.
    Bold enough to stay a pencil at nine pixels."""
    c = Canvas((756, 756), ink)
    centre, angle = (378, 378), math.radians(-45)
    top, bottom = 268, 488
    c.polygon(rotated([(14, 378), (150, top), (150, bottom)], angle, centre))
    c.polygon(rotated([(178, top), (590, top), (590, bottom), (178, bottom)], angle, centre))
    c.polygon(rotated([(626, top), (728, top), (728, bottom), (626, bottom)], angle, centre))
    return c.result()


def eye(ink):
    c = Canvas((742, 406), ink)
    outer = [(371 + 350 * math.cos(a), 203 - 190 * math.sin(a) * abs(math.sin(a)) ** 0.25)
             for a in [i * math.pi / 60 for i in range(121)]]
    c.polygon(outer)
    inner = [(371 + 300 * math.cos(a), 203 - 150 * math.sin(a) * abs(math.sin(a)) ** 0.25)
             for a in [i * math.pi / 60 for i in range(121)]]
    c.polygon(inner, cut=True)
    c.ellipse((371 - 120, 203 - 120, 371 + 120, 203 + 120))
    c.ellipse((371 - 50, 203 - 50, 371 + 50, 203 + 50), cut=True)
    c.ellipse((395, 130, 435, 170), cut=True)
    return c.result()


def file(ink):
    c = Canvas((756, 756), ink)
    fold = 170
    c.polygon([(150, 60), (606 - fold, 60), (606, 60 + fold), (606, 696), (150, 696)])
    c.polygon([(606 - fold + 30, 60), (606, 60), (606, 60 + fold - 30)], cut=True)
    c.polygon([(606 - fold, 60 + 34), (606 - fold, 60 + fold), (606 - 34, 60 + fold)], cut=True)
    for k, y in enumerate(range(330, 640, 80)):
        c.rounded((220, y, 536 - (k % 2) * 90, y + 34), 17, cut=True)
    return c.result()


def folder(ink):
    c = Canvas((756, 756), ink)
    c.rounded((60, 150, 330, 280), 40)
    c.rounded((60, 210, 696, 640), 48)
    c.rounded((60, 290, 696, 310), 10, cut=True)
    return c.result()


def freeze(ink):
    """A six-armed snowflake, the same under every sixth of a turn (the button rotates it)."""
    c = Canvas((756, 756), ink)
    centre = (378, 378)
    for k in range(6):
        a = math.radians(90 + 60 * k)
        def at(r, off=0.0):
            return (centre[0] + r * math.cos(a + off), centre[1] - r * math.sin(a + off))
        c.line([centre, at(330)], 44)
        for r, branch in ((150, 105), (240, 80)):
            base = at(r)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                c.line([base, (base[0] + branch * math.cos(b), base[1] - branch * math.sin(b))], 36)
    c.ellipse((378 - 70, 378 - 70, 378 + 70, 378 + 70))
    c.ellipse((378 - 26, 378 - 26, 378 + 26, 378 + 26), cut=True)
    return c.result()


def gear(ink):
    c = Canvas((474, 474), ink)
    centre, teeth = (237, 237), 8
    outline = []
    for k in range(teeth):
        base = 2 * math.pi * k / teeth
        for da, r in ((-0.2, 170), (-0.13, 222), (0.13, 222), (0.2, 170)):
            outline.append((centre[0] + r * math.cos(base + da), centre[1] + r * math.sin(base + da)))
        for i in range(1, 4):
            a = base + 0.2 + (2 * math.pi / teeth - 0.4) * i / 4
            outline.append((centre[0] + 170 * math.cos(a), centre[1] + 170 * math.sin(a)))
    c.polygon(outline)
    c.ellipse((237 - 78, 237 - 78, 237 + 78, 237 + 78), cut=True)
    return c.result()


def moon(ink):
    c = Canvas((256, 256), ink)
    c.ellipse((28, 28, 228, 228))
    c.ellipse((88, 6, 268, 186), cut=True)
    return c.result()


def sun(ink):
    c = Canvas((256, 256), ink)
    c.ellipse((128 - 58, 128 - 58, 128 + 58, 128 + 58))
    for k in range(8):
        a = 2 * math.pi * k / 8
        c.line([(128 + 82 * math.cos(a), 128 + 82 * math.sin(a)), (128 + 112 * math.cos(a), 128 + 112 * math.sin(a))], 20)
    return c.result()


ICONS = {"dice": dice, "edit": edit, "eye": eye, "file": file, "folder": folder,
         "freeze": freeze, "gear": gear, "moon": moon, "sun": sun}


def image(palette, name):
    return ICONS[name](palette["textBright"])


def jobs():
    for name in ICONS:
        yield ("icons", name, name + ".png")
