#!/bin/bash
# A spreadsheet's row of six cells (values separated by TABs) at the first
# prompt fills the six prompts, each shown as if typed there, and the
# creature is rated: pasted (as a spreadsheet copies it, a TAB and CR LF
# after the last cell, between the bracketed paste marks; rating 98), and
# typed (rating 47). A TAB typed between two values is kept: 4, Tab, 3 is
# refused, not read as 43, and so is a row at another prompt than the
# first; both are asked again.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_row "$1"
tt_start
saved=$(tt_tty_mode)

# expect_pass <first row> <values...>: the six prompts from <first row> on,
# each with its value after it.
expect_pass() {
    local row=$1 i=0
    shift
    for value in "$@"; do
        expect_row $((row + i)) "^${CALC_PROMPTS[$i]}[^:]*: $value\$"
        i=$((i + 1))
    done
}

# type_row <values...>: the values typed with a Tab between them, then Enter.
type_row() {
    tt_type "$1"
    shift
    for value in "$@"; do
        tt_keys Tab
        tt_type "$value"
    done
    tt_keys Enter
}

new_pass() {
    tt_type x
    wait_gone "$CALC_RESULT"
    calc_wait_prompt 0
}

calc_start
tt_tmux set-buffer -b row $'10\t10\t1\t3\t10\t100\t\r\n'
tt_tmux paste-buffer -p -b row -t "$TT_TARGET"
wait_for "${CALC_RESULT}98\$"
expect_pass 2 10 10 1 3 10 100
wait_key_wait

# The pasted LF of the CR LF belongs to the row's line end: the next pass
# starts at its first prompt, nothing taken.
new_pass
type_row 0 0 3 3 3 100
wait_for "${CALC_RESULT}47\$"
expect_pass 2 0 0 3 3 3 100
wait_key_wait

new_pass
tt_type 4
tt_keys Tab
tt_type 3
wait_for '^Атака: 4 3$'
tt_keys Enter
wait_for '^Введите целое число!$'
calc_answer 10 10 1 3 10 100
expect_row 2 '^Атака: 4 3$'
expect_pass 4 10 10 1 3 10 100
expect_row 11 "${CALC_RESULT}98\$"

new_pass
calc_reply_from 0 10
calc_wait_prompt 1
tt_tmux paste-buffer -p -b row -t "$TT_TARGET"
wait_for '^Введите целое число!$'
calc_answer_from 1 10 1 3 10 100
expect_row 11 "${CALC_RESULT}98\$"

tt_keys Escape
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"
echo PASS
