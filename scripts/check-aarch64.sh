#!/usr/bin/env bash
# Compiles every source of the program (engine, UI, services, application, resources) for
# 64-bit ARM with Debian's cross compiler, syntax and templates only: code that builds on x86-64
# alone fails here. Takes each source's flags from a configured build tree's compile commands,
# so JUCE's modules and definitions are those of the real build.
# Usage: scripts/check-aarch64.sh [BUILD_DIR]   (default: build; configure it first)
# Parallel jobs: VORLASH_JOBS (default: the number of processors).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
buildDir="$(cd "${1:-$root/build}" && pwd)"
commands="$buildDir/compile_commands.json"
compiler=aarch64-linux-gnu-g++
command -v "$compiler" >/dev/null || { echo "$compiler not found: scripts/install-deps.sh installs it" >&2; exit 1; }
[ -f "$commands" ] || { echo "no $commands: configure the build tree first" >&2; exit 1; }

python3 - "$root" "$buildDir" "$commands" "$compiler" "${VORLASH_JOBS:-$(nproc)}" <<'PY'
import concurrent.futures, json, shlex, subprocess, sys

root, build, commands, compiler, jobs = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5])
ownFolders = tuple(f"{root}/{d}/" for d in ("engine", "ui", "services", "app", "resources"))

def armCommand(entry):
    words = shlex.split(entry["command"])
    out, skip = [compiler], False
    for w in words[1:]:
        if skip:
            skip = False
        elif w in ("-o", "-MF", "-MT", "-c"):
            skip = w != "-c"
        elif w.startswith(("-march", "-mtune", "-m64", "-MD")) or w == entry["file"]:
            pass
        else:
            out.append(w)
    return out + ["-fsyntax-only", entry["file"]]

entries = {e["file"]: e for e in json.load(open(commands))
           if e["file"].startswith(ownFolders) or e["file"].startswith(build + "/")}
def check(entry):
    run = subprocess.run(armCommand(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr

failed = 0
with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for file, status, errors in pool.map(check, sorted(entries.values(), key=lambda e: e["file"])):
        if status != 0:
            failed += 1
            print(f"FAILED {file}\n{errors}", file=sys.stderr)
print(f"aarch64: {len(entries) - failed} of {len(entries)} sources compile")
sys.exit(1 if failed else 0)
PY
