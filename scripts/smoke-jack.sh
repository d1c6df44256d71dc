#!/usr/bin/env bash
# Starts the application on JACK's dummy driver under a virtual display and shows that the
# device runs the processor: gdb counts calls of BCAP::processBlock.
# Usage: scripts/smoke-jack.sh   (after scripts/run.sh or scripts/build.sh Vorlash_Standalone)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
app="$root/build/Vorlash_artefacts/Release/Standalone/Vorlash"
command -v gdb >/dev/null || apt-get install -y -qq gdb >/dev/null
work="$(mktemp -d)"
export HOME="$work" JACK_DEFAULT_SERVER=vorlash-smoke
mkdir -p "$HOME/.config"
# The wrapper's saved audio setup picks JACK; without a sound card ALSA offers no device.
cat > "$HOME/.config/Vorlash.settings" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="audioSetup">
    <DEVICESETUP deviceType="JACK" audioOutputDeviceName="system" audioInputDeviceName="system"
                 audioDeviceRate="48000.0" audioDeviceBufferSize="512"/>
  </VALUE>
</PROPERTIES>
XML
jackd -n "$JACK_DEFAULT_SERVER" --no-realtime -d dummy -r 48000 -p 512 >"$work/jackd.log" 2>&1 &
jack_pid=$!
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
