#!/bin/bash
# NO_COLOR in a real terminal, for <program> (tablerater or ratecalc): set
# and not empty, not one colour code reaches the terminal, not even a reset
# (what the pane gets is logged byte by byte), and the screen shows the same
# texts in the same places as with colours, which NO_COLOR set but empty
# leaves on. The terminal is given back as it was.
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
# colours in <row 0 with colours> (a regex), and ends it with a key.
# SCREEN is the screen at the wait, SCREEN_E the same with colours.
run_program() {
    if [[ $program == tablerater ]]; then
        batch_run_until_key_wait "$1"
    else
        calc_start
        calc_answer 10 10 1 3 10 100
        expect_row_e 0 "$1"
    fi
    SCREEN=$(tt_screen)
    SCREEN_E=$(tt_tmux capture-pane -p -e -t "$TT_TARGET")
    if [[ $program == tablerater ]]; then batch_press_key 0; else tt_keys Escape; fi
    wait_for '^(.* )?EXIT=0 *$'
}

if [[ $program == tablerater ]]; then
    plain='^Всё прошло успешно! *$'
    coloured='^<93><40>Всё прошло успешно!<97> *$'
else
    plain='^Брантиль v2\.0 2B *$'
    coloured='^<37><40>Брантиль v2\.0 2B'
fi

tt_log_pane no_color.log
tt_line 'export NO_COLOR=1'
run_program "$plain"
tt_until "$TT_TIMEOUT" tt_log_has no_color.log 'EXIT=0' || tt_fail "the pane's log never got the end of the run"
tt_log_pane
[[ "$SCREEN_E" != *$'\e['* ]] || tt_fail "colours on the screen: $(tt_sgr_marks <<< "$SCREEN_E")"
[[ -z "$(tt_log_sgr no_color.log)" ]] || tt_fail "SGR sequences reached the terminal: $(tt_log_sgr no_color.log | head -3 | od -c)"
without=$SCREEN

tt_log_pane colours.log
tt_line 'export NO_COLOR='
run_program "$coloured"
tt_log_pane
[[ -n "$(tt_log_sgr colours.log)" ]] || tt_fail "the log shows no colours where they are on"
[[ "$SCREEN" == "$without" ]] || tt_fail "the screen differs without colours: $(diff <(echo "$without") <(echo "$SCREEN"))"
expect_terminal_sane "$saved"
echo PASS
