#!/usr/bin/env bash
# Cross-compiles the Windows VST3 and Standalone app (and the Windows test executables) in
# ./build-win with MinGW-w64. Set up the machine first with `tools/setup.sh --windows`.
#   tools/build_windows.sh [target...]      (default: the plug-in, the app and the test programs)
# The VST3 bundle is build-win/ChordVelvanePlugin_artefacts/Release/VST3/ChordVelvanePlugin.vst3
# and the app build-win/ChordVelvanePlugin_artefacts/Release/Standalone/ChordVelvanePlugin.exe.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=(
    ChordVelvanePlugin_VST3 ChordVelvanePlugin_Standalone
    cv_host_tests cv_tests_windows cv_tests_ui render_editor
)

tools/windows/build_image_libs.sh build-win-deps/prefix

# The cross build takes JUCE's CMake set-up (and its build helper, juceaide, which runs here)
# from Debian's package; the toolchain's find-root settings would hide it otherwise.
juce_dir="$(dirname "$(dpkg -L juce-modules-source | grep '/JUCEConfig.cmake$' | head -n 1)")"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DJUCE_DIR="$juce_dir" \
    -DCV_WINDOWS_IMAGE_LIBS="$PWD/build-win-deps/prefix" \
    -DCV_BUILD_LV2=OFF -DCV_BUILD_BENCHMARKS=OFF
cmake --build build-win --parallel "$(nproc)" --target "${targets[@]}"
