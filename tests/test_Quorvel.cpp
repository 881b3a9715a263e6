// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/QuorvelErrors.h>

#include <QImage>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using namespace Quorvel;

namespace {

// A newly built control already has a size, but its digit cells stay unmeasured at 0 by 0 and the
// layout count stays 0, because layout waits for the first resize. Tests that need real cells
// therefore start from TLaidOutDisplay instead of a bare TQuorvel.
TEST(QuorvelCreation, Defaults)
{
    TQuorvel display;
    EXPECT_EQ(display.DigitCount(), 4);
    EXPECT_EQ(display.Digits()->Count(), 4);
    EXPECT_EQ(display.width(), 120);
    EXPECT_EQ(display.height(), 50);
    EXPECT_EQ(display.DigitWidth(), 0);
    EXPECT_EQ(display.DigitHeight(), 0);
    EXPECT_EQ(Internals(display).LayoutCount(), 0) << "creation does not lay out";
    EXPECT_EQ(display.BrightColor(), clRed);
    EXPECT_EQ(display.DimColor(), TColor(0x00000020));
    EXPECT_EQ(display.BackColor(), clBlack);
    EXPECT_EQ(display.Spacing(), 2);
    EXPECT_EQ(display.Gap(), 2);
    EXPECT_EQ(display.SegWidth(), 4);
    EXPECT_EQ(display.SegShape(), ssRectangle);
    EXPECT_FALSE(display.ShowDecimal());
    EXPECT_FALSE(display.ShowColon());
    EXPECT_EQ(display.DecimalAt(), -1);
    EXPECT_EQ(display.DecimalShape(), dsCircle);
    EXPECT_EQ(display.ColonShape(), dsCircle);
    EXPECT_TRUE(display.AutoLayout());
    EXPECT_EQ(display.TopMargin(), 2);
    EXPECT_EQ(display.LeftMargin(), 2);
    EXPECT_EQ(display.BottomMargin(), 2);
    EXPECT_EQ(display.RightMargin(), 2);
    EXPECT_EQ(display.AsInteger(), 0);
    EXPECT_EQ(display.AsFloat(), 0.0);
    // The text reads empty even though AsInteger reads 0 and the digits show 0000, so an empty
    // string and a zero number coexist in a new display.
    EXPECT_TRUE(display.AsString().isEmpty());
    EXPECT_EQ(display.PolarityDisplay(), pdPolarity);
    EXPECT_FALSE(display.LeadingZeroBlank());
    EXPECT_EQ(display.BevelInnerStyle(), bvLowered);
    EXPECT_EQ(display.BevelOuterStyle(), bvRaised);
    EXPECT_EQ(display.BevelInnerWidth(), 2);
    EXPECT_EQ(display.BevelOuterWidth(), 2);
    EXPECT_EQ(display.BevelLightColor(), clBtnHighlight);
    EXPECT_EQ(display.BevelShadowColor(), clBtnShadow);
    EXPECT_EQ(display.BevelColor(), clBtnFace);
    EXPECT_EQ(display.BorderWidth(), 2);
    EXPECT_EQ(display.BorderColor(), clBtnFace);
    EXPECT_EQ(display.Slant(), 0);
    EXPECT_EQ(display.AALevel(), 1);
    EXPECT_FALSE(display.BlinkSingle());
    EXPECT_EQ(display.BlinkDigit(), 0);
    EXPECT_EQ(display.DigitKind(), dk7Segment);
    EXPECT_EQ(display.Radix(), rxDecimal);
    EXPECT_FALSE(display.Overflow());
    EXPECT_EQ(display.ScrollInterval(), 0);
    EXPECT_FALSE(Internals(display).BlinkPhase());
    EXPECT_FALSE(display.BlinkTimer()->isActive());
    EXPECT_EQ(display.BlinkTimer()->interval(), 1000);
    EXPECT_EQ(display.Indicators()->Count(), 0);
    EXPECT_FALSE(display.Negative());
    // With this attribute Qt no longer clears the widget before painting, so the paint event must
    // cover every pixel itself, including any area the picture does not reach.
    EXPECT_TRUE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(display.OnPaintSegment());
    EXPECT_FALSE(display.OnDigitClick());
    EXPECT_EQ(ShownDigits(display), "0000");
}

TEST(QuorvelCreation, FirstResizeLaysOut)
{
    TLaidOutDisplay laidOut;
    const TQuorvel &display = laidOut.display;
    // The check is for at least one layout, since showing the control may cause more than one
    // resize and a layout may itself make the control grow.
    EXPECT_GE(Internals(display).LayoutCount(), 1);
    EXPECT_EQ(display.DigitWidth(), 24);
    EXPECT_EQ(display.DigitHeight(), 34);
    EXPECT_EQ(display.PictureSize(), QSize(120, 50));
    EXPECT_TRUE(Internals(display).Picture().isNull()) << "no picture is made before it is asked for";
}

// Every writable property, written with the value it holds, does nothing,
// except the writers that always act.
TEST(QuorvelWriters, CurrentValueDoesNothingExceptAlwaysActingWriters)
{
    // These writers act even when given the value already held. The loop compares this set with
    // what it observes in both directions, so a listed writer that stays idle fails, and so does
    // an unlisted one that acts.
    const std::set<QString> alwaysAct = { "VertSegLength", "HorzSegLength", "ShowDecimal", "DecimalAt", "AsInteger",
        "AsFloat", "AsFixed", "AsString" };
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetAutoLayout(false);
    const QMetaObject *meta = display.metaObject();
    int checked = 0;
    // Starting at propertyOffset leaves out the properties inherited from the base classes, whose
    // writers follow rules of their own.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        SCOPED_TRACE(property.name());
        // Both counts are read again on each pass, so that what an always-acting writer did
        // earlier is not charged to the next property.
        const int layouts = Internals(display).LayoutCount();
        const int repaints = Internals(display).Counts().Repaints;
        // Writing back the value just read hands the writer its own type and value, so a
        // conversion cannot pass for a change.
        ASSERT_TRUE(property.write(&display, property.read(&display)));
        const bool acted
            = Internals(display).LayoutCount() != layouts || Internals(display).Counts().Repaints != repaints;
        EXPECT_EQ(acted, alwaysAct.count(QString::fromLatin1(property.name())) == 1);
        ++checked;
    }
    // The fixed number keeps the loop from passing on too few properties, and makes whoever adds a
    // writable property decide whether it belongs in alwaysAct.
    EXPECT_EQ(checked, 44) << "writable published properties";
}

