// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace Quorvel;

namespace {

using namespace TestColors;

// Painted by handlers over everything the clip lets through.
const QColor Flood(0, 255, 255);

// Masks off the alpha byte and returns the colour as text, so a failed comparison prints something
// like #00ff00 rather than a decimal number. Two pixels that differ only in alpha compare equal
// through Hex, while CountPixels compares the whole QRgb.
std::string Hex(QRgb pixel)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%06x", pixel & 0xFFFFFFu);
    return text;
}

// Gives each drawn element its own named colour, so that a test can tell from a single pixel which
// element, and in which state, was drawn there. It must run before the first picture a test looks
// at.
void UseTestColours(TQuorvel &display)
{
    display.SetBrightColor(Bright);
    display.SetDimColor(Dim);
    display.SetBackColor(Back);
    display.SetBevelLightColor(Light);
    display.SetBevelShadowColor(Shadow);
    display.SetBorderColor(Border);
    display.SetBevelColor(Bevel);
}

// Shown with the test colours and without the polarity sign, so that digit 0
// is a digit; a new display shows 0000.
class PainterTest : public ::testing::Test
{
protected:
    PainterTest()
    {
        UseTestColours(display);
        display.SetPolarityDisplay(pdNone);
        display.show();
    }

    // Paints again on each call, so it sees settings changed since the last picture. Tests that
    // read many pixels take one picture and reuse it instead.
    QRgb PixelAt(QPoint point) { return display.PaintPicture().pixel(point); }

    TQuorvel display;
};

// The returned pointer is only borrowed: the tests go on configuring the indicator through it and
// do not delete it. Indicators are numbered in the order they are added, which is the index that
// paint handlers receive.
TLEDIndicator *AddIndicator(TQuorvel &display, const QString &caption, int position, bool value)
{
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(caption);
    indicator->SetPosition(position);
    indicator->SetValue(value);
    return indicator;
}

// The middle of an element's bounding box, in control pixels, for digit.
template <size_t N> QPoint Centre(const TQuorvel &display, int digit, const std::array<TPoint, N> &points)
{
    // Start from the opposite extremes so that the first corner replaces all four values. The loop
    // therefore needs at least one point.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const TPoint &point : points) {
        left = std::min(left, point.x());
        top = std::min(top, point.y());
        right = std::max(right, point.x());
        bottom = std::max(bottom, point.y());
    }
    // Element corners are relative to their digit's cell, so the cell's own position has to be
    // added. Cells repeat at the digit width plus the spacing, which is 26 pixels in the default
    // control: digit 2 starts 52 pixels to the right of digit 0.
    const int cellLeft = display.LeftInset() + digit * (display.DigitWidth() + display.Spacing());
    // Integer division rounds an odd sum to a whole pixel. For an element whose corners span x 0
    // to 10 the middle is 5, added to the left of the cell.
    return QPoint(cellLeft + (left + right) / 2, display.TopInset() + (top + bottom) / 2);
}

// The result is in control pixels, so it fits a picture from PaintPicture at any level, but not
// the larger canvas from SupersampledCanvas, where it would have to be multiplied by the level.
// The geometry is read at each call, so call it after the settings that move the digits.
QPoint SegmentCentre(const TQuorvel &display, int digit, int segment)
{
    return Centre(display, digit, Internals(display).Geometry().Store.SegmentPolygons[size_t(segment)]);
}

// Area is taken with both its edges included and must lie within the picture, since QImage::pixel
// has no meaningful result outside it. The comparison covers the alpha byte too, so colour should
// be opaque, as the values from Rgb are compared here.
int CountPixels(const QImage &picture, const QRect &area, QRgb colour)
{
    int count = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons. An area of x 14 to 24 and y 8 to 12 visits 11 times 5 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) == colour;
    return count;
}

QRect SlotArea(const TQuorvel &display, const TLEDIndicator &indicator)
{
    // The slot is looked up in the strip the indicator is placed in, so set the placement and
    // position before asking for the area.
    const TRect bounds = display.IndicatorCell(indicator.Placement())->IndicatorBounds(indicator.Position());
    // A TRect ends one past its last pixel, while a QRect built from two points includes both.
    // Without the subtraction the area would take in a column and a row of whatever lies next to
    // the slot. Left 10 and Right 66 become columns 10 to 65, 56 pixels wide.
    return QRect(QPoint(bounds.Left, bounds.Top), QPoint(bounds.Right - 1, bounds.Bottom - 1));
}

// ---- Frame and clip ---------------------------------------------------------

struct TRing
{
    TColor Top;
    TColor Bottom;
};

// One frame setup with the rings it should produce. Rings is written for level 1 and is not
// repeated for higher levels: the test stretches each entry to Scale canvas pixels, which is why
// the three default cases share one list.
struct FrameCase
{
    const char *Name;
    TBevelCut Outer;
    int BorderWidth;
    TBevelCut Inner;
    int Scale;
    // One entry per control pixel of frame, from the outer edge inwards.
    std::vector<TRing> Rings;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// in its messages. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const FrameCase &c, std::ostream *out) { *out << c.Name; }

// Does not build on PainterTest, because the test makes its own display and sets the frame, the
// level and the handler before showing it.
class PainterFrame : public ::testing::TestWithParam<FrameCase>
{
};

// Every pixel of every ring has its ring's colours (top row and left column
// in Top, right column and bottom row in Bottom), the pixels just inside the
// frame take what a handler paints over the whole canvas, and nothing of
// that reaches the frame.
TEST_P(PainterFrame, RingsInTheirColoursAndClipInsideThem)
{
    const FrameCase &c = GetParam();
    TQuorvel display;
    UseTestColours(display);
    display.SetBevelOuterStyle(c.Outer);
    display.SetBorderWidth(c.BorderWidth);
    display.SetBevelInnerStyle(c.Inner);
    display.SetAALevel(quint8(c.Scale));
    // Each call floods a rectangle far larger than the canvas, which is at most 360 by 150 pixels
    // here, so only the clip can keep the colour off the frame. The handler ignores which element
    // it is called for.
    display.SetOnPaintSegment(
        [](TQuorvel *, int, int, QPainter *canvas, bool) { canvas->fillRect(QRect(-1000, -1000, 4000, 4000), Flood); });
    display.show();
    const QImage picture = SupersampledCanvas(display, 1);
    // The canvas is examined before it is reduced, so its size is the control's 120 by 50 times
    // the level. This is an ASSERT because the pixel loops below depend on it.
    ASSERT_EQ(picture.size(), QSize(120 * c.Scale, 50 * c.Scale));

    // The frame's thickness in canvas pixels. Six rings at level 3 give 18, and an empty list
    // gives 0, in which case the loops check nothing and the flood must reach the picture's
    // corners.
    const int frame = int(c.Rings.size()) * c.Scale;
    const int w = picture.width();
    const int h = picture.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The distance to the nearest edge numbers the rings from 0 at the outside. In a 120
            // by 50 picture the pixel at 2, 10 has distances 2, 10, 117 and 39, so it belongs to
            // ring 2.
            const int ring = std::min({ x, y, w - 1 - x, h - 1 - y });
            if (ring >= frame)
                continue;
            // Scale neighbouring canvas rings make up one control pixel of frame. At level 3,
            // canvas ring 7 falls in entry 2, the first border ring of the default frame.
            const TRing &colours = c.Rings[size_t(ring / c.Scale)];
            // Leaves the last pixel of the top row and of the left column to the other colour. In
            // ring 0 of a 120 by 50 picture the corners at 119, 0 and 0, 49 are therefore expected
            // in Bottom, and the corner at 0, 0 in Top.
            const bool topSide = (y == ring && x < w - 1 - ring) || (x == ring && y < h - 1 - ring);
            const QRgb expected = Rgb(topSide ? colours.Top : colours.Bottom);
            ASSERT_EQ(Hex(picture.pixel(x, y)), Hex(expected)) << "at " << x << ", " << y;
        }
    }
    const QRgb flood = Flood.rgb();
    // The first pixel inside the frame at the top left, and its counterpart at the bottom right
    // below. No digit reaches these corners, so the flood has to be what is left there.
    EXPECT_EQ(Hex(picture.pixel(frame, frame)), Hex(flood));
    EXPECT_EQ(Hex(picture.pixel(w - 1 - frame, h - 1 - frame)), Hex(flood));
}

