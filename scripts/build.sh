#!/usr/bin/env bash
# Configures and builds everything into build/ (programs, tools, assets, tests).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
# Two jobs at most: the build machines are shared.
cmake --build build -j2
