#include "console/console_text.h"

#include <gtest/gtest.h>

#include <string>

using console::Text;

namespace {

// Every part's bytes, each marked by whether it is already in the output's
// encoding.
std::string Shown(const Text& text) {
    std::string shown;
    for (const Text::Part& part : text.Parts()) {
        shown += part.AsIs ? "[as is:" : "[";
        shown += part.Bytes;
        shown += ']';
    }
    return shown;
}

// Longer than any string kept within its own object, so each lives on the
// heap and a text that only referred to it would read freed memory.
const std::string Prompt = "A prompt longer than a short string: ";
const std::string Path = "/home/someone/tables/a table of creatures.txt";

}  // namespace

// A text keeps its own copy of its bytes: built from a temporary string, or
// from a string that has gone since, it still holds them.
TEST(ConsoleText, KeepsItsBytesPastTheStringsItWasBuiltFrom) {
    const Text fromTemporary{std::string(Prompt)};
    const Text addedTemporaries = Text().Add(std::string(Prompt)).AddAsIs(std::string(Path));
    Text outlived;
    {
        std::string line = Prompt;
        outlived = Text(line).AddAsIs(line);
        line.assign(line.size(), 'x');
    }
    Text copied;
    {
        const Text source = Text(std::string(Prompt)).AddAsIs(std::string(Path));
        copied = source;
    }
    EXPECT_EQ(Shown(fromTemporary), "[" + Prompt + "]");
    EXPECT_EQ(Shown(addedTemporaries), "[" + Prompt + "][as is:" + Path + "]");
    EXPECT_EQ(Shown(outlived), "[" + Prompt + "][as is:" + Prompt + "]");
    EXPECT_EQ(Shown(copied), "[" + Prompt + "][as is:" + Path + "]");
    EXPECT_EQ(copied.Size(), Prompt.size() + Path.size());
}

TEST(ConsoleText, EmptyPartsAreLeftOutAndTheLastByteTellsTheLineEnd) {
    struct Case {
        Text Built;
        std::string Shown;
        bool EndsLine;
    };
    const Case cases[] = {
        {Text(), "", false},
        {Text(std::string()), "", false},
        {Text("").Add("").AddAsIs(""), "", false},
        {Text("a line\r\n"), "[a line\r\n]", true},
        {Text("a line\r\n").AddAsIs("path"), "[a line\r\n][as is:path]", false},
        {Text("x").AddAsIs("").Add("\n"), "[x][\n]", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(c.Built), c.Shown);
        EXPECT_EQ(c.Built.EndsLine(), c.EndsLine) << c.Shown;
        EXPECT_EQ(c.Built.Empty(), c.Shown.empty()) << c.Shown;
    }
}
