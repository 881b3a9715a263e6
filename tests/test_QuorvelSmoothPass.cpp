// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Passes drawn at device resolution from coverage masks against the
// supersampled pass and its reduction, pixel for pixel.
#include "QuorvelTestSupport.h"

#include "ReferencePicture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <string>

using namespace Quorvel;

namespace {

constexpr int Levels[] = { 1, 2, 3, 4, 5 };
constexpr qreal Ratios[] = { 1, 1.25, 1.5, 2, 3 };

TQuorvelEngine &Engine(TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

void AddIndicator(TQuorvel &display, const char *caption, TIndicatorPlacement placement, int position, bool on)
{
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(QString::fromLatin1(caption));
    indicator->SetPlacement(placement);
    indicator->SetPosition(position);
    indicator->SetValue(on);
}

struct TLooksCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Set;
};

// Together the cases meet every segment shape, both slant signs, both dot
// shapes, the decimal point, the colon, the polarity sign both ways,
// indicators in all four strips, bevels of every style and width, a blinked
// digit, the disabled look and cells whose slanted figures overlap; the
// fourteen- and sixteen-segment cells in every shape, slanted either way.
const TLooksCase LooksCases[] = {
    { "SignAndRectangles", [](TQuorvel &d) { d.SetAsInteger(-42); } },
    { "EdgesLeaningRightWithDotsAndColon",
        [](TQuorvel &d) {
            d.SetSegShape(ssEdge);
            d.SetSlant(12);
            d.SetShowColon(true);
            d.SetColonShape(dsSquare);
            d.SetAsFloat(-3.25);
        } },
    { "PointedLeaningLeftWithRoundDots",
        [](TQuorvel &d) {
            d.SetSegShape(ssDoubleEdge);
            d.SetSlant(-20);
            d.SetPolarityDisplay(pdNegative);
            d.SetShowColon(true);
            d.SetAsFixed(12.5);
        } },
    { "IndicatorsInEveryStrip",
        [](TQuorvel &d) {
            d.SetTopMargin(18);
            d.SetBottomMargin(16);
            d.SetLeftMargin(30);
            d.SetRightMargin(30);
            d.SetAsInteger(1234);
            AddIndicator(d, "AUTO", ipTop, 0, true);
            AddIndicator(d, "HOLD", ipBottom, 1, false);
            AddIndicator(d, "dB", ipLeft, 0, true);
            AddIndicator(d, "mV", ipRight, 2, true);
            d.Indicators()->Items(0)->SetFontStyle(TFontStyles(fsBold) | fsItalic);
        } },
    { "FrameOfEveryStyleAndWidth",
        [](TQuorvel &d) {
            d.SetBevelOuterStyle(bvLowered);
            d.SetBevelOuterWidth(3);
            d.SetBorderWidth(5);
            d.SetBorderColor(TestColors::Border);
            d.SetBevelInnerStyle(bvSpace);
            d.SetBevelInnerWidth(1);
            d.SetBevelColor(TestColors::Bevel);
            d.SetAsInteger(808);
        } },
    { "RaisedInnerBevelNoOuterAndBlinkedDigit",
        [](TQuorvel &d) {
            d.SetBevelOuterStyle(bvNone);
            d.SetBevelInnerStyle(bvRaised);
            d.SetBevelInnerWidth(4);
            d.SetBevelLightColor(TestColors::Light);
            d.SetBevelShadowColor(TestColors::Shadow);
            d.SetAsInteger(8888);
            d.SetBlinkSingle(true);
            d.SetBlinkDigit(2);
        } },
    { "NoFrameAtAll",
        [](TQuorvel &d) {
            d.SetBevelOuterStyle(bvNone);
            d.SetBevelInnerStyle(bvNone);
            d.SetBorderWidth(0);
            d.SetPolarityDisplay(pdNone);
            d.SetLeadingZeroBlank(true);
            d.SetAsInteger(80);
        } },
    { "OverlappingSlantedCellsDisabled",
        [](TQuorvel &d) {
            d.SetSpacing(0);
            d.SetSlant(45);
            d.SetSegShape(ssEdge);
            d.SetShowDecimal(true);
            d.SetDecimalShape(dsSquare);
            d.SetAsInteger(7531);
            d.setEnabled(false);
        } },
    { "FourteenRectanglesLeaningRight",
        [](TQuorvel &d) {
            d.SetDigitKind(dk14Segment);
            d.SetSlant(10);
            d.SetPolarityDisplay(pdNone);
            d.SetAsString(QStringLiteral("KWM%X"));
        } },
    { "FourteenEdgesLeaningLeftWithDots",
        [](TQuorvel &d) {
            d.SetDigitKind(dk14Segment);
            d.SetSegShape(ssEdge);
            d.SetSlant(-15);
            d.SetShowColon(true);
            d.SetAsFloat(-3.25);
        } },
    { "FourteenPointedLeaningRight",
        [](TQuorvel &d) {
            d.SetDigitKind(dk14Segment);
            d.SetSegShape(ssDoubleEdge);
            d.SetSlant(20);
            d.SetPolarityDisplay(pdNone);
            d.SetAsString(QStringLiteral("*+NVY"));
        } },
    { "SixteenRectanglesLeaningLeft",
        [](TQuorvel &d) {
            d.SetDigitKind(dk16Segment);
            d.SetSlant(-10);
            d.SetPolarityDisplay(pdNone);
            d.SetAsString(QStringLiteral("[%]{}"));
        } },
    { "SixteenEdgesLeaningRightOverlapping",
        [](TQuorvel &d) {
            d.SetDigitKind(dk16Segment);
            d.SetSegShape(ssEdge);
            d.SetSpacing(0);
            d.SetSlant(30);
            d.SetShowColon(true);
            d.SetColonShape(dsSquare);
            d.SetAsString(QStringLiteral("8:8B8"));
        } },
    { "SixteenPointedLeaningLeftHexadecimal",
        [](TQuorvel &d) {
            d.SetDigitKind(dk16Segment);
            d.SetSegShape(ssDoubleEdge);
            d.SetSlant(-20);
            d.SetPolarityDisplay(pdNegative);
            d.SetRadix(rxHexadecimal);
            d.SetAsInteger(-0x1F0A);
        } },
};

class SmoothPass : public ::testing::TestWithParam<TLooksCase>
{
protected:
    SmoothPass()
    {
        display.SetBrightColor(TestColors::Bright);
        display.SetDimColor(TestColors::Dim);
        display.SetBackColor(TestColors::Back);
        display.SetDigitCount(5);
        display.resize(240, 100);
        GetParam().Set(display);
    }

