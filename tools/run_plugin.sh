#!/usr/bin/env bash
# Sets up and builds the plug-in, installs the VST3 bundle into ~/.vst3 and starts the
# Standalone app.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
tools/build.sh -DCV_BUILD_TESTS=OFF

mkdir -p "$HOME/.vst3"
rm -rf "$HOME/.vst3/ChordVelvanePlugin.vst3"
cp -r build/ChordVelvanePlugin_artefacts/RelWithDebInfo/VST3/ChordVelvanePlugin.vst3 "$HOME/.vst3/"
echo "Installed $HOME/.vst3/ChordVelvanePlugin.vst3"

exec build/ChordVelvanePlugin_artefacts/RelWithDebInfo/Standalone/ChordVelvanePlugin
