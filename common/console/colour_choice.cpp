#include "colour_choice.h"

#include <cstdlib>

namespace console {

bool ColoursWanted(const char* noColor) { return noColor == nullptr || *noColor == '\0'; }

backend::Streams TakeStreams(bool ownConsole) {
    return backend::Take(ownConsole, ColoursWanted(std::getenv("NO_COLOR")));
}

}  // namespace console
