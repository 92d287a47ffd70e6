#!/usr/bin/env bash
# Runs one test on the current display, or, when there is none, on an Xvfb of its own (Mesa's
# software OpenGL), so that tests running in parallel never see one another's windows.
# MFP_TEST_SCREEN sets the virtual screen, e.g. 3840x2160x24; MFP_TEST_WINDOW_MANAGER=1 runs
# openbox on it, so that a full-screen window gets the screen's geometry.
set -euo pipefail

if [[ -n ${DISPLAY:-} ]] || ! command -v Xvfb >/dev/null; then
    exec "$@"
fi

screen=${MFP_TEST_SCREEN:-1920x1080x24}
work=$(mktemp -d)
mkfifo "$work/display"
# -displayfd makes the server pick a free display number itself and report it.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp +extension GLX 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
read -r number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$number"
if [[ ${MFP_TEST_WINDOW_MANAGER:-} == 1 ]]; then
    openbox --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
    manager=$!
    trap 'kill "$manager" "$server" 2>/dev/null; wait "$manager" "$server" 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 100); do
        [[ -e $work/managing ]] && break
        sleep 0.05
    done
    [[ -e $work/managing ]] || { cat "$work/openbox.log" >&2; exit 1; }
fi
status=0
"$@" || status=$?
exit "$status"
