"""Starts the built application in the conditions a user will meet that are not the happy path:
no display, damaged settings and patch files, an audio server that dies and comes back, no
network, and Ctrl+C or SIGTERM in its terminal. A picture of every step goes to the output folder."""
import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import time

import driven_run
from app_window import AppWindow
from desktop import Failure, wait_for
from saved_files import app_settings_path, wrapper_settings_path, wrapper_state, write_app_settings
from user_path import DEFAULT_EDITOR, EXIT_AND_SAVE_SECONDS, KNOB, KNOB_PARAMETER, move_knob, step, visit

NO_DISPLAY_SECONDS = 30
# The exporter's delete question is not asked here; any patch file name serves.
DELETED_PATCH = "unused.vorl"
LARGEST_EDITOR = (2560, 1920)
GARBAGE_BYTES = 4096
GARBAGE_SEED = 24
HUGE_SIZE = (100000, 75000)
# Longer than the update check's time-out, to see that its failure shows nothing.
UPDATE_FAILURE_SECONDS = 12
# One of the ports the application's JACK client registers, and how long a reconnection may take.
APP_PORT = "Vorlash:out_1"
RECONNECT_SECONDS = 20
QUIET = dict(splashEnabled=0, checkUpdatesOnStartup=0)
# Nesting that overflowed the stack in JUCE's XML reader, in each settings file.
DEEP_NESTING = 200000
# Open tags of the 84 KB patch that crashed at the step onto it.
DEEP_PATCH_TAGS = 28000
DAMAGED_SUFFIX = ".damaged"


def no_display(args, desktop):
    step("no display: a message and an error status, no crash")
    env = {k: v for k, v in desktop.env.items() if k != "DISPLAY"}
    result = subprocess.run([args.app], env=env, capture_output=True, text=True, timeout=NO_DISPLAY_SECONDS)
    if result.returncode <= 0 or "display" not in result.stderr:
        raise Failure(f"without a display it ended with status {result.returncode} and said {result.stderr[-300:]!r}")
    print(f"   status {result.returncode}: {result.stderr.strip().splitlines()[0]}", flush=True)


def damaged_patch_folder(desktop, folder):
    """A patch folder with good patches between every kind of bad one, a folder link to itself and
    a cycle of two relative folder links."""
    patches = {
        "a good.vorl": '<Parameters><PARAM id="sat_drive" value="0.2"/></Parameters>\n',
        # Nesting that overflowed the stack in JUCE's XML reader when ">" reached it.
        "b deep.vorl": "<Parameters>" + "<P>" * DEEP_PATCH_TAGS,
        "b not a number.vorl": '<Parameters><PARAM id="sat_drive" value="nan"/></Parameters>\n',
        "c good.vorl": '<Parameters><PARAM id="sat_drive" value="0.8"/></Parameters>\n',
        os.path.join("d", "e good.vorl"): '<Parameters><PARAM id="sat_drive" value="0.5"/></Parameters>\n',
    }
    for name, text in patches.items():
        write(os.path.join(folder, name), text)
    os.mkfifo(os.path.join(folder, "b fifo.vorl"))
    os.mkfifo(os.path.join(desktop.work, "patch-fifo"))
    os.symlink(os.path.join(desktop.work, "patch-fifo"), os.path.join(folder, "b fifo link.vorl"))
    os.symlink(".", os.path.join(folder, "loop"))
    os.makedirs(os.path.join(folder, "f"))
    os.symlink(os.path.join("..", "f"), os.path.join(folder, "d", "to f"))
    os.symlink(os.path.join("..", "d"), os.path.join(folder, "f", "to d"))


def folder_entries(folder):
    """Every name under the folder, links not followed, with what it is or holds."""
    entries = {}
    for top, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(top, name)
            entries[os.path.relpath(path, folder)] = read_entry(path)
    return entries


def damaged_files(args, desktop, layout):
    step("damaged settings file and patch folder")
    settings = app_settings_path(desktop.home)
    os.makedirs(os.path.dirname(settings), exist_ok=True)
    with open(settings, "wb") as f:
        f.write(random.Random(GARBAGE_SEED).randbytes(GARBAGE_BYTES))
    folder = os.path.join(os.path.dirname(settings), "Vorlash")
    damaged_patch_folder(desktop, folder)
    before = folder_entries(folder)

    app = AppWindow(desktop, args.app, layout, DEFAULT_EDITOR)
    app.wait_painted()
    app.shoot("garbage-settings-start-with-defaults")
    app.close_splash()
    app.wait_steady("the main view")
    # The good patches in patch order, each once; the deep, FIFO and unreadable ones are passed over,
    # the folder links lead to no copies, and the fourth step wraps to the first.
    for number, what in enumerate(("a good", "c good", "d/e good", "a good again")):
        knob = app.picture(KNOB)
        app.click("nextPatchButton")
        try:
            app.wait_until_changed(KNOB, knob, f"\">\" number {number + 1} to load {what}")
        except Failure:
            if not app.running():
                raise Failure(f"the application ended with status {app.process.returncode} at \">\" number {number + 1}")
            raise
        if app.desktop.windows_of(app.process.pid, "^Load Failed$"):
            raise Failure("stepping over a bad patch reported it instead")
        app.shoot(f"stepped-to-{what.replace(' ', '-').replace('/', '-')}")
    after = folder_entries(folder)
    if after != before:
        changed = sorted(name for name in set(before) | set(after) if before.get(name) != after.get(name))
        raise Failure(f"stepping through the patch folder changed {changed}")
    frame = app.frame()
    app.close_and_wait(EXIT_AND_SAVE_SECONDS)
    shutil.rmtree(folder)

    step("a huge window size in the settings")
    write_app_settings(desktop.home, windowWidth=HUGE_SIZE[0], windowHeight=HUGE_SIZE[1], **QUIET)
    app = AppWindow(desktop, args.app, layout, frame=frame)
    app.wait_painted()
    _, _, width, height = app.editor_box()
    if width > LARGEST_EDITOR[0] or height > LARGEST_EDITOR[1] or abs(width * 3 - height * 4) > 4:
        raise Failure(f"the window opened at {width}x{height}")
    app.shoot(f"huge-size-opened-at-{width}x{height}")
    app.close_and_wait(EXIT_AND_SAVE_SECONDS)
    return frame