// One new value for one property, with the side effects expected of it. LaysOut means the layout
// count rises, and PlacesStrips means at least one of the four indicator strips ends at another
// rectangle. A repaint is expected in every case, so it has no field.
struct TWriterCase
{
    const char *Property;
    QVariant Value;
    bool LaysOut;
    bool PlacesStrips;
};

// Flattens the four strip cells into sixteen numbers, always in the order left, top, right,
// bottom, so that two snapshots can be compared with a single != and any moved edge shows up.
std::vector<int> StripRectangles(const TQuorvel &display)
{
    std::vector<int> rectangles;
    for (const TLEDIndicatorCell *cell : { display.LeftIndicatorCell(), display.TopIndicatorCell(),
             display.RightIndicatorCell(), display.BottomIndicatorCell() })
        rectangles.insert(rectangles.end(), { cell->CellLeft, cell->CellTop, cell->CellWidth, cell->CellHeight });
    return rectangles;
}

class QuorvelWriterEffect : public ::testing::TestWithParam<TWriterCase>
{
};

TEST_P(QuorvelWriterEffect, NewValueStoresLaysOutAsListedAndRepaints)
{
    const TWriterCase &c = GetParam();
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    const int layouts = Internals(display).LayoutCount();
    const int repaints = Internals(display).Counts().Repaints;
    const std::vector<int> strips = StripRectangles(display);
    // setProperty returns false for a name that is not a declared property, so a misspelled name
    // in the table stops the test here instead of quietly creating a dynamic property.
    ASSERT_TRUE(display.setProperty(c.Property, c.Value));
    EXPECT_EQ(display.property(c.Property), c.Value);
    EXPECT_EQ(Internals(display).LayoutCount() > layouts, c.LaysOut);
    EXPECT_GT(Internals(display).Counts().Repaints, repaints);
    EXPECT_EQ(StripRectangles(display) != strips, c.PlacesStrips);
}

