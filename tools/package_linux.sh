#!/usr/bin/env bash
# Makes the Debian package of the plug-in from the build in ./build and checks it with lintian.
#   tools/package_linux.sh [--build]
#     --build   set up the machine and build first (tools/setup.sh, tools/build.sh)
# The package is build/packages/chordvelvaneplugin_<version>_<architecture>.deb:
#   /usr/lib/vst3/ChordVelvanePlugin.vst3       the VST3 bundle
#   /usr/lib/lv2/ChordVelvanePlugin.lv2         the LV2 bundle
#   /usr/lib/chordvelvaneplugin/                the Standalone app, started by
#   /usr/bin/chordvelvaneplugin                 (and by the desktop entry, with its icon)
#   /usr/share/doc/chordvelvaneplugin/          copyright, licence notes, the user guide
# The binaries are the build's own (RelWithDebInfo: -O2, the tests ran on them), stripped here.
# The user guide and the licence notes also lie beside each binary, where the "i" window of the
# editor looks for them. Dependencies come from the binaries (dpkg-shlibdeps), plus the X11
# libraries that JUCE loads at run time.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"

for argument in "$@"; do
    case "$argument" in
        --build) tools/setup.sh && tools/build.sh ;;
        *) echo "usage: tools/package_linux.sh [--build]" >&2; exit 2 ;;
    esac
done

for tool in dpkg-deb dpkg-shlibdeps lintian rsvg-convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/setup.sh" >&2; exit 1; }
done

package=chordvelvaneplugin
artefacts="$top/build/ChordVelvanePlugin_artefacts/RelWithDebInfo"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt 2>/dev/null || true)"
architecture="$(dpkg --print-architecture)"
for built in "$artefacts/VST3/ChordVelvanePlugin.vst3" "$artefacts/LV2/ChordVelvanePlugin.lv2" "$artefacts/Standalone/ChordVelvanePlugin"; do
    [ -e "$built" ] || { echo "missing $built: build first (tools/build.sh, or --build)" >&2; exit 1; }
done
[ -n "$version" ] || { echo "no project version in build/CMakeCache.txt" >&2; exit 1; }

work="$top/build/package-linux"
root="$work/root"
rm -rf "$work"
mkdir -p "$root/DEBIAN" "$top/build/packages"

# The formats, whole, each with the guide and the licence notes beside its binary.
mkdir -p "$root/usr/lib/vst3" "$root/usr/lib/lv2" "$root/usr/lib/$package" "$root/usr/bin"
cp -r "$artefacts/VST3/ChordVelvanePlugin.vst3" "$root/usr/lib/vst3/"
cp -r "$artefacts/LV2/ChordVelvanePlugin.lv2" "$root/usr/lib/lv2/"
cp "$artefacts/Standalone/"{ChordVelvanePlugin,THIRD_PARTY_LICENSES.txt,User_Guide_en.html,User_Guide_ja.html} "$root/usr/lib/$package/"
install -m 755 tools/packaging/linux/$package.sh "$root/usr/bin/$package"

binaries=(
    "$root/usr/lib/vst3/ChordVelvanePlugin.vst3/Contents/x86_64-linux/ChordVelvanePlugin.so"
    "$root/usr/lib/lv2/ChordVelvanePlugin.lv2/libChordVelvanePlugin.so"
    "$root/usr/lib/$package/ChordVelvanePlugin"
)
strip --strip-unneeded --remove-section=.comment --remove-section=.note "${binaries[@]}"

# The desktop entry, its icon, the manual page and the documents.
docs="$root/usr/share/doc/$package"
mkdir -p "$root/usr/share/applications" "$root/usr/share/icons/hicolor/scalable/apps" "$root/usr/share/man/man1" "$docs"
install -m 644 tools/packaging/linux/$package.desktop "$root/usr/share/applications/"
install -m 644 tools/packaging/linux/$package.svg "$root/usr/share/icons/hicolor/scalable/apps/"
for size in 48 128 256; do
    mkdir -p "$root/usr/share/icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" tools/packaging/linux/$package.svg -o "$root/usr/share/icons/hicolor/${size}x${size}/apps/$package.png"
done
sed "s/@VERSION@/$version/" tools/packaging/linux/$package.1 | gzip -9n >"$root/usr/share/man/man1/$package.1.gz"
install -m 644 tools/packaging/linux/copyright "$docs/copyright"
cp "$artefacts/Standalone/"{THIRD_PARTY_LICENSES.txt,User_Guide_en.html,User_Guide_ja.html} "$docs/"
printf '%s (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- Zentoria Corporation <support@zentoria.com>  %s\n' \
    "$package" "$version" "$version" "$(date -R -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)")" \
    | gzip -9n >"$docs/changelog.gz"

# Plain permissions whatever the checkout's umask.
find "$root" -type d -exec chmod 755 {} +
find "$root" -type f -exec chmod 644 {} +
chmod 755 "${binaries[@]}" "$root/usr/bin/$package"

# dpkg-shlibdeps reads the package's name from a debian/control beside it.
mkdir -p "$work/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" >"$work/debian/control"
shlib_depends="$(cd "$work" && dpkg-shlibdeps -O "${binaries[@]}" 2>"$work/shlibdeps.log" | sed -n 's/^shlibs:Depends=//p')"
[ -n "$shlib_depends" ] || { cat "$work/shlibdeps.log" >&2; echo "dpkg-shlibdeps found no dependencies" >&2; exit 1; }
rm -rf "$work/debian"

# JUCE opens the display's libraries with dlopen, so no binary names them.
runtime_depends="libx11-6, libxext6, libxrandr2, libxinerama1, libxcursor1"

cat >"$root/DEBIAN/control" <<CONTROL
Package: $package
Version: $version
Architecture: $architecture
Maintainer: Zentoria Corporation <support@zentoria.com>
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $shlib_depends, $runtime_depends
Recommends: libjack-jackd2-0 | libjack0, xdg-utils
Section: sound
Priority: optional
Homepage: https://zentoria.com
Description: chord progression instrument (VST3, LV2 and Standalone app)
 ChordVelvanePlugin recommends chords that may follow the selected chord from a
 table of voiced chords, keeps a 13-slot chord stock, arranges chords in an
 8 x 16-step sequencer and plays everything as MIDI in time with the host. A
 small electric-piano sampler auditions the chords; chords and sequences drag
 out into the host as MIDI files.
 .
 This package holds the VST3 plug-in (/usr/lib/vst3), the LV2 plug-in
 (/usr/lib/lv2) and the Standalone app (chordvelvaneplugin), which plays
 through ALSA or JACK on its own clock.
CONTROL

(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/md5sums"

deb="$top/build/packages/${package}_${version}_${architecture}.deb"
dpkg-deb --build --root-owner-group -Zxz "$root" "$deb" >/dev/null
echo "built $deb"
echo "Depends: $shlib_depends, $runtime_depends"

# lintian runs as a user that may read the package; errors fail the build.
lintian --fail-on error --info --suppress-tags-from-file /dev/null "$deb" | tee "$work/lintian.txt"
echo "lintian: $(grep -c '^E:' "$work/lintian.txt" || true) errors, $(grep -c '^W:' "$work/lintian.txt" || true) warnings"
