// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/QuorvelErrors.h>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Quorvel;

namespace {

// A display of four digits without sign, blanking or decimal point, as the
// cases start from.
struct TPlainDisplay
{
    // A TQuorvel as constructed keeps digit 0 apart for the sign, so a float such as 3.14159 gets
    // three figures there. With pdNone all four digits hold figures, and 42 reads "0042".
    TPlainDisplay() { display.SetPolarityDisplay(pdNone); }
    TQuorvel display;
};

// One row of the value tables. The test body makes the display and does the comparing, so a row
// holds just what differs: the calls to make and the two results to expect.
struct TValueCase
{
    // The name becomes part of the GoogleTest test name, so it must be unique within its suite and
    // consist of letters, digits or underscores.
    const char *Name;
    // Receives a fresh display in pdNone and does the set-up as well as the write. A row that
    // needs another mode, digit count or point sets it here, before it writes the value.
    std::function<void(TQuorvel &)> Write;
    // Written as ShownDigits returns it: one character per digit from the left, '_' for a blank
    // digit, '-' for a minus, and '.' right after the digit that carries the point. A row with a
    // point is therefore one character longer than the digit count.
    const char *Shown;
    // The expected Negative(), which follows the value and not the picture: -5 in "0005" is still
    // negative although no minus is lit.
    bool Negative;
};

// An empty fixture that carries the parameter. The Integers, DecimalPoint and Floats tables all
// feed the same test body through it.
class QuorvelValues : public ::testing::TestWithParam<TValueCase>
{
};

TEST_P(QuorvelValues, ShowsTheDigitRow)
{
    // The reference stays good for the whole test, because GoogleTest keeps the parameter alive
    // while the test runs.
    const TValueCase &c = GetParam();
    TPlainDisplay plain;
    c.Write(plain.display);
    EXPECT_EQ(ShownDigits(plain.display), c.Shown);
    EXPECT_EQ(plain.display.Negative(), c.Negative);
}

void Int(TQuorvel &d, qint64 v) { d.SetAsInteger(v); }

// Integers are written from the right and cut on the left, so 123456 leaves "3456". The rows then
// combine this with each way of showing a sign and with leading zero blanking.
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
                // Blanking stops before the last digit, otherwise a zero would leave the display
                // wholly dark.
                d.SetLeadingZeroBlank(true);
                Int(d, 0);
            },
            "___0", false },
        TValueCase { "LowestDigitsOnly", [](TQuorvel &d) { Int(d, 123456); }, "3456", false },
        TValueCase { "NegativeMode",
            [](TQuorvel &d) {
                // The minus takes digit 0 and the number keeps the other three, so -5 reads "-005"
                // with blanking off.
                d.SetPolarityDisplay(pdNegative);
                Int(d, -5);
            },
            "-005", true },
        TValueCase { "NegativeModeBlanked",
            [](TQuorvel &d) {
                // The sign stays in digit 0 when zeros are blanked; the gap opens between it and
                // the first figure, giving "-__5".
                d.SetPolarityDisplay(pdNegative);
                d.SetLeadingZeroBlank(true);
                Int(d, -5);
            },
            "-__5", true },
        TValueCase { "Justified",
            [](TQuorvel &d) {
                // Here the minus stands directly left of the first figure. The leading zeros come
                // out blank although the row never asks for blanking, so choosing pdJustified is
                // enough to get it.
                d.SetPolarityDisplay(pdJustified);
                Int(d, -5);
            },
            "__-5", true },
        TValueCase { "JustifiedNothingBlanked",
            [](TQuorvel &d) {
                // Four figures leave no blank digit for the minus, so it replaces the highest
                // figure: -1234 reads "-234".
                d.SetPolarityDisplay(pdJustified);
                Int(d, -1234);
            },
            "-234", true },
        TValueCase { "JustifiedWithoutBlanking",
            [](TQuorvel &d) {
                // The order matters: the mode brings blanking with it, so blanking is turned off
                // afterwards. With no blank digit to stand in, the minus is not shown at all and
                // Negative() alone tells the sign.
                d.SetPolarityDisplay(pdJustified);
                d.SetLeadingZeroBlank(false);
                Int(d, -5);
            },
            "0005", true },
        TValueCase { "JustifiedSingleDigit",
            [](TQuorvel &d) {
                // With a single digit the minus wins over the figure, so -7 shows as "-".
                d.SetDigitCount(1);
                d.SetPolarityDisplay(pdJustified);
                Int(d, -7);
            },
            "-", true },
        TValueCase { "BlankingStopsAtThePoint",
            [](TQuorvel &d) {
                // With the point at 2 the digit left of it and those to its right keep their
                // zeros. The 5 is the last of 0005, so the row reads "_0.05" and not "___5".
                d.SetShowDecimal(true);
                d.SetDecimalAt(2);
                d.SetLeadingZeroBlank(true);
                Int(d, 5);
            },
            "_0.05", false },
        TValueCase { "PolarityModeWritesDigitZero",
            [](TQuorvel &d) {
                // In this mode the figures run through digit 0 as well and no '-' appears in the
                // row, hence "0042" for -42 with Negative() true.
                d.SetPolarityDisplay(pdPolarity);
                Int(d, -42);
            },
            "0042", true }),
    [](const auto &info) { return std::string(info.param.Name); });

// SetDecimalAt counts the figures to the right of the point. On four digits 0 puts it after the
// last one and 3 after the first; 4 would lie beyond digit 0, so no point appears. These rows
// mostly write no value and rely on a new display reading "0000".
INSTANTIATE_TEST_SUITE_P(DecimalPoint, QuorvelValues,
    ::testing::Values(TValueCase { "Rightmost", [](TQuorvel &d) { d.SetDecimalAt(0); }, "0000.", false },
        TValueCase { "Leftmost", [](TQuorvel &d) { d.SetDecimalAt(3); }, "0.000", false },
        TValueCase { "BeyondTheLeftEnd", [](TQuorvel &d) { d.SetDecimalAt(4); }, "0000", false },
        TValueCase { "None",
            [](TQuorvel &d) {
                // A point is set first, so that -1 has something to remove. Without this call the
                // row would pass even if -1 did nothing.
                d.SetDecimalAt(2);
                d.SetDecimalAt(-1);
            },
            "0000", false },
        TValueCase { "IntegerKeepsThePoint",
            [](TQuorvel &d) {
                // An integer is not scaled to the point. The figures 0987 go in as they are and
                // the point stays one place from the right, which makes the row read 98.7.
                d.SetDecimalAt(1);
                Int(d, 987);
            },
            "098.7", false }),
    [](const auto &info) { return std::string(info.param.Name); });

