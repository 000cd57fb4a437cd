/*
 * Checks the numeric groundwork: separator rewriting, strict text-to-number conversion, half-even
 * rounding and truncation, decibel arithmetic, and TextGrid row handling. The conversion tests pin
 * down which texts are accepted. They also check that decimals match a full strtold conversion
 * across 20000 random texts from a fixed seed, so every run tests the same texts.
 */
#include "core/Decibel.h"
#include "core/NumberFormat.h"
#include "core/TextGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace aurelix;

TEST(DecimalFormat, ReplacesOnlyTheFirstForeignSeparator) {
    EXPECT_EQ(DecimalFormat("1,5", NumberFormat::point()), "1.5");
    // Only the first comma becomes a point and the second stays, giving 1.000,5.
    EXPECT_EQ(DecimalFormat("1,000,5", NumberFormat::point()), "1.000,5");
    EXPECT_EQ(DecimalFormat("0.40", NumberFormat::comma()), "0,40");
    EXPECT_EQ(DecimalFormat("0,40", NumberFormat::comma()), "0,40");
    EXPECT_EQ(DecimalFormat("", NumberFormat::comma()), "");
}

TEST(Conversion, WholeNumbers) {
    struct Case {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"+5", true, 5},    {"-12", true, -12},       {" 42 ", true, 42},
        {"85,5", false, 0}, {"", false, 0},           {"4m", false, 0},
        {"+", false, 0},    {"2147483648", false, 0}, {"-2147483648", true, -2147483647 - 1}};
    for (const auto &c : cases) {
        int v = 0;
        EXPECT_EQ(TryToInteger(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    try {
        ToInteger("abc");
        FAIL();
    } catch (const ConversionError &e) {
        // The error message quotes the rejected text.
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos);
    }
}

TEST(Conversion, DecimalsFollowTheMachineSeparator) {
    long double v = 0;
    EXPECT_TRUE(TryToDecimal("1,2", NumberFormat::comma(), v));
    EXPECT_EQ(v, 1.2L);
    EXPECT_FALSE(TryToDecimal("1.2", NumberFormat::comma(), v));
    EXPECT_TRUE(TryToDecimal("1.2", NumberFormat::point(), v));
    EXPECT_FALSE(TryToDecimal("1,2", NumberFormat::point(), v));
    EXPECT_FALSE(TryToDecimal("1.000,5", NumberFormat::comma(), v)); // no thousands separators
    EXPECT_TRUE(TryToDecimal(" -0,5 ", NumberFormat::comma(), v));
    EXPECT_EQ(v, -0.5L);
    EXPECT_FALSE(TryToDecimal("", NumberFormat::comma(), v));
    EXPECT_FALSE(TryToDecimal("inf", NumberFormat::point(), v));
    EXPECT_FALSE(TryToDecimal("0x10", NumberFormat::point(), v));
    EXPECT_THROW(ToDecimal("4m", NumberFormat::comma()), ConversionError);
}

// The value must be the correctly rounded one, as a full decimal conversion gives it, for
// short texts (digits and one scaling) and for those past its reach alike.
TEST(Conversion, DecimalsAreCorrectlyRounded) {
    // strtold reads a point in the default C locale, so commas are swapped for points before
    // converting.
    auto reference = [](std::string text) {
        for (char &c : text)
            if (c == ',')
                c = '.';
        return std::strtold(text.c_str(), nullptr);
    };
    std::vector<std::string> texts = {"0,1",
                                      "-0,3",
                                      "2,675",
                                      "1e27",
                                      "1e28",
                                      "1e-27",
                                      "1e-28",
                                      "9999999999999999999",
                                      "18446744073709551617",
                                      "0,00000000000000000000000000001",
                                      "123456789012345678,9",
                                      "1,7976931348623157e308",
                                      "5e-320",
                                      "+7,25E+2",
                                      "000012,50"};
    std::mt19937_64 random(17);
    for (int i = 0; i < 20000; ++i) {
        // Up to 19 digits get a comma at any position, including the very end, and a leading comma
        // gets a 0 in front.
        std::string digits = std::to_string(random() % 10000000000000000000ULL);
        const size_t point = random() % (digits.size() + 1);
        std::string text = digits.substr(0, point) + "," + digits.substr(point);
        if (text.front() == ',')
            text.insert(0, "0");
        // Every third text gets an exponent from -30 to 29.
        if (i % 3 == 0)
            text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
        texts.push_back(text);
    }
    for (const auto &text : texts) {
        long double v = 0;
        ASSERT_TRUE(TryToDecimal(text, NumberFormat::comma(), v)) << text;
        EXPECT_EQ(v, reference(text)) << text;
    }
    long double v = 1;
    ASSERT_TRUE(TryToDecimal("-0", NumberFormat::point(), v));
    // Negative zero must keep its sign bit.
    EXPECT_TRUE(v == 0 && std::signbit(v));
    EXPECT_FALSE(TryToDecimal("1e", NumberFormat::point(), v));
    EXPECT_FALSE(TryToDecimal(",", NumberFormat::comma(), v));
    EXPECT_FALSE(TryToDecimal("1e99999", NumberFormat::point(), v)); // no finite value
}

TEST(Rounding, HalfEvenAndTruncation) {
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(3.5L), 4);
    // Halves go to the even neighbour on both sides of zero, so -2,5 gives -2.
    EXPECT_EQ(RoundHalfEven(-2.5L), -2);
    EXPECT_EQ(RoundHalfEven(-4.48L), -4);
    EXPECT_EQ(TruncTowardZero(2.9L), 2);
    EXPECT_EQ(TruncTowardZero(-2.9L), -2);
    EXPECT_EQ(TruncTowardZero(-0.5L), 0);
}

