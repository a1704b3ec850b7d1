#!/usr/bin/env bash
# The run command, with its set-up and build replaced by stubs: it installs the VST3 and LV2
# bundles (replacing an older install) and
# starts the app where a display is reachable, and without one it still installs, names the
# app's path, and exits successfully instead of letting the app crash.
set -euo pipefail
repo="$1"

sandbox="$(mktemp -d)"
trap 'rm -rf "$sandbox"' EXIT
artefacts="$sandbox/build/ChordVelvanePlugin_artefacts/RelWithDebInfo"
mkdir -p "$sandbox/tools" "$artefacts/VST3/ChordVelvanePlugin.vst3" "$artefacts/LV2/ChordVelvanePlugin.lv2" "$artefacts/Standalone"
printf 'new\n' > "$artefacts/LV2/ChordVelvanePlugin.lv2/manifest.ttl"
mkdir -p "$sandbox/home/.lv2/ChordVelvanePlugin.lv2"
printf 'old\n' > "$sandbox/home/.lv2/ChordVelvanePlugin.lv2/stale.ttl"
cp "$repo/tools/run_plugin.sh" "$sandbox/tools/"
printf '#!/bin/sh\n' > "$sandbox/tools/setup.sh"
printf '#!/bin/sh\n' > "$sandbox/tools/build.sh"
printf '#!/bin/sh\necho APP STARTED\n' > "$artefacts/Standalone/ChordVelvanePlugin"
chmod +x "$sandbox/tools/"*.sh "$artefacts/Standalone/ChordVelvanePlugin"

fail() { echo "FAIL: $*"; exit 1; }

output="$(env -u DISPLAY HOME="$sandbox/home" "$sandbox/tools/run_plugin.sh")" || fail "exit status without a display"
[ -d "$sandbox/home/.vst3/ChordVelvanePlugin.vst3" ] || fail "VST3 bundle not installed"
grep -q new "$sandbox/home/.lv2/ChordVelvanePlugin.lv2/manifest.ttl" || fail "LV2 bundle not installed"
[ ! -e "$sandbox/home/.lv2/ChordVelvanePlugin.lv2/stale.ttl" ] || fail "LV2 bundle installed over an older one"
grep -q "$sandbox/home/.lv2/ChordVelvanePlugin.lv2" <<<"$output" || fail "LV2 install not named"
grep -q "No display is available" <<<"$output" || fail "no explanation without a display"
grep -q "xvfb-run -a $artefacts/Standalone/ChordVelvanePlugin" <<<"$output" || fail "app path not named"
! grep -q "APP STARTED" <<<"$output" || fail "app started without a display"

if command -v xdpyinfo >/dev/null 2>&1; then
    output="$(DISPLAY=:987 HOME="$sandbox/home" "$sandbox/tools/run_plugin.sh")" || fail "exit status with an unreachable display"
    ! grep -q "APP STARTED" <<<"$output" || fail "app started on an unreachable display"
fi

if command -v xvfb-run >/dev/null 2>&1; then
    output="$(HOME="$sandbox/home" xvfb-run -a "$sandbox/tools/run_plugin.sh")" || fail "exit status with a display"
    grep -q "APP STARTED" <<<"$output" || fail "app not started with a display"
fi
echo "PASS"