// In pdNegative a minus costs digit 0 but a positive number may use all four digits. The float
// rows use it to cover both amounts of room with one mode.
void NegativeMode(TQuorvel &d) { d.SetPolarityDisplay(pdNegative); }

// SetAsFloat places the point itself: it gives the integer part the figures it needs and fills
// what room is left with decimals. SetAsFixed instead keeps the point where SetDecimalAt put it.
// Both cut off surplus decimals without rounding.
INSTANTIATE_TEST_SUITE_P(Floats, QuorvelValues,
    ::testing::Values(TValueCase { "Pi",
                          [](TQuorvel &d) {
                              NegativeMode(d);
                              // One integer figure leaves three decimals, and 3.14159 is cut to
                              // 3.141; rounding would have given 3.142.
                              d.SetAsFloat(3.14159);
                          },
                          "3.141", false },
        TValueCase { "NegativeOneAndAHalf",
            [](TQuorvel &d) {
                NegativeMode(d);
                // The minus leaves three places, one for the 1 and two for decimals, hence
                // "-1.50".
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
                // Four integer figures use up the room, so no decimals are shown, yet the point is
                // still lit on the last digit.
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
                // A power of ten is the edge where counting integer figures can slip by one. 1000
                // needs four, so it fills the row and the point goes last.
                d.SetAsFloat(1000);
            },
            "1000.", false },
        TValueCase { "TinyNegativeTruncatesToZero",
            [](TQuorvel &d) {
                NegativeMode(d);
                // The point lands as it does for other negative numbers, with two decimals beside
                // a place for the minus. At two decimals -0.0001 truncates to 0, and the sign is
                // taken after that: no minus, Negative() false, and a zero in digit 0.
                d.SetAsFloat(-0.0001);
            },
            "00.00", false },
        TValueCase { "PolaritySetsADigitAside",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                // Digit 0 is not counted as room here, so three figures remain for 3.14 and digit
                // 0 reads as a zero.
                d.SetAsFloat(3.14159);
            },
            "03.14", false },
        TValueCase { "FixedOneDecimal",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                // 2.5 with one decimal becomes 25, written as 0025 with the point one place in:
                // "002.5". In the next row no point is set; it then goes to 0 and 2.5 is cut to
                // "0002.".
                d.SetAsFixed(2.5);
            },
            "002.5", false },
        TValueCase { "FixedWithoutPointUsesZero", [](TQuorvel &d) { d.SetAsFixed(2.5); }, "0002.", false },
        TValueCase { "FixedTruncatesTheBinaryValue",
            [](TQuorvel &d) {
                d.SetDecimalAt(2);
                // The double nearest to 0.29 gives 28.999999999999996 when multiplied by 100, and
                // truncation makes that 28. Rounding anywhere on this path would turn the row into
                // "00.29".
                d.SetAsFixed(0.29);
            },
            "00.28", false },
        TValueCase { "FixedLosesHighDigits",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                // Scaled by ten this is 123456, of which the lowest four figures stay: 3456, shown
                // as "345.6".
                d.SetAsFixed(12345.6);
            },
            "345.6", false }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelValueWriters, PolarityFloatShowsThePlusSign)
{
    // TPlainDisplay is not used because this test is about the sign mode a new display starts
    // with.
    TQuorvel display;
    display.SetAsFloat(3.14159);
    EXPECT_FALSE(display.Negative());
    // The first character stands for the digit with the sign and is left out of the comparison;
    // the three that follow hold the figures.
    EXPECT_EQ(ShownDigits(display).substr(1), "3.14");
    // SetAsFloat also changes two properties: it turns ShowDecimal on and moves DecimalAt to the
    // place it chose, here 2 for the two decimals of 3.14.
    EXPECT_TRUE(display.ShowDecimal());
    EXPECT_EQ(display.DecimalAt(), 2);
}

TEST(QuorvelValueWriters, FloatAndFixedKeepTheIntegerValue)
{
    // The second value needs more than 32 bits and more than four digits, so AsInteger must come
    // back from a stored 64-bit value and not from the digits.
    for (qint64 previous : { qint64(77), qint64(10000000000) }) {
        TPlainDisplay plain;
        plain.display.SetAsInteger(previous);
        plain.display.SetAsFloat(1.25);
        EXPECT_EQ(plain.display.AsInteger(), previous);
        plain.display.SetAsFixed(-2.5);
        EXPECT_EQ(plain.display.AsInteger(), previous);
        EXPECT_EQ(plain.display.AsFixed(), -2.5);
        // Floats and fixed values share one stored number: after SetAsFixed both getters return
        // -2.5 and the earlier 1.25 is gone. All values used are exact in binary, so plain
        // equality holds.
        EXPECT_EQ(plain.display.AsFloat(), -2.5);
    }
}

TEST(QuorvelValueWriters, OneRepaintRequestPerValueWrite)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    // Reports from the digits are turned on first, since changing several digits could then bring
    // several repaint requests. The write has to hold them back, ask once, and turn them on again
    // afterwards.
    display.Digits()->EnableNotify();
    int before = Internals(display).Counts().Repaints;
    display.SetAsInteger(8765);
    EXPECT_EQ(Internals(display).Counts().Repaints, before + 1);
    EXPECT_TRUE(display.Digits()->Items(2)->Notify) << "reports are on again after the batch";
}

TEST(QuorvelValueWriters, ShowDecimalFalseKeepsTheFlags)
{
    TPlainDisplay plain;
    plain.display.SetDecimalAt(1);
    plain.display.SetShowDecimal(true);
    // The switch does not touch a point already lit on a digit. Taking the point away is done with
    // SetDecimalAt(-1), as in the row named None.
    plain.display.SetShowDecimal(false);
    EXPECT_EQ(ShownDigits(plain.display), "000.0");
}

// ---- Text -------------------------------------------------------------------

TEST(QuorvelText, ShortTextIsPaddedOnTheLeft)
{
    // Text is set flush right, so "AB" fills digits 2 and 3. AsString then returns the padded
    // text, not the text passed in.
    TPlainDisplay plain;
    plain.display.SetAsString("AB");
    EXPECT_EQ(plain.display.AsString(), "  AB");
    EXPECT_TRUE(plain.display.Digits()->Items(0)->Blank());
    EXPECT_EQ(plain.display.Digits()->Items(2)->AsChar(), 'A');
    EXPECT_EQ(plain.display.Digits()->Items(3)->AsChar(), 'B');
}