// Each value must differ from the default, because writing the current value does nothing and the
// repaint check would fail. The strips follow the frame and margins: BevelOuterWidth 3 moves them,
// while bvSpace keeps the outer bevel's width and needs no layout. BevelInnerStyle bvNone does
// shrink the frame, but without a layout the strips stay put. The property name becomes the test
// name, and gtest needs those unique, so each property can appear once.
INSTANTIATE_TEST_SUITE_P(Writers, QuorvelWriterEffect,
    ::testing::Values(TWriterCase { "BrightColor", QVariant(QColor(clYellow)), false, false },
        TWriterCase { "DimColor", QVariant(QColor(TColor(0x101010))), false, false },
        TWriterCase { "BackColor", QVariant(QColor(clBlue)), false, false },
        TWriterCase { "Spacing", QVariant::fromValue(quint8(3)), true, false },
        TWriterCase { "Gap", QVariant::fromValue(quint8(1)), true, false },
        TWriterCase { "SegWidth", QVariant::fromValue(quint8(3)), true, false },
        TWriterCase { "SegShape", QVariant::fromValue(ssEdge), true, false },
        // Room for the colons makes the control grow, which moves the strips.
        TWriterCase { "ShowColon", true, true, true },
        TWriterCase { "DecimalShape", QVariant::fromValue(dsSquare), false, false },
        TWriterCase { "ColonShape", QVariant::fromValue(dsSquare), false, false },
        TWriterCase { "TopMargin", 3, true, true }, TWriterCase { "LeftMargin", 3, true, true },
        TWriterCase { "BottomMargin", 3, true, true }, TWriterCase { "RightMargin", 3, true, true },
        TWriterCase { "PolarityDisplay", QVariant::fromValue(pdNone), true, false },
        TWriterCase { "BevelInnerStyle", QVariant::fromValue(bvNone), false, false },
        TWriterCase { "BevelOuterStyle", QVariant::fromValue(bvSpace), false, false },
        TWriterCase { "BevelInnerWidth", 1, true, true }, TWriterCase { "BevelOuterWidth", 3, true, true },
        TWriterCase { "BorderWidth", 0, true, true },
        TWriterCase { "BevelLightColor", QVariant(QColor(clRed)), false, false },
        TWriterCase { "BevelShadowColor", QVariant(QColor(clRed)), false, false },
        TWriterCase { "BevelColor", QVariant(QColor(clRed)), false, false },
        TWriterCase { "BorderColor", QVariant(QColor(clRed)), false, false }, TWriterCase { "Slant", 5, true, false },
        TWriterCase { "AALevel", QVariant::fromValue(quint8(2)), false, false },
        TWriterCase { "BlinkDigit", QVariant::fromValue(quint8(1)), false, false }),
    [](const ::testing::TestParamInfo<TWriterCase> &info) { return std::string(info.param.Property); });

TEST(QuorvelWriters, EnumerationsAreReachableByName)
{
    TQuorvel display;
    // A string is turned into an enumeration value by looking up the enumerator's name in Qt's
    // meta-object data, so this works just for enumerations registered there, and renaming an
    // enumerator breaks saved forms that spell it.
    EXPECT_TRUE(display.setProperty("SegShape", "ssDoubleEdge"));
    EXPECT_EQ(display.SegShape(), ssDoubleEdge);
    EXPECT_TRUE(display.setProperty("PolarityDisplay", "pdNegative"));
    EXPECT_EQ(display.PolarityDisplay(), pdNegative);
    EXPECT_TRUE(display.setProperty("BevelOuterStyle", "bvSpace"));
    EXPECT_EQ(display.BevelOuterStyle(), bvSpace);
    EXPECT_TRUE(display.setProperty("ColonShape", "dsSquare"));
    EXPECT_EQ(display.ColonShape(), dsSquare);
}

// A cast, or the property system given a number, can carry any byte into an
// enumeration's writer; one that names no member changes nothing.
TEST(QuorvelWriters, ValuesOutsideAnEnumerationAreIgnored)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    TLEDIndicator *indicator = display.Indicators()->Add();
    // The counts are taken after Add, so that whatever adding an indicator costs is not mistaken
    // for the effect of a refused value.
    const int layouts = Internals(display).LayoutCount();
    const int repaints = Internals(display).Counts().Repaints;
    EXPECT_FALSE(display.setProperty("SegShape", 7));
    display.SetPolarityDisplay(TPolarityDisplay(4));
    display.SetDecimalShape(TDotShape(2));
    display.SetBevelInnerStyle(TBevelCut(200));
    indicator->SetPlacement(TIndicatorPlacement(4));
    indicator->SetFontPitch(TFontPitch(3));
    EXPECT_EQ(display.SegShape(), ssRectangle);
    EXPECT_EQ(display.PolarityDisplay(), pdPolarity);
    EXPECT_EQ(display.DecimalShape(), dsCircle);
    EXPECT_EQ(display.BevelInnerStyle(), bvLowered);
    EXPECT_EQ(indicator->Placement(), ipTop);
    EXPECT_EQ(indicator->FontPitch(), fpDefault);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
}

