#include <optional>

#include "console.h"
#include "run_calculator.h"
#include "whole_number.h"

namespace calc {

std::optional<std::int32_t> ReadWholeNumber() {
    bool endOfInput = false;
    for (;;) {
        const Reply reply = ParseWholeNumber(console::PendingInput(), endOfInput);
        console::ConsumeInput(reply.Consumed);
        if (reply.Status == ReplyStatus::Number) return reply.Value;
        if (reply.Status == ReplyStatus::NotANumber) return std::nullopt;
        if (!console::FetchInput()) endOfInput = true;
    }
}

}  // namespace calc
