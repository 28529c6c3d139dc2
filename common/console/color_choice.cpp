/*
 * Reads NO_COLOR when the console is taken and hands the backend the answer as a flag.
 */
#include "console/color_choice.h"

#include <cstdlib>

namespace console {

bool ColorsWanted(const char* noColor) { return noColor == nullptr || *noColor == '\0'; }

void TakeConsole(backend::ConsoleUse use) { backend::Take(use, ColorsWanted(std::getenv("NO_COLOR"))); }

}  // namespace console
