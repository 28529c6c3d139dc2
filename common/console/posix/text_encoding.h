// Texts as the bytes a terminal or a plain output on POSIX gets, and typed
// characters back as CP866: the one place where the output's encoding is
// chosen. It is the character set of the user's locale (LC_CTYPE from the
// environment: UTF-8, KOI8-R, CP1251...); in the C locale, whose set is
// plain ASCII, texts go out as UTF-8.
#pragma once

#include <iconv.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/console_text.h"
#include "console/posix/key_decoder.h"

namespace console::posix {

// One character set: each CP866 byte as that set spells it, made once with
// iconv.
class Charset {
public:
    // codeset as nl_langinfo(CODESET) names it. An empty name, the C
    // locale's ASCII and a set iconv cannot convert to give UTF-8.
    explicit Charset(std::string_view codeset);
    ~Charset();
    Charset(const Charset&) = delete;
    Charset& operator=(const Charset&) = delete;

    // The set the texts go out in.
    const std::string& Name() const { return name_; }

    // CP866 parts converted (a character the set lacks, and a control code
    // other than CR, LF, TAB, backspace and bell, shows as "?"); parts
    // already in the output's encoding as they are (a stray byte too), but
    // for each control character (C0, DEL, C1), which shows as "?".
    std::string Encode(const Text& text) const;

    // The character that bytes in this set start with: its length (1 for a
    // stray byte) and, where the bytes spell one, which character it is.
    struct Character {
        std::size_t Length = 1;
        std::optional<char32_t> Code;
    };
    Character CharacterAt(std::string_view bytes) const;
    std::size_t CharacterLength(std::string_view bytes) const { return CharacterAt(bytes).Length; }

    // For the key decoder: the CP866 byte of each byte a terminal in this set
    // sends for one character; null for UTF-8, which the decoder reads itself
    // with the CP866 table every conversion shares.
    const Cp866OfByte* KeyBytes() const { return utf8_ ? nullptr : &keyBytes_; }

private:
    std::string name_;
    bool utf8_ = false;
    std::array<std::string, 256> encoded_;  // by CP866 byte
    Cp866OfByte keyBytes_{};
    iconv_t reader_;  // this set to wide characters, to find where a character ends
};

// The user's locale's set, found on first use and kept in the backend's
// record. The process locale is not changed (the decimal separator, read
// elsewhere, stays as it is found).
const Charset& LocaleCharset();

// Texts in the locale's set (see Charset::Encode).
std::string EncodeText(const Text& text);
// Character lengths in the locale's set (see Charset::CharacterLength).
std::size_t CharacterLength(std::string_view bytes);

// CR LF line ends as LF, for plain (redirected) output.
std::string PlainLineEnds(std::string_view text);

}  // namespace console::posix
