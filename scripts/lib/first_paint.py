"""Waits for the first painted window of the given class (WM_CLASS) on $DISPLAY and prints the
milliseconds since the given start time (CLOCK_REALTIME nanoseconds) when it was first seen
mapped and when it was first seen painted, as "SHOWN PAINTED".
A window counts as painted once a few rows across it are no longer one flat colour. Each look
reads those rows straight from the server (well under a millisecond), where a picture of the
whole window through xwd or ImageMagick takes tens to hundreds of milliseconds.
Usage: first_paint.py CLASS START_NS TIMEOUT_SECONDS"""
import ctypes
import ctypes.util
import sys
import time

IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
# Rows across the window, as fractions of its height, that the first paint cannot leave flat.
ROWS = (0.25, 0.5, 0.75)
POLL_SECONDS = 0.002


class ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                         ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
x.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ClassHint)]
x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XGetPixel.restype = ctypes.c_ulong
x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x.XDestroyImage.argtypes = [ctypes.c_void_p]
x.XFree.argtypes = [ctypes.c_void_p]
# A window that goes away between two calls must not end the probe.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda display, event: 0)
x.XSetErrorHandler(ERROR_HANDLER)


def find(display, window, name):
    hint = ClassHint()
    if x.XGetClassHint(display, window, ctypes.byref(hint)):
        found = hint.res_class is not None and ctypes.string_at(hint.res_class).decode(errors="replace") == name
        for text in (hint.res_name, hint.res_class):
            if text:
                x.XFree(text)
        if found:
            return window
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                        ctypes.byref(count)):
        return None
    try:
        for i in range(count.value):
            if (hit := find(display, children[i], name)) is not None:
                return hit
    finally:
        if children:
            x.XFree(children)
    return None


def row_is_flat(display, window, width, y):
    image = x.XGetImage(display, window, 0, y, width, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return True
    try:
        first = x.XGetPixel(image, 0, 0)
        return all(x.XGetPixel(image, i, 0) == first for i in range(1, width))
    finally:
        x.XDestroyImage(image)


def main():
    name, start_ns, timeout = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("first_paint.py: no display")
    root = x.XDefaultRootWindow(display)
    elapsed_ms = lambda: (time.time_ns() - start_ns) // 1000000
    shown = None
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        window = find(display, root, name)
        attributes = WindowAttributes()
        if window is not None and x.XGetWindowAttributes(display, window, ctypes.byref(attributes)) \
                and attributes.map_state == IS_VIEWABLE:
            shown = shown if shown is not None else elapsed_ms()
            height = attributes.height
            if not all(row_is_flat(display, window, attributes.width, int(height * row)) for row in ROWS):
                print(shown, elapsed_ms())
                return
        time.sleep(POLL_SECONDS)
    print(shown if shown is not None else "-", "-")


main()
