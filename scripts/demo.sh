#!/usr/bin/env bash
# Installs what the build needs (once), builds citydrive with the default preset and plays the
# bundled demo on a fresh store of its own. Extra arguments go to citydrive.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default
cmake --build --preset default --target citydrive
rm -f build/default/demo-prefs.db
exec ./build/default/citydrive --prefs build/default/demo-prefs.db "$@"
