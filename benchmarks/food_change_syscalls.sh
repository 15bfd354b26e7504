#!/usr/bin/env bash
# Counts the system calls and the syncs of one change of a food (its calories; name and key kept) on the
# shipped table, as the item editor makes it: each of the changes food_change_syscalls makes, up to the
# answer and after it. With "session", the changes are made as korvale's item editor makes them (the lock
# held around them, each answered before its syncs); without, as a change made alone (reindex, additems).
# Usage: benchmarks/food_change_syscalls.sh BUILD_DIR [CHANGES [session]]
set -euo pipefail
build_dir=${1:?usage: $0 BUILD_DIR [CHANGES [session]]}
changes=${2:-5}
mode=${3:-}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v strace >/dev/null || { echo "strace is needed (apt-get install -y strace)" >&2; exit 1; }
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o "$trace" "$build_dir/food_change_syscalls" "$source_dir/data" "$changes" $mode
# Each change: write(-1, "mark", ...) begins it, "answer" is where it is shown, "ended" is after its syncs.
awk 'function is_sync() { return $0 ~ /(fsync|fdatasync|sync_file_range|syncfs)\(/ }
    /write\(-1, "mark"/ { phase = 1; calls[1] = calls[2] = syncs[1] = syncs[2] = 0; next }
    /write\(-1, "answer"/ { phase = 2; next }
    /write\(-1, "ended"/ {
        n++
        printf "change %d: %d system calls, %d syncs (to the answer: %d calls, %d syncs; after it: %d, %d)\n",
            n, calls[1] + calls[2], syncs[1] + syncs[2], calls[1], syncs[1], calls[2], syncs[2]
        phase = 0; next
    }
    phase { calls[phase]++; if (is_sync()) syncs[phase]++ }' "$trace"
awk '/write\(-1, "mark"/ { inside = 1; next }
    /write\(-1, "answer"/ { next }
    /write\(-1, "ended"/ { inside = 0; next }
    inside { sub(/^[0-9]+ +/, ""); sub(/\(.*/, ""); print }' "$trace" | sort | uniq -c | sort -rn |
    awk -v changes="$changes" '{ printf "  %-16s %6.1f a change\n", $2, $1 / changes }'
