#!/usr/bin/env bash
# Builds the engine, preview, plug-in, controller and host-level tests with ThreadSanitizer in
# ./build-tsan (everything instrumented, JUCE's modules included) and runs them.
#   tools/run_tsan_tests.sh [GoogleTest arguments, e.g. --gtest_filter=...]
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
    -DCV_BUILD_TESTS=ON -DCV_BUILD_BENCHMARKS=OFF -DCV_BUILD_STANDALONE=OFF -DCV_TSAN=ON
cmake --build build-tsan --parallel "$(nproc)" \
    --target cv_tests_engine cv_tests_preview cv_tests_plugin cv_tests_controller cv_host_tests

source tools/sanitizer_options.sh

# The test executables themselves, so that one ThreadSanitizer report fails its whole set.
display=()
command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ] && display=(xvfb-run -a)

status=0
for tests in cv_tests_engine cv_tests_preview cv_tests_plugin cv_tests_controller cv_host_tests; do
    echo "== $tests under ThreadSanitizer"
    executable=$(find build-tsan/tests -name "$tests" -type f -perm -u+x | head -n 1)
    "${display[@]}" "$executable" "$@" || { status=1; echo "== $tests: FAILED"; }
done
exit "$status"
