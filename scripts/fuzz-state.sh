#!/usr/bin/env bash
# Fuzzes the processor's state restore with libFuzzer under AddressSanitizer and UBSan for a
# bounded time. Usage: scripts/fuzz-state.sh [seconds, default 120]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-120}"
"$root/scripts/install-deps.sh" fuzz
build="$root/build-fuzz"
if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORLASH_FUZZ=ON -DVORLASH_SANITIZE=address,undefined >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target vorlash_state_fuzzer
corpus="$build/state-corpus"
mkdir -p "$corpus"
# Seed with a real state and a few near misses so the fuzzer starts inside the XML format.
printf '<?xml version="1.0" encoding="UTF-8"?>\n<Parameters patchName="seed"><PARAM id="mix" value="0.5"/><PARAM id="hp_cut" value="300"/></Parameters>' > "$corpus/seed-state.xml"
printf '<parameters><PARAM id="lp_cut" value="nan"/><PARAM id="grask" value="1e40"/></parameters>' > "$corpus/seed-odd.xml"
export HOME="$build/fuzz-home"
mkdir -p "$HOME"
UBSAN_OPTIONS=halt_on_error=1 ASAN_OPTIONS=detect_leaks=0 \
    "$build/fuzz/vorlash_state_fuzzer" -artifact_prefix="$build/" -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 "$corpus"
