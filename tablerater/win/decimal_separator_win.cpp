// The separator of the user's regional settings.
#include <windows.h>

#include "tablerater/decimal_separator.h"

namespace table {

char LocaleDecimalSeparator() {
    char separator[8] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, separator, sizeof separator) > 0 &&
        separator[0] != '\0') {
        return separator[0];
    }
    return '.';
}

}  // namespace table