// The flag neither repaints nor reworks the digits already shown, so four zeros remain four zeros
// right after it is turned on.
TEST(QuorvelWriters, LeadingZeroBlankOnlyStores)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    const int repaints = Internals(display).Counts().Repaints;
    display.SetLeadingZeroBlank(true);
    EXPECT_TRUE(display.LeadingZeroBlank());
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    EXPECT_EQ(ShownDigits(display), "0000");
}

// pdJustified sets the flag once, at the moment it is written. It is not a lasting tie between the
// two settings, so the flag can be cleared again while the polarity stays justified.
TEST(QuorvelWriters, JustifiedTurnsLeadingZeroBlankOnWhichCanBeTurnedOffAgain)
{
    TQuorvel display;
    display.SetPolarityDisplay(pdJustified);
    EXPECT_TRUE(display.LeadingZeroBlank());
    display.SetLeadingZeroBlank(false);
    EXPECT_FALSE(display.LeadingZeroBlank());
    EXPECT_EQ(display.PolarityDisplay(), pdJustified);
}

// Turning automatic layout off keeps the present cells as they are. Turning it on lays out exactly
// once, which brings the cells back in line with whatever changed while it was off.
TEST(QuorvelWriters, AutoLayoutOffChangesNothingOnLaysOut)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    int layouts = Internals(display).LayoutCount();
    int repaints = Internals(display).Counts().Repaints;
    display.SetAutoLayout(false);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    display.SetAutoLayout(true);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts + 1);
    EXPECT_GT(Internals(display).Counts().Repaints, repaints);
}

// Levels above 5 are stored as 5, and the scale follows the stored level while the picture is
// small enough. The writer compares the raw argument with the stored level before capping it: 5
// over a stored 5 returns early, but 9 over a stored 5 counts as a change and repaints, although 5
// is stored again.
TEST(QuorvelWriters, AALevelCapsAtFiveAndSetsTheScale)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetAALevel(2);
    EXPECT_EQ(display.DrawScale(), 2);
    display.SetAALevel(3);
    EXPECT_EQ(display.DrawScale(), 3);
    display.SetAALevel(7);
    EXPECT_EQ(display.AALevel(), 5);
    EXPECT_EQ(display.DrawScale(), 5);
    int repaints = Internals(display).Counts().Repaints;
    display.SetAALevel(5);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints) << "the stored value again";
    display.SetAALevel(9);
    EXPECT_EQ(display.AALevel(), 5);
    EXPECT_GT(Internals(display).Counts().Repaints, repaints) << "compared before the cap";
    display.SetAALevel(1);
    EXPECT_EQ(display.DrawScale(), 1);
}

// Zero is kept as the property's value but drawn at scale 1, since multiplying the picture's size
// by 0 would leave nothing to draw on.
TEST(QuorvelWriters, AALevelZeroReadsZeroAndDrawsAtTheControlsSize)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetAALevel(0);
    EXPECT_EQ(display.AALevel(), 0);
    EXPECT_EQ(display.DrawScale(), 1);
    EXPECT_EQ(display.PaintPicture().size(), QSize(120, 50));
}

// ---- Digit count ----------------------------------------------------------

TEST(QuorvelDigitCount, OutOfRangeValuesAreIgnored)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    // 0 and 25 lie just outside the accepted range of 1 to 24. 255, 300 and -4 are values a byte
    // could distort, and they must be refused as they stand, without a repaint.
    for (int value : { 0, 25, 255, 300, -4 }) {
        SCOPED_TRACE(value);
        const int repaints = Internals(display).Counts().Repaints;
        display.SetDigitCount(value);
        EXPECT_EQ(display.DigitCount(), 4);
        EXPECT_EQ(display.Digits()->Count(), 4);
        EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    }
    display.SetDigitCount(24);
    EXPECT_EQ(display.Digits()->Count(), 24);
}

struct TRangeCase
{
    const char *Property;
    int Refused; // just beyond the range the setting takes
    int Edge; // the nearest value it takes
};

class QuorvelRanges : public ::testing::TestWithParam<TRangeCase>
{
};

