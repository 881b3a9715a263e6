// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DigitKind.h"
#include "QuorvelTestSupport.h"
#include "SegmentFonts.h"
#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>

#include <QSignalSpy>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace Quorvel;

namespace {

// Flags 0 to count - 1 of a digit as a string of 0 and 1; by default A to G,
// Decimal, Colon.
std::string Flags(const TQuorvelDigit &digit, int count = FlagCount)
{
    std::string flags;
    for (int i = 0; i < count; ++i)
        flags += digit.SegmentOn(i) ? '1' : '0';
    return flags;
}

// GoogleTest builds a new fixture for each test, so no digit state carries over. The display must
// stay declared above the digit, because members are initialised in that order and the reference
// is taken from the display.
class DigitTest : public ::testing::Test
{
protected:
    TQuorvel display;
    TQuorvelDigit &digit = *display.Digits()->Items(1);
};

TEST_F(DigitTest, NewDigitShowsZero)
{
    // Reading from the left, A to F are lit and G is dark, the ring of a 0, followed by a dark
    // Decimal and Colon.
    EXPECT_EQ(Flags(digit), "111111000");
    EXPECT_EQ(digit.AsInteger(), 0);
    EXPECT_EQ(digit.AsChar(), '\0');
    EXPECT_FALSE(digit.Blank());
    EXPECT_FALSE(digit.Notify);
    EXPECT_EQ(digit.DigitRect, TRect {});
}

TEST_F(DigitTest, AsIntegerAboveNineShowsNine)
{
    // 12 is stored as 9, not refused. The figure lit is the 9 with its bottom bar: A, B, C, D, F
    // and G, with E dark.
    digit.SetAsInteger(12);
    EXPECT_EQ(digit.AsInteger(), 9);
    EXPECT_EQ(Flags(digit), "111101100");
}

TEST_F(DigitTest, AsIntegerKeepsDecimalAndColonAsCharReplacesThem)
{
    digit.SetDecimal(true);
    digit.SetColon(true);
    // The figure write touches A to G and leaves the last two flags at 1. The character write
    // below takes the whole row of '3', whose dots are dark, so both go back to 0.
    digit.SetAsInteger(3);
    EXPECT_EQ(Flags(digit), "111100111");
    digit.SetAsChar('3');
    EXPECT_EQ(Flags(digit), "111100100");
}

TEST_F(DigitTest, AsIntegerAndAsCharKeepTheirOwnValues)
{
    digit.SetAsInteger(7);
    digit.SetAsChar('A');
    // The segments belong to the last write, here the 'A'. The integer 7 is a stored value of its
    // own and is not read back from the lit segments.
    EXPECT_EQ(Flags(digit), "111011100");
    EXPECT_EQ(digit.AsInteger(), 7);
    EXPECT_EQ(digit.AsChar(), 'A');
}

TEST_F(DigitTest, SameAsCharAgainDoesNotRefreshFlags)
{
    digit.SetAsChar('8');
    // This replaces the segments but leaves the stored character at '8'. The next write therefore
    // finds an equal character and returns without lighting anything, so B and C of the 1 remain.
    digit.SetAsInteger(1);
    digit.SetAsChar('8');
    EXPECT_EQ(Flags(digit), "011000000");
}

TEST_F(DigitTest, CharactersOutsideSevenBitsLightNothing)
{
    // 'B' lights something first, including both dots, so the dark result after code 200 can only
    // come from that second write.
    digit.SetAsChar('B');
    EXPECT_EQ(Flags(digit), "001111111");
    digit.SetAsChar(char(200));
    EXPECT_EQ(Flags(digit), "000000000");
}

TEST_F(DigitTest, BlankClearsEverythingWhateverItIsGiven)
{
    display.SetAsInteger(-8);
    digit.SetDecimal(true);
    // The argument is ignored: false clears the digit just as true does. Besides the flags it
    // resets the stored integer to 0, while the sign, which the display holds, stays negative.
    digit.SetBlank(false);
    EXPECT_TRUE(digit.Blank());
    EXPECT_EQ(Flags(digit), "000000000");
    EXPECT_EQ(digit.AsInteger(), 0);
    EXPECT_TRUE(display.Negative());
}

TEST_F(DigitTest, PlusAndMinusSetTheDisplaysSign)
{
    // The sign is shared state of the display. SetMinus(true) lights G and makes the display
    // negative; SetPlus(true) lights A and makes it positive again.
    digit.SetMinus(true);
    EXPECT_TRUE(digit.G());
    EXPECT_TRUE(digit.Minus());
    EXPECT_TRUE(display.Negative());
    digit.SetPlus(true);
    EXPECT_TRUE(digit.A());
    EXPECT_TRUE(digit.Plus());
    EXPECT_FALSE(display.Negative());
    // Taking the plus away is also a sign write: the display turns negative, it does not keep its
    // last sign.
    digit.SetPlus(false);
    EXPECT_FALSE(digit.Plus());
    EXPECT_TRUE(display.Negative());
}

TEST_F(DigitTest, ChangeRepaintsOnlyWhenNotifyIsOnAndTheFlagChanges)
{
    // Repaints are compared with a starting count, so that whatever building the display added
    // does not matter.
    const int before = Internals(display).Counts().Repaints;
    // G is dark in the 0 of a new digit, so this is a real change, and only the switched-off
    // Notify keeps it silent. It also sets up the equal write that follows.
    digit.SetG(true);
    EXPECT_EQ(Internals(display).Counts().Repaints, before) << "a new digit is silent";
    digit.Notify = true;
    digit.SetG(true);
    EXPECT_EQ(Internals(display).Counts().Repaints, before) << "same value";
    digit.SetG(false);
    EXPECT_EQ(Internals(display).Counts().Repaints, before + 1);
    // A to F are still lit here, so flags do change, yet the count stays. Code that needs a
    // repaint after blanking cannot count on Notify for it.
    digit.SetBlank(true);
    EXPECT_EQ(Internals(display).Counts().Repaints, before + 1) << "Blank never reports";
}

TEST_F(DigitTest, AssignCopiesFlagsAndValuesButNotRectOrNotify)
{
    TQuorvelDigit &source = *display.Digits()->Items(0);
    source.SetAsInteger(4);
    // The order matters: the character replaces the segments of the 4 and would also clear a colon
    // set earlier. The source ends up with integer 4, character 'x' and the flags of 'x' plus the
    // colon.
    source.SetAsChar('x');
    source.SetColon(true);
    source.DigitRect = TRect { 1, 2, 3, 4 };
    // Notify is on so that the unchanged repaint count proves Assign itself silent, and so that a
    // copy of the source's switched-off Notify would show.
    digit.Notify = true;
    const int before = Internals(display).Counts().Repaints;
    digit.Assign(source);
    EXPECT_EQ(Flags(digit), Flags(source));
    EXPECT_EQ(digit.AsInteger(), 4);
    EXPECT_EQ(digit.AsChar(), 'x');
    EXPECT_EQ(digit.DigitRect, TRect {});
    EXPECT_TRUE(digit.Notify);
    EXPECT_EQ(Internals(display).Counts().Repaints, before);
}

TEST_F(DigitTest, IndexErrors)
{
    // A new display has digits 0 to 3, so 4 is the first index past the end and -1 the last one
    // before the start.
    EXPECT_THROW(display.Digits()->Items(4), EListError);
    EXPECT_THROW(display.Digits()->Items(-1), EListError);
}

TEST(DigitsTest, EnableAndDisableNotifyReachEveryDigitWithoutRepainting)
{
    TQuorvel display;
    TQuorvelDigits &digits = *display.Digits();
    // Switching Notify must not count as a change of the digit, so the repaint count is taken
    // before the first switch and compared after both.
    const int before = Internals(display).Counts().Repaints;
    digits.EnableNotify();
    for (int i = 0; i < digits.Count(); ++i)
        EXPECT_TRUE(digits.Items(i)->Notify);
    digits.DisableNotify();
    for (int i = 0; i < digits.Count(); ++i)
        EXPECT_FALSE(digits.Items(i)->Notify);
    EXPECT_EQ(Internals(display).Counts().Repaints, before);
}

TEST(DigitsTest, ChangesBetweenBeginAndEndUpdateAreNotPassedOn)
{
    TQuorvel display;
    TQuorvelDigits &digits = *display.Digits();
    digits.EnableNotify();
    const int before = Internals(display).Counts().Repaints;
    digits.BeginUpdate();
    digits.Items(0)->SetG(true);
    // EndUpdate does not make up for the changes it held back; the count stays where it was. The
    // write after it must repaint once, which shows that Notify survived and reporting has
    // resumed.
    digits.EndUpdate();
    EXPECT_EQ(Internals(display).Counts().Repaints, before);
    digits.Items(0)->SetG(false);
    EXPECT_EQ(Internals(display).Counts().Repaints, before + 1);
}

// ---- Tables ---------------------------------------------------------------

struct TCharCase
{
    // An int names rows 127 and 255 directly, whether or not char is signed on the platform.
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
    // The rows are wide enough for the larger kinds too. The entries after Colon must be dark
    // here, because the nine-character string above cannot show them.
    EXPECT_TRUE(std::none_of(row.begin() + FlagCount, row.end(), [](bool on) { return on; }))
        << "code " << c.Code << " lights a flag seven segments lack";
}

// As an example, 'A' is 111011100: A, B, C, E, F and G lit, D and both dots dark. The last rows,
// from the space on, hold codes that must light nothing, up to the end of the table at 255.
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
    // In ASCII a small letter lies 32 above its capital: 'A' is 65 and 'a' is 97. Equal rows make
    // the case of a letter invisible on seven segments.
    for (int letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(CharMap[size_t(letter)], CharMap[size_t(letter + 32)]) << char(letter);
    for (int value = 0; value < 10; ++value) {
        const TCharRow &row = CharMap[size_t('0' + value)];
        // The figures exist in two tables, one used by character and one by value. They must
        // agree, or a 5 written as text would look different from a 5 written as a number.
        for (int s = 0; s < SegmentCount; ++s)
            EXPECT_EQ(row[size_t(s)], DigitMap[size_t(value)][size_t(s)]) << value;
        EXPECT_FALSE(row[segDecimal]);
        EXPECT_FALSE(row[segColon]);
    }
    // The total catches a row filled or emptied by accident anywhere in the table: 10 figures, 52
    // letters and 16 other characters make 78. The space is dark and so is not among the 16.
    int lit = 0;
    for (const TCharRow &row : CharMap)
        lit += row != TCharRow {} ? 1 : 0;
    EXPECT_EQ(lit, 10 + 2 * 26 + 16) << "rows that light something";
}

// ---- Digit kinds -------------------------------------------------------------

constexpr TDigitKind Kinds[] = { dk7Segment, dk14Segment, dk16Segment };

// The names become part of the test names, where GoogleTest accepts only letters, figures and
// underscores and needs each one to be unique.
std::string KindName(TDigitKind kind)
{
    return kind == dk16Segment ? "Sixteen" : kind == dk14Segment ? "Fourteen" : "Seven";
}

// Flags 0 to count - 1 of a font's or a table's row.
std::string Flags(TSegmentMask mask, int count)
{
    std::string flags;
    for (int i = 0; i < count; ++i)
        flags += (mask & SegmentBit(i)) != 0 ? '1' : '0';
    return flags;
}

// The three overloads write flags in the same index order, so a digit, a font mask and a table row
// can be compared as strings. The count must not exceed the length of the row.
std::string Flags(const TCharRow &row, int count)
{
    std::string flags;
    for (int i = 0; i < count; ++i)
        flags += row[size_t(i)] ? '1' : '0';
    return flags;
}

// The order of the flags and repeats among them make no difference, since the bits are combined
// with OR. An empty list gives 0, a dark cell.
TSegmentMask MaskOf(std::initializer_list<int> flags)
{
    TSegmentMask mask = 0;
    for (const int flag : flags)
        mask |= SegmentBit(flag);
    return mask;
}

// Anything but dk16Segment gets Font14, dk7Segment included, so callers must deal with seven
// segments before they ask for a font.
const TSegmentFont &FontOf(TDigitKind kind) { return kind == dk16Segment ? Font16 : Font14; }

// The flags of every digit in the display's kind.
std::vector<std::string> DigitFlags(const TQuorvel &display)
{
    // The number of flags read follows the kind, because SegmentOn throws for an index the kind
    // does not have.
    std::vector<std::string> flags;
    for (int i = 0; i < display.Digits()->Count(); ++i)
        flags.push_back(Flags(*display.Digits()->Items(i), FlagCountOf(display.DigitKind())));
    return flags;
}

class DigitKindTest : public ::testing::TestWithParam<TDigitKind>
{
protected:
    // The kind is set after the digit reference has been taken. The tests rely on SetDigitKind
    // changing the existing digits in place and not replacing them.
    DigitKindTest() { display.SetDigitKind(GetParam()); }
    int Count() const { return FlagCountOf(GetParam()); }

