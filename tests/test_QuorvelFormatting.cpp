#include <Quorvel/QuorvelErrors.h>
#include "QuorvelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Quorvel;

namespace {

// A display of four digits without sign, blanking or decimal point, as the
// cases start from.
struct TPlainDisplay
{
    TPlainDisplay() { display.SetPolarityDisplay(pdNone); }
    TQuorvel display;
};

struct TValueCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Write;
    const char *Shown;
    bool Negative;
};

class QuorvelValues : public ::testing::TestWithParam<TValueCase>
{
};

TEST_P(QuorvelValues, ShowsTheDigitRow)
{
    const TValueCase &c = GetParam();
    TPlainDisplay plain;
    c.Write(plain.display);
    EXPECT_EQ(ShownDigits(plain.display), c.Shown);
    EXPECT_EQ(plain.display.Negative(), c.Negative);
}

void Int(TQuorvel &d, qint64 v) { d.SetAsInteger(v); }

INSTANTIATE_TEST_SUITE_P(Integers, QuorvelValues,
    ::testing::Values(TValueCase { "Plain", [](TQuorvel &d) { Int(d, 42); }, "0042", false },
        TValueCase { "Blanked",
            [](TQuorvel &d) {
                d.SetLeadingZeroBlank(true);
                Int(d, 42);
            },
            "__42", false },
        TValueCase { "ZeroKeepsLastDigit",
            [](TQuorvel &d) {
                d.SetLeadingZeroBlank(true);
                Int(d, 0);
            },
            "___0", false },
        TValueCase { "LowestDigitsOnly", [](TQuorvel &d) { Int(d, 123456); }, "3456", false },
        TValueCase { "NegativeMode",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdNegative);
                Int(d, -5);
            },
            "-005", true },
        TValueCase { "NegativeModeBlanked",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdNegative);
                d.SetLeadingZeroBlank(true);
                Int(d, -5);
            },
            "-__5", true },
        TValueCase { "Justified",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdJustified);
                Int(d, -5);
            },
            "__-5", true },
        TValueCase { "JustifiedNothingBlanked",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdJustified);
                Int(d, -1234);
            },
            "-234", true },
        TValueCase { "JustifiedWithoutBlanking",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdJustified);
                d.SetLeadingZeroBlank(false);
                Int(d, -5);
            },
            "0005", true },
        TValueCase { "JustifiedSingleDigit",
            [](TQuorvel &d) {
                d.SetDigitCount(1);
                d.SetPolarityDisplay(pdJustified);
                Int(d, -7);
            },
            "-", true },
        TValueCase { "BlankingStopsAtThePoint",
            [](TQuorvel &d) {
                d.SetShowDecimal(true);
                d.SetDecimalAt(2);
                d.SetLeadingZeroBlank(true);
                Int(d, 5);
            },
            "_0.05", false },
        TValueCase { "PolarityModeWritesDigitZero",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                Int(d, -42);
            },
            "0042", true }),
    [](const auto &info) { return std::string(info.param.Name); });

INSTANTIATE_TEST_SUITE_P(DecimalPoint, QuorvelValues,
    ::testing::Values(TValueCase { "Rightmost", [](TQuorvel &d) { d.SetDecimalAt(0); }, "0000.", false },
        TValueCase { "Leftmost", [](TQuorvel &d) { d.SetDecimalAt(3); }, "0.000", false },
        TValueCase { "BeyondTheLeftEnd", [](TQuorvel &d) { d.SetDecimalAt(4); }, "0000", false },
        TValueCase { "None",
            [](TQuorvel &d) {
                d.SetDecimalAt(2);
                d.SetDecimalAt(-1);
            },
            "0000", false },
        TValueCase { "IntegerKeepsThePoint",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                Int(d, 987);
            },
            "098.7", false }),
    [](const auto &info) { return std::string(info.param.Name); });

void NegativeMode(TQuorvel &d) { d.SetPolarityDisplay(pdNegative); }

