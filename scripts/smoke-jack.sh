#!/usr/bin/env bash
# Starts the application on JACK's dummy driver under a virtual display and shows that the
# device runs the processor: gdb counts calls of BCAP::processBlock.
# Usage: scripts/smoke-jack.sh   (after scripts/run.sh or scripts/build.sh Vorlash_Standalone)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/jack-dummy.sh"
"$root/scripts/install-deps.sh" jack
app="$root/build/Vorlash_artefacts/Release/Standalone/Vorlash"
work="$(mktemp -d)"
export HOME="$work" JACK_DEFAULT_SERVER="vorlash-smoke-$$"
write_wrapper_settings "$HOME"
start_virtual_display "$work/xvfb.log"
start_jack_dummy "$JACK_DEFAULT_SERVER" "$work/jackd.log"
trap stop_run EXIT
sleep 2
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
sleep 5
continues=()
for _ in $(seq 10); do continues+=(-ex continue); done
gdb -p "$app_pid" -batch -ex "break BCAP::processBlock" "${continues[@]}" -ex "info breakpoints" -ex detach 2>&1 \
    | grep -E "already hit" | sed 's/^/BCAP::processBlock /'
