# korvale in a real terminal on the shipped food table: Monday's Breakfast planned and saved, Tuesday's
# Breakfast copied from the saved MONDAY with F6, then F9, F7 and the client handout printed: lpt1.prn holds
# the handout, TUESDAY.html its page with a chart for each meal.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc itemsext.asc
printf 'Green Street Dietetics\r\nTel. 555 0100\r\n' > "$E2E_WORK/practice.txt"

e2e_start_korvale
e2e_plan_diet_jane

# MONDAY: half a banana and two slices of bread for Breakfast.
e2e_new_document F2 Menu monday
e2e_pass_help "Use Cursor Keys to HIGHLIGHT Meal to Plan Next."
e2e_expect_text 2 14 "F6-Copy Meal"
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column, and"
e2e_type "bananas,raw"
e2e_keys Tab
e2e_wait_for "│BANANAS,RAW         │" 15
e2e_type ".5"
e2e_keys Down BTab
e2e_type "bread,wht"
e2e_keys Tab
e2e_wait_for "│BREAD,WHT           │" 16
e2e_type "2"
e2e_keys Tab
e2e_wait_for "│BREAD,WHT           │      2.0 │" 16
breakfast_actual=$(e2e_text_at 6 3 76)
e2e_keys Escape
e2e_wait_for "│Breakfast   Plan  │"
monday_breakfast=$(e2e_text_at 7 3 73)
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys F2
e2e_save_in_document_menu Menu MONDAY

# TUESDAY: its Breakfast copied from the saved MONDAY.
e2e_new_document F2 Menu tuesday
e2e_wait_for "Menu:     TUESDAY"
e2e_keys F6
e2e_wait_for "Copy into Breakfast the foods of:"
e2e_expect_text 11 18 "Menu: TUESDAY        Meal: AM Snack"
e2e_type "O"
e2e_wait_for "Type name of Menu to Copy from: "
e2e_type "monday"
e2e_keys Enter
e2e_wait_for "Menu: MONDAY         Meal: Breakfast"
e2e_keys Enter
e2e_wait_for "2 lines copied..." 24
e2e_wait_gone "Copy into Breakfast"
# TUESDAY's Breakfast adds up to MONDAY's.
e2e_expect_text 7 3 "$monday_breakfast"
e2e_keys Enter
e2e_wait_for "Menu: TUESDAY" 3
e2e_expect_text 15 3 "│BANANAS,RAW         │      0.5 │ medium  │"
e2e_expect_text 16 3 "│BREAD,WHT           │      2.0 │ slice   │"
e2e_expect_text 6 3 "$breakfast_actual"
e2e_keys Escape
e2e_wait_for "│Breakfast   Plan  │"

# F9, F7: the handout, on LPT1, and its page.
e2e_keys F9
e2e_wait_for "Printing on: LPT1"
e2e_expect_text 4 3 "║ Printing Menu TUESDAY"
e2e_expect_text 7 3 "║   Printing:    Report         F7 - to toggle"
e2e_keys F7
e2e_wait_for "Printing:    Handout"
# The first handout of the run asks the client's name on the box's row 9.
e2e_keys Enter
e2e_wait_for "F8 - to change" 9
e2e_type "Ann Smith"
e2e_keys Enter
e2e_wait_gone "Printing on:"
e2e_wait_for "Handout page written to TUESDAY.html and TUESDAY.csv" 24
e2e_expect_bells 0
report=$(e2e_file lpt1.prn)
page=$(e2e_file TUESDAY.html)
[ -f "$report" ] || e2e_fail "lpt1.prn was not written"
[ -f "$page" ] || e2e_fail "TUESDAY.html was not written"
head -n 2 "$report" | grep -q $'^Menu for TUESDAY  .* 20[0-9][0-9]\r$' || e2e_fail "the handout begins otherwise: $(head -n 3 "$report" | cat -A)"
grep -qxF $'Diet: JANE\r' "$report" || e2e_fail "no diet in the handout"
grep -qxF $'For: Ann Smith\r' "$report" || e2e_fail "no client's name in the handout"
grep -qxF $'Green Street Dietetics\r' "$report" || e2e_fail "no practice in the handout"
# Plain names; half a banana of 105 calories is 53 (52.5 rounded); two slices of bread of 74.2 are 148.
grep -qxF $'  Bananas, raw                            1/2 medium                53\r' "$report" || e2e_fail "no banana line: $(cat -A "$report")"
grep -qxF $'  Bread, white                            2 slices                 148\r' "$report" || e2e_fail "no bread line"
grep -q $'^  Calories: 201 (plan [0-9]*)   Carbohydrate: 40.9 g (plan [0-9.]* g)\r$' "$report" ||
    e2e_fail "no calories and carbohydrate of Breakfast: $(cat -A "$report")"
grep -qxF $'The day\r' "$report" || e2e_fail "no day's totals"
# The diet plans Breakfast, Lunch, Supper and Bedtime, and nothing for the snacks, which hold no food: a
# chart for each of the four, and the day's calories.
[ "$(grep -o 'class="chart meal"' "$page" | wc -l)" = 4 ] || e2e_fail "not four meal charts in the page"
grep -q '<td>Bananas, raw</td><td>1/2 medium</td><td class="n">53</td>' "$page" || e2e_fail "no banana row in the page"
# The day's sodium: half a banana (1 mg a banana) and two slices of bread (137 mg a slice).
grep -qE $'^  Sodium +275 mg ' "$report" || e2e_fail "no day's sodium: $(grep Sodium "$report" | cat -A)"
[ -f "$(e2e_file TUESDAY.csv)" ] || e2e_fail "TUESDAY.csv was not written"
grep -q 'data-value="1800"><title>Calories planned: 1800</title>' "$page" || e2e_fail "no day's calories in the page"
if grep -qiE '<script|https?:' "$page"; then e2e_fail "the page runs or fetches something"; fi

e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
while ! e2e_screen | grep -qF "EXIT:" && e2e_screen | grep -qF "changed.  Press ENTER"; do
    e2e_keys Escape
    sleep 0.3
done
e2e_expect_exit 0
e2e_pass
