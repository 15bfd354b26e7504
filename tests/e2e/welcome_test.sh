# korvale in a real terminal: the welcome screen as the user sees it, the Diet document menu after a key,
# refused keys ringing the bell, ESC closing the menu and then ending the program, the terminal given back;
# and the terminal front end around it: no terminal or an unknown one, other terminal types, the cursor's
# shapes, a pane too small, and ending signals.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Without a terminal the program says why it cannot run, and ends.
message=$(cd "$E2E_WORK" && "$E2E_BUILD/korvale" 2>&1 < /dev/null)
status=$?
[ $status != 0 ] || e2e_fail "korvale without a terminal ended with status 0"
case "$message" in "korvale needs a terminal"*) ;; *) e2e_fail "korvale without a terminal said: $message" ;; esac
E2E_TERM=no-such-terminal e2e_start korvale
e2e_wait_for "korvale needs a terminal that it knows: TERM=no-such-terminal"
e2e_expect_exit 1
e2e_expect_terminal_restored

e2e_start korvale

e2e_wait_for "Press Any Key to Continue"
e2e_expect_text 0 33 "K O R V A L E"
e2e_expect_text 6 28 "W E L C O M E   T O"
e2e_expect_text 8 31 "K O R V A L E"
e2e_expect_text 10 32 "Version 2.1"
e2e_expect_text 16 24 "╔═══════════════════════════╗"
e2e_expect_text 17 24 "║ Press Any Key to Continue ║"
e2e_expect_text 18 24 "╚═══════════════════════════╝"
e2e_expect_text 24 1 "Screen Display, Press: F5-BIOS/DIRECT   F6-Hercules"
e2e_expect_cursor hidden

# Colours: black on red title rows, yellow on blue body, red on light grey prompt and message rows.
e2e_expect_colours 0 0 80 0 4
e2e_expect_colours 1 0 80 0 4
for row in 2 6 8 10 16 17 18 22; do e2e_expect_colours $row 0 80 14 1; done
e2e_expect_colours 23 0 80 4 7
e2e_expect_colours 24 0 80 4 7

# Any key goes on to the Diet document menu under the key bar.
e2e_type "x"
e2e_wait_for "N - to begin a New Diet"
e2e_expect_text 1 0 "F1-Diet    F2-Menu    F3-Recipe  F4-Tables│ ESC-Exit   F9-Print   F10-Help"
e2e_expect_text 6 5 "Press:"
e2e_expect_text 10 5 "O - to retrieve an Old Diet"
e2e_expect_text 16 5 "ESC - to do nothing"
e2e_expect_colours 1 0 11 0 7     # the current choice, F1-Diet
e2e_expect_colours 1 11 31 14 1   # the other labels up to the separator
e2e_expect_colours 1 42 1 7 1     # the separator
e2e_expect_colours 1 77 3 0 4     # the end of the row keeps the title bar's colours
e2e_expect_colours 6 4 38 2 0     # the box: green on black
e2e_expect_bells 0

# The cursor shows where a name is typed, and goes again with the name entry.
e2e_type "n"
e2e_wait_for "Type name of Diet:"
e2e_expect_cursor 12 35
e2e_keys Escape
e2e_wait_gone "Type name of Diet:"
e2e_expect_cursor hidden
e2e_expect_bells 0

# Keys the menu refuses ring the bell and change nothing: Ctrl-C (a key like any other), an arrow, ENTER
# with no Diet loaded. Only changed cells are sent, so the terminal gets the bell and nothing else.
e2e_record_output
e2e_keys C-c
e2e_expect_bells 1
[ "$(e2e_output_hex)" = 07 ] || e2e_fail "a refused key sent more than the bell: $(e2e_output_hex)"
e2e_keys Down
e2e_expect_bells 2
e2e_keys Enter
e2e_expect_bells 3
e2e_expect_text 8 5 "N - to begin a New Diet"

# ESC closes the menu, leaving the main menu; a letter there is refused; ESC ends the program.
e2e_keys Escape
e2e_wait_gone "N - to begin a New Diet"
e2e_expect_text 1 0 "F1-Diet"
e2e_running || e2e_fail "ESC in the document menu ended the program"
e2e_type "q"
e2e_expect_bells 4
e2e_running || e2e_fail "a letter in the main menu ended the program"
e2e_keys Escape
e2e_expect_exit 0
e2e_expect_terminal_restored
e2e_wait_for "EXIT"
[ "$(e2e_cursor | cut -d' ' -f3)" = 1 ] || e2e_fail "the cursor stays hidden after the program"

