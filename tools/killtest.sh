#!/usr/bin/env bash
# Kills the app with SIGKILL at random moments while it earns and saves rewards, again and
# again, and reports what the kills left behind. Not part of CI: it runs for minutes.
#   tools/killtest.sh [BUILD_DIR] [KILLS]   (default build/ci and 200; the app must be built)
# Figures: kills; corrupt profiles (a user.json that is not one JSON object with numeric
# points); lost points (a start showing fewer points than the previous run had saved);
# leftovers seen after a kill (temporary files of interrupted saves) and left after the next
# start-up, which must remove them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build/ci}"
kills="${2:-200}"
[[ "$build" = /* ]] || build="$root/$build"
app="$build/orvanta"
if [[ ! -x "$app" ]]; then
  echo "killtest: $app is missing; build the app first" >&2
  exit 1
fi
command -v python3 >/dev/null || { echo "killtest: needs python3" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
mkdir -p "$data"
printf '{"points": 500, "isWelcomeScreenEnabled": true}\n' >"$data/user.json"
python3 - "$root/config/settings.json" "$work/settings.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
s.update({"adSimulation.delayMs": 0, "rewardedVideo.durationMs": 0})
json.dump(s, open(sys.argv[2], "w"))
PY
{
  echo "wait 600"
  echo "tap 384 512"
  echo "wait 600"
  echo "drag 384 800 384 300 400"
  echo "wait 3000"
  echo 'tap-text "Buy Points"'
  echo "wait 600"
  for _ in $(seq 1 5000); do
    echo 'tap-text "Load video"'
    echo "wait 1"
    echo 'tap-text "Show video"'
    echo "wait 1"
    echo "alert 1"
  done
} >"$work/script.txt"

points() {  # the points in user.json, or "corrupt"
  python3 - "$data/user.json" <<'PY'
import json, sys
try:
    p = json.load(open(sys.argv[1]))["points"]
    assert isinstance(p, (int, float)) and not isinstance(p, bool)
    print(int(p))
except Exception:
    print("corrupt")
PY
}
leftovers() { find "$data" -maxdepth 1 -name 'user.json.tmp-*' | wc -l; }

corrupt=0 lost=0 seenAfterKill=0 leftAfterStart=0 done=0
last=$(points)
for ((k = 1; k <= kills; k++)); do
  "$app" --headless --data-dir "$data" --settings "$work/settings.json" \
    --script "$work/script.txt" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$(printf '%03d' $((RANDOM % 400 + 20)))"
  if kill -KILL "$pid" 2>/dev/null; then done=$((done + 1)); fi
  wait "$pid" 2>/dev/null || true
  seenAfterKill=$((seenAfterKill + $(leftovers)))
  now=$(points)
  if [[ "$now" = corrupt ]]; then
    corrupt=$((corrupt + 1))
    printf '{"points": %s, "isWelcomeScreenEnabled": true}\n' "$last" >"$data/user.json"
  else
    if ((now < last)); then lost=$((lost + 1)); fi
    last=$now
  fi
  # A start that ends at once: its start-up must remove what the kill left.
  echo "wait 1" | "$app" --headless --data-dir "$data" --settings "$work/settings.json" \
    >/dev/null 2>&1 || true
  leftAfterStart=$((leftAfterStart + $(leftovers)))
done

echo "kills: $done of $kills runs (the rest ended before the kill)"
echo "corrupt profiles: $corrupt"
echo "lost points: $lost"
echo "leftovers seen after a kill: $seenAfterKill"
echo "leftovers after the next start-up: $leftAfterStart"
echo "points at the end: $last"
((corrupt == 0 && lost == 0 && leftAfterStart == 0))
