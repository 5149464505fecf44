#!/usr/bin/env bash
# Builds the Debian package and runs lintian on it, as a distribution would before accepting it:
# any error or warning fails. Informational and pedantic remarks are shown, not judged.
#   test_lintian.sh CPACK BUILD_DIR VERSION
set -euo pipefail
cpack=$1 build=$2 version=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (tools/setup test installs it)" >&2; exit 1; }
deb=$(bash "$here/build_package.sh" "$cpack" "$build" "$scratch/out" "$version")

status=0
report=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
echo "$report"
if [ "$status" -ne 0 ] || grep -qE '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian reports errors or warnings on ${deb##*/} (status $status)" >&2
  exit 1
fi
