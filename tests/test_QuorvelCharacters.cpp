// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <string>

using namespace Quorvel;

namespace {

constexpr quint32 Bit(int flag) { return quint32(1) << flag; }

// A degree sign: A, B, F and G.
constexpr quint32 Degree = Bit(segA) | Bit(segB) | Bit(segF) | Bit(segG);
// An r of E and G alone, in place of the built-in A E F.
constexpr quint32 SmallR = Bit(segE) | Bit(segG);
constexpr int DegreeCode = 0xB0;

// The flags digit index of display shows, bit n for flag n.
quint32 Shown(const TQuorvel &display, int index)
{
    const TQuorvelDigit &digit = *display.Digits()->Items(index);
    quint32 bits = 0;
    for (int flag = 0; flag < FlagCountOf(display.DigitKind()); ++flag)
        bits |= quint32(digit.SegmentOn(flag)) << flag;
    return bits;
}

// The keys in which two property files differ.
QStringList Differing(const QJsonObject &first, const QJsonObject &second)
{
    QStringList keys;
    for (const QString &key : first.keys() + second.keys())
        if (first.value(key) != second.value(key) && !keys.contains(key))
            keys << key;
    return keys;
}

// A character and a pattern for it in one digit kind, with a flag only the
// wider kinds have where they have it.
struct TCharCase
{
    const char *Name;
    TDigitKind Kind;
    int Code;
    quint32 Segments;
};

void PrintTo(const TCharCase &c, std::ostream *out) { *out << c.Name; }

const TCharCase CharCases[] = {
    { "DegreeOnSeven", dk7Segment, DegreeCode, Degree },
    { "SmallROnSeven", dk7Segment, 'r', SmallR },
    { "ColonAndPointOnSeven", dk7Segment, '#', Bit(segDecimal) | Bit(segColon) },
    { "DiagonalsOnFourteen", dk14Segment, 'O', Bit(segH) | Bit(segJ) | Bit(segK) | Bit(segM) },
    { "SplitBarsOnSixteen", dk16Segment, 255, Bit(segA2) | Bit(segD2) | Bit(segG2) },
};

class CharSegments : public ::testing::TestWithParam<TCharCase>
{
protected:
    CharSegments()
    {
        display.SetDigitCount(4);
        display.SetDigitKind(GetParam().Kind);
    }

