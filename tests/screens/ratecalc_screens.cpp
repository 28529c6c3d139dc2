#include "screens/ratecalc_screens.h"

namespace screens {

Golden ReplyTyped(const std::string& reply, int cursor) {
    Golden typed = {.Rows = {
                        {"Брантиль v2.0 2B",
                         "7777777777777777F"},
                        {"------------------------------------------------",
                         "F"},
                        {"Атака: " + reply,
                         "F"},
                    },
                    .Cursor = {7 + cursor, 2}};
    typed.Rows.resize(25, {"", "F"});
    return typed;
}

Golden Rated(const std::string& reply, const std::string& rating) {
    Golden rated = {.Rows = {
                        {"Брантиль v2.0 2B",
                         "7777777777777777F"},
                        {"------------------------------------------------",
                         "F"},
                        {"Атака: " + reply,
                         "F"},
                        {"Защита: 10",
                         "EEEEEEEEF"},
                        {"Уpон мин: 1",
                         "AAAAAAAAAAF"},
                        {"Уpон мах: 3",
                         "AAAAAAAAAAF"},
                        {"Жизнь: 10",
                         "CCCCCCCF"},
                        {"Коэффициент (умноженный на 100): 100",
                         "F"},
                        {"------------------------------------------------",
                         "F"},
                        {"Брантиль = " + rating,
                         "FFFFFFFFFFF" + std::string(rating.size(), 'C') + "F"},
                        {"Нажмите ESC для выхода или любую другую клавишу для повтора",
                         "77777777777777777777777777777777777777777777777777777777777F"},
                    },
                    .Cursor = {59, 10}};
    rated.Rows.resize(25, {"", "F"});
    return rated;
}

}  // namespace screens
