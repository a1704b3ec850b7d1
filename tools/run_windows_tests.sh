#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, headless (Xvfb), in a scratch Wine prefix whose
# user folders live in a scratch folder: the real home folder is never touched.
#   tools/run_windows_tests.sh [--build] [--linux-render FILE]
#     --build               set up the machine and cross-build first (tools/build_windows.sh)
#     --linux-render FILE   the Linux build's render of the editor at 1024 x 800, to compare the
#                           Windows render with (made by build/tools/render_editor when omitted
#                           and that program exists)
# What runs:
#   1. the plug-in and the app import only Windows' own DLLs (the MinGW runtime is linked in);
#   2. the user folders: a first start writes the library, the settings and the MIDI export, a
#      second start reads them back; they must be in the prefix's Documents and AppData\Roaming;
#   3. the installer (tools/package_windows.sh, made anew from the build) installs silently: the
#      VST3 bundle in C:\Program Files\Common Files\VST3, the app with its guide and licences
#      in C:\Program Files\ChordVelvanePlugin, a Start-menu entry and an entry among the
#      installed programs; the host-level table (cv_host_tests) runs on the installed VST3;
#   4. the text-fit audit (render_editor --audit and the EditorTextFitAudit tests) with Windows'
#      text drawing, and the editor's render compared with the Linux one;
#   5. the installed Standalone app opens its window;
#   6. the uninstaller, run silently, leaves nothing of the installation behind.
# Results and images go to build-win/windows-test-results/.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"

build=false
linux_render=""
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=true ;;
        --linux-render) linux_render="$(realpath "$2")"; shift ;;
        *) echo "usage: tools/run_windows_tests.sh [--build] [--linux-render FILE]" >&2; exit 2 ;;
    esac
    shift
done

if $build; then
    tools/setup.sh --windows
    tools/build_windows.sh
fi

# The installer of this build; the tests install from it.
if [ -z "${CV_WINDOWS_TESTS_DISPLAY_READY:-}" ]; then
    tools/package_windows.sh
fi

# Everything below needs one X display for the whole run: Wine keeps its windows on it.
if [ -z "${CV_WINDOWS_TESTS_DISPLAY_READY:-}" ]; then
    export CV_WINDOWS_TESTS_DISPLAY_READY=1
    args=()
    [ -n "$linux_render" ] && args=(--linux-render "$linux_render")
    exec xvfb-run -a -s "-screen 0 2200x1800x24" "$0" "${args[@]}"
fi

artefacts="$top/build-win/ChordVelvanePlugin_artefacts/Release"
bundle="$artefacts/VST3/ChordVelvanePlugin.vst3"
standalone="$artefacts/Standalone/ChordVelvanePlugin.exe"
installer="$(ls -t "$top"/build-win/packages/ChordVelvanePlugin-*-setup.exe 2>/dev/null | head -n 1)"
host_tests="$top/build-win/tests/host/cv_host_tests_artefacts/Release/cv_host_tests.exe"
folder_tests="$top/build-win/tests/cv_tests_windows.exe"
ui_tests="$top/build-win/tests/cv_tests_ui.exe"
render="$top/build-win/tools/render_editor.exe"
results="$top/build-win/windows-test-results"

for file in "$bundle/Contents/x86_64-win/ChordVelvanePlugin.vst3" "$standalone" "$installer" "$host_tests" "$folder_tests" "$ui_tests" "$render"; do
    [ -e "$file" ] || { echo "missing $file: run tools/build_windows.sh first" >&2; exit 1; }
done

# A scratch prefix with plain ASCII paths, and a scratch home that its Documents link into.
scratch="$top/build-win/wine-test"
rm -rf "$scratch" "$results"
mkdir -p "$scratch/home" "$results"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export XDG_DOCUMENTS_DIR="$HOME/Documents" XDG_DESKTOP_DIR="$HOME/Desktop"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml="
export WINEARCH=win64

failures=0
step() { echo; echo "=== $*"; }
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs a Windows console program; its exit status passes through Wine.
run_exe() { wine "$@"; }

# A Unix path as the prefix's Windows programs see it (Wine maps / to Z:).
windows_path() { printf 'Z:%s' "$1" | tr '/' '\\'; }

step "Wine prefix"
start=$SECONDS
wineboot -i >/dev/null 2>&1
wineserver -w
echo "made in $((SECONDS - start)) s"
user_folder="$WINEPREFIX/drive_c/users/$(whoami)"

step "Imported DLLs"
for binary in "$bundle/Contents/x86_64-win/ChordVelvanePlugin.vst3" "$standalone"; do
    dlls="$(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' ')"
    echo "$(basename "$binary"): $dlls"
    if echo "$dlls" | grep -Eq 'libstdc|libgcc|libwinpthread|zlib|libpng|libjpeg'; then
        fail "$(basename "$binary") needs MinGW's runtime DLLs"
    else
        pass "$(basename "$binary") imports Windows' own DLLs only"
    fi
done

step "User folders: first start writes, second start reads back"
if run_exe "$folder_tests" --gtest_filter='FirstStart.*' && run_exe "$folder_tests" --gtest_filter='SecondStart.*'; then
    pass "library and settings round trip"
else
    fail "library and settings round trip"
fi
for file in "Documents/KALVEN/ChordVelvanePlugin/sequencer.xml" "Documents/KALVEN/ChordVelvanePlugin/chordsetarray.xml" \
            "Documents/KALVEN/ChordVelvanePlugin/ChordVelvanePlugin.mid" \
            "AppData/Roaming/KALVEN/Chord Velvane Plugin/UserSettings.xml"; do
    if [ -f "$user_folder/$file" ]; then pass "$file"; else fail "$file is not in the prefix's user folder"; fi
