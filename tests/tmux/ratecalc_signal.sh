#!/bin/bash
# ratecalc ended by a signal (INT, TERM or HUP: $2) in a real terminal, once
# during a reply (line mode, a reply half typed) and once during the key wait
# (raw mode): the terminal's mode and colours are given back as they were,
# and the shell sees the usual signal status 128 + n.
# SIGINT comes from Ctrl+C in the pane, the others from kill outside it.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
signal=$2
tt_init "ratecalc_sig$signal" "$1"
tt_start
saved=$(tt_tty_mode)
status=$((128 + $(kill -l "$signal")))

send_signal() {
    if [[ $signal == INT ]]; then
        tt_keys C-c
    else
        kill -s "$signal" "$(tt_child_pid)"
    fi
    # The shell is back at its prompt. A reply cut short may still sit in the
    # terminal's line: drop it before asking the shell for the status (an
    # interactive shell drops the rest of a command line cut by Ctrl+C, so
    # the status is asked for afterwards).
    wait_for '^\$ *$'
    [[ "$(tt_tty_mode)" == "$saved" ]] || tt_fail "terminal mode not given back: $(tt_tty_all)"
    tt_keys C-u
    tt_line 'echo EXIT=$?'
    wait_for "^EXIT=$status\$"
}

# During a reply.
calc_start "'$BIN/ratecalc'"
tt_type 12
wait_for '^Атака: 12 *$'
send_signal
expect_terminal_sane "$saved"

# During the key wait.
tt_line clear
wait_for '^\$ *$'
calc_start "'$BIN/ratecalc'"
calc_answer 10 10 1 3 10 100
send_signal
expect_terminal_sane "$saved"
echo PASS
