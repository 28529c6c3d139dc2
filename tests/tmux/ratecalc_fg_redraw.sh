#!/bin/bash
# Ctrl+Z in the middle of a reply ("12" typed), the shell's screen cleared
# while ratecalc is stopped, then fg: ratecalc draws its screen again from
# its own state (the header, the prompts and replies so far, "Атака: 12" with
# the cursor after it), so typing "3" shows "123", and 123 is what is read
# (rating 214). The same at the key wait after the rating.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_fg_redraw "$1"
tt_start
saved=$(tt_tty_mode)

# Stops the program, clears the screen from the shell and continues it.
stop_clear_continue() {
    tt_keys C-z
    wait_for 'Stopped'
    tt_line clear
    wait_for '^\$ *$'
    wait_gone 'Брантиль'
    tt_line fg
    wait_for '^Брантиль v2\.0 2B$'
    expect_row 0 '^Брантиль v2\.0 2B$'
}

calc_start "'$BIN/ratecalc'"
tt_type 12
wait_for '^Атака: 12$'
stop_clear_continue
wait_for '^Атака: 12$'
tt_type 3
wait_for '^Атака: 123$'
tt_keys Enter
calc_answer_from 1 10 1 3 10 100
wait_for "${CALC_RESULT}214\$"

stop_clear_continue
wait_for "${CALC_RESULT}214\$"
wait_for "$CALC_AGAIN"
expect_row 2 '^Атака: 123$'
wait_key_wait
tt_keys Escape
wait_for '^\$ *$'
tt_line 'echo EXIT=$?'
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"
echo PASS
