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
# entry and its icon, the copyright file and the changelog, and nothing else.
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

    # Its status is not trusted alone: what it prints, hints aside, is a fault.
    local remarks
    remarks=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects $entry: $remarks"
    grep -v ': hint: ' <<<"$remarks" | grep . && fail "desktop-file-validate finds faults in $entry"
    grep -qx 'Name=Длина свободного пробега' "$entry" || fail "the menu entry has not its Russian name"
    grep -qx 'Exec=mean-free-path' "$entry" || fail "the menu entry does not start the bin command"
    grep -qx 'Icon=mean-free-path' "$entry" || fail "the menu entry names no icon of its own"
    # One main category, or the menu lists the program twice; Physics needs Education beside it.
    grep -qx 'Categories=Education;Physics;' "$entry" || fail "wrong menu categories"
    grep -F 'Categories' <<<"$remarks" && fail "desktop-file-validate has remarks on the categories of $entry"
    cmp -s "$prefix/share/pixmaps/mean-free-path.png" "$source/resources/images/kest.png" ||
        fail "the icon is not the emblem"

    check_documents "$prefix/share/doc/mean-free-path"

    local expected=(bin/mean-free-path libexec/mean-free-path/mean-free-path
        libexec/mean-free-path/phys.pdf share/applications/mean-free-path.desktop
        share/pixmaps/mean-free-path.png share/doc/mean-free-path/copyright
        share/doc/mean-free-path/changelog.Debian.gz share/man/man1/mean-free-path.1.gz)
    check_manual "$prefix/share/man/man1/mean-free-path.1.gz" "$prefix/bin/mean-free-path" --version
    if [[ $with_lab == 1 ]]; then
        expected+=(bin/mean-free-path-lab libexec/mean-free-path/mean-free-path-lab
            share/man/man1/mean-free-path-lab.1.gz)
        check_manual "$prefix/share/man/man1/mean-free-path-lab.1.gz" "$prefix/bin/mean-free-path-lab" \
            --histogram
    fi
    local found
    found=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
    [[ $found == "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]] ||
        fail "installed files differ from the layout: $(echo $found)"
}

# A program's manual page ($1), compressed without a name or a time stamp, renders without
# warnings, names the version that the installed program ($2) gives and describes an option ($3).
check_manual() {
    local page=$1 tool=$2 option=$3 header text
    gzip -t "$page" 2>/dev/null || fail "$page is no gzip file"
    header=$(od -An -tx1 -j3 -N5 "$page" | tr -d ' \n')
    [[ $header == 0000000000 ]] || fail "$page keeps a name or a time stamp (header $header)"
    [[ -x $tool ]] || fail "no program at $tool"
    local version
    version=$("$tool" --version) || fail "$tool --version failed"
    version=${version##* }
    gzip -dc "$page" | head -n 1 | grep -qF "mean-free-path $version" ||
        fail "the manual page is not for version $version"
    if command -v man >/dev/null; then
        text=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [[ -z $text ]] || fail "man warns on $page: $text"
        MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q -- "$option" ||
            fail "the manual page $page does not describe $option"
    fi
}

# The package's documents in $1: the copyright file in Debian's machine-readable format, and
# the changelog compressed with neither the file's name nor a time stamp (gzip -n), its first
# entry for the project's version ($version, when the caller knows it).
check_documents() {
    local docs=$1
    cmp -s "$docs/copyright" "$source/packaging/copyright" || fail "$docs/copyright is not the committed one"
    [[ $(head -n 1 "$docs/copyright") == 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ]] ||
        fail "the copyright file does not declare the machine-readable format"
    # Every file under the MIT (Expat) licence, whose paragraph holds LICENSE's terms word for word.
    grep -qx 'License: Expat' "$docs/copyright" || fail "the copyright file names no Expat licence"
    local terms
    terms=$(awk -v RS= '/^License: Expat\n/' "$docs/copyright" | sed '1d; s/^ //; s/^\.$//')
    [[ $terms == "$(sed -n '/^Permission is hereby/,$p' "$source/LICENSE")" ]] ||
        fail "the copyright file's Expat paragraph is not the terms of LICENSE"
    local changelog=$docs/changelog.Debian.gz header
    gzip -t "$changelog" 2>/dev/null || fail "$changelog is no gzip file"
    # The header's flags (byte 3) name no file and its time stamp (bytes 4 to 7) is zero.
    header=$(od -An -tx1 -j3 -N5 "$changelog" | tr -d ' \n')
    [[ $header == 0000000000 ]] || fail "$changelog keeps a name or a time stamp (header $header)"
    local first
    first=$(gzip -dc "$changelog")
    first=${first%%$'\n'*}
    [[ $first =~ ^mean-free-path\ \(([^\)]+)\)\  ]] || fail "the changelog begins with no entry: $first"
    if [[ -n ${version:-} && ${BASH_REMATCH[1]} != "$version" ]]; then
        fail "the changelog's last entry is for ${BASH_REMATCH[1]}, the package is $version"
    fi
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
