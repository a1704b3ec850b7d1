#!/usr/bin/env bash
# Checks the plug-in's editor inside Ardour 7 (Debian's `ardour` package), for the LV2 and the VST3
# of a built tree, on a virtual screen (Xvfb, 2560 x 2000) with a window manager (openbox):
#   - the plug-in loads on a MIDI track and its own editor opens at 1024 x 800;
#   - the size button steps 1024 -> 1536 -> 2048 -> 1024, and after each click Ardour's plug-in
#     window follows the editor (same width, no more than Ardour's toolbar taller);
#   - the KEY box looks the same at 1024 before and after that cycle (a screenshot crop of it,
#     compared pixel by pixel);
#   - dragging the window's corner to another size keeps the editor's proportions and limits.
# Not part of CI: it needs Ardour. Nothing outside a scratch folder is touched (its own HOME,
# display and sessions).
#
#   tools/ardour_check.sh [--build DIR] [--out DIR] [--keep] [lv2] [vst3]
#
# --build: the build tree (default ./build); --out: where the screenshots and crops go (default
# DIR/ardour-check); --keep leaves the scratch folder. Prints the sizes at each step and exits
# non-zero when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
out=""
keep=false
formats=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        --keep) keep=true; shift ;;
        lv2|vst3) formats+=("$1"); shift ;;
        *) echo "usage: tools/ardour_check.sh [--build DIR] [--out DIR] [--keep] [lv2] [vst3]" >&2; exit 2 ;;
    esac
