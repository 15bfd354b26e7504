# korvale in a real terminal on the shipped data: a menu saved with its diet loaded remembers it; a second
# run loads the menu alone and its diet comes with it, the list shows the pair, and F7 shows the week.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat itemsext.asc

e2e_start_korvale
e2e_plan_diet_jane
e2e_keys F1
e2e_save_in_document_menu Diet JANE
e2e_new_document F2 Menu tuesday
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_expect_text 2 14 "F6-Copy Meal  F7-Week"
e2e_keys Down Down Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
e2e_type "milk,whl"
e2e_keys Tab
e2e_wait_for "│MILK,WHL            │" 15
e2e_type "1"
e2e_keys Enter Escape
e2e_wait_for "│Lunch       Plan  │"
e2e_keys F2
e2e_save_in_document_menu Menu TUESDAY
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_expect_exit 0
[ "$(cat "$(e2e_file menudiet.txt)")" = "$(printf 'TUESDAY JANE\r')" ] ||
    e2e_fail "menudiet.txt does not pair TUESDAY with JANE: $(cat -A "$(e2e_file menudiet.txt)")"

# A second run: no diet loaded, the menu retrieved; its diet comes with it.
e2e_start_korvale
e2e_keys Escape
e2e_wait_gone "O - to retrieve an Old Diet"
e2e_keys F2
e2e_wait_for "L - to see a List of old Menu"
e2e_type "L"
e2e_wait_for "TUESDAY  JANE"
e2e_keys Enter
e2e_type "O"
e2e_wait_for "Type name of Menu to Retrieve: "
e2e_type "TUESDAY"
e2e_keys Enter
e2e_wait_for "Diet loaded with its menu: JANE" 24
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_expect_text 21 4 "Calories     Plan: 1800    Actual: 149"
e2e_expect_text 10 3 "│Lunch       Plan  │     0.7│     1.4│     1.3│     2.3│     2.6│     2.4│"

# The week: the one day of JANE, marked, against the plan of the day.
e2e_keys F7
e2e_wait_for "Week of diet JANE: 1 menu, 1 marked"
e2e_expect_text 6 1 "*TUESDAY"
e2e_expect_text 15 2 "Avg of 1"
e2e_keys Escape
e2e_wait_for "│Lunch       Plan  │"
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_expect_exit 0
e2e_pass
