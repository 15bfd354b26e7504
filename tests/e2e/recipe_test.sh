# korvale in a real terminal on the shipped food table: a new recipe of whole milk, bread flour and eggs
# in 4 servings, its totals and calories per serving, saved as BATTER; on the Menu screen BATTER is a food
# of one serving; a second run loads the recipe with the same lines and totals.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat itemsext.asc

# Starts korvale (again) in the working directory, past the welcome screen and the Diet document menu.
start_korvale() {
    e2e_start_korvale
    e2e_keys Escape
    e2e_wait_gone "O - to retrieve an Old Diet"
}

# Two cups of milk (149 kcal), two cups of bread flour (495), two large eggs (71.5): 1431 kcal, 357 a
# serving; 0.962 + 0.962 Milk, 6.63 + 6.63 Bread, 0.9 + 0.9 Meat, 1.58 + 1.58 + 0.46 + 0.46 + 0.42 + 0.42 Fat.
expect_recipe() {
    e2e_expect_text 3 3 "Recipe: BATTER"
    e2e_expect_text 5 3 "│NONE        Plan    │        │        │        │        │        │        │"
    e2e_expect_text 6 3 "│            Recipe  │     1.9│        │        │    13.3│     1.8│     4.9│"
    e2e_expect_text 10 3 "│Cals  Total: 1431   /Serv: 357   #Srv: 4 │"
    e2e_expect_text 15 3 "│MILK,WHL            │      2.0 │ cup     │ 1   cup         │      149.0│"
    e2e_expect_text 16 3 "│FLOUR,WHEAT,BREAD   │      2.0 │ cup     │ 1   cup         │      495.0│"
    e2e_expect_text 17 3 "│EGG,WHL,RAW         │      2.0 │ large   │ 1   large       │       71.5│"
}

# A line: the name, TAB, the quantity, Down to the next line and SHIFT TAB back to its name.
enter_line() {
    e2e_type "$1"
    e2e_keys Tab
    e2e_type "$2"
    e2e_keys Down BTab
}

start_korvale
e2e_keys F3
e2e_wait_for "N - to begin a New Recipe"
e2e_type "N"
e2e_wait_for "Type name of Recipe: "
e2e_type "batter"
e2e_keys Enter
# No diet is loaded: the recipe is compared with nothing, and the number of servings is asked for.
e2e_wait_for "Press ENTER if ok"
e2e_expect_text 15 33 "F6: Number Servings = 1"
e2e_keys F6
e2e_wait_for "Number of Servings this recipe:"
e2e_type "4"
e2e_keys Enter
e2e_expect_text 15 33 "F6: Number Servings = 4"
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column"
enter_line "milk,whl" 2
enter_line "flour,wheat,bread" 2
e2e_type "egg,whl,raw"
e2e_keys Tab
e2e_type "2"
e2e_keys Enter
expect_recipe
e2e_expect_bells 0

# Saved from the recipe screen's own document menu: the file and the food of one serving.
e2e_keys F3
e2e_wait_for "S - to Save Recipe (BATTER)"
e2e_type "S"
e2e_wait_for "Type name of Recipe: BATTER"
e2e_keys Enter
# The food is asked for the name a client reads, the recipe's name offered.
e2e_wait_for "Plain name of the food: BATTER"
e2e_type "Pancake batter"
e2e_keys Enter
e2e_wait_for "Saved..." 24
# Its row of the side file: the plain name and the ten values of one serving, all known for these foods.
grep -a "^BATTER              |Pancake batter   " "$(e2e_file itemsext.asc)" | grep -qv unknown ||
    e2e_fail "itemsext.asc holds no plain name and values for BATTER"
[ "$(stat -c %s "$(e2e_file BATTER.rc)")" = 71 ] || e2e_fail "BATTER.rc is not 3 + 2 + 3 x 22 bytes"
grep -q "^BATTER                   1    Serving   215  357  15.2 7.5  55.7 0.5            3.3  0.4  1.2  BR" \
    "$(e2e_file items.asc)" || e2e_fail "items.asc holds no serving of BATTER"
e2e_keys Enter
e2e_wait_for "Press ENTER if ok"
e2e_keys Escape
e2e_wait_gone "Press ENTER if ok"

# On the Menu screen the recipe is a food: one serving of it for Breakfast.
e2e_keys F2
e2e_wait_for "N - to begin a New Menu"
e2e_type "N"
e2e_wait_for "Type name of Menu: "
e2e_type "day1"
e2e_keys Enter
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column"
e2e_type "batter"
e2e_keys Tab
e2e_type "1"
e2e_keys Enter
e2e_expect_text 15 3 "│BATTER              │      1.0 │ Serving │ 1   Serving     │      357.0│"
e2e_expect_text 6 3 "│            Actual  │     0.5│        │        │     3.3│     0.4│     1.2│"
e2e_expect_text 10 3 "│Calories    Plan: 0        Actual: 357   │"

# A second run loads the recipe: the same lines, servings and totals.
start_korvale
e2e_keys F3
e2e_wait_for "O - to retrieve an Old Recipe"
e2e_type "O"
e2e_wait_for "Type name of Recipe to Retrieve:"
e2e_type "batter"
e2e_keys Enter
e2e_wait_for "Press ENTER if ok"
e2e_expect_text 15 33 "F6: Number Servings = 4"
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column"
expect_recipe
e2e_expect_bells 0
e2e_pass
