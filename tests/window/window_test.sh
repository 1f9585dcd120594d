#!/usr/bin/env bash
# The game in a real window under a virtual X display (Xvfb), played with real mouse events sent by
# xdotool: a returning player passes the loading screen, spins, drags one item onto its twin, the
# window is resized and the player spins again at the new size, and the game is closed as a
# desktop closes it (SIGTERM, which SDL turns into a quit). The save must then hold the merge and
# the spins. It proves the SDL window, the letterbox mapping of the pointer and the event path that
# the headless tests go around.
#   window_test.sh STARSPIN STARSPIN_SAVE SAVE_JSON
# Exits 77 (skipped) with a message where Xvfb or xdotool is missing.
set -euo pipefail
game="$1" save_tool="$2" save_json="$3"
for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (scripts/setup installs xvfb and xdotool)"
    exit 77
  fi
done
scratch="$(mktemp -d)"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [ -f "$scratch/game.log" ] && tail -n 30 "$scratch/game.log" >&2
  [ -f "$scratch/data/logs/starspin.log" ] && tail -n 20 "$scratch/data/logs/starspin.log" >&2
  exit 1
}

# A display of its own: the first free number from 90.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "SKIPPED: no free X display number"; exit 77; }
Xvfb "$display" -screen 0 1280x1100x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "SKIPPED: Xvfb did not start: $(cat "$scratch/xvfb.log")"; exit 77; }

mkdir -p "$scratch/data"
"$save_tool" write "$scratch/data/gameSave.dat" <"$save_json" >/dev/null || fail "cannot write the save"
events="$scratch/data/analytics/events.jsonl"
# Under the sanitizers the X11 client libraries' own allocations at exit are not the game's leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$scratch/data" >"$scratch/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Starspin$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no Starspin window appeared"

# Canvas point (1080 x 1920, y down) -> screen point, through the letterbox the game draws in.
to_screen() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  python3 - "$X" "$Y" "$WIDTH" "$HEIGHT" "$1" "$2" <<'PY'
import sys
x, y, w, h, cx, cy = map(float, sys.argv[1:])
scale = min(w / 1080, h / 1920)
print(int(x + (w - 1080 * scale) / 2 + cx * scale), int(y + (h - 1920 * scale) / 2 + cy * scale))
PY
}
click() { read -r sx sy < <(to_screen "$1" "$2"); xdotool mousemove "$sx" "$sy" sleep 0.05 click 1; }
drag() {
  read -r ax ay < <(to_screen "$1" "$2")
  read -r bx by < <(to_screen "$3" "$4")
  xdotool mousemove "$ax" "$ay" sleep 0.1 mousedown 1 sleep 0.1
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((ax + (bx - ax) * step / 8)) $((ay + (by - ay) * step / 8)) sleep 0.03
  done
  xdotool sleep 0.1 mouseup 1
}
# Waits until the analytics file has COUNT lines holding TEXT.
wait_events() {
  for _ in $(seq 300); do
    [ "$(grep -c -- "$1" "$events" 2>/dev/null || true)" -ge "$2" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game stopped while waiting for $1"
    sleep 0.1
  done
  fail "no $2 × $1 in the analytics after 30 s"
}
wait_log() {
  for _ in $(seq 300); do
    grep -q -- "$1" "$scratch/data/logs/starspin.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "the log never said: $1"
}

# The layout of the 1080 x 1920 canvas: the play button, the spin button and two equal items
# (cells 6 and 8 of the saved board hold the same coins). The second spin may land an item in the
# cell the merge emptied, so only the merged cell is checked.
wait_log "app_open"
sleep 1
click 540 1290                      # Play
sleep 2
click 540 588                       # SPIN
wait_events '"reference_id": "spin"' 1
sleep 5                             # the reels and the items' flights
drag 372 938 708 938                # cell 6 onto cell 8
wait_events '"action_type": "merge"' 1
xdotool windowsize "$window" 720 900
sleep 1
click 540 588                       # SPIN at the new size
wait_events '"reference_id": "spin"' 2
sleep 5
kill -TERM "$game_pid"
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit on SIGTERM"
wait "$game_pid" || fail "the game exited with status $?"
game_pid=""

"$save_tool" dump "$scratch/data/gameSave.dat" >"$scratch/save.json" || fail "cannot read the save back"
python3 - "$save_json" "$scratch/save.json" <<'PY' || fail "the save does not hold what was played"
import json, sys
before, after = (json.load(open(p)) for p in sys.argv[1:])
def item(save, cell):
    return next((i for i in save["storageItemStates"] if i["gridPosition"] == cell), None)
assert item(after, 8)["level"] == item(before, 8)["level"] + 1, "cell 8 was not merged up"
assert after["gameCount"] == before["gameCount"] + 1, "not one more launch"
print("merged cell 8 to level", item(after, 8)["level"], "; coins", before["basicCurrency"], "->", after["basicCurrency"])
PY
echo "played in a real window on $display: play, two spins, a drag-merge, a resize, a quit"
