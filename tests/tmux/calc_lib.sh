# ratecalc's dialogue as the terminal tests drive it (needs lib.sh).

# The start of each prompt, in the order they are asked ("Уpон" with a
# Latin p).
CALC_PROMPTS=("Атака" "Защита" "Уpон мин" "Уpон мах" "Жизнь" "Коэффициент")
CALC_RESULT='^Брантиль = '
CALC_AGAIN='^Нажмите ESC для выхода или любую другую клавишу для повтора'

# Starts ratecalc from the pane's shell, which shows its exit code as
# EXIT=<code> when it ends, or types <command line> instead; waits for the
# first prompt.
calc_start() {
    tt_line "${1:-"\"$BIN/ratecalc\"; echo EXIT=\$?"}"
    calc_wait_prompt 0
}

# Waits until prompt <index> waits for its reply (nothing typed after it).
calc_wait_prompt() {
    wait_for "^${CALC_PROMPTS[$1]}[^:]*: *\$"
}

# Replies to the six prompts one after another, each when it is asked, and
# waits for the key wait after the rating.
calc_answer() { calc_answer_from 0 "$@"; }

# The same from prompt <index> on.
calc_answer_from() {
    calc_reply_from "$@"
    wait_for "$CALC_AGAIN"
    wait_key_wait
}

# Replies from prompt <index> on, each when it is asked, and no more.
calc_reply_from() {
    local i=$1
    shift
    for value in "$@"; do
        calc_wait_prompt "$i"
        tt_line "$value"
        i=$((i + 1))
    done
}
