#!/usr/bin/env bash
# Configures (once) and builds the given targets, in Release under build/ unless
# VORLASH_BUILD_DIR names another folder; VORLASH_CMAKE_ARGS adds configure options
# (for example "-DCMAKE_BUILD_TYPE=Debug -DVORLASH_SANITIZE=address,undefined").
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
build="$root/${VORLASH_BUILD_DIR:-build}"
read -r -a extra <<< "${VORLASH_CMAKE_ARGS:-}"
if [ ! -f "$build/build.ninja" ] || [ ${#extra[@]} -gt 0 ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${extra[@]}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target "$@"
