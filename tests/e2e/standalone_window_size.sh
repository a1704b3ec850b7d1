#!/usr/bin/env bash
# The Standalone app's window on a common screen (1920 x 1080, virtual): a remembered size too
# large for it opens reduced to fit, the window's corner resizes it in its proportions, and the
# size the corner gave is the one the next start opens at. Usage: standalone_window_size.sh <build>
set -uo pipefail
if [ -z "${E2E_IN_XVFB:-}" ] && command -v xvfb-run >/dev/null; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" env E2E_IN_XVFB=1 "$0" "$@"
fi
export E2E_BUILD="$1"
source "$(dirname "$0")/e2e_lib.sh"

SETTINGS="$XDG_CONFIG_HOME/KALVEN/Chord Velvane Plugin/UserSettings.xml"
mkdir -p "$(dirname "$SETTINGS")"
printf '<?xml version="1.0" encoding="UTF-8"?>\n<UserSettings AppVersion="65538" WindowSize="2"/>\n' >"$SETTINGS"

geometry() { eval "$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null)"; }
fits_the_screen() {
    geometry
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$((Y + HEIGHT))" -le 1080 ] && [ "$((X + WIDTH))" -le 1920 ] && [ "$HEIGHT" -gt 800 ]
}
# The editor inside the frame (a border all round, the title bar above) keeps 1024:800.
editor_in_proportion() {
    geometry
    local border=$(((WIDTH - EDITOR_WIDTH) / 2))
    local editor_height=$((HEIGHT - TITLE_HEIGHT - 2 * border))
    local expected=$(((EDITOR_WIDTH * 800 + 512) / 1024))
    [ "$((editor_height - expected))" -ge -1 ] && [ "$((editor_height - expected))" -le 1 ]
}

note "2048 x 1600 remembered: the window opens reduced to the screen"
"$E2E_APP" >"$E2E_WORK/app.log" 2>&1 &
APP_PID=$!
await has_window || fail "no window opened"
WINDOW="$(visible_windows | head -1)"
check "the whole window is on the screen" await fits_the_screen
geometry
note "window $WIDTH x $HEIGHT at $X, $Y"
# The frame around the editor: 4-pixel borders of the resizable window, the title bar.
EDITOR_WIDTH=$((WIDTH - 8))
TITLE_HEIGHT=$((HEIGHT - 8 - (EDITOR_WIDTH * 800 + 512) / 1024))
check "the editor keeps its proportions" editor_in_proportion

note "the window's corner makes it smaller, in proportion"
xdotool mousemove --sync $((X + WIDTH - 2)) $((Y + HEIGHT - 2)) mousedown 1
xdotool mousemove --sync $((X + WIDTH - 300)) $((Y + HEIGHT - 120))
xdotool mousemove --sync $((X + WIDTH - 302)) $((Y + HEIGHT - 122)) mouseup 1
smaller() { geometry; [ "$WIDTH" -lt $((EDITOR_WIDTH + 8 - 100)) ]; }
check "the window shrank" await smaller
geometry
EDITOR_WIDTH=$((WIDTH - 8))
note "window $WIDTH x $HEIGHT"
check "the editor keeps its proportions" editor_in_proportion

note "the size the corner gave is remembered"
stop_app
check "the width is stored" grep -q "WindowSize=\"$EDITOR_WIDTH\"" "$SETTINGS"

[ "$E2E_FAILURES" -eq 0 ] || { echo "$E2E_FAILURES check(s) failed; screenshots in $E2E_SHOTS"; exit 1; }
echo "all checks passed"
