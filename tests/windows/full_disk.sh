#!/bin/sh
# Runs the full-disk test of the Windows build (full_disk_test.cpp) with a small drive: a file
# system of 16 KB (tmpfs) mounted on a folder of the build tree and given to the wine prefix as
# drive Q: (a symbolic link in its dosdevices), unmounted again at the end.
#   full_disk.sh PREFIX FOLDER EMULATOR... PROGRAM [ARGUMENTS...]
# Mounting takes the privilege to mount (root, or CAP_SYS_ADMIN): where the system does not give
# it, the test is skipped (status 77) with the reason.
set -u
prefix=$1
folder=$2
shift 2

skip() {
  echo "skipped: $*"
  exit 77
}

[ -d "$prefix/dosdevices" ] || { echo "the wine prefix $prefix is not initialised" >&2; exit 1; }
mkdir -p "$folder"
if mountpoint -q "$folder"; then umount "$folder"; fi # left by a run that was killed
out=$(mount -t tmpfs -o size=16k,mode=0777 quelvar-disco-pequeno "$folder" 2>&1) ||
  skip "no small file system can be mounted here ($out)"
drive="$prefix/dosdevices/q:"
trap 'rm -f "$drive"; umount "$folder" 2>/dev/null || umount -l "$folder"' EXIT
trap 'exit 1' INT TERM
rm -f "$drive"
ln -s "$folder" "$drive"

QV_DISCO_PEQUENO='Q:\'
export QV_DISCO_PEQUENO
"$@"
