#!/usr/bin/env bash
# Screenshots of the menu, the About dialog and a running demonstration, each full screen on a
# virtual screen of its own under a window manager, as a user reaches them with the keyboard.
# Usage: scripts/screenshots.sh PROGRAM OUTPUT_DIR SCREEN...
# A SCREEN is WIDTHxHEIGHT, or WIDTHxHEIGHT@RATIO for a device pixel ratio other than 1.
# With LECTURE_SECONDS set, a last shot shows the defaults that many seconds after Start, the
# results enlarged before it as far as the screen holds them.
# Needs Xvfb, openbox, xdotool and ImageMagick's import.
set -euo pipefail
program=$(realpath "$1")
output=$2
shift 2
mkdir -p "$output"

keys() { xdotool key --delay 60 "$@"; sleep 1.5; }
shoot() { import -window root "$output/$1.png"; }

# Types a value into the spin box that has the focus.
setValue() { xdotool key ctrl+a; xdotool type --delay 60 "$1"; }

for screen in "$@"; do
    size=${screen%@*}
    ratio=1
    [[ $screen == *@* ]] && ratio=${screen#*@}
    name=$size
    [[ $ratio != 1 ]] && name="${size}-ratio${ratio}"

    work=$(mktemp -d)
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp +extension GLX 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    server=$!
    read -r number <"$work/display"
    export DISPLAY=":$number"
    openbox >/dev/null 2>&1 &
    manager=$!
    sleep 1
    QT_SCALE_FACTOR=$ratio "$program" >/dev/null 2>&1 &
    app=$!
    sleep 3

    shoot "$name-menu"
    # The menu's focus starts on Demonstration; About is two buttons down.
    keys Tab Tab space
    shoot "$name-about"
    keys Escape shift+Tab shift+Tab space
    # In the dialog the focus starts on the temperature; seven Tabs reach Start, which Return
    # presses (the space bar pauses).
    keys Tab Tab Tab Tab Tab Tab Tab Return
    sleep 3
    shoot "$name-demonstration"
    # The sparsest gas: 100 + 100 discs of radius 2, the masses at 1 and 99.
    keys Escape space
    xdotool key Tab
    setValue 100
    xdotool key Tab
    setValue 1
    xdotool key Tab
    setValue 2
    xdotool key Tab
    setValue 100
    xdotool key Tab
    setValue 99
    xdotool key Tab
    setValue 2
    keys Tab Return
    sleep 3
    shoot "$name-sparsest"
    if [[ -n ${LECTURE_SECONDS:-} ]]; then
        keys Escape space
        for _ in $(seq 12); do xdotool key ctrl+equal; done
        keys Tab Tab Tab Tab Tab Tab Tab Return
        sleep "$LECTURE_SECONDS"
        shoot "$name-lecture"
    fi

    kill "$app" "$manager" "$server" 2>/dev/null || true
    wait "$app" "$manager" "$server" 2>/dev/null || true
    rm -rf "$work"
done