// A raised bevel is light at the top and left, and a lowered one swaps the same two colours.
// Border and space rings have one colour all round, so for them the choice of side in the test
// makes no difference.
const TRing RaisedRing { Light, Shadow };
const TRing LoweredRing { Shadow, Light };
const TRing BorderRing { Border, Border };
const TRing SpaceRing { Bevel, Bevel };

// The lambda turns Name into the last part of the test's name. GoogleTest requires these to be
// unique and made of letters, digits and underscores, so keep new names free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(Frames, PainterFrame,
    ::testing::Values(FrameCase { "Default", bvRaised, 2, bvLowered, 1,
                          { RaisedRing, RaisedRing, BorderRing, BorderRing, LoweredRing, LoweredRing } },
        FrameCase { "DefaultAtLevel2", bvRaised, 2, bvLowered, 2,
            { RaisedRing, RaisedRing, BorderRing, BorderRing, LoweredRing, LoweredRing } },
        FrameCase { "DefaultAtLevel3", bvRaised, 2, bvLowered, 3,
            { RaisedRing, RaisedRing, BorderRing, BorderRing, LoweredRing, LoweredRing } },
        FrameCase { "LoweredOutsideRaisedInside", bvLowered, 2, bvRaised, 1,
            { LoweredRing, LoweredRing, BorderRing, BorderRing, RaisedRing, RaisedRing } },
        FrameCase { "SpaceOutsideNoBorder", bvSpace, 0, bvNone, 1, { SpaceRing, SpaceRing } },
        FrameCase { "BorderAndSpaceInside", bvNone, 2, bvSpace, 1, { BorderRing, BorderRing, SpaceRing, SpaceRing } },
        FrameCase { "NoFrameDrawsToTheEdge", bvNone, 0, bvNone, 1, {} }),
    [](const ::testing::TestParamInfo<FrameCase> &info) { return std::string(info.param.Name); });

// The caption may spill out of its slot across the strip, but the clip must stop it at the frame.
// The first expectation proves that the text really is long enough; without it the checks on the
// frame could pass for a caption that never got there.
TEST_F(PainterTest, CaptionLongerThanItsSlotIsCutAtTheInnerEdgeOfTheFrame)
{
    display.resize(240, 100);
    display.SetTopMargin(20);
    const TLEDIndicator *indicator = AddIndicator(display, QString(40, QLatin1Char('W')), 2, true);
    const QImage picture = display.PaintPicture().copy();
    const QRect slot = SlotArea(display, *indicator);
    // The first column of the frame's right side. The pixels before it belong to the strip and
    // those from it onwards to the frame, so the two rectangles below meet here without
    // overlapping.
    const int innerRight = display.width() - display.FrameWidth();
    const QRect rows(0, slot.top(), display.width(), slot.height());

    const QRect pastTheSlot(QPoint(slot.right() + 1, rows.top()), QPoint(innerRight - 1, rows.bottom()));
    EXPECT_GT(CountPixels(picture, pastTheSlot, Rgb(Bright)), 0) << "the caption runs past its slot";
    const QRect inTheFrame(QPoint(innerRight, rows.top()), QPoint(display.width() - 1, rows.bottom()));
    EXPECT_EQ(CountPixels(picture, inTheFrame, Rgb(Bright)), 0);
    // The caption is drawn with a box in the background colour, so the box has to be cut at the
    // frame as well as the letters.
    EXPECT_EQ(CountPixels(picture, inTheFrame, Rgb(Back)), 0);
}

// ---- Digits -----------------------------------------------------------------

// The layout of the default control: segment A of digit 0 covers x 14 to 24
// and y 8 to 12, outline included, and each further digit sits 26 pixels on.
TEST_F(PainterTest, SegmentACoversItsPolygonAndOutline)
{
    const QImage picture = display.PaintPicture().copy();
    for (int digit = 0; digit < 4; ++digit) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        const int shift = 26 * digit;
        // A new display shows 0000, so segment A is lit in each digit. Both corners count, giving
        // 24 - 14 + 1 = 11 columns and 12 - 8 + 1 = 5 rows, and each of these 55 pixels must be
        // bright.
        EXPECT_EQ(CountPixels(picture, QRect(QPoint(14 + shift, 8), QPoint(24 + shift, 12)), Rgb(Bright)), 11 * 5);
        // One pixel beyond the middle of each side: left, right, above and below. Together with
        // the full count above, this fixes the segment's extent there exactly.
        for (const QPoint outside : { QPoint(13, 10), QPoint(25, 10), QPoint(19, 7), QPoint(19, 13) })
            EXPECT_EQ(Hex(picture.pixel(outside + QPoint(shift, 0))), Hex(Rgb(Back)));
    }
}

// Digit 3 shows 7 (A, B, C lit), digits 0 to 2 show 0 (A to F lit).
TEST_F(PainterTest, LitSegmentsBrightUnlitSegmentsDim)
{
    // The value is padded with zeros to four digits, 0007, which puts a 7 and a 0 into the same
    // picture.
    display.SetAsInteger(7);
    const QImage picture = display.PaintPicture().copy();
    // The flags are indexed by segment, A first and G last.
    const bool seven[SegmentCount] = { true, true, true, false, false, false, false };
    const bool zero[SegmentCount] = { true, true, true, true, true, true, false };
    for (int segment = 0; segment < SegmentCount; ++segment) {
        SCOPED_TRACE("segment " + std::to_string(segment));
        EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, 3, segment))), Hex(Rgb(seven[segment] ? Bright : Dim)));
        EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, 0, segment))), Hex(Rgb(zero[segment] ? Bright : Dim)));
    }
}

// The disabled state takes the light from the segments alone. The decimal point, the colon and the
// polarity sign still follow their own flags, lit or not.
TEST_F(PainterTest, DisabledControlDimsSegmentsOnly)
{
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    // The decimal position counts from the right, so 0 is digit 3, the last of four, while the
    // digit index used for Centre counts from the left.
    display.SetDecimalAt(0);
    // An 8 lights all seven segments, so a dim one can only come from the disabled state.
    display.SetAsInteger(8888);
    display.Digits()->Items(1)->SetColon(true);
    display.setEnabled(false);
    const QImage picture = display.PaintPicture().copy();
    for (int digit = 0; digit < 4; ++digit)
        for (int segment = 0; segment < SegmentCount; ++segment)
            EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, digit, segment))), Hex(Rgb(Dim)))
                << "digit " << digit << " segment " << segment;
    const TGeometryStore &store = Internals(display).Geometry().Store;
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 3, store.DecimalDot))), Hex(Rgb(Bright)));
    // A point that is not at the decimal position is drawn dim, not left out, as long as decimals
    // are shown.
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 2, store.DecimalDot))), Hex(Rgb(Dim)));
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 1, store.ColonDots[0]))), Hex(Rgb(Bright)));
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 1, store.ColonDots[1]))), Hex(Rgb(Bright)));

    display.SetPolarityDisplay(pdPolarity);
    // The sign takes over the cell of digit 0, so this needs a new picture, and the geometry is
    // fetched again after the change. The value 8888 is positive, so an arm of the plus is lit.
    EXPECT_EQ(Hex(PixelAt(Centre(display, 0, Internals(display).Geometry().Store.PlusArms[0]))), Hex(Rgb(Bright)));
}

