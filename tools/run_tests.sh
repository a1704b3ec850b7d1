#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (unit, host-level and benchmark smoke runs).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
tools/build.sh -DCV_BUILD_TESTS=ON

# The host-level tests open no window, but JUCE's GUI classes are happier with a display.
cd build
if command -v xvfb-run >/dev/null && [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a ctest --output-on-failure --timeout 600 "$@"
else
    ctest --output-on-failure --timeout 600 "$@"
fi
