#!/usr/bin/env bash
# Installs a build into a temporary prefix, moves the prefix elsewhere and plays the bundled demo
# with the installed citydrive from another directory, the source tree hidden (a private mount over
# it) where the system allows that. Usage: scripts/install-check.sh [BUILD_DIR] (build/default).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$src/build/default}" && pwd)"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/citydrive-install-XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/prefix" > "$tmp/install.log"
mv "$tmp/prefix" "$tmp/moved"
mkdir "$tmp/elsewhere" "$tmp/empty"
cd "$tmp/elsewhere"
unset CITYDRIVE_ASSETS
play=("$tmp/moved/bin/citydrive" --quiet --prefs "$tmp/demo-prefs.db")
if unshare --map-root-user --mount true 2>/dev/null; then
  echo "install-check: the demo from $tmp/moved/bin/citydrive, $src hidden"
  unshare --map-root-user --mount sh -c 'mount --bind "$1" "$2" && shift 2 && exec "$@"' \
    sh "$tmp/empty" "$src" "${play[@]}"
else
  echo "install-check: the demo from $tmp/moved/bin/citydrive (this system cannot hide $src)"
  "${play[@]}"
fi
