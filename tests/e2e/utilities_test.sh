# reindex and additems in a real terminal on the shipped food table: keys read one at a time without echo,
# an arrow key counting as one key (never as ESC), ESC changing nothing, the index rebuilt whole, new foods
# merged into free records and found by korvale afterwards.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat

# An arrow key is one key: it goes past the first prompt instead of quitting.
e2e_start reindex
e2e_wait_for "Press the  ESC  key to quit, any other key to continue..."
e2e_keys Up
e2e_wait_for "Press Any Key when FOOD ITEM TABLE is in default drive"
e2e_keys Enter
e2e_wait_for "Alldone..."
e2e_expect_exit 0
e2e_expect_terminal_restored
[ "$(wc -c < "$(e2e_file itemsptr.dat)")" -eq 18000 ] || e2e_fail "reindex did not write 3000 entries"
cmp -s <(od -An -v -tx1 -w6 "$(e2e_file itemsptr.dat)" | awk '{print $5 $6}' | sort) \
       <(od -An -v -tx1 -w6 "$2/data/itemsptr.dat" | awk '{print $5 $6}' | sort) ||
    e2e_fail "the rebuilt index does not name every record once"

# ESC at additems' first prompt changes nothing.
cp "$(e2e_file items.asc)" "$E2E_PRIVATE/items.before"
e2e_start additems
e2e_wait_for "Press the  ESC  key to quit, any other key to continue..."
e2e_keys Escape
e2e_wait_for "NOT Run"
e2e_wait_for "Alldone..."
e2e_expect_exit 0
cmp -s "$(e2e_file items.asc)" "$E2E_PRIVATE/items.before" || e2e_fail "ESC changed items.asc"

# Two new foods, one of them replacing the other's first version, merged from the current directory.
record() {
    printf '%-20s     %-4s %-9s %-4s %-4s %-4s %-4s %-4s %-4s %-4s %-4s %-4s %-4s %-4s %-2s   \r\n' "$@"
}
{
    record "ZUCCHINI BREAD" 1 slice 60 180 3 8 25 0 0 0 1.5 0 1.6 BR
    record "QUINOA PATTY" 1 each 70 150 6 5 20 0 0 0 1.2 .5 .4 BR
    record "ZUCCHINI BREAD" 1 slice 60 190 3 9 25 0 0 0 1.5 0 1.8 BR
} > "$(e2e_file items.new)"
e2e_start additems
e2e_wait_for "Press the  ESC  key to quit, any other key to continue..."
e2e_type "x"
e2e_wait_for "Enter the drive letter where the ITEMS.NEW file is"
e2e_type "c"
e2e_wait_for "Enter the drive letter where the FIT (ITEMS.ASC) is"
e2e_type "c"
e2e_wait_for "Alldone..."
e2e_expect_exit 0
e2e_expect_terminal_restored
e2e_expect_text 18 0 "Adding: ZUCCHINI BREAD"  # each record rewrites the progress line
[ "$(wc -c < "$(e2e_file items.asc)")" -eq 306000 ] || e2e_fail "items.asc changed size"
[ "$(grep -a -c 'ZUCCHINI BREAD' "$(e2e_file items.asc)")" -eq 1 ] || e2e_fail "ZUCCHINI BREAD not merged once"
grep -a -q '^ZUCCHINI BREAD  *1  *slice  *60  *190 ' "$(e2e_file items.asc)" ||
    e2e_fail "the second ZUCCHINI BREAD did not replace the first"
[ "$(grep -a -c '^~~~~' "$(e2e_file items.asc)")" -eq "$(( $(grep -a -c '^~~~~' "$2/data/items.asc") - 2 ))" ] ||
    e2e_fail "the new foods did not take two free records"

# korvale finds a merged food at once: the Tables screen is not needed, the index says where it is.
od -An -v -c -w6 "$(e2e_file itemsptr.dat)" | grep -q 'Z   U   C   C' || e2e_fail "the index has no ZUCC entry"
e2e_pass
