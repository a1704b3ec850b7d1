# Helpers for driving the Standalone app's real window under Xvfb: real pointer and key events
# through xdotool, screenshots through ImageMagick's import, controls found by name in the
# layout that render_editor writes. Sourced by the session scripts.

E2E_BUILD="${E2E_BUILD:?set E2E_BUILD to the build folder}"
for tool in xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "SKIP: needs a display (run under xvfb-run)"; exit 77; }
E2E_APP="$E2E_BUILD/ChordVelvanePlugin_artefacts/RelWithDebInfo/Standalone/ChordVelvanePlugin"
E2E_RENDER="$E2E_BUILD/tools/render_editor"
E2E_WORK="$(mktemp -d /tmp/cv-e2e-XXXXXX)"
E2E_SHOTS="${E2E_SHOTS:-$E2E_WORK/shots}"
mkdir -p "$E2E_SHOTS"
E2E_FAILURES=0

# A fresh user: library, settings and Documents live under the scratch home.
export HOME="$E2E_WORK/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_DOCUMENTS_DIR="$HOME/Documents"
mkdir -p "$XDG_DOCUMENTS_DIR" "$XDG_CONFIG_HOME"
LIBRARY="$XDG_DOCUMENTS_DIR/KALVEN/ChordVelvanePlugin"

e2e_cleanup() {
    [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
    if [ "$E2E_FAILURES" -eq 0 ] && [ -z "${E2E_KEEP:-}" ]; then rm -rf "$E2E_WORK"; fi
}
trap e2e_cleanup EXIT

note() { echo "--- $*"; }
fail() { echo "FAIL: $*"; E2E_FAILURES=$((E2E_FAILURES + 1)); }
check() { # check "what" command...
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# The component bounds of a window width and mode, written by render_editor.
make_layout() { # make_layout <name> [--performance]
    local name="$1"; shift
    "$E2E_RENDER" --width 1024 "$@" --layout "$E2E_WORK/$name.txt" --out "$E2E_WORK/$name.png" >/dev/null
}

# Centre of the first component whose path ends with the pattern (an extended regex), in screen
# coordinates of the running app's editor: prints "x y".
where() { # where <layout> <path pattern> [dx dy]
    local layout="$E2E_WORK/$1.txt" pattern="$2" dx="${3:-}" dy="${4:-}"
    local line
    line="$(awk -v pattern="${pattern}\$" '$1 ~ pattern { print $2, $3, $4, $5; exit }' "$layout")"
    if [ -z "$line" ]; then
        echo "no component matches '$pattern' in $1" >&2
        return 1
    fi
    local x y w h
    read -r x y w h <<<"$line"
    [ -n "$dx" ] || dx=$((w / 2))
    [ -n "$dy" ] || dy=$((h / 2))
    echo "$((EDITOR_X + x + dx)) $((EDITOR_Y + y + dy))"
}

# Every check waits for its condition with a deadline, never for a fixed time: a loaded machine
# (CI beside a build) may take seconds for what takes milliseconds on a quiet one.
E2E_DEADLINE="${E2E_DEADLINE:-30}" # seconds

# Runs the command until it succeeds, or once more after the deadline has passed.
await() { # await command...
    local end=$((SECONDS + E2E_DEADLINE))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && return 0
        sleep 0.2
    done
    "$@"
}

visible_windows() { xdotool search --pid "$APP_PID" --onlyvisible 2>/dev/null; }
has_window() { [ -n "$(visible_windows)" ]; }
has_no_window() { [ -z "$(visible_windows)" ]; }
window_count_above() { [ "$(visible_windows | wc -l)" -gt "$1" ]; }
window_count_at_most() { [ "$(visible_windows | wc -l)" -le "$1" ]; }

# Waits for the visible window of the process APP_PID, then sets WINDOW and its geometry
# (X, Y, WIDTH, HEIGHT) once it has at least the editor's size.
await_app_window() {
    WINDOW=""
    await has_window || { fail "no window opened"; return 1; }
    WINDOW="$(visible_windows | head -1)"
    await_window_width 1024 || { fail "the window never reached the editor's width"; return 1; }
    give_window_the_keyboard
}

# The virtual display has no window manager, so nothing gives a new window, or the window a
# closed menu leaves behind, the keyboard as a desktop does; without it JUCE takes the app for a
# background one and closes a menu the moment it opens.
give_window_the_keyboard() { xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true; }

start_app() {
    "$E2E_APP" >"$E2E_WORK/app.log" 2>&1 &
    APP_PID=$!
    await_app_window || return 1
    # The app's window draws its own frame: a border, 4 pixels wide as the window is resized
    # by it, and the title and notice bars above the editor.
    EDITOR_X=$((X + (WIDTH - 1024) / 2))
    EDITOR_Y=$((Y + HEIGHT - 800 - 4))
    await editor_drawn || fail "the editor was never drawn"
}

# The keyboard's white keys show along the bottom once the editor has painted: most of the row
# is white wherever the keyboard has scrolled to (a key's edge may fall on any one place).
editor_drawn() { [ "$(white_pixels_in_row "$(shot drawn)" 795)" -gt 512 ]; }
white_pixels_in_row() { # white_pixels_in_row <file> y
    convert "$1" -crop "1024x1+0+$2" +repage txt:- 2>/dev/null | grep -c "#FFFFFF" || true
}

stop_app() {
    # Closing the window as a user would lets the app save its state and settings.
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
    xdotool key --window "$WINDOW" alt+F4 2>/dev/null || true
    E2E_DEADLINE=10 await app_gone || true
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}
app_gone() { ! kill -0 "$APP_PID" 2>/dev/null; }

file_contains() { grep -q "$2" "$1" 2>/dev/null; }
await_file_contains() { await file_contains "$@"; } # await_file_contains <file> <text>

window_at_least() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null)"
    [ "${WIDTH:-0}" -ge "$1" ]
}
await_window_width() { await window_at_least "$1"; } # await_window_width <minimum width>