def audio_server_restart(args, desktop, layout, frame):
    step("the JACK server killed and started again while the application runs")
    write_app_settings(desktop.home, **QUIET)
    app = AppWindow(desktop, args.app, layout, frame=frame)
    main_view = app.wait_painted()
    wait_for(lambda: APP_PORT in desktop.run(["jack_lsp"]).split(), RECONNECT_SECONDS, "the application's JACK ports")
    desktop.jack.kill()
    desktop.jack.wait()
    wait_for(lambda: desktop.windows_of(app.process.pid, "audio device lost"), RECONNECT_SECONDS,
             "the window to say that the audio device is gone")
    desktop.shoot("audio-device-lost", desktop.geometry(app.window))
    desktop.start_jack()
    wait_for(lambda: APP_PORT in desktop.run(["jack_lsp"]).split(), RECONNECT_SECONDS,
             "the application to reconnect to the server")
    wait_for(lambda: desktop.windows_of(app.process.pid, "^Vorlash$"), RECONNECT_SECONDS, "the title to come back")
    visit(app, main_view, "settings-after-jack-restart", lambda: app.click("settingsButton"),
          lambda: app.click_screen("settingsOverlay", "background"))
    app.close_and_wait(EXIT_AND_SAVE_SECONDS)


def no_network(args, desktop, layout, frame):
    step("no network: the start-up update check fails quietly")
    if subprocess.run(["unshare", "-n", "true"], capture_output=True).returncode != 0:
        driven_run.skip("no network namespace can be made here")
        return
    write_app_settings(desktop.home, splashEnabled=0, checkUpdatesOnStartup=1)
    app = AppWindow(desktop, args.app, layout, frame=frame, prefix=["unshare", "-n"])
    main_view = app.wait_painted()
    app.click_for_view(lambda: app.click("settingsButton"), main_view,
                       "the settings screen while the update check runs", same=False)
    app.click_for_view(lambda: app.click_screen("settingsOverlay", "background"), main_view,
                       "the settings screen to close")
    time.sleep(UPDATE_FAILURE_SECONDS)
    app.wait_until_view(main_view, "the window to show nothing of the failed check")
    app.shoot("after-the-update-check-failed")
    app.close_and_wait(EXIT_AND_SAVE_SECONDS)


def quit_on_signals(args, desktop, layout, frame):
    for number in (signal.SIGTERM, signal.SIGINT):
        name = signal.Signals(number).name
        step(f"{name} in the terminal quits as the close does, saving the state")
        write_app_settings(desktop.home, **QUIET)
        before = wrapper_state(desktop.home).get("parameters", {}).get(KNOB_PARAMETER)
        app = AppWindow(desktop, args.app, layout, frame=frame)
        app.wait_painted()
        move_knob(app, upwards=number == signal.SIGINT)
        app.shoot(f"{name.lower()}-after-the-knob-moved")
        app.process.send_signal(number)
        try:
            app.process.wait(timeout=EXIT_AND_SAVE_SECONDS)
        except subprocess.TimeoutExpired:
            raise Failure(f"still running {EXIT_AND_SAVE_SECONDS} s after {name}")
        after = wrapper_state(desktop.home).get("parameters", {}).get(KNOB_PARAMETER)
        if after is None or after == before:
            raise Failure(f"after {name} the saved state holds {KNOB_PARAMETER} {after}, as before ({before})")
        print(f"   {KNOB_PARAMETER} {before} -> {after}", flush=True)


def nested(tag, depth):
    return f"<{tag}>" * depth + f"</{tag}>" * depth


def make_fifo_behind_link(path, fifo):
    os.remove(path)
    os.mkfifo(fifo)
    os.symlink(fifo, path)


def with_bad_state(path):
    """The wrapper's settings as they are, with a saved state whose declared size is negative."""
    text = read_entry(path)[1].decode()
    write(path, text.replace("</PROPERTIES>", '  <VALUE name="filterState" val="-1.ABCDEFG"/>\n</PROPERTIES>'))


