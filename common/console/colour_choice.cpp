/*
 * Turns NO_COLOR into the colour flag for the backend, testing for null before reading a
 * character.
 */
#include "colour_choice.h"

#include <cstdlib>

namespace console {

bool ColoursWanted(const char* noColor) { return noColor == nullptr || *noColor == '\0'; }

void TakeConsole(backend::ConsoleUse use) { backend::Take(use, ColoursWanted(std::getenv("NO_COLOR"))); }

}  // namespace console
