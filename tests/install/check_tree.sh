#!/usr/bin/env bash
# Checks a tree the generator was installed into with prefix /usr: exactly the program, its
# desktop entry, its icon, its AppStream metadata, its manual page, and the copyright and
# changelog Debian expects, where desktops, man and dpkg look for them, well-formed, and naming
# one another. desktop-file-validate and appstreamcli must pass (`tools/setup test` installs them);
# rsvg-convert is used when present.
#   check_tree.sh ROOT XML_OUTLINE VERSION
set -euo pipefail
root=$1 outline=$2 version=$3

id=io.github.vexa.Generator
bin=usr/bin/vexa-generator
desktop=usr/share/applications/$id.desktop
icon=usr/share/icons/hicolor/scalable/apps/$id.svg
metainfo=usr/share/metainfo/$id.metainfo.xml
manual=usr/share/man/man1/vexa-generator.1.gz
copyright=usr/share/doc/vexa-generator/copyright
changelog=usr/share/doc/vexa-generator/changelog.gz

fail() { echo "FAIL: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null; }
# The value of KEY in LINES (key=value lines), empty when absent.
value() { awk -v k="$1=" 'index($0, k) == 1 { print substr($0, length(k) + 1); exit }' <<<"$2"; }
holds() { grep -qxF -- "$1" <<<"$2"; }

cd "$root"

# Nothing else: no test programs, static libraries or headers, nothing outside the prefix.
expected=$(printf '%s\n' "$bin" "$desktop" "$icon" "$metainfo" "$manual" "$copyright" "$changelog" | sort)
found=$(find . -type f -printf '%P\n' | sort)
[ "$found" = "$expected" ] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(echo "$expected") <(echo "$found") || true)"

# The program: executable, and not pointing back into a build folder for its libraries.
[ -x "$bin" ] || fail "$bin is not executable"
[ "$(head -c 4 "$bin" | tail -c 3)" = ELF ] || fail "$bin is not an ELF program"
if have readelf && readelf -d "$bin" | grep -E 'R(UN)?PATH'; then
  fail "$bin carries a library search path"
fi

# The desktop entry.
entry=$(cat "$desktop")
[ "$(head -n 1 <<<"$entry")" = "[Desktop Entry]" ] || fail "$desktop does not start with [Desktop Entry]"
[ "$(value Type "$entry")" = Application ] || fail "$desktop: Type is not Application"
[ "$(value Name "$entry")" = "Vexa Generator" ] || fail "$desktop: Name is not Vexa Generator"
[ -n "$(value Comment "$entry")" ] || fail "$desktop: no Comment"
[ -n "$(value Keywords "$entry")" ] || fail "$desktop: no Keywords"
[ "$(value Terminal "$entry")" = false ] || fail "$desktop: Terminal is not false"
exec_line=$(value Exec "$entry")
[ "${exec_line%% *}" = "${bin##*/}" ] || fail "$desktop: Exec '$exec_line' does not start ${bin##*/}"
[ "$(value Icon "$entry")" = "$id" ] || fail "$desktop: Icon is not $id"
categories=";$(value Categories "$entry")"
for category in Audio AudioVideo; do
  [[ $categories == *";$category;"* ]] || fail "$desktop: Categories lacks $category (or its closing ;)"
done
# Silent when the entry is clean: it prints warnings and hints but fails only on errors.
validation=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$validation" ] ||
  fail "desktop-file-validate: $validation"

# The icon: SVG, square so that it scales without distortion.
svg=$("$outline" "$icon") || fail "$icon is not well-formed XML"
holds "/svg/#namespace=http://www.w3.org/2000/svg" "$svg" || fail "$icon: root is not an SVG element"
read -r _ _ box_width box_height <<<"$(value /svg/@viewBox "$svg")"
[ -n "$box_height" ] && [ "$box_width" = "$box_height" ] || fail "$icon: viewBox is not square"
if have rsvg-convert; then
  rsvg-convert -w 48 -h 48 "$icon" >/dev/null || fail "rsvg-convert cannot render $icon"
fi

# The AppStream metadata, naming this desktop entry, program and version.
meta=$("$outline" "$metainfo") || fail "$metainfo is not well-formed XML"
holds "/component/@type=desktop-application" "$meta" || fail "$metainfo: not a desktop-application"
holds "/component/id=$id" "$meta" || fail "$metainfo: id is not $id"
holds "/component/launchable/@type=desktop-id" "$meta" || fail "$metainfo: no desktop-id launchable"
holds "/component/launchable=${desktop##*/}" "$meta" || fail "$metainfo: launchable is not ${desktop##*/}"
holds "/component/provides/binary=${bin##*/}" "$meta" || fail "$metainfo: does not provide ${bin##*/}"
for element in name summary description/p; do
  [ -n "$(value "/component/$element" "$meta")" ] || fail "$metainfo: no $element"
done
case $(value /component/metadata_license "$meta") in
  CC0-1.0 | FSF-AP | CC-BY-3.0 | CC-BY-4.0 | CC-BY-SA-3.0 | CC-BY-SA-4.0 | MIT) ;;
  *) fail "$metainfo: metadata_license is not one AppStream accepts" ;;
esac
[ "$(value /component/project_license "$meta")" = MIT ] || fail "$metainfo: project_license is not MIT"
[[ $(value /component/content_rating/@type "$meta") == oars-* ]] || fail "$metainfo: no OARS content_rating"
[ "$(value /component/releases/release/@version "$meta")" = "$version" ] ||
  fail "$metainfo: newest release is not $version"
[[ $(value /component/releases/release/@date "$meta") =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] ||
  fail "$metainfo: newest release has no date"
# Every remark at every level fails, but one: the pedantic advice to write the id in lower case.
# The id is the reverse-DNS name with the program's name capitalised, as the desktop entry, the
# icon and the window's desktop file name spell it; renaming all of them is not worth a hint.
remarks=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
  fail "appstreamcli rejects $metainfo:"$'\n'"$remarks"
unexpected=$(grep -E '^[EWIP]: ' <<<"$remarks" | grep -vE "^P: $id:[0-9]+: cid-contains-uppercase-letter " || true)
[ -z "$unexpected" ] || fail "appstreamcli validate --pedantic:"$'\n'"$unexpected"

# The manual page: compressed, rendered by man without a warning, naming the program's files.
page=$(gzip -dc "$manual") || fail "$manual is not gzip data"
warnings=$(MANWIDTH=80 man --warnings -l -E UTF-8 "$manual" 2>&1 >/dev/null) && [ -z "$warnings" ] ||
  fail "man warns about $manual: $warnings"
for path in "$bin" "$desktop" "$icon" "$metainfo"; do
  grep -qF -- "/${path//-/\\-}" <<<"$page" || fail "$manual does not name /$path"
done

# The copyright file in Debian's machine-readable form, under the MIT licence.
holds "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$(head -n 1 "$copyright")" ||
  fail "$copyright is not in the machine-readable format"
grep -qxF "License: MIT" "$copyright" || fail "$copyright does not name the MIT licence"
grep -qxE "Copyright: [0-9]{4}(-[0-9]{4})? The Vexa Generator developers" "$copyright" ||
  fail "$copyright does not name the copyright holder"

# The changelog, its newest entry for this version.
newest=$(gzip -dc "$changelog" | head -n 1) || fail "$changelog is not gzip data"
[[ $newest == "vexa-generator ($version) "* ]] || fail "$changelog: newest entry is '$newest', not $version"

echo "installed tree under $root checks out"
