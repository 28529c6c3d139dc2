#!/bin/bash
# ratecalc.exe in Wine's console inside tmux: two creatures' twelve values
# pasted at the first prompt. The first rating (98) shows and waits for a
# key: the pasted lines already waiting are never taken for it, they are
# kept for the next pass. A key then rates the second creature from its own
# values (47), each shown after its prompt.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wine_lib.sh"
tt_init wine_ratecalc_paste "$1"
tt_start

wine_run ratecalc.exe
wait_for '^Атака:'
wine_wait_echo_taken
tt_tmux set-buffer -b creatures $'10\n10\n1\n3\n10\n100\n0\n0\n3\n3\n3\n100\n'
tt_tmux paste-buffer -p -b creatures -t "$TT_TARGET"

wait_for '^Брантиль = 98 *$'
wait_for 'Нажмите ESC для выхода или любую другую клавишу для повтора'
expect_row 2 '^Атака: 10 *$'
expect_row 7 '^Коэффициент \(умноженный на 100\): 100 *$'
wine_still_running ratecalc.exe

tt_type ' '
wait_for '^Брантиль = 47 *$'
expect_row 2 '^Атака: 0 *$'
expect_row 3 '^Защита: 0 *$'
expect_row 4 '^Уpон мин: 3 *$'
expect_row 5 '^Уpон мах: 3 *$'
expect_row 6 '^Жизнь: 3 *$'
expect_row 7 '^Коэффициент \(умноженный на 100\): 100 *$'
wait_for 'Нажмите ESC для выхода или любую другую клавишу для повтора'
tt_keys Escape
wait_for 'повтора ?EXIT=0 *$'
echo PASS
