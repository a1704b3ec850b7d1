#!/usr/bin/env bash
# chord_table_dump --names: one chord a line on standard input (note numbers, any order), the
# name the editor shows for it on standard output, line for line.
set -euo pipefail
dump="$1"

expected=$'G#M7\nCm/D#[1]\nOriginal Chord \nOriginal Chord\nInterval\nSingle Note\n\nG#M7'
actual="$(printf '20 60 63 67\n27 48 51 55\n61 62 63\n0 48 52 55\n60 64\n60\n\n67  63 20 60 63\n' | "$dump" --names)"
if [ "$actual" != "$expected" ]; then
    echo "FAIL: names differ"; diff <(echo "$expected") <(echo "$actual") || true; exit 1
fi
echo "chord_table_dump --names: ok"
