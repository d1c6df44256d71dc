"""The three help pages (4838 x 3628, RGBA): drawn over the whole window, they veil it,
leave the explained controls lit and label them in the display face, each label in a free
place of the window, clear of every control.

The lit areas are the controls' own rectangles in the default 1280 x 960 window, taken from
the editor's layout table; the labels sit in the window's units (w = 1 % of the width,
h = 1 % of the height)."""
from PIL import Image, ImageDraw, ImageFont

from palette import with_alpha
from window_layout import WINDOW, box, controls, union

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

# Each page: title and where it should sit, and callouts of (lit areas, text, where the label
# should sit). The labels take the free place nearest to where they should sit (`layout`):
# the window has little room between its controls, so most stand in a column beside the delay.
COLUMN_X = 1000
PAGES = [
    ("1 / 3  THE EFFECT ROWS", (COLUMN_X, 880), [
        ([KNOBS_ROW0], "EACH ROW: TWO EFFECTS,\nKNOBS OF THE ONE IN VIEW", (COLUMN_X, 480)),
        ([BYPASS_ROW0], "SWITCH THE EFFECT ON OR OFF", (COLUMN_X, 540)),
        ([VIEW_ROW0], "T: SHOW THE ROW'S\nOTHER EFFECT", (COLUMN_X, 580)),
        ([AUTO_GAIN_ROW1], "G: AUTO GAIN", (COLUMN_X, 620)),
        ([LFO_BUTTONS_ROW2], "LFO: TARGET, FREE RATE, EDIT", (COLUMN_X, 660)),
        ([PANEL_ROW3], "DRAG IN A PANEL TO SHAPE ITS LFO", (COLUMN_X, 700)),
        ([SPEED, GATE], "WOW + CHORUS SPEED, GATE", (COLUMN_X, 740)),
        ([GRASK_LFO], "K: LFO ON THE CRUSH", (COLUMN_X, 780)),
    ]),
    ("2 / 3  CRUSH AND OUTPUT", (COLUMN_X, 880), [
        ([QUANT_PASS], "QUANTIZE GRASK,\nBYPASS ALL", (COLUMN_X, 30)),
        ([GRASK], "GRASK: HOW HARD\nIT CRUSHES", (COLUMN_X, 150)),
        ([MIX], "MIX: DRY\nAGAINST CRUSHED", (COLUMN_X, 230)),
        ([ALGORITHMS], "EIGHT CRUSH\nALGORITHMS", (COLUMN_X, 340)),
        ([OUTPUT], "OUTPUT LEVEL\nAND METER", (COLUMN_X, 400)),
        ([SLEW_AA], "SLEW, ANTI-ALIAS", (COLUMN_X, 500)),
        ([MASTER_SWITCHES], "LIMITER, AUTO GAIN, OVERSAMPLE", (COLUMN_X, 540)),
        ([SCOPE], "OUTPUT SCOPE", (COLUMN_X, 640)),
    ]),
    ("3 / 3  PATCHES, DELAY, SETTINGS", (COLUMN_X, 880), [
        ([INIT_SAVE_LOAD], "INIT, SAVE, LOAD", (560, 70)),
        ([RESYNC], "RESYNC LFOS\nTO THE TEMPO", (COLUMN_X, 300)),
        ([DICE], "RANDOM PATCH,\nRIGHT-CLICK: MUTATE", (COLUMN_X, 370)),
        ([PATCH_NAME], "BROWSE AND NAME PATCHES", (COLUMN_X, 480)),
        ([ROUTE], "ORDER OF THE EFFECT CHAIN", (COLUMN_X, 520)),
        (list(DELAY_MIX), "DELAY MIX, LEFT AND RIGHT", (COLUMN_X, 560)),
        (list(DELAY_TIME), "DELAY TIME: STEPS,\nOR FREE WITH F", (COLUMN_X, 650)),
        (list(SLOW_LINK), "SLOW TIMES,\nLINKED CHANNELS", (COLUMN_X, 740)),
        ([WIDTH, FREEZE], "WIDTH, FREEZE THE DELAY", (COLUMN_X, 850)),
        ([SETTINGS_HELP], "SETTINGS, HELP", (1100, 940)),
    ]),
]


# Pictures, not controls: a callout may lie over them.
DECORATION = ("bgAnimation", "canAnimation", "logoComponent")
LABEL_HEIGHT, TITLE_HEIGHT = 20, 28      # text heights in window pixels: 10 px in the smallest window
MARGIN = 6                               # between a label's text and its frame
CLEARANCE = 4                            # kept free around every control and label
SEARCH_STEP = 4


def _obstacles():
    """The window's controls, as a mask in window pixels."""
    mask = Image.new("L", WINDOW, 0)
    draw = ImageDraw.Draw(mask)
    for member in controls():
        if member not in DECORATION:
            l, t, r, b = box(member)
            draw.rectangle([l - CLEARANCE, t - CLEARANCE, r + CLEARANCE, b + CLEARANCE], fill=255)
    return mask


