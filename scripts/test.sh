#!/usr/bin/env bash
# Builds everything (in Release under build/, see build.sh; VORLASH_BUILD_TARGETS names fewer
# targets) and runs every test under a virtual display; arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
read -r -a targets <<< "${VORLASH_BUILD_TARGETS:-all}"
"$root/scripts/build.sh" "${targets[@]}"
cd "$root/${VORLASH_BUILD_DIR:-build}"
# -noreset: by default the display resets whenever its last client leaves, and a test process
# that connects during the reset dies of SIGPIPE.
xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ctest --output-on-failure --parallel "$(nproc)" "$@"