done
# The host-level tests start from a user without files of their own (the settings' large window
# size would open the editor large).
rm -rf "$user_folder/Documents/KALVEN" "$user_folder/AppData/Roaming/KALVEN"

step "The installer, run silently"
program_files="$WINEPREFIX/drive_c/Program Files"
app_folder="$program_files/ChordVelvanePlugin"
installed_bundle="$program_files/Common Files/VST3/ChordVelvanePlugin.vst3"
start_menu_entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ChordVelvanePlugin.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ChordVelvanePlugin'
start=$SECONDS
if run_exe "$installer" /S && wineserver -w; then
    pass "$(basename "$installer") /S finished in $((SECONDS - start)) s"
else
    fail "$(basename "$installer") /S failed"
fi
# The whole bundle, byte for byte, and the app with its documents.
if diff -r "$bundle" "$installed_bundle" >/dev/null; then pass "the VST3 bundle, whole, in Common Files\\VST3"; else fail "the installed VST3 bundle differs from the build's"; fi
for file in ChordVelvanePlugin.exe User_Guide_en.html User_Guide_ja.html THIRD_PARTY_LICENSES.txt LICENSE.txt Uninstall.exe; do
    if [ -s "$app_folder/$file" ]; then pass "Program Files\\ChordVelvanePlugin\\$file"; else fail "$file is not in Program Files\\ChordVelvanePlugin"; fi
done
if [ -f "$start_menu_entry" ]; then pass "the Start-menu entry"; else fail "no Start-menu entry"; fi
if wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q 'Uninstall.exe'; then
    pass "listed among the installed programs"
else
    fail "not listed among the installed programs"
fi

step "Host-level table on the installed VST3"
export CV_VST3_BINARY='C:\Program Files\Common Files\VST3\ChordVelvanePlugin.vst3\Contents\x86_64-win\ChordVelvanePlugin.vst3'
if run_exe "$host_tests" --gtest_output="xml:$(windows_path "$results/host-tests.xml")" 2>&1 | tee "$results/host-tests.log"; then
    pass "cv_host_tests"
else
    fail "cv_host_tests"
fi
unset CV_VST3_BINARY

# The render tool, too, sees the user folders of the prefix: again a user without files.
rm -rf "$user_folder/Documents/KALVEN" "$user_folder/AppData/Roaming/KALVEN"

step "Text fit with Windows' text drawing"
if run_exe "$render" --audit | tee "$results/audit.txt"; then pass "render_editor --audit"; else fail "render_editor --audit"; fi
if run_exe "$ui_tests" --gtest_filter='*TextFit*'; then pass "EditorTextFitAudit tests"; else fail "EditorTextFitAudit tests"; fi

step "The editor's render beside the Linux one"
(cd "$results" && run_exe "$render" --width 1024 --out editor-windows.png)
if [ -z "$linux_render" ] && [ -x "$top/build/tools/render_editor" ]; then
    linux_render="$results/editor-linux.png"
    (cd "$results" && "$top/build/tools/render_editor" --width 1024 --out editor-linux.png)
fi
if [ -n "$linux_render" ]; then
    size_windows="$(identify -format '%wx%h' "$results/editor-windows.png")"
    size_linux="$(identify -format '%wx%h' "$linux_render")"
    # Pixels that differ by more than a tenth of the range: anti-aliased text edges differ
    # between FreeType and GDI, a moved or missing element does not stay under the bound.
    differing="$(compare -metric AE -fuzz 10% "$linux_render" "$results/editor-windows.png" "$results/editor-difference.png" 2>&1 || true)"
    convert "$linux_render" "$results/editor-windows.png" +append "$results/editor-linux-and-windows.png"
    echo "Linux $size_linux, Windows $size_windows, $differing pixels differ by more than 10%"
    limit=$(( 1024 * 800 / 100 ))
    if [ "$size_windows" = "$size_linux" ] && [ "${differing%%.*}" -le "$limit" ] 2>/dev/null; then
        pass "the renders match (at most 1% of the pixels differ)"
    else
        fail "the renders differ: see $results/editor-difference.png"
    fi
else
    echo "no Linux render to compare with (build render_editor in ./build, or pass --linux-render)"
fi

step "The installed Standalone app"
run_exe "$app_folder/ChordVelvanePlugin.exe" >"$results/standalone.log" 2>&1 &
app=$!
opened=false
for _ in $(seq 1 60); do
    if xdotool search --name '^ChordVelvanePlugin$' >/dev/null 2>&1; then opened=true; break; fi
    sleep 0.5
done
if $opened; then
    import -window root "$results/standalone.png"
    pass "the Standalone app opened its window"
else
    fail "the Standalone app opened no window"
fi
wineserver -k || true
wait "$app" 2>/dev/null || true

step "The uninstaller, run silently"
start=$SECONDS
# It copies itself out of the folder it removes and runs from there: wait for every process.
if run_exe "$app_folder/Uninstall.exe" /S && wineserver -w; then
    pass "Uninstall.exe /S finished in $((SECONDS - start)) s"
else
    fail "Uninstall.exe /S failed"
fi
for left in "$app_folder" "$installed_bundle" "$start_menu_entry"; do
    if [ -e "$left" ]; then fail "left behind: ${left#"$WINEPREFIX/"}"; else pass "removed: ${left#"$WINEPREFIX/"}"; fi
done
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "still listed among the installed programs"; else pass "no longer listed among the installed programs"; fi

echo
if [ "$failures" -eq 0 ]; then
    echo "Windows tests: all passed"
else
    echo "Windows tests: $failures failed"
fi
[ "$failures" -eq 0 ]
