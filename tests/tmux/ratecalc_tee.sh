#!/bin/bash
# ratecalc | tee log: the replies are typed at the terminal and shown there
# as they are typed; the log reads like the dialogue, each prompt followed by
# its reply and a line end, and the terminal shows each reply once (the
# copy tee shows, where the echo was).
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/calc_lib.sh"
tt_init ratecalc_tee "$1"
tt_start
saved=$(tt_tty_mode)

calc_start "'$BIN/ratecalc' | tee log; echo DONE"
replies=(10 "12 5" 10 1 3 10 100)
prompts=(0 1 1 2 3 4 5)
for i in "${!replies[@]}"; do
    calc_wait_prompt "${prompts[$i]}"
    tt_type "${replies[$i]}"
    # What is typed shows after its prompt before Enter.
    wait_for "^${CALC_PROMPTS[${prompts[$i]}]}[^:]*: ${replies[$i]}\$"
    tt_keys Enter
done
wait_for "$CALC_AGAIN"
wait_key_wait
tt_keys Escape
wait_for '^DONE$'

expected='Брантиль v2.0 2B
------------------------------------------------
Атака: 10
Защита: 12 5
Введите целое число!
Защита: 10
Уpон мин: 1
Уpон мах: 3
Жизнь: 10
Коэффициент (умноженный на 100): 100
------------------------------------------------
Брантиль = 98
Нажмите ESC для выхода или любую другую клавишу для повтора'
[[ "$(cat log)" == "$expected" ]] || tt_fail "the log is not the dialogue:
$(cat -A log)"
[[ "$(tail -c 1 log | od -An -c | tr -d ' ')" == '\n' ]] || tt_fail "the log does not end its last line"

# On the terminal: the same rows, each reply once.
screen=$(tt_screen)
[[ "$screen" == *"$expected"* ]] || tt_fail "the terminal does not show the dialogue as the log has it"
expect_terminal_sane "$saved"
echo PASS
