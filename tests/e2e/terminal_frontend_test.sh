# korvale's terminal front end in a real terminal: a terminal that cannot move its cursor is refused; on a
# terminal of 80 x 24 the notice says what to do and ESC or Ctrl-C leaves, keeping changed work and giving
# the terminal back; keys typed ahead are answered with one frame, the screen the same as after the keys
# one at a time.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc

# TERM=dumb has no cursor addressing: refused as an unknown terminal is, before the screen is taken.
E2E_TERM=dumb e2e_start korvale
e2e_wait_for "korvale needs a terminal that can move its cursor: TERM=dumb cannot."
e2e_expect_exit 1
e2e_expect_terminal_restored

# Started on 80 x 24: the notice, and keys other than the two that leave change nothing.
E2E_ROWS=24 e2e_start korvale
e2e_expect_text 0 0 "Korvale needs a terminal of at least 80 x 25; this one is 80 x 24."
e2e_expect_text 1 0 "Enlarge the window to go on, or press ESC to leave Korvale."
e2e_expect_text 2 0 "Leaving keeps each changed document beside its file (NAME.dt.save and so on)."
e2e_type "q"
e2e_keys Enter
sleep 0.3
e2e_running || e2e_fail "a key other than ESC or Ctrl-C left at the notice"
e2e_expect_text 0 0 "Korvale needs a terminal of at least 80 x 25; this one is 80 x 24."
e2e_keys Escape
e2e_expect_exit 1
e2e_expect_terminal_restored
e2e_wait_for "korvale ended: the terminal was smaller than 80 x 25."

# A window made smaller with a diet changed: Ctrl-C at the notice keeps the diet as a hang-up does.
e2e_start_korvale
e2e_begin_diet "jane"
e2e_type "41"
e2e_keys Enter
e2e_resize 80 24
e2e_wait_for "Enlarge the window to go on, or press ESC to leave Korvale."
e2e_keys C-c
e2e_expect_exit 1
# The modes as before, but for the window's size (the first line).
diff <(sed 1d "$E2E_PRIVATE/stty.before") <(sed 1d "$E2E_PRIVATE/stty.after") >&2 ||
    e2e_fail "the terminal's modes were not restored (before < > after)"
[ "$(od -An -tu1 -N1 "$(e2e_file JANE.dt.save)" | tr -d ' ')" = 41 ] || e2e_fail "JANE.dt.save does not hold age 41"
[ ! -e "$(e2e_file JANE.dt)" ] || e2e_fail "leaving at the notice wrote JANE.dt itself"
rm -f "$E2E_WORK"/*.save

# Waits until the program has written nothing for a while.
settle() {
    local size=-1 now deadline=$((SECONDS + E2E_TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        sleep 0.3
        now=$(wc -c < "$E2E_PRIVATE/output")
        [ "$now" = "$size" ] && return 0
        size=$now
    done
    e2e_fail "the program kept writing for $E2E_TIMEOUT s"
}

writes() {
    awk '/^syscw:/ { print $2 }' "/proc/$(e2e_program_pid)/io"
}

# Six PgDn one at a time: six frames.
e2e_open_item_editor
e2e_record_output
for page in 1 2 3 4 5 6; do
    e2e_keys NPage
    settle
done
one_at_a_time=$(e2e_screen)
one_at_a_time_bytes=$(wc -c < "$E2E_PRIVATE/output")

# The same six in one write: the terminal gets one frame, the last screen.
e2e_open_item_editor
e2e_record_output
before=$(writes)
e2e_tmux send-keys -t "$E2E_SESSION" NPage NPage NPage NPage NPage NPage
settle
[ "$(e2e_screen)" = "$one_at_a_time" ] || e2e_fail "the keys typed ahead left another screen than one at a time"
[ $(($(writes) - before)) = 1 ] || e2e_fail "six keys typed ahead took $(($(writes) - before)) writes, not one frame"
bytes=$(wc -c < "$E2E_PRIVATE/output")
[ $((bytes * 10)) -le $((one_at_a_time_bytes * 4)) ] ||
    e2e_fail "six keys typed ahead sent $bytes bytes, one at a time $one_at_a_time_bytes"

# A key refused among keys typed ahead still rings once: PgDn and Down are refused by F8's name prompt, and
# ENTER with an empty name closes it. (Bells so close together reach tmux's count as one: the bytes tell.)
e2e_clear_output
e2e_tmux send-keys -t "$E2E_SESSION" F8 NPage Down Enter
e2e_wait_for "ACORNS,RAW" 8
settle
bells=$(od -An -tx1 -v "$E2E_PRIVATE/output" | tr -s ' ' '\n' | grep -c '^07$')
[ "$bells" = 2 ] || e2e_fail "two refused keys typed ahead rang $bells bells"
e2e_keys Escape
e2e_wait_gone "F8-Locate Item"
e2e_pass
