#!/usr/bin/env bash
# A run that draws a picture says nothing on standard error, with or without a runtime folder:
# Qt's start-up remark on an unset XDG_RUNTIME_DIR is not the tool's to print.
set -euo pipefail
tool=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for runtime in unset set; do
    settings=(-u XDG_RUNTIME_DIR)
    if [[ $runtime == set ]]; then
        mkdir -m 700 "$work/runtime"
        settings=(XDG_RUNTIME_DIR="$work/runtime")
    fi
    status=0
    env "${settings[@]}" LC_ALL=C.UTF-8 "$tool" --steps 10 --sweep seed=1:2:1 --jobs 1 \
        --plot "$work/$runtime.png" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 0 ]] || fail "XDG_RUNTIME_DIR $runtime: status $status: $(cat "$work/err")"
    [[ -s $work/$runtime.png ]] || fail "XDG_RUNTIME_DIR $runtime: no picture"
    [[ ! -s $work/err ]] || fail "XDG_RUNTIME_DIR $runtime: standard error has «$(cat "$work/err")»"
done
echo "a plot's run is quiet with and without XDG_RUNTIME_DIR"
