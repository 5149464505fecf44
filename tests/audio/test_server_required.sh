#!/usr/bin/env bash
# A sound-server test where no server is installed: skipped on a developer's machine, a failure
# in CI, where the setup installs one and a skip would hide that the default sound path went
# untested. The absence is forced by a PATH with nothing on it.
#   test_server_required.sh WITH_SERVER_SCRIPT...
set -uo pipefail
fail=0

outcome() {  # outcome SCRIPT [VAR=VALUE]: runs it with no server to be found; prints its status
  local script=$1
  shift
  env -u CI PATH=/nonexistent "$@" "$BASH" "$script" true >/dev/null 2>&1
  echo $?
}

for script in "$@"; do
  got=$(outcome "$script")
  if [ "$got" != 77 ]; then
    echo "FAIL: $script: outside CI, a missing server should skip (77), got $got"
    fail=1
  fi
  got=$(outcome "$script" CI=true)
  if [ "$got" = 0 ] || [ "$got" = 77 ]; then
    echo "FAIL: $script: in CI, a missing server should fail the test, got $got"
    fail=1
  fi
done
exit $fail
