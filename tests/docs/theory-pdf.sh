#!/usr/bin/env bash
# The PDF beside the built program is the committed one, poppler reads it, and its text
# holds the handout's headings, the forecast's symbols and the parameter ranges.
set -euo pipefail
built=$1
committed=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (poppler-utils)"; exit 77; }
done

[[ -f $built ]] || fail "the build put no phys.pdf beside the program: $built"
cmp -s "$built" "$committed" || fail "$built is not the committed $committed"

info=$(pdfinfo "$built" 2>&1) || fail "pdfinfo rejects $built: $info"
grep -Eq '^Pages: +([4-9]|[1-9][0-9])$' <<<"$info" || fail "a handout has a few pages: $info"
grep -q '^Title: *Длина свободного пробега молекулы' <<<"$info" || fail "wrong title: $info"

text=$(pdftotext "$built" -)
expect() { grep -qF -- "$1" <<<"$text" || fail "the text lacks «$1»"; }

expect "Что такое длина свободного пробега"
expect "Модель: газ твёрдых дисков"
expect "Полоса, которую заметает движущийся диск"
expect "Мишени тоже движутся: относительная скорость"
expect "Смесь двух сортов"
expect "Распределение Максвелла и начальные скорости"
expect "Что показывает программа и как это читать"
expect "Пределы модели"
expect "Параметры и их диапазоны"

# The formulas come out as Unicode mathematics: lambda, the roots and the indexed symbols.
expect "𝜆"
expect "4√2 𝑅1 𝑛1"
expect "4√2 𝑛𝑅"
expect "√1 +"
expect "2(𝑅1 + 𝑅2 )"
expect "𝑤(𝑡) = 3/(𝑡 + 4)"

expect "1–3000"
expect "1–99"
expect "2–10"
expect "100–500"

# Kelvin is the Cyrillic «К», as in the program and in «Дж/К»; a Latin K after a number slips in
# easily.
if grep -Eq '[0-9][[:space:]]?K([^[:alpha:]]|$)' <<<"$text"; then fail "a temperature in Latin K"; fi
expect "1–3000 К"

# An unresolved reference prints as "??".
if grep -qF '??' <<<"$text"; then fail "the PDF has unresolved references"; fi
echo "phys.pdf beside the program is valid and complete"