// Every element of the blinking digit is lit beforehand, so that anything the off-phase forgets to
// dim shows up as bright. The other digits carry the same value and colon as a control.
TEST_F(PainterTest, BlinkOffPhaseDimsTheWholeBlinkingDigit)
{
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    // Position 1 counted from the right is digit 2, the one that is to blink.
    display.SetDecimalAt(1);
    display.SetAsInteger(8888);
    for (int digit = 0; digit < 4; ++digit)
        display.Digits()->Items(digit)->SetColon(true);
    display.SetBlinkDigit(2);
    display.SetBlinkSingle(true);
    // One tick turns the phase from on to off. The assertion guards the rest, since in the
    // on-phase a blinking digit looks like a steady one.
    BlinkTick(display);
    ASSERT_FALSE(Internals(display).BlinkPhase());

    const TGeometryStore &store = Internals(display).Geometry().Store;
    // Nine colours for a digit: its seven segments, then its two colon dots. The decimal point is
    // checked on its own, because only digit 2 has it lit and the list is also compared for the
    // other digits.
    auto colourOf = [&](const QImage &picture, int digit) {
        std::vector<std::string> colours;
        for (int segment = 0; segment < SegmentCount; ++segment)
            colours.push_back(Hex(picture.pixel(SegmentCentre(display, digit, segment))));
        colours.push_back(Hex(picture.pixel(Centre(display, digit, store.ColonDots[0]))));
        colours.push_back(Hex(picture.pixel(Centre(display, digit, store.ColonDots[1]))));
        return colours;
    };
    const std::vector<std::string> allBright(9, Hex(Rgb(Bright)));
    const std::vector<std::string> allDim(9, Hex(Rgb(Dim)));

    QImage picture = display.PaintPicture().copy();
    EXPECT_EQ(colourOf(picture, 2), allDim);
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 2, store.DecimalDot))), Hex(Rgb(Dim)));
    for (int digit : { 0, 1, 3 })
        EXPECT_EQ(colourOf(picture, digit), allBright) << "digit " << digit;

    // The second tick brings the on-phase back, and the digit must return to full brightness
    // without any write to it.
    BlinkTick(display);
    picture = display.PaintPicture().copy();
    EXPECT_EQ(colourOf(picture, 2), allBright);
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 2, store.DecimalDot))), Hex(Rgb(Bright)));
}

TEST_F(PainterTest, BlinkDigitBeyondTheLastDigitChangesNothing)
{
    display.SetAsInteger(8888);
    const QImage steady = display.PaintPicture().copy();
    // The digits are 0 to 3, so 4 is the first index past the end. The tick puts the display in
    // the off-phase, and the picture must still equal the one taken before pixel for pixel.
    display.SetBlinkDigit(4);
    display.SetBlinkSingle(true);
    BlinkTick(display);
    EXPECT_TRUE(display.PaintPicture() == steady);
}

struct DotCase
{
    const char *Name;
    TDotShape Shape;
};

void PrintTo(const DotCase &c, std::ostream *out) { *out << c.Name; }

// Takes the display from PainterTest and the parameter from WithParamInterface, which is how a
// TEST_P can share a fixture with plain TEST_F tests.
class PainterDots : public PainterTest, public ::testing::WithParamInterface<DotCase>
{
};

// Drawn at level 4 so that a round dot's box is large enough to tell its
// corners from its middle.
TEST_P(PainterDots, DecimalPointAndColonInTheirShape)
{
    const TDotShape shape = GetParam().Shape;
    constexpr int Scale = 4;
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    display.SetDecimalAt(0);
    display.SetDecimalShape(shape);
    display.SetColonShape(shape);
    display.Digits()->Items(1)->SetColon(true);
    display.SetAALevel(Scale);
    // The canvas before reduction, where positions are control pixels times Scale.
    const QImage picture = SupersampledCanvas(display);
    const TGeometryStore &store = Internals(display).Geometry().Store;

    // Box refers to the geometry store rather than copying it, so the settings that shape the
    // geometry must not change while the list is in use.
    struct Dot
    {
        int Digit;
        const TDotBox &Box;
        bool Lit;
    };
    // Decimal position 0 is digit 3, and the colon was switched on for digit 1 only. Digit 2
    // supplies the unlit versions, which must have the same shape.
    const Dot dots[] = {
        { 3, store.DecimalDot, true },
        { 2, store.DecimalDot, false },
        { 1, store.ColonDots[0], true },
        { 1, store.ColonDots[1], true },
        { 2, store.ColonDots[0], false },
        { 2, store.ColonDots[1], false },
    };
    for (const Dot &dot : dots) {
        SCOPED_TRACE("digit " + std::to_string(dot.Digit) + " box at y " + std::to_string(dot.Box[0].y()));
        const QPoint offset(
            display.LeftInset() + dot.Digit * (display.DigitWidth() + display.Spacing()), display.TopInset());
        // The offset is added before the multiplication, because both the box and the cell
        // position are in control pixels.
        const QPoint topLeft = (dot.Box[0] + offset) * Scale;
        const QPoint bottomRight = (dot.Box[1] + offset) * Scale;
        const QRgb colour = Rgb(dot.Lit ? Bright : Dim);
        EXPECT_EQ(Hex(picture.pixel((topLeft + bottomRight) / 2)), Hex(colour));
        // A square fills its box up to the corners, while a circle leaves them as background; the
        // middle, checked above, is filled in both shapes.
        EXPECT_EQ(Hex(picture.pixel(topLeft)), Hex(shape == dsSquare ? colour : Rgb(Back)));
        // The box's second corner lies one past the last filled pixel, so the last pixel of a
        // square is one to the left and one up from it.
        EXPECT_EQ(Hex(picture.pixel(bottomRight - QPoint(1, 1))), Hex(shape == dsSquare ? colour : Rgb(Back)));
        // The right and bottom edge of the box are outside either shape.
        EXPECT_EQ(Hex(picture.pixel(bottomRight.x(), (topLeft.y() + bottomRight.y()) / 2)), Hex(Rgb(Back)));
        EXPECT_EQ(Hex(picture.pixel((topLeft.x() + bottomRight.x()) / 2, bottomRight.y())), Hex(Rgb(Back)));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PainterDots,
    ::testing::Values(DotCase { "Circle", dsCircle }, DotCase { "Square", dsSquare }),
    [](const ::testing::TestParamInfo<DotCase> &info) { return std::string(info.param.Name); });

TEST_F(PainterTest, HiddenDotsAreNotDrawn)
{
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    display.SetDecimalAt(0);
    display.Digits()->Items(3)->SetColon(true);
    const TGeometryStore &store = Internals(display).Geometry().Store;
    const QPoint decimal = Centre(display, 3, store.DecimalDot);
    const QPoint colon = Centre(display, 3, store.ColonDots[0]);
    // Shows first that both positions really hit a lit dot, so that the second half of the test
    // starts from dots known to be drawn.
    ASSERT_EQ(Hex(PixelAt(decimal)), Hex(Rgb(Bright)));
    ASSERT_EQ(Hex(PixelAt(colon)), Hex(Rgb(Bright)));

    std::vector<int> calls;
    display.SetOnPaintSegment([&](TQuorvel *, int, int segment, QPainter *, bool) { calls.push_back(segment); });
    display.SetShowDecimal(false);
    display.SetShowColon(false);
    // Only the handler's calls matter here. A hidden dot must not merely look like background; it
    // must not be announced to the handler either.
    display.PaintPicture();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), segDecimal), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), segColon), 0);
}

// ---- Polarity sign -----------------------------------------------------------

