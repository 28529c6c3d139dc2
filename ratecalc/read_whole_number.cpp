/*
 * Takes replies from the console's pending input: the parser judges the bytes, more are fetched
 * while it needs them, and what it settled is consumed. Consumed bytes are also counted for line
 * ends, so that a refused reply can be named by its line.
 */
#include "ratecalc/read_whole_number.h"

#include <string_view>

#include "console/console.h"

namespace calc {

namespace streamed = console::streamed;
namespace {

// The line ends taken from the input so far, so a reply can be told by its
// line.
std::size_t g_linesTaken = 0;
// Whether the last byte taken was a CR, so a CR LF split between two takes counts once.
bool g_takenAfterCr = false;

std::string_view Bytes(std::string_view bytes, Span span) { return bytes.substr(span.Start, span.Length); }

void Take(std::size_t count) {
    g_linesTaken += CountLineEnds(streamed::PendingInput().substr(0, count), g_takenAfterCr);
    streamed::ConsumeInput(count);
}

ReadReply Taken(const Reply& reply, std::string_view bytes) {
    ReadReply read;
    read.Status = reply.Status;
    read.Value = reply.Value;
    read.Values = reply.Values;
    for (std::size_t i = 0; i < RowValues; ++i) read.Cells[i] = Bytes(bytes, reply.Cells[i]);
    read.Written = Bytes(bytes, reply.Written);
    // Counts with a copy of the flag, because Take counts these same bytes again. With 3 lines
    // taken and 2 line ends before the reply, its line is 6.
    bool afterCr = g_takenAfterCr;
    read.Line = g_linesTaken + CountLineEnds(bytes.substr(0, reply.Written.Start), afterCr) + 1;
    return read;
}

}  // namespace

ReadReply ReadWholeNumber(bool rowAllowed) {
    bool endOfInput = false;
    for (;;) {
        const std::string_view bytes = streamed::PendingInput();
        const Reply reply = ParseWholeNumber(bytes, endOfInput, rowAllowed);
        if (reply.Status != ReplyStatus::NeedMore) {
            const ReadReply read = Taken(reply, bytes);
            if (reply.Status != ReplyStatus::Row) {
                Take(reply.Consumed);
                return read;
            }
            // What came before the row shows as it came; the row shows as
            // its first value, as if typed alone.
            Take(reply.Written.Start);
            // Counted before the bytes are consumed, as Take would do.
            g_linesTaken += CountLineEnds(streamed::PendingInput().substr(0, reply.Consumed - reply.Written.Start),
                                          g_takenAfterCr);
            streamed::ConsumeInputShownAs(reply.Consumed - reply.Written.Start, read.Cells[0]);
            return read;
        }
        // Only leading blanks go here; an unfinished reply stays pending and is parsed again
        // whole. Once endOfInput is set the parser no longer asks for more, so the loop ends.
        Take(reply.Consumed);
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
