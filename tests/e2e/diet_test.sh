# korvale in a real terminal: a new diet for a woman of 30, its suggested calories as she becomes pregnant
# and lactating, F7 filling the plan, the diet saved under its name, and the same diet loaded by a second
# run of korvale in the same directory, with the same values on screen and the same 182 bytes on disk.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The Diet screen's help box, shown on the first entry of a run.
pass_diet_help() {
    e2e_wait_for "Press any key to continue"
    e2e_expect_text 15 14 "   Use TAB/Cursor Keys to Enter/Modify BASIS FOR DIET. "
    e2e_type " "
    e2e_wait_gone "Press any key to continue"
}

expect_basis_and_plan() {
    e2e_expect_text 4 3 "│                         BASIS FOR DIET (Diet Name: JANE    )            │"
    e2e_expect_text 9 6 "30"
    e2e_expect_text 9 11 "F"
    e2e_expect_text 8 19 "Y"
    e2e_expect_text 9 19 "Y"
    e2e_expect_text 9 27 "130"
    e2e_expect_text 9 36 " 64"
    e2e_expect_text 8 44 "M"
    e2e_expect_text 8 70 " 2600"
    # 2600 kcal over the built-in tables: Breakfast Milk 2600 x 3 / 80 = 97 hundredths, Bread 2600 x 9 / 70 = 334.
    e2e_expect_text 14 3 "│Breakfast │     1.0│     1.0│     1.9│     3.3│"
    e2e_expect_text 21 3 "│Total     │     3.2│     5.2│     6.5│    11.1│"
}

e2e_start_korvale
e2e_type "N"
e2e_wait_for "Type name of Diet: "
e2e_type "jane"
e2e_keys Enter
pass_diet_help
e2e_expect_text 3 3 "┌─────────────────────────────────────────────────────────────────────────┐"
e2e_expect_text 11 3 "           ┌────────┬────────┬────────┬────────┬────────┬────────┐F5-Display"
e2e_expect_colours 3 3 75 14 1

# Age, Sex, (Pregnant, Lactating), Weight, Height, Activity: the suggestion follows every field.
e2e_type_basis_jane
e2e_expect_bells 0
e2e_keys BTab BTab BTab BTab BTab
e2e_type "y"; e2e_keys Tab
e2e_wait_for "Suggested:   2100" 8
e2e_type "y"; e2e_keys Tab
e2e_wait_for "Suggested:   2600" 8
e2e_expect_text 8 19 "Y"
e2e_expect_text 9 11 "F"

e2e_keys F7
e2e_wait_for "│Breakfast │     1.0│"
expect_basis_and_plan
# Neither allocation file is there: the built-in tables are used and the last missing one is named.
e2e_expect_text 24 1 "Can't find alloctab.eu"

# Save it under its name from the document menu, then leave korvale.
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys F1
e2e_save_in_document_menu Diet JANE
e2e_keys Escape
e2e_expect_exit 0
diet_file=$(e2e_file JANE.dt)
[ -f "$diet_file" ] || e2e_fail "JANE.dt was not written"
[ "$(stat -c %s "$diet_file")" = 182 ] || e2e_fail "JANE.dt holds $(stat -c %s "$diet_file") bytes, not 182"
saved=$(od -An -tx1 -v "$diet_file")
# Age 30, sex F, pregnant Y, lactating Y, weight 130, height 64, activity M, suggested 2600, no own figure.
basis=$(od -An -tx1 -v -N14 "$diet_file" | tr -s ' ')
[ "$basis" = " 1e 00 46 59 59 82 00 40 00 4d 28 0a 00 00" ] || e2e_fail "the basis bytes are$basis"

# A second run in the same directory loads it.
e2e_start_korvale
e2e_type "O"
e2e_wait_for "Type name of Diet to Retrieve: "
e2e_type "JANE"
e2e_keys Enter
pass_diet_help
expect_basis_and_plan
e2e_keys F5
e2e_wait_for "Protein│  Fat   │Carbohyd"
e2e_expect_text 14 3 "│     Breakfast     │    39.0│    26.0│    97.5│"
e2e_keys F5
e2e_wait_for "│ Milk   │ Vegtbl │"
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_expect_exit 0
[ "$(od -An -tx1 -v "$diet_file")" = "$saved" ] || e2e_fail "JANE.dt changed by loading and viewing it"
e2e_pass
