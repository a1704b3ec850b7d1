#!/usr/bin/env bash
# Checks of the built LV2 bundle from the outside.
#
#   lv2_bundle_test.sh description <bundle folder> <plug-in URI>
#       lv2info reads the bundle (and nothing from the user's ~/.lv2) without a warning or an
#       error, finds the instrument with its name, maker and release, and the description has a
#       MIDI input and a MIDI output.
#   lv2_bundle_test.sh validate <bundle folder>
#       lv2_validate (lv2-dev, with sordi) checks the bundle's description against the LV2
#       vocabularies and finds no error and no warning.
#   lv2_bundle_test.sh build-step <bundle folder> <juce_lv2_helper>
#       The build step that writes the description (it constructs the processor and its editor)
#       runs in a copy of the bundle with an empty home folder and no display, writes the three
#       description files and leaves the home folder as it found it.
#
# Exits 77 (skipped) when a tool it needs is missing.
set -uo pipefail

mode="$1"
bundle="$(cd "$2" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

check_description() {
    local uri="$1"
    command -v lv2info >/dev/null || { echo "lv2info is missing (lilv-utils)"; exit 77; }

    # Only the build's bundle and the system's LV2 vocabularies (which name the plug-in
    # classes), never the user's plug-in folders.
    local search_path="$(dirname "$bundle")"
    [ -d /usr/lib/lv2 ] && search_path="$search_path:/usr/lib/lv2"

    # Once for the summary, once for the whole description in Turtle.
    for output in summary description; do
        local arguments=("$uri")
        [ "$output" = description ] && arguments=(-p "$scratch/description.ttl" "$uri")
        LV2_PATH="$search_path" HOME="$scratch" lv2info "${arguments[@]}" \
            >"$scratch/$output.txt" 2>"$scratch/messages.txt"
        local status=$?

        [ "$status" -eq 0 ] || fail "lv2info exited with $status: $(cat "$scratch/messages.txt")"
        [ ! -s "$scratch/messages.txt" ] || fail "lv2info reported: $(cat "$scratch/messages.txt")"
        grep -qi 'warn\|error' "$scratch/$output.txt" && fail "lv2info printed a warning or an error"
    done
    mv "$scratch/summary.txt" "$scratch/info.txt"
    cat "$scratch/info.txt"

    grep -q "Name: *ChordVelvanePlugin$" "$scratch/info.txt" || fail "the plug-in's name is missing"
    grep -q "Author: *Zentoria Corporation$" "$scratch/info.txt" || fail "the maker's name is missing"
    grep -q "Author Homepage: *https://zentoria.com$" "$scratch/info.txt" || fail "the maker's homepage is missing"
    grep -q "Author Email: *mailto:support@zentoria.com$" "$scratch/info.txt" || fail "the maker's e-mail is missing"
    if [ -d /usr/lib/lv2/core.lv2 ]; then
        grep -q "Class: *Instrument Plugin$" "$scratch/info.txt" || fail "the plug-in is not described as an instrument"
    fi

    grep -q 'doap:revision "1.0.2"' "$scratch/description.ttl" || fail "the release 1.0.2 is missing"

    # The atom ports that carry MIDI, one each way.
    python3 - "$scratch/description.ttl" <<'PYTHON' || fail "the description lacks a MIDI input or output port"
import re, sys
text = open(sys.argv[1]).read()
ports = re.findall(r"\[(.*?)\]", text, re.S)
def has_midi_port(direction):
    return any(re.search(rf"(lv2:|lv2core#){direction}\b", port) and "atom#AtomPort" in port
               and "midi#MidiEvent" in port for port in ports)
sys.exit(0 if has_midi_port("InputPort") and has_midi_port("OutputPort") else 1)
PYTHON
}

check_validation() {
    command -v lv2_validate >/dev/null || { echo "lv2_validate is missing (lv2-dev)"; exit 77; }
    command -v sord_validate >/dev/null || { echo "sord_validate is missing (sordi), which lv2_validate runs"; exit 77; }

    HOME="$scratch" lv2_validate "$bundle"/*.ttl >"$scratch/validate.txt" 2>&1
    local status=$?
    cat "$scratch/validate.txt"

    # lv2_validate skips what it cannot read: every file of the bundle must have been checked.
    grep -qF "Skipping file $bundle" "$scratch/validate.txt" && fail "lv2_validate could not read a file of the bundle"
    grep -q "Found 0 errors" "$scratch/validate.txt" || fail "lv2_validate found errors"
    grep -qi "^warning\|^error" "$scratch/validate.txt" && fail "lv2_validate reported a warning or an error"
    [ "$status" -eq 0 ] || fail "lv2_validate exited with $status"
}

check_build_step() {
    local helper="$1"
    local copy="$scratch/bundle/ChordVelvanePlugin.lv2"
    local home="$scratch/home"
    mkdir -p "$copy" "$home"
    cp "$bundle"/*.so "$copy/"

    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_DOCUMENTS_DIR \
        HOME="$home" "$helper" "$copy"/*.so || fail "the description step failed"

    for file in manifest.ttl dsp.ttl ui.ttl; do
        [ -s "$copy/$file" ] || fail "the description step wrote no $file"
    done

    # JUCE's desktop code asks GLib's settings for the theme while the editor is constructed;
    # GLib may leave its settings cache behind. Anything else in the home folder is ours.
    local left
    left="$(cd "$home" && find . -mindepth 1 -path ./.cache/dconf -prune -o ! -path ./.cache -print)"
    [ -z "$left" ] || fail "the description step left files in the home folder:
$left"
}

case "$mode" in
    description) check_description "$3" ;;
    validate) check_validation ;;
    build-step) check_build_step "$3" ;;
    *) fail "unknown mode $mode" ;;
esac

echo "passed"
