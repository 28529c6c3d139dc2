#!/bin/bash
# tablerater with the table named on its command line, in a folder without
# krv.ini: the same screen as ever (the yellow success message, a key wait,
# exit code 0), the rated table beside the named one.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_named_table "$1"
tt_start
saved=$(tt_tty_mode)

mkdir 'таблицы'
printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n' > 'таблицы/звери.txt'
printf 'Moss toad\t10\t10\t1\t3\t10\t100\r\n' >> 'таблицы/звери.txt'
{
    head -n 1 'таблицы/звери.txt'
    printf 'Moss toad\t10\t10\t1\t3\t10\t100\t98\r\n'
} > expected.out

batch_run_until_key_wait '^<93><40>Всё прошло успешно!<97> *$' "'таблицы/звери.txt'"
batch_press_key 0
cmp -s 'таблицы/звери.out' expected.out || tt_fail "звери.out is not the rated table"
[ ! -e krv.ini ] || tt_fail "krv.ini appeared"
expect_terminal_sane "$saved"
echo PASS
