#!/usr/bin/env bash
# Builds libpng and libjpeg-turbo statically for 64-bit Windows, from Debian's own sources, into
# a prefix the Windows build links (Debian ships no MinGW builds of them, and its JUCE package
# has JUCE's bundled copies removed). Skips the work when the prefix is complete.
#   tools/windows/build_image_libs.sh [prefix]     (default: build-win-deps/prefix)
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."

deps="$PWD/build-win-deps"
prefix="$(realpath -m "${1:-$deps/prefix}")"
toolchain="$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake"

if [ -e "$prefix/lib/libpng16.a" ] && [ -e "$prefix/lib/libjpeg.a" ] && [ -e "$prefix/include/jpegint.h" ]; then
    exit 0
fi

mkdir -p "$deps/src"

# Unpacks a Debian source package into $deps/src and prints its folder.
fetch_source() {
    local package="$1"
    local existing
    existing="$(find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)"
    if [ -z "$existing" ]; then
        # The newest source first (security updates); the release's own when a mirror lacks it.
        (cd "$deps/src" && rm -f "$package"_* && {
            apt-get source --download-only "$package" >&2 ||
                { rm -f "$package"_* && apt-get source --download-only "$package/bookworm" >&2; }
        } && dpkg-source -x "$package"_*.dsc >&2)
        existing="$(find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1)"
    fi
    [ -n "$existing" ] || { echo "could not fetch the source of $package" >&2; exit 1; }
    echo "$existing"
}

# Configures, builds and installs one CMake source tree for the target.
build_for_target() {
    local name="$1" source="$2"
    shift 2
    cmake -S "$source" -B "$deps/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    cmake --build "$deps/build-$name"
    cmake --install "$deps/build-$name"
}

png_source="$(fetch_source libpng1.6)"
jpeg_source="$(fetch_source libjpeg-turbo)"

build_for_target png "$png_source" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
build_for_target jpeg "$jpeg_source" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=0 -DWITH_TURBOJPEG=OFF

# JUCE's JPEG loader uses the library's internal header too, which Debian's libjpeg-dev installs
# as well.
cp "$jpeg_source/jpegint.h" "$prefix/include/"

# jconfig.h leaves out its `boolean` typedef when Windows' rpcndr.h has been seen, expecting that
# header's; JUCE's JPEG loader includes the library inside its own namespace, where the typedef
# must then be, so the guard is dropped.
sed -i '/^#ifndef __RPCNDR_H__/,/^#endif/{/^#ifndef __RPCNDR_H__/d;/^#endif/d}' "$prefix/include/jconfig.h"