struct SignCase
{
    // Arms and Bar are the colours expected for the four arms of the plus and for the minus bar.
    // Both parts are drawn for any value, and the sign decides which of them is bright.
    const char *Name;
    qint64 Value;
    bool BlinkOff;
    TColor Arms;
    TColor Bar;
};

void PrintTo(const SignCase &c, std::ostream *out) { *out << c.Name; }

class PainterSign : public PainterTest, public ::testing::WithParamInterface<SignCase>
{
};

TEST_P(PainterSign, PlusAndMinusFollowTheSign)
{
    const SignCase &c = GetParam();
    display.SetPolarityDisplay(pdPolarity);
    display.SetAsInteger(c.Value);
    // The sign occupies the cell of digit 0, so it blinks as that digit. Setting the index alone
    // has no visible effect: the cases that are not blinking off keep their normal colours with
    // it.
    display.SetBlinkDigit(0);
    if (c.BlinkOff) {
        display.SetBlinkSingle(true);
        BlinkTick(display);
    }
    const QImage picture = display.PaintPicture().copy();
    const TGeometryStore &store = Internals(display).Geometry().Store;
    for (const TPolygon &arm : store.PlusArms)
        EXPECT_EQ(Hex(picture.pixel(Centre(display, 0, arm))), Hex(Rgb(c.Arms)));
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 0, store.MinusBar))), Hex(Rgb(c.Bar)));
    // Digit 0 shows 0, but its cell holds the sign: its segment D, clear of
    // the sign's parts, stays background.
    EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, 0, segD))), Hex(Rgb(Back)));
}

// Zero is expected to look like a positive number. In the off-phase the arms and the bar are both
// dim, whichever of them the sign would light.
INSTANTIATE_TEST_SUITE_P(Signs, PainterSign,
    ::testing::Values(SignCase { "Positive", 5, false, Bright, Dim }, SignCase { "Zero", 0, false, Bright, Dim },
        SignCase { "Negative", -5, false, Dim, Bright }, SignCase { "NegativeBlinkingOff", -5, true, Dim, Dim },
        SignCase { "PositiveBlinkingOff", 5, true, Dim, Dim }),
    [](const ::testing::TestParamInfo<SignCase> &info) { return std::string(info.param.Name); });

// ---- Paint events ------------------------------------------------------------

TEST_F(PainterTest, SegmentHandlerTurnsSegmentDYellowInEveryDigit)
{
    // An 8 lights segment D and a 1 does not, so digits 0 and 2 start with a bright D and digits 1
    // and 3 with a dim one. The handler's yellow must replace either.
    display.SetAsInteger(8181);
    // The handler is called once the control has set its colours and before the element is drawn,
    // so a brush set here fills that very segment. The pen is left alone.
    display.SetOnPaintSegment([](TQuorvel *, int, int segment, QPainter *canvas, bool) {
        if (segment == segD)
            canvas->setBrush(ColorToQColor(clYellow));
    });
    const QImage picture = display.PaintPicture().copy();
    // Corners 0 and 3 are the left and right tips of the segment. Going back half their distance
    // from the centre lands on the outline, which the pen draws.
    const TPolygon &d = Internals(display).Geometry().Store.SegmentPolygons[segD];
    for (int digit = 0; digit < 4; ++digit) {
        SCOPED_TRACE("digit " + std::to_string(digit));
        const QPoint centre = SegmentCentre(display, digit, segD);
        EXPECT_EQ(Hex(picture.pixel(centre)), Hex(Rgb(clYellow)));
        // The outline keeps the control's pen: Bright on an 8, Dim on a 1.
        const QPoint leftEdge(centre.x() - (d[3].x() - d[0].x()) / 2, centre.y());
        EXPECT_EQ(Hex(picture.pixel(leftEdge)), Hex(Rgb(digit % 2 == 0 ? Bright : Dim)));
        // The next segment gets the control's colours again.
        EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, digit, segE))), Hex(Rgb(digit % 2 == 0 ? Bright : Dim)));
    }
}

// One call of the segment handler as recorded by the tests, with Brush holding the colour the
// control had set at that moment.
struct SegmentCall
{
    int Digit;
    int Segment;
    bool On;
    QRgb Brush;
    // The defaulted comparison checks the members one by one, which lets whole vectors of calls be
    // compared with EXPECT_EQ.
    friend bool operator==(const SegmentCall &, const SegmentCall &) = default;
};

void PrintTo(const SegmentCall &call, std::ostream *out)
{
    *out << "(" << call.Digit << ", " << call.Segment << ", " << call.On << ", " << Hex(call.Brush) << ")";
}

// Under pdPolarity digits 1 to 3 report A to G, the decimal point once and
// the colon twice, then the sign reports its four arms and its bar. SegmentOn
// is the stored flag even where the digit is drawn dim (disabled control,
// blink off-phase), while the brush is the colour the element is drawn in.
TEST_F(PainterTest, SegmentHandlerSeesEveryElementInOrder)
{
    display.SetPolarityDisplay(pdPolarity);
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    display.SetDecimalAt(1);
    // With the sign in cell 0, three digits are left for the number, so -42 appears as minus, 0,
    // 4, 2.
    display.SetAsInteger(-42);
    display.Digits()->Items(3)->SetColon(true);
    // Digit 3 also has the lit colon, so one off-phase digit covers both its segments and its
    // colon dots.
    display.SetBlinkDigit(3);
    display.SetBlinkSingle(true);
    BlinkTick(display);

    std::vector<SegmentCall> calls;
    display.SetOnPaintSegment([&](TQuorvel *sender, int digit, int segment, QPainter *canvas, bool on) {
        EXPECT_EQ(sender, &display);
        // Checked at each call: the element's outline and filling start in one colour, and the
        // outline is one pixel wide.
        EXPECT_EQ(canvas->pen().color(), canvas->brush().color());
        EXPECT_EQ(canvas->pen().width(), 1);
        calls.push_back({ digit, segment, on, canvas->brush().color().rgb() });
    });
    display.PaintPicture();

    const QRgb bright = Rgb(Bright);
    const QRgb dim = Rgb(Dim);
    // Digits read 0, 4, 2 from digit 1; the point sits on digit 2.
    const int shown[] = { 0, 4, 2 };
    std::vector<SegmentCall> expected;
    for (int digit = 1; digit <= 3; ++digit) {
        const bool blinking = digit == 3;
        for (int segment = 0; segment < SegmentCount; ++segment) {
            const bool on = DigitMap[size_t(shown[digit - 1])][size_t(segment)];
            // The flag is expected unchanged while the colour also depends on blinking. Segment A
            // of digit 3, which shows 2, is reported as on but dim.
            expected.push_back({ digit, segment, on, on && !blinking ? bright : dim });
        }
        const bool point = digit == 2;
        expected.push_back({ digit, segDecimal, point, point ? bright : dim });
        const bool colon = digit == 3;
        // Dim for each digit, for two reasons: digits 1 and 2 have their colon off, and digit 3
        // has it on but is in the off-phase.
        expected.push_back({ digit, segColon, colon, dim });
        expected.push_back({ digit, segColon, colon, dim });
    }
    // The sign reports under digit 0, its arms as segment 0 and its bar as segment 1. For a
    // negative value the arms are off and the bar is on.
    for (int arm = 0; arm < 4; ++arm)
        expected.push_back({ 0, 0, false, dim });
    expected.push_back({ 0, 1, true, bright });
    EXPECT_EQ(calls, expected);

    // Disabled, the segments are drawn dim but still report their flags.
    calls.clear();
    display.setEnabled(false);
    // Ends the blinking, so that any dim segment from here on is due to the disabled state or its
    // own flag.
    display.SetBlinkSingle(false);
    display.PaintPicture();
    // An ASSERT, because the lines below index into the recorded calls.
    ASSERT_EQ(calls.size(), expected.size());
    // Digit 1 accounts for the first 7 segments and 3 dots, calls 0 to 9. Digit 2 starts at 10, so
    // its segment B is call 11 and its decimal point, after the seven segments, call 17.
    EXPECT_EQ(calls[7 + 3 + 1], (SegmentCall { 2, segB, true, dim })) << "digit 2 shows 4: B is lit";
    EXPECT_EQ(calls[7 + 3 + 7], (SegmentCall { 2, segDecimal, true, bright }));
}