// Settings stored in a byte or a signed byte take ints, as forms and
// property editors give them, and refuse what does not fit, leaving the
// display as it was: a setter throws, the property system warns.
TEST_P(QuorvelRanges, ValueBeyondTheRangeIsRefusedAndChangesNothing)
{
    const TRangeCase &range = GetParam();
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    const QVariant before = display.property(range.Property);
    const int repaints = Internals(display).Counts().Repaints;
    // Both paths must report the property and the refused value, as in "Spacing: 256".
    const std::string message = std::string(range.Property) + ": " + std::to_string(range.Refused);
    const TPropertyDescription &property = *FindProperty(QLatin1String(range.Property));
    try {
        // Calling the property's Write directly lets the ERangeError reach the caller, whereas
        // setProperty below turns the same refusal into a warning.
        property.Write(TQuorvelPrivate::Get(display).engine, range.Refused);
        FAIL() << "no error";
    } catch (const ERangeError &error) {
        // rfind with position 0 can match only at the very start, so this is a test for a prefix,
        // and the wording after the number is left free.
        EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
    }
    {
        TWarnings warnings;
        // Messages left from earlier are dropped, so that the count of 1 belongs to this one
        // write.
        TWarnings::Messages().clear();
        display.setProperty(range.Property, range.Refused);
        ASSERT_EQ(TWarnings::Messages().size(), 1);
        EXPECT_EQ(TWarnings::Messages().first().toStdString().rfind(message, 0), 0u);
    }
    EXPECT_EQ(display.property(range.Property), before);
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    // The nearest accepted value is written last, after the refusal has been shown to change
    // nothing. This pins the limit from both sides: 256 is refused and 255 is taken.
    EXPECT_TRUE(display.setProperty(range.Property, range.Edge));
    EXPECT_EQ(display.property(range.Property), range.Edge);
    // The value must read back as an int even though it is stored in a byte. A byte type in the
    // variant would not suit editors and forms that deal in ints.
    EXPECT_EQ(display.property(range.Property).metaType(), QMetaType::fromType<int>());
}

// Unsigned settings take 0 to 255, and DecimalAt, being signed, takes -128 to 127. DecimalAt is
// listed twice, so the suffix Above or Below, taken from the sign of the refused value, keeps the
// test names unique.
INSTANTIATE_TEST_SUITE_P(Settings, QuorvelRanges,
    ::testing::Values(TRangeCase { "Spacing", 256, 255 }, TRangeCase { "Gap", -1, 0 },
        TRangeCase { "SegWidth", 300, 255 }, TRangeCase { "BlinkDigit", -1, 0 }, TRangeCase { "DecimalAt", 128, 127 },
        TRangeCase { "DecimalAt", -129, -128 }, TRangeCase { "AALevel", -1, 0 }),
    [](const auto &info) { return std::string(info.param.Property) + (info.param.Refused < 0 ? "Below" : "Above"); });

// Digits are added and removed at the right, so 1234 becomes 123400 on the display and returns to
// 1234 when the count shrinks. AsInteger still reads 1234 at the end.
TEST(QuorvelDigitCount, GrowsAndShrinksAtTheRightEnd)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetPolarityDisplay(pdNone);
    display.SetAsInteger(1234);
    display.SetDigitCount(6);
    EXPECT_EQ(ShownDigits(display), "123400");
    display.SetDigitCount(4);
    EXPECT_EQ(ShownDigits(display), "1234");
    EXPECT_EQ(display.AsInteger(), 1234);
}

// DecimalAt counts from the right end, so with 1 there is one digit after the point both at four
// digits (000.0) and at six (00000.0).
TEST(QuorvelDigitCount, DecimalPointKeepsItsDistanceFromTheRightEnd)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetShowDecimal(true);
    display.SetDecimalAt(1);
    EXPECT_EQ(ShownDigits(display), "000.0");
    display.SetDigitCount(6);
    EXPECT_EQ(ShownDigits(display), "00000.0");
}

// ---- Frame and placement --------------------------------------------------

struct TFrameCase
{
    const char *Name;
    TBevelCut Outer;
    TBevelCut Inner;
    int Border;
    int Frame;
};

class QuorvelFrame : public ::testing::TestWithParam<TFrameCase>
{
};

TEST_P(QuorvelFrame, FrameWidthCountsBorderAndVisibleBevels)
{
    const TFrameCase &c = GetParam();
    TQuorvel display;
    display.SetBevelOuterStyle(c.Outer);
    display.SetBevelInnerStyle(c.Inner);
    display.SetBorderWidth(c.Border);
    // Three margins get distinct values, one of them negative, and the bottom one keeps its
    // default of 2, so an inset that used the wrong side's margin would fail. A negative margin
    // pulls the inset inside the frame width.
    display.SetTopMargin(-1);
    display.SetLeftMargin(0);
    display.SetRightMargin(7);
    EXPECT_EQ(display.FrameWidth(), c.Frame);
    EXPECT_EQ(display.TopInset(), c.Frame - 1);
    EXPECT_EQ(display.LeftInset(), c.Frame);
    EXPECT_EQ(display.RightInset(), c.Frame + 7);
    EXPECT_EQ(display.BottomInset(), c.Frame + 2);
}

