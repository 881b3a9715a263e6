// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace Quorvel;

namespace {

// A parse error is a non-fatal failure that prints the text, and the caller goes on with an empty
// object. An array at the root also comes back as an empty object, so callers that want an array
// wrap it under a key and take that key's value.
QJsonObject Parse(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

// QJsonObject keeps its keys sorted, so two equal objects give the same text whatever order their
// keys were inserted in. Comparing text rather than objects lets a failed expectation print both
// documents.
std::string Text(const QJsonObject &document) { return QJsonDocument(document).toJson().toStdString(); }

QImage Picture(TQuorvel &display) { return display.PaintPicture(); }

// Where the layout put the digits, which clicks are tested against.
std::vector<std::array<int, 4>> DigitRects(const TQuorvel &display)
{
    // The edges are copied into plain integers, which gtest can compare and print as one value.
    // The vector's length counts too, so displays with different digit counts come out unequal.
    std::vector<std::array<int, 4>> rects;
    for (int i = 0; i < display.Digits()->Count(); ++i) {
        const TRect &r = display.Digits()->Items(i)->DigitRect;
        rects.push_back({ r.Left, r.Top, r.Right, r.Bottom });
    }
    return rects;
}

::testing::AssertionResult SamePicture(const QImage &actual, const QImage &expected)
{
    // The sizes must agree before the pixel loop, which takes its bounds from expected and would
    // otherwise read outside a smaller actual image.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                             << expected.width() << "x" << expected.height();
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure() << "first difference at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// Whether whole holds everything part says: the same keys with values that
// hold theirs, arrays of the same length.
bool Holds(const QJsonValue &whole, const QJsonValue &part)
{
    // The check runs one way: whole may have keys that part lacks. For example {"A": true, "G":
    // false} holds {"A": true}. A key absent from whole reads as an undefined value, which equals
    // no JSON value and is neither object nor array, so the recursion returns false for it.
    if (part.isObject()) {
        const QJsonObject object = part.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!Holds(whole.toObject().value(it.key()), it.value()))
                return false;
        // An empty object in part skips the loop, so this test alone decides: {} is held by any
        // object, but not by a number or an absent value.
        return whole.isObject();
    }
    if (part.isArray()) {
        const QJsonArray array = part.toArray();
        if (!whole.isArray() || whole.toArray().size() != array.size())
            return false;
        // Elements are matched by position, so {} serves as a placeholder for a digit or indicator
        // about which part says nothing.
        for (int i = 0; i < array.size(); ++i)
            if (!Holds(whole.toArray().at(i), array.at(i)))
                return false;
        return true;
    }
    // Plain values must match in type as well as content: the text "2" does not hold for the
    // number 2.
    return whole == part;
}

// A display with much changed from the defaults, to load over.
void Busy(TQuorvel &display)
{
    display.resize(300, 90);
    display.SetDigitCount(8);
    display.SetSegShape(ssDoubleEdge);
    // Automatic layout goes off before the segment length is written, since the lengths are
    // ignored while it is on.
    display.SetAutoLayout(false);
    display.SetVertSegLength(12);
    display.SetBackColor(clBlue);
    display.SetAsFloat(-1.5);
    // The kind is set before segment M is switched on, because M is a flag of the wider kinds.
    display.SetDigitKind(dk16Segment);
    display.Digits()->Items(2)->SetSegmentOn(segM, true);
    display.SetRadix(rxOctal);
    display.SetScrollInterval(300);
    display.Indicators()->Add()->SetCaption(QStringLiteral("Busy"));
    display.TopIndicatorCell()->Count = 7;
    display.BlinkTimer()->setInterval(250);
}

// Each setup leaves its display laid out for its final settings.
struct TSetup
{
    // It becomes part of the gtest test name, so it must be unique within the table and made of
    // letters, digits and underscores.
    const char *Name;
    std::function<void(TQuorvel &)> Apply;
};

const TSetup Setups[] = {
    { "Rectangle", [](TQuorvel &d) { d.SetAsInteger(1234); } },
    { "EdgeSlantedNegative",
        [](TQuorvel &d) {
            d.SetSegShape(ssEdge);
            d.SetSlant(12);
            d.SetPolarityDisplay(pdNegative);
            d.SetAsFloat(-3.25);
        } },
    { "DoubleEdgeAntiAliasedColon",
        [](TQuorvel &d) {
            d.resize(200, 70);
            d.SetSegShape(ssDoubleEdge);
            d.SetAALevel(4);
            d.SetShowColon(true);
            d.SetColonShape(dsSquare);
            d.SetAsString(QStringLiteral("12:3"));
        } },
    { "ManualLayoutOddWidth",
        [](TQuorvel &d) {
            // As in Busy, this comes first so that the lengths 13 and 11 below take effect and the
            // saved document carries them.
            d.SetAutoLayout(false);
            d.SetSegShape(ssDoubleEdge);
            d.SetSegWidth(5);
            d.SetVertSegLength(13);
            d.SetHorzSegLength(11);
            d.SetAsInteger(-88);
        } },
    // A loading display reaches these segment lengths before AutoLayout
    // turns False and lays out last before the frame style changes, which
    // moves the digits' click rectangles.
    { "ManualLayoutFrameChanged",
        [](TQuorvel &d) {
            d.SetSegWidth(5);
            d.SetAutoLayout(false);
            d.SetBevelInnerStyle(bvNone);
            d.SetPolarityDisplay(pdNone);
        } },
    { "Indicators",
        [](TQuorvel &d) {
            d.resize(220, 90);
            d.SetTopMargin(16);
            d.SetLeftMargin(14);
            const TIndicatorPlacement placements[] = { ipTop, ipLeft, ipRight, ipBottom };
            // The loop gives one indicator to each of the four placements. Positions run 0, 1, 0,
            // 1 and the values on, off, on, off, so I0 at the top is lit at position 0 and I1 at
            // the left is unlit at position 1.
            for (int i = 0; i < 4; ++i) {
                TLEDIndicator *indicator = d.Indicators()->Add();
                indicator->SetCaption(QStringLiteral("I%1").arg(i));
                indicator->SetPlacement(placements[i]);
                indicator->SetPosition(i % 2);
                indicator->SetValue(i % 2 == 0);
                indicator->SetFontStyle(fsItalic | fsUnderline);
            }
            d.LeftIndicatorCell()->Count = 2;
            d.TopIndicatorCell()->LeftMargin = 5;
        } },
    { "FloatPointHidden",
        [](TQuorvel &d) {
            d.SetAsFloat(2.5);
            // SetAsFloat turns ShowDecimal on, so hiding the point has to come after the value. A
            // load must end in the same state and not let the value writer bring the point back.
            d.SetShowDecimal(false);
        } },
    { "FloatBeyondDigits",
        [](TQuorvel &d) {
            d.resize(400, 60);
            d.SetDigitCount(12);
            // 1e15 takes 16 digits, four more than the display has, so the number cannot be
            // recovered from the lit digits and has to be saved as a value.
            d.SetAsFloat(1e15);
        } },
    { "IntegerAfterFloat",
        [](TQuorvel &d) {
            d.SetAsFloat(1.5);
            // The float before it moves DecimalAt, so this setup covers an integer shown with
            // settings that an earlier value left behind.
            d.SetAsInteger(-42);
        } },
    { "SignFromDigitWriter", [](TQuorvel &d) { d.Digits()->Items(2)->SetMinus(true); } },
    { "JustifiedDisabledFramed",
        [](TQuorvel &d) {
            d.SetBevelOuterStyle(bvSpace);
            d.SetBevelInnerStyle(bvRaised);
            d.SetBevelLightColor(clYellow);
            d.SetBorderWidth(3);
            d.SetPolarityDisplay(pdJustified);
            // Choosing pdJustified turns LeadingZeroBlank on. Set before it, this False would be
            // lost and the setup would no longer cover the combination.
            d.SetLeadingZeroBlank(false);
            d.SetAsInteger(-7);
            d.setEnabled(false);
        } },
    { "SixteenSegmentsWithWideFlags",
        [](TQuorvel &d) {
            // The kind comes before the flags: A2, H and D2 belong to the wider kinds.
            d.SetDigitKind(dk16Segment);
            d.SetAsString(QStringLiteral("W%"));
            d.Digits()->Items(1)->SetSegmentOn(segA2, true);
            d.Digits()->Items(2)->SetSegmentOn(segH, true);
            d.Digits()->Items(3)->SetSegmentOn(segD2, false);
        } },
    { "FourteenSegmentsSlantedHexadecimal",
        [](TQuorvel &d) {
            d.SetDigitKind(dk14Segment);
            d.SetSegShape(ssEdge);
            d.SetSlant(8);
            d.SetPolarityDisplay(pdNegative);
            d.SetRadix(rxHexadecimal);
            // The radix is already hexadecimal here, so the value -171 is drawn with the digits A
            // and B.
            d.SetAsInteger(-0xAB);
        } },
    { "ScrollingText",
        [](TQuorvel &d) {
            d.SetDigitKind(dk16Segment);
            d.SetScrollInterval(150);
            // The text has nine characters, more than the four digits of a default display, so
            // there is something to scroll.
            d.SetAsString(QStringLiteral("Scrolling"));
        } },
    { "ManyDigitsBlinking",
        [](TQuorvel &d) {
            d.resize(600, 80);
            d.SetDigitCount(24);
            d.SetSpacing(5);
            d.SetBlinkSingle(true);
            d.SetBlinkDigit(3);
            // Eighteen digits fit the 24 of this display but exceed what a double holds exactly:
            // it would round the number to 123456789012345680. The round trip therefore fails if
            // the value passes through floating point.
            d.SetAsInteger(123456789012345678);
        } },
};

// gtest finds this by argument-dependent lookup and prints the name in messages; without it, it
// would dump the bytes of the struct with its std::function.
void PrintTo(const TSetup &setup, std::ostream *out) { *out << setup.Name; }

class QuorvelJsonRoundTrip : public ::testing::TestWithParam<TSetup>
{
};

// The three checks cover for one another. Equal text alone would also pass if saving left
// something out on both sides; the picture shows such a loss when it is visible, and the digit
// rectangles show a layout that differs where clicks land.
TEST_P(QuorvelJsonRoundTrip, LoadsIntoANewDisplayWhatWasSaved)
{
    TLaidOutDisplay original;
    GetParam().Apply(original.display);
    const QJsonObject saved = SaveQuorvel(original.display);

    TQuorvel loaded;
    LoadQuorvel(loaded, saved);

    EXPECT_EQ(Text(SaveQuorvel(loaded)), Text(saved));
    EXPECT_TRUE(SamePicture(Picture(loaded), Picture(original.display)));
    EXPECT_EQ(DigitRects(loaded), DigitRects(original.display));
}

// The target starts with eight digits, blue ground, octal radix and an indicator of its own.
// Whatever the load fails to overwrite or remove stays behind and shows in the text, the picture
// or the rectangles.
TEST_P(QuorvelJsonRoundTrip, ReplacesEverythingADisplayHadBefore)
{
    TLaidOutDisplay original;
    GetParam().Apply(original.display);
    const QJsonObject saved = SaveQuorvel(original.display);

    TLaidOutDisplay target;
    Busy(target.display);
    LoadQuorvel(target.display, saved);

    EXPECT_EQ(Text(SaveQuorvel(target.display)), Text(saved));
    EXPECT_TRUE(SamePicture(Picture(target.display), Picture(original.display)));
    EXPECT_EQ(DigitRects(target.display), DigitRects(original.display));
}

INSTANTIATE_TEST_SUITE_P(Setups, QuorvelJsonRoundTrip, ::testing::ValuesIn(Setups),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelJson, SavesEveryWritablePropertyAndEveryPart)
{
    TLaidOutDisplay shown;
    const QJsonObject saved = SaveQuorvel(shown.display);
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    // Starting at propertyOffset() leaves out the properties inherited from the base classes. A
    // property newly declared on TQuorvel is covered without touching this test.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // DigitWidth and DigitHeight follow from the layout.
        const bool readOnlyValue = !property.isWritable() && !(property.metaType().flags() & QMetaType::IsPointer);
        // The expectation works in both directions. A writable property must be saved, and so must
        // a read-only one whose type is a pointer, since that is a part with content of its own. A
        // read-only plain value must be absent.
        EXPECT_EQ(saved.contains(QLatin1String(property.name())), !readOnlyValue) << property.name();
    }
}

TEST(QuorvelJson, KeepsNamesColoursSetsAndDigitsInTheirDocumentedForm)
{
    TLaidOutDisplay shown;
    TQuorvel &display = shown.display;
    display.SetSegShape(ssEdge);
    display.SetBrightColor(0x0000FF00);
    display.SetDecimalAt(-3);
    display.Indicators()->Add()->SetFontStyle(fsBold | fsStrikeOut);
    display.Digits()->Items(1)->SetG(true);

    const QJsonObject saved = SaveQuorvel(display);

    EXPECT_EQ(saved.value("SegShape"), QJsonValue("ssEdge"));
    // Colours are saved as decimal numbers: 0x0000FF00 is 255 * 256 = 65280.
    EXPECT_EQ(saved.value("BrightColor"), QJsonValue(65280));
    EXPECT_EQ(saved.value("BorderColor"), QJsonValue(qint64(clBtnFace.Value())));
    EXPECT_EQ(saved.value("DecimalAt"), QJsonValue(-3));
    EXPECT_EQ(
        saved.value("Indicators").toArray().at(0).toObject().value("FontStyle"), QJsonValue("fsBold|fsStrikeOut"));
    // The array sits under the key "d" because Parse returns objects. Holds compares the listed
    // flags and ignores the rest of each digit, but the four entries also fix the number of
    // digits.
    const char *const digits
        = R"({"d": [{"A": true, "G": false}, {"B": true, "G": true}, {"G": false}, {"G": false}]})";
    EXPECT_TRUE(Holds(saved.value("Digits"), Parse(digits).value("d")));
    // This compares with full equality instead of Holds, so an additional key in the strip's
    // object fails as well.
    EXPECT_EQ(saved.value("TopIndicatorCell"),
        Parse(R"({"c": {"LeftMargin": 2, "TopMargin": 2, "RightMargin": 2, "BottomMargin": 2, "Count": 4}})")
            .value("c"));
}

// The position of a name is the flag number that SetSegmentOn and SegmentOn take, so the order
// must follow the flag constants. The next test indexes it up to FlagCountOf(kind), which must not
// exceed these 18 names.
const char *const FlagNames[]
    = { "A", "B", "C", "D", "E", "F", "G", "Decimal", "Colon", "G2", "H", "I", "J", "K", "L", "M", "A2", "D2" };

// Each digit shows one flag alone, among them those only the wider kinds have.
TEST(QuorvelJson, EveryFlagOfTheKindIsSavedAndLoadedAlone)
{
    for (const TDigitKind kind : { dk7Segment, dk14Segment, dk16Segment }) {
        const int count = FlagCountOf(kind);
        SCOPED_TRACE(count);
        TLaidOutDisplay original;
        original.display.SetDigitKind(kind);
        // There are as many digits as flags, so flag n can be lit on digit n alone. The flags then
        // form a diagonal, and two names swapped in saving or loading would put a light off it.
        original.display.SetDigitCount(count);
        for (int flag = 0; flag < count; ++flag) {
            TQuorvelDigit *digit = original.display.Digits()->Items(flag);
            // Blanking first removes what the display's value has already lit on the digit,
            // leaving the one flag set next.
            digit->SetBlank(true);
            digit->SetSegmentOn(flag, true);
        }
        const QJsonObject saved = SaveQuorvel(original.display);
        const QJsonArray digits = saved.value("Digits").toArray();
        // Fatal, because the loop below reads an entry for each of the count digits.
        ASSERT_EQ(digits.size(), count);
        for (int d = 0; d < count; ++d) {
            // With the digit's own colours, clNone for the display's.
            QJsonObject expected { { "BrightColor", qint64(clNone.Value()) }, { "DimColor", qint64(clNone.Value()) } };
            // The object is built in full and compared for equality, so a flag saved under a wrong
            // name fails, as does a flag of a wider kind saved with a narrower one.
            for (int flag = 0; flag < count; ++flag)
                expected.insert(QLatin1String(FlagNames[flag]), flag == d);
            EXPECT_EQ(digits.at(d).toObject(), expected) << "digit " << d;
        }

        TLaidOutDisplay loaded;
        // Busy leaves eight digits of sixteen segments, so the load has to change the kind and the
        // count before the saved flags can fit.
        Busy(loaded.display);
        LoadQuorvel(loaded.display, saved);
        ASSERT_EQ(loaded.display.DigitKind(), kind);
        for (int d = 0; d < count; ++d)
            for (int flag = 0; flag < count; ++flag)
                EXPECT_EQ(loaded.display.Digits()->Items(d)->SegmentOn(flag), flag == d) << d << ", " << flag;
        EXPECT_TRUE(SamePicture(Picture(loaded.display), Picture(original.display)));
    }
}

TEST(QuorvelJson, AShortDocumentLeavesEverythingElseAtItsDefault)
{
    TLaidOutDisplay target;
    Busy(target.display);
    // The document names two of the properties Busy changed or could have changed; the others must
    // return to their defaults. The digits prove one of them at once: in Busy's octal radix 42
    // would read 52.
    LoadQuorvel(target.display, Parse(R"({"DigitCount": 6, "AsInteger": 42})"));

    TLaidOutDisplay reference;
    reference.display.SetDigitCount(6);
    reference.display.SetAsInteger(42);
    EXPECT_EQ(ShownDigits(target.display), "000042");
    EXPECT_EQ(Text(SaveQuorvel(target.display)), Text(SaveQuorvel(reference.display)));
}

// Hand-written documents whose values a loaded display must read back,
// whatever order the writers' side effects suggest.
const char *const ReadBackDocuments[] = {
    // pdJustified turns LeadingZeroBlank on, which is declared later.
    R"({"LeadingZeroBlank": false, "PolarityDisplay": "pdJustified"})",
    // AsFloat moves DecimalAt and turns ShowDecimal on, both declared earlier.
    R"({"AsFloat": 2.5, "ShowDecimal": false, "DecimalAt": -1})",
    // Segment lengths are ignored until AutoLayout, declared later, is False.
    R"({"AutoLayout": false, "VertSegLength": 20, "HorzSegLength": 16, "SegShape": "ssEdge"})",
    // AsFixed would not fit the DecimalAt that AsFloat chose.
    R"({"DigitCount": 12, "Width": 400, "AsFloat": 1e15, "AsFixed": 1e15})",
    R"({"AsInteger": 9223372036854775807, "AsString": "  AB"})",
    // The digits and the sign win over what the value writers drew.
    R"({"DigitCount": 1, "AsInteger": -8, "Digits": [{"G": false, "Colon": true}], "Negative": false})",
    R"({"Slant": 30, "AALevel": 5, "Enabled": false, "Width": 300, "Height": 90, "BlinkTimer": {"Interval": 40}})",
    R"({"DigitKind": "dk16Segment", "Radix": "rxOctal", "ScrollInterval": 250, "AsInteger": 64})",
    // The digits are written after the kind, whatever order the document has.
    R"({"Digits": [{"H": true, "M": true}, {"G2": false}, {}, {"L": true, "G": false}], "DigitKind": "dk14Segment"})",
    R"({"Indicators": [{"Caption": "AM", "Placement": "ipLeft", "FontStyle": "", "FontCharset": 0},
                       {"FontPitch": "fpFixed", "Position": -3}],
        "LeftIndicatorCell": {"Count": -1, "BottomMargin": 9}})",
};

