#!/usr/bin/env bash
# Starts the project the way a newcomer does on a new machine: a bare Debian 12 (minbase, so no
# make, no CMake, no compiler), the repository copied in, and the README's two commands typed as
# root: `scripts/run.sh --catalogue`, whose standard output must be valid JSON and nothing else,
# then `scripts/test.sh`, whose tests must pass.
#
#   sudo scripts/check-fresh-system.sh [DIR]
#
# DIR (default: a new folder under /var/tmp) must be empty or absent; it is removed at the end
# unless KEEP=1. MIRROR picks the Debian mirror, JOBS caps the build's parallel jobs. Downloads a
# base system and every package the project needs: expect ten minutes or more.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
mirror=${MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
  echo "error: debootstrap and chroot need root; run it with sudo" >&2
  exit 1
fi
if ! command -v debootstrap >/dev/null 2>&1; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

dir=${1:-$(mktemp -d /var/tmp/orvanta-fresh.XXXXXX)}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
if [ -n "$(ls -A "$dir")" ]; then
  echo "error: $dir is not empty" >&2
  exit 1
fi

mounted=()
cleanup() {
  rm -f "$dir.debootstrap.log"
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
  if [ "${KEEP:-0}" = 1 ]; then
    echo "the system is kept in $dir" >&2
  elif ! findmnt -rn -o TARGET | grep -q "^$dir/"; then
    # --one-file-system: should an unmount have failed, the host's files stay untouched.
    rm -rf --one-file-system "$dir"
  fi
}
trap cleanup EXIT

echo "== debootstrap bookworm into $dir" >&2
debootstrap --variant=minbase bookworm "$dir" "$mirror" >"$dir.debootstrap.log" 2>&1 || {
  tail -n 20 "$dir.debootstrap.log" >&2
  exit 1
}

for m in proc dev sys; do
  case $m in
    proc) mount -t proc proc "$dir/proc" ;;
    sys) mount -t sysfs sys "$dir/sys" ;;
    dev) mount --rbind /dev "$dir/dev" && mount --make-rslave "$dir/dev" ;;
  esac
  mounted+=("$dir/$m")
done
cp /etc/resolv.conf "$dir/etc/resolv.conf"

# What a clone holds: the tracked files (as they are in the working tree) and new ones not
# ignored, but no build directories.
src=/root/orvanta-question-bank
mkdir -p "$dir$src"
git -C "$repo" ls-files -z --cached --others --exclude-standard |
  (cd "$repo" && tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$dir$src"

in_chroot() {
  chroot "$dir" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${JOBS:+JOBS=$JOBS} \
    /bin/bash -c "cd $src && $1"
}

for tool in make cmake c++; do
  if in_chroot "command -v $tool" >/dev/null; then
    echo "error: the base system already has $tool; this is not the system a newcomer starts on" >&2
    exit 1
  fi
done

start=$SECONDS
echo "== scripts/run.sh --catalogue" >&2
in_chroot 'scripts/run.sh --catalogue >/root/catalogue.json'
in_chroot "/usr/bin/test -s /root/catalogue.json"
run_seconds=$((SECONDS - start))
if command -v python3 >/dev/null 2>&1; then
  python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$dir/root/catalogue.json" || {
    echo "error: the catalogue on standard output is not valid JSON:" >&2
    head -n 5 "$dir/root/catalogue.json" >&2
    exit 1
  }
elif [ "$(head -c 1 "$dir/root/catalogue.json")" != "[" ] &&
  [ "$(head -c 1 "$dir/root/catalogue.json")" != "{" ]; then
  echo "error: standard output does not start with the catalogue" >&2
  exit 1
fi
start=$SECONDS
echo "== scripts/test.sh" >&2
in_chroot 'scripts/test.sh'
test_seconds=$((SECONDS - start))
echo "fresh system: the catalogue (${run_seconds} s) and every test (${test_seconds} s) passed;" \
  "${SECONDS} s in all" >&2
