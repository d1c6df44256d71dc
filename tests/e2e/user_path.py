"""Drives the built application as a user does, on a private desktop with JACK's dummy driver:
every screen opened and closed, patches saved, stepped through, loaded and deleted, a knob
moved, the window resized by a drag and closed, then started again to see what survived.
A picture of every step goes to the output folder."""
import os
import sys
import time
import urllib.parse

import driven_run
import screens_met
from app_window import SAME_VIEW, AppWindow, patch_rows
from desktop import Failure, difference, wait_for
from saved_files import app_settings, patch_value, wrapper_state

DEFAULT_EDITOR = (1280, 960)
FILE_SECONDS = 10
PATCH_ONE, PATCH_TWO = "e2e one", "e2e two"
PATCH_EXTENSION = ".vorl"
KNOB, KNOB_PARAMETER = "satDriveKnob", "sat_drive"
# Pixels of vertical mouse travel, in steps, that turn the knob well away from where it was.
KNOB_DRAG_STEP, KNOB_DRAG_STEPS = 40, 4
# What the wrapper's close, or a signal, may take to save the state and end the process.
EXIT_AND_SAVE_SECONDS = 5
# A folder link in the patch folder to a folder outside it, and what lies there.
OUTSIDE_LINK, OUTSIDE_PATCH, ESCAPED_NAME = "outside", "outside.vorl", "escaped"
OUTSIDE_TEXT = '<Parameters><PARAM id="mix" value="0.5"/></Parameters>\n'
# What the file list takes to show a folder it was asked to open.
FOLDER_OPEN_SECONDS = 1.5
# A drag of the corner resizer that leaves the window far from 4:3.
RESIZE_DRAG = [(120, 40), (97, 51)]


def step(name):
    print(f"-- {name}", flush=True)


def visit(app, under, name, open_it, close_it, inside=None):
    """Opens a screen over the view `under`, pictures it, runs `inside` on it, closes it."""
    app.click_for_view(open_it, under, f"the {name} to open", same=False)
    app.shoot(name)
    if inside:
        inside(app.picture())
    app.click_for_view(close_it, under, f"the {name} to close")


def visit_screens(app, main_view):
    def open_settings():
        app.click("settingsButton")

    def close_settings():
        app.click_screen("settingsOverlay", "background")

    step("settings")
    visit(app, main_view, "settings", open_settings, close_settings)

    step("help pages")
    page = main_view
    for number in (1, 2, 3):
        app.click_for_view(lambda: app.click("helpButton"), page, f"help page {number}", same=False)
        app.shoot(f"help-page-{number}")
        page = app.picture()
    app.click_for_view(lambda: app.click("helpButton"), main_view, "the help to close")

    step("routing")
    visit(app, main_view, "routing", lambda: app.click("routeButton"),
          lambda: app.click_screen("chainOverlay", "doneButton"))

    step("splash from the settings")
    visit(app, main_view, "settings-again", open_settings, close_settings,
          inside=lambda settings: visit(app, settings, "splash-over-settings",
                                        lambda: app.click_screen("settingsOverlay", "splashViewButton"),
                                        lambda: app.click_screen("splashOverlay", "closeButton")))


def save_patch(app, name, patch_folder):
    app.click("saveButton")
    dialog = app.wait_dialog("Save Patch")
    app.desktop.shoot(f"save-dialog-{name.replace(' ', '-')}", app.desktop.geometry(dialog))
    app.click_dialog(dialog, "save", "filenameBox")
    app.desktop.keys("ctrl+a")
    app.desktop.type_text(name)
    app.click_dialog(dialog, "save", "Save")
    app.wait_dialog_gone("Save Patch")
    path = os.path.join(patch_folder, name + PATCH_EXTENSION)
    wait_for(lambda: os.path.isfile(path) and os.path.getsize(path) > 0, FILE_SECONDS, f"{path} to be written")
    return path


