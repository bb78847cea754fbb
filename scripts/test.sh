#!/usr/bin/env bash
# Installs what the build needs (once), builds everything with the default preset and runs every
# test: the GoogleTest suites and the play scripts of tests/play.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset default
cmake --build --preset default
ctest --preset default
