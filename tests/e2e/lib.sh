# End-to-end harness: runs a built Korvale program in a private tmux server, types at it and reads its screen.
#
# A test script is run as `bash script BUILD_DIR SOURCE_DIR` and does:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"                          # private tmux server, fresh working directory, cleanup on exit
#   e2e_seed_shipped items.asc itemsptr.dat # files of data/ (or e2e_seed PATH [NAME] for any file)
#   e2e_start korvale                      # BUILD_DIR/korvale in an 80 x 25 pane (E2E_TERM=... for another TERM,
#                                          # E2E_COLUMNS=... E2E_ROWS=... for another size)
#   e2e_start_korvale                      # the same, past the welcome screen to the Diet document menu
#   e2e_begin_diet JANE                    # there: a new diet JANE, past the Diet screen's help box
#   e2e_open_item_editor                   # korvale (again) in the food item table editor, past its help box
#   e2e_wait_for "Press Any Key"           # polls the screen until the text is there (fails after a timeout)
#   e2e_keys Enter                         # tmux key names: F1..F12 S-F5 BTab C-Home C-End C-PPage C-NPage
#                                          # PPage NPage IC DC BSpace Escape Enter Tab Up Down Left Right C-c ...
#   e2e_type "APPLE"                       # literal text
#   e2e_expect_text 8 31 "K O R V A L E"   # text at row, column
#   e2e_expect_colours 0 0 80 0 4          # row, column, length, PC foreground, PC background [, flags]
#   e2e_expect_bells 1                     # bells rung so far (waits for them)
#   e2e_expect_exit 0                      # the program ended with this status
#   e2e_expect_terminal_restored           # the pane's terminal modes are as before the program
#   e2e_pass
#
# Also: e2e_wait_gone TEXT, e2e_pass_help TEXT (waits for it, a space, waits until it has gone), e2e_screen, e2e_row ROW, e2e_text_at ROW COLUMN LENGTH, e2e_colours_at ROW COLUMN,
# e2e_cursor / e2e_expect_cursor ROW COLUMN (or hidden), e2e_bells, e2e_running, e2e_exit_status,
# e2e_resize WIDTH HEIGHT, e2e_signal NAME, e2e_record_output / e2e_expect_output BYTES / e2e_output_hex,
# e2e_file NAME (a path in the working directory), e2e_fail MESSAGE. E2E_TIMEOUT (seconds, 10) bounds
# every wait; the expectations wait too, for output still on its way.
#
# Every failure prints what it expected and the captured screen. Rows and columns count from 0.
# Bells rung in the same instant (one write) reach tmux as one; a program's bells, one per refused key, do not.

E2E_TIMEOUT=${E2E_TIMEOUT:-10}

e2e_init() {
    E2E_BUILD=$(cd "${1:?build directory}" && pwd)
    E2E_SOURCE=$(cd "${2:?source directory}" && pwd)
    E2E_NAME=$(basename "${0%.sh}")
    E2E_SOCKET_BASE="korvale-e2e-$E2E_NAME-$$-$RANDOM"
    E2E_SOCKET=$E2E_SOCKET_BASE
    E2E_STARTS=0
    E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/korvale-$E2E_NAME.XXXXXX")
    E2E_PRIVATE="$E2E_WORK/.e2e"
    mkdir -p "$E2E_PRIVATE"
    E2E_SESSION=e2e
    E2E_STARTED=0
    command -v tmux >/dev/null || { echo "e2e: tmux is not installed" >&2; exit 1; }
    # The harness counts characters, not bytes, in what it reads from the screen.
    export LC_ALL=C.UTF-8
    trap e2e_cleanup EXIT
    trap 'exit 130' INT TERM HUP
}

e2e_tmux() {
    tmux -L "$E2E_SOCKET" "$@"
}

