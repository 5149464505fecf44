#!/usr/bin/env bash
# Runs COMMAND against a private PulseAudio server: one null sink (mono float32 at 48000 Hz,
# so nothing is heard), in a scratch folder, so the user's own server and settings are
# untouched. The command finds the server through PULSE_SERVER and its process id in
# VEXA_TEST_SOUND_SERVER_PID (to stop or end it). Where PulseAudio is not installed it is
# skipped (exit 77), except in CI (CI set), where tools/setup installs it: there a test that
# cannot run fails, so that a green run never means a skipped one. SDL's ALSA driver plays to
# the server too, through ALSA's PulseAudio plugin (AUDIODEV=pulse, from libasound2-plugins).
#   with_sound_server.sh COMMAND [ARG...]
set -euo pipefail

source "${BASH_SOURCE[0]%/*}/require_tools.sh"
require_tools "pulseaudio, pulseaudio-utils" pulseaudio pactl

scratch=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then
    kill -CONT "$server" 2>/dev/null || true
    kill -KILL "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

export LC_ALL=C HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
export PULSE_SERVER=unix:$scratch/native AUDIODEV=pulse
unset SDL_AUDIODRIVER PULSE_SINK PULSE_PROP
pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
  --load="module-null-sink sink_name=test rate=48000 format=float32le channels=1 channel_map=mono" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$scratch/native" \
  >"$scratch/server.log" 2>&1 &
server=$!
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl set-default-sink test ||
  { echo "the private PulseAudio server did not start:"; cat "$scratch/server.log"; exit 1; }
export VEXA_TEST_SOUND_SERVER_PID=$server
"$@"
