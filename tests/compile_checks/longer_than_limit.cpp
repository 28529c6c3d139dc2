// Six characters, six bytes, where five are allowed.
#include "charset/cp866_literal.h"

constexpr std::string_view Text = charset::Cp866<"Строка", 5>;
