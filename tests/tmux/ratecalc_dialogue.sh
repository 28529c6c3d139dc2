#!/bin/bash
# ratecalc in a real terminal: the prompts in their colours, the replies
# echoed in white, the rating in light red, an arrow key starting a new pass
# on a cleared screen, ESC ending with exit code 0 and the terminal given
# back as it was.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_dialogue "$1"
tt_start
saved=$(tt_tty_mode)

calc_start
calc_answer 10 10 1 3 10 100
expect_row_e 0 '^<37><40>Брантиль v2\.0 2B'
expect_row_e 1 '^<97><40>-{48}( |$)'
expect_row_e 2 '^<97><40>Атака: 10 *$'
expect_row_e 3 '^<93><40>Защита: <97>10 *$'
expect_row_e 4 '^<92><40>Уpон мин: <97>1 *$'
expect_row_e 5 '^<92><40>Уpон мах: <97>3 *$'
expect_row_e 6 '^<91><40>Жизнь: <97>10 *$'
expect_row_e 7 '^<97><40>Коэффициент \(умноженный на 100\): 100 *$'
expect_row_e 8 '^<97><40>-{48}( |$)'
expect_row_e 9 '^<97><40>Брантиль = <91>98<97> *$'
expect_row_e 10 '^<37><40>Нажмите ESC для выхода'

# An arrow key (ESC [ D from the terminal) starts a new pass on a cleared
# screen, and nothing of it reaches the next reply.
tt_keys Left
wait_gone "$CALC_RESULT"
calc_wait_prompt 0
expect_row 0 '^Брантиль v2\.0 2B *$'
expect_row 2 '^Атака: *$'
[[ -z "$(tt_screen | sed -n '4,25p' | tr -d ' \n')" ]] || tt_fail "the screen below the prompt is not clear"
calc_answer 10 10 1 3 10 100
expect_row 2 '^Атака: 10 *$'
expect_row 9 '^Брантиль = 98 *$'

tt_keys Escape
wait_for '^EXIT=0$'
expect_terminal_sane "$saved"
echo PASS