TEST(Decibel, Operations) {
    // Two equal levels add up to 40 + 10·log10(2) ≈ 43,0103.
    EXPECT_NEAR(static_cast<double>(LevelSum({40, 40})), 43.0103, 1e-4);
    EXPECT_EQ(RoundHalfEven(LevelSum({40, 40})), 43);
    // Equal levels here, and zero power below, are expected to raise MathError.
    EXPECT_THROW(LevelDifference(40, 40), MathError);
    // CountTerm follows 10·log10(n): 0 for 1, about 3,01 for 2 and 10 for 10.
    EXPECT_EQ(CountTerm(1), 0);
    EXPECT_EQ(RoundHalfEven(CountTerm(2)), 3);
    EXPECT_NEAR(static_cast<double>(CountTerm(10)), 10.0, 1e-15);
    EXPECT_THROW(PowerToLevel(0), MathError);
    EXPECT_EQ(WeightingCorrection(FilterA, 0), -26);
    EXPECT_EQ(WeightingCorrection(FilterC, 7), -3);
}

TEST(Decibel, SingleSumRoundsAfterEveryAddition) {
    SingleSum s;
    for (int i = 0; i < 3; ++i)
        s.add(2.5L);
    // Three additions of 2,5 give 7,5, truncated to 7.
    EXPECT_EQ(TruncTowardZero(s.value()), 7);
    SingleSum t;
    t.add(0.1L);
    // The value equals 0.1f rather than 0.1L, so the sum is held in single precision.
    EXPECT_EQ(t.value(), 0.1f);
}

TEST(TextGrid, RowOperations) {
    TextGrid g(3, 2);
    g.setCell(1, 1, "x");
    // Inserting at row 1 moves x down to row 2; deleting row 0 then moves it back to row 1.
    g.insertRow(1);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(1, 2), "x");
    g.deleteRow(0);
    EXPECT_EQ(g.cell(1, 1), "x");
    // A cell outside the grid reads as empty.
    EXPECT_EQ(g.cell(5, 5), "");
    g.clearRows(0);
    EXPECT_EQ(g.cell(1, 1), "");
}

TEST(TextGrid, ShrinkingHidesRowsWithoutLosingThem) {
    TextGrid g(2, 4);
    g.setCell(0, 3, "kept");
    g.setRowCount(2);
    EXPECT_EQ(g.cell(0, 3), "") << "hidden rows read as empty";
    // A write to a hidden row is dropped, while the text stored before shrinking returns when the
    // grid grows again.
    g.setCell(0, 3, "ignored");
    g.setRowCount(6);
    EXPECT_EQ(g.cell(0, 3), "kept");
    EXPECT_EQ(g.cell(0, 5), "");
}