TEST(QuorvelText, LongTextShowsItsFirstCharacters)
{
    // Text is cut on the right, the opposite of a number: digit 3 shows the second L, the fourth
    // character. AsString still returns all five characters.
    TPlainDisplay plain;
    plain.display.SetAsString("HELLO");
    EXPECT_EQ(plain.display.AsString(), "HELLO");
    EXPECT_EQ(plain.display.Digits()->Items(3)->AsChar(), 'L');
}

TEST(QuorvelText, FullStopTakesADigitOfItsOwn)
{
    TPlainDisplay plain;
    // Unlike the point of a number, a full stop in text is a character with its own digit. The
    // three characters are padded to four digits: blank, 1, a digit with nothing but its point
    // lit, and 5. ShownDigits gives that third digit as "_.".
    plain.display.SetAsString("1.5");
    EXPECT_EQ(ShownDigits(plain.display), "_1_.5");
}

TEST(QuorvelText, UnchangedCharactersAreLeftAlone)
{
    TPlainDisplay plain;
    plain.display.SetAsString("12");
    plain.display.SetAsInteger(34);
    // The new text is compared with the last text, which the integer write did not alter. No
    // character differs, so no digit is written and 0034 stays. Rewriting all digits here would
    // show "__12" and break this test.
    plain.display.SetAsString("12");
    EXPECT_EQ(ShownDigits(plain.display), "0034");
}

TEST(QuorvelText, TextKeepsTheSignState)
{
    // The sign mode is left as constructed on purpose: text runs through digit 0 even where
    // numbers leave it to the sign, while Negative() keeps the answer from -3.
    TQuorvel display;
    display.SetAsInteger(-3);
    display.SetAsString("ABCD");
    EXPECT_TRUE(display.Negative());
    EXPECT_EQ(display.Digits()->Items(0)->AsChar(), 'A');
}

TEST(QuorvelText, CharactersBeyondLatin1ShowAsQuestionMarks)
{
    TPlainDisplay plain;
    // U+20AC lies above 0xFF and has no Latin-1 code, so a question mark takes its place. The two
    // characters are padded on the left, which puts it in digit 3.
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
    // The write that must throw. It runs after the reference value has been set, and nothing it
    // does may remain visible.
    std::function<void(TQuorvel &)> Write;
    // Extra set-up, run before the reference value is written so that it belongs to the state
    // being compared. The default does nothing, for rows that need none.
    std::function<void(TQuorvel &)> Prepare = [](TQuorvel &) {};
};

class QuorvelValueFailures : public ::testing::TestWithParam<TFailureCase>
{
};

