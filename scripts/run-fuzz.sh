#!/usr/bin/env bash
# Runs each fuzz target for a bounded time on its corpus in the repository.
#   scripts/run-fuzz.sh BUILD_DIR SECONDS
# New inputs go to a scratch corpus under the build directory, never into the repository;
# a crashing or hanging input is written under BUILD_DIR/artifacts and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: run-fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzz.sh BUILD_DIR SECONDS}

mkdir -p "$build/artifacts"
for name in profile script; do
  scratch="$build/corpus-$name"
  mkdir -p "$scratch"
  echo "fuzz_$name: ${seconds} s"
  "$build/fuzz_$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
    "$scratch" "fuzz/corpus/$name"
done
