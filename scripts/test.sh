#!/usr/bin/env bash
# The README's second command: installs what is missing, builds everything (warnings are
# errors) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build.sh
ctest --preset ci
