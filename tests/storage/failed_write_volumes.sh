#!/usr/bin/env bash
# Runs the library's failed-write tests that need a full disk and a read-only folder, each on a
# small tmpfs volume mounted in a private mount namespace (as root, or as a user where user
# namespaces are allowed). Exits 77, counted as skipped, where no volume can be mounted.
#
#   failed_write_volumes.sh <cv_tests_storage>

set -u
tests_binary="$1"

if [[ "${CV_INSIDE_VOLUMES:-}" != 1 ]]; then
    if ! command -v unshare >/dev/null; then
        echo "unshare is missing"; exit 77
    fi
    if [[ $(id -u) == 0 ]]; then namespaces=(-m); else namespaces=(-r -m); fi
    CV_INSIDE_VOLUMES=1 exec unshare "${namespaces[@]}" --propagation private bash "$0" "$@" || exit 77
fi

full=$(mktemp -d)
read_only=$(mktemp -d)
trap 'umount "$full" "$read_only" 2>/dev/null; rmdir "$full" "$read_only"' EXIT

mount -t tmpfs -o size=256k tmpfs "$full" || { echo "cannot mount a volume here"; exit 77; }
mount -t tmpfs -o size=256k tmpfs "$read_only" || exit 77

library="$read_only/KALVEN/ChordVelvanePlugin"
mkdir -p "$library"
printf '<?xml version="1.0" encoding="UTF-8"?>\r\n\r\n<SequenceDataList>\r\n  <SequenceData Name="Kept" Creation="1" PageSize="1"/>\r\n</SequenceDataList>\r\n' > "$library/sequencer.xml"
mount -o remount,ro "$read_only" || exit 77

output=$(CV_FULL_VOLUME="$full" CV_READ_ONLY_VOLUME="$read_only" "$tests_binary" \
    --gtest_filter='LibraryWriteFailures.OnAFullDisk*:LibraryWriteFailures.InAReadOnlyFolder*' 2>&1)
status=$?
echo "$output"
if grep -q "SKIPPED \]" <<<"$output"; then
    echo "a volume test skipped although its volume was mounted"
    exit 1
fi
exit "$status"
