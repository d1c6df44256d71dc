"""The program's eight palette colours, read from ui/controls/Palette.h so the artwork
and the code can never disagree."""
import re

_ENTRY = re.compile(r"juce::Colour\s+(\w+)\s*\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}")


def load(header_path):
    with open(header_path, encoding="utf-8") as f:
        colours = {m.group(1): tuple(int(m.group(i)) for i in (2, 3, 4)) for m in _ENTRY.finditer(f.read())}
    if len(colours) != 8:
        raise SystemExit("palette.py: expected eight colours in %s, found %d" % (header_path, len(colours)))
    return colours


def mix(a, b, t):
    """a moved toward b by t (0..1), per channel."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def with_alpha(rgb, alpha):
    return tuple(rgb) + (int(alpha),)
