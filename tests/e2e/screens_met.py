"""What a user meets in the window besides the main path: a control that must answer, a screen
that must follow another, sizes that must snap, a failure that must be said, and what the
window must and must not show. Each check drives the running application and fails with
what it saw."""
import os
import stat
import subprocess
import time

from PIL import ImageStat

from app_window import PAINTED_SPREAD, SAME_VIEW, START_SECONDS
from desktop import Failure, difference, wait_for
from saved_files import patch_value, wrapper_state

# What the desktop's opener exits with when it finds no file manager or browser to hand to.
OPENER_FAILURE_CODE = 3
JACK_CLIENT = "Vorlash"
# JUCE's badge: a 123 x 63 logo 6 pixels inside the editor's bottom-right corner, for two
# seconds after the window first paints, then fading for two more.
BADGE_SIZE, BADGE_INSET, BADGE_SECONDS = (123, 63), 6, 5
GRASK_RATE = "grask_lfo_rate"
# A drag along the GRASK RATE bar, from a quarter of its width, in pixels of mouse travel.
BAR_DRAG_STEP, BAR_DRAG_STEPS = 40, 4
LEGAL_EDITOR = (1280, 960)
ILLEGAL_EDITOR = (1283, 1000)
# Longer than the time in which a return to the size just snapped from reads as the window
# manager refusing the snapped size.
REFUSAL_SECONDS = 1.5
# A drag of the window's bottom edge: down by 30 pixels, then up by 21.
EDGE_DRAG = [(0, 10)] * 3 + [(0, -7)] * 3
SETTLE_SECONDS = 15
# Mean difference (0-255) under which two pictures of the title bar show the same text.
SAME_TITLE = 1.0


def step(name):
    print(f"-- {name}", flush=True)


def use_failing_opener(desktop):
    """Puts an opener first on the PATH of what starts next that fails as xdg-open does on a
    desktop without a file manager."""
    folder = os.path.join(desktop.work, "opener")
    os.makedirs(folder, exist_ok=True)
    script = os.path.join(folder, "xdg-open")
    with open(script, "w") as f:
        f.write(f"#!/bin/sh\nexit {OPENER_FAILURE_CODE}\n")
    os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
    desktop.env["PATH"] = folder + os.pathsep + desktop.env["PATH"]


def first_painted(app):
    """The editor's first picture that shows more than a flat colour, taken at once."""
    def painted():
        picture = app.picture()
        return picture if max(ImageStat.Stat(picture.convert("L")).stddev) > PAINTED_SPREAD else None
    return wait_for(painted, START_SECONDS, "the first painted window")


def badge_box(app):
    ex, ey, ew, eh = app.editor_box()
    w, h = BADGE_SIZE
    return ex + ew - BADGE_INSET - w, ey + eh - BADGE_INSET - h, w, h


def check_no_badge(app, first_painted):
    """The corner where JUCE's badge would be shows the same at the first painted window as
    once the badge would have faded."""
    step("no \"Made with JUCE\" badge")
    box = badge_box(app)
    ex, ey, _, _ = app.editor_box()
    at_first = first_painted.crop((box[0] - ex, box[1] - ey, box[0] - ex + box[2], box[1] - ey + box[3]))
    time.sleep(BADGE_SECONDS)
    later = app.desktop.grab(box)
    if difference(at_first, later) > SAME_VIEW:
        raise Failure(f"the bottom-right corner changed by {difference(at_first, later):.1f} after the first paint:"
                      " JUCE's badge was shown there")


def check_jack_client(desktop):
    step("the JACK client's name")

    def ports():
        listed = subprocess.run(["jack_lsp"], env=desktop.env, capture_output=True, text=True).stdout.split("\n")
        return [p for p in listed if p.startswith(JACK_CLIENT + ":")]
    wait_for(ports, SETTLE_SECONDS, f"ports of a JACK client called {JACK_CLIENT}")
    listed = subprocess.run(["jack_lsp"], env=desktop.env, capture_output=True, text=True).stdout
    if "JUCEJack" in listed:
        raise Failure(f"jack_lsp still lists a JUCEJack client:\n{listed}")


def help_page_one(app, main_view):
    """Help page 1 as "?" shows it over the main view; the help is closed again."""
    app.click_for_view(lambda: app.click("helpButton"), main_view, "help page 1", same=False)
    page = app.picture()
    for _ in range(3):
        app.click("helpButton")
    app.wait_until_view(main_view, "the help to close")
    return page


