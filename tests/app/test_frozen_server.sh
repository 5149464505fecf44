#!/usr/bin/env bash
# The program always ends, even while its sound server hangs: with the server stopped
# (SIGSTOP) under a playing stream, and the output closing meanwhile as it rests, SIGTERM still
# ends the program with 0, without waiting for the server. Directly and through SDL's ALSA
# driver, which ALSA's PulseAudio plugin routes to the server (AUDIODEV, set by the server's
# script) as on a desktop: SDL's audio thread then waits in the plugin. Runs against the
# private server of tests/audio/with_sound_server.sh.
#   with_sound_server.sh test_frozen_server.sh GENERATOR
set -euo pipefail
generator=$1

source "$(dirname "$0")/generator_process.sh"

server=$VEXA_TEST_SOUND_SERVER_PID
thaw() { kill -CONT "$server" 2>/dev/null || true; }

for driver in "" alsa; do
  way=${driver:+through SDL\'s $driver driver}
  way=${way:-directly}
  # A device left to its stuck audio thread is never freed: no leak check for this run.
  sanitizer=${ASAN_OPTIONS:-}
  sanitizer=${sanitizer:+$sanitizer:}detect_leaks=0
  start_generator "$generator" ${driver:+SDL_AUDIODRIVER=$driver} ASAN_OPTIONS="$sanitizer"
  await playing ||
    fail "no stream reached the server $way; the program said:"$'\n'"$(cat "$scratch/generator.log")"

  kill -STOP "$server"
  # Switched off, the output rests (closes) within a second: it does so against the stopped
  # server. The program must stay able to answer.
  sleep 1.5
  kill -TERM "$generator_pid"
  # A guard far above the second the program gives itself to end.
  ended=no
  for _ in $(seq 100); do
    kill -0 "$generator_pid" 2>/dev/null || { ended=yes; break; }
    sleep 0.1
  done
  [ $ended = yes ] || { thaw; fail "$way, the program still runs 10 s after SIGTERM with the server stopped"; }
  status=0
  wait "$generator_pid" || status=$?
  thaw
  [ $status -eq 0 ] ||
    fail "$way, the program ended with $status:"$'\n'"$(cat "$scratch/generator.log")"
  echo "$way, the program ended with 0 on SIGTERM while its sound server was stopped"
  await eval '! pactl list short sink-inputs | grep -q .' || fail "the stream outlived the program"
done