class QuorvelJsonReadBack : public ::testing::TestWithParam<const char *>
{
};

// The whole document is loaded first and read back afterwards, so a value that a later writer's
// side effect overwrote is found. Holds is used because the saved document names far more than
// these short ones do.
TEST_P(QuorvelJsonReadBack, LoadedDisplayReadsWhatTheDocumentSays)
{
    const QJsonObject document = Parse(GetParam());
    TQuorvel display;
    LoadQuorvel(display, document);
    const QJsonObject saved = SaveQuorvel(display);
    for (auto it = document.begin(); it != document.end(); ++it)
        EXPECT_TRUE(Holds(saved.value(it.key()), it.value())) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documents, QuorvelJsonReadBack, ::testing::ValuesIn(ReadBackDocuments));

struct TBadDocument
{
    const char *Name;
    // Kept as raw text and passed through ReadQuorvel, since a key given twice is no longer
    // visible once Qt has parsed the document.
    const char *Document;
    // For a nested value it is the full path with zero-based indexes: a bad flag H in the second
    // digit is reported as Digits[1].H.
    const char *Key; // the message starts with it
};

const TBadDocument BadDocuments[] = {
    { "UnknownKey", R"({"Spacing": 3, "Spaceing": 3})", "Spaceing" },
    { "ReadOnlyProperty", R"({"DigitWidth": 20})", "DigitWidth" },
    { "TextForNumber", R"({"Gap": "2"})", "Gap" },
    { "Fraction", R"({"Gap": 2.5})", "Gap" },
    { "NumberBeyondItsType", R"({"DigitCount": 300})", "DigitCount" },
    { "NumberBeyondTheWriter", R"({"DigitCount": 25})", "DigitCount" },
    { "NegativeColour", R"({"BackColor": -1})", "BackColor" },
    { "NumberBeyond64Bits", R"({"AsInteger": 1e19})", "AsInteger" },
    { "NumberForBoolean", R"({"ShowColon": 1})", "ShowColon" },
    { "UnknownName", R"({"SegShape": "ssRound"})", "SegShape" },
    { "NumberForName", R"({"SegShape": 1})", "SegShape" },
    { "ValueTheWriterRefuses", R"({"AsInteger": -9223372036854775808})", "AsInteger" },
    { "FloatTooLongForTheDigits", R"({"DigitCount": 24, "AsFloat": 0.5})", "AsFloat" },
    { "ZeroWidth", R"({"Width": 0})", "Width" },
    { "TooFewDigits", R"({"Digits": [{}, {}, {}]})", "Digits" },
    { "UnknownDigitFlag", R"({"Digits": [{}, {"H": true}, {}, {}]})", "Digits[1].H" },
    { "FlagOfAWiderKind", R"({"DigitKind": "dk14Segment", "Digits": [{}, {}, {"D2": false}, {}]})", "Digits[2].D2" },
    { "UnknownDigitKind", R"({"DigitKind": "dk9Segment"})", "DigitKind" },
    { "DigitKindByNumber", R"({"DigitKind": 1})", "DigitKind" },
    { "UnknownRadix", R"({"Radix": "rxTernary"})", "Radix" },
    { "NegativeScrollInterval", R"({"ScrollInterval": -1})", "ScrollInterval" },
    { "DigitNotAnObject", R"({"Digits": [{}, {}, true, {}]})", "Digits[2]" },
    { "IndicatorsNotAnArray", R"({"Indicators": {}})", "Indicators" },
    { "UnknownPlacement", R"({"Indicators": [{}, {"Placement": "ipMiddle"}]})", "Indicators[1].Placement" },
    { "UnknownFontStyle", R"({"Indicators": [{"FontStyle": "fsBold|fsHeavy"}]})", "Indicators[0].FontStyle" },
    { "StripCountText", R"({"LeftIndicatorCell": {"Count": "2"}})", "LeftIndicatorCell.Count" },
    { "NegativeInterval", R"({"BlinkTimer": {"Interval": -5}})", "BlinkTimer.Interval" },
    { "SignText", R"({"Negative": "yes"})", "Negative" },
    // JSON parsers keep the last of two equal keys.
    { "KeyTwice", R"({"Spacing": 3, "Gap": 1, "Spacing": 4})", "Spacing" },
    { "KeyTwiceSpelledApart", R"({"Gap": 1, "G\u0061p": 2})", "Gap" },
    { "KeyTwiceInAnIndicator", R"({"Indicators": [{}, {"Caption": "A", "Caption": "B"}]})",
        "Indicators[1].Caption" },
    // Valid changes come first; none of them may reach the display.
    { "LateError",
        R"({"Width": 500, "Gap": 5, "SegShape": "ssEdge", "Slant": 10, "Indicators": [], "ShowColon": null})",
        "ShowColon" },
};

