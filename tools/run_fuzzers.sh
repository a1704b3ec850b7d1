#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a bounded time each, starting from its
# committed seed corpus (tests/fuzz/corpus/<name>); new inputs go to <build>/fuzz-corpus, and a
# crashing input to <build>/fuzz-artifacts. Fails if any target finds a crash.
#   tools/run_fuzzers.sh <build dir> [seconds per target, default 45]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?build directory}"
seconds="${2:-45}"

source tools/sanitizer_options.sh
# The targets share clang's ASan runtime as a shared library (as the sanitizer build's VST3 module
# does), which must be loaded before everything else.
asan_runtime="$(clang++ -print-file-name=libclang_rt.asan-x86_64.so)"
mkdir -p "$build/fuzz-corpus" "$build/fuzz-artifacts"

status=0
for fuzzer in "$build"/tests/fuzz/cv_fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name="${fuzzer##*/cv_fuzz_}"
    corpus="$build/fuzz-corpus/$name"
    mkdir -p "$corpus"
    case "$name" in
        midi_file) dictionary=(-dict=tests/fuzz/midi.dict) ;;
        *) dictionary=(-dict=tests/fuzz/model_xml.dict) ;;
    esac

    echo "== fuzzing $name for ${seconds}s"
    log="$build/fuzz-artifacts/$name.log"
    if ! LD_PRELOAD="$asan_runtime" "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix="$build/fuzz-artifacts/$name-" "${dictionary[@]}" \
            "$corpus" "tests/fuzz/corpus/$name" >"$log" 2>&1; then
        status=1
        tail -n 60 "$log"
        echo "== $name: FAILED (input saved under $build/fuzz-artifacts)"
        continue
    fi
    executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    coverage=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -o 'cov: [0-9]*' || true)
    features=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -o 'ft: [0-9]*' || true)
    echo "== $name: ${executions:-?} executions, ${coverage:-cov: ?} edges, ${features:-ft: ?} features, no crash"
done

exit "$status"
