"""The running application seen through its window: the editor's place inside the wrapper's
window, clicks on controls named by the layout table scaled to the editor's size, and the
patch dialogs at the places the exporter found."""
import json
import os
import subprocess
import time

from PIL import ImageStat

from desktop import Failure, difference, wait_for

START_SECONDS = 60
# Mean difference (0-255) under which two pictures of the window show the same view: the
# scope, meters and animations move between any two pictures.
SAME_VIEW = 6.0
DIALOG_SECONDS = 20
STEADY_SECONDS = 0.4
# A click that reaches a busy window (starting up, or under a loaded machine) can be lost: a
# click after which the window still shows what it showed before gets this long to show its
# effect before it is sent again, at most this many times.
CLICK_SECONDS = 8
CLICK_ATTEMPTS = 3
# Standard deviation of the grey levels above which the window shows more than a flat colour.
PAINTED_SPREAD = 20


class Layout:
    """Rectangles in pixels of a window of the layout's own size, scaled to the editor's."""

    def __init__(self, table_path, export_path):
        with open(table_path) as f:
            table = json.load(f)
        with open(export_path) as f:
            export = json.load(f)
        self.size = tuple(table["window"])
        if tuple(export["window"]) != self.size:
            raise Failure("the exporter and the layout table disagree on the window size")
        self.controls = table["controls"]
        self.screens = export["screens"]
        self.dialogs = export["dialogs"]

    def control(self, member):
        return self.controls[member]

    def screen_member(self, screen, member):
        return self.screens[screen][member]


def centre(rect):
    x, y, w, h = rect
    return x + w / 2.0, y + h / 2.0


