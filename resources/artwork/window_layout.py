"""The window's rectangles at the default size, as the editor's layout table places them
(exported to window_layout.json; a test keeps the export in step with the table)."""
import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "window_layout.json")) as _f:
    _LAYOUT = json.load(_f)

WINDOW = tuple(_LAYOUT["window"])


def controls():
    """Every control's member name, in table order."""
    return list(_LAYOUT["controls"])


def box(member):
    """(left, top, right, bottom) of a control, clipped to the window."""
    x, y, w, h = _LAYOUT["controls"][member]
    return (max(x, 0), max(y, 0), min(x + w, WINDOW[0]), min(y + h, WINDOW[1]))


def union(*members):
    boxes = [box(m) for m in members]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
