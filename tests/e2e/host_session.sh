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
    await_app_window || return 1
    EDITOR_X=$X
    EDITOR_Y=$Y
    await editor_drawn || fail "the editor was never drawn"
}

# Sends one command to the host and waits until it has run.
command_answered() { grep -q "^\(done\|failed\) $1\$" "$E2E_WORK/host.out"; }
# The command numbers are kept in a file: helpers that run in a subshell, as $(...) does, send
# commands too, and a number used twice would find the earlier command's answer.
next_command_id() {
    COMMAND_ID=$(($(cat "$E2E_WORK/command-id" 2>/dev/null || echo 0) + 1))
    echo "$COMMAND_ID" >"$E2E_WORK/command-id"
}
host() { # host <command> [argument]
    next_command_id
    echo "$COMMAND_ID $*" >&3
    await command_answered "$COMMAND_ID" && grep -q "^done $COMMAND_ID\$" "$E2E_WORK/host.out" && return 0
    fail "host command '$*'"
    return 1
}

# The MIDI the plug-in sent to the host's track since the last take: "on|off <note> <velocity>
# block <n>" lines, gathered in $E2E_WORK/track.txt until take_track empties it.
read_track() {
    host midi "$E2E_WORK/midi.txt" && grep -v '^$' "$E2E_WORK/midi.txt" >>"$E2E_WORK/track.txt"
    return 0
}
take_track() { read_track; cat "$E2E_WORK/track.txt"; : >"$E2E_WORK/track.txt"; }
drain_track() { take_track >/dev/null; }
note_ons() { grep -c '^on ' || true; }
note_offs() { grep -c '^off ' || true; }
# The notes of the first chord in the MIDI (the note-ons of its first block), sorted.
first_chord() { awk '$1 == "on" { if (b == "") b = $5; if ($5 == b) print $2 }' | sort -n | tr '\n' ' '; }
# Every note switched on, sorted, once each.
all_notes_on() { awk '$1 == "on" { print $2 }' | sort -n | uniq | tr '\n' ' '; }
# The notes still on at the end of the MIDI (a note-on without a later note-off).
notes_left_on() { awk '$1 == "on" { on[$2] = 1 } $1 == "off" { delete on[$2] } END { for (n in on) print n }' | sort -n | tr '\n' ' '; }

# Conditions on the track so far (for await): at least n note-ons; every note that went on is
# off again; note-ons in at least n different blocks.
track_has_ons() { read_track; [ "$(note_ons <"$E2E_WORK/track.txt")" -ge "$1" ]; }
track_is_quiet() { read_track; [ "$(note_ons <"$E2E_WORK/track.txt")" -ge 1 ] && [ -z "$(notes_left_on <"$E2E_WORK/track.txt")" ]; }
track_has_chords() { read_track; [ "$(awk '$1 == "on" { print $5 }' "$E2E_WORK/track.txt" | uniq | wc -l)" -ge "$1" ]; }

# Audio time: the blocks the host has run. The host's transport plays at 120 BPM, a bar is
# 2 s or 187.5 blocks of 512 samples at 48 kHz, however slowly the machine runs.
blocks_run() { host blocks "$E2E_WORK/blocks.txt" >/dev/null && cat "$E2E_WORK/blocks.txt"; }
blocks_past() { [ "$(blocks_run)" -ge "$1" ]; }
await_blocks() { # await_blocks <count>: lets that much audio time pass
    local target=$(($(blocks_run) + $1))
    await blocks_past "$target"
}

# Plays the host's transport until the track holds n chords (or, with 0, for one bar), then
# stops it; prints the track.
play_transport() { # play_transport <chords>
    drain_track
    host play
    if [ "$1" -eq 0 ]; then await_blocks 190; else await track_has_chords "$1"; fi
    host stop
    await_blocks 2 # the stop's note-offs
    take_track
}

# Whether the first two block numbers are one bar apart: at 120 BPM a bar is 2 s, 187.5 blocks
# of 512 samples at 48 kHz.
one_bar_apart() { # one_bar_apart "<block>\n<block>"
    local first second
    { read -r first; read -r second; } <<<"$1"
    [ -n "$first" ] && [ -n "$second" ] || return 1
    local blocks=$((second - first))
    [ "$blocks" -ge 186 ] && [ "$blocks" -le 189 ]
}

# Whether two chords are the same notes; says what they were when not.
same_chord() { [ "$1" = "$2" ] || { echo "  played [$1], step 1 holds [$2]"; return 1; }; }