def read_entry(path):
    """What a name holds, compared without opening a FIFO: its kind, and the bytes of a file."""
    if os.path.islink(path):
        return ("link", os.readlink(path))
    if not os.path.exists(path):
        return None
    if not os.path.isfile(path):
        return ("not a regular file", os.stat(path).st_mode)
    with open(path, "rb") as f:
        return ("file", f.read())


def damaged_settings_files(args, desktop, layout):
    """Each start meets both settings files damaged in one way that once crashed or froze the
    program; the window comes up with defaults and answers, each damaged file is kept aside as
    it was, and the user's other files stay as they were."""
    settings, wrapper = app_settings_path(desktop.home), wrapper_settings_path(desktop.home)
    quenmoor = os.path.dirname(settings)
    fifo = os.path.join(desktop.work, "settings-fifo")
    secret = os.path.join(desktop.work, "secret.txt")
    with open(secret, "w") as f:
        f.write("1")
    cases = [
        ("nested elements", lambda: write(settings, nested("QuenmoorSettings", DEEP_NESTING)),
         lambda: write(wrapper, f"<PROPERTIES>{nested('VALUE', DEEP_NESTING)}</PROPERTIES>"), True),
        ("a processing instruction", lambda: write(settings, '<QuenmoorSettings themeMode="1"><?x?>y</QuenmoorSettings>'),
         lambda: write(wrapper, "<PROPERTIES><?x?>y</PROPERTIES>"), True),
        ("a FIFO", lambda: os.mkfifo(settings), lambda: make_fifo_behind_link(wrapper, fifo), True),
        ("an external entity and a bad base64 state",
         lambda: write(settings, f'<!DOCTYPE QuenmoorSettings SYSTEM "{secret}"><QuenmoorSettings splashEnabled="&x;"/>'),
         lambda: with_bad_state(wrapper), False),
    ]
    # The steps after this one start from the state the wrapper's settings hold now.
    wrapper_before = read_entry(wrapper)[1]
    others = {os.path.join(quenmoor, "notes.txt"): "mine\n",
              os.path.join(quenmoor, "Vorlash", "kept.vorl"): '<Parameters><PARAM id="mix" value="0.5"/></Parameters>\n'}
    for path, text in others.items():
        write(path, text)

    for name, damage_settings, damage_wrapper, wrapper_set_aside in cases:
        step(f"both settings files hold {name}: the window comes up and answers")
        for path in (settings, wrapper, settings + DAMAGED_SUFFIX, wrapper + DAMAGED_SUFFIX, fifo):
            if os.path.lexists(path):
                os.remove(path)
        desktop.write_wrapper_settings()
        damage_settings()
        damage_wrapper()
        damaged = {path: read_entry(path) for path in (settings, wrapper)}

        # The wrapper's defaults show its input-muting notice above the editor, so the frame is
        # measured anew from the editor's default size.
        app = AppWindow(desktop, args.app, layout, DEFAULT_EDITOR)
        app.wait_painted()
        app.shoot(f"{name.replace(' ', '-')}-start")
        app.close_splash()
        main_view = app.wait_steady("the main view")
        visit(app, main_view, f"settings-after-{name.replace(' ', '-')}", lambda: app.click("settingsButton"),
              lambda: app.click_screen("settingsOverlay", "background"))
        app.close_and_wait(EXIT_AND_SAVE_SECONDS)

        if read_entry(settings + DAMAGED_SUFFIX) != damaged[settings]:
            raise Failure(f"the settings file with {name} was not kept aside as it was")
        kept_wrapper = read_entry(wrapper + DAMAGED_SUFFIX)
        if kept_wrapper != damaged[wrapper]:
            raise Failure(f"the wrapper's settings file with {name} was not kept aside as it was: {kept_wrapper!r:.80}")
        if not wrapper_set_aside and "audioSetup" not in read_entry(wrapper)[1].decode():
            raise Failure("the wrapper's audio set-up was lost with its damaged state")
        if os.path.exists(fifo) and not stat.S_ISFIFO(os.stat(fifo).st_mode):
            raise Failure("the FIFO behind the link was replaced")
        for path, text in others.items():
            if read_entry(path) != ("file", text.encode()):
                raise Failure(f"{path} changed")
    for path in (settings + DAMAGED_SUFFIX, wrapper + DAMAGED_SUFFIX, *others):
        os.remove(path)
    with open(wrapper, "wb") as f:
        f.write(wrapper_before)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def bad_conditions(args, desktop, layout):
    no_display(args, desktop)
    desktop.write_wrapper_settings()
    desktop.start_jack()
    frame = damaged_files(args, desktop, layout)
    damaged_settings_files(args, desktop, layout)
    quit_on_signals(args, desktop, layout, frame)
    no_network(args, desktop, layout, frame)
    audio_server_restart(args, desktop, layout, frame)


if __name__ == "__main__":
    sys.exit(driven_run.run(bad_conditions, DELETED_PATCH, "bad conditions: every step passed"))