    // Paints at every level and ratio and compares with the reference; the
    // picture must come without a supersampled pass.
    template <typename RatioList>
    void ExpectEqualEverywhere(const RatioList &ratios, const std::function<void()> &between = {})
    {
        for (const int level : Levels) {
            for (const qreal ratio : ratios) {
                SCOPED_TRACE("AALevel " + std::to_string(level) + ", ratio " + std::to_string(ratio));
                display.SetAALevel(level);
                display.PaintPicture(ratio);
                if (between)
                    between();
                const int supersampled = Internals(display).Counts().ReferencePasses;
                const QImage drawn = display.PaintPicture(ratio);
                EXPECT_EQ(Internals(display).Counts().ReferencePasses, supersampled) << "drawn supersampled";
                EXPECT_EQ(FirstDifference(drawn, ReferencePicture(Engine(display), ratio)), "");
            }
        }
    }

    TQuorvel display;
};

TEST_P(SmoothPass, WholePicturesEqualTheReference) { ExpectEqualEverywhere(Ratios); }

// A value written after a whole pass is redrawn where it changed alone, at
// the ratio of the display's screen; on the wider kinds a diagonal and a
// half bar change as well.
TEST_P(SmoothPass, PartialPicturesEqualTheReference)
{
    const int before = Internals(display).Counts().PartialPasses;
    ExpectEqualEverywhere(std::array { display.devicePixelRatioF() }, [this] {
        display.Digits()->Items(3)->SetAsInteger(quint8(display.Digits()->Items(3)->AsInteger() == 8 ? 1 : 8));
        if (display.DigitKind() != dk7Segment) {
            TQuorvelDigit &digit = *display.Digits()->Items(2);
            const int flag = display.DigitKind() == dk16Segment ? segA2 : segK;
            digit.SetSegmentOn(segJ, !digit.SegmentOn(segJ));
            digit.SetSegmentOn(flag, !digit.SegmentOn(flag));
        }
        if (display.Indicators()->Count() > 0)
            display.Indicators()->Items(0)->SetValue(!display.Indicators()->Items(0)->Value());
    });
    EXPECT_EQ(Internals(display).Counts().PartialPasses - before, int(std::size(Levels)))
        << "every pass after a write redraws part of the picture";
}

// Masks kept from the last pass serve figures and captions that a resize
// moved by whole device pixels, and are drawn anew for those it reshaped.
TEST_P(SmoothPass, PicturesAfterResizesEqualTheReference)
{
    const QSize sizes[] = { { 236, 100 }, { 252, 104 }, { 240, 100 } };
    size_t next = 0;
    ExpectEqualEverywhere(Ratios, [this, &sizes, &next] { display.resize(sizes[next++ % std::size(sizes)]); });
}

INSTANTIATE_TEST_SUITE_P(
    Looks, SmoothPass, ::testing::ValuesIn(LooksCases), [](const auto &info) { return std::string(info.param.Name); });

// What the widget paints of itself at ratio 1.
QImage Painted(TQuorvel &display) { return display.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A display whose figures reach past the picture's edge, and one with a
// paint handler, are drawn supersampled, and equal the reference too.
TEST(SmoothPassFallback, FiguresPastTheEdgeAndHandlersDrawSupersampled)
{
    TQuorvel display;
    display.SetAutoLayout(false);
    display.SetDigitCount(8);
    display.resize(150, 50);
    display.SetAALevel(4);
    display.SetAsInteger(12345678);
    EXPECT_EQ(FirstDifference(display.PaintPicture(1), ReferencePicture(Engine(display), 1)), "");
    EXPECT_EQ(Internals(display).Counts().ReferencePasses, 1);
    // The widget's own paint, reduced piece by piece onto its painter;
    // painted first, since a grab delivers the resize a hidden widget holds.
    const QImage painted = Painted(display);
    EXPECT_EQ(FirstDifference(painted, ReferencePicture(Engine(display), 1)), "");

    TQuorvel handled;
    handled.resize(200, 80);
    handled.SetAALevel(3);
    handled.SetOnPaintSegment([](TQuorvel *, int, int segment, QPainter *canvas, bool) {
        if (segment == segG)
            canvas->setBrush(QColor(0, 255, 0));
    });
    EXPECT_EQ(FirstDifference(handled.PaintPicture(2), ReferencePicture(Engine(handled), 2)), "");
    EXPECT_EQ(Internals(handled).Counts().ReferencePasses, 1);
    const QImage handledPainted = Painted(handled);
    EXPECT_EQ(FirstDifference(handledPainted, ReferencePicture(Engine(handled), 1)), "");
}

// Underlined and struck-out captions: QPainter draws their lines past the
// glyphs, where a canvas of the caption's own would cut them. They are
// drawn supersampled and equal the reference.
TEST(SmoothPassFallback, DecoratedCaptionsEqualTheReference)
{
    for (const TFontStyle style : { fsUnderline, fsStrikeOut }) {
        TQuorvel display;
        display.resize(198, 66);
        display.SetDigitCount(6);
        display.SetLeftMargin(90);
        display.LeftIndicatorCell()->Count = 2;
        TLEDIndicator *caption = display.Indicators()->Add();
        caption->SetCaption("OVERLOAD");
        caption->SetPlacement(ipLeft);
        caption->SetPosition(1);
        caption->SetFontStyle(TFontStyles(style));
        for (const int level : Levels) {
            for (const qreal ratio : Ratios) {
                SCOPED_TRACE("style " + std::to_string(int(style)) + ", AALevel " + std::to_string(level) + ", ratio "
                    + std::to_string(ratio));
                display.SetAALevel(level);
                const int supersampled = Internals(display).Counts().ReferencePasses;
                EXPECT_EQ(FirstDifference(display.PaintPicture(ratio), ReferencePicture(Engine(display), ratio)), "");
                EXPECT_EQ(Internals(display).Counts().ReferencePasses, supersampled + 1) << "mixed from masks";
            }
        }
    }
}

} // namespace
