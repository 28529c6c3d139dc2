// Keys read from the terminal in raw mode: the bytes read and not yet taken,
// escape sequences waited for briefly, pasted text told from key presses,
// and the waits let in the signals that ask for the screen again.
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "console/key_press.h"
#include "console/posix/posix_console.h"
#include "console/posix/terminal.h"
#include "console/posix/text_encoding.h"

namespace console::terminal {
namespace {

constexpr int EscapeWaitMs = 50;  // how long an ESC waits to become a sequence

// The bytes read and not yet taken are the backend's record's.
posix::KeyInput& Keys() { return posix::Console().Keys; }

// Keys come in the locale's character set, as texts go out.
const Cp866OfByte* KeyBytes() { return posix::LocaleCharset().KeyBytes(); }

// Whether input came within timeoutMs (< 0: as long as it takes); false also
// when a signal came first. pselect(), not poll(): some systems' poll() does
// not wait on a terminal.
bool Readable(int timeoutMs) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(STDIN_FILENO, &readable);
    const timespec timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    const int ready = pselect(STDIN_FILENO + 1, &readable, nullptr, nullptr, timeoutMs < 0 ? nullptr : &timeout,
                              WaitMask());
    return ready > 0 || (ready < 0 && errno != EINTR);  // another failure: the read tells
}

// Appends what the terminal has; false when it is gone.
bool ReadMore() {
    char buffer[256];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) Keys().Bytes.append(buffer, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
}

// A whole key from byte from of those read, reading more as it needs.
KeyRead KeyAt(std::size_t from, DecodedKey& key) {
    for (;;) {
        if (from < Keys().Bytes.size()) {
            const std::string_view bytes = std::string_view(Keys().Bytes).substr(from);
            key = DecodeKey(bytes, true, KeyBytes());
            // An ESC becomes a sequence only when the rest follows at once.
            if (key.NeedMore && !Readable(EscapeWaitMs)) key = DecodeKey(bytes, false, KeyBytes());
            if (!key.NeedMore) return KeyRead::Key;
        }
        if (ScreenLost()) return KeyRead::ScreenLost;
        if (!Readable(-1)) continue;
        if (!ReadMore()) {
            if (from >= Keys().Bytes.size()) return KeyRead::Gone;
            key = DecodeKey(std::string_view(Keys().Bytes).substr(from), false, KeyBytes());
            return KeyRead::Key;
        }
    }
}

// Follows the paste marks; true for a key of pasted text or a mark.
bool Pasted(bool& pasting, const DecodedKey& key) {
    const bool wasPasting = pasting;
    if (key.Name == KeyName::PasteStart) pasting = true;
    if (key.Name == KeyName::PasteEnd) pasting = false;
    return wasPasting || pasting;
}

}  // namespace

KeyRead NextKey(DecodedKey& key) {
    const KeyRead read = KeyAt(0, key);
    if (read == KeyRead::Key) {
        Keys().Bytes.erase(0, key.Consumed);  // the bytes past the key stay for the next
        Pasted(Keys().Pasting, key);
    }
    return read;
}

int ReadKeyPress(void (*showAgain)()) {
    EnterRawMode();
    int character = EndOfInput;  // the terminal has gone away
    bool pasting = Keys().Pasting;
    for (std::size_t from = 0;;) {
        DecodedKey key{};
        const KeyRead read = KeyAt(from, key);
        if (read == KeyRead::Gone) break;
        if (read == KeyRead::ScreenLost) {
            showAgain();
            continue;
        }
        if (Pasted(pasting, key)) {
            from += key.Consumed;  // left for the replies
            continue;
        }
        Keys().Bytes.erase(from, key.Consumed);
        character = key.Character;
        break;
    }
    LeaveRawMode();
    return character;
}

}  // namespace console::terminal
