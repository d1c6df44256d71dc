#!/usr/bin/env bash
# Installs what building, running and testing Vorlash needs on Debian 12, and the optional
# groups named as arguments: "fuzz" (clang's sanitizer and fuzzer runtimes) for
# scripts/fuzz-state.sh, "jack" (gdb, the X window tools) for the scripts that run the
# application on JACK's dummy driver.
# Idempotent: prints nothing and touches nothing when every package is present.
set -euo pipefail

packages=(
    juce-modules-source cmake ninja-build g++ clang pkg-config ccache
    libgtest-dev libbenchmark-dev libxsimd-dev g++-aarch64-linux-gnu
    libjack-jackd2-dev jackd2 libasound2-dev libcurl4-openssl-dev
    libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libxext-dev
    xvfb xauth x11-apps imagemagick xdg-utils xdotool openbox wmctrl
    python3 python3-pil
    fonts-agave fonts-bebas-neue
)
declare -A optional=(
    [fuzz]="libclang-rt-14-dev"
    [jack]="gdb x11-utils"
)
for group in "$@"; do
    [ -n "${optional[$group]:-}" ] || { echo "unknown package group: $group" >&2; exit 2; }
    read -r -a more <<< "${optional[$group]}"
    packages+=("${more[@]}")
done

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# jackd2 asks about real-time priority; preseed the answer so the install never waits.
echo "jackd2 jackd/tweak_rt_limits boolean false" | $SUDO debconf-set-selections
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
