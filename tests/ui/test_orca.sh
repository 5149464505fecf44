#!/usr/bin/env bash
# The window under the real screen reader Orca (tools/screenreader/orca-test). Skipped where Orca
# and its desktop pieces are not installed, except in CI, where tools/setup installs them.
#   test_orca.sh PROGRAM STOCKWINDOW
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/audio/require_tools.sh"
require_tools "orca openbox xdotool at-spi2-core xvfb dbus-daemon" \
  orca openbox xdotool Xvfb dbus-run-session speech-dispatcher
exec "$root/tools/screenreader/orca-test" "$@"
