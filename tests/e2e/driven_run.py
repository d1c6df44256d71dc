"""What every driven test shares: its arguments, its private desktop, the exporter's layout,
and one report of the first failure with a picture of the screen and the application's log."""
import argparse
import os
import subprocess

from app_window import Layout
from desktop import Desktop, Failure

EXPORTER_SECONDS = 120
# Steps that could not run here, told at the end and in the status, so that ctest shows them.
skipped_steps = []


def skip(reason):
    """Ends a step that cannot run here; the other steps still run."""
    print(f"   skipped: {reason}", flush=True)
    skipped_steps.append(reason)


def export_layout(args, desktop, patch_file_name):
    """The exporter's rectangles for the screens and dialogs, made in its own scratch HOME."""
    out = os.path.join(desktop.work, "layout-export.json")
    env = dict(desktop.env, HOME=os.path.join(desktop.work, "exporter-home"))
    os.makedirs(env["HOME"])
    subprocess.run([args.exporter, out, patch_file_name], env=env, check=True, timeout=EXPORTER_SECONDS)
    return Layout(args.layout, out)


def run(body, patch_file_name, done):
    """Runs body(args, desktop, layout); returns the process status (the skipped status when
    every step that ran passed and some could not run)."""
    parser = argparse.ArgumentParser()
    for name in ("--app", "--exporter", "--layout", "--out", "--repository"):
        parser.add_argument(name, required=True)
    parser.add_argument("--skipped-status", type=int, required=True)
    # The noise player, for the tests that play into the application and hear its outputs.
    parser.add_argument("--player")
    args = parser.parse_args()

    desktop = Desktop(args.repository, args.out)
    try:
        body(args, desktop, export_layout(args, desktop, patch_file_name))
        if skipped_steps:
            print(f"{done} but for {len(skipped_steps)} skipped step(s)", flush=True)
            return args.skipped_status
        print(done, flush=True)
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}", flush=True)
        desktop.shoot("at-the-failure", None)
        if os.path.exists(os.path.join(desktop.work, "app.log")):
            print(f"--- app.log\n{desktop.log('app.log')[-1500:]}", flush=True)
        return 1
    finally:
        desktop.close()
