# Shared by the scripts that run the real program beside a private sound server: a failure
# message, a wait for a condition, and a program that never outlives its script.
#   source generator_process.sh; start_generator GENERATOR [VAR=VALUE...]
# sets generator_pid; the program's output goes to $scratch/generator.log.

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

# Starts GENERATOR offscreen with the caller's environment less the names and driver a user
# may have set, plus the VAR=VALUE pairs given.
start_generator() {
  local generator=$1
  shift
  env -u SDL_AUDIO_DEVICE_APP_NAME -u SDL_AUDIO_DEVICE_STREAM_NAME \
      -u PULSE_PROP_application.icon_name -u PULSE_PROP -u SDL_AUDIODRIVER \
      QT_QPA_PLATFORM=offscreen "$@" "$generator" >"$scratch/generator.log" 2>&1 &
  generator_pid=$!
  pids+=("$generator_pid")
}

# Whether the server plays a stream; its listing is left in $inputs.
playing() {
  inputs=$(pactl list sink-inputs)
  grep -q '^Sink Input #' <<<"$inputs"
}
