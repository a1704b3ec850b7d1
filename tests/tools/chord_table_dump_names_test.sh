#!/usr/bin/env bash
# chord_table_dump --names: one chord a line on standard input (note numbers, any order), the
# name the editor shows for it on standard output, line for line.
set -euo pipefail
dump="$1"

expected=$'C#7\nCm/D#[1]\nOriginal Chord \nOriginal Chord\nInterval\nSingle Note\n\nC#7'
actual="$(printf '49 56 59 61 65\n27 48 51 55\n61 62 63\n0 48 52 55\n60 64\n60\n\n65  61 56 49 59 49\n' | "$dump" --names)"
if [ "$actual" != "$expected" ]; then
    echo "FAIL: names differ"; diff <(echo "$expected") <(echo "$actual") || true; exit 1
fi
echo "chord_table_dump --names: ok"
