# A food table of 4000 records, more than the shipped 3000: reindex indexes every record, and korvale's Menu
# screen finds the 3500th food (in the order of names) after reindex, and still after additems has revised it and added
# a food, the index keeping all 4000 entries.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped alloctab.eu alloctab.pfc

# 3990 foods in reverse order of their names, then 10 free records; every record ends CR LF.
awk 'BEGIN {
    tail = "     1    cup        245  150  8.1  8.1 11.4  1.0                          MI   "
    for (i = 3989; i >= 0; --i) {
        code = sprintf("%c%c%c", 65 + int(i / 676) % 26, 65 + int(i / 26) % 26, 65 + i % 26)
        printf "%-20.20s%s\r\n", code " FOOD " i, tail
    }
    for (i = 0; i < 10; ++i) printf "%-20.20s%s\r\n", "~~~~", tail
}' > "$(e2e_file items.asc)"
printf 'old' > "$(e2e_file itemsptr.dat)"
# The 3500th food in the order of names, beyond the 3000 entries an index used to hold: record 490.
far_food=$(sed -n 491p "$(e2e_file items.asc)" | cut -c1-20 | sed 's/ *$//')
[ "$far_food" = "FEP FOOD 3499" ] || e2e_fail "the table was not made as meant"

run_tool() {
    e2e_start "$1"
    e2e_wait_for "Press the  ESC  key to quit, any other key to continue..."
    shift
    local key
    for key in "$@"; do e2e_type "$key"; done
    e2e_wait_for "Alldone..."
    e2e_expect_exit 0
}

# Starts korvale, goes to a new menu's Lunch and types NAME into the first line's Items column.
find_on_menu() {
    e2e_start_korvale
    e2e_keys Escape
    e2e_wait_gone "O - to retrieve an Old Diet"
    e2e_keys F2
    e2e_wait_for "N - to begin a New Menu"
    e2e_type "N"
    e2e_wait_for "Type name of Menu: "
    e2e_type "big"
    e2e_keys Enter
    e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
    e2e_keys Enter
    e2e_pass_help "Enter Food Name in the Items Column, and"
    e2e_type "$1"
    e2e_keys Tab
    e2e_wait_for "$(printf '│%-20s│' "$1")"
    e2e_expect_text 15 35 "$2"
    e2e_expect_bells 0
}

run_tool reindex x x
[ "$(wc -c < "$(e2e_file itemsptr.dat)")" -eq 24000 ] || e2e_fail "reindex did not write 4000 entries"
find_on_menu "$far_food" "│ cup     │"

# additems revises the far food (its measure now a slice) and adds one new food into a free record.
record() { printf '%-20s     1    %-9s  245  150  8.1  8.1 11.4  1.0                          MI   \r\n' "$@"; }
{ record "$far_food" slice; record "ZZZ NEW FOOD" cup; } > "$(e2e_file items.new)"
run_tool additems x c c
[ "$(wc -c < "$(e2e_file itemsptr.dat)")" -eq 24000 ] || e2e_fail "additems did not write back 4000 entries"
[ "$(grep -a -c '^~~~~' "$(e2e_file items.asc)")" -eq 9 ] || e2e_fail "the new food did not take one free record"
find_on_menu "$far_food" "│ slice   │"
find_on_menu "ZZZ NEW FOOD" "│ cup     │"
e2e_pass
