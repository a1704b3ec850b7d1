#!/usr/bin/env bash
# Renders the README's pictures again from the current build (build/tools/render_editor, a real
# processor instance with a scratch home folder, headless):
#   docs/editor.png               Standard mode at 1024 x 800, the first factory chordset, its
#                                 chords on the steps of the shown bar
#   docs/editor-performance.png   Performance mode
#   tools/make_readme_pictures.sh [--build]    (--build builds render_editor first)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--build" ]; then
    [ -f build/CMakeCache.txt ] || tools/build.sh -DCV_BUILD_TESTS=ON
    cmake --build build --parallel "$(nproc)" --target render_editor
fi
render=build/tools/render_editor
[ -x "$render" ] || { echo "no $render: run with --build, or build the render_editor target" >&2; exit 1; }

"$render" --width 1024 --steps --out docs/editor.png
"$render" --width 1024 --performance --out docs/editor-performance.png
echo "rendered docs/editor.png and docs/editor-performance.png"
