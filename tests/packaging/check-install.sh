#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that a desktop finds the entry, the icons and the metainfo
# where it looks for them, and that the installed programs run from there.
# check-install.sh CMAKE BUILD_DIR APP_ID VERSION
set -euo pipefail
cmake=$1 build=$2 id=$3 version=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_file() { [ -f "$prefix/$1" ] || fail "$1 is not installed"; }

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
for f in bin/tithebook bin/tithebook-setup "$desktop" "$metainfo" "share/icons/hicolor/scalable/apps/$id.svg" \
         share/man/man1/tithebook.1.gz share/man/man1/tithebook-setup.1.gz \
         share/doc/tithebook/copyright share/doc/tithebook/changelog.gz share/doc/tithebook/README.md; do
  expect_file "$f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  expect_file "$png"
  file "$prefix/$png" | grep -q "$size x $size" || fail "$png is not ${size}x${size}"
done

desktop-file-validate "$prefix/$desktop" || fail "$desktop does not validate"
grep -q "^Icon=$id$" "$prefix/$desktop" || fail "$desktop does not name the installed icon"
appstreamcli validate --no-net "$prefix/$metainfo" >/dev/null || fail "$metainfo does not validate"
grep -q "<release version=\"$version\"" "$prefix/$metainfo" || fail "$metainfo does not name version $version"
grep -q "<project_license>GPL-3.0-or-later</project_license>" "$prefix/$metainfo" || fail "$metainfo names no licence"
zcat "$prefix/share/doc/tithebook/changelog.gz" | head -1 | grep -q "^tithebook ($version) " ||
  fail "the changelog does not start with version $version"
for page in tithebook tithebook-setup; do
  # man's own check: the page formats without a warning.
  warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
             man --warnings -E UTF-8 -l -Tutf8 -Z - 2>&1 >/dev/null) || fail "man $page does not format"
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# The menu entry's command, as the desktop would run it, from the prefix alone.
command=$(sed -n 's/^Exec=//p' "$prefix/$desktop")
[ "$("$prefix/bin/$command" --version)" = "Tithebook $version" ] || fail "$command --version"
[ "$("$prefix/bin/tithebook-setup" --version)" = "tithebook-setup $version" ] || fail "tithebook-setup --version"
echo "installed and checked under $prefix"