done
[ ${#formats[@]} -gt 0 ] || formats=(lv2 vst3)
out="${out:-$build/ardour-check}"

artefacts="$build/ChordVelvanePlugin_artefacts/RelWithDebInfo"
lv2_bundle="$artefacts/LV2/ChordVelvanePlugin.lv2"
vst3_bundle="$artefacts/VST3/ChordVelvanePlugin.vst3"
for tool in ardour ardour7-lua Xvfb openbox xdotool xwininfo import compare python3; do
    command -v "$tool" >/dev/null || { echo "ardour_check: '$tool' is missing (tools/setup.sh --ardour)" >&2; exit 2; }
done
[ -d "$lv2_bundle" ] && [ -d "$vst3_bundle" ] || {
    echo "ardour_check: build the bundles first: cmake --build $build --target ChordVelvanePlugin_LV2 ChordVelvanePlugin_VST3" >&2
    exit 2
}

screen_width=2560
screen_height=2000
design_width=1024
design_height=800
lv2_uri="https://zentoria.com/plugins/ChordVelvanePlugin"

scratch="$(mktemp -d /tmp/ardour-check.XXXXXX)"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export HOME="$scratch/home"
unset LV2_PATH VST3_PATH
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    $keep || rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok:   $*"; }

# Waits until a command succeeds, for at most $1 seconds.
wait_for() {
    local seconds="$1"; shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# ---------------------------------------------------------------------------------------------
# The scratch HOME: the bundles where Ardour looks by default, a configuration that starts the
# Dummy backend without asking and shows no first-start dialogs, and the VST3 scanned ahead
# (Ardour only reads its scan cache at start).

setup_home() {
    mkdir -p "$HOME/.lv2" "$HOME/.vst3" "$HOME/.config/ardour7"
    cp -r "$lv2_bundle" "$HOME/.lv2/"
    cp -r "$vst3_bundle" "$HOME/.vst3/"
    touch "$HOME/.config/ardour7/.a7"
    cat >"$HOME/.config/ardour7/config" <<'CONFIG'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="try-autostart-engine" value="1"/>
    <Option name="discover-plugins-on-start" value="1"/>
    <Option name="use-plugin-own-gui" value="1"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device="" output-device="" sample-rate="48000" buffer-size="1024" n-periods="0" input-latency="0" output-latency="0" lm-input="" lm-output="" active="1" use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1">
          <MIDIDevices/>
        </State>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
CONFIG
}

# Ardour's VST3 scanner writes the cache that Ardour reads at start. It runs before each session
# is made: a run of Ardour leaves the scan log in a state where the Lua interpreter skips the
# plug-in.
scan_vst3() {
    rm -f "$HOME/.config/ardour7/plugin_metadata/scan_log"
    LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst3-scanner -q -f "$HOME/.vst3/ChordVelvanePlugin.vst3" \
        >"$scratch/vst3-scan.log" 2>&1 || { cat "$scratch/vst3-scan.log"; fail "Ardour's VST3 scanner rejects the bundle"; }
    vst3_uid="$(grep -ho 'VST3Info uid="[0-9A-F]*"' "$HOME"/.cache/ardour7/vst/*.v3i | head -n 1 | cut -d '"' -f 2)"
}

# Ardour's Lua interpreter takes a plug-in only once its scan has been accepted: with "discover
# plugins on start" it takes the scanner's cache. The GUI then starts without scanning again.
set_discovery_on_start() {
    sed -i "s|\"discover-plugins-on-start\" value=\"[01]\"|\"discover-plugins-on-start\" value=\"$1\"|" "$HOME/.config/ardour7/config"
}

start_display() {
    display=":$((100 + RANDOM % 800))"
    Xvfb "$display" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY="$display"
    wait_for 20 xdpyinfo >/dev/null 2>&1 || { echo "ardour_check: Xvfb did not start" >&2; exit 2; }
    openbox >"$scratch/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 20 window_manager_runs || { echo "ardour_check: openbox did not start" >&2; exit 2; }
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# ---------------------------------------------------------------------------------------------
# A session with one MIDI track holding the plug-in, made by Ardour's Lua interpreter, with the
# plug-in's own window marked open so that Ardour opens it with the session.

make_session() {
    local format="$1" session_dir="$2" name="$3"
    local type uri
    scan_vst3
    if [ "$format" = lv2 ]; then type=LV2 uri="$lv2_uri"; else type=VST3 uri="$vst3_uid"; fi
    cat >"$scratch/make_session.lua" <<LUA
AudioEngine:set_backend ("None (Dummy)", "", "")
local session = create_session ("$session_dir", "$name", 48000)
assert (session, "no session")
local info = ARDOUR.LuaAPI.new_plugin_info ("$uri", ARDOUR.PluginType.$type)
assert (not info:isnil (), "Ardour does not list the $type plug-in")
local midi = ARDOUR.ChanCount (ARDOUR.DataType ("midi"), 1)
local audio = ARDOUR.ChanCount (ARDOUR.DataType ("audio"), 2)
local tracks = Session:new_midi_track (midi, audio, true, info, nil, nil, 1, "Chords",
    ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true, false)
for track in tracks:iter () do
    local plugin = track:nth_plugin (0)
    assert (not plugin:isnil (), "the track has no plug-in")
    print ("PLUGIN " .. plugin:display_name ())
end
Session:save_state ("", false, false, false, false, false)
close_session ()
LUA
    set_discovery_on_start 1
    ardour7-lua "$scratch/make_session.lua" >"$scratch/make_session-$format.log" 2>&1 || true
    set_discovery_on_start 0
    if ! grep -q '^PLUGIN ' "$scratch/make_session-$format.log" || [ ! -f "$session_dir/$name.ardour" ]; then
        cat "$scratch/make_session-$format.log"
        return 1
    fi
    python3 - "$session_dir/$name.ardour" "$format" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET
path, format = sys.argv[1:]
tree = ET.parse(path)
session = tree.getroot()
track = next(r for r in session.iter("Route") if r.get("name") == "Chords")
route = track.get("id")
processor = next(p.get("id") for p in track.iter("Processor") if p.get("type") == format)
extra = session.find("Extra")
if extra is None:
    extra = ET.SubElement(session, "Extra")
ui = extra.find("UI")
if ui is None:
    ui = ET.SubElement(extra, "UI")
ET.SubElement(ui, "Window", {"name": f"P-{route}-{processor}", "visible": "1", "x-off": "-1", "y-off": "-1",
                             "x-size": "-1", "y-size": "-1", "custom-ui": "1"})
tree.write(path, encoding="UTF-8", xml_declaration=True)
PYTHON
}

# ---------------------------------------------------------------------------------------------
# Windows: Ardour's plug-in window (the top-level window titled with the plug-in's name and
# format) and the editor's own X window inside it, the innermost one (JUCE's window, which holds
# the editor and has no child windows).

host_window() { xdotool search --onlyvisible --name "ChordVelvanePlugin.*\\[$1\\]" 2>/dev/null | head -n 1; }

# "x y width height" of a window, in screen coordinates.
geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width/ { w = $NF } /^  Height/ { h = $NF }
        END { if (w != "") print x, y, w, h }'
}

# The innermost descendant of the host window with no children of its own: the editor's window.
editor_window() {
    xwininfo -id "$1" -tree 2>/dev/null | awk '
        /^ +0x[0-9a-f]+ / { depth = match($0, /0x/); if (depth > best) { best = depth; id = $1 } }
        END { print id }'
}

editor_size_is() {
    local window; window="$(editor_window "$host")"
    [ -n "$window" ] || return 1
    read -r _ _ w h <<<"$(geometry "$window")"
    [ "${w:-0}" = "$1" ] && [ "${h:-0}" = "$2" ]
}

# Waits until the host window keeps the same geometry for half a second (at most $1 seconds).
host_settles() {
    local seconds="$1" previous="" now count=0
    local deadline=$((SECONDS + seconds))
    while [ $SECONDS -lt $deadline ]; do
        now="$(geometry "$host")"
        if [ "$now" = "$previous" ]; then
            count=$((count + 1))
            [ $count -ge 5 ] && return 0
        else
            count=0
            previous="$now"
        fi
        sleep 0.1
    done
    return 1
}

# Prints one step's sizes and checks that the host window holds the editor and little more.
report_step() {
    local format="$1" step="$2" expected_width="$3"
    local expected_height=$((expected_width * design_height / design_width))
    local editor ex ey ew eh hx hy hw hh
    editor="$(editor_window "$host")"
    read -r ex ey ew eh <<<"$(geometry "$editor")"
    read -r hx hy hw hh <<<"$(geometry "$host")"
    printf '%-5s %-22s editor %4s x %-4s  host window %4s x %-4s\n' "$format" "$step" "$ew" "$eh" "$hw" "$hh"
    echo "$format,$step,$ew,$eh,$hw,$hh" >>"$out/sizes.csv"
    shoot_host_window "$format-${step//[^a-z0-9]/}"
    if [ "$ew" != "$expected_width" ] || [ "$eh" != "$expected_height" ]; then
        fail "$format $step: the editor is $ew x $eh, not $expected_width x $expected_height"
    fi
    if [ "$hw" != "$ew" ] || [ $((hh - eh)) -lt 0 ] || [ $((hh - eh)) -gt 80 ]; then
        fail "$format $step: Ardour's window ($hw x $hh) does not follow the editor ($ew x $eh)"
    fi
}

# A picture of Ardour's plug-in window at half size, for looking at what a step left.
shoot_host_window() {
    local x y w h
    read -r x y w h <<<"$(geometry "$host")"
    import -window root "$scratch/screen.png"
    convert "$scratch/screen.png" -crop "${w}x${h}+$x+$y" +repage -resize 50% "$out/$1.png"
}

# Clicks a point given in the editor's design coordinates (1024 x 800), at its current scale.
click_in_editor() {
    local editor ex ey ew eh
    editor="$(editor_window "$host")"
    read -r ex ey ew eh <<<"$(geometry "$editor")"
    xdotool mousemove $((ex + $1 * ew / design_width)) $((ey + $2 * ew / design_width)) click 1
    xdotool mousemove 1 1
}

# The KEY box (design bounds 719, 691, 95 x 51) cropped from a screenshot of the editor at 1024.
crop_key_box() {
    local editor ex ey
    editor="$(editor_window "$host")"
    read -r ex ey _ _ <<<"$(geometry "$editor")"
    xdotool mousemove 1 1
    sleep 0.5 # the editor repaints what the pointer left
    import -window root "$out/$1-screen.png"
    convert "$out/$1-screen.png" -crop "95x51+$((ex + 719))+$((ey + 691))" +repage "$out/$1.png"
}

# ---------------------------------------------------------------------------------------------

check_format() {
    local format="$1"
    local label; label="$(echo "$format" | tr a-z A-Z)"
    local name="check_$format"
    local session_dir="$scratch/$name"
    echo "== $label"
    if ! make_session "$format" "$session_dir" "$name"; then
        fail "$format: could not make a session with the plug-in"
        return
    fi

    ardour -n -a "$session_dir/$name.ardour" >"$scratch/ardour-$format.log" 2>&1 &
    local ardour_pid=$!
    pids+=($ardour_pid)

    if ! wait_for 120 host_has_opened "$label"; then
        import -window root "$out/$format-no-window.png"
        fail "$format: Ardour did not open the plug-in's window (screen: $out/$format-no-window.png)"
        kill "$ardour_pid" 2>/dev/null || true
        return
    fi
    host="$(host_window "$label")"
    pass "$format: Ardour opened the plug-in's own window"

    if wait_for 20 editor_size_is "$design_width" "$design_height"; then
        pass "$format: the editor opens at $design_width x $design_height"
    fi
    host_settles 10 || true
    report_step "$format" "opened" 1024
    crop_key_box "$format-key-before"

    local width
    for width in 1536 2048 1024; do
        # The size button (design bounds 798, 10, 40 x 24).
        click_in_editor 818 22
        wait_for 10 editor_size_is "$width" $((width * design_height / design_width)) || true
        host_settles 10 || true
        report_step "$format" "button -> $width" "$width"
    done

    crop_key_box "$format-key-after"
    local differing
    differing="$(compare -metric AE "$out/$format-key-before.png" "$out/$format-key-after.png" "$out/$format-key-difference.png" 2>&1 || true)"
    echo "$format KEY box: $differing pixels differ after the cycle ($out/$format-key-before.png, $out/$format-key-after.png)"
    if [ "$differing" = "0" ]; then
        pass "$format: the KEY box looks as it did before the cycle"
    else
        fail "$format: the KEY box changed through the cycle ($differing pixels)"
    fi

    check_corner_drag "$format"

    kill "$ardour_pid" 2>/dev/null || true
    wait "$ardour_pid" 2>/dev/null || true
}

host_has_opened() {
    local window; window="$(host_window "$1")"
    [ -n "$window" ] || return 1
    host="$window"
    local editor; editor="$(editor_window "$window")"
    [ -n "$editor" ] && [ "$editor" != "$window" ]
}

# Resizes Ardour's window as its corner would (through the window manager) and checks the editor
# keeps 1024:800 within 768 x 600 .. 2048 x 1600, and Ardour's window follows it. Ardour keeps
# its window at least as large as the size the plug-in last asked for (for the LV2, suil's
# wrapper makes that size the window's minimum), so a smaller size is refused, not an error.
check_corner_drag() {
    local format="$1" size ew eh hw hh editor
    for size in "1400 900" "600 500" "2500 1900" "1300 1100"; do
        read -r hw hh <<<"$size"
        xdotool windowsize "$host" "$hw" "$hh"
        host_settles 10 || true
        sleep 0.5
        host_settles 10 || true
        editor="$(editor_window "$host")"
        read -r _ _ ew eh <<<"$(geometry "$editor")"
        read -r _ _ hw hh <<<"$(geometry "$host")"
        printf '%-5s %-22s editor %4s x %-4s  host window %4s x %-4s\n' "$format" "corner -> ${size/ / x }" "$ew" "$eh" "$hw" "$hh"
        shoot_host_window "$format-corner${size/ /x}"
        echo "$format,corner ${size/ /x},$ew,$eh,$hw,$hh" >>"$out/sizes.csv"
        if [ "$ew" -lt 768 ] || [ "$ew" -gt 2048 ] || [ "$eh" != $((ew * design_height / design_width)) ] && [ "$eh" != $(((ew * design_height + design_width / 2) / design_width)) ]; then
            fail "$format corner -> $size: the editor is $ew x $eh"
        fi
        if [ "$hw" != "$ew" ] || [ $((hh - eh)) -lt 0 ] || [ $((hh - eh)) -gt 80 ]; then
            fail "$format corner -> $size: Ardour's window ($hw x $hh) does not follow the editor ($ew x $eh)"
        fi
    done
}

setup_home
start_display
echo "format,step,editor width,editor height,host width,host height" >"$out/sizes.csv"
for format in "${formats[@]}"; do
    check_format "$format"
done

echo
if [ $failures -eq 0 ]; then
    echo "ardour_check: all checks passed (sizes in $out/sizes.csv)"
else
    echo "ardour_check: $failures check(s) failed (sizes in $out/sizes.csv)"
    exit 1
fi