e2e_cleanup() {
    local status=$?
    if [ "$E2E_STARTED" = 1 ]; then
        e2e_tmux kill-server 2>/dev/null
        # The server leaves its socket behind.
        if [ -n "${E2E_SOCKET_PATH:-}" ]; then rm -f "$E2E_SOCKET_PATH"; fi
    fi
    if [ "$status" = 0 ]; then rm -rf "$E2E_WORK"; else echo "e2e: working directory kept: $E2E_WORK" >&2; fi
}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [ "$E2E_STARTED" = 1 ]; then
        echo "---- screen ----" >&2
        e2e_tmux capture-pane -p -t "$E2E_SESSION" 2>/dev/null | awk '{ printf "%2d|%s\n", NR - 1, $0 }' >&2
        echo "---- cursor (x y visible): $(e2e_cursor 2>/dev/null)" >&2
    fi
    exit 1
}

e2e_pass() {
    echo "PASS: $E2E_NAME"
    exit 0
}

# Copies a file into the working directory, as NAME or under its own name.
e2e_seed() {
    local source=$1 name=${2:-$(basename "$1")}
    cp "$source" "$E2E_WORK/$name" || e2e_fail "cannot seed $source"
}

# Copies shipped data files (data/NAME of the source tree) into the working directory.
e2e_seed_shipped() {
    local name
    for name in "$@"; do e2e_seed "$E2E_SOURCE/data/$name" "$name"; done
}

