// ratecalc's screens in a pass of its dialogue, as the golden-screen tests
// of its replies expect them.
#pragma once

#include <array>
#include <string>

#include "screens/golden_screen.h"

namespace screens {

// The pass's screen with its first reply typed (none yet: ""), the cursor at
// byte cursor of it.
Golden ReplyTyped(const std::string& reply, int cursor);

// The pass's screen at the key wait after its rating, with the six replies
// as given.
Golden Rated(const std::array<std::string, 6>& replies, const std::string& rating);

// The same, the first reply as given and the others 10 1 3 10 100.
Golden Rated(const std::string& reply, const std::string& rating);

}  // namespace screens