// The display is first brought into a state where a half-done write would show: a negative number,
// a point at 1 and ShowDecimal off. A setter passes only if it does its checks before it stores,
// lights or repaints anything.
TEST_P(QuorvelValueFailures, ThrowAndLeaveTheDisplayAsItWas)
{
    TQuorvel display;
    display.SetPolarityDisplay(pdNegative);
    display.SetDecimalAt(1);
    GetParam().Prepare(display);
    display.SetAsInteger(-123);
    const std::string shown = ShownDigits(display);
    const int repaints = Internals(display).Counts().Repaints;
    try {
        GetParam().Write(display);
        // ADD_FAILURE records the error and goes on, so the state checks below run in this case
        // too.
        ADD_FAILURE() << "no error";
    } catch (const EIntOverflow &error) {
        // Either exception type is accepted for any row, each with its own wording. The characters
        // around the value are part of the search: "inf" must not match inside "-inf". An
        // exception of another type leaves the test body and fails the test.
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
    // No float has been written before, so the stored number is still 0; anything else means the
    // failing value was kept.
    EXPECT_EQ(display.AsFloat(), 0.0);
    EXPECT_EQ(display.DecimalAt(), 1);
    // A SetAsFloat that succeeds turns this on, so it shows whether the failed one stopped early
    // enough.
    EXPECT_FALSE(display.ShowDecimal());
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
}

// The limits come from qint64, about 9.22e18. Its lowest value has no positive counterpart, so no
// magnitude can be taken. 1e18 with one decimal scales to 1e19. On 24 digits 0.5 gets 23 decimals,
// which is 5e22, so even a small number can fail. Infinities and NaN have no figures at all.
INSTANTIATE_TEST_SUITE_P(Errors, QuorvelValueFailures,
    ::testing::Values(TFailureCase { "MostNegativeInteger", "-9223372036854775808",
                          [](TQuorvel &d) { d.SetAsInteger(std::numeric_limits<qint64>::min()); } },
        TFailureCase { "FloatInfinity", "inf", [](TQuorvel &d) { d.SetAsFloat(INFINITY); } },
        TFailureCase { "FloatNaN", "nan", [](TQuorvel &d) { d.SetAsFloat(NAN); } },
        TFailureCase { "FloatQuotientTooLarge", "1e+30", [](TQuorvel &d) { d.SetAsFloat(1e30); } },
        TFailureCase { "FloatScaledTooLarge", "0.5", [](TQuorvel &d) { d.SetAsFloat(0.5); },
            [](TQuorvel &d) { d.SetDigitCount(24); } },
        TFailureCase { "FixedNegativeInfinity", "-inf", [](TQuorvel &d) { d.SetAsFixed(-INFINITY); } },
        TFailureCase { "FixedNaN", "nan", [](TQuorvel &d) { d.SetAsFixed(NAN); } },
        TFailureCase { "FixedScaledTooLarge", "1e+18", [](TQuorvel &d) { d.SetAsFixed(1e18); } }),
    [](const auto &info) { return std::string(info.param.Name); });

// ---- Number bases ------------------------------------------------------------

// The figures above 9 as seven segments light them, A to G.
struct THexLetter
{
    // Lower case where the capital would look like a figure on seven segments: B like 8 and D like
    // 0.
    char Letter;
    std::array<bool, SegmentCount> Segments;
};

// clang-format off
constexpr THexLetter HexLetters[] = {
    //       A  B  C  D  E  F  G
    { 'A', { 1, 1, 1, 0, 1, 1, 1 } },
    { 'b', { 0, 0, 1, 1, 1, 1, 1 } },
    { 'C', { 1, 0, 0, 1, 1, 1, 0 } },
    { 'd', { 0, 1, 1, 1, 1, 0, 1 } },
    { 'E', { 1, 0, 0, 1, 1, 1, 1 } },
    { 'F', { 1, 0, 0, 0, 1, 1, 1 } },
};
// clang-format on

char HexLetterOf(const TQuorvelDigit &digit)
{
    // Starts with all segments off. Comparing whole arrays below means a letter with one segment
    // too many or too few is not recognised.
    std::array<bool, SegmentCount> lit {};
    for (int s = 0; s < SegmentCount; ++s)
        lit[size_t(s)] = digit.SegmentOn(s);
    for (const THexLetter &letter : HexLetters)
        if (lit == letter.Segments)
            return letter.Letter;
    // The question mark stays in the string for an unknown pattern, so the comparison in the
    // calling test fails and shows where.
    return '?';
}

// ShownDigits, with the hexadecimal figures read as A b C d E F.
std::string ShownFigures(const TQuorvel &display)
{
    std::string shown = ShownDigits(display);
    // Counts digits, which is not the index into the string, because a point takes a character but
    // no digit. In "1.?" the question mark is at index 2 but belongs to digit 1.
    int digit = 0;
    for (char &c : shown) {
        if (c == '.')
            continue;
        // ShownDigits leaves '?' where it cannot read a digit, and the hexadecimal letters are
        // looked up there. Blanks and signs are kept, but they are counted below since each fills
        // a digit.
        if (c == '?')
            c = HexLetterOf(*display.Digits()->Items(digit));
        ++digit;
    }
    return shown;
}

// The flags of a digit in its display's kind, the dots left out.
std::vector<bool> SegmentsOf(const TQuorvel &display, int index)
{
    // A vector because the number of flags depends on the digit kind. Segment flags keep their
    // order, so two results can be compared if both displays have the same kind.
    std::vector<bool> flags;
    for (int flag = 0; flag < FlagCountOf(display.DigitKind()); ++flag)
        if (flag != segDecimal && flag != segColon)
            flags.push_back(display.Digits()->Items(index)->SegmentOn(flag));
    return flags;
}

struct TIntegerCase
{
    const char *Name;
    TRadix Radix;
    TPolarityDisplay Polarity;
    // Goes to SetLeadingZeroBlank in every row, so a pdJustified row with false here switches off
    // the blanking that the mode brings.
    bool Blank;
    int Digits;
    qint64 Value;
    // A std::string because the rows with the largest values build theirs, such as 21 sevens.
    std::string Shown;
    bool Overflow;
};

class QuorvelIntegers : public ::testing::TestWithParam<TIntegerCase>
{
};

// Sign and magnitude in every base, and whether figures were lost: the
// number has room for DigitCount figures, less digit 0 where a sign is shown
// there. The digits always show the lowest figures.
TEST_P(QuorvelIntegers, ShowTheLowestFiguresAndTellWhetherAnyWereLost)
{
    const TIntegerCase &c = GetParam();
    TQuorvel display;
    display.SetDigitCount(c.Digits);
    display.SetPolarityDisplay(c.Polarity);
    // Must come after the polarity: pdJustified turns blanking on, and the unblanked justified row
    // would otherwise show a minus.
    display.SetLeadingZeroBlank(c.Blank);
    display.SetRadix(c.Radix);
    display.SetAsInteger(c.Value);
    EXPECT_EQ(ShownFigures(display), c.Shown);
    // Taken from the value, since several rows are negative without showing a minus, such as -9999
    // in pdNone.
    EXPECT_EQ(display.Negative(), c.Value < 0);
    // Overflow follows the room and not the picture. In pdPolarity 0x1000 shows all of "1000" but
    // counts as lost, as digit 0 belongs to the sign. In pdJustified without blanking no minus is
    // shown, so -0x1000 has four places and fits.
    EXPECT_EQ(display.Overflow(), c.Overflow);
    // The getter returns the whole value even when the digits show just a part of it.
    EXPECT_EQ(display.AsInteger(), c.Value);
}

// 2^63 - 1 fills 63 bits: 21 octal sevens, 16 hexadecimal figures starting with 7, or 19 decimal
// figures. The rows use exactly that many digits and then one fewer. Its negative is the lowest
// value SetAsInteger accepts.
constexpr qint64 Largest = std::numeric_limits<qint64>::max();

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bases, QuorvelIntegers,
    ::testing::Values(
        TIntegerCase { "DecimalFits", rxDecimal, pdNone, false, 4, 9999, "9999", false },
        TIntegerCase { "DecimalLosesOne", rxDecimal, pdNone, false, 4, 10000, "0000", true },
        TIntegerCase { "DecimalNegativeWithoutSign", rxDecimal, pdNone, false, 4, -9999, "9999", false },
        TIntegerCase { "HexLetters", rxHexadecimal, pdNone, false, 6, 0xABCDEF, "AbCdEF", false },
        TIntegerCase { "HexFits", rxHexadecimal, pdNone, false, 4, 0xFFFF, "FFFF", false },
        TIntegerCase { "HexLosesOne", rxHexadecimal, pdNone, false, 4, 0x10000, "0000", true },
        TIntegerCase { "HexLowestFigures", rxHexadecimal, pdNone, false, 4, 0x12345, "2345", true },
        TIntegerCase { "HexBlankingStopsAtALetter", rxHexadecimal, pdNone, true, 4, 0xA0, "__A0", false },
        TIntegerCase { "HexZeroBlanked", rxHexadecimal, pdNone, true, 4, 0, "___0", false },
        TIntegerCase { "HexNegativeSign", rxHexadecimal, pdNegative, false, 4, -0x1F, "-01F", false },
        TIntegerCase { "HexNegativeBlanked", rxHexadecimal, pdNegative, true, 4, -0x1F, "-_1F", false },
        TIntegerCase { "HexNegativeFits", rxHexadecimal, pdNegative, false, 4, -0xFFF, "-FFF", false },
        TIntegerCase { "HexNegativeLosesOne", rxHexadecimal, pdNegative, false, 4, -0x1000, "-000", true },
        TIntegerCase { "HexNegativeModePositiveTakesAll", rxHexadecimal, pdNegative, false, 4, 0xFFFF, "FFFF", false },
        TIntegerCase { "HexPolarity", rxHexadecimal, pdPolarity, false, 4, -0x2A, "002A", false },
        TIntegerCase { "HexPolarityFits", rxHexadecimal, pdPolarity, false, 4, 0xFFF, "0FFF", false },
        TIntegerCase { "HexPolarityLosesOne", rxHexadecimal, pdPolarity, false, 4, 0x1000, "1000", true },
        TIntegerCase { "HexJustified", rxHexadecimal, pdJustified, true, 4, -0x2A, "_-2A", false },
        TIntegerCase { "HexJustifiedFits", rxHexadecimal, pdJustified, true, 4, -0xFFF, "-FFF", false },
        TIntegerCase { "HexJustifiedLosesOne", rxHexadecimal, pdJustified, true, 4, -0x1000, "-000", true },
        TIntegerCase { "HexJustifiedPositiveTakesAll", rxHexadecimal, pdJustified, true, 4, 0xFFFF, "FFFF", false },
        TIntegerCase { "HexJustifiedUnblankedShowsNoSign", rxHexadecimal, pdJustified, false, 4, -0x1000, "1000", false },
        TIntegerCase { "OctalFits", rxOctal, pdNone, false, 4, 07777, "7777", false },
        TIntegerCase { "OctalLosesOne", rxOctal, pdNone, false, 4, 010000, "0000", true },
        TIntegerCase { "OctalNegative", rxOctal, pdNegative, false, 4, -8, "-010", false },
        TIntegerCase { "OctalBlanked", rxOctal, pdNone, true, 4, 8, "__10", false },
        TIntegerCase { "BinaryFits", rxBinary, pdNone, false, 4, 15, "1111", false },
        TIntegerCase { "BinaryLosesOne", rxBinary, pdNone, false, 4, 16, "0000", true },
        TIntegerCase { "BinaryBlanked", rxBinary, pdNone, true, 4, 2, "__10", false },
        TIntegerCase { "BinaryPolarityFits", rxBinary, pdPolarity, false, 4, 7, "0111", false },
        TIntegerCase { "BinaryPolarityLosesOne", rxBinary, pdPolarity, false, 4, 8, "1000", true },
        TIntegerCase { "BinaryJustified", rxBinary, pdJustified, true, 4, -3, "_-11", false },
        TIntegerCase { "DecimalNegativeFits", rxDecimal, pdNegative, false, 4, -999, "-999", false },
        TIntegerCase { "DecimalNegativeLosesOne", rxDecimal, pdNegative, false, 4, -1000, "-000", true },
        TIntegerCase { "DecimalPolarityFits", rxDecimal, pdPolarity, false, 4, 999, "0999", false },
        TIntegerCase { "DecimalPolarityLosesOne", rxDecimal, pdPolarity, false, 4, 1000, "1000", true },
        TIntegerCase { "DecimalPolarityNegativeFits", rxDecimal, pdPolarity, false, 4, -999, "0999", false },
        TIntegerCase { "DecimalJustifiedFits", rxDecimal, pdJustified, true, 4, -999, "-999", false },
        TIntegerCase { "DecimalJustifiedLosesOne", rxDecimal, pdJustified, true, 4, -1000, "-000", true },
        TIntegerCase { "ZeroBesideASign", rxDecimal, pdPolarity, false, 1, 0, "0", false },
        TIntegerCase { "OneBesideASign", rxDecimal, pdPolarity, false, 1, 1, "1", true },
        TIntegerCase { "HexZeroInOneDigit", rxHexadecimal, pdNegative, false, 1, 0, "0", false },
        TIntegerCase { "HexMinusOneInOneDigit", rxHexadecimal, pdNegative, false, 1, -1, "-", true },
        TIntegerCase { "HexLargestFits", rxHexadecimal, pdNone, false, 16, Largest, "7FFFFFFFFFFFFFFF", false },
        TIntegerCase { "HexLargestLosesOne", rxHexadecimal, pdNone, false, 15, Largest, "FFFFFFFFFFFFFFF", true },
        TIntegerCase { "OctalLargestFits", rxOctal, pdNone, false, 21, Largest, std::string(21, '7'), false },
        TIntegerCase { "OctalLargestLosesOne", rxOctal, pdNone, false, 20, Largest, std::string(20, '7'), true },
        TIntegerCase { "BinaryLargestNegative", rxBinary, pdNegative, false, 24, -Largest, "-" + std::string(23, '1'), true },
        TIntegerCase { "DecimalLargestFits", rxDecimal, pdNone, false, 19, Largest, "9223372036854775807", false },
        TIntegerCase { "DecimalLargestLosesOne", rxDecimal, pdNone, false, 18, Largest, "223372036854775807", true }),
    [](const auto &info) { return std::string(info.param.Name); });