# Starts PROGRAM (a program of BUILD_DIR, or a path) with ARGS in an 80 x 25 pane (or E2E_COLUMNS x E2E_ROWS),
# in the working directory, with LANG=C.UTF-8 (or E2E_LANG) and the TERM tmux gives (tmux-256color) or E2E_TERM. The pane's terminal modes are
# recorded before and after the program; the pane stays when the program ends. Starting again ends the
# program before (the working directory stays as it is).
e2e_start() {
    local program=$1
    shift
    case "$program" in /*) ;; *) program="$E2E_BUILD/$program" ;; esac
    [ -x "$program" ] || e2e_fail "$program is not built"
    local runner="$E2E_PRIVATE/run.sh"
    {
        echo "cd '$E2E_WORK' || exit 1"
        if [ -n "${E2E_TERM:-}" ]; then echo "export TERM='$E2E_TERM'"; fi
        echo "export LANG='${E2E_LANG:-C.UTF-8}'"
        echo "unset LC_ALL"
        echo "stty -a > '$E2E_PRIVATE/stty.before'"
        printf '%q' "$program"
        for argument in "$@"; do printf ' %q' "$argument"; done
        echo
        echo "echo \"EXIT:\$?\" > '$E2E_PRIVATE/exit'"
        echo "stty -a > '$E2E_PRIVATE/stty.after'"
        echo "echo EXIT"
        echo "exec sleep 100000"
    } > "$runner"
    # Each start has a server of its own: one that is still going away cannot be mistaken for the new one.
    if [ "$E2E_STARTED" = 1 ]; then
        e2e_tmux kill-server 2>/dev/null
        if [ -n "${E2E_SOCKET_PATH:-}" ]; then rm -f "$E2E_SOCKET_PATH"; fi
    fi
    E2E_STARTS=$((E2E_STARTS + 1))
    E2E_SOCKET="$E2E_SOCKET_BASE-$E2E_STARTS"
    rm -f "$E2E_PRIVATE/exit" "$E2E_PRIVATE/stty.before" "$E2E_PRIVATE/stty.after"
    : > "$E2E_PRIVATE/bells"
    E2E_STARTED=1
    # The options come before the session, so that the program starts in a pane of its final size (the
    # status line off) with the bell hook in place.
    e2e_tmux -f /dev/null start-server \; \
        set -g escape-time 10 \; set -g status off \; set -g bell-action any \; set -g visual-bell off \; \
        set -g monitor-bell on \; set -g remain-on-exit on \; \
        set-hook -g alert-bell "run-shell 'echo bell >> $E2E_PRIVATE/bells'" \; \
        new-session -d -s "$E2E_SESSION" -x "${E2E_COLUMNS:-80}" -y "${E2E_ROWS:-25}" -c "$E2E_WORK" "bash '$runner'" ||
        e2e_fail "tmux did not start"
    E2E_SOCKET_PATH=$(e2e_tmux display -p '#{socket_path}')
}

# Starts korvale (again) and goes past the welcome screen to the Diet document menu.
e2e_start_korvale() {
    e2e_start korvale
    e2e_wait_for "Press Any Key to Continue"
    e2e_type "x"
    e2e_wait_for "O - to retrieve an Old Diet"
}

# In the Diet document menu: begins a new diet named NAME and goes past the Diet screen's help box.
e2e_begin_diet() {
    e2e_type "N"
    e2e_wait_for "Type name of Diet: "
    e2e_type "$1"
    e2e_keys Enter
    e2e_pass_help "Press any key to continue"
}

# Starts korvale (again) and goes from the main menu through Tables into the item editor, past its help box.
e2e_open_item_editor() {
    e2e_start_korvale
    e2e_keys Escape
    e2e_wait_gone "O - to retrieve an Old Diet"
    e2e_keys F4
    e2e_wait_for "F6 - To View/Modify Food Item TABLE"
    e2e_keys F6
    e2e_wait_for "Press any key to continue."
    e2e_expect_text 11 13 "║   Use cursor/TAB keys to move around table.  Make       ║"
    e2e_type " "
    e2e_wait_for "100% BRAN"
    e2e_expect_text 23 3 "Automatically Calculate Ex Unit when PFC changed?: YES (SHIFT F5 to Toggle)"
}

# In the document menu of KIND (Diet, Menu, Recipe) holding NAME: saves it under its name and leaves the menu
# with ESC.
e2e_save_in_document_menu() {
    local kind=$1 name=$2
    e2e_wait_for "S - to Save $kind ($name)"
    e2e_type "S"
    e2e_wait_for "Type name of $kind: $name"
    e2e_keys Enter
    e2e_wait_for "Saved..." 24
    e2e_keys Escape
    e2e_wait_gone "S - to Save $kind"
}

# In the document menu of KIND (Diet, Menu, Recipe): N and NAME, a new document of that name.
e2e_new_document() {
    local kind=$1 name=$2
    e2e_wait_for "N - to begin a New $kind"
    e2e_type "N"
    e2e_wait_for "Type name of $kind: "
    e2e_type "$name"
    e2e_keys Enter
}

# Sends keys by their tmux names, one send-keys each so that every key reaches the program on its own.
# After Escape the harness pauses longer than the program's escape time (20 ms), as a typist would: an ESC
# followed at once by "O" or "[" and more is what a function key or an arrow sends.
e2e_keys() {
    local key
    for key in "$@"; do
        e2e_tmux send-keys -t "$E2E_SESSION" "$key" || e2e_fail "cannot send key $key"
        case "$key" in Escape | Escape\ * | C-\[) sleep 0.06 ;; esac
    done
}

# Types TEXT literally.
e2e_type() {
    e2e_tmux send-keys -t "$E2E_SESSION" -l "$1" || e2e_fail "cannot type $1"
}

# The screen as text, one line per row (trailing blanks kept).
e2e_screen() {
    e2e_tmux capture-pane -p -N -t "$E2E_SESSION"
}

# Row ROW of the screen.
e2e_row() {
    e2e_screen | sed -n "$(($1 + 1))p"
}

# LENGTH characters of the screen from ROW, COLUMN.
e2e_text_at() {
    local line
    line=$(e2e_row "$1")
    printf '%s\n' "${line:$2:$3}"
}

# Waits until TEXT is on the screen (at ROW when given).
e2e_wait_for() {
    local text=$1 row=${2:-} deadline=$((SECONDS + E2E_TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        if [ -n "$row" ]; then
            e2e_row "$row" | grep -qF -- "$text" && return 0
        else
            e2e_screen | grep -qF -- "$text" && return 0
        fi
        sleep 0.05
    done
    e2e_fail "\"$text\" did not appear${row:+ on row $row} within $E2E_TIMEOUT s"
}

# Waits until TEXT is no longer on the screen.
e2e_wait_gone() {
    local text=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    while [ $SECONDS -le $deadline ]; do
        e2e_screen | grep -qF -- "$text" || return 0
        sleep 0.05
    done
    e2e_fail "\"$text\" did not go within $E2E_TIMEOUT s"
}

# Waits for TEXT (a help box's or a notice's), presses the space bar and waits until TEXT has gone.
e2e_pass_help() {
    e2e_wait_for "$1"
    e2e_type " "
    e2e_wait_gone "$1"
}

# Waits until TEXT stands at ROW, COLUMN; fails when it does not come. (The expectations wait, as the
# program's output may still be on its way when an earlier text has appeared.)
e2e_expect_text() {
    local row=$1 column=$2 text=$3 deadline=$((SECONDS + E2E_TIMEOUT))
    local found
    while :; do
        found=$(e2e_text_at "$row" "$column" "${#text}")
        [ "$found" = "$text" ] && return 0
        [ $SECONDS -le $deadline ] || break
        sleep 0.05
    done
    e2e_fail "row $row column $column: expected \"$text\", found \"$found\""
}

# The colours of each cell as the pane shows them, one line per cell: "ROW COLUMN FG BG FLAGS", where FG and
# BG are PC colours (0-15; "d" for the terminal's default) and FLAGS holds b (bold), r (reverse),
# u (underline) or "-". The pane's SGR sequences are emitted only where they change, so the whole pane is read.
e2e_cell_colours() {
    e2e_tmux capture-pane -p -e -N -t "$E2E_SESSION" | e2e_read_colours
}

# The 256-colour entries the front end shows the 16 PC colours with (the nearest of the cube and the greys).
E2E_PC_OF_ENTRY=([16]=0 [19]=1 [34]=2 [37]=3 [124]=4 [127]=5 [130]=6 [248]=7 [240]=8 [63]=9 [83]=10 [87]=11
                 [203]=12 [207]=13 [227]=14 [231]=15)

# The PC colour of ANSI colour N (red and blue swapped).
e2e_pc_of_ansi() {
    echo $(((($1 & 1) << 2) | ($1 & 2) | (($1 & 4) >> 2) | ($1 & 8)))
}

# Reads capture-pane -e output on standard input: the SGR state is carried from cell to cell and row to row.
e2e_read_colours() {
    local fg=d bg=d bold= reverse= underline= row=0 line
    local sgr_pattern=$'^\e\\[([0-9;:]*)m' other_pattern=$'^\e(\\[[0-9;:?]*[@-~]|.)'
    while IFS= read -r line; do
        local column=0 i=0 length=${#line}
        while [ $i -lt $length ]; do
            local character=${line:i:1}
            if [ "$character" != $'\e' ]; then
                local flags=$bold$reverse$underline
                echo "$row $column $fg $bg ${flags:--}"
                column=$((column + 1))
                i=$((i + 1))
                continue
            fi
            local rest=${line:i}
            if [[ $rest =~ $sgr_pattern ]]; then
                i=$((i + ${#BASH_REMATCH[0]}))
                local IFS=';:'
                local -a params=(${BASH_REMATCH[1]:-0})
                unset IFS
                local k=0
                while [ $k -lt ${#params[@]} ]; do
                    local p=$((10#${params[k]:-0}))
                    case $p in
                        0) fg=d bg=d bold= reverse= underline= ;;
                        1) bold=b ;;
                        22) bold= ;;
                        4) underline=u ;;
                        24) underline= ;;
                        7) reverse=r ;;
                        27) reverse= ;;
                        3[0-7]) fg=$(e2e_pc_of_ansi $((p - 30))) ;;
                        9[0-7]) fg=$(e2e_pc_of_ansi $((p - 90 + 8))) ;;
                        4[0-7]) bg=$(e2e_pc_of_ansi $((p - 40))) ;;
                        10[0-7]) bg=$(e2e_pc_of_ansi $((p - 100 + 8))) ;;
                        39) fg=d ;;
                        49) bg=d ;;
                        38 | 48)
                            local value=x
                            if [ "${params[k + 1]}" = 5 ]; then
                                local entry=$((10#${params[k + 2]:-0}))
                                if [ $entry -lt 16 ]; then value=$(e2e_pc_of_ansi $entry); else value=${E2E_PC_OF_ENTRY[entry]:-x$entry}; fi
                                k=$((k + 2))
                            elif [ "${params[k + 1]}" = 2 ]; then
                                value=rgb
                                k=$((k + 4))
                            fi
                            if [ $p = 38 ]; then fg=$value; else bg=$value; fi
                            ;;
                    esac
                    k=$((k + 1))
                done
            elif [[ $rest =~ $other_pattern ]]; then
                i=$((i + ${#BASH_REMATCH[0]}))
            else
                i=$((i + 1))
            fi
        done
        row=$((row + 1))
    done
}


# The colours of one cell: "FG BG FLAGS".
e2e_colours_at() {
    e2e_cell_colours | awk -v r="$1" -v c="$2" '$1 == r && $2 == c && !found { print $3, $4, $5; found = 1 }'
}

# Fails unless LENGTH cells from ROW, COLUMN show PC foreground FG on PC background BG ("d": the terminal's
# default), and when FLAGS is given, those video attributes ("b", "r", "u" in that order, or "-").
e2e_expect_colours() {
    local row=$1 column=$2 length=$3 fg=$4 bg=$5 flags=${6:-}
    local wrong deadline=$((SECONDS + E2E_TIMEOUT))
    while :; do
        wrong=$(e2e_cell_colours | awk -v r="$row" -v c="$column" -v n="$length" -v fg="$fg" -v bg="$bg" -v flags="$flags" '
            $1 == r && $2 >= c && $2 < c + n {
                seen++
                if (($3 != fg || $4 != bg || (flags != "" && $5 != flags)) && wrong == "")
                    wrong = "column " $2 ": " $3 " on " $4 " " $5
            }
            END {
                if (wrong != "") print wrong
                else if (seen < n) print "only " seen + 0 " of the cells are on the screen"
            }')
        [ -z "$wrong" ] && return 0
        [ $SECONDS -le $deadline ] || break
        sleep 0.05
    done
    e2e_fail "row $row columns $column-$((column + length - 1)): expected colour $fg on $bg ${flags}, $wrong"
}

# The cursor: "X Y VISIBLE" (VISIBLE 1 or 0).
e2e_cursor() {
    e2e_tmux display -p -t "$E2E_SESSION" '#{cursor_x} #{cursor_y} #{cursor_flag}'
}

# Waits until the cursor is visible at ROW, COLUMN (or hidden, for "hidden"); fails when it does not get there.
e2e_expect_cursor() {
    local want deadline=$((SECONDS + E2E_TIMEOUT)) cursor
    if [ "$1" = hidden ]; then want=hidden; else want="${2:-} $1 1"; fi
    while :; do
        cursor=$(e2e_cursor)
        if [ "$want" = hidden ]; then [ "${cursor##* }" = 0 ] && return 0; else [ "$cursor" = "$want" ] && return 0; fi
        [ $SECONDS -le $deadline ] || break
        sleep 0.05
    done
    if [ "$want" = hidden ]; then e2e_fail "the cursor should be hidden: x y visible = $cursor"; fi
    e2e_fail "the cursor should be at row $1 column $2, visible: found x y visible = $cursor"
}

# Bells rung so far.
e2e_bells() {
    grep -c bell "$E2E_PRIVATE/bells" 2>/dev/null || true
}

# Waits until COUNT bells have rung, and fails when there are more (or they do not come).
e2e_expect_bells() {
    local count=$1 deadline=$((SECONDS + E2E_TIMEOUT)) rung
    while [ $SECONDS -le $deadline ]; do
        rung=$(e2e_bells)
        if [ "$rung" -gt "$count" ]; then e2e_fail "expected $count bells, $rung rang"; fi
        if [ "$rung" = "$count" ]; then break; fi
        sleep 0.05
    done
    # A bell still on its way through tmux would come within this settling time.
    sleep 0.2
    rung=$(e2e_bells)
    [ "$rung" = "$count" ] || e2e_fail "expected $count bells, $rung rang"
}

# Waits until the program has ended; fails unless its exit status is STATUS (when given).
e2e_expect_exit() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    while [ ! -s "$E2E_PRIVATE/stty.after" ] && [ $SECONDS -le $deadline ]; do sleep 0.05; done
    [ -s "$E2E_PRIVATE/exit" ] || e2e_fail "the program did not end within $E2E_TIMEOUT s"
    local status
    status=$(sed 's/^EXIT://' "$E2E_PRIVATE/exit")
    if [ -n "${1:-}" ] && [ "$status" != "$1" ]; then e2e_fail "the program ended with status $status, expected $1"; fi
}

# The exit status of the program that has ended (empty while it runs).
e2e_exit_status() {
    if [ -s "$E2E_PRIVATE/exit" ]; then sed 's/^EXIT://' "$E2E_PRIVATE/exit"; fi
}

# Whether the program is still running.
e2e_running() {
    [ ! -s "$E2E_PRIVATE/exit" ]
}

# Fails unless the pane's terminal modes after the program are those from before it.
e2e_expect_terminal_restored() {
    e2e_expect_exit
    diff "$E2E_PRIVATE/stty.before" "$E2E_PRIVATE/stty.after" >&2 ||
        e2e_fail "the terminal's modes were not restored (before < > after)"
}

# Records from now on the bytes the program writes to its terminal (what tmux's screen does not keep,
# such as the cursor's shape).
e2e_record_output() {
    : > "$E2E_PRIVATE/output"
    e2e_tmux pipe-pane -o -t "$E2E_SESSION" "cat >> '$E2E_PRIVATE/output'" || e2e_fail "cannot record the output"
}

# Waits until the recorded output holds BYTES (written as for printf %b, e.g. '\033[1 q').
e2e_expect_output() {
    local bytes deadline=$((SECONDS + E2E_TIMEOUT))
    bytes=$(printf '%b' "$1")
    while [ $SECONDS -le $deadline ]; do
        grep -qF -- "$bytes" "$E2E_PRIVATE/output" 2>/dev/null && return 0
        sleep 0.05
    done
    e2e_fail "the program did not write $1"
}

# The output recorded so far, as hexadecimal bytes ("07" for a lone bell).
e2e_output_hex() {
    od -An -tx1 "$E2E_PRIVATE/output" | tr -d ' \n'
}

# Forgets the output recorded so far.
e2e_clear_output() {
    : > "$E2E_PRIVATE/output"
}

# The process id of the running program (the child of the pane's shell).
e2e_program_pid() {
    local shell_pid
    shell_pid=$(e2e_tmux display -p -t "$E2E_SESSION" '#{pane_pid}')
    if command -v pgrep >/dev/null; then
        pgrep -P "$shell_pid" | head -n 1
    else
        tr ' ' '\n' < "/proc/$shell_pid/task/$shell_pid/children" | head -n 1
    fi
}

# Sends signal SIGNAL (a name such as TERM) to the running program.
e2e_signal() {
    local pid
    pid=$(e2e_program_pid)
    [ -n "$pid" ] || e2e_fail "no program is running to signal"
    kill -s "$1" "$pid" || e2e_fail "cannot send $1 to $pid"
}

# Resizes the pane's window.
e2e_resize() {
    e2e_tmux resize-window -t "$E2E_SESSION" -x "$1" -y "$2" || e2e_fail "cannot resize to $1 x $2"
}

# The path of a file in the program's working directory.
e2e_file() {
    echo "$E2E_WORK/$1"
}
