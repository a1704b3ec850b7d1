#!/usr/bin/env bash
# Sets up and builds the plug-in, installs the VST3 bundle into ~/.vst3 and the LV2 bundle into
# ~/.lv2, and starts the
# Standalone app. Without a display (a server, a container, an SSH session) the app cannot open
# its window, so the command stops after the install and says how to start it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
tools/build.sh -DCV_BUILD_TESTS=OFF

artefacts=build/ChordVelvanePlugin_artefacts/RelWithDebInfo
vst3_folder="$HOME/.vst3"
lv2_folder="$HOME/.lv2"
standalone="$(pwd)/$artefacts/Standalone/ChordVelvanePlugin"

mkdir -p "$vst3_folder"
rm -rf "$vst3_folder/ChordVelvanePlugin.vst3"
cp -r "$artefacts/VST3/ChordVelvanePlugin.vst3" "$vst3_folder/"
mkdir -p "$lv2_folder"
rm -rf "$lv2_folder/ChordVelvanePlugin.lv2"
cp -r "$artefacts/LV2/ChordVelvanePlugin.lv2" "$lv2_folder/"

echo "Installed the VST3 plug-in: $vst3_folder/ChordVelvanePlugin.vst3"
echo "Installed the LV2 plug-in:  $lv2_folder/ChordVelvanePlugin.lv2"
echo "Built the Standalone app:   $standalone"

# JUCE's windows need an X11 display (under Wayland, through XWayland).
display_is_reachable() {
    [ -n "${DISPLAY:-}" ] || return 1
    if command -v xdpyinfo >/dev/null 2>&1; then
        xdpyinfo >/dev/null 2>&1
    fi
}

if ! display_is_reachable; then
    cat <<MESSAGE

No display is available here, so the Standalone app was not started.
To start it, run it from a desktop session:
    $standalone
or, to check that it starts on a machine without a display, under a virtual one:
    xvfb-run -a $standalone
MESSAGE
    exit 0
fi

exec "$standalone"
