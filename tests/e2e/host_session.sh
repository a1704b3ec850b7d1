#!/usr/bin/env bash
# A musician's session with the plug-in inside a small DAW (the host tests' interactive host):
# the VST3 is loaded through JUCE's hosting, its window is open on a virtual display and driven
# with real pointer and key events, its blocks run in real time, and what it sends to the host's
# MIDI track is checked alongside the screenshots. Usage: host_session.sh <build folder>
set -uo pipefail
if [ -z "${E2E_IN_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" env E2E_IN_XVFB=1 "$0" "$@"
fi
export E2E_BUILD="$1"
source "$(dirname "$0")/e2e_lib.sh"

HOST="$E2E_BUILD/tests/host/cv_host_tests_artefacts/RelWithDebInfo/cv_host_tests"
COMMAND_ID=0

start_host() {
    mkfifo "$E2E_WORK/commands"
    "$HOST" --interactive-host <"$E2E_WORK/commands" >"$E2E_WORK/host.out" 2>"$E2E_WORK/host.err" &
    APP_PID=$!
    exec 3>"$E2E_WORK/commands"
    await_file_contains "$E2E_WORK/host.out" "^ready" || { fail "the host did not load the plug-in"; return 1; }
    find_window
}

# The plug-in's window, and the editor's place on the screen (the host's window has no frame
# of its own here: there is no window manager on the virtual display).
find_window() {
    await_app_window 2 || return 1
    EDITOR_X=$X
    EDITOR_Y=$Y
}

# Sends one command to the host and waits until it has run.
host() { # host <command> [argument]
    COMMAND_ID=$((COMMAND_ID + 1))
    echo "$COMMAND_ID $*" >&3
    for _ in $(seq 1 100); do
        grep -q "^done $COMMAND_ID\$" "$E2E_WORK/host.out" && return 0
        grep -q "^failed $COMMAND_ID\$" "$E2E_WORK/host.out" && break
        sleep 0.1
    done
    fail "host command '$*'"
    return 1
}

# What the plug-in sent to the host since the last call: "on <note> <velocity> block <n>" lines.
sent_midi() {
    host midi "$E2E_WORK/midi.txt" && cat "$E2E_WORK/midi.txt"
}
note_ons() { grep -c '^on ' || true; }
# The notes of the first chord in the MIDI (the note-ons of its first block), sorted.
first_chord() { awk '$1 == "on" { if (b == "") b = $5; if ($5 == b) print $2 }' | sort -n | tr '\n' ' '; }

# Whether the first two block numbers are one bar apart: at 120 BPM a bar is 2 s, 187.5 blocks
# of 512 samples at 48 kHz.
one_bar_apart() { # one_bar_apart "<block>\n<block>"
    local first second
    { read -r first; read -r second; } <<<"$1"
    [ -n "$first" ] && [ -n "$second" ] || return 1
    local blocks=$((second - first))
    [ "$blocks" -ge 186 ] && [ "$blocks" -le 189 ]
}

# Whether step 1 shows that it holds notes (its centre square lit), whatever its focus.
step_1_holds_notes() { [ "$(pixel "$1" 778 311)" = "81EACB" ]; }

stop_host() {
    echo "$((COMMAND_ID + 1)) quit" >&3
    exec 3>&-
    for _ in $(seq 1 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

STOCK="/ChordStockArea/ChordStockButtonArea/ChordStockButton"
STEPS="/SequenceArea/StepButtonArea/StepButton"
SM_BUTTON="/SMRecommendButtonArea/SMRecommendButton"

make_layout standard

note "the host loads the plug-in and opens its window"
start_host || finish
check "editor size" [ "$WIDTH" -eq 1024 -a "$HEIGHT" -eq 800 ]
opened="$(shot host-opened)"
check "keyboard drawn (white key low on the strip)" [ "$(pixel "$opened" 212 795)" = "FFFFFF" ]
sent_midi >/dev/null

note "host keys play the chord stock while the window is open"
host press 48 && settle 0.3 && host release 48 && settle 0.3
check "key 48 sounds slot 1's chord" [ "$(sent_midi | note_ons)" -ge 3 ]

note "a chordset is chosen, and a press on a slot sounds on the host's MIDI track"
click_at $(where standard "/ChordsetGroup/ChordsetComboBox" 192 13)
key Down Down Return
sent_midi >/dev/null
press_at $(where standard "${STOCK}2")
release
slot_midi="$(sent_midi)"
check "the slot's chord went out as note-ons" [ "$(echo "$slot_midi" | note_ons)" -ge 3 ]
check "and was released" [ "$(echo "$slot_midi" | grep -c '^off ')" -ge 3 ]

note "a recommendation is dragged onto step 1"
before="$(shot host-before-drag)"
drag $(where standard "${SM_BUTTON}") $(where standard "${STEPS}0")
check "step 1 holds the chord" region_changed "$before" "$(shot host-dropped)" 748 281 60 60
press_at $(where standard "${STEPS}0")
release
step_chord="$(sent_midi | first_chord)"
check "the step sounds its chord" [ -n "$step_chord" ]

note "the host's transport plays the sequence"
host play && settle 1.5 && host stop
played="$(sent_midi)"
check "the sequencer sent step 1's chord" [ "$(echo "$played" | first_chord)" = "$step_chord" ]

note "the sequence's own play button plays it with the host stopped"
click standard "/SequencePlayRecGroup/SequencePlayButton"
settle 1.5
click standard "/SequencePlayRecGroup/SequencePlayButton"
check "the play button's sequence sent step 1's chord" [ "$(sent_midi | first_chord)" = "$step_chord" ]

note "undo takes the chord off step 1, so the transport plays nothing; redo brings it back"
click standard "/UndoGroup/Undo"
host play && settle 1.5 && host stop
check "nothing played from an empty sequence" [ "$(sent_midi | note_ons)" -eq 0 ]
click standard "/UndoGroup/Redo"
host play && settle 1.5 && host stop
check "step 1 plays again after redo" [ "$(sent_midi | first_chord)" = "$step_chord" ]

note "a second page: its chord plays one bar after step 1's"
double_click_at $(where standard "/BarsGroup/BarButton2")
settle 0.5
click standard "/BarsGroup/BarButton2"
drag $(where standard "${SM_BUTTON}#3") $(where standard "${STEPS}0")
sent_midi >/dev/null # the drag's press auditioned the chord
host play && settle 3 && host stop
two_pages="$(sent_midi)"
check "two chords, one bar apart" one_bar_apart "$(echo "$two_pages" | awk '$1 == "on" { print $5 }' | uniq | head -2)"
click standard "/BarsGroup/BarButton1"

note "the running direction changes with a click"
before="$(shot host-before-direction)"
click standard "/DirectionGroup/DownBtn"
check "the down direction is lit" region_changed "$before" "$(shot host-direction)" 749 247 70 26

note "Performance mode: chords played with recording on go into the chord stock and out to the host"
click_at $(where standard "/RecommendModeGroup/ComboBox" 142 13)
key Down Return
settle 0.5
make_layout performance --performance
stock_before="$(shot host-performance)"
sent_midi >/dev/null
click performance "/ButtonsGroup/ChordsetRecordButton"
press_at $(where performance "/LeftPMPane/PMRecommendButtonArea/PMRecommendButton")
release
click performance "/ButtonsGroup/ChordsetRecordButton"
check "the played chord went out to the host" [ "$(sent_midi | note_ons)" -ge 3 ]
check "and was recorded into the stock" region_changed "$stock_before" "$(shot host-recorded)" 9 616 1006 60
click_at $(where performance "/RecommendModeGroup/ComboBox" 142 13)
key Up Return
settle 0.5

note "the window closes and opens again with the same content"
with_chord="$(shot host-with-chord)"
host close-editor
settle 0.5
check "window closed" [ -z "$(xdotool search --pid "$APP_PID" --onlyvisible 2>/dev/null)" ]
host open-editor
find_window
check "step 1 still shows its chord" region_unchanged "$with_chord" "$(shot host-reopened)" 748 281 60 60

note "the project is saved and reopened in a new instance"
host save-state "$E2E_WORK/project-state.bin"
check "the host kept a state" [ -s "$E2E_WORK/project-state.bin" ]
host new-instance "$E2E_WORK/project-state.bin"
find_window
check "the restored window shows step 1's chord" step_1_holds_notes "$(shot host-restored)"
sent_midi >/dev/null
host play && settle 1.5 && host stop
check "the restored instance plays step 1's chord" [ "$(sent_midi | first_chord)" = "$step_chord" ]

stop_host
finish
