# korvale in a real terminal with a printer that takes nothing: a print command that never ends is
# reported not ready after KORVALE_PRINT_TIMEOUT seconds and the work goes on; a FIFO nobody reads is not
# ready at once; a hang-up while the printer is waited for keeps the changed diet at once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc

# The diet JANE, new and changed, in the print box.
start_with_changed_diet() {
    e2e_start_korvale
    e2e_begin_diet "jane"
    e2e_type "41"
    e2e_keys Enter
    e2e_keys F9
    e2e_wait_for "Printing on: LPT1"
}

mkfifo "$(e2e_file printer.fifo)"
export KORVALE_LPT1='|exec sleep 30' KORVALE_LPT2=printer.fifo KORVALE_PRINT_TIMEOUT=2
start_with_changed_diet
e2e_keys Enter
e2e_wait_for "Printer not ready, press Any Key when ready..." 8
e2e_keys Escape
e2e_wait_gone "Printing on:"
e2e_wait_for "BASIS FOR DIET (Diet Name: JANE    )"

# LPT2, a FIFO that nobody reads: the check before printing says so without waiting.
e2e_keys F9
e2e_wait_for "Printing on: LPT1"
e2e_keys F6
e2e_wait_for "Printing on: LPT2"
e2e_keys Enter
e2e_wait_for "Printer not ready, press Any Key when ready..." 8
e2e_keys Escape
e2e_wait_gone "Printing on:"
e2e_keys Escape
e2e_wait_for "Press Fkey to proceed, ESC to EXIT..."
e2e_keys Escape
e2e_wait_for "Diet JANE changed."
e2e_keys Escape
e2e_expect_exit 0

# A wait of a minute, cut short by a hang-up: the diet is kept, and the program ends as the signal would.
export KORVALE_PRINT_TIMEOUT=60
start_with_changed_diet
e2e_keys Enter
sleep 1
e2e_running || e2e_fail "the program ended before the hang-up"
e2e_signal HUP
e2e_expect_exit 129
e2e_expect_terminal_restored
[ "$(wc -c < "$(e2e_file JANE.dt.save)")" = 182 ] || e2e_fail "JANE.dt.save is not a whole diet"
[ "$(od -An -tu1 -N1 "$(e2e_file JANE.dt.save)" | tr -d ' ')" = 41 ] || e2e_fail "JANE.dt.save does not hold age 41"
e2e_pass