// The bevels are 2 wide by default, so the default frame is 2 + 2 + 2 = 6. bvNone drops its
// bevel's width, giving 4, while bvSpace draws differently but still counts, giving 6 again.
INSTANTIATE_TEST_SUITE_P(Frames, QuorvelFrame,
    ::testing::Values(TFrameCase { "Default", bvRaised, bvLowered, 2, 6 },
        TFrameCase { "OuterNone", bvNone, bvLowered, 2, 4 }, TFrameCase { "Space", bvSpace, bvSpace, 2, 6 },
        TFrameCase { "Bare", bvNone, bvNone, 0, 0 }),
    [](const auto &info) { return std::string(info.param.Name); });

// The frame is clamped first and the margin added afterwards, with a second clamp. The right inset
// shows the order: the frame's exact sum, INT_MIN - 10 + 2, is clamped to INT_MIN, and the margin
// of 2 then gives INT_MIN + 2. One clamp over the whole sum would have given INT_MIN.
TEST(QuorvelFrameLimits, FrameAndInsetsClampToTheIntRange)
{
    TQuorvel display;
    display.SetBorderWidth(INT_MAX);
    display.SetBevelOuterWidth(INT_MAX);
    EXPECT_EQ(display.FrameWidth(), INT_MAX);
    EXPECT_EQ(display.LeftInset(), INT_MAX);
    display.SetBorderWidth(INT_MIN);
    display.SetBevelOuterWidth(-10);
    display.SetTopMargin(INT_MIN);
    EXPECT_EQ(display.FrameWidth(), INT_MIN);
    EXPECT_EQ(display.TopInset(), INT_MIN);
    EXPECT_EQ(display.RightInset(), INT_MIN + 2);
}

TEST(QuorvelPlacement, DefaultCells)
{
    TLaidOutDisplay laidOut;
    const TQuorvel &display = laidOut.display;
    // Each inset is 6 of frame plus 2 of margin, so 8. The width left for digits is 120 - 16 - 3 *
    // 2 = 98, which gives 24 per digit, and the step from cell to cell is 24 + 2 = 26. The 2
    // pixels left over stay unused at the right. The height is 50 - 16 = 34, hence 8 to 42.
    const TRect expected[] = { { 8, 8, 32, 42 }, { 34, 8, 58, 42 }, { 60, 8, 84, 42 }, { 86, 8, 110, 42 } };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(display.Digits()->Items(i)->DigitRect, expected[i]) << "digit " << i;
}

TEST(QuorvelPlacement, SingleDigitSitsAtTheInsets)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetDigitCount(1);
    // Spacing lies between neighbouring digits, so with a single digit even 9 must not shift the
    // cell away from the inset.
    display.SetSpacing(9);
    const TRect cell = display.Digits()->Items(0)->DigitRect;
    EXPECT_EQ(cell.Left, 8);
    EXPECT_EQ(cell.Top, 8);
    EXPECT_EQ(cell.Right - cell.Left, display.DigitWidth());
}

// Insets are worked out from the current settings, while cells change just when a layout runs.
// Hiding the inner bevel drops the inset from 8 to 6 at once but leaves the cell at 8. Writing the
// inner width then lays out and moves the cell to 6, and the new width of 3 adds nothing because
// that bevel is hidden.
TEST(QuorvelPlacement, BevelStyleMovesTheInsetButNotTheCellsUntilTheNextLayout)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    const int layouts = Internals(display).LayoutCount();
    display.SetBevelInnerStyle(bvNone);
    EXPECT_EQ(display.LeftInset(), 6);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts);
    EXPECT_EQ(display.Digits()->Items(0)->DigitRect.Left, 8);
    display.SetBevelInnerWidth(3);
    EXPECT_EQ(display.Digits()->Items(0)->DigitRect.Left, 6);
}

TEST(QuorvelPlacement, CellsBeyondTheIntRangeAreClampedToIt)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    // Automatic layout is off so that the written segment length decides the digit width, instead
    // of the control's size.
    display.SetAutoLayout(false);
    display.SetHorzSegLength(INT_MAX);
    EXPECT_EQ(display.DigitWidth(), INT_MAX);
    EXPECT_EQ(display.Digits()->Items(0)->DigitRect, (TRect { 8, 8, INT_MAX, 42 }));
    // The left edge of a later digit is the sum of the widths before it, so here it is clamped as
    // well, and the cell ends up with no width instead of a wrapped negative position.
    EXPECT_EQ(display.Digits()->Items(3)->DigitRect, (TRect { INT_MAX, 8, INT_MAX, 42 }));
}

