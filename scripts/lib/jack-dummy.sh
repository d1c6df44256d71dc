# Sourced by the scripts that run the application without a sound card or a desktop.
# The wrapper's saved audio setup picks JACK (without a sound card ALSA offers no device) and
# leaves the input live; jackd's dummy driver then calls the processor at real-time pace.

# write_wrapper_settings HOME_DIR [EXTRA_LINES]: the standalone wrapper's settings file under
# HOME_DIR, with the given VALUE lines added (a saved processor state, for example).
write_wrapper_settings()
{
    mkdir -p "$1/.config"
    cat > "$1/.config/Vorlash.settings" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<PROPERTIES>
  <VALUE name="audioSetup">
    <DEVICESETUP deviceType="JACK" audioOutputDeviceName="system" audioInputDeviceName="system"
                 audioDeviceRate="48000.0" audioDeviceBufferSize="512"/>
  </VALUE>
  <VALUE name="shouldMuteInput" val="0"/>
${2:-}
</PROPERTIES>
XML
}

# start_jack_dummy NAME LOG: starts the dummy server NAME in the background; sets jack_pid.
start_jack_dummy()
{
    jackd -n "$1" --no-realtime -d dummy -r 48000 -p 512 >"$2" 2>&1 &
    jack_pid=$!
}

# start_virtual_display LOG [XVFB_OPTION ...]: starts Xvfb on a display number it picks free
# itself, waits until it serves, exports DISPLAY and sets xvfb_pid.
start_virtual_display()
{
    local number="$1.display" log="$1"
    shift
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp "$@" 3>"$number" >"$log" 2>&1 &
    xvfb_pid=$!
    while [ ! -s "$number" ]; do
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$log")" >&2; return 1; }
        sleep 0.1
    done
    DISPLAY=":$(head -n 1 "$number")"
    export DISPLAY
}

# stop_run: ends the application (app_pid), a player (player_pid), the server (jack_pid) and
# the display (xvfb_pid) this script started and removes its scratch folder (work); for
# `trap stop_run EXIT`.
stop_run()
{
    kill "${app_pid:-}" 2>/dev/null || true
    kill "${player_pid:-}" 2>/dev/null || true
    kill -INT "${jack_pid:-}" 2>/dev/null || true
    kill "${xvfb_pid:-}" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "${work:?}"
}
