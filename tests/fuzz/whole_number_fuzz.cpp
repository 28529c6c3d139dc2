// The calculator's whole-number reader: it never takes more than it was
// given, asks for more only while more may come, does not change its answer
// when more input follows a finished reply, reads short decimal replies
// as their plain value and refuses them with more than blanks after them
// (unless they begin a row of values where one is allowed).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "fuzz/check.h"
#include "ratecalc/whole_number.h"

namespace {

using calc::ParseWholeNumber;
using calc::ReplyStatus;

bool SameReply(const calc::Reply& a, const calc::Reply& b) {
    return a.Status == b.Status && a.Value == b.Value && a.Consumed == b.Consumed && a.Values == b.Values;
}

// The reply's bytes when it is a sign and at most nine decimal digits: short
// enough that its value needs no wrapping.
bool ShortDecimal(std::string_view reply) {
    std::size_t digits = 0;
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (i == 0 && (reply[i] == '+' || reply[i] == '-')) continue;
        if (reply[i] < '0' || reply[i] > '9') return false;
        ++digits;
    }
    return digits >= 1 && digits <= 9;
}

void CheckValue(std::string_view bytes, const calc::Reply& reply) {
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) <= 0x20 && bytes[start] != calc::CtrlZ &&
           bytes[start] != calc::Escape) {
        ++start;
    }
    std::size_t end = start;
    while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) > 0x20) ++end;
    const std::string run(bytes.substr(start, end - start));
    if (!ShortDecimal(run)) return;
    std::size_t lineEnd = end;
    while (lineEnd < bytes.size() && bytes[lineEnd] != '\n' && bytes[lineEnd] != '\r' && bytes[lineEnd] != calc::CtrlZ) {
        ++lineEnd;
    }
    if (!std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(end), bytes.begin() + static_cast<std::ptrdiff_t>(lineEnd),
                     [](char c) { return static_cast<unsigned char>(c) <= 0x20; })) {
        fuzz::Check(reply.Status == ReplyStatus::NotANumber, "a reply with more than blanks after it is refused");
        return;
    }
    fuzz::Check(reply.Status == ReplyStatus::Number, "a short decimal reply is a number");
    fuzz::Check(reply.Value == std::strtol(run.c_str(), nullptr, 10), "a short decimal reply has its plain value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool endOfInput = (data[0] & 1) != 0;
    const bool rowAllowed = (data[0] & 2) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const calc::Reply reply = ParseWholeNumber(bytes, endOfInput, rowAllowed);

    fuzz::Check(reply.Consumed <= bytes.size(), "a reply never takes more than it was given");
    if (endOfInput) {
        fuzz::Check(reply.Status != ReplyStatus::NeedMore, "at the end of input there is always an answer");
    } else if (reply.Status == ReplyStatus::NeedMore) {
        fuzz::Check(ParseWholeNumber(bytes, true, rowAllowed).Status != ReplyStatus::NeedMore,
                    "the end of input settles a reply");
    } else {
        fuzz::Check(SameReply(ParseWholeNumber(std::string(bytes) + "7\r\n", false, rowAllowed), reply),
                    "input after a finished reply changes nothing");
    }
    fuzz::Check(rowAllowed || reply.Status != ReplyStatus::Row, "a row only where one is allowed");
    if (reply.Status != ReplyStatus::NeedMore && reply.Status != ReplyStatus::Row) CheckValue(bytes, reply);
    return 0;
}
