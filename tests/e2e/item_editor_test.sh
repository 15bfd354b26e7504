# The food item table editor in a real terminal on the shipped food table: a new food typed over the first free
# record after F6, its exchange units computed from its PFC values as the cursor leaves it, the record and the
# index on disk when the editor is left for the Menu function, the food found there by its name, and found by
# its name again after reindex has rebuilt the index.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc

# Types TEXT into the field and goes to the next with TAB.
field() {
    e2e_type "$1"
    e2e_keys Tab
}

e2e_open_item_editor
free_before=$(grep -a -c '^~~~~' "$(e2e_file items.asc)")

# F6: the last foods, then the free records; the cursor starts five foods above the last one.
e2e_keys F6
e2e_wait_for "ZUCCHINI,ITAL,CND"
e2e_expect_text 13 3 "│ZUCCHINI,ITAL,CND   │"
e2e_expect_text 14 3 "│~~~~                │         │     │"
e2e_expect_cursor 8 4
e2e_keys Down Down Down Down Down Down
e2e_expect_cursor 14 4

# Name (with a food name's punctuation), measure, calories, grams, protein, fat, carbohydrate, typical serving,
# primary exchange unit.
field "QUORN, FILLET"
field "each"
field "80"
field "51"
field "11"
field "2"
field "4"
field "1"
e2e_type "me"
e2e_keys Down
e2e_expect_text 14 3 "│QUORN, FILLET       │EACH     │80   │51   │11   │2    │4    │1    │ME  │"
e2e_expect_cursor 15 71  # the same field, one food down

# The Ex Units screen shows what the computation made of it: 11 g of protein are 1.57 Meat units.
e2e_keys F5
e2e_wait_for "Press any key to continue."
e2e_expect_text 19 13 "║   MI(lk), VE(getable, FR(uit), BR(ead), ME(at), or FA(t)║"
e2e_type " "
e2e_wait_for "F5-Nutrients"
e2e_expect_text 14 3 "│QUORN, FILLET       │ME       │0    │0    │0    │0    │1.57 │0    │"
e2e_expect_bells 0

# F2 writes the page and the index and goes on to a new menu, where the food is found by its name.
e2e_keys F2
e2e_wait_for "N - to begin a New Menu"
e2e_type "N"
e2e_wait_for "Type name of Menu: "
e2e_type "quorn"
e2e_keys Enter
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
e2e_type "quorn"
e2e_keys Tab
e2e_wait_for "│QUORN, FILLET       │"
e2e_expect_bells 0
grep -a -q '^QUORN, FILLET        ' "$(e2e_file items.asc)" || e2e_fail "the new food is not in items.asc"
[ "$(wc -c < "$(e2e_file items.asc)")" -eq 306000 ] || e2e_fail "items.asc changed size"
[ "$(grep -a -c '^~~~~' "$(e2e_file items.asc)")" -eq $((free_before - 1)) ] || e2e_fail "the food did not take one free record"
od -An -v -c -w6 "$(e2e_file itemsptr.dat)" | grep -q 'Q   U   O   R' || e2e_fail "the index has no QUOR entry"

# reindex rebuilds the index from items.asc, and korvale finds the food by its name through it.
e2e_start reindex
e2e_wait_for "Press the  ESC  key to quit, any other key to continue..."
e2e_type "x"
e2e_wait_for "Press Any Key when FOOD ITEM TABLE is in default drive"
e2e_keys Enter
e2e_wait_for "Alldone..."
e2e_expect_exit 0

e2e_open_item_editor
e2e_keys F8
e2e_wait_for "Type item name (or beginning):"
e2e_type "quorn"
e2e_expect_text 6 37 "quorn"
e2e_keys Enter
e2e_wait_gone "Type item name (or beginning):"
e2e_expect_text 8 3 "│QUORN, FILLET       │EACH     │80   │51   │11   │2    │4    │1    │ME  │"
e2e_expect_cursor 8 4
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_expect_exit 0
e2e_pass