TEST_F(PainterTest, SingleDigitUnderPolarityDrawsOnlyTheSign)
{
    // The sign needs a cell of its own, and with one digit it takes the only one, leaving no digit
    // to report.
    display.SetPolarityDisplay(pdPolarity);
    display.SetDigitCount(1);
    std::vector<std::pair<int, int>> calls;
    display.SetOnPaintSegment(
        [&](TQuorvel *, int digit, int segment, QPainter *, bool) { calls.emplace_back(digit, segment); });
    display.PaintPicture();
    const std::vector<std::pair<int, int>> signOnly = { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 1 } };
    EXPECT_EQ(calls, signOnly);
}

// ---- Fourteen and sixteen segments ---------------------------------------------

// A pixel well inside polygon once placed in digit's cell: of the pixels whose
// centre and eight neighbours' centres lie inside, the one nearest the mean
// of its corners, so that neither the outline of this segment nor that of a
// neighbour reaches it. (-1, -1) when the polygon has no such pixel.
QPoint InteriorPoint(const TQuorvel &display, int digit, const TPolygon &polygon)
{
    const int cellLeft = display.LeftInset() + digit * (display.DigitWidth() + display.Spacing());
    QPolygonF placed;
    QPointF mean;
    for (const TPoint &point : polygon) {
        placed << QPointF(cellLeft + point.x(), display.TopInset() + point.y());
        // The running sum of a part of each corner is the mean, which is right only if the polygon
        // has exactly PolygonPoints corners.
        mean += placed.last() / PolygonPoints;
    }
    QPoint best(-1, -1);
    qreal bestDistance = 0;
    // Rounded outwards to whole pixels, so the scan misses no pixel that could lie inside.
    const QRect bounds = placed.boundingRect().toAlignedRect();
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            bool inside = true;
            // Tests the pixel and its eight neighbours at their centres, hence the 0.5, and stops
            // at the first one outside. Narrow or slanted tips are ruled out this way, since a
            // neighbour there falls beyond the edge.
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = placed.containsPoint(QPointF(x + dx + 0.5, y + dy + 0.5), Qt::OddEvenFill);
            const QPointF offset = QPointF(x + 0.5, y + 0.5) - mean;
            const qreal distance = QPointF::dotProduct(offset, offset);
            // A negative x in best means that nothing has been found yet. Of two candidates at the
            // same distance the one met first is kept, scanning by rows from the top left. The
            // squared distance is enough for a comparison.
            if (inside && (best.x() < 0 || distance < bestDistance)) {
                best = QPoint(x, y);
                bestDistance = distance;
            }
        }
    }
    return best;
}

// The segments the kind draws, in the order they are drawn: the seven
// segments, then the added ones by their index.
std::vector<int> DrawnSegments(TDigitKind kind)
{
    std::vector<int> segments { segA, segB, segC, segD, segE, segF, segG };
    // FlagCountOf is one past the kind's last flag, so the list grows with the kind. The tests
    // compare it with the handler's calls in order, which means that the order here is part of
    // what is checked.
    for (int flag = segG2; flag < FlagCountOf(kind); ++flag)
        segments.push_back(flag);
    return segments;
}

struct WideCase
{
    const char *Name;
    TDigitKind Kind;
    TSegmentShape Shape;
    int Slant;
};

void PrintTo(const WideCase &c, std::ostream *out) { *out << c.Name; }

class PainterWide : public PainterTest, public ::testing::WithParamInterface<WideCase>
{
protected:
    // Runs after the PainterTest constructor, so the display is already shown in its default form
    // and is changed from there. The control is twice its default size each way, which leaves more
    // room for the many narrow segments to have an inside.
    PainterWide()
    {
        display.resize(240, 100);
        display.SetDigitKind(GetParam().Kind);
        display.SetSegShape(GetParam().Shape);
        display.SetSlant(GetParam().Slant);
    }
};

// Each segment lit alone by its index is bright inside its polygon while
// every other segment of the digit and the same segment of its neighbours
// stay dim; the pass after each write redraws only what changed.
TEST_P(PainterWide, EachSegmentLitAloneLightsItsOwnPolygon)
{
    // Four blanks switch off the segments of each digit, the state from which the loop lights one
    // at a time.
    display.SetAsString(QStringLiteral("    "));
    display.Digits()->EnableNotify();
    const TGeometryStore &store = Internals(display).Geometry().Store;
    const std::vector<int> segments = DrawnSegments(GetParam().Kind);
    std::vector<QPoint> inside;
    for (const int segment : segments) {
        inside.push_back(InteriorPoint(display, 2, store.SegmentPolygons[size_t(segment)]));
        // A point of -1, -1 would make the colour checks below meaningless, so a polygon too thin
        // to have an inside ends the test here.
        ASSERT_GE(inside.back().x(), 0) << "segment " << segment << " has no inside";
    }
    // Brings the picture up to date first, so that the passes in the loop have nothing but the
    // single writes to catch up with.
    display.PaintPicture();
    TQuorvelDigit &digit = *display.Digits()->Items(2);
    for (size_t lit = 0; lit < segments.size(); ++lit) {
        SCOPED_TRACE("segment " + std::to_string(segments[lit]));
        const int partial = Internals(display).Counts().PartialPasses;
        digit.SetSegmentOn(segments[lit], true);
        const QImage picture = display.PaintPicture().copy();
        // Exactly one more partial pass. This keeps the test on the path that redraws only a part,
        // where a segment left over from before would stay visible.
        EXPECT_EQ(Internals(display).Counts().PartialPasses, partial + 1);
        for (size_t other = 0; other < segments.size(); ++other)
            EXPECT_EQ(Hex(picture.pixel(inside[other])), Hex(Rgb(other == lit ? Bright : Dim)))
                << "segment " << segments[other] << " at " << inside[other].x() << ", " << inside[other].y();
        // Digits 1 and 3 lie on either side of digit 2. They are included because redrawing one
        // digit must not light the same segment in the cells beside it.
        for (const int neighbour : { 1, 3 }) {
            const QPoint point = InteriorPoint(display, neighbour, store.SegmentPolygons[size_t(segments[lit])]);
            EXPECT_EQ(Hex(picture.pixel(point)), Hex(Rgb(Dim))) << "digit " << neighbour;
        }
        // No picture is taken after this write. The next round's pass has to dim this segment and
        // light the next one together, and the picture after the loop covers the last segment.
        digit.SetSegmentOn(segments[lit], false);
    }
    const QImage picture = display.PaintPicture().copy();
    for (const QPoint &point : inside)
        EXPECT_EQ(Hex(picture.pixel(point)), Hex(Rgb(Dim))) << point.x() << ", " << point.y();
}

