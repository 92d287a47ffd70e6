#!/usr/bin/env bash
# CPack makes a Debian package that declares its runtime needs and unpacks to the layout,
# and the unpacked program's Theory button asks for its own phys.pdf.
set -euo pipefail
build=$1 source=$2 with_lab=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/common.sh"

need cpack dpkg-deb dpkg-shlibdeps desktop-file-validate xdotool
[[ -n ${DISPLAY:-} ]] || skip "no display to start the program on"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work"/cpack/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == mean-free-path ]] || fail "package name $(field Package)"
depends=$(field Depends)
# xdg-utils too: without xdg-open the Theory button opens nothing.
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 libqt6openglwidgets6 qt6-qpa-plugins xdg-utils libc6; do
    grep -Eq "(^|, )$runtime( |,|$)" <<<"$depends" || fail "Depends lacks $runtime: $depends"
done
grep -q 'pdf-viewer' <<<"$(field Recommends)" || fail "Recommends lacks a PDF viewer"
version=$(field Version)

# Debian's checker finds nothing to say about the licence or the manual pages.
if command -v lintian >/dev/null; then
    tags=$(lintian --no-tag-display-limit "$deb" 2>&1 | grep -E '^[EWI]: ' || true)
    grep -Ei 'copyright|licen[cs]e|manual-page|manpage|groff' <<<"$tags" &&
        fail "lintian finds faults in the licence or the manual pages"
fi

dpkg-deb -x "$deb" "$work/root"
check_layout "$work/root/usr"
press_theory "$work/root/usr/bin/mean-free-path" "file://$work/root/usr/libexec/mean-free-path/phys.pdf"
echo "the package declares its needs, unpacks to the layout and its Theory button is right"
