#!/usr/bin/env bash
# Installs what is missing, builds in Release with warnings as errors and runs the whole
# test suite, under a virtual X display when there is none.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

# Runs a command on the current display, or on a fresh Xvfb with Mesa's software OpenGL.
with_display() {
    if [[ -n ${DISPLAY:-} ]]; then
        "$@"
    else
        xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 +extension GLX" "$@"
    fi
}

build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMFP_WARNINGS_AS_ERRORS=ON
cmake --build "$build" --parallel "$jobs"
with_display ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
