// long double (the x87 unit) and PortableExtended (MPFR) side by side: the
// same decimal texts must read as the same values, bit for bit, and the
// same inputs must get the same ratings under both rounding rules; first a
// table of the cases where they could part, then a million random inputs of
// each program's kind.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rating/formula.h"
#include "rating/portable_extended.h"

using rating::DecimalValue;
using rating::PortableExtended;
using rating::RatingInputsOf;
using rating::RoundingRule;
using rating::WholeRatingInputs;

namespace {

// The same bits (the sign of a zero too): the portable value turned into
// long double is exact where long double is the extended format.
bool SameBits(long double hardware, const PortableExtended& portable) {
    const long double converted = static_cast<long double>(portable);
    if (std::isnan(hardware)) return isnan(portable);
    return hardware == converted && std::signbit(hardware) == std::signbit(converted);
}

template <typename Number>
RatingInputsOf<Number> ReadRow(const std::array<std::string, 6>& fields) {
    return {DecimalValue<Number>(fields[0]), DecimalValue<Number>(fields[1]), DecimalValue<Number>(fields[2]),
            DecimalValue<Number>(fields[3]), DecimalValue<Number>(fields[4]), DecimalValue<Number>(fields[5])};
}

std::string Shown(const std::array<std::string, 6>& fields) {
    std::string shown;
    for (const std::string& field : fields) shown += field + " ";
    return shown;
}

// tablerater's kind: six decimal texts, read by each path, rated by each.
::testing::AssertionResult AgreeOnRow(const std::array<std::string, 6>& fields) {
    for (const std::string& field : fields) {
        if (!SameBits(DecimalValue<long double>(field), DecimalValue<PortableExtended>(field))) {
            return ::testing::AssertionFailure() << "\"" << field << "\" reads differently";
        }
    }
    const auto hardware = ReadRow<long double>(fields);
    const auto portable = ReadRow<PortableExtended>(fields);
    for (RoundingRule rule : {RoundingRule::HalfToEven, RoundingRule::HalfAwayFromZero}) {
        const auto want = rating::formula::RateReal<long double>(hardware, rule);
        const auto got = rating::formula::RateReal<PortableExtended>(portable, rule);
        if (want != got) {
            return ::testing::AssertionFailure() << Shown(fields) << "rated " << (want ? *want : -1) << " and "
                                                 << (got ? *got : -1) << " (-1: none)";
        }
    }
    return ::testing::AssertionSuccess();
}

// ratecalc's kind: six 32-bit whole numbers.
::testing::AssertionResult AgreeOnWhole(const WholeRatingInputs& in) {
    for (RoundingRule rule : {RoundingRule::HalfToEven, RoundingRule::HalfAwayFromZero}) {
        const auto want = rating::formula::RateWhole<long double>(in, rule);
        const auto got = rating::formula::RateWhole<PortableExtended>(in, rule);
        if (want != got) {
            return ::testing::AssertionFailure()
                   << in.Attack << " " << in.Defense << " " << in.DamageMin << " " << in.DamageMax << " "
                   << in.Health << " " << in.Coefficient << " rated " << (want ? *want : -1) << " and "
                   << (got ? *got : -1) << " (-1: none)";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ArithmeticPaths, ReadTheSameValues) {
    const std::string texts[] = {
        "0", "-0", "0e99999", "-0.0e-99999", "1", "0.1", "-0.1", "2.5", "15.5", "12.5e-1",
        // in double these round differently (2^53 + 1, and 0.1's 54th bit on)
        "9007199254740993", "0.1000000000000000055511151231257827", "1.00000000000000000005",
        // halves of the 64-bit significand: ties to even, and just off them
        "18446744073709551617", "18446744073709551619", "18446744073709551617.000000000000000000001",
        "18446744073709551616.999999999999999999999", "9223372036854775807.5", "-9223372036854775808",
        "-9223372036854775809", "9223372036854775808.5",
        // the ends of the range: largest, just beyond (infinity), subnormals, below them
        "1.18973149535723176502e+4932", "1.18973149535723176505e+4932", "1.18973149535723176508e+4932", "1e4933",
        "-1e4933", "3.3621031431120935063e-4932", "3.3621031431120935062e-4932", "3.6451995318824746025e-4951",
        "1.8225997659412373013e-4951", "1.8225997659412373012e-4951", "5.4677992978237119037e-4951", "1e-4951",
        "1e-5000", "-1e-5000", "2.5e-4950", "123456789e-4960",
        // long texts: 255 digits, and 250 zeros before a digit
        std::string(255, '9'), "0." + std::string(250, '0') + "5", std::string(200, '1') + "e-210",
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(SameBits(DecimalValue<long double>(text), DecimalValue<PortableExtended>(text))) << text;
    }
}

TEST(ArithmeticPaths, RateTheCasesWhereTheyCouldPart) {
    const std::array<std::string, 6> rows[] = {
        {"31", "16", "4", "47", "16", "150"},          // just below 790.5
        {"10.3e1", "+1", "19", "+98", "41", "100"},    // just below 1906.5
        {"0", "0", "3", "3", "3", "100"},              // exactly 46.5
        {"0", "0", "5", "5", "5", "100"},              // exactly 77.5
        {"10", "-9223372036854775808", "1", "3", "10", "100"},  // -2^63: 77.5
        {"10", "-9223372036854775809", "1", "3", "10", "100"},  // beyond 64 bits: none
        {"10", "9223372036854775807", "1", "3", "10", "100"},
        {"10", "264095", "1", "3", "0", "100"},        // the last multiplier in range
        {"10", "264095.99", "1", "3", "0", "100"},
        {"10", "264096", "1", "3", "0", "100"},        // its overflow
        {"10", "797", "1", "3", "10", "100"},          // beyond 32 bits
        {"10", "796", "1", "3", "10", "100"},
        {"10", "1e30", "1", "3", "10", "100"},
        {"-30", "10", "1", "3", "10", "100"},          // negative raw value
        {"1e-4940", "1e-4945", "1e-4950", "3e-4951", "1e-4900", "1e-40"},  // subnormals
        {"1e4000", "0", "1e4000", "1e4000", "1e4000", "100"},              // overflow to infinity
        {"1e4000", "0", "1e4000", "1e4000", "0", "100"},                   // infinity times 0
        {"1.18973149535723176502e+4932", "27.9", "1", "1", "1", "100"},
        {"-20", "0", "1", "1", "1", "100"},
        {"0.1", "0.1", "0.1", "0.2", "0.3", "0.7"},
        {std::string(255, '1'), "1", "1", "1", "1", "1e-4000"},
    };
    for (const auto& row : rows) EXPECT_TRUE(AgreeOnRow(row));

    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const WholeRatingInputs wholes[] = {
        {31, 16, 4, 47, 16, 150},     {0, 0, 3, 3, 3, 100},         {10, 797, 1, 3, 10, 100},
        {10, 796, 1, 3, 10, 100},     {-40, 0, 3, 3, 3, -100},      {10, 10, 2000000000, 2000000000, 10, 100},
        {most, most, most, most, most, most},                       {least, least, least, least, least, least},
        {most, 0, 1, 1, most, most},  {10, 264095, 1, 3, 0, 100},   {10, 264096, 1, 3, 0, 100},
        {10, most, 1, 3, 0, 100},     {10, least, 1, 3, 10, 100},   {-20, 0, 1, 1, 1, 100},
    };
    for (const auto& in : wholes) EXPECT_TRUE(AgreeOnWhole(in));
}

namespace {

using Random = std::mt19937_64;

// A number below count (a few million at most), as a size on every CPU.
std::size_t Pick(Random& random, std::size_t count) { return static_cast<std::size_t>(random() % count); }

std::string Digits(Random& random, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char>('0' + Pick(random, 10));
    return digits;
}

// A decimal text: mostly values a creature table holds (a few digits, a
// fraction), sometimes long ones, and now and then an exponent anywhere in
// the format's range or beyond it.
std::string RandomText(Random& random, bool negativeAllowed) {
    std::string text = negativeAllowed && Pick(random, 4) == 0 ? "-" : "";
    switch (Pick(random, 8)) {
        case 0: text += Digits(random, 1 + Pick(random, 25)) + "." + Digits(random, Pick(random, 25)); break;
        case 1: text += Digits(random, 1 + Pick(random, 20)) + "e" + std::to_string(static_cast<int>(Pick(random, 10000)) - 5000); break;
        default: text += Digits(random, 1 + Pick(random, 3)) + "." + Digits(random, Pick(random, 4));
    }
    return text;
}

std::int32_t RandomWhole(Random& random) {
    switch (Pick(random, 4)) {
        case 0: return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
        case 1: return static_cast<std::int32_t>(Pick(random, 600000)) - 300000;
        default: return static_cast<std::int32_t>(Pick(random, 400)) - 30;
    }
}

// A defence of more than a few thousand costs a step of the multiplier per
// 28 (up to its overflow after 9431 steps): one in a thousand inputs has one.
bool HugeDefense(Random& random) { return Pick(random, 1000) == 0; }

std::string RandomDefenseText(Random& random) {
    if (HugeDefense(random)) return RandomText(random, true);
    return std::to_string(static_cast<int>(Pick(random, 1200)) - 200) + "." + Digits(random, Pick(random, 4));
}

std::int32_t RandomDefense(Random& random) {
    if (HugeDefense(random)) return RandomWhole(random);
    return static_cast<std::int32_t>(Pick(random, 1200)) - 200;
}

constexpr int RandomInputs = 1'000'000;

}  // namespace

TEST(ArithmeticPaths, AgreeOnAMillionRandomRows) {
    Random random(20261216);
    int failures = 0;
    for (int i = 0; i < RandomInputs && failures < 10; ++i) {
        std::array<std::string, 6> row;
        for (std::size_t f = 0; f < row.size(); ++f) row[f] = RandomText(random, f == 0 || Pick(random, 50) == 0);
        row[1] = RandomDefenseText(random);
        const auto agreed = AgreeOnRow(row);
        EXPECT_TRUE(agreed);
        if (!agreed) ++failures;
    }
}

TEST(ArithmeticPaths, AgreeOnAMillionRandomCalculatorInputs) {
    Random random(16122026);
    int failures = 0;
    for (int i = 0; i < RandomInputs && failures < 10; ++i) {
        const WholeRatingInputs in{RandomWhole(random), RandomDefense(random), RandomWhole(random),
                                   RandomWhole(random), RandomWhole(random), RandomWhole(random)};
        const auto agreed = AgreeOnWhole(in);
        EXPECT_TRUE(agreed);
        if (!agreed) ++failures;
    }
}
