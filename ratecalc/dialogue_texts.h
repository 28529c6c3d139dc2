// ratecalc's screen texts, in CP866.
#pragma once

namespace calc {

// "Брантиль v2.0 2B", CR LF
inline constexpr char TitleText[] = "\x81\xE0\xA0\xAD\xE2\xA8\xAB\xEC v2.0 2B\r\n";
inline constexpr char RuleText[] = "------------------------------------------------\r\n";
// "Атака: "
inline constexpr char AttackPrompt[] = "\x80\xE2\xA0\xAA\xA0: ";
// "Защита: "
inline constexpr char DefensePrompt[] = "\x87\xA0\xE9\xA8\xE2\xA0: ";
// "Уpон мин: " (a Latin p)
inline constexpr char DamageMinPrompt[] = "\x93p\xAE\xAD \xAC\xA8\xAD: ";
// "Уpон мах: " (a Latin p, a Cyrillic мах)
inline constexpr char DamageMaxPrompt[] = "\x93p\xAE\xAD \xAC\xA0\xE5: ";
// "Жизнь: "
inline constexpr char HealthPrompt[] = "\x86\xA8\xA7\xAD\xEC: ";
// "Коэффициент (умноженный на 100): "
inline constexpr char CoefficientPrompt[] =
    "\x8A\xAE\xED\xE4\xE4\xA8\xE6\xA8\xA5\xAD\xE2 (\xE3\xAC\xAD\xAE\xA6\xA5\xAD\xAD\xEB\xA9 \xAD\xA0 100): ";
// "Брантиль = "
inline constexpr char ResultText[] = "\x81\xE0\xA0\xAD\xE2\xA8\xAB\xEC = ";
// CR LF, "Нажмите ESC для выхода или любую другую клавишу для повтора"
inline constexpr char AgainText[] =
    "\r\n\x8D\xA0\xA6\xAC\xA8\xE2\xA5 ESC \xA4\xAB\xEF \xA2\xEB\xE5\xAE\xA4\xA0 \xA8\xAB\xA8 \xAB\xEE\xA1\xE3\xEE "
    "\xA4\xE0\xE3\xA3\xE3\xEE \xAA\xAB\xA0\xA2\xA8\xE8\xE3 \xA4\xAB\xEF \xAF\xAE\xA2\xE2\xAE\xE0\xA0";
// "Введите целое число!", CR LF: shown before a prompt is asked again
inline constexpr char WholeNumberHint[] = "\x82\xA2\xA5\xA4\xA8\xE2\xA5 \xE6\xA5\xAB\xAE\xA5 \xE7\xA8\xE1\xAB\xAE!\r\n";
// "Рейтинг не вычисляется для этих значений": shown in place of the rating
inline constexpr char NoRatingText[] =
    "\x90\xA5\xA9\xE2\xA8\xAD\xA3 \xAD\xA5 \xA2\xEB\xE7\xA8\xE1\xAB\xEF\xA5\xE2\xE1\xEF \xA4\xAB\xEF \xED\xE2\xA8\xE5 "
    "\xA7\xAD\xA0\xE7\xA5\xAD\xA8\xA9";

}  // namespace calc
