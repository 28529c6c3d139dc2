#!/bin/bash
# tablerater with a good table in a real terminal: the yellow success
# message at the top-left of a cleared screen, under it in light grey how
# many creatures were rated and the .out's name, a key wait, exit code 0,
# the rated table written, and the terminal's own colours after the run.
# Then a table of percent cells saved as fractions: the yellow warning
# under the summary.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_success "$1"
tt_start
saved=$(tt_tty_mode)

printf 'creatures.txt\r\n' > krv.ini
printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n' > creatures.txt
printf 'Moss toad\t10\t10\t1\t3\t10\t100\r\nDune beetle\t0\t0\t3\t3\t3\t100\r\n' >> creatures.txt
{
    head -n 1 creatures.txt
    printf 'Moss toad\t10\t10\t1\t3\t10\t100\t98\r\nDune beetle\t0\t0\t3\t3\t3\t100\t46\r\n'
} > expected.out

batch_run_until_key_wait '^<93><40>Всё прошло успешно!<97> *$'
[[ $(tt_row_of '^Существ с рейтингом: 2\. Выходной файл: creatures\.out *$') == 1 ]] ||
    tt_fail "no summary right under the success message"
tt_screen_e_has '^<37>Существ с рейтингом: 2\. Выходной файл: creatures\.out<97>' || tt_fail "the summary is not light grey"
batch_press_key 0
cmp -s creatures.out expected.out || tt_fail "creatures.out is not the rated table: $(od -c creatures.out | head)"

printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n' > creatures.txt
printf 'Moss toad\t10\t10\t1\t3\t10\t0.95\r\nDune beetle\t0\t0\t3\t3\t3\t1\r\n' >> creatures.txt
tt_line "\"$BIN/tablerater\"; echo EXIT=\$?"
wait_for_e '^(<[0-9;]*>)*<93>(<40>)?Внимание: все коэффициенты меньше 10'
wait_key_wait
[[ $(tt_row_of '^Существ с рейтингом: 2\. ') == 1 && $(tt_row_of '^Внимание: все коэффициенты') == 2 ]] ||
    tt_fail "the warning is not under the summary"
batch_press_key 0
expect_terminal_sane "$saved"
echo PASS
