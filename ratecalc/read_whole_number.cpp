#include "read_whole_number.h"

#include "console.h"

namespace calc {

namespace streamed = console::streamed;

Reply ReadWholeNumber() {
    bool endOfInput = false;
    for (;;) {
        const Reply reply = ParseWholeNumber(streamed::PendingInput(), endOfInput);
        streamed::ConsumeInput(reply.Consumed);
        if (reply.Status != ReplyStatus::NeedMore) return reply;
        if (!streamed::FetchInput()) endOfInput = true;
    }
}

bool RepliesHaveEnded() {
    bool endOfInput = false;
    for (;;) {
        if (const auto ended = RepliesEnded(streamed::PendingInput(), endOfInput)) return *ended;
        if (!streamed::FetchInput()) endOfInput = true;
    }
}

}  // namespace calc
