#!/usr/bin/env bash
# Builds the Debian package and runs lintian on it, as a distribution would before accepting it:
# any error, warning or informational remark fails, the last because that is where lintian says
# the program was built without the hardening flags. Pedantic remarks are shown, not judged.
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
[ "$status" -eq 0 ] || { echo "FAIL: lintian reports errors or warnings on ${deb##*/} (status $status)" >&2; exit 1; }
# Every informational remark fails but one: CPack strips the program without removing the
# compiler's .comment section (Debian's own packaging tools remove it), which costs a few
# hundred bytes and nothing else.
unexpected=$(grep -E '^[EWI]: ' <<<"$report" |
             grep -vE '^I: vexa-generator: binary-has-unneeded-section \.comment \[' || true)
[ -z "$unexpected" ] || { echo "FAIL: lintian on ${deb##*/}:"$'\n'"$unexpected" >&2; exit 1; }
