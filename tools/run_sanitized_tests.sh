#!/usr/bin/env bash
# Builds the unit, GUI and host-level tests and the fuzz targets with clang, AddressSanitizer
# (with LeakSanitizer) and UndefinedBehaviorSanitizer in ./build-sanitize, runs the tests, then
# runs each fuzz target for a bounded time. Only our own sources are instrumented; JUCE's modules
# are compiled as usual. No benchmarks here.
#   tools/run_sanitized_tests.sh [seconds per fuzz target, default 45]
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-45}"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
    -DCV_BUILD_TESTS=ON -DCV_BUILD_BENCHMARKS=OFF -DCV_BUILD_STANDALONE=OFF -DCV_SANITIZE=ON -DCV_BUILD_FUZZERS=ON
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

tools/run_fuzzers.sh build-sanitize "$fuzz_seconds"
