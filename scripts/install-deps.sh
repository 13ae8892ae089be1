#!/usr/bin/env bash
# Installs the Debian packages Breezora needs to build, run and test. Idempotent and
# quiet: when everything is present it does nothing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git ca-certificates
  freeglut3-dev libglew-dev libglu1-mesa-dev mesa-common-dev libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool imagemagick mesa-utils
  assimp-utils tesseract-ocr iproute2 tcpdump
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
