#!/bin/bash
# tablerater.exe in Wine's console inside tmux at 80x25: with a good table
# the yellow success message at the top-left of a cleared screen, under it
# how many creatures were rated and the .out's name, the hint to press any
# key under that (light grey, which Wine's console shows as its own grey)
# and a key wait, exit code 0 after a
# key, the rated table written; without krv.ini the red message, the hint, a
# key wait and exit code 4294967295 (the shell sees 255).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wine_lib.sh"
tt_init wine_tablerater "$1"
tt_start

# Defence steps of 28: one step (57) and two steps (173).
header=$'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n'
printf 'creatures.txt\r\n' > krv.ini
printf '%sAsh wisp\t20\t28\t2\t2\t1\t100\r\nStone crab\t5\t56\t1\t1\t9\t100' "$header" > creatures.txt
printf '%sAsh wisp\t20\t28\t2\t2\t1\t100\t57\r\nStone crab\t5\t56\t1\t1\t9\t100\t173\r\n' "$header" > expected.out

tt_line 'seq -f "OLD LINE %g" 1 40'
wait_for '^OLD LINE 40$'
wine_run tablerater.exe
wait_for_e '<93>Всё прошло успешно!'
expect_row_e 0 '^(<[0-9;]*>)*<93>Всё прошло успешно!<97> *$'
wait_for '^Нажмите любую клавишу\.\.\. *$'
expect_row 1 '^Существ с рейтингом: 2\. Выходной файл: creatures\.out *$'
expect_row 2 '^Нажмите любую клавишу\.\.\. *$'
[[ -z "$(tt_screen | sed -n '4,25p' | tr -d ' \n')" ]] || tt_fail "the screen was not cleared"
wine_still_running tablerater.exe
tt_type x
wait_for '^EXIT=0 *$'
cmp -s creatures.out expected.out || tt_fail "creatures.out is not the rated table: $(od -c creatures.out | head)"

rm krv.ini
wine_run tablerater.exe
wait_for_e '<91>Не могу найти или открыть файл krv.ini!'
expect_row_e 0 '^(<[0-9;]*>)*<91>Не могу найти или открыть файл krv.ini!<97> *$'
wait_for '^Нажмите любую клавишу\.\.\. *$'
expect_row 1 '^Нажмите любую клавишу\.\.\. *$'
wine_still_running tablerater.exe
tt_keys Escape
wait_for '^EXIT=255 *$'
echo PASS