    TQuorvel display;
};

// A written pattern reads back, shows wherever the character is shown, at
// once in digits already showing it, and the kind's own comes back on reset.
TEST_P(CharSegments, ShowWhereTheCharacterIsShownUntilReset)
{
    const TCharCase &c = GetParam();
    const QString text = QString(QChar(c.Code)) + QStringLiteral("123");
    const quint32 builtIn = display.CharSegments(c.Code);
    ASSERT_NE(builtIn, c.Segments);
    display.SetAsString(text);

    display.SetCharSegments(c.Code, c.Segments);
    EXPECT_EQ(display.CharSegments(c.Code), c.Segments);
    EXPECT_EQ(Shown(display, 0), c.Segments);

    display.Digits()->Items(3)->SetAsChar(char(c.Code));
    EXPECT_EQ(Shown(display, 3), c.Segments);

    display.ResetCharSegments();
    EXPECT_EQ(display.CharSegments(c.Code), builtIn);
    EXPECT_EQ(Shown(display, 0), builtIn);
    EXPECT_EQ(Shown(display, 3), builtIn);
}

// A property file keeps the patterns of every kind, and loading one without
// them puts the built-in characters back.
TEST_P(CharSegments, PropertyFilesSaveAndLoadThem)
{
    const TCharCase &c = GetParam();
    display.SetCharSegments(c.Code, c.Segments);
    const QJsonObject saved = SaveQuorvel(display);

    TQuorvel loaded;
    LoadQuorvel(loaded, saved);
    EXPECT_EQ(loaded.DigitKind(), c.Kind);
    EXPECT_EQ(loaded.CharSegments(c.Code), c.Segments);
    EXPECT_EQ(SaveQuorvel(loaded).value("CharSegments"), saved.value("CharSegments"));

    LoadQuorvel(loaded, SaveQuorvel(TQuorvel()));
    loaded.SetDigitKind(c.Kind);
    TQuorvel fresh;
    fresh.SetDigitKind(c.Kind);
    EXPECT_EQ(loaded.CharSegments(c.Code), fresh.CharSegments(c.Code));
}

INSTANTIATE_TEST_SUITE_P(Kinds, CharSegments, ::testing::ValuesIn(CharCases),
    [](const auto &info) { return std::string(info.param.Name); });

// Each kind keeps its own characters: a seven-segment r is no sixteen-segment
// one, and comes back with its kind.
TEST(CharSegmentsOfKinds, EachKindKeepsItsOwn)
{
    TQuorvel display;
    const quint32 sixteenR = [] {
        TQuorvel wide;
        wide.SetDigitKind(dk16Segment);
        return wide.CharSegments('r');
    }();
    display.SetCharSegments('r', SmallR);
    display.SetAsString(QStringLiteral("r"));
    display.SetDigitKind(dk16Segment);
    EXPECT_EQ(display.CharSegments('r'), sixteenR);
    display.ResetCharSegments();
    display.SetDigitKind(dk7Segment);
    EXPECT_EQ(display.CharSegments('r'), SmallR);
    EXPECT_EQ(Shown(display, 3), SmallR);
}

// A code or a flag the kind does not have is refused with a clear error and
// changes nothing; through the meta-object it is told as a warning.
struct TRefusedCase
{
    const char *Name;
    TDigitKind Kind;
    int Code;
    quint32 Segments;
    const char *Message;
};

void PrintTo(const TRefusedCase &c, std::ostream *out) { *out << c.Name; }

const TRefusedCase RefusedCases[] = {
    { "NegativeCode", dk7Segment, -1, Degree, "CharSegments: code -1 is out of range 0 to 255" },
    { "CodeAbove255", dk7Segment, 256, Degree, "CharSegments: code 256 is out of range 0 to 255" },
    { "FourteenSegmentFlagOnSeven", dk7Segment, 'r', SmallR | Bit(segG2),
        "CharSegments: segment flag 9 is out of range 0 to 8 for this DigitKind" },
    { "SixteenSegmentFlagOnFourteen", dk14Segment, 'r', Bit(segA2),
        "CharSegments: segment flag 16 is out of range 0 to 15 for this DigitKind" },
    { "TopBitOnSixteen", dk16Segment, 'r', Bit(31),
        "CharSegments: segment flag 31 is out of range 0 to 17 for this DigitKind" },
};

class RefusedCharSegments : public ::testing::TestWithParam<TRefusedCase>
{
protected:
    RefusedCharSegments()
    {
        display.SetDigitKind(GetParam().Kind);
        display.SetAsString(QStringLiteral("r"));
    }

