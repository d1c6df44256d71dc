#!/usr/bin/env bash
# Photographs the real application window under a virtual display with a small window manager:
# at 640 x 480, 1280 x 960 and 2560 x 1920 (the window size of a fresh settings file with the
# splash screen and the update check off), and after a mouse drag of the corner resizer to a size
# that is not 4:3, which the window snaps back from. Pictures go to build/test-output/screens/.
# Usage: scripts/screenshots.sh   (after scripts/build.sh Vorlash_Standalone)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
app="$root/build/Vorlash_artefacts/Release/Standalone/Vorlash"
out="$root/build/test-output/screens"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of the application in its own display and home folder.
shoot() {
    local name="$1" width="$2" height="$3" drag="${4:-}"
    local home="$work/$name"
    mkdir -p "$home/.config/Quenmoor"
    cat > "$home/.config/Quenmoor/Vorlash.qmset" <<XML
<?xml version="1.0" encoding="UTF-8"?>

<QuenmoorSettings splashEnabled="0" checkUpdatesOnStartup="0" windowWidth="$width" windowHeight="$height"/>
XML
    # Without a sound card the wrapper would show its input-muting notice above the editor.
    cat > "$home/.config/Vorlash.settings" <<XML
<?xml version="1.0" encoding="UTF-8"?>

<PROPERTIES>
  <VALUE name="shouldMuteInput" val="0"/>
</PROPERTIES>
XML
    HOME="$home" xvfb-run -a -s "-screen 0 2700x2100x24" bash -c '
        set -euo pipefail
        openbox >/dev/null 2>&1 &
        sleep 1
        "$0" >"$HOME/app.log" 2>&1 &
        pid=$!
        win="$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
        sleep 4
        import -window "$win" "$1/$2.png"
        if [ -n "$3" ]; then
            eval "$(xdotool getwindowgeometry --shell "$win")"
            xdotool mousemove $((X + WIDTH - 4)) $((Y + HEIGHT - 4)) mousedown 1 sleep 0.3 \
                mousemove_relative --sync -- 120 40 sleep 0.3 mousemove_relative --sync -- 97 51 sleep 0.3 mouseup 1
            sleep 3
            xdotool getwindowgeometry "$win" >"$1/$2-after-drag.txt"
            import -window "$win" "$1/$2-after-drag.png"
        fi
        wmctrl -i -c "$win"
        wait "$pid" || true
    ' "$app" "$out" "$name" "$drag"
    cp "$home/.config/Quenmoor/Vorlash.qmset" "$out/$name.qmset"
}

shoot window-640x480 640 480
shoot window-1280x960 1280 960 drag
shoot window-2560x1920 2560 1920
ls -1 "$out"
