#!/usr/bin/env bash
# Installs what is missing, then builds the given targets (all of them without any) in the
# one build directory the README's two commands share, build/ci, where warnings are errors:
# a newcomer who types both compiles the project once.
#   scripts/build.sh [TARGET...]   JOBS caps the parallel jobs (default: every core)
# It talks on standard error only, so that the app started after it owns standard output.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup-deps.sh
cmake --preset ci >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset ci -j "${JOBS:-$(nproc)}" "${targets[@]}" >&2