def move_knob(app, upwards=True):
    before = app.picture(KNOB)
    app.desktop.drag(app_centre(app, KNOB), [(0, -KNOB_DRAG_STEP if upwards else KNOB_DRAG_STEP)] * KNOB_DRAG_STEPS)
    app.wait_until_changed(KNOB, before, "the knob to turn")


def open_load_dialog_on(app, row, picture):
    """Opens the load dialog, highlights a row of its list and pictures it."""
    app.click("loadButton")
    dialog = app.wait_dialog("Load Patch")
    app.click_dialog_row(dialog, "load", row)
    app.desktop.shoot(picture, app.desktop.geometry(dialog))
    return dialog


def wait_knob_like(app, like, unlike, what):
    """Waits until the knob looks more like one picture of it than another."""
    def nearer():
        now = app.picture(KNOB)
        return difference(now, like) < difference(now, unlike)
    wait_for(nearer, FILE_SECONDS, what)


def app_centre(app, member):
    x, y, w, h = app.on_screen(app.layout.control(member))
    return x + w / 2, y + h / 2


def patches(app, patch_folder):
    step("save two patches, the knob moved between them")
    one = save_patch(app, PATCH_ONE, patch_folder)
    move_knob(app)
    app.shoot("knob-moved")
    two = save_patch(app, PATCH_TWO, patch_folder)
    if patch_value(one, KNOB_PARAMETER) == patch_value(two, KNOB_PARAMETER):
        raise Failure("the knob's move did not reach the second patch")

    step("step with < and >")
    knob_two = app.picture(KNOB)
    app.click("prevPatchButton")
    app.wait_until_changed(KNOB, knob_two, "\"<\" to load the other patch")
    knob_one = app.picture(KNOB)
    app.shoot("stepped-back")
    app.click("nextPatchButton")
    wait_knob_like(app, knob_two, knob_one, "\">\" to come back to the second patch")
    app.shoot("stepped-forward")

    step("load the first patch through the load dialog")
    rows = patch_rows(patch_folder)
    dialog = open_load_dialog_on(app, rows.index(PATCH_ONE + PATCH_EXTENSION), "load-dialog")
    app.click_dialog(dialog, "load", "Open")
    app.wait_dialog_gone("Load Patch")
    wait_knob_like(app, knob_one, knob_two, "the loaded patch's knob")
    app.shoot("loaded")

    step("delete the second patch through the delete question")
    dialog = open_load_dialog_on(app, rows.index(PATCH_TWO + PATCH_EXTENSION), "load-dialog-for-delete")
    app.click_dialog(dialog, "load", "Delete")
    question = app.wait_dialog("Delete patch\\?")
    app.desktop.shoot("delete-question", app.desktop.geometry(question))
    # Return is the key a hurried user presses; it must not be the one that deletes.
    app.desktop.focus(question)
    app.desktop.keys("Return")
    app.wait_dialog_gone("Delete patch\\?")
    if not os.path.isfile(two):
        raise Failure("Return in the delete question deleted the patch")
    app.click_dialog(dialog, "load", "Delete")
    question = app.wait_dialog("Delete patch\\?")
    app.click_dialog(question, "deleteQuestion", "Delete")
    wait_for(lambda: not os.path.exists(two), FILE_SECONDS, f"{two} to be deleted")
    check_restorable(app.desktop.home, two)
    if not os.path.isfile(one):
        raise Failure("deleting one patch took another with it")
    app.desktop.shoot("after-delete", app.desktop.geometry(dialog))
    app.click_dialog(dialog, "load", "Cancel")
    app.wait_dialog_gone("Load Patch")

    links_out_of_the_folder(app, patch_folder)

    step("move a knob of the loaded patch")
    move_knob(app)
    app.shoot("knob-moved-after-load")