// The handler hears of every segment of the kind, lit or not, then the
// decimal point once and the colon twice, digit by digit.
TEST_P(PainterWide, SegmentHandlerSeesEverySegmentOfTheKind)
{
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    // One character for each digit. The colon takes a cell of its own and switches on that digit's
    // colon dots, so digit 2 is the only one expected with a colon.
    display.SetAsString(QStringLiteral("W%:8"));
    std::vector<SegmentCall> calls;
    display.SetOnPaintSegment([&](TQuorvel *, int digit, int segment, QPainter *canvas, bool on) {
        calls.push_back({ digit, segment, on, canvas->brush().color().rgb() });
    });
    display.PaintPicture();

    const char text[] = "W%:8";
    std::vector<SegmentCall> expected;
    for (int digit = 0; digit < 4; ++digit) {
        const TQuorvelDigit &shown = *display.Digits()->Items(digit);
        for (const int segment : DrawnSegments(GetParam().Kind)) {
            // The expected flag comes from the kind's character map, looked up by character and
            // then by segment. The brush must agree with it, as nothing here blinks or is
            // disabled.
            const bool on = CharMapOf(GetParam().Kind)[size_t(text[digit])][size_t(segment)];
            expected.push_back({ digit, segment, on, Rgb(on ? Bright : Dim) });
        }
        expected.push_back({ digit, segDecimal, false, Rgb(Dim) });
        const bool colon = shown.Colon();
        EXPECT_EQ(colon, digit == 2);
        expected.push_back({ digit, segColon, colon, Rgb(colon ? Bright : Dim) });
        expected.push_back({ digit, segColon, colon, Rgb(colon ? Bright : Dim) });
    }
    EXPECT_EQ(calls, expected);
}

// Each kind is paired with each of the three shapes, and within a kind the slant is once zero,
// once positive and once negative.
INSTANTIATE_TEST_SUITE_P(Kinds, PainterWide,
    ::testing::Values(WideCase { "FourteenRectangles", dk14Segment, ssRectangle, 0 },
        WideCase { "FourteenEdgesSlanted", dk14Segment, ssEdge, 12 },
        WideCase { "FourteenPointedSlantedLeft", dk14Segment, ssDoubleEdge, -10 },
        WideCase { "SixteenRectanglesSlantedLeft", dk16Segment, ssRectangle, -12 },
        WideCase { "SixteenEdges", dk16Segment, ssEdge, 0 },
        WideCase { "SixteenPointedSlanted", dk16Segment, ssDoubleEdge, 10 }),
    [](const ::testing::TestParamInfo<WideCase> &info) { return std::string(info.param.Name); });

// The control sets colours once for both colon dots and once for all four
// arms, so a colour a handler gives the first of them lasts for the rest.
TEST_F(PainterTest, HandlerColourLastsUntilTheControlSetsColoursAgain)
{
    display.SetPolarityDisplay(pdPolarity);
    display.SetShowColon(true);
    for (int digit = 0; digit < 4; ++digit)
        display.Digits()->Items(digit)->SetColon(true);
    int colonCalls = 0;
    int armCalls = 0;
    display.SetOnPaintSegment([&](TQuorvel *, int digit, int segment, QPainter *canvas, bool) {
        // The counter moves only for colon calls, because && stops at the first false operand.
        // Each digit makes two such calls, so an even count marks the first dot of a pair.
        const bool firstColonDot = segment == segColon && colonCalls++ % 2 == 0;
        // Under the polarity sign digit 0 with segment 0 means an arm. Only the first of the four
        // arms is given the new colour, and the other three must inherit it.
        const bool firstArm = digit == 0 && segment == 0 && armCalls++ == 0;
        if (firstColonDot || firstArm)
            canvas->setBrush(ColorToQColor(clYellow));
    });
    const QImage picture = display.PaintPicture().copy();
    const TGeometryStore &store = Internals(display).Geometry().Store;
    for (int digit = 1; digit < 4; ++digit) {
        EXPECT_EQ(Hex(picture.pixel(Centre(display, digit, store.ColonDots[0]))), Hex(Rgb(clYellow)));
        EXPECT_EQ(Hex(picture.pixel(Centre(display, digit, store.ColonDots[1]))), Hex(Rgb(clYellow)));
    }
    for (const TPolygon &arm : store.PlusArms)
        EXPECT_EQ(Hex(picture.pixel(Centre(display, 0, arm))), Hex(Rgb(clYellow)));
    // The value is 0, which counts as positive, so the bar is dim. It also shows that the control
    // sets its colours again between the arms and the bar.
    EXPECT_EQ(Hex(picture.pixel(Centre(display, 0, store.MinusBar))), Hex(Rgb(Dim)));
}

// ---- Handlers that write the display -------------------------------------------

TEST_F(PainterTest, HandlerThatRemovesDigitsLetsThePassFinish)
{
    display.SetDigitCount(8);
    int calls = 0;
    display.SetOnPaintSegment([&calls](TQuorvel *sender, int, int, QPainter *, bool) {
        ++calls;
        // Shrinks the display from inside the pass that is drawing its first digit. Later calls
        // set the same count again, which must not disturb the pass either.
        sender->SetDigitCount(1);
    });
    display.PaintPicture();
    EXPECT_EQ(display.Digits()->Count(), 1);
    // Decimal point and colon have not been switched on, so one digit accounts for seven calls.
    // Digits 1 to 7 no longer exist by the time the pass would reach them.
    EXPECT_EQ(calls, SegmentCount) << "the digit being drawn is finished, none after it";
}

TEST_F(PainterTest, HandlerThatChangesTheLevelGetsItFromTheNextPass)
{
    // The level is written while a pass is running at the old one. That pass still has to deliver
    // a picture of 120 by 50, although DrawScale already reports 3 afterwards.
    display.SetOnPaintSegment([](TQuorvel *sender, int, int, QPainter *, bool) { sender->SetAALevel(3); });
    EXPECT_EQ(display.PaintPicture().size(), QSize(120, 50));
    EXPECT_EQ(display.DrawScale(), 3);
    // Replaces the handler by one that does nothing, so the second picture is painted without
    // another write to the level.
    display.SetOnPaintSegment([](TQuorvel *, int, int, QPainter *, bool) {});
    EXPECT_EQ(display.PaintPicture().size(), QSize(120, 50));
}

// ---- Indicators --------------------------------------------------------------

// A display with room for captions in its top strip: 4 slots 56 pixels wide
// and 16 high above the digits.
class PainterIndicators : public PainterTest
{
protected:
    PainterIndicators()
    {
        display.resize(240, 100);
        display.SetTopMargin(20);
    }

    QImage Paint() { return display.PaintPicture().copy(); }
};

TEST_F(PainterIndicators, CaptionInBrightOrDimByValue)
{
    TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("88"), 1, true);
    // The slot depends on placement and position, not on the value, so one rectangle serves both
    // halves of the test.
    const QRect slot = SlotArea(display, *indicator);
    QImage picture = Paint();
    EXPECT_GT(CountPixels(picture, slot, Rgb(Bright)), 0);
    // The slot lies above the digits, so their dim segments cannot be counted here. A lit caption
    // must leave no trace of the dim colour.
    EXPECT_EQ(CountPixels(picture, slot, Rgb(Dim)), 0);

    indicator->SetValue(false);
    picture = Paint();
    EXPECT_EQ(CountPixels(picture, slot, Rgb(Bright)), 0);
    EXPECT_GT(CountPixels(picture, slot, Rgb(Dim)), 0);
}

TEST_F(PainterIndicators, DisabledControlKeepsIndicatorColours)
{
    const TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("88"), 0, true);
    display.setEnabled(false);
    EXPECT_GT(CountPixels(Paint(), SlotArea(display, *indicator), Rgb(Bright)), 0);
}

TEST_F(PainterIndicators, StripWithoutSlotsDrawsNothing)
{
    const TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("88"), 0, true);
    // Taken while the strip still has its slots, so that afterwards the same pixels can be
    // searched for the caption.
    const QRect slot = SlotArea(display, *indicator);
    display.TopIndicatorCell()->Count = 0;
    int calls = 0;
    display.SetOnPaintIndicator([&](TQuorvel *, int, QPainter *, bool, TRect, bool &) { ++calls; });
    EXPECT_EQ(CountPixels(Paint(), slot, Rgb(Bright)), 0);
    // A strip without slots skips its indicators entirely, including the call to the handler.
    EXPECT_EQ(calls, 0);
}

