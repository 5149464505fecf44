#!/usr/bin/env bash
# A sound-server test where no server is installed: skipped on a developer's machine, a failure
# in CI, where the setup installs one and a skip would hide that the default sound path went
# untested. The absence is forced by a PATH with nothing on it.
#   test_server_required.sh WITH_SOUND_SERVER
set -uo pipefail
script=$1
fail=0

outcome() {  # runs the script with no server to be found; prints its exit status
  env -u CI PATH=/nonexistent "$@" "$BASH" "$script" true >/dev/null 2>&1
  echo $?
}

got=$(outcome)
[ "$got" = 77 ] || { echo "FAIL: outside CI, a missing server should skip (77), got $got"; fail=1; }
got=$(outcome CI=true)
if [ "$got" = 0 ] || [ "$got" = 77 ]; then
  echo "FAIL: in CI, a missing server should fail the test, got $got"
  fail=1
fi
exit $fail
