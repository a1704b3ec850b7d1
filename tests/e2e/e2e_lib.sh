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

# Waits for the visible window of the process APP_PID, then sets WINDOW and its geometry
# (X, Y, WIDTH, HEIGHT).
await_app_window() { # await_app_window <seconds to let it settle>
    WINDOW=""
    for _ in $(seq 1 100); do
        WINDOW="$(xdotool search --pid "$APP_PID" --onlyvisible 2>/dev/null | head -1)" && [ -n "$WINDOW" ] && break
        sleep 0.1
    done
    [ -n "$WINDOW" ] || { fail "no window opened"; return 1; }
    sleep "$1"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
}

start_app() {
    "$E2E_APP" >"$E2E_WORK/app.log" 2>&1 &
    APP_PID=$!
    await_app_window 3 || return 1
    # The app's window draws its own frame: a one-pixel border, and the title and notice bars
    # above the editor.
    EDITOR_X=$((X + (WIDTH - 1024) / 2))
    EDITOR_Y=$((Y + HEIGHT - 800 - 1))
}

stop_app() {
    # Closing the window as a user would lets the app save its state and settings.
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
    xdotool key --window "$WINDOW" alt+F4 2>/dev/null || true
    for _ in $(seq 1 30); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

settle() { sleep "${1:-0.4}"; }

# Waits (up to 10 s, for a loaded machine) until the file holds the text.
await_file_contains() { # await_file_contains <file> <text>
    for _ in $(seq 1 50); do
        grep -q "$2" "$1" 2>/dev/null && return 0
        sleep 0.2
    done
    return 1
}

# Waits (up to 10 s, for a loaded machine) until the app's window is at least this wide.
await_window_width() { # await_window_width <minimum width>
    for _ in $(seq 1 50); do
        eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
        [ "$WIDTH" -ge "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

click_at() { xdotool mousemove --sync "$1" "$2" click 1; settle; }
double_click_at() { xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 80 1; settle; }
press_at() { xdotool mousemove --sync "$1" "$2" mousedown 1; settle "${3:-0.3}"; }
release() { xdotool mouseup 1; settle; }
click() { click_at $(where "$@"); }

# A drag in small steps, as a hand moves, so that drag-and-drop sees the pointer travel.
drag() { # drag x1 y1 x2 y2
    local x1=$1 y1=$2 x2=$3 y2=$4
    xdotool mousemove --sync "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((x1 + (x2 - x1) * i / 10)) $((y1 + (y2 - y1) * i / 10))
        sleep 0.03
    done
    settle 0.2
    xdotool mouseup 1
    settle
}

type_text() { xdotool type --delay 30 "$1"; settle; }
key() { xdotool key "$@"; settle; }

# A screenshot of the editor, kept for the record; prints its path.
shot() { # shot <label>
    local file="$E2E_SHOTS/$1.png"
    sleep 0.3 # let a loaded machine finish the repaint
    import -window root -crop "1024x800+$EDITOR_X+$EDITOR_Y" +repage "$file" 2>/dev/null
    echo "$file"
}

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
