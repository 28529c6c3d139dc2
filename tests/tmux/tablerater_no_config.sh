#!/bin/bash
# tablerater without krv.ini in a real terminal: the red message at the
# top-left of a cleared screen, a key wait, exit code 255, no file written,
# and the terminal's own colours after the run.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
tt_init tablerater_no_config "$1"
tt_start
saved=$(tt_tty_mode)

batch_run_until_key_wait '^<91><40>Не могу найти или открыть файл krv\.ini!<97> *$'
batch_press_key 255
[[ -z "$(ls -A)" ]] || tt_fail "files were written: $(ls -A)"
expect_terminal_sane "$saved"
echo PASS
