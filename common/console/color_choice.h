// Whether the programs' texts show in their colours: not where the user has
// asked for none by setting the environment variable NO_COLOR to anything
// but an empty string. Then the layout and the texts stay as they are, in
// the console's own colours.
#pragma once

#include "console/backend.h"

namespace console {

// noColor: NO_COLOR's value, null where it is not set.
bool ColorsWanted(const char* noColor);

// Takes the standard streams for a console the program opens (see
// backend::Take), with the colours as NO_COLOR says: the one place it is
// read. The state is then backend::State().
void TakeConsole(backend::ConsoleUse use);

}  // namespace console
