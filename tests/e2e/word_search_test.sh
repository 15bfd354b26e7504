# korvale in a real terminal on the shipped food table: SHIFT F8 finds "chicken breast" by its words on a
# Menu line, in a Recipe's item list and at the item editor's Locate, and the food taken fills the line
# with its values; without words.txt korvale says so at start and the search by beginnings still works.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc words.txt

# Starts korvale (again), past the welcome screen and the Diet document menu.
start_korvale() {
    e2e_start_korvale
    e2e_keys Escape
    e2e_wait_gone "O - to retrieve an Old Diet"
}

# SHIFT F8 with WORDS: the box (with MESSAGE on the message line, when given), the list, the first food
# highlighted, then ENTER takes it.
search_and_take_first() {
    e2e_keys S-F8
    e2e_wait_for "Type words of the food's name in any order" 23
    [ -z "${3:-}" ] || e2e_expect_text 24 1 "$3"
    e2e_type "$1"
    e2e_keys Enter
    e2e_wait_for "Food name           Measure Calories" 4
    e2e_expect_text 5 38 "$2"
    e2e_expect_colours 5 38 19 0 7
    e2e_keys Enter
    e2e_wait_gone "Food name           Measure Calories"
}

start_korvale
e2e_expect_text 24 1 "                                                                              "

# A new menu, Lunch: "chicken breast" is no name's beginning; SHIFT F8 finds it by its words.
e2e_new_document F2 Menu lunch
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_keys Down Down Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
e2e_expect_text 10 47 "F6 - Convert SHIFT F8 - By Words"
e2e_type "chicken breast"
e2e_keys Tab
e2e_wait_for "Item not found... (F8 similar names, SHIFT F8 search by words, F4 add to table)" 24
e2e_keys BTab
search_and_take_first "chicken breast" "CHICKEN,BRST,RSTD   oz          46.8"
e2e_expect_text 15 3 "│CHICKEN,BRST,RSTD   │          │ oz      │ 1   oz          │       46.8│"
e2e_keys Tab
e2e_type "3"
e2e_keys Enter
e2e_wait_for "Actual: 140" 10
e2e_expect_text 6 3 "│            Actual  │        │        │        │        │     3.8│        │"
# ESC in the box leaves the line as it was.
e2e_keys BTab S-F8
e2e_wait_for "Type words of the food's name in any order" 23
e2e_keys Escape
e2e_wait_gone "Type words of the food's name in any order"
e2e_expect_text 15 3 "│CHICKEN,BRST,RSTD   │      3.0 │ oz      │ 1   oz          │       46.8│"
e2e_keys Escape
e2e_wait_for "│Lunch       Plan  │"

# A new recipe: the same search in its item list.
e2e_new_document F3 Recipe stew
e2e_wait_for "Press ENTER if ok"
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column"
search_and_take_first "breast chicken" "CHICKEN,BRST,RSTD   oz          46.8"
e2e_expect_text 15 3 "│CHICKEN,BRST,RSTD   │          │ oz      │ 1   oz          │       46.8│"
e2e_keys Escape
e2e_wait_for "Press ENTER if ok"
e2e_keys Escape
e2e_wait_gone "Press ENTER if ok"

# The item editor: Locate, then SHIFT F8 from the words typed there.
e2e_keys F4
e2e_wait_for "F6 - To View/Modify Food Item TABLE"
e2e_keys F6
e2e_wait_for "Press any key to continue."
e2e_type " "
e2e_wait_for "100% BRAN"
e2e_keys F8
e2e_wait_for "Type item name (or beginning):"
e2e_expect_text 7 8 " SHIFT F8 searches by words "
e2e_type "chicken breast"
search_and_take_first "" "CHICKEN,BRST,RSTD   oz          46.8"
e2e_wait_gone "Type item name (or beginning):"
e2e_expect_text 8 3 "│CHICKEN,BRST,RSTD   │"
e2e_expect_cursor 8 4
e2e_expect_text 23 3 "Automatically Calculate Ex Unit when PFC changed?: YES (SHIFT F5 to Toggle)"
e2e_expect_bells 0
e2e_keys Escape
e2e_wait_gone "100% BRAN"

# Without words.txt: the message at start; words are then found by their beginnings.
rm "$(e2e_file words.txt)"
e2e_start korvale
e2e_wait_for "Press Any Key to Continue"
# The documents the first run leaves changed are kept as it ends; the next start names them instead.
rm -f "$(e2e_file LUNCH.mn.save)" "$(e2e_file STEW.rc.save)"
e2e_type "x"
e2e_wait_for "O - to retrieve an Old Diet"
e2e_expect_text 24 1 "words.txt is missing: words are found by their beginnings only"
e2e_keys Escape
e2e_wait_gone "O - to retrieve an Old Diet"
e2e_new_document F2 Menu supper
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
# The box says it again while its words are typed.
search_and_take_first "brst chick" "CHICKEN,BRST,RSTD   oz          46.8" \
    "words.txt is missing: words are found by their beginnings only"
e2e_expect_text 15 3 "│CHICKEN,BRST,RSTD   │          │ oz      │ 1   oz          │       46.8│"
e2e_expect_bells 0
e2e_pass
