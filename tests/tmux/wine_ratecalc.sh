#!/bin/bash
# ratecalc.exe in Wine's console inside tmux: the coloured prompts with the
# replies echoed in white, the rating in light red, a key starting a new
# pass, and ESC ending the program with exit code 0.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/wine_lib.sh"
tt_init wine_ratecalc "$1"
tt_start

# The end of a row: Wine may restore a colour there.
row_end='(<[0-9;]*>)* *$'

# answer <prompt> <value>: types the reply once its prompt (a regex over the
# coloured screen) shows; the reply is echoed in white, so after a prompt in
# another colour a <97> comes first.
answer() {
    local white='<97>'
    [[ "$1" == \<* ]] || white=''
    wait_for_e "${1% }"  # a row is shown without its trailing blanks
    tt_line "$2"
    wait_for_e "$1$white$2$row_end"
}

pass() {
    wait_for 'Брантиль v2\.0 2B'
    answer 'Атака: ' "$1"
    answer '<93>Защита: ' "$2"
    answer '<92>Уpон мин: ' "$3"
    answer '<92>Уpон мах: ' "$4"
    answer '<91>Жизнь: ' "$5"
    answer 'Коэффициент \(умноженный на 100\): ' "$6"
    wait_for_e "^Брантиль = <91>$7$row_end"
    wait_for 'Нажмите ESC для выхода или любую другую клавишу для повтора'
}

wine_run ratecalc.exe
wait_for 'Атака:'
wine_wait_echo_taken
pass 10 10 1 3 10 100 98
wine_still_running ratecalc.exe
tt_type x
wait_gone 'Брантиль = 98'
pass 0 0 3 3 3 100 47
tt_keys Escape
# The last text has no line end, so the shell's line follows it.
wait_for 'повтора ?EXIT=0 *$'
echo PASS
