#!/usr/bin/env bash
# Redraws the README's pictures of the home menu and the points screen with the headless driver.
#   scripts/screenshots.sh [BUILD_DIR]   (default build/ci, where scripts/run.sh builds the app)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build/ci}"
[[ "$build" = /* ]] || build="$root/$build"
app="$build/orvanta"
if [[ ! -x "$app" ]]; then
  echo "screenshots: $app is missing; build the app first" >&2
  exit 1
fi

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A returning student, so the splash leads straight to the home menu.
printf '{"points": 500, "isWelcomeScreenEnabled": true}\n' >"$data/user.json"
mkdir -p "$root/docs"

# A phone's 9 by 16, at half of 720 x 1280 to keep the pictures small.
"$app" --headless --data-dir "$data" --script /dev/stdin >/dev/null <<SCRIPT
screen 360x640
wait 600
tap 384 512
wait 600
expect-scene menu
screenshot $root/docs/home-menu.png
drag 384 800 384 300 400
wait 3000
tap-text "Buy Points"
wait 600
expect-scene points
screenshot $root/docs/points.png
SCRIPT

echo "wrote docs/home-menu.png and docs/points.png"
