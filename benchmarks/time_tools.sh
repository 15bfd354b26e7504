#!/usr/bin/env bash
# Times reindex and additems side by side with `LC_ALL=C sort -f` on the same names, as a ratio measured in one run.
# Usage: benchmarks/time_tools.sh [BUILD_DIR] [RUNS]
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(realpath -m "${1:-$source_dir/build-bench}")
runs=${2:-31}

if [[ ! -x $build_dir/reindex || ! -x $build_dir/additems ]]; then
    cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKORVALE_TESTS=OFF >/dev/null
    cmake --build "$build_dir" -j8 --target reindex additems >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Writes FOODS records named "CODE food N" (CODE three letters, numbered from FIRST), in an order shuffled
# with SEED (or in name order when SEED is 0), then FREE free records; every record ends CR LF.
make_table() {
    awk -v first="$1" -v foods="$2" -v free="$3" -v seed="$4" 'BEGIN {
        tail = "     1    cup        245  150  8.1  8.1 11.4  1.0                          MI   "
        for (i = 0; i < foods; ++i) order[i] = first + i
        if (seed) {
            srand(seed)
            for (i = foods - 1; i > 0; --i) {
                j = int(rand() * (i + 1)); t = order[i]; order[i] = order[j]; order[j] = t
            }
        }
        for (i = 0; i < foods; ++i) {
            n = order[i]
            code = sprintf("%c%c%c", 65 + int(n / 676) % 26, 65 + int(n / 26) % 26, 65 + n % 26)
            printf "%-20.20s%s\r\n", code " food " n, tail
        }
        for (i = 0; i < free; ++i) printf "%-20.20s%s\r\n", "~~~~", tail
    }'
}


# Runs "$@" once with standard input from the file KEYS and prints its elapsed time in microseconds.
time_once() {
    local keys=$1; shift
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" <"$keys" >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}

# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Times a utility against sort, the two taking turns RUNS times; SETUP runs before each utility run and
# is not timed. Prints one line: the medians in milliseconds and their ratio.
compare() {
    local label=$1 keys=$2 setup=$3; shift 3
    local tool_times=$work/tool.times sort_times=$work/sort.times
    : >"$tool_times"
    : >"$sort_times"
    for _ in $(seq "$runs"); do
        $setup
        time_once "$keys" "$build_dir/$label" >>"$tool_times"
        time_once /dev/null env LC_ALL=C sort -f "$@" >>"$sort_times"
    done
    local tool_us sort_us
    tool_us=$(median <"$tool_times")
    sort_us=$(median <"$sort_times")
    awk -v label="$label" -v what="$*" -v runs="$runs" -v t="$tool_us" -v s="$sort_us" 'BEGIN {
        printf "%-9s %6.2f ms   sort -f %-20s %6.2f ms   ratio %4.2fx   (medians of %d runs)\n",
               label, t / 1000, what, s / 1000, t / s, runs }'
}

# reindex: 3000 records, 2900 foods in shuffled order and 100 free records after them.
make_table 0 2900 100 7 >reindex.asc
printf '  ' >reindex.keys
reindex_setup() { cp reindex.asc items.asc; }
reindex_setup
compare reindex reindex.keys reindex_setup items.asc
[[ $(stat -c %s itemsptr.dat) -eq 18000 ]] || { echo "reindex did not write 18000 bytes" >&2; exit 1; }

# additems: a table of 2700 foods (shuffled) and 300 free records, its index made by reindex; items.new
# holds 300 foods, 150 replacing foods of the table and 150 new ones taking free records.
make_table 0 2700 300 11 >additems.asc
cp additems.asc items.asc
"$build_dir/reindex" <reindex.keys >/dev/null
cp itemsptr.dat additems.dat
{ make_table 1000 150 0 13; make_table 5000 150 0 17; } >items.new
printf ' aa' >additems.keys
additems_setup() { cp additems.asc items.asc; cp additems.dat itemsptr.dat; }
additems_setup
compare additems additems.keys additems_setup items.asc items.new
[[ $(stat -c %s itemsptr.dat) -eq 18000 ]] || { echo "additems did not write 18000 bytes" >&2; exit 1; }
[[ $(grep -a -c '^~~~~' items.asc) -eq 150 ]] || { echo "additems did not add 150 new foods" >&2; exit 1; }