void PrintTo(const TBadDocument &bad, std::ostream *out) { *out << bad.Document; }

class QuorvelJsonBadDocument : public ::testing::TestWithParam<TBadDocument>
{
};

TEST_P(QuorvelJsonBadDocument, NamesTheKeyAndLeavesTheDisplayAsItWas)
{
    TLaidOutDisplay target;
    // Starting from a busy display matters: a load that reset the display to its defaults before
    // failing would go unnoticed on a new one.
    Busy(target.display);
    const QJsonObject before = SaveQuorvel(target.display);
    const QImage pictureBefore = Picture(target.display);

    try {
        // Reading and loading share one try block, as either may raise the error. An exception of
        // an unrelated type is not caught here and fails the test.
        LoadQuorvel(target.display, ReadQuorvel(GetParam().Document));
        ADD_FAILURE() << "no error";
    } catch (const EQuorvelFormatError &error) {
        // rfind with position 0 looks at the start alone, so 0 means the message begins with the
        // key. The ": " closes the key: expecting "Digits" does not accept a message about
        // "Digits[1].H".
        EXPECT_EQ(std::string(error.what()).rfind(std::string(GetParam().Key) + ": ", 0), 0u) << error.what();
    }

    EXPECT_EQ(Text(SaveQuorvel(target.display)), Text(before));
    EXPECT_TRUE(SamePicture(Picture(target.display), pictureBefore));
}