// clang-format on

TEST(QuorvelRadix, HexFiguresReadAsTheirValue)
{
    // The figures A to F light different segments on each kind of digit, yet AsInteger of the
    // digit must read all of them back as 10 to 15.
    for (TDigitKind kind : { dk7Segment, dk14Segment, dk16Segment }) {
        TQuorvel display;
        display.SetDigitCount(6);
        display.SetPolarityDisplay(pdNone);
        display.SetDigitKind(kind);
        display.SetRadix(rxHexadecimal);
        display.SetAsInteger(0xABCDEF);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(display.Digits()->Items(i)->AsInteger(), 10 + i) << "kind " << kind << ", digit " << i;
    }
}

TEST(QuorvelRadix, HexFiguresOnSevenSegmentsLightTheirLetters)
{
    TQuorvel display;
    display.SetDigitCount(6);
    display.SetPolarityDisplay(pdNone);
    display.SetRadix(rxHexadecimal);
    display.SetAsInteger(0xABCDEF);
    for (int i = 0; i < 6; ++i) {
        const TQuorvelDigit &digit = *display.Digits()->Items(i);
        // HexLetters is ordered by value, so entry i is the letter expected in digit i of ABCDEF.
        // An entry moved or inserted in the table would break this pairing.
        for (int s = 0; s < SegmentCount; ++s)
            EXPECT_EQ(digit.SegmentOn(s), HexLetters[i].Segments[size_t(s)])
                << HexLetters[i].Letter << ", segment " << char('A' + s);
        // SegmentCount covers A to G alone, so the two dots need their own checks.
        EXPECT_FALSE(digit.Decimal());
        EXPECT_FALSE(digit.Colon());
    }
}

