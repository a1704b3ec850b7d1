#!/usr/bin/env bash
# Makes the Windows installer from the cross build in ./build-win with NSIS (Debian's nsis,
# makensis; script tools/packaging/windows/installer.nsi).
#   tools/package_windows.sh [--build]
#     --build   set up the machine and cross-build first (tools/setup.sh --windows,
#               tools/build_windows.sh)
# The installer is build-win/packages/ChordVelvanePlugin-<version>-setup.exe. It puts the VST3
# bundle into C:\Program Files\Common Files\VST3 and the app, its guide and the licences into
# C:\Program Files\ChordVelvanePlugin, with a Start-menu entry and an uninstaller listed among
# the installed programs; both run silently with /S.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"

for argument in "$@"; do
    case "$argument" in
        --build) tools/setup.sh --windows && tools/build_windows.sh ;;
        *) echo "usage: tools/package_windows.sh [--build]" >&2; exit 2 ;;
    esac
done

for tool in makensis rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/setup.sh --windows" >&2; exit 1; }
done

artefacts="$top/build-win/ChordVelvanePlugin_artefacts/Release"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-win/CMakeCache.txt 2>/dev/null || true)"
for built in "$artefacts/VST3/ChordVelvanePlugin.vst3/Contents/x86_64-win/ChordVelvanePlugin.vst3" \
             "$artefacts/Standalone/ChordVelvanePlugin.exe" "$artefacts/Standalone/User_Guide_en.html"; do
    [ -e "$built" ] || { echo "missing $built: run tools/build_windows.sh first (or --build)" >&2; exit 1; }
done
[ -n "$version" ] || { echo "no project version in build-win/CMakeCache.txt" >&2; exit 1; }

work="$top/build-win/package-windows"
rm -rf "$work"
mkdir -p "$work" "$top/build-win/packages"

# The installer's icon, from the app's icon.
for size in 16 32 48 256; do
    rsvg-convert -w "$size" -h "$size" tools/packaging/linux/chordvelvaneplugin.svg -o "$work/icon-$size.png"
done
convert "$work"/icon-{16,32,48,256}.png "$work/icon.ico"

installer="$top/build-win/packages/ChordVelvanePlugin-$version-setup.exe"
size_kb="$(du -sk "$artefacts/VST3/ChordVelvanePlugin.vst3" "$artefacts/Standalone" | awk '{ total += $1 } END { print total }')"
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DARTEFACTS="$artefacts" -DLICENSE_FILE="$top/LICENSE" \
    -DICON_FILE="$work/icon.ico" -DOUT_FILE="$installer" -DSIZE_KB="$size_kb" \
    tools/packaging/windows/installer.nsi
echo "built $installer ($(du -h "$installer" | cut -f1))"
