#include "tablerater/stop_with_message.h"

#include "console/console.h"

namespace batch {

void StopWithMessage(std::uint8_t color, const console::Text& text) {
    console::painted::WriteFailureLine(color, text);
    console::painted::WaitKey();  // the key is not used
    console::painted::ExitProgram(ExitFailure);
}

}  // namespace batch
