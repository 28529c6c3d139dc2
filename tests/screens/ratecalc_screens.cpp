/*
 * Builds the expected 80x25 screens of a ratecalc pass from the replies and the rating, so that
 * tests state only what varies. Each builder lists the rows with text and then pads to 25 with
 * blank white ones, because a golden screen has to hold every row.
 */
#include "screens/ratecalc_screens.h"

namespace screens {

// The prompt takes 7 cells, so ReplyTyped("312", 1) puts the cursor at column 8. Byte and column
// agree only while the reply is ASCII.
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

// Prompt colours have a fixed length and end in F, so a reply of whatever length shows white. The
// rating needs one C for each character: "98" gives eleven F, CC, then F.
Golden Rated(const std::array<std::string, 6>& replies, const std::string& rating) {
    Golden rated = {.Rows = {
                        {"Брантиль v2.0 2B",
                         "7777777777777777F"},
                        {"------------------------------------------------",
                         "F"},
                        {"Атака: " + replies[0],
                         "F"},
                        {"Защита: " + replies[1],
                         "EEEEEEEEF"},
                        {"Уpон мин: " + replies[2],
                         "AAAAAAAAAAF"},
                        {"Уpон мах: " + replies[3],
                         "AAAAAAAAAAF"},
                        {"Жизнь: " + replies[4],
                         "CCCCCCCF"},
                        {"Коэффициент (умноженный на 100): " + replies[5],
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

Golden Rated(const std::string& reply, const std::string& rating) {
    return Rated({reply, "10", "1", "3", "10", "100"}, rating);
}

}  // namespace screens
