// "é" has no CP866 byte.
#include "charset/cp866_literal.h"

constexpr std::string_view Text = charset::Cp866<"Всё прошло успешно, café!">;