class AppWindow:
    def __init__(self, desktop, app_path, layout, editor_size=None, frame=None, prefix=()):
        """Starts the application (after the command words of prefix, if any). The wrapper's
        border and title bar come as frame, or are told apart from the editor by editor_size,
        the size its settings ask for."""
        self.desktop = desktop
        self.layout = layout
        self.process = desktop.start([*prefix, app_path], "app.log")
        self.window = wait_for(lambda: (desktop.windows_of(self.process.pid, "^Vorlash$") or [None])[0],
                               START_SECONDS, "the application's window")
        x, y, w, h = wait_for(self._settled_geometry, START_SECONDS, "the window to settle")
        if frame is None:
            frame = ((w - editor_size[0]) // 2, h - editor_size[1] - (w - editor_size[0]))
        self.border, self.title = frame
        if self.border < 0 or self.title < 0:
            raise Failure(f"window {w}x{h} is smaller than the editor's {editor_size}")

    def frame(self):
        return self.border, self.title

    def _settled_geometry(self):
        first = self.desktop.geometry(self.window)
        time.sleep(0.3)
        return first if self.desktop.geometry(self.window) == first else None

    # places ----------------------------------------------------------------------------------
    def editor_box(self):
        x, y, w, h = self.desktop.geometry(self.window)
        return (x + self.border, y + self.border + self.title, w - 2 * self.border, h - 2 * self.border - self.title)

    def on_screen(self, rect):
        """A layout rectangle in screen pixels at the editor's current size."""
        ex, ey, ew, eh = self.editor_box()
        sx, sy = ew / self.layout.size[0], eh / self.layout.size[1]
        x, y, w, h = rect
        return ex + x * sx, ey + y * sy, w * sx, h * sy

    def click_rect(self, rect, repeat=1):
        self.desktop.click(*centre(self.on_screen(rect)), repeat=repeat)

    def click(self, member, repeat=1):
        self.click_rect(self.layout.control(member), repeat)

    def click_screen(self, screen, member):
        self.click_rect(self.layout.screen_member(screen, member))

    # pictures --------------------------------------------------------------------------------
    def picture(self, member=None):
        box = self.editor_box() if member is None else self.on_screen(self.layout.control(member))
        return self.desktop.grab(tuple(int(v) for v in box))

    def shoot(self, name):
        return self.desktop.shoot(name, self.desktop.geometry(self.window))

    def wait_until_view(self, reference, what, same=True, timeout=15):
        """Waits until the editor shows (or no longer shows) the reference picture's view."""
        def check():
            now = self.picture()
            return now.size == reference.size and (difference(now, reference) < SAME_VIEW) == same
        wait_for(check, timeout, what)

    def click_for_view(self, click, reference, what, same=True):
        """Calls click until the editor shows (or no longer shows) the reference picture's view.
        The click is sent again only while the window still looks as it did before it, so a
        click that did arrive is never repeated."""
        before = self.picture()
        for attempt in range(CLICK_ATTEMPTS):
            click()
            try:
                self.wait_until_view(reference, what, same, timeout=CLICK_SECONDS)
                return
            except Failure as failure:
                now = self.picture()
                unchanged = difference(now, before) < SAME_VIEW
                if attempt == CLICK_ATTEMPTS - 1 or not unchanged:
                    raise Failure(f"{failure} after {attempt + 1} click(s): the window differs by "
                                  f"{difference(now, reference):.1f} from the expected view and by "
                                  f"{difference(now, before):.1f} from the view before the click")

    def close_splash(self):
        splash = self.picture()
        self.click_for_view(lambda: self.click_screen("splashOverlay", "closeButton"), splash,
                            "the splash to close", same=False)

    def wait_until_changed(self, member, before, what, timeout=10):
        wait_for(lambda: difference(self.picture(member), before) > SAME_VIEW / 2, timeout, what)

    def wait_steady(self, what, timeout=START_SECONDS):
        """Waits until two pictures of the editor in a row show the same view; returns the last."""
        previous = [self.picture()]

        def steady():
            time.sleep(STEADY_SECONDS)
            now = self.picture()
            calm = now.size == previous[0].size and difference(now, previous[0]) < SAME_VIEW / 3
            previous[0] = now
            return now if calm else None
        return wait_for(steady, timeout, what)

    def wait_painted(self):
        """Waits until the editor shows more than one flat colour and has stopped changing much."""
        wait_for(lambda: max(ImageStat.Stat(self.picture().convert("L")).stddev) > PAINTED_SPREAD, START_SECONDS,
                 "the first painted window")
        return self.wait_steady("the window to finish painting")

    # dialogs ---------------------------------------------------------------------------------
    def wait_dialog(self, name):
        return wait_for(lambda: (self.desktop.windows_of(self.process.pid, f"^{name}$") or [None])[0],
                        DIALOG_SECONDS, f"the \"{name}\" window")

    def wait_dialog_gone(self, name):
        wait_for(lambda: not self.desktop.windows_of(self.process.pid, f"^{name}$"), DIALOG_SECONDS,
                 f"the \"{name}\" window to close")

    def click_dialog(self, window, dialog, part, repeat=1):
        x, y, _, _ = self.desktop.geometry(window)
        px, py = centre(self.layout.dialogs[dialog][part])
        self.desktop.click(x + px, y + py, repeat=repeat)

    def click_dialog_row(self, window, dialog, row, repeat=1):
        x, y, _, _ = self.desktop.geometry(window)
        lx, ly, lw, _ = self.layout.dialogs[dialog]["fileList"]
        height = self.layout.dialogs[dialog]["rowHeight"]
        self.desktop.click(x + lx + lw / 3.0, y + ly + height * (row + 0.5), repeat=repeat)

    # the end ---------------------------------------------------------------------------------
    def close_and_wait(self, limit):
        """The window manager's close; returns the seconds the process took to end."""
        asked = time.monotonic()
        self.desktop.close_window(self.window)
        try:
            self.process.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Failure(f"the application was still running {limit} s after its window was closed")
        return time.monotonic() - asked

    def resident_memory(self):
        """Resident memory in MB: all of it, and the part that is the process's own (anonymous)."""
        fields = {}
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                fields[key] = value.split()[0] if value.split() else "0"
        return int(fields["VmRSS"]) / 1024.0, int(fields["RssAnon"]) / 1024.0

    def report_memory(self, when):
        total, own = self.resident_memory()
        print(f"   resident memory {when}: {total:.1f} MB ({own:.1f} MB its own)", flush=True)

    def running(self):
        return self.process.poll() is None


def patch_rows(folder):
    """The names the patch dialog lists for a folder, in its order (natural, case-insensitive)."""
    return sorted(os.listdir(folder), key=str.lower)
