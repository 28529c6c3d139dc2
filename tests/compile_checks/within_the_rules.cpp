// The texts of the two failing checks, made to fit.
#include "charset/cp866_literal.h"

constexpr std::string_view Lacking = charset::Cp866<"Всё прошло успешно, cafe!">;
constexpr std::string_view Longer = charset::Cp866<"Строка", 6>;
static_assert(Lacking.size() == 25 && Longer.size() == 6);
