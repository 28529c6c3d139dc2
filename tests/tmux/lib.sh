# Shared helpers for the terminal tests: one private tmux server per test
# (its socket in the test's temp folder), an 80x25 pane running a plain shell
# (dash, which never touches the terminal's mode itself) in that folder, keys
# sent to it, and polling for a screen state with a timeout.
#
# Usage (from a test script):
#   . "$(dirname "$0")/lib.sh"
#   tt_init <test name> <bin dir>    # cd's into the test's temp folder
#   tt_start                         # the pane, its shell at a prompt
#   tt_line '"$BIN/ratecalc"; echo EXIT=$?'
#   wait_for '^EXIT=0$' 10
#
# Screens with colours (tt_screen_e, tt_row_e, wait_for_e) show every SGR
# sequence ESC [ n m as <n>, so "<91>98" is 98 in light red.

set -u
export LC_ALL=C.UTF-8

TT_TIMEOUT=${TT_TIMEOUT:-15}   # seconds a screen state may take to show
TT_TARGET=main

# Prints the pane, then ends the test as failed.
tt_fail() {
    echo "FAIL: $*" >&2
    echo "--- screen ---" >&2
    tt_screen_e >&2 || true
    echo "--------------" >&2
    exit 1
}

tt_cleanup() {
    tmux -S "$TT_SOCK" kill-server 2>/dev/null
    cd / && rm -rf "$TT_ROOT"
}

tt_init() {
    TT_NAME=$1
    BIN=$(cd "$2" && pwd) || { echo "no bin dir: $2" >&2; exit 1; }
    # The test's own tmux server lives beside the working folder TT_DIR, so
    # the folder holds only what the test and the programs put there.
    TT_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/tt_${TT_NAME}.XXXXXX")
    TT_SOCK=$TT_ROOT/tmux.sock
    TT_DIR=$TT_ROOT/work
    trap tt_cleanup EXIT
    trap 'exit 1' INT TERM HUP
    mkdir "$TT_DIR" || exit 1
    cd "$TT_DIR" || exit 1
}

tt_tmux() { tmux -S "$TT_SOCK" "$@"; }

TT_COLUMNS=${TT_COLUMNS:-80}   # the pane's size, 80x25 unless a test sets it
TT_ROWS=${TT_ROWS:-25}

