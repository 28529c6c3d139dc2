#include "console/posix/text_encoding.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cwchar>

#include "charset/controls.h"
#include "charset/cp866.h"
#include "console/posix/posix_console.h"

namespace console::posix {
namespace {

const iconv_t NoConverter = reinterpret_cast<iconv_t>(-1);

bool Shown(unsigned char byte) {
    return (byte >= 0x20 && byte != 0x7F) || byte == '\r' || byte == '\n' || byte == '\t' || byte == '\b' ||
           byte == '\a';
}

bool IsUtf8(std::string_view name) { return name == "UTF-8" || name == "utf-8" || name == "UTF8" || name == "utf8"; }

// The C locale's set is ASCII, which has no Cyrillic: its users get UTF-8.
std::string OutputName(std::string_view codeset) {
    if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII") return "UTF-8";
    return std::string(codeset);
}

// One CP866 byte in the converter's set; "?" where the set lacks it. Without
// a converter, in UTF-8 by the programs' own CP866 table.
std::string Converted(iconv_t converter, unsigned char byte) {
    if (!Shown(byte)) return "?";
    char source = static_cast<char>(byte);
    if (converter == NoConverter) return charset::Utf8FromCp866(std::string_view(&source, 1));
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    char out[16];
    char* in = &source;
    std::size_t inLeft = 1;
    char* to = out;
    std::size_t outLeft = sizeof out;
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return "?";
    return std::string(out, sizeof out - outLeft);
}

// The user's character set, read by taking the user's LC_CTYPE for a moment;
// the program's own (the C locale) is back before this returns, so nothing
// else reads text by the user's locale. (newlocale would spare the switch,
// but glibc's keeps a copy of LOCPATH that it never frees.)
std::string LocaleCodeset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string own = current != nullptr ? current : "C";
    if (std::setlocale(LC_CTYPE, "") == nullptr) return {};
    std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, own.c_str());
    return codeset;
}

}  // namespace

// UTF-8 is spelled by the programs' own CP866 table, so texts are right even
// on a system without iconv's CP866 module; iconv converts to the other sets,
// and a set it cannot convert to gives UTF-8.
Charset::Charset(std::string_view codeset) : name_(OutputName(codeset)) {
    const iconv_t converter = IsUtf8(name_) ? NoConverter : iconv_open(name_.c_str(), "CP866");
    if (converter == NoConverter && !IsUtf8(name_)) name_ = "UTF-8";
    utf8_ = IsUtf8(name_);
    for (std::size_t byte = 0; byte < encoded_.size(); ++byte) {
        encoded_[byte] = Converted(converter, static_cast<unsigned char>(byte));
    }
    if (converter != NoConverter) iconv_close(converter);
    // A character of one byte past ASCII is typed as that byte.
    for (std::size_t byte = 0x80; byte < encoded_.size(); ++byte) {
        const std::string& spelled = encoded_[byte];
        if (spelled.size() == 1 && static_cast<unsigned char>(spelled[0]) >= 0x80) {
            keyBytes_[static_cast<unsigned char>(spelled[0])] = static_cast<std::uint8_t>(byte);
        }
    }
    reader_ = iconv_open("WCHAR_T", name_.c_str());
}

Charset::~Charset() {
    if (reader_ != NoConverter) iconv_close(reader_);
}

std::string Charset::Encode(const Text& text) const {
    std::string out;
    for (const Text::Part& part : text.Parts()) {
        if (!part.AsIs) {
            for (const char byte : part.Bytes) out += encoded_[static_cast<unsigned char>(byte)];
            continue;
        }
        // Bytes from outside the program (a path, a script's line): no
        // control of theirs reaches the output.
        std::string_view rest = part.Bytes;
        while (!rest.empty()) {
            const Character character = CharacterAt(rest);
            const std::size_t length = std::min(character.Length, rest.size());
            if (character.Code && charset::IsControlCharacter(*character.Code)) {
                out += charset::ControlShownAs;
            } else {
                out += rest.substr(0, length);
            }
            rest.remove_prefix(length);
        }
    }
    return out;
}

// The reader converts one wide character (glibc's wchar_t holds its code)
// and stops: the bytes it took are the character. Without a reader each
// byte is taken as the character of that code.
Charset::Character Charset::CharacterAt(std::string_view bytes) const {
    if (bytes.empty()) return {0, std::nullopt};
    if (reader_ == NoConverter) return {1, static_cast<unsigned char>(bytes[0])};
    iconv(reader_, nullptr, nullptr, nullptr, nullptr);
    std::string source(bytes.substr(0, 8));  // longer than any character
    char* in = source.data();
    std::size_t inLeft = source.size();
    wchar_t wide = 0;
    char* to = reinterpret_cast<char*>(&wide);
    std::size_t outLeft = sizeof wide;
    iconv(reader_, &in, &inLeft, &to, &outLeft);
    const std::size_t taken = source.size() - inLeft;
    if (taken == 0 || outLeft != 0) return {1, std::nullopt};
    return {taken, static_cast<char32_t>(wide)};
}

const Charset& LocaleCharset() {
    std::optional<Charset>& charset = Console().LocaleCharset;
    if (!charset) charset.emplace(LocaleCodeset());
    return *charset;
}

std::string EncodeText(const Text& text) { return LocaleCharset().Encode(text); }

std::size_t CharacterLength(std::string_view bytes) { return LocaleCharset().CharacterLength(bytes); }

std::string PlainLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

}  // namespace console::posix
