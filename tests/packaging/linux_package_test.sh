#!/usr/bin/env bash
# Installs the Debian package into a clean Debian root as a user does (apt, with the
# dependencies it names and nothing recommended), then checks:
#   1. the files are where Linux hosts and desktops look for them, and every library the
#      binaries need (also the X11 ones JUCE loads at run time) is there;
#   2. the app starts from the PATH and opens its window;
#   3. the host-level tests pass on the installed VST3 and LV2 (the test program is copied in,
#      with the libraries it needs itself installed after the checks above);
#   4. purging the package leaves none of its files or folders behind.
# The root comes from debootstrap (minbase) of this machine's release, with this machine's own
# apt entries and settings (tools/apt_entries.py): nothing else is reached.
#   tests/packaging/linux_package_test.sh [package.deb] [build folder]
# Defaults: build/packages/chordvelvaneplugin_*.deb and build. Needs root (debootstrap, chroot).
# The bare root is kept as build/package-test/clean-root.tar.gz for the next run; --fresh
# bootstraps it again.
set -uo pipefail
cd "$(dirname "$0")/../.."
top="$PWD"

fresh=false
arguments=()
for argument in "$@"; do
    case "$argument" in
        --fresh) fresh=true ;;
        *) arguments+=("$argument") ;;
    esac
done
deb="${arguments[0]:-$(ls -t build/packages/chordvelvaneplugin_*.deb 2>/dev/null | head -n 1)}"
build="$(realpath "${arguments[1]:-build}")"
[ -f "$deb" ] || { echo "no package: run tools/package_linux.sh first" >&2; exit 1; }
deb="$(realpath "$deb")"
[ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap and chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing: run tools/setup.sh" >&2; exit 1; }

# One virtual display for the whole run; programs in the root reach it through its socket.
if [ -z "${CV_PACKAGE_TEST_DISPLAY_READY:-}" ]; then
    export CV_PACKAGE_TEST_DISPLAY_READY=1
    exec xvfb-run -a -s "-screen 0 2200x1800x24 -nolisten tcp" "$0" "$@"
fi

work="$top/build/package-test"
root="$work/root"
cache="$work/clean-root.tar.gz"
host_tests="$build/tests/host/cv_host_tests_artefacts/RelWithDebInfo/cv_host_tests"
package="$(dpkg-deb -f "$deb" Package)"

failures=0
step() { echo; echo "=== $*"; }
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    for mount in tmp/.X11-unix dev/shm dev/pts proc; do
        mountpoint -q "$root/$mount" && umount -l "$root/$mount"
    done
}
trap cleanup EXIT
cleanup
rm -rf "$root"
mkdir -p "$root"

step "A clean Debian root"
start=$SECONDS
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
if $fresh || [ ! -s "$cache" ]; then
    mirror="$(python3 tools/apt_entries.py --mirror "$codename")" || exit 1
    debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -20 "$work/debootstrap.log"; echo "debootstrap failed" >&2; exit 1; }
    tar -C "$root" -czf "$cache" .
else
    tar -C "$root" -xzf "$cache"
