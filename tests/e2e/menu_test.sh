# korvale in a real terminal on the shipped food table: a diet computed at 1800 kcal, F2 to a new menu,
# Lunch planned with whole milk by the cup and cheddar converted from grams, its actual values and
# calories beside the plan, the menu and the diet saved; a second run loads both and shows the same
# lines and totals, each line with the food table's values.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat

# Lunch's plan at 1800 kcal over the built-in tables, and what the two lines add up to: 0.96 Milk from the
# milk; 2 x 1.01 Meat from the cheese; 1.58 + 2 x 1.27 Fat; 149 + 2 x 114 calories.
expect_lunch_screen() {
    e2e_expect_text 5 3 "│Lunch       Plan    │     0.7│     1.4│     1.3│     2.3│     2.6│     2.4│"
    e2e_expect_text 6 3 "│            Actual  │     1.0│        │        │        │     2.0│     4.1│"
    e2e_expect_text 10 3 "│Calories    Plan: 556      Actual: 377   │"
    e2e_expect_text 15 3 "│MILK,WHL            │      1.0 │ cup     │ 1   cup         │      149.0│"
    e2e_expect_text 16 3 "│CHEESE,CHEDDAR      │      2.0 │ oz      │ 1   oz          │      114.0│"
}

expect_meal_choice() {
    e2e_expect_text 10 3 "│Lunch       Plan  │     0.7│     1.4│     1.3│     2.3│     2.6│     2.4│"
    e2e_expect_text 11 3 "│            Actual│     1.0│        │        │        │     2.0│     4.1│"
    e2e_expect_text 19 3 "│            Actual│     1.0│        │        │        │     2.0│     4.1│"
    e2e_expect_text 21 4 "Calories     Plan: 1800    Actual: 377"
}

e2e_start_korvale
e2e_plan_diet_jane

# F2 from the Diet screen: the Menu document menu, a new menu, the meal choice screen.
e2e_new_document F2 Menu lunch
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_expect_text 2 0 "F5-PFC Units"
e2e_expect_text 4 3 " Menu:     LUNCH   │ Milk   │"
e2e_expect_colours 6 4 9 1 7
e2e_keys Down Down Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
e2e_expect_text 3 3 "Menu: LUNCH"
e2e_expect_text 2 0 "F5-Ex Units "

# Whole milk, one cup; cheddar, 56.5 grams converted into its ounces.
e2e_type "milk,whl"
e2e_keys Tab
e2e_wait_for "│MILK,WHL            │" 15
e2e_type "1"
e2e_keys Down BTab
e2e_type "CHEESE,CHEDDAR"
e2e_keys Tab F6
e2e_wait_for "Conversion from Measures:"
e2e_expect_text 6 54 "oz"
e2e_expect_text 7 54 "lbs"
e2e_expect_text 8 54 "grams"
e2e_type "grams"
e2e_keys Enter
e2e_wait_for "Enter quantity to convert:"
e2e_type "56.5"
e2e_keys Enter
e2e_wait_gone "Conversion from Measures:"
expect_lunch_screen
e2e_expect_bells 0

# Back on the meal choice screen with Lunch highlighted, then save the menu and the diet and leave.
e2e_keys Escape
expect_meal_choice
e2e_expect_colours 10 4 9 1 7
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys F2
e2e_save_in_document_menu Menu LUNCH
e2e_keys F1
e2e_save_in_document_menu Diet JANE
e2e_keys Escape
e2e_expect_exit 0
menu_file=$(e2e_file LUNCH.mn)
[ -f "$menu_file" ] || e2e_fail "LUNCH.mn was not written"
# One column block, Lunch (2) with last line 1: 4 + 2 x 22 bytes.
[ "$(stat -c %s "$menu_file")" = 48 ] || e2e_fail "LUNCH.mn holds $(stat -c %s "$menu_file") bytes, not 48"

# A second run loads the diet and the menu: the same lines and totals.
e2e_start_korvale
e2e_type "O"
e2e_wait_for "Type name of Diet to Retrieve: "
e2e_type "JANE"
e2e_keys Enter
e2e_pass_help "Use TAB/Cursor Keys to Enter/Modify BASIS FOR DIET."
e2e_keys F2
e2e_wait_for "O - to retrieve an Old Menu"
e2e_type "O"
e2e_wait_for "Type name of Menu to Retrieve: "
e2e_type "LUNCH"
e2e_keys Enter
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
expect_meal_choice
e2e_keys Down Down Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
expect_lunch_screen
e2e_keys Escape
e2e_wait_for "│Lunch       Plan  │"
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_expect_exit 0
e2e_pass