INSTANTIATE_TEST_SUITE_P(Floats, QuorvelValues,
    ::testing::Values(TValueCase { "Pi",
                          [](TQuorvel &d) {
                              NegativeMode(d);
                              d.SetAsFloat(3.14159);
                          },
                          "3.141", false },
        TValueCase { "NegativeOneAndAHalf",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(-1.5);
            },
            "-1.50", true },
        TValueCase { "Half",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(0.5);
            },
            "0.500", false },
        TValueCase { "PointOnLastDigit",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(1234.5);
            },
            "1234.", false },
        TValueCase { "IntegerPartWraps",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(12345.6);
            },
            "2345.", false },
        TValueCase { "ExactPowerOfTen",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(1000);
            },
            "1000.", false },
        TValueCase { "TinyNegativeTruncatesToZero",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(-0.0001);
            },
            "00.00", false },
        TValueCase { "PolaritySetsADigitAside",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                d.SetAsFloat(3.14159);
            },
            "03.14", false },
        TValueCase { "FixedOneDecimal",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                d.SetAsFixed(2.5);
            },
            "002.5", false },
        TValueCase { "FixedWithoutPointUsesZero", [](TQuorvel &d) { d.SetAsFixed(2.5); }, "0002.", false },
        TValueCase { "FixedTruncatesTheBinaryValue",
            [](TQuorvel &d) {
                d.SetDecimalAt(2);
                d.SetAsFixed(0.29);
            },
            "00.28", false },
        TValueCase { "FixedLosesHighDigits",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                d.SetAsFixed(12345.6);
            },
            "345.6", false }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelValueWriters, PolarityFloatShowsThePlusSign)
{
    TQuorvel display;
    display.SetAsFloat(3.14159);
    EXPECT_FALSE(display.Negative());
    EXPECT_EQ(ShownDigits(display).substr(1), "3.14");
    EXPECT_TRUE(display.ShowDecimal());
    EXPECT_EQ(display.DecimalAt(), 2);
}

TEST(QuorvelValueWriters, FloatAndFixedKeepTheIntegerValue)
{
    for (qint64 previous : { qint64(77), qint64(10000000000) }) {
        TPlainDisplay plain;
        plain.display.SetAsInteger(previous);
        plain.display.SetAsFloat(1.25);
        EXPECT_EQ(plain.display.AsInteger(), previous);
        plain.display.SetAsFixed(-2.5);
        EXPECT_EQ(plain.display.AsInteger(), previous);
        EXPECT_EQ(plain.display.AsFixed(), -2.5);
        EXPECT_EQ(plain.display.AsFloat(), -2.5);
    }
}

TEST(QuorvelValueWriters, OneRepaintRequestPerValueWrite)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.Digits()->EnableNotify();
    int before = Internals(display).counts.Repaints;
    display.SetAsInteger(8765);
    EXPECT_EQ(Internals(display).counts.Repaints, before + 1);
    EXPECT_TRUE(display.Digits()->Items(2)->Notify) << "reports are on again after the batch";
}

TEST(QuorvelValueWriters, ShowDecimalFalseKeepsTheFlags)
{
    TPlainDisplay plain;
    plain.display.SetDecimalAt(1);
    plain.display.SetShowDecimal(true);
    plain.display.SetShowDecimal(false);
    EXPECT_EQ(ShownDigits(plain.display), "000.0");
}

// ---- Text -------------------------------------------------------------------

TEST(QuorvelText, ShortTextIsPaddedOnTheLeft)
{
    TPlainDisplay plain;
    plain.display.SetAsString("AB");
    EXPECT_EQ(plain.display.AsString(), "  AB");
    EXPECT_TRUE(plain.display.Digits()->Items(0)->Blank());
    EXPECT_EQ(plain.display.Digits()->Items(2)->AsChar(), 'A');
    EXPECT_EQ(plain.display.Digits()->Items(3)->AsChar(), 'B');
}

TEST(QuorvelText, LongTextShowsItsFirstCharacters)
{
    TPlainDisplay plain;
    plain.display.SetAsString("HELLO");
    EXPECT_EQ(plain.display.AsString(), "HELLO");
    EXPECT_EQ(plain.display.Digits()->Items(3)->AsChar(), 'L');
}

