"""The three help pages (4838 x 3628, RGBA): drawn over the whole window, they veil it,
leave the explained controls lit and label them in the display face.

The lit areas are the controls' own rectangles in the default 1280 x 960 window, taken from
the editor's layout table; the labels sit in the window's units (w = 1 % of the width,
h = 1 % of the height)."""
from PIL import Image, ImageDraw, ImageFont

from palette import with_alpha
from window_layout import WINDOW, box, union

SIZE = (4838, 3628)
W, H = WINDOW[0] / 100.0, WINDOW[1] / 100.0

# The window's areas that the pages explain.
KNOBS_ROW0 = union("noiseKnob", "widthKnob")
BYPASS_ROW0 = box("noiseWidthBypassButton")
VIEW_ROW0 = box("noiseTremoloViewButton")
AUTO_GAIN_ROW1 = box("saturationAutoGainButton")
LFO_BUTTONS_ROW2 = union("highpassLfoModeButton", "highpassLfoFreeButton", "highpassLfoEditButton")
PANEL_ROW3 = box("lowpassPanel")
GRASK_LFO = union("graskLfoViewButton", "graskLfoFreeButton", "graskLfoEditButton")
SPEED = union("speedLabel", "speedSlider")
GATE = union("gateLabel", "gateSlider")

QUANT_PASS = union("quantizeButton", "bypassAllButton")
GRASK = box("graskKnob")
MIX = box("mixKnob")
ALGORITHMS = union(*["algorithmButtons[%d]" % i for i in range(8)])
SLEW_AA = union("slewSlider", "antiAliasButton")
OUTPUT = union("outputKnob", "vuMeter")
MASTER_SWITCHES = union("limiterButton", "autoGainButton", "oversampleButton")
SCOPE = box("outputScope")

PATCH_NAME = union("prevPatchButton", "patchNameEditor", "nextPatchButton")
DICE = box("randomButton")
INIT_SAVE_LOAD = union("initButton", "saveButton", "loadButton")
RESYNC = box("resyncButton")
ROUTE = box("routeButton")
DELAY_MIX = (box("delayMixLeftKnob"), box("delayMixRightKnob"))
DELAY_TIME = (box("delayTimeLeftSlider"), box("delayFreeButton"), box("delayTimeRightSlider"))
SLOW_LINK = (box("slowDelayButton"), box("linkButton"))
WIDTH = box("delayWidthSlider")
FREEZE = box("freezeButton")
SETTINGS_HELP = union("settingsButton", "helpButton")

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