TEST(QuorvelRadix, HexFiguresOnWiderDigitsAreTheCapitals)
{
    for (TDigitKind kind : { dk14Segment, dk16Segment }) {
        TQuorvel number;
        number.SetDigitCount(6);
        number.SetPolarityDisplay(pdNone);
        number.SetDigitKind(kind);
        number.SetRadix(rxHexadecimal);
        number.SetAsInteger(0xABCDEF);
        // The reference is the same letters written as text on the same kind of digit. This way
        // the test needs no table of 14 and 16 segment patterns. The polarity can stay as
        // constructed because text uses digit 0 in any case.
        TQuorvel text;
        text.SetDigitCount(6);
        text.SetDigitKind(kind);
        text.SetAsString("ABCDEF");
        for (int i = 0; i < 6; ++i) {
            const std::vector<bool> capital = SegmentsOf(text, i);
            // Two dark digits would also be equal, so the capital must light at least one segment
            // for the comparison to mean something.
            EXPECT_NE(std::count(capital.begin(), capital.end(), true), 0);
            EXPECT_EQ(SegmentsOf(number, i), capital) << "kind " << kind << ", "
                                                      << "ABCDEF"[i];
        }
    }
}

TEST(QuorvelRadix, MostNegativeValueThrowsInEveryBase)
{
    for (TRadix radix : { rxDecimal, rxHexadecimal, rxOctal, rxBinary }) {
        // One display that shows the value whole, one that lost figures.
        for (qint64 before : { qint64(-5), qint64(-99999) }) {
            // In pdNegative three places are left for figures. -5 fits in every base, in binary
            // just so with 101, and -99999 is too long in all four. The failed write therefore has
            // to preserve Overflow both as false and as true.
            TQuorvel display;
            display.SetPolarityDisplay(pdNegative);
            display.SetRadix(radix);
            display.SetAsInteger(before);
            const std::string shown = ShownFigures(display);
            const bool overflow = display.Overflow();
            // The spies are made after the first write, so they count signals of the failing call
            // alone.
            QSignalSpy overflowChanged(&display, &TQuorvel::OverflowChanged);
            QSignalSpy overflowed(&display, &TQuorvel::overflowed);
            QSignalSpy integerChanged(&display, &TQuorvel::AsIntegerChanged);
            EXPECT_THROW(display.SetAsInteger(std::numeric_limits<qint64>::min()), EIntOverflow);
            EXPECT_EQ(ShownFigures(display), shown) << "radix " << radix << ", " << before;
            EXPECT_TRUE(display.Negative());
            EXPECT_EQ(display.Overflow(), overflow);
            EXPECT_EQ(display.AsInteger(), before);
            EXPECT_EQ(overflowChanged.count(), 0);
            EXPECT_EQ(overflowed.count(), 0);
            EXPECT_EQ(integerChanged.count(), 0);
        }
    }
}

struct TRadixStep
{
    // The base to switch to. It has to differ from the one before it, or from decimal in the first
    // step, because the test expects one RadixChanged for each step.
    TRadix Radix;
    const char *Shown;
    bool Overflow;
};

struct TRadixSequence
{
    const char *Name;
    TPolarityDisplay Polarity;
    bool Blank;
    qint64 Value;
    // Run one after another on the same display, so each step starts from what the one before it
    // left.
    std::vector<TRadixStep> Steps;
};

class QuorvelRadixAfterInteger : public ::testing::TestWithParam<TRadixSequence>
{
};

TEST_P(QuorvelRadixAfterInteger, ShowsTheValueAgainInTheNewBase)
{
    const TRadixSequence &c = GetParam();
    TQuorvel display;
    display.SetPolarityDisplay(c.Polarity);
    display.SetLeadingZeroBlank(c.Blank);
    display.SetAsInteger(c.Value);
    // The value is written first and the base changed afterwards, the reverse of QuorvelIntegers.
    // SetRadix alone must bring the digits and Overflow up to date.
    QSignalSpy radixChanged(&display, &TQuorvel::RadixChanged);
    for (const TRadixStep &step : c.Steps) {
        radixChanged.clear();
        display.SetRadix(step.Radix);
        EXPECT_EQ(ShownFigures(display), step.Shown) << "radix " << step.Radix;
        EXPECT_EQ(display.Overflow(), step.Overflow) << "radix " << step.Radix;
        EXPECT_EQ(display.AsInteger(), c.Value);
        EXPECT_EQ(display.Negative(), c.Value < 0);
        // ASSERT and not EXPECT, because the next check reads the first recorded signal and there
        // has to be one.
        ASSERT_EQ(radixChanged.count(), 1);
        EXPECT_EQ(radixChanged.at(0).at(0).value<TRadix>(), step.Radix);
    }
}

// 255 is FF, 377 and 11111111. Binary loses figures on four digits, and the step after it shows
// the full number again, so the rewrite must start from the stored value and not from the digits.
// With a minus three places are left, which still hold 377 and 255.
INSTANTIATE_TEST_SUITE_P(Rewrites, QuorvelRadixAfterInteger,
    ::testing::Values(TRadixSequence { "Positive", pdNone, false, 255,
                          { { rxHexadecimal, "00FF", false }, { rxOctal, "0377", false }, { rxBinary, "1111", true },
                              { rxDecimal, "0255", false } } },
        TRadixSequence { "NegativeBlanked", pdNegative, true, -255,
            { { rxHexadecimal, "-_FF", false }, { rxBinary, "-111", true }, { rxOctal, "-377", false },
                { rxDecimal, "-255", false } } }),
    [](const auto &info) { return std::string(info.param.Name); });

struct TOtherWriterCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Write;
    const char *Shown;
};

class QuorvelRadixAfterOtherWriters : public ::testing::TestWithParam<TOtherWriterCase>
{
};

