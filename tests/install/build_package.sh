#!/usr/bin/env bash
# Builds the Debian package with CPack into OUT and prints the path of the .deb; on failure
# shows CPack's log and exits 1.
#   build_package.sh CPACK BUILD_DIR OUT VERSION
set -euo pipefail
cpack=$1 build=$2 out=$3 version=$4

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1; then
  cat "$out.log" >&2
  echo "FAIL: cpack -G DEB failed" >&2
  exit 1
fi
deb=$out/vexa-generator_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
  echo "FAIL: cpack did not write ${deb##*/}; it wrote: $(ls "$out")" >&2
  exit 1
fi
echo "$deb"