INSTANTIATE_TEST_SUITE_P(Documents, QuorvelJsonBadDocument, ::testing::ValuesIn(BadDocuments),
    [](const auto &info) { return std::string(info.param.Name); });

// ---- Size limits -------------------------------------------------------------

QByteArray Repeated(const char *piece, qsizetype count)
{
    QByteArray text;
    for (qsizetype i = 0; i < count; ++i)
        text += piece;
    return text;
}

// Each piece ends in a comma and chopped(1) drops the last one: a count of 2 gives "{},{}," and
// then "{},{}". The count must be at least 1, as there is nothing to chop from an empty text.
QByteArray Indicators(qsizetype count) { return "{\"Indicators\": [" + Repeated("{},", count).chopped(1) + "]}"; }

QByteArray Caption(qsizetype length)
{
    // The filler is ASCII, so length is the caption's size both in bytes and in characters.
    return "{\"Indicators\": [{\"Caption\": \"" + QByteArray(length, 'C') + "\"}]}";
}

// A small document padded with blanks to exactly length bytes.
QByteArray PaddedTo(qsizetype length)
{
    // The text itself takes 20 bytes, so length must be at least that. Blanks after the closing
    // brace are valid JSON, which lets the document reach an exact size without changing its
    // content.
    const QByteArray text = R"({"AsString": "FULL"})";
    return text + QByteArray(length - text.size(), ' ');
}

