#!/usr/bin/env bash
# Builds everything (in Release under build/, see build.sh) and runs every test under a
# virtual display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" all
cd "$root/${VORLASH_BUILD_DIR:-build}"
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure --parallel "$(nproc)" "$@"
