#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing the plug-in need. Idempotent.
#   tools/setup.sh             the Linux build and its tests
#   tools/setup.sh --windows   also the Windows cross build (MinGW-w64) and its tests (Wine), and
#                              the sources of the image libraries built for Windows
#   tools/setup.sh --ardour    also Ardour and openbox, for tools/ardour_check.sh
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache patch
    clang libclang-rt-14-dev
    juce-modules-source juce-tools
    libgtest-dev libbenchmark-dev
    libjack-jackd2-dev libasound2-dev libfreetype-dev libfontconfig-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    zlib1g-dev libpng-dev libjpeg-dev
    fonts-inter-variable python3-fonttools
    xvfb xauth x11-utils xdotool imagemagick
    python3 python3-mido abcmidi midicsv sox
    librsvg2-bin libharfbuzz-bin
    lilv-utils lv2-dev sordi
    dpkg-dev fakeroot lintian debootstrap
)

# MinGW-w64 (GCC 12, posix threads) and its zlib; Wine to run the Windows executables; dpkg-dev
# to unpack the libpng and libjpeg-turbo sources that tools/windows/build_image_libs.sh builds;
# NSIS for the installer (tools/package_windows.sh).
windows_packages=(
    mingw-w64 libz-mingw-w64-dev
    wine wine64
    dpkg-dev
    nsis
)

# Ardour and a window manager for tools/ardour_check.sh.
ardour_packages=(ardour openbox)

with_windows=false
with_ardour=false
for argument in "$@"; do
    case "$argument" in
        --windows) with_windows=true ;;
        --ardour) with_ardour=true ;;
        *) echo "usage: tools/setup.sh [--windows] [--ardour]" >&2; exit 2 ;;
    esac
done
$with_windows && packages+=("${windows_packages[@]}")
$with_ardour && packages+=("${ardour_packages[@]}")

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# `apt-get source` needs a deb-src entry; Debian's images ship only the binary ones. The entry
# mirrors the machine's own binary entries (same archives, suites, components and keys), read
# by a script of python3, installed above.
source_entry=/etc/apt/sources.list.d/chord-velvane-sources.sources
if $with_windows && [ ! -e "$source_entry" ] && ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    python3 "$(dirname "$0")/apt_entries.py" --as deb-src | $SUDO tee "$source_entry" >/dev/null
    $SUDO apt-get update
fi