# Starts the server with one 80x25 pane whose shell runs in the temp folder
# with a clean environment and the prompt "$ " (TT_ENV may hold more
# NAME=value words for that environment). With a <name>, opens one more
# window of that name with such a shell instead, and makes it the target.
tt_start() {
    local shell="env -i PATH='$PATH' HOME='$TT_DIR' LC_ALL=C.UTF-8 TERM=screen PS1='\$ ' ${TT_ENV:-} dash -i"
    if [[ $# -gt 0 ]]; then
        tt_tmux new-window -d -t main: -n "$1" -c "$TT_DIR" "$shell"
        TT_TARGET="main:$1"
    else
        printf 'set -g status off\nset -g default-size %sx%s\n' "$TT_COLUMNS" "$TT_ROWS" > "$TT_ROOT/tmux.conf"
        tt_tmux -f "$TT_ROOT/tmux.conf" new-session -d -x "$TT_COLUMNS" -y "$TT_ROWS" -s "$TT_TARGET" -c "$TT_DIR" "$shell"
    fi || { echo "FAIL: tmux did not start" >&2; exit 1; }
    wait_for '^\$ ?$'
}

tt_type() { tt_tmux send-keys -t "$TT_TARGET" -l "$1"; }
tt_keys() { tt_tmux send-keys -t "$TT_TARGET" "$@"; }
tt_line() { tt_type "$1" && tt_keys Enter; }

tt_sgr_marks() { sed -E 's/\x1b\[([0-9;:]*)m/<\1>/g'; }
tt_screen() { tt_tmux capture-pane -p -t "$TT_TARGET"; }
tt_screen_e() { tt_tmux capture-pane -p -e -t "$TT_TARGET" | tt_sgr_marks; }
# One row (0-24); with colours, its codes are given from the terminal's own
# colours at the row's start.
tt_row() { tt_tmux capture-pane -p -t "$TT_TARGET" -S "$1" -E "$1"; }
tt_row_e() { tt_tmux capture-pane -p -e -t "$TT_TARGET" -S "$1" -E "$1" | tt_sgr_marks; }

# tt_log_pane <file>: what the pane gets from now on, byte by byte, goes to
# <file> in the test's folder too; without a file the logging stops.
tt_log_pane() {
    if [[ $# -gt 0 ]]; then
        tt_tmux pipe-pane -t "$TT_TARGET" "cat > '$TT_ROOT/$1'"
    else
        tt_tmux pipe-pane -t "$TT_TARGET"
    fi
}
tt_log_has() { grep -Eq -- "$2" "$TT_ROOT/$1"; }
# The SGR sequences (colours, resets) in a log, one a line.
tt_log_sgr() { grep -Eao $'\e\\[[0-9;:]*m' "$TT_ROOT/$1"; }

tt_pane_pid() { tt_tmux display-message -p -t "$TT_TARGET" '#{pane_pid}'; }
tt_pane_tty() { tt_tmux display-message -p -t "$TT_TARGET" '#{pane_tty}'; }
# The terminal's mode, read from outside the pane.
tt_tty_mode() { stty -F "$(tt_pane_tty)" -g; }
tt_tty_all() { stty -F "$(tt_pane_tty)" -a; }

# Runs a command until it succeeds; gives up after <timeout> seconds.
tt_until() {
    local timeout=$1
    shift
    local deadline=$((${EPOCHREALTIME/./} + timeout * 1000000))
    until "$@"; do
        ((${EPOCHREALTIME/./} < deadline)) || return 1
        sleep 0.02
    done
}

tt_screen_has() { tt_screen | grep -Eq -- "$1"; }
tt_screen_e_has() { tt_screen_e | grep -Eq -- "$1"; }
tt_screen_lacks() { ! tt_screen_has "$1"; }

# wait_for <extended regex> [timeout]: a line of the screen matches.
wait_for() {
    tt_until "${2:-$TT_TIMEOUT}" tt_screen_has "$1" || tt_fail "timed out waiting for: $1"
}
# The same over the screen with colours.
wait_for_e() {
    tt_until "${2:-$TT_TIMEOUT}" tt_screen_e_has "$1" || tt_fail "timed out waiting for: $1"
}
# No line of the screen matches any more.
wait_gone() {
    tt_until "${2:-$TT_TIMEOUT}" tt_screen_lacks "$1" || tt_fail "still on screen: $1"
}

# tt_wipe_and_resize <columns> <rows>: the pane's screen is wiped from
# outside, then the window resized, so all that shows afterwards was drawn
# anew by the program.
tt_wipe_and_resize() {
    printf '\033[2J\033[H' > "$(tt_pane_tty)"
    wait_gone '[^ ]'
    tt_tmux resize-window -t main -x "$1" -y "$2"
}

# The cursor's place in the pane, as <column>,<row>.
tt_cursor() { tt_tmux display-message -p -t "$TT_TARGET" '#{cursor_x},#{cursor_y}'; }

# The first row (0-24) that matches <regex>.
tt_row_of() { echo $(($(tt_screen | grep -E -n -m 1 -- "$1" | cut -d: -f1) - 1)); }

# expect_row <row> <regex>, expect_row_e <row> <regex>: checks one row now.
expect_row() {
    tt_row "$1" | grep -Eq -- "$2" || tt_fail "row $1 does not match: $2"
}
expect_row_e() {
    tt_row_e "$1" | grep -Eq -- "$2" || tt_fail "row $1 (with colours) does not match: $2"
}

# The program started from the pane's shell, once it runs.
tt_child_has_started() { pgrep -P "$(tt_pane_pid)" > /dev/null; }
tt_child_pid() {
    tt_until "$TT_TIMEOUT" tt_child_has_started || tt_fail "no program started in the pane"
    pgrep -P "$(tt_pane_pid)"
}
tt_child_running() { tt_child_has_started; }

# The terminal is in raw mode: a program is waiting for one key.
tt_tty_raw() { tt_tty_all | grep -Eq '(^| )-icanon( |;|$)'; }
wait_key_wait() {
    tt_until "${1:-$TT_TIMEOUT}" tt_tty_raw || tt_fail "the terminal never went into raw mode (key wait)"
}

# After a program has ended: the shell at its prompt, the terminal mode as
# <saved mode> (stty -g), line mode and echo on as the shell sees them, and
# text printed afterwards in the terminal's own colours.
expect_terminal_sane() {
    local saved=$1
    [[ "$(tt_tty_mode)" == "$saved" ]] || tt_fail "terminal mode changed: $(tt_tty_mode) (was $saved)"
    tt_line 'stty -a | tr " " "\n" | grep -Ex "(-)?(icanon|echo)" | tr "\n" " "; echo'
    wait_for '^icanon echo *$'
    tt_line "printf 'AFTER\\n'"
    wait_for '^AFTER$'
    # Its row, captured on its own, starts in the terminal's own colours: no
    # code (other than a reset) before the text.
    expect_row_e "$(tt_row_of '^AFTER$')" '^(<(0|39|49)?>)*AFTER'
}
