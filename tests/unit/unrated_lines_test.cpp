/*
 * Two questions about lines that are not creature rows are tested: whether a line is a section
 * heading, and whether creature rows still come after a given place in the table.
 * CreatureRowsFollow looks from the cursor on, so ReadLine must first move the position past the
 * lines already dealt with, using the same separator.
 */
#include "tablerater/unrated_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr auto Tab = table::FieldSeparator::Tab;
constexpr auto Comma = table::FieldSeparator::Comma;
constexpr auto Semicolon = table::FieldSeparator::Semicolon;

}  // namespace

TEST(IsSectionHeading, WantsTextInTheFirstFieldOnly) {
    // Blank fields after the name do no harm, but text in any later one does, even in the eighth,
    // past the table's seven columns. A leading TAB leaves the first field empty, so that line is
    // no heading either.
    const std::pair<std::string, bool> cases[] = {
        {"\u2014 \u041D\u0435\u0436\u0438\u0442\u044C \u2014", true},
        {"Undead\t\t\t\t\t\t", true},
        {"\"Undead\"\t \t", true},
        {"Undead\t\t\t\t\t\t\tnote", false},
        {"Undead\t5", false},
        {"\tUndead", false},
        {"", false},
        {" \t\t", false},
    };
    for (const auto& [line, heading] : cases) EXPECT_EQ(table::IsSectionHeading(line, Tab), heading) << line;
    EXPECT_TRUE(table::IsSectionHeading("\"Undead, old\";;;;;;", Semicolon));
    EXPECT_TRUE(table::IsSectionHeading("Undead,,,,,,", Comma));
    EXPECT_FALSE(table::IsSectionHeading("Undead,,,,5,,", Comma));
}

TEST(CreatureRowsFollow, LooksAtEveryLaterLine) {
    // The Imp row lies before the cursor and must not count: with a tail of blank rows or notes
    // the answer is still false.
    const std::string head = "H\r\nImp\t10\t10\t1\t3\t10\t100\r\nTotal\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"\t\t\t\t\t\t\r\n\t\t\t\t\t\t\r\n", false},
        {"Notes\nmore notes", false},
        {"\r\nOrc\t1\t1\t1\t1\t1\t100\r\n", true},
        {"\nOrc\t1\t1\t1\t1\t1\t100", true},
        {"\r\nOrc\t1\tx\t1\t1\t1\t100\r\n", true},  // a broken row is lost as well
    };
    for (const auto& [tail, follow] : cases) {
        const std::string bytes = head + tail;
        table::TablePosition position = table::StartOf(bytes);
        // With an empty tail the third read takes the cursor past the table's end, and the answer
        // must then be false.
        for (int line = 0; line < 3; ++line) table::ReadLine(bytes, position, Tab);  // up to and with "Total"
        EXPECT_EQ(table::CreatureRowsFollow(bytes, position, '.', Tab), follow) << tail;
    }
}

TEST(CreatureRowsFollow, ReadsTheLinesOfACsvTable) {
    const std::string head = "H\r\nImp,10,10,1,3,10,100\r\nTotal\r\n";
    // Split at its inner line end, the quoted note would seem to hold an Orc row and give true.
    // With semicolons the Orc line is a single field in a comma table.
    const std::pair<std::string, bool> cases[] = {
        {",,,,,,\r\n,,,,,,\r\n", false},
        {"\"Note\r\nOrc,1,1,1,1,1,100\"\r\n", false},  // a line end inside quotes: one note
        {"Orc,1,1,1,1,1,100\r\n", true},
        {"Orc;1;1;1;1;1;100\r\n", false},  // no row of this table
    };
    for (const auto& [tail, follow] : cases) {
        const std::string bytes = head + tail;
        table::TablePosition position = table::StartOf(bytes);
        for (int line = 0; line < 3; ++line) table::ReadLine(bytes, position, Comma);
        EXPECT_EQ(table::CreatureRowsFollow(bytes, position, '.', Comma), follow) << tail;
    }
}
