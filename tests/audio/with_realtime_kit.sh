#!/usr/bin/env bash
# Runs COMMAND where real-time scheduling comes only from the desktop's rtkit, as for a user of
# a desktop: a private system bus with the real rtkit-daemon on it (polkit's part played by
# polkit_grants_all.py), and COMMAND without the right to set priorities itself (no
# CAP_SYS_NICE, RLIMIT_RTPRIO 0). VEXA_TEST_REALTIME_KIT=1 tells COMMAND so. Skipped (77) where
# rtkit or the Python D-Bus modules are missing, except in CI, where tools/setup installs them.
#   with_realtime_kit.sh COMMAND [ARG...]
set -euo pipefail

here=${BASH_SOURCE[0]%/*}
source "$here/require_tools.sh"
PATH=$PATH:/usr/libexec require_tools "rtkit, dbus-daemon, util-linux" \
  rtkit-daemon dbus-daemon setpriv prlimit
require_tools "python3-dbus, python3-gi" python3:dbus python3:gi

scratch=$(mktemp -d)
processes=()
cleanup() {
  for process in "${processes[@]}"; do kill -KILL "$process" 2>/dev/null || true; done
  { wait; } 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

cat >"$scratch/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$scratch/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$scratch/bus.conf" --nofork --nopidfile >"$scratch/bus.log" 2>&1 &
processes+=($!)
for _ in $(seq 50); do [ -S "$scratch/system_bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$scratch/system_bus

/usr/bin/python3 "$here/polkit_grants_all.py" >"$scratch/polkit.log" 2>&1 &
processes+=($!)
for _ in $(seq 50); do grep -q ready "$scratch/polkit.log" 2>/dev/null && break; sleep 0.1; done
# In the foreground of its own process, logging to standard error; it keeps its privileges and
# its resources (it would forbid itself to write its log) in this scratch setting.
/usr/libexec/rtkit-daemon --stderr --no-canary --no-drop-privileges --no-chroot \
  --no-limit-resources >"$scratch/rtkit.log" 2>&1 &
processes+=($!)
for _ in $(seq 50); do grep -q Running "$scratch/rtkit.log" 2>/dev/null && break; sleep 0.1; done
grep -q Running "$scratch/rtkit.log" ||
  { echo "rtkit did not start:"; tail -n 20 "$scratch"/*.log; exit 1; }

export VEXA_TEST_REALTIME_KIT=1
drop=()
[ "$(id -u)" -eq 0 ] && drop=(setpriv --bounding-set=-sys_nice --inh-caps=-sys_nice --)
status=0
prlimit --rtprio=0:0 -- "${drop[@]}" "$@" || status=$?
[ "$status" -eq 0 ] || { echo "rtkit's log:"; cat "$scratch/rtkit.log"; }
exit "$status"
