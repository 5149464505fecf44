#!/usr/bin/env bash
# Installs and packages a build folder in which only the program was built, as ./run leaves it
# on a machine without the tests' packages: configured afresh without the tests, GoogleTest or
# Google Benchmark, then built for the target vexa-generator alone. The README's install
# commands must work there as after a whole build.
# It is configured with the whole build's warning setting (WERROR, ON in CI), so that its compile
# commands are the whole build's and come from the compiler cache.
#   test_program_only.sh CMAKE CPACK SOURCE_DIR BUILD_DIR XML_OUTLINE VERSION WERROR
# BUILD_DIR is emptied first and removed at the end.
set -euo pipefail
cmake=$1 cpack=$2 source=$3 build=$4 outline=$5 version=$6 werror=$7
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$build"' EXIT

rm -rf "$build"
if ! (cd "$source" &&
      "$cmake" --preset default -B "$build" -DVEXA_BUILD_TESTS=OFF -DVEXA_WERROR="$werror" \
               -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON &&
      "$cmake" --build "$build" --target vexa-generator) >"$scratch/log" 2>&1; then
  cat "$scratch/log" >&2
  echo "FAIL: configuring without the tests and building only vexa-generator failed" >&2
  exit 1
fi

bash "$here/test_install.sh" "$cmake" "$build" "$outline" "$version"
bash "$here/test_package.sh" "$cpack" "$build" "$outline" "$version"
