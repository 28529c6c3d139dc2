// The decimal separator numbers in a table may have besides the point. One
// implementation per platform (posix/ or win/), chosen by CMake.
#pragma once

namespace table {

// The decimal separator of the user's locale, "." when it gives none.
char LocaleDecimalSeparator();

}  // namespace table
