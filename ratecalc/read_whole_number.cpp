#include <optional>

#include "streamed_console.h"
#include "run_calculator.h"
#include "whole_number.h"

namespace calc {

namespace streamed = console::streamed;

std::optional<std::int32_t> ReadWholeNumber() {
    bool endOfInput = false;
    for (;;) {
        const Reply reply = ParseWholeNumber(streamed::PendingInput(), endOfInput);
        streamed::ConsumeInput(reply.Consumed);
        if (reply.Status == ReplyStatus::Number) return reply.Value;
        if (reply.Status == ReplyStatus::NotANumber) return std::nullopt;
        if (!streamed::FetchInput()) endOfInput = true;
    }
}

}  // namespace calc
