#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit and end-to-end; the
# end-to-end tests bring their own virtual X server).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
ctest --output-on-failure -j2
