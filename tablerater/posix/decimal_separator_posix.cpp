// The separator of the locale the environment names (LC_ALL, LC_NUMERIC,
// LANG); the program's own numeric locale stays "C".
#include <clocale>

#include "tablerater/decimal_separator.h"

namespace table {

char LocaleDecimalSeparator() {
    char separator = '.';
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && point[0] != '\0') separator = point[0];
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

}  // namespace table
