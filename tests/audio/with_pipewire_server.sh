#!/usr/bin/env bash
# Runs COMMAND against a private PipeWire with its Pulse service, as with_sound_server.sh does
# against PulseAudio: one null sink (mono float32 at 48000 Hz) as the default, in a scratch
# folder, on a D-Bus of its own, so the user's own servers are untouched. PULSE_SERVER names
# the Pulse service; VEXA_TEST_SOUND_SERVER_PID is that service's process (stopping it stops
# every answer to the program), and VEXA_TEST_SOUND_SERVER_KIND is "pipewire". Skipped
# (exit 77) where PipeWire's Pulse service is not installed, except in CI, where that fails.
# SDL's ALSA driver plays to the Pulse service too (AUDIODEV=pulse, as with_sound_server.sh).
#   with_pipewire_server.sh COMMAND [ARG...]
set -euo pipefail

source "${BASH_SOURCE[0]%/*}/require_tools.sh"
require_tools "pipewire-pulse, wireplumber, pulseaudio-utils, dbus-daemon" \
  pipewire pipewire-pulse wireplumber pactl dbus-daemon

scratch=$(mktemp -d)
processes=()
cleanup() {
  for process in "${processes[@]}"; do
    kill -CONT "$process" 2>/dev/null || true
    kill -KILL "$process" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export LC_ALL=C HOME=$scratch XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config
export PIPEWIRE_RUNTIME_DIR=$scratch DISPLAY=
export PULSE_SERVER=unix:$scratch/pulse/native AUDIODEV=pulse
unset SDL_AUDIODRIVER PULSE_SINK PULSE_PROP PIPEWIRE_REMOTE

# The session manager will not run without a session bus.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$scratch/bus" \
  >"$scratch/dbus.log" 2>&1 &
processes+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
for _ in $(seq 50); do [ -S "$scratch/bus" ] && break; sleep 0.1; done

pipewire >"$scratch/pipewire.log" 2>&1 &
processes+=($!)
for _ in $(seq 50); do [ -S "$scratch/pipewire-0" ] && break; sleep 0.1; done
wireplumber >"$scratch/wireplumber.log" 2>&1 &
processes+=($!)
pipewire-pulse >"$scratch/pipewire-pulse.log" 2>&1 &
pulse=$!
processes+=("$pulse")

for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
started() {
  echo "the private PipeWire did not start:"
  tail -n 20 "$scratch"/*.log
  exit 1
}
pactl load-module module-null-sink sink_name=test rate=48000 format=float32le channels=1 \
  channel_map=mono >/dev/null || started
for _ in $(seq 50); do
  pactl list sinks short | grep -q '\btest\b' && break
  sleep 0.1
done
pactl set-default-sink test || started
export VEXA_TEST_SOUND_SERVER_PID=$pulse VEXA_TEST_SOUND_SERVER_KIND=pipewire
"$@"
