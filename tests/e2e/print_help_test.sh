# korvale in a real terminal: a diet computed and printed on LPT1, lpt1.prn then holding its report, CR LF
# line ends and all; F10 on the Diet and on the Menu screen opening the help text at their sections, ESC
# going back to the screen.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc
if [ -f "$E2E_SOURCE/data/help.txt" ]; then
    e2e_seed_shipped help.txt
else
    for i in $(seq 0 299); do printf 'Help line %03d\r\n' "$i"; done > "$(e2e_file help.txt)"
    echo "END OF HELP" >> "$(e2e_file help.txt)"
fi

e2e_start_korvale
# A woman of 30, 130 pounds, 64 inches, moderately active: 1800 kcal, then F7.
e2e_plan_diet_jane
e2e_wait_for "│Breakfast │     0.7│"
breakfast_on_screen=$(e2e_text_at 14 3 66)

e2e_keys F9
e2e_wait_for "Printing on: LPT1"
e2e_expect_text 4 3 "║ Printing Diet JANE"
e2e_keys F6
e2e_wait_for "Printing on: LPT2"
e2e_keys F6
e2e_wait_for "Printing on: LPT1"
e2e_keys Enter
e2e_wait_gone "Printing on:"
# Print goes back into the Diet screen as it was.
e2e_expect_text 14 3 "$breakfast_on_screen"
report=$(e2e_file lpt1.prn)
[ -f "$report" ] || e2e_fail "lpt1.prn was not written"
[ ! -e "$(e2e_file lpt2.prn)" ] || e2e_fail "lpt2.prn was written"
# The report begins with the diet's name and basis and the heading of its plan, every line ended CR LF.
printf '%s\r\n' "Diet JANE" $'\nBASIS\n' "AGE: 30  SEX: F  PREG: N  LACT: N  WEIGHT: 130  HEIGHT: 64" \
    "ACTIVITY: M  SUG CALS: 1800  ACT CALS: 0" $'\nDiet\n' \
    "   Meal     Milk    Vegtbl   Fruit    Bread     Meat     Fat" \
    " -------- -------- -------- -------- -------- -------- --------" > "$E2E_PRIVATE/head"
cmp -s "$E2E_PRIVATE/head" <(head -c "$(wc -c < "$E2E_PRIVATE/head")" "$report") ||
    e2e_fail "the report begins otherwise: $(head -c 400 "$report" | od -c)"
# Its Breakfast row holds the values the screen shows, each right-justified in 9, and a closing blank.
row=$(printf '%s' "$breakfast_on_screen" | awk -F'│' '{ printf "Breakfast"; for (i = 3; i <= 8; i++) printf "%9s", $i; printf " " }')
grep -qxF "$row"$'\r' "$report" || e2e_fail "no row \"$row\" in the report: $(cat -A "$report")"
grep -qxF $'   Meal   Protein    Fat    Carbohyd\r' "$report" || e2e_fail "no PFC table in the report"
[ "$(tail -c 3 "$report" | od -An -tx1 | tr -d ' ')" = "0a0d0a" ] || e2e_fail "the report does not end in LF CR LF"

# F10: the help text at the Diet section, found by its heading.
diet_line=$(grep -n '^DIET:' "$(e2e_file help.txt)" | cut -d: -f1)
section=$(sed -n "${diet_line}p" "$(e2e_file help.txt)" | tr -d '\r')
e2e_keys F10
e2e_wait_for "PgUp PgDn Home End to view, ESC to exit" 23
e2e_expect_text 4 5 "${section:0:65}"
e2e_expect_text 3 3 "╔"
e2e_keys NPage
e2e_expect_text 4 5 "$(sed -n "$((diet_line + 14))p" "$(e2e_file help.txt)" | tr -d '\r' | cut -c1-65)"
e2e_keys Escape
e2e_wait_gone "PgUp PgDn Home End to view"
e2e_expect_text 14 3 "$breakfast_on_screen"
e2e_expect_bells 0

# F2 and a new menu: F10 on the Menu screen opens at the Menu section, ESC goes back there.
e2e_new_document F2 Menu mon
e2e_pass_help "Press any key to continue"
e2e_wait_for "Menu:     MON"
e2e_keys F10
e2e_wait_for "PgUp PgDn Home End to view, ESC to exit" 23
menu_line=$(grep -n '^MENU:' "$(e2e_file help.txt)" | cut -d: -f1)
e2e_expect_text 4 5 "$(sed -n "${menu_line}p" "$(e2e_file help.txt)" | tr -d '\r' | cut -c1-65)"
e2e_keys Escape
e2e_wait_gone "PgUp PgDn Home End to view"
e2e_wait_for "Menu:     MON"
e2e_expect_bells 0

# Leave without saving.
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
# The diet was changed (the menu may be offered too).
e2e_wait_for "changed.  Press ENTER to save it"
while e2e_screen | grep -qF "changed.  Press ENTER to save it"; do
    e2e_keys Escape
    sleep 0.3
done
e2e_expect_exit 0
e2e_pass