def check_help_from_settings(app, main_view):
    step("\"?\" on the settings screen opens help page 1")
    page_one = help_page_one(app, main_view)
    app.click_for_view(lambda: app.click("settingsButton"), main_view, "the settings to open", same=False)
    app.shoot("settings-before-help")
    app.click("helpButton")
    app.wait_until_view(page_one, "help page 1 at the first click of \"?\" on the settings screen")
    app.shoot("help-from-settings")
    for _ in range(3):
        app.click("helpButton")
    app.wait_until_view(main_view, "the help to close")


def check_opener_failure_is_said(app, main_view):
    step("a folder that cannot be opened is said so")
    app.click_for_view(lambda: app.click("settingsButton"), main_view, "the settings to open", same=False)
    app.click_screen("settingsOverlay", "openPatchFolderButton")
    alert = app.wait_dialog("Could Not Open The Folder")
    app.desktop.shoot("opener-failed", app.desktop.geometry(alert))
    app.desktop.keys("Return")
    app.wait_dialog_gone("Could Not Open The Folder")
    app.click_for_view(lambda: app.click_screen("settingsOverlay", "background"), main_view, "the settings to close")


def check_grask_rate_bar(app):
    """Shows the grask LFO's row ("K") and drags its GRASK RATE bar; returns the patch value
    the saved state must differ from."""
    step("the GRASK RATE bar answers the mouse")
    before = app.picture("graskLfoViewButton")
    app.click("graskLfoViewButton")
    app.wait_until_changed("graskLfoViewButton", before, "the grask LFO row to show")
    x, y, w, h = app.on_screen(app.layout.control("speedSlider"))
    app.desktop.drag((x + w / 4, y + h / 2), [(BAR_DRAG_STEP, 0)] * BAR_DRAG_STEPS)
    app.shoot("grask-rate-dragged")


def check_grask_rate_kept(home, patch_path):
    """The saved state holds the grask LFO rate as dragged, not as the loaded patch had it."""
    loaded = patch_value(patch_path, GRASK_RATE)
    kept = wrapper_state(home).get("parameters", {}).get(GRASK_RATE)
    if kept is None or kept == loaded:
        raise Failure(f"the saved state holds {GRASK_RATE} {kept}, the loaded patch's value: the bar took no drag")


def editor_size(app):
    _, _, w, h = app.desktop.geometry(app.window)
    return w - 2 * app.border, h - 2 * app.border - app.title


def wait_snapped(app, what):
    def snapped():
        size = editor_size(app)
        time.sleep(0.5)
        return size if size == editor_size(app) and size == LEGAL_EDITOR else None
    try:
        wait_for(snapped, SETTLE_SECONDS, what)
    except Failure:
        app.shoot("not-snapped")
        raise Failure(f"the window holds an editor of {editor_size(app)}, not {LEGAL_EDITOR}, after {what}")


def resize_window(app, editor):
    w, h = editor
    app.desktop.run(["xdotool", "windowsize", str(app.window), str(w + 2 * app.border),
                     str(h + 2 * app.border + app.title)], check=True)


def check_sizes_snap(app):
    step("every size the user gives is snapped")
    resize_window(app, LEGAL_EDITOR)
    wait_snapped(app, "the window set to 1280 x 960")
    for attempt in (1, 2):
        time.sleep(REFUSAL_SECONDS)
        resize_window(app, ILLEGAL_EDITOR)
        wait_snapped(app, f"resize {attempt} to {ILLEGAL_EDITOR[0]} x {ILLEGAL_EDITOR[1]}")
    x, y, w, h = app.desktop.geometry(app.window)
    app.desktop.drag((x + w / 2, y + h - max(1, app.border // 2)), EDGE_DRAG)
    wait_snapped(app, "a drag of the bottom edge down by 30 pixels and up by 21")
    app.wait_painted()
    app.shoot("snapped-after-edge-drag")


def title_bar(app):
    x, y, w, _ = app.desktop.geometry(app.window)
    return app.desktop.grab((x, y, w, app.border + app.title))


def check_title_after_dialog(app):
    step("the title bar's face after a file dialog")
    before = title_bar(app)
    app.click("saveButton")
    dialog = app.wait_dialog("Save Patch")
    app.click_dialog(dialog, "save", "Cancel")
    app.wait_dialog_gone("Save Patch")
    try:
        wait_for(lambda: difference(title_bar(app), before) < SAME_TITLE, SETTLE_SECONDS,
                 "the title bar to look as before the dialog")
    except Failure:
        app.desktop.shoot("title-after-dialog", app.desktop.geometry(app.window))
        raise