TEST_P(QuorvelRadixAfterOtherWriters, ChangesNothingShown)
{
    const TOtherWriterCase &c = GetParam();
    TPlainDisplay plain;
    TQuorvel &display = plain.display;
    // Leaves an integer behind that a change of base could wrongly bring back: 255 would appear as
    // 00FF. The next write has to end its claim on the digits, although AsInteger may still return
    // it.
    display.SetAsInteger(255);
    c.Write(display);
    // Confirms the starting picture, without which an unchanged display would prove nothing.
    ASSERT_EQ(ShownFigures(display), c.Shown);
    QSignalSpy overflowed(&display, &TQuorvel::overflowed);
    // The display starts in decimal, so all four entries are real changes and the last one returns
    // to the start.
    for (TRadix radix : { rxHexadecimal, rxOctal, rxBinary, rxDecimal }) {
        display.SetRadix(radix);
        EXPECT_EQ(display.Radix(), radix);
        EXPECT_EQ(ShownFigures(display), c.Shown) << "radix " << radix;
        EXPECT_FALSE(display.Overflow());
    }
    EXPECT_EQ(overflowed.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Writers, QuorvelRadixAfterOtherWriters,
    ::testing::Values(TOtherWriterCase { "String", [](TQuorvel &d) { d.SetAsString("12"); }, "__12" },
        TOtherWriterCase { "Float", [](TQuorvel &d) { d.SetAsFloat(25.5); }, "25.50" },
        TOtherWriterCase { "Fixed",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                d.SetAsFixed(2.5);
            },
            "002.5" }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelRadix, FloatAndFixedStayDecimal)
{
    for (TRadix radix : { rxDecimal, rxHexadecimal, rxOctal, rxBinary }) {
        TPlainDisplay plain;
        TQuorvel &display = plain.display;
        display.SetRadix(radix);
        display.SetAsFloat(25.5);
        EXPECT_EQ(ShownFigures(display), "25.50") << "radix " << radix;
        // SetAsFloat left the point at 2 for 25.50, and SetAsFixed would keep it there.
        display.SetDecimalAt(1);
        // Scaled by ten this is 1715, which is 6B3 in hexadecimal. If the base reached the scaled
        // figures, the row would differ in every base but decimal.
        display.SetAsFixed(171.5);
        EXPECT_EQ(ShownFigures(display), "171.5") << "radix " << radix;
        display.SetPolarityDisplay(pdNegative);
        display.SetAsFloat(-25.5);
        EXPECT_EQ(ShownFigures(display), "-25.5") << "radix " << radix;
    }
}

TEST(QuorvelRadix, ValueNamingNoBaseIsIgnored)
{
    for (TRadix before : { rxDecimal, rxHexadecimal }) {
        TPlainDisplay plain;
        TQuorvel &display = plain.display;
        display.SetRadix(before);
        display.SetAsInteger(255);
        const std::string shown = ShownFigures(display);
        QSignalSpy radixChanged(&display, &TQuorvel::RadixChanged);
        // None of these numbers is one of the four bases. The setter has to ignore them without a
        // signal. 255 reads 0255 or 00FF depending on the base, so a slip into the other one would
        // be seen.
        for (int invalid : { 42, 4, -1 }) {
            display.SetRadix(TRadix(invalid));
            EXPECT_EQ(display.Radix(), before) << invalid;
            EXPECT_EQ(ShownFigures(display), shown) << invalid;
        }
        EXPECT_EQ(radixChanged.count(), 0);
    }
}

// ---- Overflow of the other writers ---------------------------------------------

struct TOverflowCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Write;
    // True when integer figures or characters were lost. Decimals that do not fit are no loss in
    // this sense: 3.14159 shown as 3.141 gives false.
    bool Overflow;
    // The digits as ShownFigures reads them, or nothing for text.
    const char *Shown = nullptr;
};

class QuorvelOverflow : public ::testing::TestWithParam<TOverflowCase>
{
};

TEST_P(QuorvelOverflow, TellsWhetherFiguresOrCharactersWereLost)
{
    const TOverflowCase &c = GetParam();
    // Each row runs from both states. Starting from false alone would miss a writer that never
    // clears the flag, starting from true alone one that never sets it.
    for (bool before : { false, true }) {
        TPlainDisplay plain;
        TQuorvel &display = plain.display;
        // Overflow is the last write's alone, whatever the one before it.
        display.SetAsInteger(before ? 123456 : 1);
        // Stops the row if the first write did not give the wanted state, as the check after it
        // would then say nothing about the change.
        ASSERT_EQ(display.Overflow(), before);
        c.Write(display);
        EXPECT_EQ(display.Overflow(), c.Overflow) << "after Overflow " << before;
        // A null pointer must not reach the comparison with a std::string, so rows without an
        // expected picture are checked for Overflow alone.
        if (c.Shown) {
            EXPECT_EQ(ShownFigures(display), c.Shown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, QuorvelOverflow,
    ::testing::Values(TOverflowCase { "FloatFits",
                          [](TQuorvel &d) {
                              NegativeMode(d);
                              d.SetAsFloat(9999);
                          },
                          false, "9999." },
        TOverflowCase { "FloatWithFractionFits",
            [](TQuorvel &d) {
                NegativeMode(d);
                // All four integer figures are there and just the .5 is cut off, so nothing counts
                // as lost.
                d.SetAsFloat(9999.5);
            },
            false, "9999." },
        TOverflowCase { "NegativeFloatWithFractionFits",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(-999.5);
            },
            false, "-999." },
        TOverflowCase { "FloatWrapsItsIntegerFigures",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(12345.6);
            },
            true, "2345." },
        // What is kept of a wrapped number, its lowest integer figures and
        // its fraction, takes the point where it shows the most of them; the
        // fraction is what the double quotient leaves, 0.4999..., truncated
        // as every scaled value is.
        TOverflowCase { "NegativeFloatWraps",
            [](TQuorvel &d) {
                NegativeMode(d);
                // Beside the minus there are three places, so 1000 is taken off and about 0.4999
                // is left. That needs one integer figure and leaves two decimals, hence 0.49.
                d.SetAsFloat(-1000.5);
            },
            true, "-0.49" },
        TOverflowCase { "FloatLosingDecimalsOnly",
            [](TQuorvel &d) {
                NegativeMode(d);
                d.SetAsFloat(3.14159);
            },
            false, "3.141" },
        TOverflowCase { "PolarityFloatFits",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                d.SetAsFloat(999);
            },
            false, "0999." },
        TOverflowCase { "PolarityFloatWraps",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                // One figure too many for the three places beside the sign. The remainder is 0,
                // which is shown like any small number with two decimals, and digit 0 adds the
                // leading zero.
                d.SetAsFloat(1000);
            },
            true, "00.00" },
        TOverflowCase { "PolarityFloatKeepsItsLowestFigures",
            [](TQuorvel &d) {
                d.SetPolarityDisplay(pdPolarity);
                // The remainder 234 fills the three places, so the point goes last, unlike the row
                // above where the remainder was 0.
                d.SetAsFloat(1234);
            },
            true, "0234." },
        TOverflowCase { "FloatZeroBesideASign",
            [](TQuorvel &d) {
                d.SetDigitCount(1);
                d.SetPolarityDisplay(pdPolarity);
                // The sign leaves no place for figures here, but a zero has none to lose, so this
                // is not an overflow. No point is lit either.
                d.SetAsFloat(0);
            },
            false, "0" },
        TOverflowCase { "FixedFits",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                // Scaled this is 9995, four figures and just enough. 1000.5 in the next row
                // becomes 10005 and loses its leading 1.
                d.SetAsFixed(999.5);
            },
            false, "999.5" },
        TOverflowCase { "FixedLosesHighFigures",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                d.SetAsFixed(1000.5);
            },
            true, "000.5" },
        TOverflowCase { "FixedLosesMore",
            [](TQuorvel &d) {
                d.SetDecimalAt(1);
                d.SetAsFixed(12345.6);
            },
            true, "345.6" },
        TOverflowCase { "FixedZero", [](TQuorvel &d) { d.SetAsFixed(0); }, false, "0000." },
        TOverflowCase { "IntegerZero",
            [](TQuorvel &d) {
                d.SetDigitCount(1);
                d.SetPolarityDisplay(pdPolarity);
                d.SetAsInteger(0);
            },
            false, "0" },
        TOverflowCase { "TextFits", [](TQuorvel &d) { d.SetAsString("ABCD"); }, false },
        TOverflowCase { "ShortText", [](TQuorvel &d) { d.SetAsString("7"); }, false, "___7" },
        TOverflowCase { "EmptyText", [](TQuorvel &d) { d.SetAsString(""); }, false, "____" },
        TOverflowCase { "TextTooLong", [](TQuorvel &d) { d.SetAsString("ABCDE"); }, true },
        TOverflowCase { "TextTooLongScrolls",
            [](TQuorvel &d) {
                // Text that scrolls brings all its characters into view over time, so being longer
                // than the display is no loss. The same text without an interval, one row up,
                // gives true.
                d.SetScrollInterval(100);
                d.SetAsString("ABCDE");
            },
            false }),
    [](const auto &info) { return std::string(info.param.Name); });

