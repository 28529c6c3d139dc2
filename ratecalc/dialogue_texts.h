// ratecalc's screen texts, in CP866, written in Russian: the compiler checks
// that every character has its CP866 byte and that each text fits what a
// coloured write shows.
#pragma once

#include <string_view>

#include "charset/cp866_literal.h"
#include "console/console_text.h"

namespace calc {

template <charset::Literal Russian>
inline constexpr std::string_view Screen = charset::Cp866<Russian, console::MaxTextBytes>;

inline constexpr std::string_view TitleText = Screen<"Брантиль v2.0 2B\r\n">;
inline constexpr std::string_view RuleText = Screen<"------------------------------------------------\r\n">;
inline constexpr std::string_view AttackPrompt = Screen<"Атака: ">;
inline constexpr std::string_view DefensePrompt = Screen<"Защита: ">;
// The second letter of "Уpон" is the Latin p (byte 0x70), not the Cyrillic
// one, in both damage prompts.
inline constexpr std::string_view DamageMinPrompt = Screen<"Уpон мин: ">;
// A Latin p in "Уpон", a Cyrillic "мах".
inline constexpr std::string_view DamageMaxPrompt = Screen<"Уpон мах: ">;
inline constexpr std::string_view HealthPrompt = Screen<"Жизнь: ">;
inline constexpr std::string_view CoefficientPrompt = Screen<"Коэффициент (умноженный на 100): ">;
inline constexpr std::string_view ResultText = Screen<"Брантиль = ">;
inline constexpr std::string_view AgainText =
    Screen<"\r\nНажмите ESC для выхода или любую другую клавишу для повтора">;
// Shown before a prompt is asked again.
inline constexpr std::string_view WholeNumberHint = Screen<"Введите целое число!\r\n">;
// A script's reply that is not a whole number stops the program (it cannot
// be asked again): "Ответ в строке N ввода - не целое число: "REPLY"".
inline constexpr std::string_view RefusedLineText = Screen<"Ответ в строке ">;
inline constexpr std::string_view RefusedReplyText = Screen<" ввода - не целое число: \"">;
inline constexpr std::string_view RefusedEndText = Screen<"\"">;
// Shown in place of the rating.
inline constexpr std::string_view NoRatingText = Screen<"Рейтинг не вычисляется для этих значений">;

}  // namespace calc