stop_host() {
    next_command_id
    echo "$COMMAND_ID quit" >&3
    exec 3>&-
    E2E_DEADLINE=10 await app_gone || true
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

STOCK="/ChordStockArea/ChordStockButtonArea/ChordStockButton"
STEPS="/SequenceArea/StepButtonArea/StepButton"
SM_BUTTON="/SMRecommendButtonArea/SMRecommendButton"
STEP_1_AREA="748 281 60 60"

make_layout standard
: >"$E2E_WORK/track.txt"

note "the host loads the plug-in and opens its window"
start_host || finish
check "editor size" [ "$WIDTH" -eq 1024 -a "$HEIGHT" -eq 800 ]
check "keyboard drawn (white key low on the strip)" editor_drawn
drain_track

note "host keys play the chord stock while the window is open"
host press 48
check "key 48 sounds slot 1's chord" await track_has_ons 3
host release 48
check "and its release ends it" await track_is_quiet
drain_track

note "a chordset is chosen, and a press on a slot sounds on the host's MIDI track"
open_menu_at $(where standard "/ChordsetGroup/ChordsetComboBox" 192 13)
choose_in_menu Down Down Return
press_at $(where standard "${STOCK}2")
check "the slot's chord went out as note-ons" await track_has_ons 3
release
check "and was released" await track_is_quiet
drain_track

note "after a click on a slot, Space is the host's: the plug-in plays nothing"
click standard "${STOCK}2"
await track_is_quiet
drain_track
key space
await_blocks 40
check "Space sent no MIDI" [ "$(take_track | note_ons)" -eq 0 ]

note "a recommendation is dragged onto step 1"
before="$(steady_shot host-before-drag)"
drag $(where standard "${SM_BUTTON}") $(where standard "${STEPS}0")
check "step 1 holds the chord" await step_1_holds_notes host-dropped
await track_is_quiet # the drag's press auditioned the chord
drain_track
press_at $(where standard "${STEPS}0")
await track_has_ons 1
release
await track_is_quiet
step_chord="$(take_track | all_notes_on)"
check "the step sounds its chord" [ "$(echo "$step_chord" | wc -w)" -ge 3 ]

note "the editor's shortcuts work in the host's window after mouse use"
key ctrl+z
check "Ctrl+Z takes the drop back" await step_1_is_empty host-drop-undone
key ctrl+y
check "Ctrl+Y brings it back" await step_1_holds_notes host-drop-redone
click standard "${STEPS}0" # selects it (and auditions it)
await track_is_quiet
key Delete
check "Delete clears the selected step" await step_1_is_empty host-step-deleted
key ctrl+z
check "and Ctrl+Z restores it" await step_1_holds_notes host-step-restored
drain_track

note "the host's transport plays the sequence"
check "the sequencer sent step 1's chord" same_chord "$(play_transport 1 | first_chord)" "$step_chord"

note "the sequence's own play button plays it with the host stopped"
drain_track
click standard "/SequencePlayRecGroup/SequencePlayButton"
await track_has_chords 1
click standard "/SequencePlayRecGroup/SequencePlayButton"
await_blocks 2
check "the play button's sequence sent step 1's chord" same_chord "$(take_track | first_chord)" "$step_chord"

note "undo takes the chord off step 1, so the transport plays nothing; redo brings it back"
click standard "/UndoGroup/Undo"
await step_1_is_empty host-undone
check "nothing played from an empty sequence" [ "$(play_transport 0 | note_ons)" -eq 0 ]
click standard "/UndoGroup/Redo"
await step_1_holds_notes host-redone
check "step 1 plays again after redo" same_chord "$(play_transport 1 | first_chord)" "$step_chord"

note "a second page: its chord plays one bar after step 1's"
double_click_at $(where standard "/BarsGroup/BarButton2")
click standard "/BarsGroup/BarButton2"
page_2="$(steady_shot host-page-2)"
drag $(where standard "${SM_BUTTON}#3") $(where standard "${STEPS}0")
await shows_change "$page_2" host-page-2-filled $STEP_1_AREA
await track_is_quiet # the drag's press auditioned the chord
two_pages="$(play_transport 2)"
check "two chords, one bar apart" one_bar_apart "$(echo "$two_pages" | awk '$1 == "on" { print $5 }' | uniq | head -2)"
click standard "/BarsGroup/BarButton1"

note "the running direction changes with a click"
before_direction="$(steady_shot host-before-direction)"
click standard "/DirectionGroup/DownBtn"
check "the down direction is lit" await shows_change "$before_direction" host-direction 749 247 70 26

note "the window closes while step 1 is held: every note it started ends on the track"
drain_track
press_at $(where standard "${STEPS}0")
check "the held step sounds" await track_has_ons 3
host close-editor
check "window closed" await has_no_window
check "the held chord's notes were switched off" await track_is_quiet
release
drain_track

note "the window opens again with the same content"
host open-editor
find_window
# The first click into the new window gives the plug-in the keyboard, as a user's click would;
# until then the plug-in's menus close as they open (it takes itself for a background app).
click_at $((EDITOR_X + 400)) $((EDITOR_Y + 12))
check "step 1 still shows its chord" await step_1_holds_notes host-reopened

note "Performance mode: chords played with recording on go into the chord stock and out to the host"
standard_view="$(steady_shot host-standard)"
open_menu_at $(where standard "/RecommendModeGroup/ComboBox" 142 13)
choose_in_menu Down Return
make_layout performance --performance
await shows_change "$standard_view" host-performance-shown 10 130 700 400
stock_before="$(steady_shot host-performance)"
drain_track
click performance "/ButtonsGroup/ChordsetRecordButton"
press_at $(where performance "/LeftPMPane/PMRecommendButtonArea/PMRecommendButton")
check "the played chord went out to the host" await track_has_ons 3
release
await track_is_quiet
click performance "/ButtonsGroup/ChordsetRecordButton"
check "and was recorded into the stock" await shows_change "$stock_before" host-recorded 9 616 1006 60
performance_view="$(steady_shot host-performance-played)"
open_menu_at $(where performance "/RecommendModeGroup/ComboBox" 142 13)
choose_in_menu Up Return
await shows_change "$performance_view" host-standard-again 10 130 700 400

note "the project is saved and reopened in a new instance"
host save-state "$E2E_WORK/project-state.bin"
check "the host kept a state" [ -s "$E2E_WORK/project-state.bin" ]
host new-instance "$E2E_WORK/project-state.bin"
find_window
check "the restored window shows step 1's chord" await step_1_holds_notes host-restored
check "the restored instance plays step 1's chord" same_chord "$(play_transport 1 | first_chord)" "$step_chord"

stop_host
finish