struct TLimitCase
{
    const char *Name;
    // A function instead of a finished text, so that the megabyte documents are built when their
    // test runs and not at program start.
    std::function<QByteArray()> Text;
    // How the message starts; nullptr for a document within every limit.
    const char *Message;
};

// Where a limit is a size, the cases come in pairs, one exactly at it and one just beyond. The
// messages spell the numbers out, so changing a constant means changing them here too. For the
// depth, the root object, the Digits array and a digit make three levels; an array as the value of
// A is the fourth and is refused. In the same way Z is the fourth level under X and Y.
const TLimitCase LimitCases[] = {
    { "LongestDocument", [] { return PaddedTo(MaxDocumentBytes); }, nullptr },
    { "DocumentTooLong", [] { return PaddedTo(MaxDocumentBytes + 1); },
        "the document is 1048577 bytes long, more than the 1048576" },
    { "LongestText", [] { return Caption(MaxDocumentTextLength); }, nullptr },
    { "TextTooLong", [] { return Caption(MaxDocumentTextLength + 1); },
        "Indicators[0].Caption: a text of 1025 characters, more than the 1024" },
    { "KeyTooLong", [] { return "{\"" + QByteArray(MaxDocumentTextLength + 1, 'K') + "\": 1}"; },
        "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK...: a key of 1025 characters, more than the 1024" },
    { "MostIndicators", [] { return Indicators(MaxDocumentIndicators); }, nullptr },
    { "TooManyIndicators", [] { return Indicators(MaxDocumentIndicators + 1); },
        "Indicators: 257 entries, more than the 256" },
    { "DeepestPart", [] { return QByteArray(R"({"Digits": [{"A": true}, {}, {}, {}]})"); }, nullptr },
    { "NestedInADigit", [] { return QByteArray(R"({"Digits": [{"A": [true]}, {}, {}, {}]})"); },
        "Digits[0].A: nested deeper than the 3 levels" },
    // The depth is checked before the keys: an unknown key cannot hide it.
    { "NestedUnderAnUnknownKey", [] { return QByteArray(R"({"X": {"Y": {"Z": {}}}})"); },
        "X.Y.Z: nested deeper than the 3 levels" },
    { "NestedBeyondTheParser", [] { return Repeated("[", 100000); }, "invalid JSON at offset" },
    { "NotJson", [] { return QByteArray(R"({"Gap": 2,})"); }, "invalid JSON at offset" },
    { "NotAnObject", [] { return QByteArray("[1, 2]"); }, "the document is not a JSON object" },
};