TEST(QuorvelText, FullStopTakesADigitOfItsOwn)
{
    TPlainDisplay plain;
    plain.display.SetAsString("1.5");
    EXPECT_EQ(ShownDigits(plain.display), "_1_.5");
}

TEST(QuorvelText, UnchangedCharactersAreLeftAlone)
{
    TPlainDisplay plain;
    plain.display.SetAsString("12");
    plain.display.SetAsInteger(34);
    plain.display.SetAsString("12");
    EXPECT_EQ(ShownDigits(plain.display), "0034");
}

TEST(QuorvelText, TextKeepsTheSignState)
{
    TQuorvel display;
    display.SetAsInteger(-3);
    display.SetAsString("ABCD");
    EXPECT_TRUE(display.Negative());
    EXPECT_EQ(display.Digits()->Items(0)->AsChar(), 'A');
}

TEST(QuorvelText, CharactersBeyondLatin1ShowAsQuestionMarks)
{
    TPlainDisplay plain;
    plain.display.SetAsString(QString::fromUtf8("1\u20AC"));
    EXPECT_EQ(plain.display.Digits()->Items(3)->AsChar(), '?');
}

// ---- Failures -------------------------------------------------------------

struct TFailureCase
{
    const char *Name;
    // The written value as the message shows it: short, with an exponent
    // where that is shorter.
    const char *Value;
    std::function<void(TQuorvel &)> Write;
    std::function<void(TQuorvel &)> Prepare = [](TQuorvel &) {};
};

class QuorvelValueFailures : public ::testing::TestWithParam<TFailureCase>
{
};

TEST_P(QuorvelValueFailures, ThrowAndLeaveTheDisplayAsItWas)
{
    TQuorvel display;
    display.SetPolarityDisplay(pdNegative);
    display.SetDecimalAt(1);
    GetParam().Prepare(display);
    display.SetAsInteger(-123);
    const std::string shown = ShownDigits(display);
    const int repaints = Internals(display).counts.Repaints;
    try {
        GetParam().Write(display);
        ADD_FAILURE() << "no error";
    } catch (const EIntOverflow &error) {
        EXPECT_NE(std::string(error.what()).find("overflow"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(std::string(" ") + GetParam().Value + " "), std::string::npos)
            << error.what();
    } catch (const EInvalidOp &error) {
        EXPECT_NE(std::string(error.what()).find("Invalid floating point operation"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(std::string(": ") + GetParam().Value + " cannot"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(ShownDigits(display), shown);
    EXPECT_TRUE(display.Negative());
    EXPECT_EQ(display.AsInteger(), -123);
    EXPECT_EQ(display.AsFloat(), 0.0);
    EXPECT_EQ(display.DecimalAt(), 1);
    EXPECT_FALSE(display.ShowDecimal());
    EXPECT_EQ(Internals(display).counts.Repaints, repaints);
}

INSTANTIATE_TEST_SUITE_P(Errors, QuorvelValueFailures,
    ::testing::Values(
        TFailureCase { "MostNegativeInteger", "-9223372036854775808", [](TQuorvel &d) { d.SetAsInteger(std::numeric_limits<qint64>::min()); } },
        TFailureCase { "FloatInfinity", "inf", [](TQuorvel &d) { d.SetAsFloat(INFINITY); } },
        TFailureCase { "FloatNaN", "nan", [](TQuorvel &d) { d.SetAsFloat(NAN); } },
        TFailureCase { "FloatQuotientTooLarge", "1e+30", [](TQuorvel &d) { d.SetAsFloat(1e30); } },
        TFailureCase {
            "FloatScaledTooLarge", "0.5", [](TQuorvel &d) { d.SetAsFloat(0.5); }, [](TQuorvel &d) { d.SetDigitCount(24); } },
        TFailureCase { "FixedNegativeInfinity", "-inf", [](TQuorvel &d) { d.SetAsFixed(-INFINITY); } },
        TFailureCase { "FixedNaN", "nan", [](TQuorvel &d) { d.SetAsFixed(NAN); } },
        TFailureCase { "FixedScaledTooLarge", "1e+18", [](TQuorvel &d) { d.SetAsFixed(1e18); } }),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