TEST(QuorvelPlacement, ManualLayoutKeepsDigitsOnResizeButMovesStrips)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetAutoLayout(false);
    const TRect cell = display.Digits()->Items(3)->DigitRect;
    display.resize(300, 90);
    EXPECT_EQ(display.Digits()->Items(3)->DigitRect, cell);
    EXPECT_EQ(display.DigitHeight(), 34);
    // The bottom strip ends where the digits' area does: the height less 6 of frame and 2 of
    // margin.
    EXPECT_EQ(display.BottomIndicatorCell()->CellTop, 90 - 6 - 2);
    EXPECT_EQ(display.PictureSize(), QSize(300, 90));
}

TEST(QuorvelPlacement, AutoLayoutFollowsResize)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.resize(240, 90);
    EXPECT_EQ(display.DigitHeight(), 90 - 16);
    // Integer division: 218 / 4 gives 54, and the remaining 2 pixels are not shared out.
    EXPECT_EQ(display.DigitWidth(), (240 - 16 - 6) / 4);
}

// ---- Growth ---------------------------------------------------------------

TEST(QuorvelGrowth, TooNarrowControlGrows)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.SetShowDecimal(true);
    EXPECT_EQ(display.width(), 122);
    EXPECT_EQ(display.DigitWidth(), 25);
    EXPECT_EQ(display.PictureSize(), QSize(122, 50));
}

// Growing normally leads to another layout at the new size. When the maximum size forbids it, one
// layout must be enough, or the control would keep asking for a size it cannot have. Lowering the
// maximum height then resizes the control, and the digits take 30 - 16 = 14 even though that is
// less than they want.
TEST(QuorvelGrowth, ControlThatCannotGrowStopsRebuilding)
{
    TLaidOutDisplay laidOut;
    TQuorvel &display = laidOut.display;
    display.setMaximumSize(120, 50);
    const int layouts = Internals(display).LayoutCount();
    display.SetShowDecimal(true);
    EXPECT_EQ(display.width(), 120);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts + 1);
    display.setMaximumHeight(30);
    EXPECT_EQ(display.height(), 30);
    EXPECT_EQ(display.DigitHeight(), 30 - 16) << "the stopped build's height";
}

// A control given its own hint must not grow when shown, so its size has to stay equal to the
// hint. Both segment lengths must then reach at least 5.
TEST(QuorvelGrowth, MinimumSizeHintIsLargeEnoughToStopGrowth)
{
    TQuorvel display;
    display.SetShowDecimal(true);
    const QSize least = display.minimumSizeHint();
    display.resize(least);
    display.show();
    EXPECT_EQ(display.size(), least);
    EXPECT_GE(Internals(display).Geometry().HorzLength, 5);
    EXPECT_GE(Internals(display).Geometry().VertLength, 5);
}

// ---- Size and picture limits ------------------------------------------------

// A display in a small shown window: it gets resize events like any shown
// widget, while the window's own buffer stays small whatever its size.
class HostedDisplay : public ::testing::Test
{
protected:
    HostedDisplay()
    {
        host.resize(200, 100);
        display = new TQuorvel(&host);
        // The display is created before the host is shown, so it is shown along with it. A child
        // added to a visible window would need a show call of its own.
        host.show();
    }

    QWidget host;
    // Owned by the host through Qt's parent relation and destroyed with it, so the fixture must
    // not delete it.
    TQuorvel *display = nullptr;
};