# Other terminals: the 16 colours as the terminal has them (8 colours and bold for intense foregrounds),
# and without colours the looks of a monochrome adapter (light backgrounds reversed, intense bold).
# These terminals clear the ends of rows in their background colour, cells that capture-pane leaves out,
# so only written cells are looked at.
for case in "xterm-256color 14 1 -" "screen 6 1 b" "linux 6 1 b" "xterm-mono d d b"; do
    set -- $case
    E2E_TERM=$1 e2e_start korvale
    e2e_wait_for "Press Any Key to Continue"
    e2e_expect_text 17 24 "║ Press Any Key to Continue ║"
    e2e_expect_colours 17 24 29 "$2" "$3" "$4"
    if [ "$1" = xterm-mono ]; then
        e2e_expect_colours 24 1 51 d d r
        e2e_expect_colours 0 33 13 d d -
    else
        e2e_expect_colours 24 1 51 4 7 -
        e2e_expect_colours 0 33 13 0 4 -
    fi
    e2e_keys F1
    e2e_wait_for "N - to begin a New Diet"
    e2e_keys Escape
    e2e_wait_gone "N - to begin a New Diet"
    e2e_keys Escape
    e2e_expect_exit 0
    e2e_expect_terminal_restored
done

# Outside a UTF-8 locale the boxes are drawn with the terminal's line drawing set, which capture-pane gives
# as the letters that select its characters (l q k x m j), and the rest stays ASCII.
E2E_LANG=C e2e_start korvale
e2e_wait_for "Press Any Key to Continue"
e2e_expect_text 16 24 "lqqqqqqqqqqqqqqqqqqqqqqqqqqqk"
e2e_expect_text 17 24 "x Press Any Key to Continue x"
e2e_expect_text 18 24 "mqqqqqqqqqqqqqqqqqqqqqqqqqqqj"
e2e_expect_text 24 1 "Screen Display, Press: F5-BIOS/DIRECT   F6-Hercules"
e2e_expect_colours 17 24 29 14 1

# The cursor's shape, which the pane does not report, from what the program writes: the underline
# shape while a name is typed, the block of the insert mode after Ins in a field, and back.
e2e_start korvale
e2e_wait_for "Press Any Key to Continue"
e2e_record_output
e2e_type "x"
e2e_wait_for "N - to begin a New Diet"
e2e_type "n"
e2e_wait_for "Type name of Diet:"
e2e_expect_output '\033[3 q'
e2e_type "SHAPE"
e2e_keys Enter
e2e_wait_for "Press any key to continue"
e2e_keys Space
e2e_wait_gone "Press any key to continue"
e2e_clear_output
e2e_keys IC
e2e_expect_output '\033[1 q'
e2e_clear_output
e2e_keys IC
e2e_expect_output '\033[3 q'

# A pane smaller than 80 x 25 shows a notice instead of the screen, and keys typed meanwhile are not acted
# on; back at 80 x 25 the screen is drawn again whole.
e2e_start korvale
e2e_wait_for "Press Any Key to Continue"
e2e_resize 70 20
e2e_wait_for "Korvale needs a terminal of at least 80 x 25; this one is 70 x 20"
e2e_type "x"
e2e_resize 80 25
e2e_wait_for "Press Any Key to Continue"
e2e_expect_text 0 33 "K O R V A L E"
e2e_expect_text 24 1 "Screen Display, Press: F5-BIOS/DIRECT   F6-Hercules"
e2e_expect_colours 17 0 80 14 1
e2e_expect_colours 24 0 80 4 7
e2e_wait_gone "Korvale needs a terminal"

# Ended by a signal, the program still gives the terminal back, and dies of that signal (a fault signal
# may end in the sanitizer's report instead).
e2e_signal TERM
e2e_expect_exit 143
e2e_expect_terminal_restored
e2e_wait_for "EXIT"
for signal in HUP:129 INT:130 QUIT:131 SEGV:any; do
    e2e_start korvale
    e2e_wait_for "Press Any Key to Continue"
    e2e_signal "${signal%%:*}"
    status=${signal##*:}
    [ "$status" = any ] && status=
    e2e_expect_exit $status
    e2e_expect_terminal_restored
    [ "$(e2e_exit_status)" != 0 ] || e2e_fail "korvale ended well after SIG${signal%%:*}"
    e2e_wait_for "EXIT"
done
e2e_pass
