# korvale in a real terminal that goes away: a hang-up with a changed diet and a changed menu keeps them
# as JANE.dt.save and LUNCH.mn.save beside their (unwritten) files and ends the program as the signal would, with the terminal given back; the next
# start names the kept file; SIGTERM with nothing changed keeps nothing and ends as the signal would; a
# second hang-up keeps its work as JANE.dt.save1; a crash or an abort still keeps the changed diet.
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

# The diet JANE, new and aged AGE, and then SIGNAL: the diet is kept under the next free name.
changed_diet_then() {
    local age=$1 signal=$2
    e2e_start_korvale
    e2e_begin_diet "jane"
    e2e_type "$age"
    e2e_keys Enter
    e2e_wait_for "│  $age │"
    e2e_signal "$signal"
    e2e_expect_exit
    e2e_expect_terminal_restored
    [ "$(e2e_exit_status)" != 0 ] || e2e_fail "korvale ended well after SIG$signal"
}
changed_diet_then 41 HUP
changed_diet_then 52 HUP
changed_diet_then 63 SEGV
changed_diet_then 74 ABRT
for kept in JANE.dt.save:41 JANE.dt.save1:52 JANE.dt.save2:63 JANE.dt.save3:74; do
    file=$(e2e_file "${kept%%:*}")
    [ "$(wc -c < "$file" 2>/dev/null)" = 182 ] || e2e_fail "${kept%%:*} is not a whole diet"
    [ "$(od -An -tu1 -N1 "$file" | tr -d ' ')" = "${kept##*:}" ] || e2e_fail "${kept%%:*} does not hold age ${kept##*:}"
done
[ ! -e "$(e2e_file JANE.dt)" ] || e2e_fail "a signal wrote JANE.dt itself"

# A hang-up while the diet's new name is typed in the save box: the diet is kept under the name typed.
rm -f "$E2E_WORK"/*.save*
e2e_start_korvale
e2e_begin_diet "jane"
e2e_type "41"
e2e_keys Enter
e2e_wait_for "│  41 │"
e2e_keys F1
e2e_wait_for "S - to Save Diet"
e2e_type "S"
e2e_wait_for "Type name of Diet: JANE"
e2e_keys Tab
e2e_type "bob"
e2e_wait_for "Type name of Diet: bob"
e2e_signal HUP
e2e_expect_exit 129
e2e_expect_terminal_restored
[ "$(od -An -tu1 -N1 "$(e2e_file BOB.dt.save)" | tr -d ' ')" = 41 ] || e2e_fail "BOB.dt.save does not hold age 41"
[ -z "$(ls "$E2E_WORK" | grep -v "^BOB.dt.save$" | grep "\.save")" ] || e2e_fail "the diet was kept under another name"
e2e_pass
