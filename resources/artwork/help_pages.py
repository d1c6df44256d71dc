"""The three help pages (4838 x 3628, RGBA): drawn over the whole window, they veil it,
leave the explained controls lit and label them in the display face.

Places are in pixels of the default 1280 x 960 window, computed from its layout in the
window's own units (w = 1 % of the width, h = 1 % of the height)."""
from PIL import Image, ImageDraw, ImageFont

from palette import with_alpha

SIZE = (4838, 3628)
WINDOW = (1280, 960)
W, H = WINDOW[0] / 100.0, WINDOW[1] / 100.0
ROW = 10 * W
SMALL = 1.875 * W


def box(x, y, width, height):
    return (x, y, x + width, y + height)


def union(*boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def row_y(k, y):
    return y + ROW * k


# The window's areas that the pages explain.
KNOBS_ROW0 = union(box(3.5 * W, 8.7 * H + 0.5 * W, 9 * W, 9 * W), box(15.5 * W, 8.7 * H + 0.5 * W, 9 * W, 9 * W))
BYPASS_ROW0 = box(13.0625 * W, 7.2 * H + 4.0625 * W, SMALL, SMALL)
VIEW_ROW0 = box(13.0625 * W, 7.7 * H + 5.9375 * W, SMALL, SMALL)
AUTO_GAIN_ROW1 = box(13.0625 * W, 8.2 * H + 17.8125 * W, SMALL, SMALL)
LFO_BUTTONS_ROW2 = union(box(24.7 * W, row_y(2, 7.2 * H + 4.0625 * W), SMALL, SMALL),
                         box(24.7 * W, row_y(2, 8.1 * H + 7.8125 * W), SMALL, SMALL))
PANEL_ROW3 = box(28 * W, row_y(3, 9.5 * H), 20 * W, 10 * W)
GRASK_LFO = union(box(24.7 * W, 100 * H - 11.5 * H + 1.8125 * W, SMALL, SMALL),
                  box(24.7 * W, 100 * H - 11.25 * H + 5.9625 * W, SMALL, SMALL))
SPEED = box(3 * W, 100 * H - 10 * H + 1 * W, 20 * W, 2.5 * H + 3.5 * W)
GATE = box(28 * W, 100 * H - 10 * H + 1 * W, 20 * W, 2.5 * H + 3.5 * W)

QUANT_PASS = union(box(61.45 * W, 2.16 * H, 5.25 * W, 3.04 * H), box(67.3 * W, 2.16 * H, 5.25 * W, 3.04 * H))
GRASK = box(59.5 * W, 7.7 * H, 15 * W, 15 * W)
MIX = box(82 * W, 7.7 * H, 15 * W, 15 * W)
ALGORITHMS = union(box(61.3125 * W, 11.2 * H + 15 * W, 5.4375 * W, 2.5 * H),
                   box(67.25 * W, 11.2 * H + 15 * W + 9 * H, 5.4375 * W, 2.5 * H))
SLEW_AA = union(box(61.3625 * W, 11.7 * H + 25 * W, 7 * W, 3.8 * H), box(68.3625 * W, 11.7 * H + 25 * W, 4.075 * W, 3.8 * H))
OUTPUT = union(box(86.225 * W, 9.7 * H + 15 * W, 10.125 * W, 10.125 * W), box(83.597 * W, 25 * W - 2.792 * H, 2.25 * W, 12.6 * H))
MASTER_SWITCHES = box(83.875 * W, 11.7 * H + 25 * W, 3 * 3.75 * W, 3.8 * H)
SCOPE = box(49 * W, 0, 10 * W, 100 * H)

PATCH_NAME = box(4.95 * W, 1.7 * H, 18.05 * W, 3.8 * H)
DICE = box(24.5 * W, 1.7 * H, 3.8 * H, 3.8 * H)
INIT_SAVE_LOAD = box(28.3 * W, 1.7 * H, 41.6333 * W + 6.0667 * W - 28.3 * W, 3.8 * H)
RESYNC = box(34.9667 * W + 3.0333 * W - 1.9 * H, 6.25 * H, 3.8 * H, 2.09 * H)
ROUTE = box(11 * W, 7 * H, 6 * W, 2.5 * H)
DELAY_MIX = (box(59.9 * W, 17.5 * H + 25 * W, 10.125 * W, 10.125 * W), box(86.225 * W, 17.5 * H + 25 * W, 10.125 * W, 10.125 * W))
DELAY_TIME = (box(61.5875 * W, 18.5 * H + 35.125 * W, 6.75 * W, 12.5 * H + 0.6 * W),
              box(58.4 * W, 15.3 * H + 35.125 * W, 3.375 * W, 3.375 * W),
              box(87.9125 * W, 18.5 * H + 35.125 * W, 6.75 * W, 12.5 * H + 0.6 * W))
SLOW_LINK = (box(61.5875 * W, 31.5 * H + 35.725 * W, 6.75 * W, 3.8 * H), box(87.9125 * W, 31.5 * H + 35.725 * W, 6.75 * W, 3.8 * H))
WIDTH = box(61.5875 * W, 35.6 * H + 35.725 * W, 6.75 * W, 3 * W)
FREEZE = box(88.75625 * W, 37.8 * H + 35.725 * W, 5.0625 * W, 5.0625 * W)
SETTINGS_HELP = union(box(98.5 * W - 7.6 * H, 94 * H, 3.8 * H, 3.8 * H), box(99 * W - 3.8 * H, 94 * H, 3.8 * H, 3.8 * H))

# Each page: title, and callouts of (lit areas, text, where the label's centre sits).
PAGES = [
    ("1 / 3  THE EFFECT ROWS", (77 * W, 50 * H), [
        ([KNOBS_ROW0], "EACH ROW: TWO EFFECTS, KNOBS OF THE ONE IN VIEW", (24 * W, 23.5 * H)),
        ([BYPASS_ROW0], "SWITCH THE EFFECT ON OR OFF", (14 * W, 5.3 * H)),
        ([VIEW_ROW0], "T: SHOW THE ROW'S OTHER EFFECT", (8.5 * W, 28.5 * H)),
        ([AUTO_GAIN_ROW1], "G: AUTO GAIN", (8 * W, 38.6 * H)),
        ([LFO_BUTTONS_ROW2], "LFO: TARGET, FREE RATE, EDIT", (13 * W, 47 * H)),
        ([PANEL_ROW3], "DRAG IN A PANEL TO SHAPE ITS LFO", (38 * W, 72.5 * H)),
        ([GRASK_LFO], "K: LFO ON THE CRUSH", (34 * W, 82.5 * H)),
        ([SPEED, GATE], "WOW + CHORUS SPEED, GATE", (25.5 * W, 88.3 * H)),
    ]),
    ("2 / 3  CRUSH AND OUTPUT", (24 * W, 40 * H), [
        ([GRASK], "GRASK: HOW HARD IT CRUSHES", (67 * W, 31.5 * H)),
        ([QUANT_PASS], "QUANTIZE GRASK, BYPASS ALL", (40 * W, 3.7 * H)),
        ([ALGORITHMS], "EIGHT CRUSH ALGORITHMS", (50 * W, 45.5 * H)),
        ([SLEW_AA], "SLEW, ANTI-ALIAS", (67 * W, 50 * H)),
        ([MIX], "MIX: DRY AGAINST CRUSHED", (89.5 * W, 11 * H)),
        ([OUTPUT], "OUTPUT LEVEL AND METER", (90 * W, 53.5 * H)),
        ([MASTER_SWITCHES], "LIMITER, AUTO GAIN, OVERSAMPLE", (88 * W, 59 * H)),
        ([SCOPE], "OUTPUT SCOPE", (40 * W, 50 * H)),
    ]),
    ("3 / 3  PATCHES, DELAY, SETTINGS", (27 * W, 55 * H), [
        ([PATCH_NAME], "BROWSE AND NAME PATCHES", (22 * W, 12.5 * H)),
        ([DICE], "RANDOM PATCH, RIGHT-CLICK: MUTATE", (33 * W, 19.5 * H)),
        ([INIT_SAVE_LOAD], "INIT, SAVE, LOAD", (55 * W, 3.6 * H)),
        ([RESYNC], "RESYNC LFOS TO THE TEMPO", (45 * W, 12.5 * H)),
        ([ROUTE], "ORDER OF THE EFFECT CHAIN", (8 * W, 12.5 * H)),
        (list(DELAY_MIX), "DELAY MIX, LEFT AND RIGHT", (78 * W, 44 * H)),
        (list(DELAY_TIME), "DELAY TIME: STEPS, OR FREE WITH F", (78.5 * W, 57 * H)),
        (list(SLOW_LINK), "SLOW TIMES, LINKED CHANNELS", (78 * W, 82.5 * H)),
        ([WIDTH, FREEZE], "WIDTH, FREEZE THE DELAY", (62 * W, 96.5 * H)),
        ([SETTINGS_HELP], "SETTINGS, HELP", (80 * W, 95.5 * H)),
    ]),
]


def _scale(points):
    sx, sy = SIZE[0] / WINDOW[0], SIZE[1] / WINDOW[1]
    return [(x * sx, y * sy) for x, y in points]


def _nearest_on_box(b, point):
    return (min(max(point[0], b[0]), b[2]), min(max(point[1], b[1]), b[3]))


def page(palette, font_path, index):
    title, title_at, callouts = PAGES[index]
    k = SIZE[0] / WINDOW[0]
    accent, text, ink = palette["accentBright"], palette["textBright"], palette["bgDark"]

    img = Image.new("RGBA", SIZE, with_alpha(ink, 120))
    draw = ImageDraw.Draw(img)
    pad = 3 * k

    def scaled_box(b):
        (x0, y0), (x1, y1) = _scale([(b[0], b[1]), (b[2], b[3])])
        return (x0 - pad, y0 - pad, x1 + pad, y1 + pad)

    lit = [scaled_box(b) for areas, _, _ in callouts for b in areas]
    for b in lit:
        draw.rounded_rectangle(b, radius=6 * k, fill=with_alpha(accent, 28))
    for b in lit:
        draw.rounded_rectangle(b, radius=6 * k, outline=with_alpha(accent, 255), width=int(2.5 * k))

    font = ImageFont.truetype(font_path, int(17 * k))
    title_font = ImageFont.truetype(font_path, int(30 * k))

    def label(at, words, face, border):
        cx, cy = _scale([at])[0]
        l, t, r, b = draw.textbbox((0, 0), words, font=face)
        tw, th = r - l, b - t
        m = 7 * k
        frame = (cx - tw / 2 - m, cy - th / 2 - m, cx + tw / 2 + m, cy + th / 2 + m)
        draw.rounded_rectangle(frame, radius=5 * k, fill=with_alpha(ink, 235), outline=with_alpha(border, 255), width=int(1.5 * k))
        draw.text((cx - tw / 2 - l, cy - th / 2 - t), words, font=face, fill=with_alpha(text, 255))
        return frame

    for areas, words, at in callouts:
        centre = _scale([at])[0]
        for b in areas:
            start = _nearest_on_box(scaled_box(b), centre)
            draw.line([start, centre], fill=with_alpha(accent, 255), width=int(2 * k))
            draw.ellipse([start[0] - 4 * k, start[1] - 4 * k, start[0] + 4 * k, start[1] + 4 * k], fill=with_alpha(accent, 255))
    for areas, words, at in callouts:
        label(at, words, font, accent)

    hint = "CLICK FOR THE NEXT PAGE" if index < len(PAGES) - 1 else "CLICK TO CLOSE HELP"
    frame = label(title_at, title, title_font, palette["accentMagenta"])
    below = (title_at[0], (frame[3] / k) + 14)
    label(below, hint, font, palette["accentMagenta"])
    return img


def jobs():
    for i in range(len(PAGES)):
        yield ("help_pages", i, "help%d.png" % (i + 1))
