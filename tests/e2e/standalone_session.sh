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
for tool in xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "SKIP: needs a display (run under xvfb-run)"; exit 77; }
source "$(dirname "$0")/e2e_lib.sh"

make_layout standard
make_layout performance --performance

note "the window opens at 1024 x 800 with the keyboard along the bottom"
start_app
check "editor size" [ "$WIDTH" -ge 1024 -a "$HEIGHT" -ge 800 ]
first="$(shot opened)"
check "keyboard drawn (white key low on the strip)" [ "$(pixel "$first" 212 795)" = "FFFFFF" ]

note "the help overlay veils the editor, a click anywhere closes it"
click standard "/HelpButton"
help="$(shot help)"
check "veil over the editor" [ "$(pixel "$help" 3 790)" = "757575" ]
click_at $((EDITOR_X + 500)) $((EDITOR_Y + 400))
check "veil gone" [ "$(pixel "$(shot help-closed)" 3 790)" = "EBEBEB" ]

note "the information window opens and closes with its cross"
click standard "/InformationButton"
info="$(shot information)"
check "information panel shown" region_changed "$first" "$info" 262 250 500 300
click_at $((EDITOR_X + 726)) $((EDITOR_Y + 280))
check "information panel closed" region_unchanged "$first" "$(shot information-closed)" 262 250 500 300

note "the size button steps the window to 1536 x 1200, and the size is kept for the next start"
click standard "/WindowSizeToggleButton"
settle 1
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
check "window grew to 1536 wide" [ "$WIDTH" -ge 1536 ]
stop_app
check "size stored in the settings" grep -q 'WindowSize="1"' "$XDG_CONFIG_HOME/KALVEN/Chord Velvane Plugin/UserSettings.xml"
start_app
check "reopened at 1536 wide" [ "$WIDTH" -ge 1536 ]
stop_app

finish