// The later of two indicators in one slot covers the earlier with its text
// box, even with a caption of blanks; unless its handler draws it instead.
TEST_F(PainterIndicators, TextBoxCoversWhatLiesBelowUnlessHandled)
{
    const TLEDIndicator *first = AddIndicator(display, QStringLiteral("WWW"), 2, true);
    // Added second, so it has index 1 and is drawn over the first in the same slot. Thirty blanks
    // draw no letters, but their text box is wide enough to cover the slot.
    AddIndicator(display, QString(30, QLatin1Char(' ')), 2, false);
    const QRect slot = SlotArea(display, *first);
    EXPECT_EQ(CountPixels(Paint(), slot, Rgb(Bright)), 0);

    display.SetOnPaintIndicator(
        [](TQuorvel *, int index, QPainter *, bool, TRect, bool &handled) { handled = index == 1; });
    EXPECT_GT(CountPixels(Paint(), slot, Rgb(Bright)), 0);
}

TEST_F(PainterIndicators, HandledIndicatorLeavesItsSlotAsBackground)
{
    const TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("WWW"), 0, true);
    const QRect slot = SlotArea(display, *indicator);
    display.SetOnPaintIndicator([](TQuorvel *, int, QPainter *canvas, bool, TRect, bool &handled) {
        // Whatever the handler leaves on the canvas is not used for a caption.
        canvas->setBrush(ColorToQColor(clYellow));
        handled = true;
    });
    // Every pixel of the slot must be background: no caption, no text box and nothing of the
    // yellow brush set by the handler.
    EXPECT_EQ(CountPixels(Paint(), slot, Rgb(Back)), slot.width() * slot.height());
}

TEST_F(PainterIndicators, HandlerFontColourIsUsedForTheCaption)
{
    const TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("88"), 0, true);
    // Leaves the handled flag as it is, so the control goes on to draw the caption itself, with
    // the pen the handler has just changed.
    display.SetOnPaintIndicator(
        [](TQuorvel *, int, QPainter *canvas, bool, TRect, bool &) { canvas->setPen(ColorToQColor(clYellow)); });
    const QImage picture = Paint();
    const QRect slot = SlotArea(display, *indicator);
    EXPECT_GT(CountPixels(picture, slot, Rgb(clYellow)), 0);
    EXPECT_EQ(CountPixels(picture, slot, Rgb(Bright)), 0);
}

struct IndicatorFontCase
{
    int Scale;
    int FontSize;
    TFontStyles Style;
    // Expected font height in canvas pixels: points times 96 / 72 times the level, rounded at the
    // end. For 8 points that is 10.67, so 11 at level 1, 32 at level 3 and 53 at level 5. Rounding
    // before the multiplication would give 33 and 55 instead.
    int PixelSize;
};

void PrintTo(const IndicatorFontCase &c, std::ostream *out) { *out << c.FontSize << " pt at level " << c.Scale; }

class PainterIndicatorFont : public PainterIndicators, public ::testing::WithParamInterface<IndicatorFontCase>
{
};

// The handler finds the canvas ready for the caption: the font of the
// indicator at points on a 96 dpi screen times the level, the text colour in
// the pen, the text box colour in the brush, and the slot in control pixels.
TEST_P(PainterIndicatorFont, HandlerSeesTheCanvasSetForTheCaption)
{
    const IndicatorFontCase &c = GetParam();
    display.SetAALevel(quint8(c.Scale));
    // Index 0 keeps its default font and is unlit, so the handler can check the defaults and the
    // dim colour on it. The second indicator carries the font from the parameter.
    AddIndicator(display, QStringLiteral("off"), 0, false);
    TLEDIndicator *lit = AddIndicator(display, QStringLiteral("on"), 3, true);
    lit->SetPlacement(ipRight);
    lit->SetFontSize(c.FontSize);
    lit->SetFontStyle(c.Style);
    lit->SetFontPitch(fpFixed);
    // In control pixels, although the canvas is drawn at the level. The handler must receive
    // exactly these bounds.
    const TRect expectedBounds = display.RightIndicatorCell()->IndicatorBounds(3);

    int calls = 0;
    display.SetOnPaintIndicator(
        [&](TQuorvel *sender, int index, QPainter *canvas, bool on, TRect bounds, bool &handled) {
            ++calls;
            EXPECT_EQ(sender, &display);
            // The flag has to arrive as false, so that a handler that ignores it gets the normal
            // caption.
            EXPECT_FALSE(handled);
            EXPECT_EQ(canvas->brush().color().rgb(), Rgb(Back));
            if (index == 0) {
                EXPECT_FALSE(on);
                EXPECT_EQ(canvas->pen().color().rgb(), Rgb(Dim));
                EXPECT_TRUE(canvas->font().bold()) << "bold by default";
                return;
            }
            EXPECT_TRUE(on);
            EXPECT_EQ(canvas->pen().color().rgb(), Rgb(Bright));
            EXPECT_EQ(bounds, expectedBounds);
            const QFont font = canvas->font();
            EXPECT_EQ(font.pixelSize(), c.PixelSize);
            // Each style is compared both ways, so a flag that is missing from the case must also
            // be missing from the font.
            EXPECT_EQ(font.bold(), c.Style.testFlag(fsBold));
            EXPECT_EQ(font.italic(), c.Style.testFlag(fsItalic));
            EXPECT_EQ(font.underline(), c.Style.testFlag(fsUnderline));
            EXPECT_EQ(font.strikeOut(), c.Style.testFlag(fsStrikeOut));
            EXPECT_TRUE(font.fixedPitch());
            EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
        });
    display.PaintPicture();
    // Without this count the expectations inside the handler would prove nothing if it were not
    // called at all.
    EXPECT_EQ(calls, 2);
}

// No name function is given, so GoogleTest numbers these cases, and PrintTo is what shows the
// point size and level of a failing one.
INSTANTIATE_TEST_SUITE_P(Fonts, PainterIndicatorFont,
    ::testing::Values(IndicatorFontCase { 1, 8, fsBold, 11 }, IndicatorFontCase { 3, 8, fsBold, 32 },
        IndicatorFontCase { 5, 8, fsItalic | fsUnderline, 53 }, IndicatorFontCase { 2, 12, fsStrikeOut, 32 },
        IndicatorFontCase { 1, 9, TFontStyles(), 12 }));

// ---- What a paint handler leaves on the canvas --------------------------------

// 8888 in four digits; the handler changes the canvas at digit 0's segment A
// in the first pass only.
class PainterCanvasState : public PainterTest
{
protected:
    // The handler captures this and reads the members when it is called, so each test can assign
    // its own change after construction.
    PainterCanvasState()
    {
        display.SetAsInteger(8888);
        display.SetOnPaintSegment([this](TQuorvel *, int digit, int segment, QPainter *canvas, bool) {
            if (digit != 0 || segment != segA)
                return;
            // A test has to assign change before its first picture, since calling an empty
            // std::function throws.
            if (firstPass)
                change(*canvas);
            // Recorded after the change. In the first pass this is what the handler itself just
            // set; in the second it is what the control had on the canvas when it reached the
            // segment.
            seen = { canvas->brush().style(), canvas->pen().width(), canvas->compositionMode() };
        });
    }

    // Clearing the flag first makes the handler an observer: whatever seen holds afterwards was
    // carried over from the first pass or set by the control.
    QImage SecondPass()
    {
        firstPass = false;
        return display.PaintPicture().copy();
    }

    // What the handler found on the canvas at digit 0's segment A.
    struct TSeen
    {
        Qt::BrushStyle Brush;
        int PenWidth;
        QPainter::CompositionMode Mode;
    };

