# Shared by the install tests: the expected layout under a prefix, and a press of the
# installed program's Theory button. Sourced; expects $work, $source and $with_lab.

# The checks match Cyrillic names in the window titles and the desktop entry, whatever locale
# the caller has (none at all under env -i).
export LC_ALL=C.UTF-8

fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is missing"
    done
}

# The files below a prefix ($1, e.g. a staging folder's usr), as the platform expects them:
# the program with its document in a folder of its own, a relative link in bin, a desktop
# entry and its icon, and nothing else.
check_layout() {
    local prefix=$1 program=$1/libexec/mean-free-path/mean-free-path
    local link=$1/bin/mean-free-path entry=$1/share/applications/mean-free-path.desktop

    [[ -x $program && ! -L $program ]] || fail "no program at $program"
    cmp -s "$prefix/libexec/mean-free-path/phys.pdf" "$source/docs/phys.pdf" ||
        fail "phys.pdf beside the program is not the committed document"
    [[ -L $link ]] || fail "$link is not a symlink"
    [[ $(readlink "$link") == ../libexec/mean-free-path/mean-free-path ]] ||
        fail "$link points at $(readlink "$link"), not relatively at the program"
    [[ $(readlink -f "$link") == $(readlink -f "$program") ]] || fail "$link does not reach the program"

    desktop-file-validate "$entry" | { grep -v ': hint: ' || true; } | grep . &&
        fail "desktop-file-validate finds faults in $entry"
    grep -qx 'Name=Длина свободного пробега' "$entry" || fail "the menu entry has not its Russian name"
    grep -qx 'Exec=mean-free-path' "$entry" || fail "the menu entry does not start the bin command"
    grep -qx 'Icon=mean-free-path' "$entry" || fail "the menu entry names no icon of its own"
    grep -qx 'Categories=Education;Science;Physics;' "$entry" || fail "wrong menu categories"
    cmp -s "$prefix/share/pixmaps/mean-free-path.png" "$source/resources/images/kest.png" ||
        fail "the icon is not the emblem"

    local expected=(bin/mean-free-path libexec/mean-free-path/mean-free-path
        libexec/mean-free-path/phys.pdf share/applications/mean-free-path.desktop
        share/pixmaps/mean-free-path.png)
    if [[ $with_lab == 1 ]]; then
        expected+=(bin/mean-free-path-lab libexec/mean-free-path/mean-free-path-lab)
    fi
    local found
    found=$(cd "$prefix" && find . \( -type f -o -type l \) ! -path './share/doc/*' | sed 's|^\./||' | LC_ALL=C sort)
    [[ $found == "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]] ||
        fail "installed files differ from the layout: $(echo $found)"
}

# Starts the program ($1) with a fake xdg-open first on PATH, presses Theory from the
# keyboard (Tab from the first button, Demonstration, then Space) and checks that the desktop
# was asked to open exactly the URL $2.
press_theory() {
    local program=$1 expected=$2 opened=$work/opened
    mkdir -p "$work/fake-bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$opened" >"$work/fake-bin/xdg-open"
    chmod +x "$work/fake-bin/xdg-open"
    rm -f "$opened"

    (cd / && exec env PATH="$work/fake-bin:$PATH" "$program") >"$work/program.log" 2>&1 &
    local pid=$! window
    trap 'kill "$pid" 2>/dev/null || true' EXIT
    window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Длина свободного пробега$' | head -n 1) ||
        fail "the menu window did not appear: $(cat "$work/program.log")"
    xdotool windowfocus --sync "$window"
    sleep 0.5
    xdotool key --clearmodifiers Tab space

    local tries
    for tries in $(seq 50); do
        [[ -s $opened ]] && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    trap - EXIT
    [[ -s $opened ]] || fail "Theory asked the desktop for nothing: $(cat "$work/program.log")"
    [[ $(cat "$opened") == "$expected" ]] || fail "Theory asked for $(cat "$opened"), not $expected"
}
