#!/usr/bin/env bash
# The program's window on a real X server (Xvfb) of the given size, at the given scale: its
# top-left corner lies on the screen, and it carries the program's icon at the sizes task bars
# and switchers use (_NET_WM_ICON), for desktops that do not match it to its desktop entry.
# Skipped (77) where Xvfb or the X utilities are missing.
#   test_x11_window.sh GENERATOR WIDTHxHEIGHT SCALE ICON_SIZE...
# The icon sizes are in screen pixels: at a scale, Qt hands the icon's sizes scaled by it.
set -euo pipefail
generator=$1 screen=$2 scale=$3
shift 3
for tool in Xvfb xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../app/generator_process.sh"

# -noreset: by default the server resets when its last client leaves, and a client connecting
# during that reset (the program, just after the readiness probe) is dropped unanswered.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
await test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(cat "$scratch/display")"
await xwininfo -root >/dev/null 2>&1 || fail "Xvfb on $DISPLAY does not answer: $(cat "$scratch/xvfb.log")"

env -u SDL_AUDIO_DEVICE_APP_NAME -u SDL_AUDIO_DEVICE_STREAM_NAME -u QT_QPA_PLATFORM \
    SDL_AUDIODRIVER=dummy QT_SCALE_FACTOR="$scale" "$generator" >"$scratch/generator.log" 2>&1 &
pids+=($!)

shown() {
  info=$(xwininfo -name "Vexa Generator 1.0" 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info"
}
if ! await shown; then
  xwininfo -root >/dev/null 2>&1 || fail "Xvfb on $DISPLAY went away: $(cat "$scratch/xvfb.log")"
  fail "the window did not show: $(cat "$scratch/generator.log")"
fi

# No window manager runs, so the window's own corner is its frame's.
left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
top=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
echo "window at $left, $top on $screen at scale $scale"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] || fail "the window's corner ($left, $top) is off the screen"

id=$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$info")
sizes=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "icons: $sizes"
for size in "$@"; do
  grep -qF "Icon ($size x $size)" <<<"$sizes" || fail "_NET_WM_ICON has no $size x $size icon"
done
echo PASS
