#!/usr/bin/env bash
# The README's "What it needs" names every Debian package of scripts/packages.txt, and that list
# holds the package of every component the build's find_package asks for.
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The Debian package that provides each CMake package or Qt component the build asks for.
declare -A provider=(
    [Core]=qt6-base-dev [Gui]=qt6-base-dev [Widgets]=qt6-base-dev [Test]=qt6-base-dev
    [OpenGLWidgets]=libqt6opengl6-dev [Svg]=qt6-svg-dev
    [LinguistTools]="qt6-tools-dev qt6-l10n-tools" [benchmark]=libbenchmark-dev
)

# What find_package asks for, in every CMake file of the tree: the Qt components, and the other
# packages by name. A list variable among the components stands for everything that set() and
# list(APPEND) put in it.
cmake_text=$(cd "$root" && find . -path ./build -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) \
    -print0 | xargs -0 cat | sed 's/#.*//' | tr '\n' ' ')
expand() {
    local word
    for word in "$@"; do
        if [[ $word =~ ^\$\{([A-Za-z0-9_]+)\}$ ]]; then
            local name=${BASH_REMATCH[1]}
            expand $(grep -oE "(set|list\(APPEND) *\(? *$name [^)]*\)" <<<"$cmake_text" |
                sed -E "s/.*$name //; s/\)$//")
        else
            printf '%s\n' "$word"
        fi
    done
}
wanted=()
while IFS= read -r call; do
    if [[ $call =~ find_package\(Qt6[^\)]*[[:space:]]COMPONENTS[[:space:]]([^\)]*)\) ]]; then
        read -ra components <<<"${BASH_REMATCH[1]}"
        mapfile -t -O "${#wanted[@]}" wanted < <(expand "${components[@]}")
    elif [[ $call =~ find_package\(([A-Za-z0-9_]+) ]]; then
        wanted+=("${BASH_REMATCH[1]}")
    fi
done < <(grep -o 'find_package([^)]*)' <<<"$cmake_text")
((${#wanted[@]} > 0)) || fail "no find_package call found"

mapfile -t listed < <(grep -v -e '^#' -e '^[[:space:]]*$' "$root/scripts/packages.txt")
for component in "${wanted[@]}"; do
    [[ -n ${provider[$component]:-} ]] || fail "find_package asks for $component, whose Debian package this test does not know"
    for package in ${provider[$component]}; do
        printf '%s\n' "${listed[@]}" | grep -qx -- "$package" ||
            fail "scripts/packages.txt lacks $package, which provides $component"
    done
done
# Without xdg-open the menu's Theory button opens nothing.
printf '%s\n' "${listed[@]}" | grep -qx xdg-utils || fail "scripts/packages.txt lacks xdg-utils"

section=$(sed -n '/^## What it needs/,/^## /p' "$root/README.md" | sed '$d')
[[ -n $section ]] || fail "the README has no section «What it needs»"
for package in "${listed[@]}"; do
    grep -Eq "(^|[^a-z0-9.+-])${package//+/\\+}([^a-z0-9.+-]|$)" <<<"$section" ||
        fail "the README's «What it needs» does not name $package"
done
echo "the README names all ${#listed[@]} packages, and they provide all ${#wanted[@]} components"
