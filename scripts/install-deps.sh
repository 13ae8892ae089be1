#!/usr/bin/env bash
# Installs the Debian packages Breezora needs to build, run and test. Idempotent and
# quiet: when everything is present it does nothing and prints nothing. Root runs apt
# directly; anyone else goes through sudo.
set -euo pipefail
packages=(
  # build
  build-essential cmake pkg-config git ca-certificates
  # the programs: OpenGL, GLU, GLUT, GLEW and Mesa's software renderer
  freeglut3-dev libglew-dev libglu1-mesa-dev mesa-common-dev libgl1-mesa-dri libx11-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # a window without a screen: virtual X server, window lookup, screenshots
  xvfb xauth x11-utils xdotool imagemagick mesa-utils
  # developer checks: model and picture inspection, network capture, sanitizer builds
  assimp-utils tesseract-ocr iproute2 tcpdump
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these packages are missing and sudo is not available; as root run:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "installing: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
# Quiet unless something goes wrong; then apt's own words explain it.
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
       apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  echo "install-deps: apt-get failed" >&2
  exit 1
fi
