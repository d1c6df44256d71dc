#!/usr/bin/env bash
# Renders a fixed table of patches through the offline render tool and prints one checksum
# per rendered file. A change that must not alter the sound keeps this list byte-identical:
#   scripts/render-identity.sh > before.txt; (change, rebuild); scripts/render-identity.sh | diff before.txt -
# Usage: scripts/render-identity.sh [RENDER_TOOL]   (default: the render tool under build/)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="${1:-}"
if [ -z "$tool" ]; then
    for candidate in "$root/build/tools/render/vorlash-render" "$root/build/tools/vorlash-render"; do
        [ -x "$candidate" ] && { tool="$candidate"; break; }
    done
fi
[ -x "$tool" ] || { echo "render tool not found; build it with scripts/build.sh vorlash-render" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The crackle of the noise stage and the crusher's jitter, random-pick and glitch algorithms
# draw from randomly seeded generators, so the table leaves them out: their kernels are
# checked with fixed seeds by the tests.

# Three seconds of 48 kHz stereo: a rising sweep, seeded noise bursts, an impulse and
# silence, so every stage meets tone, transients and its own tail.
python3 - "$work/in.wav" <<'PY'
import math, struct, sys, wave
rate, seconds = 48000, 3
state = 12345
def noise():
    global state
    state = (state * 1103515245 + 12345) & 0x7fffffff
    return state / 0x3fffffff - 1.0
frames = bytearray()
for n in range(rate * seconds):
    t = n / rate
    sweep = 0.5 * math.sin(2 * math.pi * (40 * t + 900 * t * t))
    burst = 0.3 * noise() if int(t * 4) % 3 == 1 else 0.0
    click = 0.9 if n == rate * 2 else 0.0
    tail = 0.0 if t > 2.5 else 1.0
    left = (sweep + burst + click) * tail
    right = (0.7 * sweep - burst + click) * tail
    frames += struct.pack('<hh', *(max(-32767, min(32767, int(v * 32767))) for v in (left, right)))
with wave.open(sys.argv[1], 'wb') as w:
    w.setnchannels(2); w.setsampwidth(2); w.setframerate(rate); w.writeframes(bytes(frames))
PY

bypasses="noise_width tremolo sat wf hp grask lp comb reverb flanger wow_chorus phaser gate delay"
allOn=(--set bypass_split=0 --set split_filter=1 --set split_cut=1200 --set grask=0.5 --set grask_algo=3
       --set slew=0.3 --set hp_cut=60 --set lp_cut=9000 --set sat_drive=0.5 --set wf_fold=0.4
       --set wf_symmetry=0.3 --set width=0.7 --set tremolo_depth=0.5 --set vibrato_depth=0.4
       --set wow_flutter=0.5 --set chorus=0.5 --set reverb_mix=0.4 --set flanger_depth=0.5
       --set phaser_depth=0.5 --set gate=0.1 --set delay_mix_l=0.4 --set delay_mix_r=0.5
       --set delay_time_l=3 --set delay_time_r=4 --set comb_freq=0.5 --set comb_feedback=0.5 --set mix=0.8
       --set autogain=1 --set limiter=1)
for b in $bypasses; do allOn+=(--set "bypass_$b=0"); done
lfoStems="lpf hpf split reverb flanger phaser sat wf wow grask comb"
lfos() { # depth rate [extra member=value ...]
    local depth="$1" rate="$2"; shift 2
    for s in $lfoStems; do
        echo "--set ${s}_lfo_depth=$depth --set ${s}_lfo_rate=$rate"
        for extra in "$@"; do
            [ "$s" = grask ] && [ "${extra%%=*}" = mode ] && continue # the crusher's LFO has no mode
            echo "--set ${s}_lfo_$extra"
        done
    done
}

render() { # name args...
    local name="$1"; shift
    "$tool" "$work/in.wav" "$work/$name.wav" "$@" >/dev/null
    (cd "$work" && sha256sum "$name.wav")
}

render defaults
render all-on "${allOn[@]}" --set oversample=0 $(lfos 0.5 9)
render all-on-oversampled "${allOn[@]}" --set oversample=1 $(lfos 0.5 9)
render all-on-block-64 "${allOn[@]}" --set oversample=1 --block 64 $(lfos 0.5 9)
render all-on-block-333-tempo-93 "${allOn[@]}" --set oversample=0 --block 333 --tempo 93 $(lfos 0.7 5)
render lfo-free-shapes "${allOn[@]}" --set oversample=0 $(lfos 0.8 3.5 free=1 shape=2 mode=1 phase=0.25) \
    --set tremolo_free=1 --set tremolo_rate=3 --set tremolo_phase=0.5 --set grask_lfo_enable=1
render lfo-random-mode-3-oversampled "${allOn[@]}" --set oversample=1 $(lfos 1 12 shape=4 mode=3) \
    --set grask_lfo_enable=1 --set tremolo_shape=0.9
render crusher-quantised-algo-7 --set bypass_split=0 --set grask=0.8 --set grask_algo=7 --set quantize=1 \
    --set slew=0.6 --set anti_alias=0 --set split_filter=1 --set split_cut=600 --set split_res=1.5
render crusher-algo-5-oversampled --set grask=0.9 --set grask_algo=5 --set oversample=1 --set autogain=1
render delay-loop-freeze-reversed "${allOn[@]}" --set delay_fb_loop=1 --set slow_delay=1 --set delay_free=1 \
    --set freeze=1 --set delay_width=0.9 --set link=2 \
    $(for i in $(seq 0 14); do echo "--set slot$i=$((14 - i))"; done)
render repeated-slots "${allOn[@]}" $(for i in $(seq 0 14); do echo "--set slot$i=$((i % 4 + 5))"; done)
bypassAll=(--set bypass_split=1 --set autogain_sat=0 --set autogain_wavefold=0 --set autogain=0 --set limiter=0)
for b in $bypasses; do bypassAll+=(--set "bypass_$b=1"); done
render everything-bypassed "${bypassAll[@]}"
render processor-bypass "${allOn[@]}" --set bypass=1
