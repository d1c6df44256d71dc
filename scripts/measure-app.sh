#!/usr/bin/env bash
# Starts the application on JACK's dummy driver under a virtual display with a scratch HOME
# and reports the time from launch to the first painted window (wall clock, and the CPU time
# the application had used by then) and its resident memory after start, split into its
# own memory and the shared memory of the JACK server and the display, with the share of the
# shared memory that is the application's own (its proportional set). Optional settings
# attributes of the application's settings file follow as name=value words (the update check
# is always off; the splash is off unless splashEnabled=1 is given, since it covers the window
# and stops its refresh), e.g. bgAnimEnabled=1.
# Usage: scripts/measure-app.sh [attribute=value ...]   (after scripts/build.sh Vorlash_Standalone,
# and vorlash-noise-player for MOVING=1)
# Environment: SETTLE_SECONDS (default 5) before memory is read; CPU_SECONDS=N to report the
# CPU time (user and system) the application uses over N seconds after that; MOVING=1 to start
# it with every LFO at depth 0.6 (every "_lfo_depth" parameter, the window benchmark's patch)
# and pink noise flowing into its inputs from vorlash-noise-player; HELP_SECONDS=N to click the
# help button at the end and report the peak of the application's own memory over the N
# seconds after the click; APP_CORE=N to run the application on that core alone (taskset);
# SCREEN=WxH for a virtual screen of that size (default 1600x1200: a window of 2560 x 1920
# needs a larger one); SCREENSHOT=file.png to keep a picture of the screen; JACK=0 to start
# without a JACK server (no audio device opens); VORLASH_BUILD_DIR as for scripts/build.sh (or an
# absolute path).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/jack-dummy.sh"
"$root/scripts/install-deps.sh" jack
build="${VORLASH_BUILD_DIR:-build}"
[[ "$build" = /* ]] || build="$root/$build"
app="$build/Vorlash_artefacts/Release/Standalone/Vorlash"
player="$build/tools/noise-player/vorlash-noise-player"
moving_depth=0.6
settle="${SETTLE_SECONDS:-5}"
work="$(mktemp -d)"
# JACK keeps eight server slots, and a slot its server left behind (one stopped before its
# clients left) is taken back only by a server of the same name: a run pinned to a core
# names its server after the core, so repeated runs reuse their slot instead of filling them.
server_tag="$$"
[ -z "${APP_CORE:-}" ] || server_tag="core-$APP_CORE"
export HOME="$work" JACK_DEFAULT_SERVER="vorlash-measure-$server_tag"
mkdir -p "$HOME/.config/Quenmoor"
saved_state=""
if [ "${MOVING:-0}" = 1 ]; then
    depths=$(grep -o '"[a-z]*_lfo_depth"' "$root/engine/processor/ParameterIds.h" | tr -d '"' | sed "s/\$/=$moving_depth/")
    # shellcheck disable=SC2086 # one word per parameter
    saved_state=$(/usr/bin/python3 "$root/scripts/lib/wrapper_state.py" $depths)
fi
write_wrapper_settings "$HOME" "$saved_state"
attributes="checkUpdatesOnStartup=\"0\""
editor_width=1280 editor_height=960
splash="0"
for pair in "$@"; do
    [ "${pair%%=*}" != splashEnabled ] || { splash="${pair#*=}"; continue; }
    attributes="$attributes ${pair%%=*}=\"${pair#*=}\""
    case "$pair" in windowWidth=*) editor_width="${pair#*=}" ;; windowHeight=*) editor_height="${pair#*=}" ;; esac
done
echo "<QuenmoorSettings $attributes splashEnabled=\"$splash\"/>" > "$HOME/.config/Quenmoor/Vorlash.qmset"

# The probes below connect to the display and leave; a server left with no client resets
# itself, which a desktop never does, and would hold up the application's own connection.
screen=()
[ -z "${SCREEN:-}" ] || screen=(-screen 0 "${SCREEN}x24")
start_virtual_display "$work/xvfb.log" -noreset "${screen[@]}"
[ "${JACK:-1}" = 0 ] || start_jack_dummy "$JACK_DEFAULT_SERVER" "$work/jackd.log"
trap stop_run EXIT
sleep 2

# CPU time (user and system) in ms from a /proc stat file, of the process or of one thread.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print int (($14 + $15) * 1000 / hz) }' "$1"; }

start_ns=$(date +%s%N)
pin=()
[ -z "${APP_CORE:-}" ] || pin=(taskset -c "$APP_CORE")
"${pin[@]}" "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# The first painted window: the application's window shows something other than one flat
# colour across it (scripts/lib/first_paint.py reads a few rows of it straight from the server).
read -r shown_ms painted_ms < <(/usr/bin/python3 "$root/scripts/lib/first_paint.py" Vorlash "$start_ns" 10)
if [ "$painted_ms" != "-" ]; then
    painted_cpu_ms=$(cpu_ms "/proc/$app_pid/stat")
    painted_main_cpu_ms=$(cpu_ms "/proc/$app_pid/task/$app_pid/stat")
fi
echo "window shown: ${shown_ms/#-/not seen} ms after launch"
echo "first painted window: ${painted_ms/#-/not seen} ms after launch (${painted_cpu_ms:-?} ms of CPU time by then," \
    "${painted_main_cpu_ms:-?} ms of it on the message thread)"

if [ "${MOVING:-0}" = 1 ]; then
    "$player" >"$work/player.log" 2>&1 &
    player_pid=$!
    # The player's outputs join the dummy capture ports wherever the application took those, as
    # soon as its audio device opens (a loaded machine may take many seconds).
    connected=0
    for _ in $(seq 300); do
        for channel in 1 2; do
            for port in $(jack_lsp -c "system:capture_$channel" 2>/dev/null | tail -n +2); do
                jack_connect "vorlash-noise:out_$channel" "$port" 2>/dev/null && connected=$((connected + 1))
            done
        done
        [ "$connected" -lt 2 ] || break
        sleep 0.1
    done
    echo "pink noise from vorlash-noise-player into $connected input ports; every LFO at depth $moving_depth"
    if [ "$connected" -lt 2 ]; then
        echo "the application's audio inputs did not appear within 30 s: nothing moves, so nothing is measured" >&2
        exit 1
    fi
fi

sleep "$settle"
echo "resident memory after ${settle} s: $(awk '/VmRSS/ { printf "%.1f MB", $2 / 1024 }' "/proc/$app_pid/status")" \
    "(own: anonymous $(awk '/RssAnon/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status") MB" \
    "+ file $(awk '/RssFile/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status") MB;" \
    "shared with JACK and the display: $(awk '/RssShmem/ { printf "%.1f", $2 / 1024 }' "/proc/$app_pid/status") MB)"
echo "proportional set: $(awk '/^Pss:/ { printf "%.1f MB", $2 / 1024 } /^Pss_Shmem/ { printf " (of it shared memory %.1f MB)", $2 / 1024 }' "/proc/$app_pid/smaps_rollup")"
echo "peak resident memory: $(awk '/VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$app_pid/status")"
# Each thread's CPU time so far, one "id name ms" line per thread.
thread_cpu() {
    for task in /proc/"$app_pid"/task/*; do
        echo "${task##*/} $(tr ' ' '_' < "$task/comm") $(cpu_ms "$task/stat")"
    done
}
if [ -n "${CPU_SECONDS:-}" ]; then
    before=$(cpu_ms "/proc/$app_pid/stat")
    thread_cpu > "$work/threads-before"
    sleep "$CPU_SECONDS"
    total=$(( $(cpu_ms "/proc/$app_pid/stat") - before ))
    echo "CPU time over ${CPU_SECONDS} s: $(awk -v t="$total" -v s="$CPU_SECONDS" \
        'BEGIN { printf "%.2f s, %.1f %% of one core", t / 1000, t / 10 / s }')"
    # Per thread, busiest first; the message thread is the one whose id is the process id.
    # What the listed threads do not account for ran on threads that ended meanwhile.
    thread_cpu | awk -v s="$CPU_SECONDS" -v main="$app_pid" -v total="$total" 'NR == FNR { was[$1] = $3; next }
        { t = $3 - ($1 in was ? was[$1] : 0); listed += t
          if (t > 0) printf "  %5.1f %% %s%s\n", t / 10 / s, $2, ($1 == main ? " (message thread)" : "") }
        END { if (total - listed > 0) printf "  %5.1f %% threads that ended meanwhile\n", (total - listed) / 10 / s }' \
        "$work/threads-before" - | sort -rn
fi
if [ -n "${HELP_SECONDS:-}" ]; then
    read -r help_before help_peak help_after help_hwm < <(/usr/bin/python3 "$root/scripts/lib/help_memory.py" \
        "$app_pid" "$editor_width" "$editor_height" "$root/resources/artwork/window_layout.json" "$HELP_SECONDS")
    echo "own memory (resident less shared) as the first help page opens: ${help_before} MB before the click," \
        "peak ${help_peak} MB, ${help_after} MB after ${HELP_SECONDS} s (peak resident memory ${help_hwm} MB)"
fi
if [ -n "${SCREENSHOT:-}" ]; then
    import -window root "$SCREENSHOT"
    echo "screenshot: $SCREENSHOT"
fi
