#!/usr/bin/env bash
# Checks a tree the generator was installed into with prefix /usr: exactly the program, its
# desktop entry, its icon and its AppStream metadata, where desktops look for them, well-formed,
# and naming one another. desktop-file-validate, appstreamcli and rsvg-convert are used when
# present; the checks below stand on their own without them.
#   check_tree.sh ROOT XML_OUTLINE VERSION
set -euo pipefail
root=$1 outline=$2 version=$3

id=io.github.vexa.Generator
bin=usr/bin/vexa-generator
desktop=usr/share/applications/$id.desktop
icon=usr/share/icons/hicolor/scalable/apps/$id.svg
metainfo=usr/share/metainfo/$id.metainfo.xml

fail() { echo "FAIL: $*" >&2; exit 1; }
have() { command -v "$1" >/dev/null; }
# The value of KEY in LINES (key=value lines), empty when absent.
value() { awk -v k="$1=" 'index($0, k) == 1 { print substr($0, length(k) + 1); exit }' <<<"$2"; }
holds() { grep -qxF -- "$1" <<<"$2"; }

cd "$root"

# Nothing else: no test programs, static libraries or headers, nothing outside the prefix.
expected=$(printf '%s\n' "$bin" "$desktop" "$icon" "$metainfo" | sort)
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
if have desktop-file-validate; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
fi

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
for element in name summary description/p project_license; do
  [ -n "$(value "/component/$element" "$meta")" ] || fail "$metainfo: no $element"
done
case $(value /component/metadata_license "$meta") in
  CC0-1.0 | FSF-AP | CC-BY-3.0 | CC-BY-4.0 | CC-BY-SA-3.0 | CC-BY-SA-4.0 | MIT) ;;
  *) fail "$metainfo: metadata_license is not one AppStream accepts" ;;
esac
[[ $(value /component/content_rating/@type "$meta") == oars-* ]] || fail "$metainfo: no OARS content_rating"
[ "$(value /component/releases/release/@version "$meta")" = "$version" ] ||
  fail "$metainfo: newest release is not $version"
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
fi

echo "installed tree under $root checks out"
