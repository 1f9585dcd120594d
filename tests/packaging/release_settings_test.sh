#!/usr/bin/env bash
# A release build takes its settings from outside the repository and refuses the development ones:
# configures the source tree (tests and benches off, so it stays quick) in scratch build folders.
#   release_settings_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
configure() {  # configure NAME [cmake arguments...]: the output in $scratch/NAME.log
  local name="$1"
  shift
  cmake -S "$source_dir" -B "$scratch/$name" -G Ninja -DSTARSPIN_BUILD_TESTS=OFF -DSTARSPIN_BUILD_BENCH=OFF \
    "$@" >"$scratch/$name.log" 2>&1
}
release_key="ReleaseKeyFromOutsideTheRepo0032"
release_iv="ReleaseIvOutside"
release_ads="0123abcde"

if env -u STARSPIN_SAVE_KEY -u STARSPIN_SAVE_IV -u STARSPIN_ADS_APP_KEY -u STARSPIN_SETTINGS_FILE \
  cmake -S "$source_dir" -B "$scratch/dev-values" -G Ninja -DSTARSPIN_RELEASE_BUILD=ON >"$scratch/dev-values.log" 2>&1; then
  fail "a release build configured with the development settings"
fi
grep -q "A release build needs its own STARSPIN_SAVE_KEY" "$scratch/dev-values.log" ||
  { cat "$scratch/dev-values.log"; fail "the refusal does not name the setting"; }
echo "refused: the development settings"

inside="$source_dir/release-settings.cmake"
[ -e "$inside" ] && fail "$inside exists already"
printf 'set(STARSPIN_SAVE_KEY "%s")\n' "$release_key" >"$inside"
status=0
configure inside -DSTARSPIN_RELEASE_BUILD=ON "-DSTARSPIN_SETTINGS_FILE=$inside" || status=$?
rm -f "$inside"
[ "$status" -ne 0 ] || fail "a settings file inside the source tree was accepted"
grep -q "must lie outside the source tree" "$scratch/inside.log" || { cat "$scratch/inside.log"; fail "wrong refusal"; }
echo "refused: a settings file inside the source tree"

settings="$scratch/release-settings.cmake"
printf 'set(STARSPIN_SAVE_KEY "%s")\nset(STARSPIN_SAVE_IV "%s")\n' "$release_key" "$release_iv" >"$settings"
STARSPIN_ADS_APP_KEY="$release_ads" configure release -DSTARSPIN_RELEASE_BUILD=ON "-DSTARSPIN_SETTINGS_FILE=$settings" ||
  { cat "$scratch/release.log"; fail "a release build with its own settings did not configure"; }
header="$scratch/release/generated/BuildSettings.h"
grep -q "\"$release_key\"" "$header" || fail "the settings file's key is not the build's"
grep -q "\"$release_ads\"" "$header" || fail "the environment's ad key is not the build's"
grep -q "kDevBuild = false" "$header" || fail "a release build is a development build"
if grep -q -e "$release_key" -e "$release_iv" "$scratch/release/CMakeCache.txt" "$scratch/release.log"; then
  fail "a release setting was kept in the cache or printed"
fi
echo "configured: a release build from a settings file and the environment, nothing of it cached or printed"
