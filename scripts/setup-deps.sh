#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the app need; a fast no-op when all
# of them are already present. With --fuzz, also the compiler and runtime of the fuzz targets.
# The README's two commands (scripts/run.sh, scripts/test.sh) run it first, so a new machine
# needs nothing but bash. It talks on standard error only: scripts/run.sh runs it before the
# app, whose standard output must stay the app's own.
set -euo pipefail

packages=(
  cmake make g++ pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev libjpeg-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev
  libfontconfig-dev fontconfig fonts-comic-neue fonts-roboto fonts-dejavu-core
  xvfb xauth xdg-utils
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >&2
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
