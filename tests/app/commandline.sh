#!/usr/bin/env bash
# The program answers --help and --version without opening a window, and started where no
# window can open it says so in one line and ends with status 1, not with Qt's abort.
set -euo pipefail
program=$1 version=$2
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with no display at all; sets status, out and err.
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout 20 "$program" \
        "${arguments[@]}" >"$work/out" 2>"$work/err" || status=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}

arguments=(--help)
run
[[ $status == 0 ]] || fail "--help ended with $status: $err"
[[ $out == "Usage: mean-free-path "* ]] || fail "--help prints no usage: $out"
grep -qF -- '--version' <<<"$out" || fail "--help does not name --version"
[[ -z $err ]] || fail "--help wrote to standard error: $err"

arguments=(--version)
run
[[ $status == 0 && $out == "mean-free-path $version" ]] || fail "--version gave $status, «$out»"

# The options are read wherever they stand, before Qt's own.
arguments=(-platform xcb --version)
run
[[ $status == 0 && $out == "mean-free-path $version" ]] || fail "--version after Qt's options gave $status, «$out»"

check_no_display() {
    local expected=$1
    [[ $status == 1 ]] || fail "without a display the status is $status, not 1: $err"
    [[ -z $out ]] || fail "without a display it printed «$out»"
    [[ $(wc -l <"$work/err") == 1 ]] || fail "without a display it wrote more than one line: $err"
    grep -qF -- "$expected" <<<"$err" || fail "the message lacks «$expected»: $err"
    grep -qi 'reinstall' <<<"$err" && fail "the message is Qt's: $err"
    return 0
}

arguments=()
run
check_no_display 'mean-free-path: needs a display'
run LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
check_no_display 'нужен дисплей'
# A display set but not there: no X server listens on so high a number.
run DISPLAY=:64999
check_no_display 'cannot open a window on the display :64999'
echo "--help, --version and the start without a display are answered"
