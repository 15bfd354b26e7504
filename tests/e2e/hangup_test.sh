# korvale in a real terminal that goes away: a hang-up with a changed diet and a changed menu keeps them
# as JANE.dt.save and LUNCH.mn.save beside their (unwritten) files and ends the program as the signal would, with the terminal given back; the next
# start names the kept file; SIGTERM with nothing changed keeps nothing and ends as the signal would.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc

e2e_start_korvale
e2e_begin_diet "jane"
e2e_type "41"
e2e_keys Enter
# On to a new menu, an apple for lunch.
e2e_keys F2
e2e_wait_for "N - to begin a New Menu"
e2e_type "N"
e2e_wait_for "Type name of Menu: "
e2e_type "lunch"
e2e_keys Enter
e2e_pass_help "Press any key to continue"
e2e_keys Down Down Enter
e2e_pass_help "Press any key to continue..."
e2e_type "APPLE"
e2e_keys Tab
e2e_wait_for "APPLES,RAW,W/SKIN"
e2e_type "2"
e2e_keys Enter
e2e_signal HUP
e2e_expect_exit 129
e2e_expect_terminal_restored
[ "$(wc -c < "$(e2e_file JANE.dt.save)")" = 182 ] || e2e_fail "JANE.dt.save is not a whole diet"
[ "$(od -An -tu1 -N1 "$(e2e_file JANE.dt.save)" | tr -d ' ')" = 41 ] || e2e_fail "JANE.dt.save does not hold age 41"
[ ! -e "$(e2e_file JANE.dt)" ] || e2e_fail "the hang-up wrote JANE.dt itself"
# Lunch (column 2) with line 0: the column, its last line, then the name and the quantity 2.0.
[ "$(wc -c < "$(e2e_file LUNCH.mn.save)")" = 26 ] || e2e_fail "LUNCH.mn.save is not the menu of one line"
grep -q "APPLES,RAW,W/SKIN" "$(e2e_file LUNCH.mn.save)" || e2e_fail "LUNCH.mn.save does not hold the apples"
[ ! -e "$(e2e_file LUNCH.mn)" ] || e2e_fail "the hang-up wrote LUNCH.mn itself"

e2e_start_korvale
e2e_expect_text 24 1 "Kept when the terminal went away: JANE.dt.save LUNCH.mn.save"
e2e_keys Escape
e2e_wait_gone "O - to retrieve an Old Diet"
e2e_keys Escape
e2e_expect_exit 0

# SIGTERM in the Diet document menu, nothing changed.
e2e_start_korvale
rm -f "$E2E_WORK"/*.save
e2e_type "N"
e2e_wait_for "Type name of Diet: "
e2e_keys Escape
e2e_wait_for "O - to retrieve an Old Diet"
e2e_signal TERM
e2e_expect_exit 143
e2e_expect_terminal_restored
[ -z "$(ls "$E2E_WORK" | grep "\.save$")" ] || e2e_fail "a document was kept with nothing changed"
e2e_pass