void PrintTo(const TLimitCase &limit, std::ostream *out) { *out << limit.Name; }

class QuorvelJsonLimits : public ::testing::TestWithParam<TLimitCase>
{
};

TEST_P(QuorvelJsonLimits, LoadsWithinAndRefusesBeyondLeavingTheDisplayAsItWas)
{
    const TLimitCase &limit = GetParam();
    TLaidOutDisplay target;
    Busy(target.display);
    const QJsonObject before = SaveQuorvel(target.display);
    const QImage pictureBefore = Picture(target.display);

    try {
        LoadQuorvel(target.display, ReadQuorvel(limit.Text()));
        // Reaching this line means the document was accepted, which is right for the cases without
        // a message.
        EXPECT_EQ(limit.Message, nullptr) << "no error";
    } catch (const EQuorvelFormatError &error) {
        // Fatal, because the next line passes the message to rfind, which must not be given a null
        // pointer. It also reports a refusal of a document that is within the limits.
        ASSERT_NE(limit.Message, nullptr) << error.what();
        EXPECT_EQ(std::string(error.what()).rfind(limit.Message, 0), 0u) << error.what();
        EXPECT_EQ(Text(SaveQuorvel(target.display)), Text(before));
        EXPECT_TRUE(SamePicture(Picture(target.display), pictureBefore));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvelJsonLimits, ::testing::ValuesIn(LimitCases),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelJson, TheMostAndLongestIndicatorsLoadAndSaveAgain)
{
    QByteArray text = "{\"Indicators\": [";
    // The letter changes from one indicator to the next and starts again after Z, so captions
    // stored in the wrong place can be told apart.
    for (qsizetype i = 0; i < MaxDocumentIndicators; ++i)
        text += "{\"Caption\": \"" + QByteArray(MaxDocumentTextLength, char('A' + i % 26)) + "\"},";
    text.chop(1);
    text += "]}";
    // Confirms that both limits can be reached in one document: 256 entries of 1040 bytes with
    // their punctuation come to about 266 thousand bytes, well below 1048576.
    ASSERT_LE(text.size(), MaxDocumentBytes);

    TQuorvel display;
    LoadQuorvel(display, ReadQuorvel(text));
    ASSERT_EQ(display.Indicators()->Count(), MaxDocumentIndicators);
    // The last index is 255, and 255 % 26 is 21, so the caption is 1024 times the letter V.
    EXPECT_EQ(display.Indicators()->Items(MaxDocumentIndicators - 1)->Caption(),
        QString(MaxDocumentTextLength, QLatin1Char('A' + (MaxDocumentIndicators - 1) % 26)));
    const QJsonObject saved = SaveQuorvel(display);
    TQuorvel again;
    LoadQuorvel(again, saved);
    EXPECT_EQ(Text(SaveQuorvel(again)), Text(saved));
}

struct TSetting
{
    const char *Name;
    const char *Text;
    // Names and texts are therefore quoted here though they are bare in Text.
    const char *Saved; // the saved value afterwards, as JSON
};

// The text "42" comes back as "  42", filled up to the four digits. 9007199254740993 is 2^53 + 1,
// the first whole number a double cannot hold; it would come back one lower if it passed through
// one.
const TSetting Settings[] = {
    { "SegShape", "ssDoubleEdge", R"("ssDoubleEdge")" },
    { "AsString", "42", R"("  42")" },
    { "AsFloat", "-3.25", "-3.25" },
    { "AsInteger", "9007199254740993", "9007199254740993" },
    { "ShowColon", "true", "true" },
    { "BrightColor", "65280", "65280" },
    { "Width", "321", "321" },
    { "Negative", "true", "true" },
    { "DigitKind", "dk14Segment", R"("dk14Segment")" },
    { "Radix", "rxBinary", R"("rxBinary")" },
    { "ScrollInterval", "120", "120" },
};

TEST(QuorvelJson, SetsOnePropertyFromItsText)
{
    for (const TSetting &setting : Settings) {
        SCOPED_TRACE(setting.Name);
        TLaidOutDisplay shown;
        SetQuorvelProperty(shown.display, QLatin1String(setting.Name), QLatin1String(setting.Text));
        // The brackets make the bare value an array of one, since a JSON document here is read
        // with an array or object at its root.
        const QJsonValue expected = QJsonDocument::fromJson(QByteArray("[") + setting.Saved + "]").array().first();
        EXPECT_EQ(SaveQuorvel(shown.display).value(QLatin1String(setting.Name)), expected);
    }
}

struct TBadSetting
{
    const char *Name;
    const char *Text;
};

// Besides values of the wrong type or range, the table has keys that cannot be set this way at
// all: DigitWidth follows from the layout, and Digits is a part, refused even with a well-formed
// array.
const TBadSetting BadSettings[] = {
    { "Gap", "wide" },
    { "Gap", "300" },
    { "SegShape", "1" },
    { "ShowColon", "yes" },
    { "DigitCount", "0" },
    { "AsInteger", "-9223372036854775808" },
    { "DigitWidth", "20" },
    { "Digits", "[]" },
    { "Gapp", "2" },
    { "ScrollInterval", "-1" },
    { "DigitKind", "dk8Segment" },
};

TEST(QuorvelJson, RefusesABadSettingBeforeAnyChange)
{
    for (const TBadSetting &setting : BadSettings) {
        SCOPED_TRACE(std::string(setting.Name) + "=" + setting.Text);
        TLaidOutDisplay shown;
        const QJsonObject before = SaveQuorvel(shown.display);
        try {
            SetQuorvelProperty(shown.display, QLatin1String(setting.Name), QLatin1String(setting.Text));
            ADD_FAILURE() << "no error";
        } catch (const EQuorvelFormatError &error) {
            EXPECT_EQ(std::string(error.what()).rfind(std::string(setting.Name) + ": ", 0), 0u) << error.what();
        }
        // The saved text covers all properties, so a change to one other than the named setting
        // would be noticed too.
        EXPECT_EQ(Text(SaveQuorvel(shown.display)), Text(before));
    }
}

// Every theme that ships goes over a display's looks and keeps its size,
// its digits and what it shows.
TEST(QuorvelThemes, GoOverTheLooksAlone)
{
    // The comparison is exact, order included. Adding or renaming a theme means changing this list
    // and the message expected in the next test.
    const QStringList shipped = { "airport-board", "amber-plasma", "blue-vfd", "green-led", "grey-lcd", "red-led" };
    ASSERT_EQ(QuorvelThemes(), shipped);
    for (const QString &name : shipped) {
        SCOPED_TRACE(name.toStdString());
        TLaidOutDisplay shown;
        shown.display.resize(300, 90);
        shown.display.SetDigitCount(6);
        // Six characters fill the six digits, so a change of the digit count or the text by the
        // theme would show in the checks at the end.
        shown.display.SetAsString(QStringLiteral("GATE 7"));
        const QJsonObject theme = QuorvelTheme(name);
        ASSERT_TRUE(theme.contains("BrightColor"));
        EXPECT_FALSE(theme.contains("Width") || theme.contains("DigitCount") || theme.contains("Digits"));

        // ApplyQuorvel changes what the document names and leaves the rest alone, unlike
        // LoadQuorvel, which puts absent properties back to their defaults. The size and digit
        // count set above survive for that reason.
        ApplyQuorvel(shown.display, theme);
        const QJsonObject saved = SaveQuorvel(shown.display);
        for (auto it = theme.begin(); it != theme.end(); ++it)
            EXPECT_EQ(saved.value(it.key()), it.value()) << it.key().toStdString();
        EXPECT_EQ(shown.display.size(), QSize(300, 90));
        EXPECT_EQ(shown.display.DigitCount(), 6);
        EXPECT_EQ(shown.display.AsString(), QStringLiteral("GATE 7"));
    }
}

TEST(QuorvelThemes, RefuseAnUnknownNameAndBadSettingsBeforeAnyChange)
{
    try {
        QuorvelTheme(QStringLiteral("pink-led"));
        ADD_FAILURE() << "no error";
    } catch (const EQuorvelFormatError &error) {
        EXPECT_STREQ(error.what(),
            "no theme \"pink-led\"; the themes are airport-board, amber-plasma, blue-vfd, green-led, grey-lcd, red-led");
    }
    TLaidOutDisplay shown;
    const QJsonObject before = SaveQuorvel(shown.display);
    try {
        // BrightColor is valid and sorts before Gap, so writing values while checking them would
        // already have changed the colour when 300 is refused. The comparison at the end rules
        // that out.
        ApplyQuorvel(shown.display, QJsonObject { { "BrightColor", 65280 }, { "Gap", 300 } });
        ADD_FAILURE() << "no error";
    } catch (const EQuorvelFormatError &error) {
        EXPECT_EQ(std::string(error.what()).rfind("Gap: ", 0), 0u) << error.what();
    }
    EXPECT_EQ(Text(SaveQuorvel(shown.display)), Text(before));
}

} // namespace
