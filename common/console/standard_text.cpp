/*
 * Maps the caller's stream to the backend's and hands the text on unchanged.
 */
#include "standard_text.h"

#include "backend.h"

namespace console {

void WriteStandardText(StandardStream stream, const Text& text) {
    backend::WriteStandard(stream == StandardStream::Error ? backend::Stream::Error : backend::Stream::Output, text);
}

}  // namespace console