def check_restorable(home, path):
    """A file manager can put the deleted file back: the freedesktop trash holds it and its origin."""
    trash = os.path.join(home, ".local", "share", "Trash")
    name = os.path.basename(path)
    info = os.path.join(trash, "info", name + ".trashinfo")
    if not os.path.isfile(os.path.join(trash, "files", name)) or not os.path.isfile(info):
        raise Failure(f"{name} is not in the trash with its trash info")
    with open(info) as f:
        fields = dict(line.strip().split("=", 1) for line in f if "=" in line)
    if urllib.parse.unquote(fields.get("Path", "")) != path or not fields.get("DeletionDate"):
        raise Failure(f"the trash info of {name} does not say where it came from and when: {fields}")


def answer_alert(app, title):
    """Waits for an alert window and dismisses it with Return, its own key."""
    alert = app.wait_dialog(title)
    app.desktop.shoot(title.lower().replace(" ", "-"), app.desktop.geometry(alert))
    app.desktop.focus(alert)
    app.desktop.keys("Return")
    app.wait_dialog_gone(title)


def check_outside(outside, after):
    found = {name: open(os.path.join(outside, name)).read() for name in os.listdir(outside)}
    if found != {OUTSIDE_PATCH: OUTSIDE_TEXT}:
        raise Failure(f"the folder outside the patch folder holds {sorted(found)} after {after}")


def links_out_of_the_folder(app, patch_folder):
    """A folder link inside the patch folder that leads out of it: nothing outside is deleted or
    written through it, whatever the user confirms."""
    step("delete and save through a folder link that leads out of the patch folder")
    outside = os.path.join(app.desktop.work, "outside")
    os.makedirs(outside)
    with open(os.path.join(outside, OUTSIDE_PATCH), "w") as f:
        f.write(OUTSIDE_TEXT)
    os.symlink(outside, os.path.join(patch_folder, OUTSIDE_LINK))

    dialog = open_load_dialog_on(app, patch_rows(patch_folder).index(OUTSIDE_LINK), "load-dialog-on-the-link")
    app.click_dialog_row(dialog, "load", patch_rows(patch_folder).index(OUTSIDE_LINK), repeat=2)
    time.sleep(FOLDER_OPEN_SECONDS)
    app.click_dialog_row(dialog, "load", patch_rows(outside).index(OUTSIDE_PATCH))
    app.desktop.shoot("load-dialog-through-the-link", app.desktop.geometry(dialog))
    app.click_dialog(dialog, "load", "Delete")
    asked = wait_for(lambda: app.desktop.windows_of(app.process.pid, "^(Delete Failed|Delete patch\\?)$"), FILE_SECONDS,
                     "the delete to be refused or asked about")
    if app.desktop.windows_of(app.process.pid, "^Delete patch\\?$"):
        # A hurried user confirms; the refusal has to come from the program.
        app.click_dialog(asked[0], "deleteQuestion", "Delete")
        time.sleep(FOLDER_OPEN_SECONDS)
    else:
        answer_alert(app, "Delete Failed")
    app.click_dialog(dialog, "load", "Cancel")
    app.wait_dialog_gone("Load Patch")
    check_outside(outside, "a delete through a folder link")

    app.click("saveButton")
    dialog = app.wait_dialog("Save Patch")
    app.click_dialog(dialog, "save", "filenameBox")
    app.desktop.keys("ctrl+a")
    app.desktop.type_text(f"{OUTSIDE_LINK}/{ESCAPED_NAME}")
    app.click_dialog(dialog, "save", "Save")
    app.wait_dialog_gone("Save Patch")
    wait_for(lambda: app.desktop.windows_of(app.process.pid, "^Save Failed$") or os.listdir(outside) != [OUTSIDE_PATCH],
             FILE_SECONDS, "the save to be refused or written")

    check_outside(outside, "a save through a folder link")
    answer_alert(app, "Save Failed")
    os.remove(os.path.join(patch_folder, OUTSIDE_LINK))