// What the display signals, in order, as a list of lines.
class TOverflowLog
{
public:
    explicit TOverflowLog(TQuorvel &display)
    {
        // The lambdas hold the address of this log, so a copy of it would receive no lines. Both
        // signals write to one list, which keeps their order relative to each other; two separate
        // signal spies would not show it.
        QObject::connect(&display, &TQuorvel::OverflowChanged, [this, &display](bool value) {
            Lines.push_back(std::string("OverflowChanged(") + (value ? "true" : "false") + ")");
            // The value is stored before anyone hears of it.
            EXPECT_EQ(display.Overflow(), value);
        });
        QObject::connect(&display, &TQuorvel::overflowed, [this] { Lines.push_back("overflowed"); });
    }
    std::vector<std::string> Lines;
};

struct TSignalStep
{
    const char *Name;
    std::function<void(TQuorvel &)> Write;
    // Exactly the lines expected from this step, in order. An empty list means the step must be
    // silent.
    std::vector<std::string> Lines;
};

TEST(QuorvelOverflowSignals, ChangeOncePerValueAndOverflowedOncePerLosingWrite)
{
    const std::string changedTrue = "OverflowChanged(true)";
    const std::string changedFalse = "OverflowChanged(false)";
    const std::string lost = "overflowed";
    // Wraps a write that must throw, so that it can stand in the table like the others. The
    // exception is swallowed and the run goes on, which lets the next step show that the state
    // survived. The inner lambda copies the function because it outlives this call.
    const auto throwing = [](std::function<void(TQuorvel &)> write) {
        return [write](TQuorvel &d) {
            try {
                write(d);
                ADD_FAILURE() << "no error";
            } catch (const std::exception &) {
            }
        };
    };
    // The steps form one story on one display, and each expectation depends on the state left
    // before it; inserting or moving a step can change those that follow. OverflowChanged comes
    // when the flag flips, overflowed with each losing write. For example, 0xFFFF fits as four
    // hexadecimal figures but is 65535 in decimal, so going back to decimal alone brings both
    // signals.
    const TSignalStep steps[] = {
        { "fits", [](TQuorvel &d) { d.SetAsInteger(42); }, {} },
        { "loses", [](TQuorvel &d) { d.SetAsInteger(12345); }, { changedTrue, lost } },
        { "loses again", [](TQuorvel &d) { d.SetAsInteger(99999); }, { lost } },
        { "same value, loses again", [](TQuorvel &d) { d.SetAsInteger(99999); }, { lost } },
        { "fits again", [](TQuorvel &d) { d.SetAsInteger(42); }, { changedFalse } },
        { "fits once more", [](TQuorvel &d) { d.SetAsInteger(43); }, {} },
        { "long text", [](TQuorvel &d) { d.SetAsString("HELLO"); }, { changedTrue, lost } },
        { "throwing integer", throwing([](TQuorvel &d) { d.SetAsInteger(std::numeric_limits<qint64>::min()); }), {} },
        { "wrapping float", [](TQuorvel &d) { d.SetAsFloat(12345.5); }, { lost } },
        { "throwing float", throwing([](TQuorvel &d) { d.SetAsFloat(NAN); }), {} },
        { "fixed that fits", [](TQuorvel &d) { d.SetAsFixed(1.5); }, { changedFalse } },
        { "base after a number", [](TQuorvel &d) { d.SetRadix(rxHexadecimal); }, {} },
        { "hex that fits", [](TQuorvel &d) { d.SetAsInteger(0xFFFF); }, {} },
        { "back to decimal", [](TQuorvel &d) { d.SetRadix(rxDecimal); }, { changedTrue, lost } },
        { "interval after an integer", [](TQuorvel &d) { d.SetScrollInterval(100); }, {} },
        { "scrolling text", [](TQuorvel &d) { d.SetAsString("HELLO"); }, { changedFalse } },
        { "no more scrolling", [](TQuorvel &d) { d.SetScrollInterval(0); }, { changedTrue, lost } },
        { "throwing interval", throwing([](TQuorvel &d) { d.SetScrollInterval(-1); }), {} },
        { "scrolling again", [](TQuorvel &d) { d.SetScrollInterval(50); }, { changedFalse } },
    };
    TPlainDisplay plain;
    TOverflowLog log(plain.display);
    for (const TSignalStep &step : steps) {
        // Each step is judged by its own signals; lines left from an earlier one would be counted
        // again.
        log.Lines.clear();
        step.Write(plain.display);
        EXPECT_EQ(log.Lines, step.Lines) << step.Name;
    }
}

} // namespace
