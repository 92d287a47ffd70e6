#!/usr/bin/env bash
# A program's manual page and its --help describe the same options: every option of one is in
# the other, with the same value (N, NS, FILE, ...) and, where --help gives a default, the same
# default.
set -euo pipefail
program=$1 page=$2
export LC_ALL=C.UTF-8
fail() { echo "FAIL: $*" >&2; exit 1; }

help=$("$program" --help) || fail "$program --help failed"
grep -q '^\.SH OPTIONS' "$page" || fail "$page has no OPTIONS section"

# The options: in --help, lines two spaces in that open with "--name VALUE" or "--name"; in the
# manual page, the tags of its OPTIONS section, "--name VALUE" or several such, by commas.
declare -A helpValue=() helpText=() manualValue=() manualText=()
option='--[a-z][a-z0-9-]*'
value='[A-Z][A-Z0-9_=:/]*'

current=
while IFS= read -r line; do
    if [[ $line =~ ^\ \ ($option)(\ +($value))?(\ +(.*))?$ ]]; then
        current=${BASH_REMATCH[1]}
        helpValue[$current]=${BASH_REMATCH[3]}
        helpText[$current]=${BASH_REMATCH[5]}
    elif [[ -n $current && $line =~ ^\ {4,}(.*)$ ]]; then
        helpText[$current]+=" ${BASH_REMATCH[1]}"
    else
        current=
    fi
done <<<"$help"
((${#helpValue[@]} > 0)) || fail "$program --help lists no options"

# The roff source read as text: macros, font changes, quotes and escapes dropped.
plain() {
    sed -E 's/^\.[A-Z]+ ?//; s/\\f[BIRP]//g; s/\\-/-/g; s/\\&//g; s/\\e/\\/g; s/"//g' <<<"$1"
}
current=()
tag_next=0
while IFS= read -r line; do
    if [[ $line == .TP ]]; then
        tag_next=1
    elif ((tag_next)); then
        tag_next=0
        current=()
        rest=$(plain "$line")
        while [[ $rest =~ ^($option)(\ +($value))?(,\ +(.*))?$ ]]; do
            name=${BASH_REMATCH[1]}
            [[ -z ${manualValue[$name]+set} ]] || fail "$page describes $name twice"
            manualValue[$name]=${BASH_REMATCH[3]}
            manualText[$name]=
            current+=("$name")
            rest=${BASH_REMATCH[5]}
        done
        [[ -z $rest ]] || fail "$page: an entry's tag «$line» is no --option VALUE list"
    elif [[ $line =~ ^\.(PP|SH) ]]; then
        current=()
    else
        for name in "${current[@]}"; do manualText[$name]+=" $(plain "$line")"; done
    fi
done < <(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$page" | sed '1d;$d')

for name in "${!helpValue[@]}"; do
    [[ -n ${manualValue[$name]+set} ]] || fail "$page lacks $name, which --help lists"
    [[ ${manualValue[$name]} == "${helpValue[$name]}" ]] ||
        fail "$name takes «${helpValue[$name]}» in --help but «${manualValue[$name]}» in $page"
    if [[ ${helpText[$name]} =~ \(default\ ([^\),]+)[\),] ]]; then
        default=${BASH_REMATCH[1]}
        [[ ${manualText[$name]} =~ default[^\)]*[^0-9.]${default//./\\.}([^0-9.]|\.[^0-9]|\.?$) ]] ||
            fail "--help gives $name the default $default, $page does not: ${manualText[$name]}"
    fi
done
for name in "${!manualValue[@]}"; do
    [[ -n ${helpValue[$name]+set} ]] || fail "$page describes $name, which --help does not list"
done
echo "$page and --help describe the same ${#helpValue[@]} options"
