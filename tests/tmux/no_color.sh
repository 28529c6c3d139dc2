#!/bin/bash
# NO_COLOR in a real terminal, for <program> (tablerater or ratecalc): set
# and not empty, not one colour code reaches the terminal, not even a reset
# (what the pane gets is logged byte by byte). The terminal is given back as
# it was. (That the screen shows the same texts in the same places as with
# colours is checked in-process, in tests/screens/.)
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/batch_lib.sh"
. "$(dirname "$0")/calc_lib.sh"
program=$2
tt_init "no_color_$program" "$1"
tt_start
saved=$(tt_tty_mode)

printf 'creatures.txt\r\n' > krv.ini
printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n' > creatures.txt
printf 'Moss toad\t10\t10\t1\t3\t10\t100\r\n' >> creatures.txt

# Runs the program from the pane's shell until it waits for a key, with
# <row 0> (a regex) on the screen, and ends it with a key. SCREEN_E is the
# screen at the wait, with colours.
run_program() {
    if [[ $program == tablerater ]]; then
        batch_run_until_key_wait "$1"
    else
        calc_start
        calc_answer 10 10 1 3 10 100
        expect_row_e 0 "$1"
    fi
    SCREEN_E=$(tt_tmux capture-pane -p -e -t "$TT_TARGET")
    if [[ $program == tablerater ]]; then batch_press_key 0; else tt_keys Escape; fi
    wait_for '^(.* )?EXIT=0 *$'
}

if [[ $program == tablerater ]]; then
    plain='^Всё прошло успешно! *$'
else
    plain='^Брантиль v2\.0 2B *$'
fi

tt_log_pane no_color.log
tt_line 'export NO_COLOR=1'
run_program "$plain"
tt_until "$TT_TIMEOUT" tt_log_has no_color.log 'EXIT=0' || tt_fail "the pane's log never got the end of the run"
tt_log_pane
[[ "$SCREEN_E" != *$'\e['* ]] || tt_fail "colours on the screen: $(tt_sgr_marks <<< "$SCREEN_E")"
[[ -z "$(tt_log_sgr no_color.log)" ]] || tt_fail "SGR sequences reached the terminal: $(tt_log_sgr no_color.log | head -3 | od -c)"
expect_terminal_sane "$saved"
echo PASS