# Input goes to the app in order through the X server; only what starts asynchronously in the
# app (a combo box's menu) is awaited before the next keys.
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
double_click_at() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1; }
press_at() { xdotool mousemove --sync "$1" "$2" mousedown 1; }
release() { xdotool mouseup 1; }
click() { click_at $(where "$@"); }

# Opens a combo box's menu with a click and waits until the menu's window shows.
open_menu_at() { # open_menu_at x y
    local before
    before="$(visible_windows | wc -l)"
    click_at "$1" "$2"
    await window_count_above "$before" || fail "no menu opened"
}

# Chooses from the open menu with keys, and waits until the menu has closed.
choose_in_menu() { # choose_in_menu key...
    local open
    open="$(visible_windows | wc -l)"
    xdotool key "$@"
    await window_count_at_most $((open - 1)) || fail "the menu stayed open"
    give_window_the_keyboard
    absorb_press_after_menu
}

# JUCE lets its menu go asynchronously after the menu's window has gone: a press that comes in
# the meantime only finishes the menu off and never reaches the control under the pointer (on a
# slow machine, or under a sanitizer, that is the next press of a session). A click on the top
# bar's title, where a click does nothing, takes that place.
absorb_press_after_menu() { click_at $((EDITOR_X + 120)) $((EDITOR_Y + 25)); }

# A drag in small steps, as a hand moves, so that drag-and-drop sees the pointer travel.
drag() { # drag x1 y1 x2 y2
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove --sync "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10))
        sleep 0.03
    done
    xdotool mouseup 1
}

type_text() { xdotool type --delay 30 "$1"; }
key() { xdotool key "$@"; }

# A screenshot of the editor, kept for the record; prints its path.
shot() { # shot <label>
    local file="$E2E_SHOTS/$1.png"
    import -window root -crop "1024x800+$EDITOR_X+$EDITOR_Y" +repage "$file" 2>/dev/null
    echo "$file"
}

# A screenshot taken once the editor has stopped changing (two shots alike in a row), to
# compare later ones with; prints its path.
steady_shot() { # steady_shot <label>
    local file previous="$E2E_WORK/steady-previous.png"
    file="$(shot "$1")"
    local end=$((SECONDS + E2E_DEADLINE))
    while [ "$SECONDS" -lt "$end" ]; do
        cp "$file" "$previous"
        sleep 0.2
        shot "$1" >/dev/null
        [ "$(compare -metric AE "$previous" "$file" null: 2>&1 || true)" = "0" ] && break
    done
    echo "$file"
}

# Whether a fresh screenshot differs from (or matches) an earlier one inside a rectangle
# (editor coordinates); the fresh one is kept under the label. For use with await.
shows_change() { region_changed "$1" "$(shot "$2")" "$3" "$4" "$5" "$6"; } # shows_change before label x y w h
shows_same() { region_unchanged "$1" "$(shot "$2")" "$3" "$4" "$5" "$6"; }
shows_colour() { [ "$(pixel "$(shot "$1")" "$2" "$3")" = "$4" ]; } # shows_colour label x y RRGGBB

# Step 1's mark, above its chord's name, is lit while it holds notes, whatever its selection.
step_1_holds_notes() { [ "$(pixel "$(shot "$1")" 778 291)" = "81EACB" ]; }
step_1_is_empty() { ! step_1_holds_notes "$1"; }

# The colour of one pixel of a screenshot, in editor coordinates, as RRGGBB.
pixel() { # pixel <file> x y
    convert "$1" -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# Whether two screenshots differ inside a rectangle (editor coordinates).
region_changed() { # region_changed a.png b.png x y w h
    convert "$1" -crop "$5x$6+$3+$4" +repage "$E2E_WORK/region-a.png"
    convert "$2" -crop "$5x$6+$3+$4" +repage "$E2E_WORK/region-b.png"
    # Changed means more than a few pixels changed clearly, not a hover tint or an edge.
    local diff
    diff="$(compare -metric AE -fuzz 8% "$E2E_WORK/region-a.png" "$E2E_WORK/region-b.png" null: 2>&1 || true)"
    [ "${diff%%.*}" -gt 40 ] 2>/dev/null
}

region_unchanged() { ! region_changed "$@"; }

finish() {
    if [ "$E2E_FAILURES" -gt 0 ]; then
        echo "$E2E_FAILURES check(s) failed; screenshots and logs kept in $E2E_WORK"
        exit 1
    fi
    echo "PASS"
}