TEST_F(HostedDisplay, SizeStaysWithinQtsLimits)
{
    display->resize(-5, INT_MIN);
    EXPECT_EQ(display->size(), QSize(0, 0));
    display->resize(INT_MAX, 20'000'000);
    EXPECT_EQ(display->size(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST_F(HostedDisplay, AbsurdMarginGrowsTheControlOnlyToQtsLimitAndThePictureToItsBound)
{
    display->SetTopMargin(INT_MAX);
    EXPECT_EQ(display->height(), QWIDGETSIZE_MAX);
    const QSize drawn = display->PictureSize() * display->DrawScale();
    // An empty picture would meet the pixel bound without proving anything, so it is ruled out
    // first.
    ASSERT_FALSE(drawn.isEmpty());
    // One factor is widened to 64 bits before multiplying, so that an oversized picture is
    // reported instead of wrapping to a small number.
    EXPECT_LE(qint64(drawn.width()) * drawn.height(), TQuorvel::MaxPicturePixels);
}

// Level is what gets written to AALevel and Scale is the DrawScale it should lead to. Picture is
// the finished size in the control's own pixels, before multiplying by the scale.
struct TPictureCase
{
    const char *Name;
    int Width;
    int Height;
    quint8 Level;
    int Scale;
    QSize Picture;
};

class QuorvelPicture : public ::testing::TestWithParam<TPictureCase>
{
};

// The level falls back as far as the whole control then fits the bound; a
// control too large even at level 1 is drawn in its top-left part.
TEST_P(QuorvelPicture, FitsTheBound)
{
    const TPictureCase &c = GetParam();
    TQuorvel display;
    display.resize(c.Width, c.Height);
    display.SetAALevel(c.Level);
    EXPECT_EQ(display.AALevel(), c.Level) << "the property keeps what was written";
    EXPECT_EQ(display.DrawScale(), c.Scale);
    EXPECT_EQ(display.PictureSize(), c.Picture);
    EXPECT_EQ(display.PaintPicture().size(), c.Picture);
    // The digits are drawn on a canvas larger by the scale in both directions, while the finished
    // picture keeps the unscaled size.
    EXPECT_EQ(SupersampledCanvas(display).size(), c.Picture * c.Scale);
}

// The bound counts pixels after scaling. 2048 by 2048 at scale 2 is 4096 * 4096 = 16777216 and
// just fits, and one more row forces scale 1. Full HD is 18662400 pixels at scale 3, too many, but
// 8294400 at scale 2. A million by 50 is too large even at 1, so the long side is cut to 16777216
// / 50, rounded down to 335544, and a million square is cut to 4096 each way.
INSTANTIATE_TEST_SUITE_P(Sizes, QuorvelPicture,
    ::testing::Values(TPictureCase { "SmallAtFive", 120, 50, 5, 5, { 120, 50 } },
        TPictureCase { "LevelZeroDrawsAtOne", 120, 50, 0, 1, { 120, 50 } },
        TPictureCase { "BoundReachedExactly", 2048, 2048, 2, 2, { 2048, 2048 } },
        TPictureCase { "OneRowTooManyForTwo", 2048, 2049, 2, 1, { 2048, 2049 } },
        TPictureCase { "FullHdAtFiveDrawsAtTwo", 1920, 1080, 5, 2, { 1920, 1080 } },
        TPictureCase { "MillionSquare", 1'000'000, 1'000'000, 3, 1, { 4096, 4096 } },
        TPictureCase { "MillionLong", 1'000'000, 50, 1, 1, { 335544, 50 } },
        TPictureCase { "MillionHigh", 50, 1'000'000, 1, 1, { 50, 335544 } }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelPictureBeyond, PaintEventShowsTheBackgroundBeyondThePicture)
{
    TQuorvel display;
    display.SetBackColor(clBlue);
    display.SetBevelLightColor(clYellow);
    display.resize(1'000'000, 40);
    const int edge = display.PictureSize().width();
    ASSERT_LT(edge, display.width());
    // Only a strip of 8 by 1 pixels around the picture's right edge is grabbed, so no image of the
    // full width is needed. It starts 4 pixels before the edge, so x = 3 is the picture's last
    // column and x = 4 the first one past it.
    const QImage shown = display.grab(QRect(edge - 4, 0, 8, 1)).toImage();
    EXPECT_EQ(shown.pixel(3, 0), ColorToQColor(clYellow).rgb()) << "the outer bevel's top row";
    EXPECT_EQ(shown.pixel(4, 0), ColorToQColor(clBlue).rgb()) << "beyond the picture";
}

// ---- Destruction ----------------------------------------------------------

TEST(QuorvelLifecycle, DestroyingAPopulatedDisplayFreesEverything)
{
    auto parent = std::make_unique<QWidget>();
    auto *display = new TQuorvel(parent.get());
    display->Indicators()->Add()->SetCaption("x");
    display->SetDigitCount(10);
    display->SetAALevel(3);
    // A QPointer turns null when its object is destroyed, so it can still be asked about the timer
    // after the display is gone. The parent deletes the display, and the display must take its
    // timer with it.
    QPointer<QTimer> timer = display->BlinkTimer();
    parent.reset();
    EXPECT_TRUE(timer.isNull());
}

} // namespace
