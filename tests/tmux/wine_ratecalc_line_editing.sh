#!/bin/bash
# ratecalc.exe in Wine's console inside tmux: the same table of typed key
# sequences as on a POSIX terminal gives the same replies read (the console's
# own line editing), shown by the rating of each pass. Not the ESC case: Wine's
# console in a terminal does not hand a lone ESC to its line editing (45, ESC,
# 7 reads 457 there), while the Windows console clears the line.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wine_lib.sh"
. "$(dirname "$0")/edit_cases.sh"
tt_init wine_ratecalc_line_editing "$1"
tt_start

# answer <prompt> <reply>: types the reply once its prompt shows.
answer() {
    wait_for "$1 *\$"
    tt_line "$2"
    wait_for "$1 $2 *\$"
}

rest_of_pass() {
    answer 'Защита:' 10
    answer 'Уpон мин:' 1
    answer 'Уpон мах:' 3
    answer 'Жизнь:' 10
    answer 'Коэффициент \(умноженный на 100\):' 100
    wait_for 'Нажмите ESC для выхода или любую другую клавишу для повтора'
}

wine_run ratecalc.exe
wait_for '^Атака:'
wine_wait_echo_taken
answer '^Атака:' 10
rest_of_pass
for edit_case in "${EDIT_CASES[@]}"; do
    IFS='|' read -r what keys reply rating <<< "$edit_case"
    if [[ " $keys " == *" Escape "* ]]; then
        echo "not in Wine: $what"
        continue
    fi
    tt_type x
    wait_gone 'Брантиль = '
    wait_for '^Атака: *$'
    edit_case_keys "$keys"
    wait_for "^Атака: $reply *\$"
    tt_keys Enter
    rest_of_pass
    tt_screen_has "^Брантиль = $rating *\$" || tt_fail "$what: read another reply than $reply"
    echo "ok: $what"
done
tt_keys Escape
wait_for 'повтора ?EXIT=0 *$'
echo PASS