def _place(taken, size, wanted):
    """The free frame of this size nearest to the wanted centre: inside the window, clear of
    every control and every label placed before it."""
    w, h = size
    cx, cy = wanted
    candidates = sorted(((x, y) for x in range(int(w / 2) + 1, int(WINDOW[0] - w / 2), SEARCH_STEP)
                         for y in range(int(h / 2) + 1, int(WINDOW[1] - h / 2), SEARCH_STEP)),
                        key=lambda p: (p[0] - cx) ** 2 + (p[1] - cy) ** 2)
    pixels = taken.load()
    for x, y in candidates:
        frame = (int(x - w / 2), int(y - h / 2), int(x + w / 2), int(y + h / 2))
        # Most places are ruled out by their centre or a corner, far cheaper than the whole frame.
        if pixels[x, y] or pixels[frame[0], frame[1]] or pixels[frame[2] - 1, frame[3] - 1] \
                or pixels[frame[0], frame[3] - 1] or pixels[frame[2] - 1, frame[1]]:
            continue
        if taken.crop(frame).getbbox() is None:
            ImageDraw.Draw(taken).rectangle([frame[0] - CLEARANCE, frame[1] - CLEARANCE,
                                             frame[2] + CLEARANCE, frame[3] + CLEARANCE], fill=255)
            return frame
    raise SystemExit("help_pages.py: no free place in the window for a label of %d x %d" % size)


def _nearest_on_box(b, point):
    return (min(max(point[0], b[0]), b[2]), min(max(point[1], b[1]), b[3]))


def layout(font_path, index):
    """Where page `index` puts its labels, in window pixels: a list of (frame, words, is_title)
    and the pointer lines as (from, to) pairs."""
    title, title_at, callouts = PAGES[index]
    taken = _obstacles()
    probe = ImageDraw.Draw(Image.new("L", (1, 1)))
    k = SIZE[0] / WINDOW[0]
    faces = {False: ImageFont.truetype(font_path, int(LABEL_HEIGHT * k)), True: ImageFont.truetype(font_path, int(TITLE_HEIGHT * k))}

    def frame_of(words, at, is_title):
        l, t, r, b = probe.multiline_textbbox((0, 0), words, font=faces[is_title], align="center")
        return _place(taken, ((r - l) / k + 2 * MARGIN, (b - t) / k + 2 * MARGIN), at)

    labels, lines = [], []
    for areas, words, at in callouts:
        frame = frame_of(words, at, False)
        labels.append((frame, words, False))
        centre = ((frame[0] + frame[2]) / 2, (frame[1] + frame[3]) / 2)
        for b in areas:
            target = _nearest_on_box(b, centre)
            lines.append((_nearest_on_box(frame, target), target))
    title_frame = frame_of(title, title_at, True)
    labels.append((title_frame, title, True))
    hint = "CLICK FOR THE NEXT PAGE" if index < len(PAGES) - 1 else "CLICK TO CLOSE HELP"
    labels.append((frame_of(hint, (title_at[0], title_frame[3] + LABEL_HEIGHT), False), hint, True))
    return labels, lines


def page(palette, font_path, index):
    _, _, callouts = PAGES[index]
    k = SIZE[0] / WINDOW[0]
    accent, text, ink = palette["accentBright"], palette["textBright"], palette["bgDark"]

    img = Image.new("RGBA", SIZE, with_alpha(ink, 120))
    draw = ImageDraw.Draw(img)
    pad = 3

    def scaled(b, grow=0):
        return [(b[0] - grow) * k, (b[1] - grow) * k, (b[2] + grow) * k, (b[3] + grow) * k]

    lit = [scaled(b, pad) for areas, _, _ in callouts for b in areas]
    for b in lit:
        draw.rounded_rectangle(b, radius=6 * k, fill=with_alpha(accent, 28))
    for b in lit:
        draw.rounded_rectangle(b, radius=6 * k, outline=with_alpha(accent, 255), width=int(2.5 * k))

    labels, lines = layout(font_path, index)
    for start, end in lines:
        draw.line([(start[0] * k, start[1] * k), (end[0] * k, end[1] * k)], fill=with_alpha(accent, 255), width=int(2 * k))
        draw.ellipse([end[0] * k - 4 * k, end[1] * k - 4 * k, end[0] * k + 4 * k, end[1] * k + 4 * k], fill=with_alpha(accent, 255))

    faces = {False: ImageFont.truetype(font_path, int(LABEL_HEIGHT * k)), True: ImageFont.truetype(font_path, int(TITLE_HEIGHT * k))}
    for frame, words, is_title in labels:
        face = faces[is_title and words == PAGES[index][0]]
        border = palette["accentMagenta"] if is_title else accent
        draw.rounded_rectangle(scaled(frame), radius=5 * k, fill=with_alpha(ink, 235), outline=with_alpha(border, 255), width=int(1.5 * k))
        l, t, r, b = draw.multiline_textbbox((0, 0), words, font=face, align="center")
        cx, cy = (frame[0] + frame[2]) / 2 * k, (frame[1] + frame[3]) / 2 * k
        draw.multiline_text((cx - (r - l) / 2 - l, cy - (b - t) / 2 - t), words, font=face, fill=with_alpha(text, 255), align="center")
    return img


def jobs():
    for i in range(len(PAGES)):
        yield ("help_pages", i, "help%d.png" % (i + 1))
