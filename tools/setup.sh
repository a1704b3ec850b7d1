#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing the plug-in need. Idempotent.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config ccache patch
    clang libclang-rt-14-dev
    juce-modules-source juce-tools
    libgtest-dev libbenchmark-dev
    libjack-jackd2-dev libasound2-dev libfreetype-dev libfontconfig-dev
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev libxext-dev
    zlib1g-dev libpng-dev libjpeg-dev
    fonts-inter-variable python3-fonttools
    xvfb xauth x11-utils xdotool imagemagick
    python3 python3-mido abcmidi midicsv sox
    librsvg2-bin libharfbuzz-bin
    lilv-utils lv2-dev sordi
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ "${#missing[@]}" -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