    std::function<void(QPainter &)> change;
    bool firstPass = true;
    TSeen seen {};
};

// The control sets the brush's colour only: the handler's empty brush leaves
// digit 2's segment A an outline in this pass and the next.
TEST_F(PainterCanvasState, BrushStyleLastsIntoLaterPasses)
{
    change = [](QPainter &canvas) { canvas.setBrush(Qt::NoBrush); };
    const QPoint middle = SegmentCentre(display, 2, segA);
    // A pixel on the upper edge of digit 2's segment A, 52 pixels on from digit 0. The outline is
    // drawn by the pen, so it stays bright without a filling.
    const QPoint corner(display.LeftInset() + 2 * 26 + 6, display.TopInset());
    for (const QImage &picture : { display.PaintPicture().copy(), SecondPass() }) {
        // Digit 2 comes after the digit where the brush was changed, so a middle that is not
        // bright shows that the empty brush was still in force there.
        EXPECT_NE(Hex(picture.pixel(middle)), Hex(Rgb(Bright))) << (firstPass ? "first pass" : "second pass");
        EXPECT_EQ(Hex(picture.pixel(corner)), Hex(Rgb(Bright))) << "the outline";
    }
    EXPECT_EQ(seen.Brush, Qt::NoBrush) << "the second pass starts with the handler's brush";
}

// The pen's width lasts to the end of the pass: digit 2's segment A gets a
// five-pixel outline that reaches below it; the next pass's frame sets the
// width back to one pixel.
TEST_F(PainterCanvasState, PenWidthLastsToTheEndOfThePass)
{
    // Works on a copy of the current pen and changes only its width, so the outline keeps the
    // control's colour.
    change = [](QPainter &canvas) {
        QPen pen = canvas.pen();
        pen.setWidth(5);
        canvas.setPen(pen);
    };
    // Segment A covers five rows, from the top inset to 4 below it, so this is the first row
    // underneath. A one-pixel outline leaves it as background, while a five-pixel one reaches two
    // pixels beyond the edge and covers it.
    const QPoint belowA(SegmentCentre(display, 2, segA).x(), display.TopInset() + 4 + 1);
    EXPECT_EQ(Hex(display.PaintPicture().pixel(belowA)), Hex(Rgb(Bright)));
    EXPECT_EQ(Hex(SecondPass().pixel(belowA)), Hex(Rgb(Back)));
    EXPECT_EQ(seen.PenWidth, 1);
}

TEST_F(PainterCanvasState, CompositionModeLastsIntoLaterPasses)
{
    change = [](QPainter &canvas) { canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination); };
    display.PaintPicture();
    // The picture is not examined. The second pass is painted so that the handler records the
    // composition mode it finds.
    SecondPass();
    EXPECT_EQ(seen.Mode, QPainter::RasterOp_SourceXorDestination);
}

// ---- Anti-aliasing and robustness ---------------------------------------------

TEST_F(PainterTest, SupersampledPictureIsReducedToTheControlsSize)
{
    display.SetAALevel(3);
    const QImage &picture = display.PaintPicture();
    EXPECT_EQ(picture.size(), QSize(120, 50));
    EXPECT_EQ(display.DrawScale(), 3);
    // The centre is surrounded by its own segment, so reducing the canvas mixes no other colour
    // into it and the exact value can be expected. The digit is a 0, with A lit and G not.
    EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, 0, segA))), Hex(Rgb(Bright)));
    EXPECT_EQ(Hex(picture.pixel(SegmentCentre(display, 0, segG))), Hex(Rgb(Dim)));
    EXPECT_EQ(Hex(picture.pixel(0, 0)), Hex(Rgb(Light)));
}

TEST_F(PainterTest, PaintEventShowsTheFinishedPicture)
{
    display.SetAALevel(2);
    const QImage picture = display.PaintPicture().convertToFormat(QImage::Format_RGB32);
    // grab() renders the widget through its paint event. Both pictures are brought to the same
    // format first, so that the comparison depends on the pixels and not on how they are stored.
    EXPECT_TRUE(display.grab().toImage().convertToFormat(QImage::Format_RGB32) == picture);
}

// No smoothing at level 1: every pixel is one of the colours in use.
TEST_F(PainterTest, LevelOneDrawsOnlyPureColours)
{
    // Slanted edges are where smoothing would show first, as blends of a segment's colour with the
    // background.
    display.SetSlant(20);
    display.SetShowColon(true);
    display.SetAsInteger(8);
    // The bevel's own colour is left out, because the default frame has no space ring and should
    // not use it.
    const QRgb palette[] = { Rgb(Bright), Rgb(Dim), Rgb(Back), Rgb(Light), Rgb(Shadow), Rgb(Border) };
    const QImage picture = display.PaintPicture().copy();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_NE(std::find(std::begin(palette), std::end(palette), picture.pixel(x, y)), std::end(palette))
                << Hex(picture.pixel(x, y)) << " at " << x << ", " << y;
}

struct AbsurdCase
{
    const char *Name;
    // A plain function pointer is enough, since the lambdas in the list capture nothing. It is
    // applied after the level and the indicator are set.
    void (*Apply)(TQuorvel &);
};

void PrintTo(const AbsurdCase &c, std::ostream *out) { *out << c.Name; }

class PainterAbsurd : public PainterTest, public ::testing::WithParamInterface<AbsurdCase>
{
};

// Geometry far outside the picture is clipped away; the frame is still drawn.
TEST_P(PainterAbsurd, PaintsWithoutFault)
{
    // The highest level used in these tests makes the numbers worse: a margin of 2,000,000,000
    // times 5 is far beyond the range of a 32-bit int.
    display.SetAALevel(5);
    display.SetAutoLayout(false);
    TLEDIndicator *indicator = AddIndicator(display, QStringLiteral("88"), 1, true);
    indicator->SetFontSize(INT_MAX);
    GetParam().Apply(display);
    // The dots are switched on so that their positions, too, are worked out from the extreme
    // setting.
    display.SetShowDecimal(true);
    display.SetShowColon(true);
    const QImage picture = SupersampledCanvas(display, 1);
    // The canvas follows the control's size and the level alone, whatever the margins, borders or
    // segment lengths are.
    ASSERT_EQ(picture.size(), display.size() * 5);
    const QRgb corner = picture.pixel(0, 0);
    // The outermost ring is light where the raised outer bevel is drawn, and has the border colour
    // where that bevel has no width to show.
    EXPECT_TRUE(corner == Rgb(Light) || corner == Rgb(Border)) << Hex(corner);
}

INSTANTIATE_TEST_SUITE_P(Settings, PainterAbsurd,
    ::testing::Values(AbsurdCase { "HugeLeftMargin", [](TQuorvel &d) { d.SetLeftMargin(2'000'000'000); } },
        AbsurdCase { "HugeNegativeTopMargin", [](TQuorvel &d) { d.SetTopMargin(-2'000'000'000); } },
        AbsurdCase { "HugeNegativeLeftMargin", [](TQuorvel &d) { d.SetLeftMargin(-2'000'000'000); } },
        AbsurdCase { "HugeBorder", [](TQuorvel &d) { d.SetBorderWidth(1'000'000'000); } },
        AbsurdCase { "NegativeBevel", [](TQuorvel &d) { d.SetBevelOuterWidth(-1'000'000'000); } },
        AbsurdCase { "HugeSegments",
            [](TQuorvel &d) {
                // The two lengths are set together, so that the digits are far too large in both
                // directions at once.
                d.SetHorzSegLength(500'000'000);
                d.SetVertSegLength(500'000'000);
            } },
        AbsurdCase { "SteepSlant", [](TQuorvel &d) { d.SetSlant(-89); } }),
    [](const ::testing::TestParamInfo<AbsurdCase> &info) { return std::string(info.param.Name); });

} // namespace
