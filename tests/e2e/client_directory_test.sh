# An installed korvale started in a directory without a food table offers the data files installed with it:
# Y copies those the directory lacks and keeps those it has, N leaves it as it is, Ctrl-C ends the program;
# a directory with a food table, the built program and a run without a terminal are not asked.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
# Wide enough for the directories named on a row of their own.
export E2E_COLUMNS=200

prefix=$(mktemp -d "${TMPDIR:-/tmp}/korvale-client-prefix.XXXXXX")
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$E2E_BUILD" --prefix "$prefix" >"$prefix/install.log" 2>&1 || e2e_fail "cmake --install failed"
installed="$prefix/bin/korvale"
shipped="$prefix/share/korvale"
work_files() { (cd "$E2E_WORK" && ls -A | grep -v '^\.e2e$' | tr '\n' ' '); }
empty_work() { (cd "$E2E_WORK" && ls -A | grep -v '^\.e2e$' | xargs -r rm -rf); }
shipped_names=$(cd "$shipped" && ls | tr '\n' ' ')

# Y: every shipped file copied, byte for byte, and the program goes on to its first screen.
e2e_start "$installed"
e2e_wait_for "Korvale: this directory has no food table (items.asc):" 0
e2e_wait_for "  $E2E_WORK" 1
e2e_wait_for "  $shipped" 3
e2e_wait_for "Copy them (Y/N)?"
offered=$(e2e_screen | sed -n '/can be copied into it:/,/Copy them/p')
for name in $shipped_names; do
    printf '%s\n' "$offered" | grep -q -- " $name\( \|$\)" || e2e_fail "$name is not offered: $offered"
done
printf '%s\n' "$offered" | awk 'length > 80 { exit 1 }' || e2e_fail "the offer runs past 80 columns: $offered"
[ -z "$(work_files)" ] || e2e_fail "files were copied before the answer: $(work_files)"
e2e_type "x"
e2e_expect_bells 1
e2e_type "y"
e2e_wait_for "Press Any Key to Continue"
[ "$(work_files)" = "$shipped_names" ] || e2e_fail "copied: $(work_files); shipped: $shipped_names"
for name in $shipped_names; do cmp -s "$shipped/$name" "$(e2e_file "$name")" || e2e_fail "$name is not the shipped file"; done
e2e_type "x"
e2e_wait_for "O - to retrieve an Old Diet"

# A directory with its food table now: no question.
e2e_start "$installed"
e2e_wait_for "Press Any Key to Continue"
e2e_screen | grep -q "food table" && e2e_fail "a directory with a food table was asked"

# N: nothing copied, and the program goes on as it always has.
empty_work
e2e_start "$installed"
e2e_wait_for "Copy them (Y/N)?"
e2e_type "n"
e2e_wait_for "Press Any Key to Continue"
[ -z "$(work_files)" ] || e2e_fail "N copied files: $(work_files)"

# Some files there: they are named, kept as they are, and the others copied.
empty_work
printf 'MY OWN HELP\r\n' > "$(e2e_file HELP.TXT)"
cp "$E2E_SOURCE/tests/e2e/lib.sh" "$(e2e_file alloctab.eu)"
mkdir "$(e2e_file words.txt)"
e2e_start "$installed"
e2e_wait_for "Those it has are kept as they are:"
e2e_wait_for "Copy them (Y/N)?"
kept=$(e2e_screen | sed -n '/kept as they are:/,/Copy them/p')
printf '%s\n' "$kept" | grep -q "^  alloctab.eu help.txt words.txt *$" || e2e_fail "the files kept are not named: $kept"
e2e_screen | sed -n '/can be copied into it:/,/kept as they are/p' | grep -q " alloctab.pfc .*items.asc" ||
    e2e_fail "the files to copy are not named: $(e2e_screen)"
e2e_type "Y"
e2e_wait_for "Press Any Key to Continue"
[ "$(cat "$(e2e_file HELP.TXT)")" = "$(printf 'MY OWN HELP\r')" ] || e2e_fail "HELP.TXT was written over"
[ -e "$(e2e_file help.txt)" ] && e2e_fail "help.txt was copied beside HELP.TXT"
cmp -s "$E2E_SOURCE/tests/e2e/lib.sh" "$(e2e_file alloctab.eu)" || e2e_fail "alloctab.eu was written over"
[ -d "$(e2e_file words.txt)" ] || e2e_fail "the directory words.txt was replaced"
for name in alloctab.pfc items.asc itemsptr.dat; do
    cmp -s "$shipped/$name" "$(e2e_file "$name")" || e2e_fail "$name was not copied"
done

# Ctrl-C at the question ends the program with the terminal as it was, and copies nothing.
empty_work
e2e_start "$installed"
e2e_wait_for "Copy them (Y/N)?"
e2e_keys C-c
e2e_expect_exit 1
e2e_expect_terminal_restored
[ -z "$(work_files)" ] || e2e_fail "Ctrl-C copied files: $(work_files)"

# Without a terminal there is no question and nothing is copied; nor for the program of the build
# directory, which has no installed data beside it.
(cd "$E2E_WORK" && "$installed" </dev/null >"$E2E_PRIVATE/no-terminal.out" 2>&1) || true
grep -q "food table" "$E2E_PRIVATE/no-terminal.out" && e2e_fail "asked without a terminal"
[ -z "$(work_files)" ] || e2e_fail "files copied without a terminal: $(work_files)"
e2e_start korvale
e2e_wait_for "Press Any Key to Continue"
[ -z "$(work_files)" ] || e2e_fail "the built program copied files: $(work_files)"

e2e_pass