    TQuorvel display;
};

TEST_P(RefusedCharSegments, ChangeNothing)
{
    const TRefusedCase &c = GetParam();
    const QJsonObject before = SaveQuorvel(display);
    try {
        display.SetCharSegments(c.Code, c.Segments);
        FAIL() << "no error";
    } catch (const ERangeError &error) {
        EXPECT_STREQ(error.what(), c.Message);
    }
    EXPECT_EQ(Differing(SaveQuorvel(display), before), QStringList());

    TWarnings warnings;
    TWarnings::Messages().clear();
    EXPECT_TRUE(QMetaObject::invokeMethod(
        &display, "SetCharSegments", Q_ARG(int, c.Code), Q_ARG(quint32, c.Segments)));
    EXPECT_EQ(TWarnings::Messages(), QStringList { QString::fromLatin1(c.Message) });
    EXPECT_EQ(Differing(SaveQuorvel(display), before), QStringList());
}

TEST_P(RefusedCharSegments, AreRefusedByPropertyFiles)
{
    const TRefusedCase &c = GetParam();
    const char *kind = QMetaEnum::fromType<TDigitKind>().valueToKey(c.Kind);
    QJsonObject document = SaveQuorvel(display);
    document.insert("CharSegments",
        QJsonObject { { QLatin1String(kind), QJsonObject { { QString::number(c.Code), qint64(c.Segments) } } } });
    const QJsonObject before = SaveQuorvel(display);
    try {
        LoadQuorvel(display, document);
        FAIL() << "no error";
    } catch (const EQuorvelFormatError &error) {
        const std::string message = error.what();
        EXPECT_EQ(message.rfind(std::string("CharSegments.") + kind + "." + std::to_string(c.Code) + ": ", 0), 0)
            << message;
    }
    EXPECT_EQ(Differing(SaveQuorvel(display), before), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Values, RefusedCharSegments, ::testing::ValuesIn(RefusedCases),
    [](const auto &info) { return std::string(info.param.Name); });

// What a property file may not give for the characters, with the start of
// the message that names where.
TEST(CharSegmentsInPropertyFiles, RefuseMalformedEntries)
{
    const struct
    {
        QJsonValue Chars;
        const char *Message;
    } cases[] = {
        { QJsonArray { 1 }, "CharSegments: " },
        { QJsonObject { { "dk9Segment", QJsonObject {} } }, "CharSegments.dk9Segment: expected " },
        { QJsonObject { { "dk7Segment", QJsonObject { { "r", 3 } } } }, "CharSegments.dk7Segment.r: expected " },
        { QJsonObject { { "dk7Segment", QJsonObject { { "007", 3 } } } }, "CharSegments.dk7Segment.007: expected " },
        { QJsonObject { { "dk7Segment", QJsonObject { { "7", -1 } } } }, "CharSegments.dk7Segment.7: -1 is out " },
        { QJsonObject { { "dk7Segment", QJsonObject { { "7", "A" } } } }, "CharSegments.dk7Segment.7: expected " },
    };
    TQuorvel display;
    display.SetCharSegments(DegreeCode, Degree);
    const QJsonObject before = SaveQuorvel(display);
    for (const auto &c : cases) {
        QJsonObject document = before;
        document.insert("CharSegments", c.Chars);
        try {
            LoadQuorvel(display, document);
            ADD_FAILURE() << "no error for " << c.Message;
        } catch (const EQuorvelFormatError &error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.Message, 0), 0) << error.what();
        }
        EXPECT_EQ(Differing(SaveQuorvel(display), before), QStringList());
    }
}

// A new pattern repaints the digits that show the character, and their
// pixels are those of a display that had the pattern from the start.
TEST(CharSegmentsOnScreen, RepaintTheDigitsShowingTheCharacter)
{
    TQuorvel changed;
    TQuorvel fromTheStart;
    for (TQuorvel *display : { &changed, &fromTheStart }) {
        display->SetDigitCount(6);
        display->resize(360, 90);
    }
    fromTheStart.SetCharSegments('r', SmallR);
    fromTheStart.SetAsString(QStringLiteral("12r4r6"));
    changed.SetAsString(QStringLiteral("12r4r6"));
    changed.PaintPicture(1);
    const int passes = Internals(changed).Counts().PartialPasses;

    changed.SetCharSegments('r', SmallR);
    const QImage picture = changed.PaintPicture(1);
    EXPECT_EQ(Internals(changed).Counts().PartialPasses, passes + 1);
    const QRegion damage = Internals(changed).Counts().LastDamage;
    for (int index = 0; index < 6; ++index) {
        const TRect &cell = changed.Digits()->Items(index)->DigitRect;
        const QRect inner = QRect(QPoint(cell.Left, cell.Top), QPoint(cell.Right - 1, cell.Bottom - 1)).adjusted(4, 4, -4, -4);
        EXPECT_EQ(damage.intersects(inner), index == 2 || index == 4) << "digit " << index;
    }
    EXPECT_TRUE(picture == fromTheStart.PaintPicture(1));
}

} // namespace
