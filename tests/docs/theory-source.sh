#!/usr/bin/env bash
# The committed docs/phys.pdf records the fingerprint of the source it was built from;
# it must be that of the source as it is now, or the PDF is stale.
set -euo pipefail
root=$1

command -v pdfinfo >/dev/null || { echo "SKIP: pdfinfo is missing (poppler-utils)"; exit 77; }

recorded=$(pdfinfo -custom "$root/docs/phys.pdf" | sed -n 's/^SourceSHA256: *//p')
current=$("$root/scripts/build-theory" --hash)

if [[ ! $recorded =~ ^[0-9a-f]{64}$ ]]; then
    echo "FAIL: docs/phys.pdf records no source fingerprint ('$recorded')" >&2
    exit 1
fi
if [[ $recorded != "$current" ]]; then
    echo "FAIL: docs/phys.pdf was built from another source (recorded $recorded," \
        "the source now gives $current); run scripts/build-theory" >&2
    exit 1
fi
# Its dates are the edition the source names, not the time of a build, so that a rebuild of the
# same source gives the same bytes.
edition=$(sed -n 's/^% Издание: \([0-9-]*\)\..*/\1/p' "$root/docs/theory/phys.tex")
created=$(pdfinfo -isodates "$root/docs/phys.pdf" | sed -n 's/^CreationDate: *//p')
if [[ -z $edition || $created != "${edition}T00:00:00Z" ]]; then
    echo "FAIL: docs/phys.pdf was made at $created, not on the source's edition «$edition»" >&2
    exit 1
fi
echo "docs/phys.pdf is built from the current source ($current), edition $edition"