    TQuorvel display;
    TQuorvelDigit &digit = *display.Digits()->Items(1);
};

TEST_P(DigitKindTest, SegmentIndicesReachTheKindsFlagsAndNoFurther)
{
    // A new digit shows a 0, whose segments would otherwise be lit beside the one under test.
    digit.SetBlank(true);
    for (int flag = 0; flag < Count(); ++flag) {
        digit.SetSegmentOn(flag, true);
        // For flag 2 of seven segments, for instance, the expected string is 001000000. A write
        // that reached a neighbouring flag would add a second 1.
        std::string alone(size_t(Count()), '0');
        alone[size_t(flag)] = '1';
        EXPECT_EQ(Flags(digit, Count()), alone);
        digit.SetSegmentOn(flag, false);
        EXPECT_TRUE(digit.Blank()) << flag;
    }
    digit.Notify = true;
    const int repaints = Internals(display).Counts().Repaints;
    // Blank() reads the flags of the widest kind: a write past the kind's
    // flags would show there.
    for (const int flag : { -1, Count(), MaxFlagCount, INT_MAX, INT_MIN }) {
        // The nearest bad indices and the extremes of int must be refused for reading and for
        // writing alike. The write has to throw before it touches a flag or asks for a repaint,
        // which the count after the loop checks.
        EXPECT_THROW(digit.SegmentOn(flag), EListError) << flag;
        EXPECT_THROW(digit.SetSegmentOn(flag, true), EListError) << flag;
        EXPECT_TRUE(digit.Blank()) << flag;
    }
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
}

TEST_P(DigitKindTest, SegmentWritesRepaintAsTheLetteredWritersDo)
{
    digit.SetBlank(true);
    digit.Notify = true;
    for (int flag = 0; flag < Count(); ++flag) {
        // The count is taken anew for each flag, since every pass adds one repaint. Writing false,
        // true and true again covers an unchanged dark flag, a change and an unchanged lit flag.
        const int repaints = Internals(display).Counts().Repaints;
        digit.SetSegmentOn(flag, false);
        EXPECT_EQ(Internals(display).Counts().Repaints, repaints) << "unchanged flag " << flag;
        digit.SetSegmentOn(flag, true);
        EXPECT_EQ(Internals(display).Counts().Repaints, repaints + 1) << flag;
        digit.SetSegmentOn(flag, true);
        EXPECT_EQ(Internals(display).Counts().Repaints, repaints + 1) << "unchanged flag " << flag;
    }
}

TEST_P(DigitKindTest, BlankReadsAndClearsEveryFlagOfTheKind)
{
    for (int flag = 0; flag < Count(); ++flag) {
        digit.SetBlank(true);
        // One lit flag is enough to make the digit not blank, and that includes Decimal and Colon.
        digit.SetSegmentOn(flag, true);
        EXPECT_FALSE(digit.Blank()) << "only flag " << flag << " lit";
    }
    for (int flag = 0; flag < Count(); ++flag)
        digit.SetSegmentOn(flag, true);
    digit.SetBlank(false);
    EXPECT_TRUE(digit.Blank());
    EXPECT_EQ(Flags(digit, Count()), std::string(size_t(Count()), '0'));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DigitKindTest, ::testing::ValuesIn(Kinds), [](const auto &info) { return KindName(info.param); });

// The class reuses the fixture without its tests: GoogleTest ties those to the class they name. A
// suite of its own can run for the two kinds that have a font and leave seven segments out.
class WideDigitTest : public DigitKindTest
{
};

TEST_P(WideDigitTest, AsCharLightsTheRowOfTheKindsFont)
{
    const TSegmentFont &font = FontOf(GetParam());
    const TCharMap chars = CharMapOf(GetParam());
    // The loop starts at 1 because a new digit already holds '\0', and writing the character a
    // digit holds does not refresh its flags.
    for (int code = 1; code < 256; ++code) {
        // Where char is signed, codes from 128 on arrive as negative values: 200 becomes -56. The
        // digit must still light row 200, so the setter has to index by the unsigned value.
        digit.SetAsChar(char(code));
        EXPECT_EQ(Flags(digit, Count()), Flags(font[size_t(code)], Count())) << "code " << code;
        // The font and the character table are separate routes to the same glyph, and a change to
        // one must show in the other.
        EXPECT_EQ(Flags(digit, Count()), Flags(chars[size_t(code)], Count())) << "code " << code;
    }
}

TEST_P(WideDigitTest, AsIntegerLightsTheFontsFigureAndKeepsTheDots)
{
    const TSegmentFont &font = FontOf(GetParam());
    const TSegmentMask dots = MaskOf({ segDecimal, segColon });
    digit.SetDecimal(true);
    digit.SetColon(true);
    for (int value = 0; value <= 12; ++value) {
        digit.SetAsInteger(quint8(value));
        // Values above 9 show the 9, as on seven segments: 12 is expected to light the font's row
        // for '9' with the two dots added.
        const int figure = std::min(value, 9);
        EXPECT_EQ(digit.AsInteger(), figure);
        EXPECT_EQ(Flags(digit, Count()), Flags(font[size_t('0' + figure)] | dots, Count())) << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, WideDigitTest, ::testing::Values(dk14Segment, dk16Segment),
    [](const auto &info) { return KindName(info.param); });

struct TGlyphCase
{
    TDigitKind Kind;
    char Code;
    TSegmentMask Lit;
};

// Shapes any reader expects: the T's stem is the centre verticals and its
// bar spans the cell, the plus and the minus sit on the whole middle bar,
// the X is the four diagonals, and sixteen segments light both halves of a
// whole bar.
TEST(WideDigitGlyphs, CharactersLightTheSegmentsOfTheirShape)
{
    // The expected masks are spelled out and not read from the fonts, so a wrong font row cannot
    // confirm itself. The '8' on sixteen segments takes ten flags: two halves for each of three
    // bars and four uprights.
    const TGlyphCase cases[] = {
        { dk14Segment, 'T', MaskOf({ segA, segI, segL }) },
        { dk16Segment, 'T', MaskOf({ segA, segA2, segI, segL }) },
        { dk14Segment, '+', MaskOf({ segG, segG2, segI, segL }) },
        { dk16Segment, '-', MaskOf({ segG, segG2 }) },
        { dk14Segment, 'X', MaskOf({ segH, segJ, segK, segM }) },
        { dk16Segment, '1', MaskOf({ segB, segC }) },
        { dk16Segment, '8', MaskOf({ segA, segA2, segB, segC, segD, segD2, segE, segF, segG, segG2 }) },
        { dk14Segment, ':', MaskOf({ segColon }) },
        { dk16Segment, ' ', 0 },
    };
    for (const TGlyphCase &c : cases) {
        TQuorvel display;
        display.SetDigitKind(c.Kind);
        TQuorvelDigit &digit = *display.Digits()->Items(2);
        digit.SetAsChar(c.Code);
        EXPECT_EQ(Flags(digit, FlagCountOf(c.Kind)), Flags(c.Lit, FlagCountOf(c.Kind)))
            << KindName(c.Kind) << " '" << c.Code << "'";
    }
}

// ---- Changing the kind ---------------------------------------------------------

struct TKindSwitch
{
    TDigitKind From;
    TDigitKind To;
};

// GoogleTest finds this function through the namespace of its argument and prints a failing
// parameter as, say, SevenToSixteen instead of its bytes.
void PrintTo(const TKindSwitch &s, std::ostream *out) { *out << KindName(s.From) << "To" << KindName(s.To); }

// Eight digits without the sign cell, so that digit 0 shows a character.
void Prepare(TQuorvel &display, TDigitKind kind)
{
    display.SetPolarityDisplay(pdNone);
    display.SetDigitCount(8);
    display.SetDigitKind(kind);
}

// The flags a seven-segment cell lights for figure 0 to 15.
TCharRow SevenSegmentFigure(int figure)
{
    // Figures 0 to 9 come from DigitMap and 10 to 15 from HexLetters7, so 13 is its row 3. Only
    // the segments are copied; the dots stay dark from the initialisation. A figure above 15 has
    // no row.
    TCharRow row {};
    const TDigitRow &source = figure < 10 ? DigitMap[size_t(figure)] : HexLetters7[size_t(figure - 10)];
    std::copy(source.begin(), source.begin() + SegmentCount, row.begin());
    return row;
}

// The flags of the kind for a shown figure, '-' for a minus, '_' for a blank.
std::string ShownFlags(TDigitKind kind, char shown)
{
    const int count = FlagCountOf(kind);
    // The blank mark is handled first for every kind. Further down it would be taken for the
    // underscore character and looked up as a glyph.
    if (shown == '_')
        return std::string(size_t(count), '0');
    if (kind == dk7Segment) {
        // The minus must be caught before the arithmetic below: '-' sorts before '0', so it would
        // give figure -3. For valid input, '7' gives 7 and 'C' gives 2 + 10 = 12.
        if (shown == '-')
            return Flags(MaskOf({ segG }), count);
        return Flags(SevenSegmentFigure(shown <= '9' ? shown - '0' : shown - 'A' + 10), count);
    }
    return Flags(FontOf(kind)[static_cast<unsigned char>(shown)], count);
}

class DigitKindSwitch : public ::testing::TestWithParam<TKindSwitch>
{
};

TEST_P(DigitKindSwitch, TextShowsTheNewKindsCharactersAndKeepsTheDots)
{
    const auto [from, to] = GetParam();
    const TCharMap chars = CharMapOf(to);
    // Each text has exactly eight characters, one for each digit that Prepare sets up, so text[i]
    // belongs to digit i.
    for (const char *text : { "Hello 42", "[x]%-9_?", "WXYZmnow" }) {
        SCOPED_TRACE(text);
        TQuorvel display;
        Prepare(display, from);
        display.SetAsString(QString::fromLatin1(text));
        // The dots are set after the text, because writing a character replaces them.
        display.Digits()->Items(1)->SetDecimal(true);
        display.Digits()->Items(2)->SetColon(true);
        display.SetDigitKind(to);
        for (int i = 0; i < 8; ++i) {
            // The row is copied and its dots are then overwritten, so a dot expected from the
            // table cannot slip in: only digit 1 may have a decimal and only digit 2 a colon.
            TCharRow expected = chars[static_cast<unsigned char>(text[i])];
            expected[segDecimal] = i == 1;
            expected[segColon] = i == 2;
            EXPECT_EQ(Flags(*display.Digits()->Items(i), FlagCountOf(to)), Flags(expected, FlagCountOf(to)))
                << "digit " << i;
        }
        EXPECT_EQ(display.AsString(), QString::fromLatin1(text));
    }
}

struct TNumberCase
{
    TRadix Radix;
    qint64 Value;
    TPolarityDisplay Polarity;
    // The string has one character per digit, eight in all, and is turned into flags by
    // ShownFlags.
    const char *Shown; // figures, '-' for a minus, '_' for a blank
};

TEST_P(DigitKindSwitch, NumbersShowTheNewKindsFiguresAndSign)
{
    const auto [from, to] = GetParam();
    // The cases cover figures, hexadecimal letters and two places for the sign. With pdNegative
    // the minus of -42 stands in the first cell, with blanks between; with pdJustified the minus
    // of -0x1F stands right before the figures.
    const TNumberCase cases[] = {
        { rxDecimal, 12345678, pdNone, "12345678" },
        { rxHexadecimal, 0xABCDEF09, pdNone, "ABCDEF09" },
        { rxDecimal, -42, pdNegative, "-_____42" },
        { rxHexadecimal, -0x1F, pdJustified, "_____-1F" },
    };
    for (const TNumberCase &c : cases) {
        SCOPED_TRACE(c.Shown);
        // Written before the switch, and, for comparison, after it.
        TQuorvel switched;
        TQuorvel written;
        for (TQuorvel *display : { &switched, &written }) {
            Prepare(*display, display == &switched ? from : to);
            // Prepare has set pdNone, so the polarity of the case must be written after it, and
            // before the number is.
            display->SetPolarityDisplay(c.Polarity);
            display->SetLeadingZeroBlank(true);
            display->SetRadix(c.Radix);
            display->SetAsInteger(c.Value);
        }
        // The second display had the target kind before its number was written. Both must now look
        // the same, so switching the kind gives the same picture as writing the value afresh.
        switched.SetDigitKind(to);
        for (TQuorvel *display : { &switched, &written }) {
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(Flags(*display->Digits()->Items(i), FlagCountOf(to)), ShownFlags(to, c.Shown[i]))
                    << (display == &switched ? "switched" : "written") << ", digit " << i;
            EXPECT_EQ(display->Negative(), c.Value < 0);
        }
    }
}

struct TSegmentsCase
{
    const char *Name;
    TDigitKind From;
    TDigitKind To;
    TSegmentMask Lit; // written one by one
    TSegmentMask Shown;
};

// Segments written one by one are drawn as the character they read as;
// those that read as none keep the segments the new kind has.
TEST(DigitKindSwitchSegments, SegmentsShowTheCharacterTheyReadAs)
{
    const TSegmentsCase cases[] = {
        { "SixteenSegmentTToSeven", dk16Segment, dk7Segment, MaskOf({ segA, segA2, segI, segL }),
            MaskOf({ segD, segE, segF, segG }) },
        { "SixteenSegmentTToFourteen", dk16Segment, dk14Segment, MaskOf({ segA, segA2, segI, segL }),
            MaskOf({ segA, segI, segL }) },
        { "SevenSegmentTwoToSixteen", dk7Segment, dk16Segment, MaskOf({ segA, segB, segG, segE, segD }),
            MaskOf({ segA, segA2, segB, segG, segG2, segE, segD, segD2 }) },
        { "FourteenSegmentMinusToSeven", dk14Segment, dk7Segment, MaskOf({ segG, segG2 }), MaskOf({ segG }) },
        { "UnreadableLosesWhatSevenLacks", dk16Segment, dk7Segment, MaskOf({ segA, segH, segDecimal }),
            MaskOf({ segA, segDecimal }) },
        { "RightHalfOfTheTopBarAlone", dk16Segment, dk7Segment, MaskOf({ segA2 }), 0 },
        { "BlankStaysBlank", dk7Segment, dk14Segment, 0, 0 },
        { "BlankStaysBlankOnSixteen", dk14Segment, dk16Segment, 0, 0 },
        { "ColonAloneStays", dk7Segment, dk16Segment, MaskOf({ segColon }), MaskOf({ segColon }) },
    };
    for (const TSegmentsCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TQuorvel display;
        Prepare(display, c.From);
        TQuorvelDigit &digit = *display.Digits()->Items(3);
        digit.SetBlank(true);
        // Each flag of the old kind is written, dark ones too, through SetSegmentOn, so the digit
        // holds bare segments and no character that the switch could simply repeat.
        for (int flag = 0; flag < FlagCountOf(c.From); ++flag)
            digit.SetSegmentOn(flag, (c.Lit & SegmentBit(flag)) != 0);
        display.SetDigitKind(c.To);
        EXPECT_EQ(Flags(digit, FlagCountOf(c.To)), Flags(c.Shown, FlagCountOf(c.To)));
        // Blank() looks past the flags of the new kind. For A2 alone going to seven segments, the
        // string above would be dark even if A2 were still set, and only this check would notice.
        EXPECT_EQ(digit.Blank(), c.Shown == 0) << "a flag the kind lacks stayed lit";
    }
}

TEST_P(DigitKindSwitch, TheCellKeepsItsSizeAndIsLaidOutAgain)
{
    const auto [from, to] = GetParam();
    for (const bool autoLayout : { true, false }) {
        SCOPED_TRACE(autoLayout ? "automatic layout" : "manual layout");
        TLaidOutDisplay shown;
        TQuorvel &display = shown.display;
        display.resize(200, 80);
        display.SetSlant(10);
        display.SetAutoLayout(autoLayout);
        display.SetDigitKind(from);
        // The size and the cells are recorded after the switch to the first kind, and the signal
        // spies are attached after it as well, so that only the second switch is measured.
        const int width = display.DigitWidth();
        const int height = display.DigitHeight();
        std::vector<TRect> cells;
        for (int i = 0; i < display.Digits()->Count(); ++i)
            cells.push_back(display.Digits()->Items(i)->DigitRect);
        const int layouts = Internals(display).LayoutCount();
        QSignalSpy widthChanges(&display, &TQuorvel::DigitWidthChanged);
        QSignalSpy heightChanges(&display, &TQuorvel::DigitHeightChanged);

        display.SetDigitKind(to);

        EXPECT_EQ(display.DigitWidth(), width);
        EXPECT_EQ(display.DigitHeight(), height);
        EXPECT_EQ(widthChanges.count(), 0);
        EXPECT_EQ(heightChanges.count(), 0);
        for (int i = 0; i < display.Digits()->Count(); ++i)
            EXPECT_EQ(display.Digits()->Items(i)->DigitRect, cells[size_t(i)]) << "digit " << i;
        // Equal cells do not make the layout unnecessary: the segment shapes inside them differ
        // between the kinds and have to be computed again.
        EXPECT_GT(Internals(display).LayoutCount(), layouts);
        const TGeometryStore &store = Internals(display).Geometry().Store;
        const auto segments = SegmentsOf(to);
        for (int flag = 0; flag < MaxFlagCount; ++flag) {
            const bool drawn = std::find(segments.begin(), segments.end(), flag) != segments.end();
            // A flag must have a polygon exactly when the new kind draws it. A shape left over
            // from a wider kind fails here, and so does a missing one.
            EXPECT_EQ(store.SegmentPolygons[size_t(flag)] != TPolygon {}, drawn) << "flag " << flag;
        }
    }
}

std::vector<TKindSwitch> AllSwitches()
{
    // Three kinds give nine ordered pairs, less the three that change nothing: six switches, each
    // pair of kinds in both directions.
    std::vector<TKindSwitch> switches;
    for (const TDigitKind from : Kinds)
        for (const TDigitKind to : Kinds)
            if (from != to)
                switches.push_back({ from, to });
    return switches;
}

INSTANTIATE_TEST_SUITE_P(Switches, DigitKindSwitch, ::testing::ValuesIn(AllSwitches()),
    [](const auto &info) { return KindName(info.param.From) + "To" + KindName(info.param.To); });

TEST(DigitKindProperty, ChangesAreSignalledOnceAndValuesThatNameNoKindAreIgnored)
{
    TQuorvel display;
    display.SetAsString(QStringLiteral("Ab12"));
    QSignalSpy changes(&display, &TQuorvel::DigitKindChanged);
    display.SetDigitKind(dk14Segment);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).value<TDigitKind>(), dk14Segment);
    display.SetDigitKind(dk14Segment);
    EXPECT_EQ(changes.count(), 1) << "same kind";

    // The flags and the layout count are saved before the bad values, so that a rejected value
    // which still redrew or laid out the display would be noticed.
    const std::vector<std::string> shown = DigitFlags(display);
    const int layouts = Internals(display).LayoutCount();
    // 16 is refused as well: the enumerators are not segment counts, so a number of segments must
    // not be cast to TDigitKind.
    for (const int value : { -1, 3, 16, INT_MAX }) {
        display.SetDigitKind(TDigitKind(value));
        EXPECT_EQ(display.DigitKind(), dk14Segment) << value;
    }
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(DigitFlags(display), shown);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts);

    // Through Qt's property system the kind can be given by its enumerator's name. That route must
    // reach the same setter, which the second signal confirms.
    EXPECT_TRUE(display.setProperty("DigitKind", QStringLiteral("dk16Segment")));
    EXPECT_EQ(display.DigitKind(), dk16Segment);
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
