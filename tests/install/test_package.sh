#!/usr/bin/env bash
# Builds the Debian package with CPack into a scratch folder, checks what its control fields
# declare (above all the packages it depends on), then unpacks it and checks the files.
#   test_package.sh CPACK BUILD_DIR XML_OUTLINE VERSION
set -euo pipefail
cpack=$1 build=$2 outline=$3 version=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(bash "$here/build_package.sh" "$cpack" "$build" "$scratch/out" "$version")
arch=$(dpkg --print-architecture)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vexa-generator ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = sound ] || fail "Section is '$(field Section)'"
maintainer=$(field Maintainer)
[[ $maintainer == *" <"*"@"*">" ]] || fail "Maintainer '$maintainer' is not 'Name <address>'"
# A real address, not a stand-in: no domain reserved for examples and tests, no no-reply box.
domain=${maintainer##*@} domain=${domain%>}
case $domain in
  *.invalid | *.test | *.localhost | localhost | example.* | *.example | *.example.* | *noreply*)
    fail "Maintainer '$maintainer' is a placeholder" ;;
esac
[ -n "$(field Description)" ] || fail "no Description"

# The package names in Depends, alternatives and version constraints dropped.
depends=$(field Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (:].*//')
needs() { grep -qxE -- "$1" <<<"$names" || fail "Depends lacks $2: $depends"; }
needs 'libqt6widgets6' "Qt Widgets"
needs 'libsdl2-[0-9.]+-[0-9]+' "SDL2"
needs 'libc6' "the C library (dpkg-shlibdeps did not run?)"
# Every face the window's fonts map to (installFontSubstitutes: Comic Sans MS to Comic Neue,
# Tahoma to DejaVu Sans Condensed, else DejaVu Sans; bold and regular) comes from a package the
# .deb depends on.
for face in "Comic Neue" "Comic Neue:bold" "DejaVu Sans Condensed" "DejaVu Sans Condensed:bold" \
            "DejaVu Sans"; do
  file=$(fc-match -f '%{file}' "$face")
  tr ',' '\n' <<<"$(fc-match -f '%{family}' "$face")" | grep -qxF "${face%%:*}" ||
    fail "the face $face is not installed here (fc-match gives $file)"
  package=$(dpkg -S "$file" | cut -d: -f1)
  needs "$package" "$package, which holds the face $face"
done

# The program is executable inside the package, owned by root as dpkg expects.
listing=$(dpkg-deb -c "$deb")
grep -qE '^-rwxr-xr-x root/root .* \./usr/bin/vexa-generator$' <<<"$listing" ||
  fail "usr/bin/vexa-generator is not in the package as an executable owned by root:"$'\n'"$listing"

dpkg-deb -x "$deb" "$scratch/root"
bash "$here/check_tree.sh" "$scratch/root" "$outline" "$version"
