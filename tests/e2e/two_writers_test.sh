# Two programs changing the shipped food table: korvale A holds a recipe on screen while korvale B renames
# the first food to ZZRENAMED in the item editor and additems adds NEWFOODQ; A then saves the recipe as a
# food. Nothing either of them did is undone: table and index are in step, and ZZRENAMED, NEWFOODQ and the
# recipe are all found by their names. Then B holds the item editor while A saves again: A waits, saying
# so, and ESC gives the wait up with nothing changed; a hang-up during the wait ends A at once.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_seed_shipped items.asc itemsptr.dat alloctab.eu alloctab.pfc

# korvale B runs in a tmux server of its own beside A's.
B_SOCKET="$E2E_SOCKET_BASE-b"
b_tmux() { tmux -L "$B_SOCKET" "$@"; }
b_keys() {
    local key
    for key in "$@"; do
        b_tmux send-keys -t b "$key"
        case "$key" in Escape) sleep 0.06 ;; esac
    done
}
b_type() { b_tmux send-keys -t b -l "$1"; }
b_wait_for() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        b_tmux capture-pane -p -t b | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    b_tmux capture-pane -p -t b >&2
    e2e_fail "korvale B: \"$1\" did not appear"
}
# B's server ended, and its socket with it (a killed server leaves the socket behind).
b_stop() {
    local socket
    socket=$(b_tmux display -p '#{socket_path}' 2>/dev/null) || socket=""
    b_tmux kill-server 2>/dev/null || true
    if [ -n "$socket" ]; then rm -f "$socket"; fi
}
trap 'status=$?; b_stop; (exit $status); e2e_cleanup' EXIT

# Starts korvale B in the item editor, past its help box.
b_open_item_editor() {
    b_tmux -f /dev/null new-session -d -s b -x 80 -y 25 -c "$E2E_WORK" \
        "cd '$E2E_WORK' && LANG=C.UTF-8 '$E2E_BUILD/korvale'; sleep 100000"
    b_tmux set -g escape-time 10
    b_wait_for "Press Any Key to Continue"
    b_type "x"
    b_wait_for "O - to retrieve an Old Diet"
    b_keys Escape F4
    b_wait_for "F6 - To View/Modify Food Item TABLE"
    b_keys F6
    b_wait_for "Press any key to continue."
    b_type " "
    b_wait_for "Automatically Calculate Ex Unit"
}

# The index on disk names every record once, under its record's first four characters, in key order.
expect_index_in_step() {
    python3 - "$(e2e_file items.asc)" "$(e2e_file itemsptr.dat)" <<'PY' || e2e_fail "itemsptr.dat is out of step with items.asc"
import sys
table = open(sys.argv[1], 'rb').read()
index = open(sys.argv[2], 'rb').read()
fold = lambda key: bytes(c - 32 if 97 <= c <= 122 else c for c in key)
records = len(table) // 102
entries = [(index[i:i + 4], index[i + 4] | index[i + 5] << 8) for i in range(0, len(index) - 5, 6)]
while len(entries) > records and entries[-1] == (bytes(4), 0):
    entries.pop()
assert len(entries) == records, (len(entries), records)
assert sorted(n for _, n in entries) == list(range(records))
assert all(fold(key) == fold(table[n * 102:n * 102 + 4]) for key, n in entries)
assert all(fold(a[0]) <= fold(b[0]) for a, b in zip(entries, entries[1:]))
PY
}

# From A's recipe document menu back to the recipe, then saved over SALAD while B holds the table: A waits.
a_save_again_and_wait() {
    e2e_keys Enter
    e2e_wait_for "Press ENTER if ok"
    e2e_keys Enter
    e2e_wait_for "MILK,WHL"
    e2e_keys F3
    e2e_wait_for "S - to Save Recipe (SALAD)"
    e2e_type "S"
    e2e_wait_for "Type name of Recipe: SALAD"
    e2e_keys Enter
    e2e_wait_for "Recipe already exists, replace it (Y/N):" 24
    e2e_type "Y"
    e2e_wait_for "Plain name of the food: SALAD" 23
    e2e_keys Enter
    e2e_wait_for "Waiting for another program to finish with the food table (ESC gives up)..." 24
}

# A: a new recipe SALAD of one cup of whole milk, left on the recipe screen.
e2e_start_korvale
e2e_keys Escape
e2e_wait_gone "O - to retrieve an Old Diet"
e2e_keys F3
e2e_wait_for "N - to begin a New Recipe"
e2e_type "N"
e2e_wait_for "Type name of Recipe: "
e2e_type "salad"
e2e_keys Enter
e2e_wait_for "Press ENTER if ok"
e2e_keys Enter
e2e_pass_help "Enter Food Name in the Items Column"
e2e_type "milk,whl"
e2e_keys Tab
e2e_type "1"
e2e_keys Enter
e2e_wait_for "MILK,WHL"

# B renames the first food and leaves the editor; additems adds NEWFOODQ.
b_open_item_editor
b_type "ZZRENAMED"
b_keys Down
b_keys Escape
b_wait_for "F4-Tables"
b_stop
grep -aq '^ZZRENAMED ' "$(e2e_file items.asc)" || e2e_fail "B's rename is not in items.asc"
printf 'NEWFOODQ                 1    cup        100  50   1.0  1.0  10.0 0    0    1.0  0    0    0    FR   \r\n' \
    > "$(e2e_file items.new)"
(cd "$E2E_WORK" && printf ' aa' | "$E2E_BUILD/additems" > "$E2E_PRIVATE/additems.out") ||
    e2e_fail "additems failed: $(cat "$E2E_PRIVATE/additems.out")"
grep -aq '^NEWFOODQ ' "$(e2e_file items.asc)" || e2e_fail "additems did not add NEWFOODQ"

# A saves the recipe it still holds on screen.
e2e_keys F3
e2e_wait_for "S - to Save Recipe (SALAD)"
e2e_type "S"
e2e_wait_for "Type name of Recipe: SALAD"
e2e_keys Enter
e2e_wait_for "Plain name of the food: SALAD" 23
e2e_keys Enter
e2e_wait_for "Saved..." 24
for food in ZZRENAMED NEWFOODQ SALAD; do
    [ "$(grep -ac "^$food " "$(e2e_file items.asc)")" = 1 ] || e2e_fail "items.asc does not hold $food once"
done
expect_index_in_step

# B in the item editor holds the table: A's next save waits, says so, and ESC gives it up.
b_open_item_editor
cp "$(e2e_file items.asc)" "$E2E_PRIVATE/items.before"
a_save_again_and_wait
e2e_keys Escape
e2e_wait_for "The food table is in use by another program: nothing changed." 24
cmp -s "$E2E_PRIVATE/items.before" "$(e2e_file items.asc)" || e2e_fail "items.asc changed after ESC"

# A hang-up while A waits for the table is acted on at once, not when the wait ends a minute later.
a_save_again_and_wait
e2e_signal HUP
E2E_TIMEOUT=5 e2e_expect_exit
cmp -s "$E2E_PRIVATE/items.before" "$(e2e_file items.asc)" || e2e_fail "items.asc changed after the hang-up"
b_keys Escape
b_stop
e2e_pass
