#!/usr/bin/env bash
# Proves that the README's test command passes on a fresh Debian 12 machine, which a used one
# can hide (a package installed by hand, a debug symbol, a locale, a font): it makes a minimal
# Debian 12 root with debootstrap from this machine's own apt source, clones the current commit
# into it, runs `bash .ci/run` there (or the command given), prints the result and its time, and
# removes the root and its mounts again, also when the run fails or is interrupted.
#
#   sudo scripts/fresh-machine.sh                 # the whole .ci/run, about a quarter of an hour
#   sudo scripts/fresh-machine.sh bash -c '…'     # another command, run in the clone
#
# Needs root (debootstrap, chroot and mounts) and a few GiB under FRESH_PARENT (/var/tmp).
# Only committed work is cloned: commit first. MIRROR overrides the apt source's address; JOBS
# passes on to the build and the tests.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "scripts/fresh-machine.sh needs root: run it with sudo." >&2
  exit 2
fi
if [ $# -eq 0 ]; then
  set -- bash .ci/run
fi

# The first Debian address this machine's apt reads, in either form of its sources.
mirror="${MIRROR:-}"
if [ -z "$mirror" ]; then
  mirror="$(awk '/^URIs:/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list.d/*.sources \
    2>/dev/null || true)"
fi
if [ -z "$mirror" ]; then
  mirror="$(awk '$1 == "deb" && $0 !~ /security/ {for (i = 2; i <= NF; i++) if ($i ~ /:\/\//) {print $i; exit}}' \
    /etc/apt/sources.list 2>/dev/null || true)"
fi
mirror="${mirror:-http://deb.debian.org/debian}"

if ! command -v debootstrap >/dev/null; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap
fi

commit="$(git rev-parse HEAD)"
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "Uncommitted changes are not part of the check; it runs commit $commit." >&2
fi

root="$(mktemp -d "${FRESH_PARENT:-/var/tmp}/fresh-debian.XXXXXX")"
mounts=()
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount -l "${mounts[i]}" 2>/dev/null || true
  done
  # Only after every mount is gone, and never across into another file system.
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_into() {
  local target="$root$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}

start=$SECONDS
echo "Making a minimal Debian 12 root in $root from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log" >&2
  rm -f "$root.debootstrap.log"
  exit 1
}
rm -f "$root.debootstrap.log"
# The machine's own sources (updates and security besides the release), as a new install has.
if compgen -G "/etc/apt/sources.list.d/*.sources" >/dev/null; then
  cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
  : >"$root/etc/apt/sources.list"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

mount_into /proc -t proc proc
mount_into /sys -t sysfs sysfs
mount_into /dev --bind /dev
mount_into /dev/pts --bind /dev/pts
mount_into /dev/shm -t tmpfs tmpfs

git clone --quiet --no-hardlinks "$PWD" "$root/work/planetary"
git -C "$root/work/planetary" checkout --quiet --detach "$commit"

echo "Running '$*' on commit $commit in the fresh root"
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" ${JOBS:+JOBS="$JOBS"} \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /work/planetary && exec "$@"' run "$@" || status=$?

elapsed=$((SECONDS - start))
if [ "$status" -eq 0 ]; then
  echo "Fresh Debian 12: passed in $((elapsed / 60)) min $((elapsed % 60)) s (commit $commit)"
else
  echo "Fresh Debian 12: FAILED with status $status after $((elapsed / 60)) min $((elapsed % 60)) s (commit $commit)" >&2
fi
exit "$status"
