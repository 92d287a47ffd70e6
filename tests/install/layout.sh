#!/usr/bin/env bash
# cmake --install into a scratch DESTDIR lays the program out as the platform expects, and
# the installed command's Theory button asks for the phys.pdf installed beside it.
set -euo pipefail
build=$1 source=$2 with_lab=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/common.sh"

need cmake desktop-file-validate xdotool
[[ -n ${DISPLAY:-} ]] || skip "no display to start the program on"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
check_layout "$work/stage/usr"
press_theory "$work/stage/usr/bin/mean-free-path" "file://$work/stage/usr/libexec/mean-free-path/phys.pdf"
echo "installed layout and its Theory button are right"
