#!/bin/bash
# Two creatures' twelve values pasted at the first prompt (tmux pastes them
# between the bracketed paste marks, as ratecalc asked the terminal to):
# the first rating (98) shows and the key wait waits, the pasted lines left
# for the next pass; a key then shows the second creature's replies and
# rating (47). The paste mode is on while ratecalc runs and off afterwards.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_paste "$1"
tt_start
saved=$(tt_tty_mode)

tt_log_pane bytes.log
calc_start
tt_until "$TT_TIMEOUT" tt_log_has bytes.log $'\e\\[\\?2004h' || tt_fail "bracketed paste mode was not turned on"
tt_tmux set-buffer -b creatures $'10\n10\n1\n3\n10\n100\n0\n0\n3\n3\n3\n100\n'
tt_tmux paste-buffer -p -b creatures -t "$TT_TARGET"

wait_for "${CALC_RESULT}98\$"
wait_key_wait
wait_for "$CALC_AGAIN"
# The pass stays on screen: nothing pasted was taken for the key.
expect_row 2 '^Атака: 10$'
expect_row 7 '^Коэффициент \(умноженный на 100\): 100$'
tt_screen_has "${CALC_RESULT}98\$" || tt_fail "the first rating did not stay on screen"

tt_type ' '
wait_for "${CALC_RESULT}47\$"
expect_row 2 '^Атака: 0$'
expect_row 3 '^Защита: 0$'
expect_row 4 '^Уpон мин: 3$'
expect_row 7 '^Коэффициент \(умноженный на 100\): 100$'
wait_key_wait
tt_keys Escape
wait_for '^EXIT=0$'
tt_until "$TT_TIMEOUT" tt_log_has bytes.log $'\e\\[\\?2004l' || tt_fail "bracketed paste mode was not turned off"
expect_terminal_sane "$saved"
echo PASS
