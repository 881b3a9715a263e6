#include "QuorvelTestSupport.h"
#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Quorvel;

namespace {

// The flags A to G, Decimal, Colon of a digit as a string of 0 and 1.
std::string Flags(const TQuorvelDigit &digit)
{
    std::string flags;
    for (int i = 0; i < FlagCount; ++i)
        flags += digit.SegmentOn(i) ? '1' : '0';
    return flags;
}

class DigitTest : public ::testing::Test
{
protected:
    TQuorvel display;
    TQuorvelDigit &digit = *display.Digits()->Items(1);
};

TEST_F(DigitTest, NewDigitShowsZero)
{
    EXPECT_EQ(Flags(digit), "111111000");
    EXPECT_EQ(digit.AsInteger(), 0);
    EXPECT_EQ(digit.AsChar(), '\0');
    EXPECT_FALSE(digit.Blank());
    EXPECT_FALSE(digit.Notify);
    EXPECT_EQ(digit.DigitRect, TRect {});
}

TEST_F(DigitTest, AsIntegerAboveNineShowsNine)
{
    digit.SetAsInteger(12);
    EXPECT_EQ(digit.AsInteger(), 9);
    EXPECT_EQ(Flags(digit), "111101100");
}

TEST_F(DigitTest, AsIntegerKeepsDecimalAndColonAsCharReplacesThem)
{
    digit.SetDecimal(true);
    digit.SetColon(true);
    digit.SetAsInteger(3);
    EXPECT_EQ(Flags(digit), "111100111");
    digit.SetAsChar('3');
    EXPECT_EQ(Flags(digit), "111100100");
}

TEST_F(DigitTest, AsIntegerAndAsCharKeepTheirOwnValues)
{
    digit.SetAsInteger(7);
    digit.SetAsChar('A');
    EXPECT_EQ(Flags(digit), "111011100");
    EXPECT_EQ(digit.AsInteger(), 7);
    EXPECT_EQ(digit.AsChar(), 'A');
}

TEST_F(DigitTest, SameAsCharAgainDoesNotRefreshFlags)
{
    digit.SetAsChar('8');
    digit.SetAsInteger(1);
    digit.SetAsChar('8');
    EXPECT_EQ(Flags(digit), "011000000");
}

TEST_F(DigitTest, CharactersOutsideSevenBitsLightNothing)
{
    digit.SetAsChar('B');
    EXPECT_EQ(Flags(digit), "001111111");
    digit.SetAsChar(char(200));
    EXPECT_EQ(Flags(digit), "000000000");
}

TEST_F(DigitTest, BlankClearsEverythingWhateverItIsGiven)
{
    display.SetAsInteger(-8);
    digit.SetDecimal(true);
    digit.SetBlank(false);
    EXPECT_TRUE(digit.Blank());
    EXPECT_EQ(Flags(digit), "000000000");
    EXPECT_EQ(digit.AsInteger(), 0);
    EXPECT_TRUE(display.Negative());
}

TEST_F(DigitTest, PlusAndMinusSetTheDisplaysSign)
{
    digit.SetMinus(true);
    EXPECT_TRUE(digit.G());
    EXPECT_TRUE(digit.Minus());
    EXPECT_TRUE(display.Negative());
    digit.SetPlus(true);
    EXPECT_TRUE(digit.A());
    EXPECT_TRUE(digit.Plus());
    EXPECT_FALSE(display.Negative());
    digit.SetPlus(false);
    EXPECT_FALSE(digit.Plus());
    EXPECT_TRUE(display.Negative());
}

TEST_F(DigitTest, ChangeRepaintsOnlyWhenNotifyIsOnAndTheFlagChanges)
{
    const int before = Internals(display).counts.Repaints;
    digit.SetG(true);
    EXPECT_EQ(Internals(display).counts.Repaints, before) << "a new digit is silent";
    digit.Notify = true;
    digit.SetG(true);
    EXPECT_EQ(Internals(display).counts.Repaints, before) << "same value";
    digit.SetG(false);
    EXPECT_EQ(Internals(display).counts.Repaints, before + 1);
    digit.SetBlank(true);
    EXPECT_EQ(Internals(display).counts.Repaints, before + 1) << "Blank never reports";
}

TEST_F(DigitTest, AssignCopiesFlagsAndValuesButNotRectOrNotify)
{
    TQuorvelDigit &source = *display.Digits()->Items(0);
    source.SetAsInteger(4);
    source.SetAsChar('x');
    source.SetColon(true);
    source.DigitRect = TRect { 1, 2, 3, 4 };
    digit.Notify = true;
    const int before = Internals(display).counts.Repaints;
    digit.Assign(source);
    EXPECT_EQ(Flags(digit), Flags(source));
    EXPECT_EQ(digit.AsInteger(), 4);
    EXPECT_EQ(digit.AsChar(), 'x');
    EXPECT_EQ(digit.DigitRect, TRect {});
    EXPECT_TRUE(digit.Notify);
    EXPECT_EQ(Internals(display).counts.Repaints, before);
}

TEST_F(DigitTest, IndexErrors)
{
    EXPECT_THROW(digit.SegmentOn(9), EListError);
    EXPECT_THROW(digit.SegmentOn(-1), EListError);
    EXPECT_THROW(display.Digits()->Items(4), EListError);
    EXPECT_THROW(display.Digits()->Items(-1), EListError);
}

TEST(DigitsTest, EnableAndDisableNotifyReachEveryDigitWithoutRepainting)
{
    TQuorvel display;
    TQuorvelDigits &digits = *display.Digits();
    const int before = Internals(display).counts.Repaints;
    digits.EnableNotify();
    for (int i = 0; i < digits.Count(); ++i)
        EXPECT_TRUE(digits.Items(i)->Notify);
    digits.DisableNotify();
    for (int i = 0; i < digits.Count(); ++i)
        EXPECT_FALSE(digits.Items(i)->Notify);
    EXPECT_EQ(Internals(display).counts.Repaints, before);
}

TEST(DigitsTest, ChangesBetweenBeginAndEndUpdateAreNotPassedOn)
{
    TQuorvel display;
    TQuorvelDigits &digits = *display.Digits();
    digits.EnableNotify();
    const int before = Internals(display).counts.Repaints;
    digits.BeginUpdate();
    digits.Items(0)->SetG(true);
    digits.EndUpdate();
    EXPECT_EQ(Internals(display).counts.Repaints, before);
    digits.Items(0)->SetG(false);
    EXPECT_EQ(Internals(display).counts.Repaints, before + 1);
}

// ---- Tables ---------------------------------------------------------------

struct TCharCase
{
    int Code;
    const char *Flags; // A..G, Decimal, Colon
};

class CharMapTest : public ::testing::TestWithParam<TCharCase>
{
};

TEST_P(CharMapTest, RowLightsTheListedFlags)
{
    const TCharCase &c = GetParam();
    const TCharRow &row = CharMap[size_t(c.Code)];
    std::string flags;
    for (int flag = 0; flag < FlagCount; ++flag)
        flags += row[size_t(flag)] ? '1' : '0';
    EXPECT_EQ(flags, c.Flags) << "code " << c.Code;
    EXPECT_TRUE(std::none_of(row.begin() + FlagCount, row.end(), [](bool on) { return on; }))
        << "code " << c.Code << " lights a flag seven segments lack";
}

INSTANTIATE_TEST_SUITE_P(Rows, CharMapTest,
    ::testing::Values(TCharCase { '!', "011000010" }, TCharCase { '(', "100111000" }, TCharCase { ')', "111100000" },
        TCharCase { '-', "000000100" }, TCharCase { '.', "000000010" }, TCharCase { ':', "000000001" },
        TCharCase { '=', "000100100" }, TCharCase { '?', "110010100" }, TCharCase { 'A', "111011100" },
        TCharCase { 'b', "001111111" }, TCharCase { 'H', "011011100" }, TCharCase { 'n', "001010100" },
        TCharCase { 'W', "010101100" }, TCharCase { 'z', "110110100" }, TCharCase { '_', "000100000" },
        TCharCase { '|', "000011000" }, TCharCase { '7', "111000000" }, TCharCase { ' ', "000000000" },
        TCharCase { '#', "000000000" }, TCharCase { '+', "000000000" }, TCharCase { '~', "000000000" },
        TCharCase { 127, "000000000" }, TCharCase { 255, "000000000" }));

TEST(CharMapTables, LettersShareRowsAndDigitsMatchTheDigitMap)
{
    for (int letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(CharMap[size_t(letter)], CharMap[size_t(letter + 32)]) << char(letter);
    for (int value = 0; value < 10; ++value) {
        const TCharRow &row = CharMap[size_t('0' + value)];
        for (int s = 0; s < SegmentCount; ++s)
            EXPECT_EQ(row[size_t(s)], DigitMap[size_t(value)][size_t(s)]) << value;
        EXPECT_FALSE(row[segDecimal]);
        EXPECT_FALSE(row[segColon]);
    }
    int lit = 0;
    for (const TCharRow &row : CharMap)
        lit += row != TCharRow {} ? 1 : 0;
    EXPECT_EQ(lit, 10 + 2 * 26 + 16) << "rows that light something";
}

} // namespace
