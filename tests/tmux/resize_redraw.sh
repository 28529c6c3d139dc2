#!/bin/bash
# The window changes size: the program draws its screen again at once from
# its own state, whatever the terminal kept. The pane's screen is wiped from
# outside before each resize, so all that shows afterwards was drawn anew.
# ratecalc in the middle of a reply ("3" typed after "Уpон мин: "), narrowed
# to 40x15: the header, the prompts and replies so far, the reply with the
# cursor after it, so typing "4" shows "34" and 34 is what is read (rating
# 422); the same at the key wait after the rating, widened to 100x30; and
# tablerater's message screen at its key wait, widened to 100x30.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init resize_redraw "$1"
tt_start
saved=$(tt_tty_mode)

calc_start
calc_reply_from 0 10 10
calc_wait_prompt 2
tt_type 3
wait_for '^Уpон мин: 3$'

tt_wipe_and_resize 40 15
wait_for '^Уpон мин: 3$'
expect_row 0 '^Брантиль v2\.0 2B$'
expect_row 1 '^-{40}$'    # the rule of 48 wraps at 40 columns
expect_row 3 '^Атака: 10$'
expect_row 4 '^Защита: 10$'
tt_type 4
wait_for '^Уpон мин: 34$'
tt_keys Enter
calc_reply_from 3 40 10 100
wait_for "${CALC_RESULT}422\$"
wait_key_wait

tt_wipe_and_resize 100 30
wait_for "${CALC_RESULT}422\$"
expect_row 0 '^Брантиль v2\.0 2B$'
wait_for "$CALC_AGAIN"
wait_key_wait
tt_keys Escape
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"

tt_tmux resize-window -t main -x 80 -y 25
tt_line clear
batch_run_until_key_wait '^<91><40>Не могу найти или открыть файл krv\.ini!<97> *$'
tt_wipe_and_resize 100 30
wait_for_e '^<91><40>Не могу найти или открыть файл krv\.ini!<97> *$'
batch_press_key 255
expect_terminal_sane "$saved"
echo PASS
