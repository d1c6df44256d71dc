"""A private desktop for driving the real application: a virtual display with a small window
manager, JACK's dummy driver, a scratch HOME, and the mouse, keyboard and screenshots on it.
Every wait is on a condition with a time-out."""
import os
import shutil
import signal
import subprocess
import tempfile
import time

from PIL import Image, ImageChops, ImageStat

SCREEN = "2700x2100x24"
POLL_SECONDS = 0.1


class Failure(Exception):
    pass


def wait_for(condition, timeout, what):
    """Returns condition()'s first true value; fails naming `what` after `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(POLL_SECONDS)


def difference(a, b):
    """Mean absolute difference of two pictures of one size, 0 to 255."""
    return sum(ImageStat.Stat(ImageChops.difference(a.convert("RGB"), b.convert("RGB"))).mean) / 3.0


class Desktop:
    def __init__(self, repository, out_dir):
        self.repository = repository
        self.out_dir = out_dir
        self.work = tempfile.mkdtemp(prefix="vorlash-e2e-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(self.home)
        self.processes = []
        self.shot_number = 0
        os.makedirs(out_dir, exist_ok=True)
        for old in os.listdir(out_dir):
            if old.endswith(".png"):
                os.remove(os.path.join(out_dir, old))
        self.display = self._start_display()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        JACK_DEFAULT_SERVER=f"vorlash-e2e-{os.getpid()}")
        self.env.pop("XAUTHORITY", None)
        self.window_manager = self.start(["openbox"], "openbox.log")
        wait_for(lambda: self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).find("window id") >= 0,
                 20, "the window manager")
        self.jack = None

    # processes -------------------------------------------------------------------------------
    def _start_display(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise Failure("the virtual display did not start")
        return ":" + number

    def start(self, command, log_name, env=None):
        log = open(os.path.join(self.work, log_name), "ab")
        process = subprocess.Popen(command, env=env or self.env, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def run(self, command, check=False):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def log(self, log_name):
        with open(os.path.join(self.work, log_name), errors="replace") as f:
            return f.read()

    def start_jack(self):
        self.jack = self.start(["jackd", "-n", self.env["JACK_DEFAULT_SERVER"], "--no-realtime",
                                "-d", "dummy", "-r", "48000", "-p", "512"], "jackd.log")
        wait_for(lambda: subprocess.run(["jack_lsp"], env=self.env, capture_output=True).returncode == 0,
                 20, "the JACK server")

    def stop_jack(self):
        if self.jack is not None and self.jack.poll() is None:
            self.jack.send_signal(signal.SIGINT)
            self.jack.wait(timeout=20)
        self.jack = None

    def write_wrapper_settings(self):
        script = f'source "{self.repository}/scripts/lib/jack-dummy.sh"; write_wrapper_settings "$HOME"'
        subprocess.run(["bash", "-c", script], env=self.env, check=True)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    # windows ---------------------------------------------------------------------------------
    def windows_of(self, pid, name=None):
        command = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid)]
        if name:
            command += ["--name", name]
        return [int(w) for w in self.run(command).split()]

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen."""
        values = {}
        for line in self.run(["xdotool", "getwindowgeometry", "--shell", str(window)]).splitlines():
            key, _, value = line.partition("=")
            values[key] = int(value)
        if "X" not in values:
            raise Failure(f"window {window} is no longer there")
        return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]

    def close_window(self, window):
        """The window manager's close, as the title bar's close button asks for it."""
        self.run(["wmctrl", "-i", "-c", hex(window)], check=True)

    # input -----------------------------------------------------------------------------------
    def click(self, x, y, button=1, repeat=1):
        self.run(["xdotool", "mousemove", "--sync", str(int(x)), str(int(y)),
                  "click", "--repeat", str(repeat), "--delay", "120", str(button)], check=True)

    def drag(self, start, steps):
        """Presses at start and moves by each (dx, dy) of steps in turn before letting go."""
        command = ["xdotool", "mousemove", "--sync", str(int(start[0])), str(int(start[1])), "mousedown", "1"]
        for dx, dy in steps:
            command += ["sleep", "0.1", "mousemove_relative", "--sync", "--", str(int(dx)), str(int(dy))]
        command += ["sleep", "0.2", "mouseup", "1"]
        self.run(command, check=True)

    def focus(self, window):
        """Gives the window the keyboard focus, as the window manager does when it is clicked."""
        self.run(["xdotool", "windowactivate", str(window)])
        wait_for(lambda: self.run(["xdotool", "getwindowfocus"]).strip() == str(window), 10,
                 f"window {window} to take the keyboard focus")

    def keys(self, *names):
        self.run(["xdotool", "key", "--delay", "60", *names], check=True)

    def type_text(self, text):
        self.run(["xdotool", "type", "--delay", "40", text], check=True)

    # pictures --------------------------------------------------------------------------------
    def grab(self, box=None):
        """The screen, or the (x, y, width, height) part of it."""
        path = os.path.join(self.work, "grab.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True, capture_output=True)
        image = Image.open(path)
        image.load()
        if box:
            x, y, w, h = box
            image = image.crop((x, y, x + w, y + h))
        return image

    def shoot(self, name, box):
        """Keeps a numbered picture of the box for a person to look at; returns it."""
        self.shot_number += 1
        image = self.grab(box)
        image.save(os.path.join(self.out_dir, f"{self.shot_number:02d}-{name}.png"))
        return image
