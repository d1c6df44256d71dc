#!/usr/bin/env bash
# Starts the application on JACK's dummy driver under a virtual display and shows that the
# device runs the processor: gdb counts calls of BCAP::processBlock.
# Usage: scripts/smoke-jack.sh   (after scripts/run.sh or scripts/build.sh Vorlash_Standalone)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/jack-dummy.sh"
app="$root/build/Vorlash_artefacts/Release/Standalone/Vorlash"
command -v gdb >/dev/null || apt-get install -y -qq gdb >/dev/null
work="$(mktemp -d)"
export HOME="$work" JACK_DEFAULT_SERVER=vorlash-smoke
write_wrapper_settings "$HOME"
start_jack_dummy "$JACK_DEFAULT_SERVER" "$work/jackd.log"
sleep 2
xvfb-run -a "$app" >"$work/app.log" 2>&1 &
sleep 5
app_pid="$(pgrep -n -f "Standalone/Vorlash$")"
continues=()
for _ in $(seq 10); do continues+=(-ex continue); done
gdb -p "$app_pid" -batch -ex "break BCAP::processBlock" "${continues[@]}" -ex "info breakpoints" -ex detach 2>&1 \
    | grep -E "already hit" | sed 's/^/BCAP::processBlock /'
kill "$app_pid" 2>/dev/null || true
kill -INT "$jack_pid" 2>/dev/null || true
wait 2>/dev/null || true
rm -rf "$work"
