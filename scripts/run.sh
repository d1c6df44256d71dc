#!/usr/bin/env bash
# Builds the Vorlash application in Release and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" Vorlash_Standalone
exec "$root/build/Vorlash_artefacts/Release/Standalone/Vorlash" "$@"