fi
# The machine's own apt entries and settings, and its name resolution.
rm -f "$root/etc/apt/sources.list" "$root/etc/apt/sources.list.d/"*
python3 tools/apt_entries.py --as deb >"$root/etc/apt/sources.list.d/machine.sources"
cp /etc/apt/apt.conf.d/* "$root/etc/apt/apt.conf.d/"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev/pts "$root/dev/pts"
mkdir -p "$root/dev/shm" "$root/tmp/.X11-unix"
mount -t tmpfs tmpfs "$root/dev/shm"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
in_root apt-get update -q >"$work/apt-update.log" 2>&1 || { tail "$work/apt-update.log"; exit 1; }
echo "ready in $((SECONDS - start)) s"

step "Install with apt"
start=$SECONDS
cp "$deb" "$root/tmp/"
if in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1; then
    pass "apt installed $(basename "$deb") and its dependencies in $((SECONDS - start)) s"
else
    tail -20 "$work/install.log"
    fail "apt could not install the package"
fi

step "Files"
vst3=/usr/lib/vst3/ChordVelvanePlugin.vst3
lv2=/usr/lib/lv2/ChordVelvanePlugin.lv2
for file in "$vst3/Contents/x86_64-linux/ChordVelvanePlugin.so" "$lv2/libChordVelvanePlugin.so" "$lv2/manifest.ttl" \
            /usr/bin/chordvelvaneplugin /usr/lib/chordvelvaneplugin/ChordVelvanePlugin \
            /usr/share/applications/chordvelvaneplugin.desktop /usr/share/icons/hicolor/scalable/apps/chordvelvaneplugin.svg \
            /usr/share/icons/hicolor/256x256/apps/chordvelvaneplugin.png /usr/share/man/man1/chordvelvaneplugin.1.gz \
            /usr/share/doc/chordvelvaneplugin/copyright /usr/share/doc/chordvelvaneplugin/User_Guide_en.html \
            /usr/share/doc/chordvelvaneplugin/User_Guide_ja.html /usr/share/doc/chordvelvaneplugin/THIRD_PARTY_LICENSES.txt; do
    if [ -e "$root$file" ]; then pass "$file"; else fail "$file is not installed"; fi
done
# The editor's "i" window opens the guide and the licence notes beside each binary.
for folder in "$vst3/Contents/x86_64-linux" "$lv2" /usr/lib/chordvelvaneplugin; do
    for document in User_Guide_en.html User_Guide_ja.html THIRD_PARTY_LICENSES.txt; do
        [ -s "$root$folder/$document" ] || fail "$folder/$document is missing"
    done
done
[ "$(in_root sh -c 'command -v chordvelvaneplugin')" = /usr/bin/chordvelvaneplugin ] && pass "the app is on the PATH" || fail "the app is not on the PATH"
grep -q '^Exec=chordvelvaneplugin$' "$root/usr/share/applications/chordvelvaneplugin.desktop" && pass "the desktop entry starts the app" \
    || fail "the desktop entry does not start the app"

step "Libraries the binaries need"
for binary in "$vst3/Contents/x86_64-linux/ChordVelvanePlugin.so" "$lv2/libChordVelvanePlugin.so" /usr/lib/chordvelvaneplugin/ChordVelvanePlugin; do
    missing="$(in_root ldd "$binary" 2>&1 | grep 'not found')"
    if [ -z "$missing" ]; then pass "$(basename "$binary") finds every library it links"; else fail "$binary: $missing"; fi
done
for library in libX11.so.6 libXext.so.6 libXrandr.so.2 libXinerama.so.1 libXcursor.so.1; do
    if in_root ldconfig -p | grep -q "^\s*$library ("; then pass "$library (loaded at run time)"; else fail "$library is not installed"; fi
done

step "The app from the PATH"
# A fresh user; the app reaches the virtual display through its socket.
cp "$XAUTHORITY" "$root/tmp/xauthority"
mkdir -p "$root/tmp/home"
chroot "$root" env -i PATH=/usr/bin:/bin HOME=/tmp/home LANG=C.UTF-8 DISPLAY="$DISPLAY" XAUTHORITY=/tmp/xauthority \
    chordvelvaneplugin >"$work/app.log" 2>&1 &
app=$!
opened=false
end=$((SECONDS + 60))
while [ "$SECONDS" -lt "$end" ]; do
    if xdotool search --onlyvisible --name '^ChordVelvanePlugin$' >/dev/null 2>&1; then opened=true; break; fi
    kill -0 "$app" 2>/dev/null || break
    sleep 0.5
done
if $opened; then
    import -window root "$work/app.png" 2>/dev/null
    pass "the app opened its window (screenshot: build/package-test/app.png)"
else
    cat "$work/app.log"
    fail "the app opened no window"
fi
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
app=""

step "Host-level tests on the installed VST3 and LV2"
# The test program's own libraries (GoogleTest's, X11) are installed now, after the checks
# above, so that they cannot stand in for a dependency the package lacks.
test_packages="$(ldd "$host_tests" | awk '/=> \// { print $3 }' | xargs -r dpkg -S 2>/dev/null | cut -d: -f1 | sort -u | tr '\n' ' ')"
if [ ! -x "$host_tests" ]; then
    fail "no host-level test program at $host_tests"
elif ! in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $test_packages >"$work/test-packages.log" 2>&1; then
    tail "$work/test-packages.log"
    fail "could not install the test program's libraries ($test_packages)"
else
    mkdir -p "$root/opt/cv-tests"
    cp "$host_tests" "$root/opt/cv-tests/"
    start=$SECONDS
    if chroot "$root" env -i PATH=/usr/bin:/bin HOME=/tmp/home LANG=C.UTF-8 DISPLAY="$DISPLAY" XAUTHORITY=/tmp/xauthority \
        CV_VST3_BUNDLE="$vst3" CV_VST3_BINARY="$vst3/Contents/x86_64-linux/ChordVelvanePlugin.so" CV_LV2_FOLDER=/usr/lib/lv2 \
        /opt/cv-tests/cv_host_tests --gtest_output=xml:/tmp/host-tests.xml >"$work/host-tests.log" 2>&1; then
        pass "cv_host_tests ($(grep -o '^\[  PASSED  \] [0-9]* tests' "$work/host-tests.log")) in $((SECONDS - start)) s"
    else
        grep -E '^\[  FAILED  \]|Failure' "$work/host-tests.log" | head -30
        fail "cv_host_tests on the installed plug-ins (log: build/package-test/host-tests.log)"
    fi
    rm -rf "$root/opt/cv-tests"
fi

step "Purge"
files="$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\.||; s|/$||' | grep -v '^$')"
if in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q "$package" >"$work/purge.log" 2>&1; then
    pass "apt purged the package"
else
    tail "$work/purge.log"
    fail "apt could not purge the package"
fi
left=0
while read -r path; do
    [ -e "$root$path" ] || [ -L "$root$path" ] || continue
    # A folder that other packages share (/usr/share/doc, /usr/lib, ...) stays.
    if [ -d "$root$path" ] && { in_root dpkg -S "$path" >/dev/null 2>&1 || [ -n "$(ls -A "$root$path")" ]; }; then
        continue
    fi
    echo "left behind: $path"
    left=$((left + 1))
done <<<"$files"
if [ "$left" -eq 0 ]; then pass "nothing of the package is left"; else fail "$left paths of the package are left"; fi
if in_root dpkg-query -W "$package" >/dev/null 2>&1; then fail "dpkg still knows the package"; else pass "dpkg no longer knows the package"; fi

echo
if [ "$failures" -eq 0 ]; then
    echo "Package tests: all passed"
else
    echo "Package tests: $failures failed"
fi
[ "$failures" -eq 0 ]
