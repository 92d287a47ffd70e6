#!/usr/bin/env bash
# Every entry of the contents page gives the page on which its heading really stands: a PDF
# built before the references settled lists stale page numbers.
set -euo pipefail
pdf=$1

# The headings are Cyrillic; the patterns must match them whatever the caller's locale.
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (poppler-utils)"; exit 77; }
done

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[[ $pages =~ ^[0-9]+$ ]] || fail "pdfinfo gives no page count for $pdf"
page_text() { pdftotext -layout -f "$1" -l "$1" "$pdf" -; }

# The contents page: the first with the heading «Содержание».
contents=
for ((p = 1; p <= pages; p++)); do
    # Read whole before grep: grep -q stops early, and pipefail would count pdftotext's SIGPIPE.
    text=$(page_text "$p")
    if grep -Eq '^ *Содержание *$' <<<"$text"; then
        contents=$p
        break
    fi
done
[[ -n $contents ]] || fail "no page has the contents"

# An entry: the number without a dot, the title, dot leaders perhaps, the page number.
# In the text a heading is its own line, the number followed by a dot.
entry='^ *([0-9]+(\.[0-9]+)*) +(.*[^ .])( \.)* +([0-9]+) *$'
declare -A listed=()
order=()
while IFS= read -r line; do
    if [[ $line =~ $entry ]]; then
        number=${BASH_REMATCH[1]}
        listed[$number]="${BASH_REMATCH[3]}|${BASH_REMATCH[5]}"
        order+=("$number")
    elif [[ $line =~ ^\ *[0-9]+(\.[0-9]+)*\ +[^\ .] ]]; then
        fail "a contents entry without its page number (a title broken over lines?): «$line»"
    elif [[ $line =~ [^\ ] ]]; then
        break # the contents end at the first line that is no entry
    fi
done < <(page_text "$contents" | sed '1,/^ *Содержание *$/d')
((${#order[@]} >= 2)) || fail "the contents page lists ${#order[@]} entries"

declare -A found=()
for ((p = 1; p <= pages; p++)); do
    while IFS= read -r line; do
        if [[ $line =~ ^\ *([0-9]+(\.[0-9]+)*)\.\ +(.*[^ ])\ *$ ]]; then
            number=${BASH_REMATCH[1]}
            title=${BASH_REMATCH[3]}
            [[ -n ${listed[$number]:-} && ${listed[$number]%|*} == "$title" ]] || continue
            [[ -z ${found[$number]:-} ]] || fail "heading $number «$title» stands on pages ${found[$number]} and $p"
            found[$number]=$p
        fi
    done < <(page_text "$p")
done

for number in "${order[@]}"; do
    title=${listed[$number]%|*}
    page=${listed[$number]#*|}
    [[ -n ${found[$number]:-} ]] || fail "no page has the heading $number «$title» listed in the contents"
    [[ ${found[$number]} == "$page" ]] ||
        fail "the contents put $number «$title» on p. $page, but it starts on p. ${found[$number]}"
done
echo "the contents give the right page for all ${#order[@]} headings"
