#!/usr/bin/env bash
# A musician's session with the Standalone app, in a real window under Xvfb, driven with real
# pointer and key events. Each step checks what the musician would see (screenshots) or keep
# (the library files). Usage: standalone_session.sh <build folder>
set -uo pipefail
# Its own virtual screen, large enough for the biggest window.
if [ -z "${E2E_IN_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 2200x1800x24" env E2E_IN_XVFB=1 "$0" "$@"
fi
export E2E_BUILD="$1"
source "$(dirname "$0")/e2e_lib.sh"

make_layout standard
make_layout performance --performance

note "the window opens at 1024 x 800 with the keyboard along the bottom"
start_app
check "editor size" [ "$WIDTH" -ge 1024 -a "$HEIGHT" -ge 800 ]
check "keyboard drawn (white key low on the strip)" editor_drawn
# The pointer rests outside the window, so no tooltip is in the picture the later ones are
# compared with.
xdotool mousemove --sync $((X + WIDTH + 20)) $((Y + HEIGHT + 20))
first="$(steady_shot opened)"

note "the app opens no audio input, so no feedback notice sits between the title bar and the editor"
# The window is the editor, its one-pixel frame and the title bar (26); the notice added 30.
check "window height $HEIGHT: title bar right above the editor" [ $((HEIGHT - 800)) -lt 40 ]

note "the help overlay veils the editor, a click anywhere closes it"
click standard "/HelpButton"
check "veil over the editor" await shows_colour help 3 790 757575
click_at $((EDITOR_X + 500)) $((EDITOR_Y + 400))
check "veil gone" await shows_colour help-closed 3 790 EBEBEB

note "the help overlay holds the keys: Escape closes it, and nothing behind it changes"
click standard "/HelpButton"
await shows_colour help-again 3 790 757575
key BackSpace ctrl+z Tab space
check "still open after other keys" [ "$(pixel "$(steady_shot help-keys)" 3 790)" = "757575" ]
key Escape
check "Escape closed it" await shows_colour help-escaped 3 790 EBEBEB

note "the information window opens and closes with its cross"
click standard "/InformationButton"
check "information panel shown" await shows_change "$first" information 262 250 500 300
click_at $((EDITOR_X + 726)) $((EDITOR_Y + 280))
check "information panel closed" await shows_same "$first" information-closed 262 250 500 300

STOCK="/ChordStockArea/ChordStockButtonArea/ChordStockButton"
STEPS="/SequenceArea/StepButtonArea/StepButton"
SM_BUTTON="/SMRecommendButtonArea/SMRecommendButton"

note "a chordset is chosen from the box"
before="$(steady_shot before-chordset)"
# The box's text is editable: its list opens from the arrow.
open_menu_at $(where standard "/ChordsetGroup/ChordsetComboBox" 192 13)
choose_in_menu Down Down Return
check "the box shows another chordset" await shows_change "$before" chordset-chosen 114 66 200 26
check "the slots show its chords" await shows_change "$before" chordset-chosen 9 616 1006 60
after="$(steady_shot chordset-chosen)"

note "a slot is played and selected with a press"
press_at $(where standard "${STOCK}2")
release
check "the current chord view follows the slot" await shows_change "$after" slot-played 9 686 226 60

note "a recommendation is dragged onto an empty slot and onto a step"
before="$(steady_shot before-drags)"
drag $(where standard "${SM_BUTTON}") $(where standard "${STOCK}12")
drag $(where standard "${SM_BUTTON}#1") $(where standard "${STEPS}0")
check "slot 13 holds the chord" await shows_change "$before" dropped 945 616 70 60
check "step 1 holds the chord" await shows_change "$before" dropped 748 281 60 60

note "undo takes the step's chord away again, redo brings it back"
click standard "/UndoGroup/Undo"
check "undone" await shows_same "$before" undone 748 281 60 60
click standard "/UndoGroup/Redo"
check "redone" await shows_change "$before" redone 748 281 60 60

note "the editor's shortcuts work after mouse use, and Space plays nothing after a click"
click standard "${STEPS}0"
key Delete
check "Delete clears the selected step" await step_1_is_empty step-deleted
key ctrl+z
check "Ctrl+Z brings it back" await step_1_holds_notes step-restored
restored="$(steady_shot step-restored)"
key space
check "Space after the click neither plays nor selects anything" region_unchanged "$restored" "$(steady_shot space-after-click)" 9 616 1006 130

note "a second page: double-click bar 2 sets two pages, bar 2 is shown and gets a chord"
double_click_at $(where standard "/BarsGroup/BarButton2")
click standard "/BarsGroup/BarButton2"
check "page 2 starts empty" await shows_same "$before" page-2 748 281 60 60
page2="$(steady_shot page-2)"
drag $(where standard "${SM_BUTTON}#2") $(where standard "${STEPS}3")
check "page 2 step 4 holds the chord" await shows_change "$page2" page-2-filled 940 281 60 60

note "the running direction changes with a click"
before="$(steady_shot before-direction)"
click standard "/DirectionGroup/DownBtn"
check "the down direction is lit" await shows_change "$before" direction 749 247 70 26

note "the sequence is renamed in its box and saved as a new library entry"
click standard "/SequenceGroup/SequenceComboBox"
key ctrl+a
type_text "Session Two Bars"
key Return
click standard "/SequenceGroup/Save_As"
check "sequencer.xml has the sequence" await_file_contains "$LIBRARY/sequencer.xml" "Session Two Bars"

note "the chordset is saved under a new name"
click standard "/ChordsetGroup/ChordsetComboBox"
key ctrl+a
type_text "Session Set"
key Return
click standard "/ChordsetGroup/Save_As"
check "chordsetarray.xml has the chordset" await_file_contains "$LIBRARY/chordsetarray.xml" "Session Set"

note "Performance mode: chords played with recording on go into the chord stock"
standard_view="$(steady_shot standard-view)"
open_menu_at $(where standard "/RecommendModeGroup/ComboBox" 142 13)
choose_in_menu Down Return
make_layout performance --performance
await shows_change "$standard_view" performance-shown 10 130 700 400
stock_before="$(steady_shot performance)"
click performance "/ButtonsGroup/ChordsetRecordButton"
# Left, right, left: each chord fills the other pane with what may follow it.
for pane_button in "/LeftPMPane/PMRecommendButtonArea/PMRecommendButton" "/RightPMPane/PMRecommendButtonArea/PMRecommendButton" \
    "/LeftPMPane/PMRecommendButtonArea/PMRecommendButton#1"; do
    press_at $(where performance "$pane_button")
    release
done
click performance "/ButtonsGroup/ChordsetRecordButton"
check "played chords were recorded into the stock" await shows_change "$stock_before" recorded 9 616 1006 60

note "a drag out of the export area writes the working sequence as a MIDI file"
drag $(where standard "/MainArea/MidiExportArea") $((EDITOR_X + 1200)) $((EDITOR_Y + 300))
check "export file written" await [ -s "$LIBRARY/ChordVelvanePlugin.mid" ]
midi_chords() {
    /usr/bin/python3 -c 'import mido, sys
t = 0; onsets = set()
for m in mido.merge_tracks(mido.MidiFile(sys.argv[1]).tracks):
    t += m.time
    if m.type == "note_on" and m.velocity > 0: onsets.add(t)
print(len(onsets))' "$1"
}
check "the exported file holds the sequence's chords (two on page 1 and 2)" [ "$(midi_chords "$LIBRARY/ChordVelvanePlugin.mid")" -ge 2 ]

note "a MIDI file dragged from another application onto the import area becomes the working sequence, in one undo step"
/usr/bin/python3 -c 'import mido, sys
f = mido.MidiFile(ticks_per_beat=480); t = mido.MidiTrack(); f.tracks.append(t)
for chord in ([60, 64, 67], [65, 69, 72]):
    for n in chord: t.append(mido.Message("note_on", note=n, velocity=100, time=0))
    for i, n in enumerate(chord): t.append(mido.Message("note_off", note=n, velocity=0, time=480 if i == 0 else 0))
f.save(sys.argv[1])' "$E2E_WORK/two-chords.mid"
click standard "/BarsGroup/BarButton1"
before="$(steady_shot before-import)"
"$E2E_BUILD/tests/host/cv_host_tests_artefacts/RelWithDebInfo/cv_host_tests" --file-drag-source "$E2E_WORK/two-chords.mid" \
    >"$E2E_WORK/drag-source.log" 2>&1 &
SOURCE_PID=$!
await_file_contains "$E2E_WORK/drag-source.log" "^ready"
source_window_shows() { [ -n "$(xdotool search --pid "$SOURCE_PID" --onlyvisible 2>/dev/null)" ]; }
await source_window_shows
drag 100 50 $(where standard "/MainArea/MidiInputArea")
check "step 5 holds the file's second chord" await shows_change "$before" imported 748 345 60 60
kill "$SOURCE_PID" 2>/dev/null; wait "$SOURCE_PID" 2>/dev/null
click standard "/UndoGroup/Undo"
check "one undo takes the whole import back" await shows_same "$before" import-undone 748 281 252 252

note "the tempo field in the title bar takes a typed tempo"
# The field's box starts 124 pixels into the window, 4 below its top (src/standalone).
title_bar() { # title_bar <label>: the title bar's left part, for the record; prints its path
    local file="$E2E_SHOTS/$1.png"
    import -window root -crop "300x26+$X+$Y" +repage "$file" 2>/dev/null
    echo "$file"
}
untouched_title="$(title_bar tempo-before)"
click_at $((X + 160)) $((Y + 14))
key ctrl+a
type_text "96"
key Return
title_shows_change() { region_changed "$untouched_title" "$(title_bar "$1")" 0 0 300 26; }
check "the field shows the typed tempo" await title_shows_change tempo-typed
typed_title="$(title_bar tempo-typed)"

note "the size button steps the window to 1536 x 1200, and the size is kept for the next start"
click standard "/WindowSizeToggleButton"
check "window grew to 1536 wide" await_window_width 1536
stop_app
check "size stored in the settings" grep -q 'WindowSize="1"' "$XDG_CONFIG_HOME/KALVEN/Chord Velvane Plugin/UserSettings.xml"
check "tempo stored in the app's settings" grep -q 'name="ownClockTempo" val="96' "$HOME/.config/ChordVelvanePlugin.settings"

note "after a restart the app restores the working sequence, and the library still holds what was saved"
start_app
check "step 1 of page 1 still holds its chord" await shows_change "$E2E_SHOTS/before-drags.png" restarted 748 281 60 60
check "reopened at 1536 wide" await_window_width 1536
title_is_as_typed() { region_unchanged "$typed_title" "$(title_bar "$1")" 0 0 300 26; }
check "the tempo field shows the kept tempo" await title_is_as_typed tempo-restarted
check "sequence still in the library" grep -q "Session Two Bars" "$LIBRARY/sequencer.xml"
check "chordset still in the library" grep -q "Session Set" "$LIBRARY/chordsetarray.xml"
stop_app

finish
