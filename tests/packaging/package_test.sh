#!/usr/bin/env bash
# Builds the Debian package from a finished build (CPack), unpacks it into a scratch root, checks
# the desktop entry, the metainfo and the icons, and starts the unpacked game headless from there:
# it must find its installed content with no option and take a screenshot.
#   package_test.sh BUILD_DIR
# Exits 77 (skipped) with a message where dpkg-deb is missing.
set -euo pipefail
build="$1"
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "SKIPPED: dpkg-deb and dpkg-shlibdeps are needed to build and unpack the package"
  exit 77
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# CPack takes a lock in the build's package folder; a package of its own keeps runs apart.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
deb="$(ls "$scratch"/package/starspin_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || fail "no starspin_*.deb in $scratch/package"
echo "package: $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libcurl4 libssl3 fonts-dejavu-core; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
for file in usr/bin/starspin usr/bin/starspin-validate usr/bin/starspin-save usr/bin/starspin-sim \
            usr/share/starspin/content/catalogue.json usr/share/starspin/content/art/ui/app_icon.svg \
            usr/share/applications/starspin.desktop usr/share/icons/hicolor/scalable/apps/starspin.svg \
            usr/share/icons/hicolor/48x48/apps/starspin.png usr/share/icons/hicolor/256x256/apps/starspin.png; do
  [ -e "$root/$file" ] || fail "the package lacks /$file"
done
ls "$root"/usr/share/starspin/content/audio/*.wav >/dev/null 2>&1 || fail "the package lacks the sound cues"
metainfo="$(ls "$root"/usr/share/metainfo/*.metainfo.xml | head -n 1)"
[ -n "$metainfo" ] || fail "the package lacks its metainfo"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/starspin.desktop" || fail "desktop-file-validate"
else
  echo "desktop-file-validate is missing (desktop-file-utils): the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  echo "appstreamcli is missing (appstream): the metainfo is not validated"
fi

# The unpacked game, started as a player starts it: no content option, no content variable, from
# another folder.
data="$scratch/data"
shot="$scratch/shot.png"
(cd "$scratch" && env -u STARSPIN_CONTENT_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$root/usr/bin/starspin" --headless --frames 90 --data-dir "$data" --screenshot "$shot") ||
  fail "the installed game did not run"
[ -s "$shot" ] || fail "the installed game wrote no screenshot"
grep -q "Content: $root/usr/share/starspin/content" "$data/logs/starspin.log" ||
  fail "the installed game did not read its installed content: $(grep -m1 'Content:' "$data/logs/starspin.log" || true)"
# Nothing missing: every warning or error but the remote fetch's (no address is configured here).
if grep -E "\\[(warning|error)\\]" "$data/logs/starspin.log" | grep -v "\\[RemoteConfig\\]"; then
  fail "the installed game logged the lines above"
fi
(cd "$scratch" && env -u STARSPIN_CONTENT_DIR "$root/usr/bin/starspin-validate" >"$scratch/validate.log" 2>&1) ||
  { cat "$scratch/validate.log"; fail "the installed validator refused the installed content"; }
echo "installed game ran from $root with its content; screenshot $(du -k "$shot" | cut -f1) KiB"
