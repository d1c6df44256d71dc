"""Routes the running application's ports as a patchbay does while a freeze holds. JACK's device
in the application stops and starts again whenever one of its ports becomes connected or
unconnected; the frozen sound goes on through every such restart."""
import subprocess
import sys
import threading
import time

import driven_run
from app_window import AppWindow
from desktop import Failure, wait_for
from saved_files import write_app_settings
from user_path import DEFAULT_EDITOR, EXIT_AND_SAVE_SECONDS, step

# The exporter's delete question is not asked here; any patch file name serves.
DELETED_PATCH = "unused.vorl"
APP, PLAYER = "Vorlash", "vorlash-noise"
CHANNELS = (1, 2)
# The input whose connection the patchbay takes away and gives back.
ROUTED_INPUT = 2
PORTS_SECONDS = 30
# Noise flowing into the application before the freeze takes the most recent slice of it.
NOISE_SECONDS = 1.5
# From the click to the noise taken away: the freeze crosses over to its loop in 5 ms.
FREEZE_SECONDS = 0.5
# From a restart to the level read, and how long it is read for.
RESTART_SECONDS = 0.5
LISTEN_SECONDS = 1.0
# RMS of both output channels above which the output sounds: frozen pink noise lies far above
# it, a freeze that lost its recording gives exact silence.
SOUNDING_RMS = 0.001


class Listener:
    """The noise player playing into nothing yet, hearing the application's outputs."""

    def __init__(self, desktop, player):
        self.process = subprocess.Popen([player, "--listen"], env=desktop.env, stdout=subprocess.PIPE, text=True)
        desktop.processes.append(self.process)
        self.levels = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            word, _, value = line.partition(" ")
            if word == "rms":
                self.levels.append((time.monotonic(), float(value)))

    def quietest(self, seconds):
        """The lowest RMS of the tenths of a second heard from now over `seconds`."""
        start = time.monotonic()
        time.sleep(seconds)
        heard = [rms for at, rms in list(self.levels) if at > start]
        if not heard:
            raise Failure(f"the listener heard nothing in {seconds} s (running: {self.process.poll() is None})")
        return min(heard)


def connections(desktop, port):
    """The ports connected to port (jack_lsp -c lists them indented under it)."""
    lines = desktop.run(["jack_lsp", "-c", port]).splitlines()
    return [line.strip() for line in lines[1:] if line.startswith((" ", "\t"))]


def jack(desktop, verb, source, destination):
    desktop.run([f"jack_{verb}", source, destination], check=True)


def sounding(listener, when):
    rms = listener.quietest(LISTEN_SECONDS)
    print(f"   quietest tenth of a second {when}: RMS {rms:.5f}", flush=True)
    if rms <= SOUNDING_RMS:
        raise Failure(f"the output fell silent {when} (RMS {rms:.6f})")


def freeze_through_restarts(args, desktop, layout):
    step("a freeze holds while the patchbay takes an input's connection away and gives it back")
    desktop.write_wrapper_settings()
    write_app_settings(desktop.home, splashEnabled=0, checkUpdatesOnStartup=0)
    desktop.start_jack()
    listener = Listener(desktop, args.player)
    app = AppWindow(desktop, args.app, layout, DEFAULT_EDITOR)
    app.wait_painted()
    # The wrapper joins its ports to the server's own as its audio device opens.
    inputs = [f"{APP}:in_{c}" for c in CHANNELS]
    outputs = [f"{APP}:out_{c}" for c in CHANNELS]
    wait_for(lambda: all(connections(desktop, port) for port in inputs + outputs), PORTS_SECONDS,
             "the application's ports to be connected")
    capture = f"system:capture_{ROUTED_INPUT}"
    if capture not in connections(desktop, inputs[ROUTED_INPUT - 1]):
        raise Failure(f"{inputs[ROUTED_INPUT - 1]} is joined to {connections(desktop, inputs[ROUTED_INPUT - 1])}")
    # Joining a port that is already connected elsewhere restarts nothing.
    for c in CHANNELS:
        jack(desktop, "connect", outputs[c - 1], f"{PLAYER}:in_{c}")
        jack(desktop, "connect", f"{PLAYER}:out_{c}", inputs[c - 1])
    time.sleep(NOISE_SECONDS)
    sounding(listener, "with the noise flowing in")

    app.click("freezeButton")
    time.sleep(FREEZE_SECONDS)
    for c in CHANNELS:
        jack(desktop, "disconnect", f"{PLAYER}:out_{c}", inputs[c - 1])
    app.shoot("frozen")
    sounding(listener, "with the freeze on and the noise taken away")

    jack(desktop, "disconnect", capture, inputs[ROUTED_INPUT - 1])
    time.sleep(RESTART_SECONDS)
    sounding(listener, f"after {inputs[ROUTED_INPUT - 1]} was left unconnected")
    jack(desktop, "connect", capture, inputs[ROUTED_INPUT - 1])
    time.sleep(RESTART_SECONDS)
    sounding(listener, f"after {inputs[ROUTED_INPUT - 1]} was connected again")
    app.close_and_wait(EXIT_AND_SAVE_SECONDS)


if __name__ == "__main__":
    sys.exit(driven_run.run(freeze_through_restarts, DELETED_PATCH, "device restart: every step passed"))
