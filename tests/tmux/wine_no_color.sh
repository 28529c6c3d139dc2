#!/bin/bash
# tablerater.exe and ratecalc.exe in Wine's console inside tmux with NO_COLOR
# set: the console's own colours throughout, so Wine sends the terminal no
# SGR sequence at all (what the pane gets is logged byte by byte), and each
# screen is the one the program shows with colours, which NO_COLOR set but
# empty leaves on.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wine_lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init wine_no_color "$1"
tt_start

printf 'creatures.txt\r\n' > krv.ini
printf 'Name\tAttack\tDefense\tDamageMin\tDamageMax\tHealth\tCoefficient\r\n' > creatures.txt
printf 'Moss toad\t10\t10\t1\t3\t10\t100\r\n' >> creatures.txt

# Runs both programs, each until it waits for a key, which ends it; their
# screens then are in SCREENS.
run_both() {
    wine_run tablerater.exe
    wait_for '^Всё прошло успешно! *$'
    wait_for '^Нажмите любую клавишу\.\.\. *$'
    wine_still_running tablerater.exe
    SCREENS=$(tt_screen)
    tt_type x
    wait_for '^EXIT=0 *$'

    wine_run ratecalc.exe
    calc_wait_prompt 0
    wine_wait_echo_taken
    calc_answer 10 10 1 3 10 100
    wait_for '^Брантиль = 98 *$'
    SCREENS+=$(tt_screen)
    tt_keys Escape
    wait_for 'повтора ?EXIT=0 *$'
}

tt_log_pane no_color.log
tt_line 'export NO_COLOR=1'
run_both
# A mark the shell prints (its echo of the command line shows it split).
tt_line "echo END''_OF_RUNS"
tt_until "$TT_TIMEOUT" tt_log_has no_color.log 'END_OF_RUNS' || tt_fail "the pane's log never got the end of the runs"
tt_log_pane
[[ -z "$(tt_log_sgr no_color.log)" ]] || tt_fail "SGR sequences reached the terminal: $(tt_log_sgr no_color.log | sort -u | tt_sgr_marks | tr '\n' ' ')"
without=$SCREENS

tt_log_pane colours.log
tt_line 'export NO_COLOR='
run_both
tt_log_pane
[[ -n "$(tt_log_sgr colours.log)" ]] || tt_fail "the log shows no colours where they are on"
[[ "$SCREENS" == "$without" ]] || tt_fail "the screens differ without colours: $(diff <(echo "$without") <(echo "$SCREENS"))"
echo PASS
