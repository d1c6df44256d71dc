"""Clicks the window's help button and follows the application's memory while the first help
page opens: prints its own memory (resident memory less the memory it shares with the JACK
server and the display, VmRSS - RssShmem) just before the click, its peak (sampled every 2 ms)
and its level at the end, then the kernel's peak resident memory (VmHWM, shared memory
included), as "BEFORE PEAK AFTER HWM" in MB.
Usage: help_memory.py PID EDITOR_WIDTH EDITOR_HEIGHT LAYOUT_TABLE SECONDS"""
import json
import subprocess
import sys
import time

POLL_SECONDS = 0.002
KB_PER_MB = 1024.0


def status(pid):
    values = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                values[key] = int(rest.split()[0])
    return values


def own_kb(pid):
    s = status(pid)
    return s["VmRSS"] - s.get("RssShmem", 0)


def xdotool(*words):
    return subprocess.run(["xdotool", *words], check=True, capture_output=True, text=True).stdout


pid, editor_width, editor_height, table_path, seconds = sys.argv[1:6]
editor_width, editor_height, seconds = int(editor_width), int(editor_height), float(seconds)
with open(table_path) as f:
    table = json.load(f)
window = xdotool("search", "--onlyvisible", "--pid", pid, "--name", "^Vorlash$").split()[0]
geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
x, y, w, h = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
# The wrapper's border and title bar surround the editor, which sits at the bottom.
border = (w - editor_width) // 2
top = y + h - border - editor_height
bx, by, bw, bh = table["controls"]["helpButton"]
scale_x, scale_y = editor_width / table["window"][0], editor_height / table["window"][1]
click_x, click_y = x + border + (bx + bw / 2) * scale_x, top + (by + bh / 2) * scale_y

before = own_kb(pid)
xdotool("mousemove", "--sync", str(int(click_x)), str(int(click_y)), "click", "1")
peak = before
end = time.monotonic() + seconds
while time.monotonic() < end:
    peak = max(peak, own_kb(pid))
    time.sleep(POLL_SECONDS)
after = own_kb(pid)
print(f"{before / KB_PER_MB:.1f} {peak / KB_PER_MB:.1f} {after / KB_PER_MB:.1f} {status(pid)['VmHWM'] / KB_PER_MB:.1f}")
