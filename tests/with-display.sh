#!/usr/bin/env bash
# Runs one test on the current display, or, when there is none, on an Xvfb of its own (Mesa's
# software OpenGL), so that tests running in parallel never see one another's windows.
# MFP_TEST_SCREEN sets the virtual screen, e.g. 3840x2160x24.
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
status=0
"$@" || status=$?
exit "$status"
