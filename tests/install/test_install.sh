#!/usr/bin/env bash
# Installs the build into a scratch root as a packager would (prefix /usr under DESTDIR) and
# checks what arrived.
#   test_install.sh CMAKE BUILD_DIR XML_OUTLINE VERSION
set -euo pipefail
cmake=$1 build=$2 outline=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if ! DESTDIR=$scratch/root "$cmake" --install "$build" --prefix /usr >"$scratch/log" 2>&1; then
  cat "$scratch/log" >&2
  echo "FAIL: cmake --install failed" >&2
  exit 1
fi
bash "$here/check_tree.sh" "$scratch/root" "$outline" "$version"
