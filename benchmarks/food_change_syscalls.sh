#!/usr/bin/env bash
# Counts the system calls and the syncs of one change of a food (its calories; name and key kept) on the
# shipped table, as the item editor makes it: the median over the changes food_change_syscalls makes.
# Usage: benchmarks/food_change_syscalls.sh BUILD_DIR [CHANGES]
set -euo pipefail
build_dir=${1:?usage: $0 BUILD_DIR [CHANGES]}
changes=${2:-5}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
command -v strace >/dev/null || { echo "strace is needed (apt-get install -y strace)" >&2; exit 1; }
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT
ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o "$trace" "$build_dir/food_change_syscalls" "$source_dir/data" "$changes"
# Each change lies between two write(-1, "mark", 4) lines.
awk 'BEGIN { n = 0 }
    /write\(-1, "mark"/ { inside = !inside; if (!inside) { calls[n] = count; syncs[n] = synced; n++ } count = 0; synced = 0; next }
    inside { count++; if ($0 ~ /(fsync|fdatasync|sync_file_range|syncfs)\(/) synced++ }
    END {
        for (i = 0; i < n; i++) printf "change %d: %d system calls, %d syncs\n", i + 1, calls[i], syncs[i]
    }' "$trace"
awk 'BEGIN { n = 0 }
    /write\(-1, "mark"/ { inside = !inside; next }
    inside { sub(/^[0-9]+ +/, ""); sub(/\(.*/, ""); print }' "$trace" | sort | uniq -c | sort -rn |
    awk -v changes="$changes" '{ printf "  %-16s %6.1f a change\n", $2, $1 / changes }'
