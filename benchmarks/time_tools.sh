#!/usr/bin/env bash
# Times reindex and additems on a food item table of 3000 records (2900 foods, 100 free records).
# Usage: benchmarks/time_tools.sh [BUILD_DIR] [RUNS]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build-bench}
runs=${2:-20}

if [[ ! -x $build_dir/reindex || ! -x $build_dir/additems ]]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKORVALE_TESTS=OFF >/dev/null
    cmake --build "$build_dir" -j8 --target reindex additems >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Columns 20-99 of every record: a cup of milk's values.
record_tail='     1    cup        245  150  8.1  8.1 11.4  1.0                          MI   '

# One record: the name in columns 0-19, fixed values in the other fields, CR LF.
make_record() {
    awk -v name="$1" -v tail="$record_tail" 'BEGIN { printf "%-20.20s%s\r\n", name, tail }'
}

# The foods in reverse order of their names, so that the sort has the most to do.
awk -v tail="$record_tail" 'BEGIN {
    for (i = 2899; i >= 0; --i) {
        code = sprintf("%c%c%c", 65 + int(i / 676) % 26, 65 + int(i / 26) % 26, 65 + i % 26)
        printf "%-20.20s%s\r\n", code " food " i, tail
    }
    for (i = 0; i < 100; ++i)
        printf "%-20.20s%s\r\n", "~~~~", tail
}' > items.asc
cp items.asc items.orig

# items.new: 50 foods of the table again and 50 new ones.
{
    for i in $(seq 0 49); do
        code=$(printf "\\x$(printf %x $((65 + i / 676 % 26)))\\x$(printf %x $((65 + i / 26 % 26)))\\x$(printf %x $((65 + i % 26)))")
        make_record "$code food $i"
    done
    for i in $(seq 0 49); do make_record "ZZ new food $i"; done
} > items.new

# Runs a tool RUNS times and prints the mean and best of its elapsed and processor time in milliseconds.
time_runs() {
    local label=$1 tool=$2 keys=$3
    local times=$work/times
    : > "$times"
    local TIMEFORMAT='%3R %3U %3S'
    for _ in $(seq "$runs"); do
        cp items.orig items.asc
        if [[ $tool == additems ]]; then "$build_dir/reindex" <<<"  " >/dev/null; fi
        { time "$build_dir/$tool" <<<"$keys" >/dev/null; } 2>>"$times"
    done
    awk -v label="$label" -v runs="$runs" '
        { real = $1 * 1000; cpu = ($2 + $3) * 1000; sum_real += real; sum_cpu += cpu
          if (NR == 1 || real < best_real) best_real = real
          if (NR == 1 || cpu < best_cpu) best_cpu = cpu }
        END { printf "%-9s %d runs: elapsed mean %5.1f ms, best %5.1f ms; processor mean %5.1f ms, best %5.1f ms\n",
                     label, runs, sum_real / NR, best_real, sum_cpu / NR, best_cpu }' "$times"
}

time_runs reindex reindex "  "
[[ $(stat -c %s itemsptr.dat) -eq 18000 ]] || { echo "reindex did not write 18000 bytes" >&2; exit 1; }
time_runs additems additems " aa"
[[ $(stat -c %s itemsptr.dat) -eq 18000 ]] || { echo "additems did not write 18000 bytes" >&2; exit 1; }
