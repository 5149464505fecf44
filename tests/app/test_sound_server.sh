#!/usr/bin/env bash
# The program as a sound server lists it: its stream must read "Test tone" from "Vexa
# Generator", with the icon of its desktop entry. Runs against the private PulseAudio server of
# tests/audio/with_sound_server.sh (PULSE_SERVER), which skips where PulseAudio is missing.
#   with_sound_server.sh test_sound_server.sh GENERATOR DESKTOP_ENTRY
set -euo pipefail
generator=$1 desktop=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

scratch=$(mktemp -d)
pids=()
# The program is killed outright if it outlives a failing check.
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  { wait; } 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# Waits up to ten seconds for COMMAND to succeed.
await() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The program speaks to the server directly, and through SDL's PulseAudio driver when the user
# names it; both ways the stream carries the same names. Names the caller's environment may hold
# are the user's, not the program's: they are left out.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "$desktop has no Icon="
for driver in "" pulseaudio; do
  way=${driver:+through SDL\'s $driver driver}
  way=${way:-directly}
  # SDL 2's PulseAudio driver leaves a sink query of its hot-plug thread allocated when it
  # quits (libpulse's pa_context_get_sink_info_by_index): under the address sanitizer the leak
  # check is off for that run, which is about names, not memory.
  sanitizer=${ASAN_OPTIONS:-}
  [ -n "$driver" ] && sanitizer=${sanitizer:+$sanitizer:}detect_leaks=0
  env -u SDL_AUDIO_DEVICE_APP_NAME -u SDL_AUDIO_DEVICE_STREAM_NAME \
      -u PULSE_PROP_application.icon_name -u PULSE_PROP -u SDL_AUDIODRIVER \
      ${driver:+SDL_AUDIODRIVER=$driver} ASAN_OPTIONS="$sanitizer" QT_QPA_PLATFORM=offscreen \
      "$generator" >"$scratch/generator.log" 2>&1 &
  generator_pid=$!
  pids+=("$generator_pid")
  # The stream is read as it is first seen: switched off, the program closes it again after
  # half a second or so, when its output rests.
  inputs=
  playing() {
    inputs=$(pactl list sink-inputs)
    grep -q '^Sink Input #' <<<"$inputs"
  }
  await playing ||
    fail "no stream reached the server $way; the program said:"$'\n'"$(cat "$scratch/generator.log")"

  # The value of one property of the stream, as pactl prints it: `name = "value"`.
  property() { sed -n "s/^[[:space:]]*$1 = \"\\(.*\\)\"\$/\\1/p" <<<"$inputs" | head -n 1; }
  for expected in "application.name=Vexa Generator" "media.name=Test tone" "application.icon_name=$icon"; do
    name=${expected%%=*} value=${expected#*=}
    [ "$(property "$name")" = "$value" ] ||
      fail "$way, the server lists $name as '$(property "$name")', not '$value':"$'\n'"$inputs"
  done
  echo "$way, the server lists the stream as 'Test tone' of 'Vexa Generator' with the icon $icon"
  kill -TERM "$generator_pid"
  wait "$generator_pid" || fail "the program ended with $? on SIGTERM"
  await eval '! pactl list short sink-inputs | grep -q .' || fail "the stream outlived the program"
done
