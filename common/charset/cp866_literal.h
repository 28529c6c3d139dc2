// Texts written in UTF-8 in the source and turned into CP866 bytes by the
// compiler: charset::Cp866<"Всё прошло успешно!"> is the CP866 text, and a
// character CP866 lacks, or a text longer than its limit, does not compile.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "charset/cp866.h"
#include "charset/utf8.h"

namespace charset {

// The texts are read as UTF-8: the compiler must keep string literals so.
static_assert(std::string_view("Ё") == "\xD0\x81", "string literals must be UTF-8 (-fexec-charset=UTF-8)");

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    char Bytes[N]{};
    consteval Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) Bytes[i] = text[i];
    }
    constexpr std::string_view View() const { return {Bytes, N - 1}; }
};

inline constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

namespace literal {

// The CP866 length of a UTF-8 text, and whether every character has a byte.
struct Measure {
    std::size_t Size = 0;
    bool AllInCp866 = true;
};

constexpr Measure MeasureCp866(std::string_view utf8) {
    Measure measure;
    while (!utf8.empty()) {
        const Utf8Sequence sequence = FirstUtf8Sequence(utf8);
        measure.AllInCp866 = measure.AllInCp866 && sequence.Valid && Cp866ByteOf(sequence.Character).has_value();
        ++measure.Size;
        utf8.remove_prefix(sequence.Taken);
    }
    return measure;
}

// The CP866 bytes of a text whose every character has one, and a NUL after
// them.
template <std::size_t Size>
constexpr std::array<char, Size + 1> EncodeCp866(std::string_view utf8) {
    std::array<char, Size + 1> bytes{};
    for (std::size_t i = 0; !utf8.empty(); ++i) {
        const Utf8Sequence sequence = FirstUtf8Sequence(utf8);
        bytes[i] = static_cast<char>(Cp866ByteOf(sequence.Character).value_or('?'));
        utf8.remove_prefix(sequence.Taken);
    }
    return bytes;
}

template <Literal Utf8, std::size_t Limit>
struct Encoded {
    static constexpr Measure Measured = MeasureCp866(Utf8.View());
    static_assert(Measured.AllInCp866, "the text is not UTF-8, or holds a character that CP866 lacks");
    static_assert(Measured.Size <= Limit, "the text is longer than its limit");
    static constexpr std::array<char, Measured.Size + 1> Bytes = EncodeCp866<Measured.Size>(Utf8.View());
};

}  // namespace literal

// The CP866 bytes of a UTF-8 text (followed by a NUL, outside the view), at
// most Limit of them.
template <Literal Utf8, std::size_t Limit = NoLimit>
inline constexpr std::string_view Cp866{literal::Encoded<Utf8, Limit>::Bytes.data(),
                                        literal::Encoded<Utf8, Limit>::Measured.Size};

}  // namespace charset
