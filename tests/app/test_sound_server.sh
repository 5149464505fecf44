#!/usr/bin/env bash
# The program as a sound server lists it: its stream must read "Test tone" from "Vexa
# Generator", with the icon of its desktop entry. Runs against the private PulseAudio server of
# tests/audio/with_sound_server.sh (PULSE_SERVER), which skips where PulseAudio is missing.
#   with_sound_server.sh test_sound_server.sh GENERATOR DESKTOP_ENTRY
set -euo pipefail
generator=$1 desktop=$2

source "$(dirname "$0")/generator_process.sh"

# The program speaks to the server directly, also where the user names SDL's PulseAudio driver;
# both ways the stream carries the same names. Names the caller's environment may hold are the
# user's, not the program's: they are left out.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "$desktop has no Icon="
for driver in "" pulseaudio; do
  way=${driver:+with SDL\'s $driver driver named}
  way=${way:-directly}
  start_generator "$generator" ${driver:+SDL_AUDIODRIVER=$driver}
  # The stream is read as it is first seen: switched off, the program closes it again after
  # half a second or so, when its output rests.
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
