#!/usr/bin/env bash
# The sanitizer run of CI:
#  1. the unit, GUI and host-level tests built with AddressSanitizer (with LeakSanitizer) and
#     UndefinedBehaviorSanitizer in ./build-sanitize, and run (no benchmarks here);
#  2. the fuzz targets built with clang and libFuzzer in ./build-fuzz, each run for a bounded
#     time from its seed corpus.
# Only our own sources are instrumented; JUCE's modules are compiled as in the normal build, so
# with ccache the first build takes them from the cache.
#   tools/run_sanitized_tests.sh [seconds per fuzz target, default 45]
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-45}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# Paths relative to the checkout, so that JUCE's objects compiled for ./build are found in the
# cache when ./build-sanitize compiles them with the same options.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
common=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" -DCV_BUILD_STANDALONE=OFF -DCV_SANITIZE=ON)

cmake -S . -B build-sanitize "${common[@]}" -DCV_BUILD_TESTS=ON -DCV_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize --parallel "$(nproc)"

source tools/sanitizer_options.sh

(
    cd build-sanitize
    if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
        xvfb-run -a ctest --output-on-failure --timeout 1200
    else
        ctest --output-on-failure --timeout 1200
    fi
)

cmake -S . -B build-fuzz "${common[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCV_BUILD_TESTS=OFF -DCV_BUILD_FUZZERS=ON
cmake --build build-fuzz --parallel "$(nproc)" --target cv_fuzz_targets

tools/run_fuzzers.sh build-fuzz "$fuzz_seconds"
