# The generator's window under a private Xvfb, and clicks on its controls, for the soundcheck
# scripts (sourced, not run). The caller defines fail MESSAGE, the array pids (every process
# started is appended, for the caller to end last-first) and scratch (a folder for logs).
# Positions are window pixels taken from the layout in src/ui/FormLayout.cpp (twips / 15).

# Waits up to ten seconds for COMMAND to succeed.
await() {
  local i
  for ((i = 0; i < 100; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}

# Starts Xvfb on a free display (from :70 up; others may be starting theirs meanwhile) and
# exports DISPLAY. With -noreset it does not reset when its last client leaves, a reset that
# drops a client connecting meanwhile.
start_display() {
  local n
  for ((n = 70; n < 100; n++)); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
    pids+=($!)
    if await test -S "/tmp/.X11-unix/X$n" && kill -0 "${pids[-1]}" 2>/dev/null; then
      export DISPLAY=:$n
      return
    fi
  done
  fail "Xvfb did not start:"$'\n'"$(cat "$scratch/xvfb.log")"
}

# Starts the generator GENERATOR (through SDL's driver SDL_DRIVER when not empty) and waits for
# its window: sets gen_pid and window. Its output goes to $scratch/generator.log.
start_generator() {
  local generator=$1 sdl_driver=$2 i
  env -u QT_QPA_PLATFORM -u SDL_AUDIO_DEVICE_APP_NAME -u SDL_AUDIO_DEVICE_STREAM_NAME \
    -u SDL_AUDIODRIVER ${sdl_driver:+SDL_AUDIODRIVER=$sdl_driver} QT_QPA_PLATFORM=xcb \
    "$generator" >>"$scratch/generator.log" 2>&1 &
  gen_pid=$!
  pids+=($gen_pid)
  # Its window, by title; given up on after 20 s or as soon as the program ends.
  window=
  for ((i = 0; i < 200; i++)); do
    window=$(xdotool search --onlyvisible --name '^Vexa Generator' 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    kill -0 "$gen_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the generator's window did not appear:"$'\n'"$(cat "$scratch/generator.log")"
}

# One left click at window pixel X,Y.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.05
}
# Clicks the key of switch INDEX of a stack of four in a frame. Frame left and the switch left
# inside it in twips; all the stacks' frames have their top at 2640 twips and the switches are
# at 240 + 300 * INDEX within. The key (25 x 21 px) sits 2 px in from the switch's corner.
click_switch() {
  local frame_left=$1 left=$2 index=$3
  click $(((frame_left + left) / 15 + 14)) $(((2640 + 240 + 300 * index) / 15 + 12))
}
click_shape() { click_switch 300 120 "$1"; }    # "Shape" frame: sine, square, sawtooth, ramp
click_rate() { click_switch 2520 150 "$1"; }    # "Sample Rate" frame: 11025 ... 48000
click_buffer() { click_switch 4020 150 "$1"; }  # "Buffer" frame: 4096 ... 32768
click_on() { click $((1920 / 15 + 14)) $((5400 / 15 + 12)); }   # "ON" at (1920, 5400) twips
click_off() { click $((780 / 15 + 14)) $((5400 / 15 + 12)); }   # "OFF" at (780, 5400) twips

# Pixel centres of the digit wheels: thousands, hundreds, tens, units (285 twips wide, at 30,
# 300, 570 and 840 in the "Digital Selector" panel at (330, 1860) twips) and tenths (300 wide,
# at 1200).
wheel_x=(33 51 69 87 112)
# Clicks the upper (up) or lower (down) arrow of digit wheel N (0 thousands ... 4 tenths) TIMES
# times. The wheels are 39 px high, their tops 60 twips into the panel, each arrow 7 px high;
# the upper arrow raises the digit.
click_wheel() {
  local wheel=$1 arrow=$2 times=$3 y i
  if [ "$arrow" = up ]; then y=$(((1860 + 60) / 15 + 3)); else y=$(((1860 + 60) / 15 + 36)); fi
  for ((i = 0; i < times; i++)); do click "${wheel_x[$wheel]}" "$y"; done
}

# Types TEXT into the sweep box at TOP twips (the boxes are at 1470 twips, 1305 wide; "Start
# Freq." at 4320, "End Freq." at 4620, "Duration Sec." at 4950).
type_box() {
  click $(((1470 + 650) / 15)) $((($1 + 142) / 15))
  xdotool key --window "$window" ctrl+a BackSpace
  xdotool type --window "$window" --delay 20 "$2"
}
click_start_sweep() { click $(((2820 + 727) / 15)) $(((4320 + 472) / 15)); }
click_end_sweep() { click $(((4290 + 727) / 15)) $(((4320 + 472) / 15)); }
