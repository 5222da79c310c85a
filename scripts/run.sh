#!/usr/bin/env bash
# The README's first command: installs what is missing, builds the app and its demo content
# pack, and starts it with the given arguments. Standard output is the app's alone.
#   scripts/run.sh [APP ARGUMENTS...]
# It stays in the caller's folder, where the app's relative paths (--script, --assets) are.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" orvanta content_pack
exec "$root/build/ci/orvanta" "$@"