def resize(app):
    step("resize by dragging the corner")
    app.shoot("before-resize")
    x, y, w, h = app.desktop.geometry(app.window)
    app.desktop.drag((x + w - app.border, y + h - app.border), RESIZE_DRAG)

    def snapped():
        _, _, ew, eh = app.editor_box()
        time.sleep(0.5)
        if app.editor_box()[2:] != (ew, eh) or (ew, eh) == (w - 2 * app.border, h - 2 * app.border - app.title):
            return None
        return (ew, eh) if abs(ew * 3 - eh * 4) <= 4 else None
    size = wait_for(snapped, 15, "the window to snap to 4:3 after the drag")
    app.wait_painted()
    app.shoot(f"resized-{size[0]}x{size[1]}")
    return size


def check_survivors(desktop, patch_folder, size):
    """The wrapper's state holds the knob as moved after the load, the settings the new size."""
    settings = app_settings(desktop.home)
    if (int(settings["windowWidth"]), int(settings["windowHeight"])) != size:
        raise Failure(f"the settings file holds {settings['windowWidth']}x{settings['windowHeight']}, not {size}")
    state = wrapper_state(desktop.home)
    loaded = patch_value(os.path.join(patch_folder, PATCH_ONE + PATCH_EXTENSION), KNOB_PARAMETER)
    kept = state.get("parameters", {}).get(KNOB_PARAMETER)
    if kept is None or kept == loaded:
        raise Failure(f"the saved state holds {KNOB_PARAMETER} {kept}, not the knob as moved after loading ({loaded})")
    print(f"   saved state: patch {state.get('patchName')!r}, {KNOB_PARAMETER} {kept}; window {size}", flush=True)


def user_path(args, desktop, layout):
    desktop.write_wrapper_settings()
    desktop.start_jack()
    screens_met.use_failing_opener(desktop)
    patch_folder = os.path.join(desktop.home, ".config", "Quenmoor", "Vorlash")

    step("start with a fresh HOME: the splash greets")
    app = AppWindow(desktop, args.app, layout, DEFAULT_EDITOR)
    first_painted = screens_met.first_painted(app)
    app.wait_painted()
    app.shoot("splash-at-start")
    screens_met.check_no_badge(app, first_painted)
    app.close_splash()
    main_view = app.wait_steady("the main view after the splash")
    app.shoot("main-view")
    # The README's picture of the window.
    desktop.shoot("window-1280x960", tuple(int(v) for v in app.editor_box()))
    app.report_memory("after start")
    screens_met.check_jack_client(desktop)

    visit_screens(app, main_view)
    screens_met.check_help_from_settings(app, main_view)
    screens_met.check_opener_failure_is_said(app, main_view)
    screens_met.check_title_after_dialog(app)
    app.report_memory("after every screen")
    patches(app, patch_folder)
    screens_met.check_grask_rate_bar(app)
    screens_met.check_sizes_snap(app)
    size = resize(app)

    knob = app.picture(KNOB)
    step("close by the window manager")
    seconds = app.close_and_wait(EXIT_AND_SAVE_SECONDS)
    print(f"   exited {seconds:.2f} s after the close", flush=True)

    step("start again: what survived")
    check_survivors(desktop, patch_folder, size)
    screens_met.check_grask_rate_kept(desktop.home, os.path.join(patch_folder, PATCH_ONE + PATCH_EXTENSION))
    again = AppWindow(desktop, args.app, layout, frame=app.frame())
    again.wait_painted()
    if again.editor_box()[2:] != size:
        raise Failure(f"the window came back at {again.editor_box()[2:]}, not at the saved {size}")
    again.shoot("started-again")
    again.close_splash()
    wait_for(lambda: difference(again.picture(KNOB).resize(knob.size), knob) < SAME_VIEW, 15,
             "the knob as it was left")
    again.shoot("started-again-splash-closed")
    again.close_and_wait(EXIT_AND_SAVE_SECONDS)


if __name__ == "__main__":
    sys.exit(driven_run.run(user_path, PATCH_TWO + PATCH_EXTENSION, "end-to-end: every step passed"))
