// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace Quorvel;

namespace {

using namespace TestColors;

// The default display of 120 x 50 pixels (every inset 8, digit cells 24
// wide at a pitch of 26) in fixed colours, showing 8888 without a sign.
class RatioTest : public ::testing::Test
{
protected:
    RatioTest()
    {
        display.SetBrightColor(Bright);
        display.SetDimColor(Dim);
        display.SetBackColor(Back);
        display.SetBevelLightColor(Light);
        display.SetBevelShadowColor(Shadow);
        display.SetBorderColor(Border);
        display.SetPolarityDisplay(pdNone);
        display.SetAsInteger(8888);
        display.show();
    }

    QImage Paint(qreal ratio) { return display.PaintPicture(ratio).copy(); }

    TQuorvel display;
};

// Every aligned 2 x 2 block of a pixel-doubled picture is one colour; a
// picture drawn at ratio 2 has blocks that are not.
int SplitBlocks(const QImage &picture)
{
    int split = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const QRgb first = picture.pixel(x, y);
            split += picture.pixel(x + 1, y) != first || picture.pixel(x, y + 1) != first
                || picture.pixel(x + 1, y + 1) != first;
        }
    return split;
}

std::set<QRgb> Colours(const QImage &picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    return colours;
}

// At ratio 1 digit 0's segment A covers control pixels x 14..24, y 8..12:
// the polygon (14, 8) to (24, 12) filled and outlined by a one-pixel pen,
// which takes the right and bottom edge in. At ratio 2 the polygon's corners
// are (28, 16) and (48, 24), and the outline stays one device pixel wide, so
// the segment covers x 28..48, y 16..24; an enlargement would cover 28..49,
// 16..25. At 1.5 the inset 8 becomes 12 and the segment's own x 6..16 and
// y 0..4 become 9..24 and 0..6: x 21..36, y 12..18. Digit 1's cell starts at
// 34, device pixel 51, so its segment A covers x 60..75, as wide as digit
// 0's.
struct TEdgeCase
{
    const char *Name;
    qreal Ratio;
    QSize Picture;
    QRect SegmentA;
    QRect SegmentAOfDigit1;
};

void PrintTo(const TEdgeCase &c, std::ostream *out) { *out << c.Name; }

class RatioEdges : public RatioTest, public ::testing::WithParamInterface<TEdgeCase>
{
};

TEST_P(RatioEdges, SegmentEdgesFallOnWholeDevicePixels)
{
    const TEdgeCase &c = GetParam();
    const QImage picture = Paint(c.Ratio);
    ASSERT_EQ(picture.size(), c.Picture);
    EXPECT_EQ(picture.devicePixelRatio(), c.Ratio);
    for (const QRect &segment : { c.SegmentA, c.SegmentAOfDigit1 }) {
        for (int y = segment.top() - 1; y <= segment.bottom() + 1; ++y)
            for (int x = segment.left() - 1; x <= segment.right() + 1; ++x)
                EXPECT_EQ(picture.pixel(x, y), segment.contains(x, y) ? Rgb(Bright) : Rgb(Back))
                    << "at " << x << ", " << y;
    }
    // Without supersampling every pixel is one of the display's colours.
    EXPECT_EQ(Colours(picture), (std::set<QRgb> { Rgb(Bright), Rgb(Back), Rgb(Light), Rgb(Shadow), Rgb(Border) }));
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioEdges,
    ::testing::Values(
        TEdgeCase { "One", 1, { 120, 50 }, QRect(QPoint(14, 8), QPoint(24, 12)), QRect(QPoint(40, 8), QPoint(50, 12)) },
        TEdgeCase {
            "Two", 2, { 240, 100 }, QRect(QPoint(28, 16), QPoint(48, 24)), QRect(QPoint(80, 16), QPoint(100, 24)) },
        TEdgeCase { "OneAndAHalf", 1.5, { 180, 75 }, QRect(QPoint(21, 12), QPoint(36, 18)),
            QRect(QPoint(60, 12), QPoint(75, 18)) }),
    [](const auto &info) { return std::string(info.param.Name); });

// The frame of 2 + 2 + 2 control pixels is 12 device pixels at ratio 2, ring
// by ring: light, border and shadow at the top, 4 device pixels each.
TEST_F(RatioTest, FrameRingsAreAsManyDevicePixelsWide)
{
    const QImage picture = Paint(2);
    const QRgb topRows[] = { Rgb(Light), Rgb(Border), Rgb(Shadow) };
    for (int y = 0; y < 12; ++y)
        EXPECT_EQ(picture.pixel(60, y), topRows[y / 4]) << "row " << y;
    EXPECT_EQ(picture.pixel(60, 12), Rgb(Back));
}

// An ssEdge digit slanted 10 degrees: drawn at ratio 2 its edges have the
// detail of twice the pixels, which an enlargement of the ratio 1 picture
// cannot show, at every level.
TEST_F(RatioTest, SlantedEdgesHaveDetailAnEnlargementLacks)
{
    display.SetSegShape(ssEdge);
    display.SetSlant(10);
    for (const quint8 level : { 1, 3 }) {
        display.SetAALevel(level);
        const QImage single = Paint(1);
        const QImage doubled = single.scaled(single.size() * 2);
        const QImage sharp = Paint(2);
        ASSERT_EQ(sharp.size(), doubled.size());
        EXPECT_NE(sharp, doubled) << "level " << int(level);
        EXPECT_EQ(SplitBlocks(doubled), 0);
        EXPECT_GT(SplitBlocks(sharp), 100) << "level " << int(level);
    }
}

// At ratio 1.5 a pitch of 27 control pixels is 40.5 device pixels; the
// cells are rounded to device pixels one by one, and every digit is drawn
// alike within its cell.
TEST_F(RatioTest, FractionalRatioDrawsEveryDigitAlike)
{
    display.SetSegShape(ssDoubleEdge);
    display.SetSpacing(4);
    display.SetAALevel(2);
    ASSERT_EQ(display.DigitWidth() + display.Spacing(), 27);
    const QImage picture = Paint(1.5);
    const auto cell = [&](int digit) {
        const TRect &rect = display.Digits()->Items(digit)->DigitRect;
        const QPoint origin(int(std::lround(rect.Left * 1.5)), int(std::lround(rect.Top * 1.5)));
        return picture.copy(QRect(origin, QSize(display.DigitWidth(), display.DigitHeight()) * 1.5));
    };
    for (int digit = 1; digit < display.DigitCount(); ++digit)
        EXPECT_EQ(cell(digit), cell(0)) << "digit " << digit;
}

TEST_F(RatioTest, WidgetRenderingDrawsAtTheTargetsRatio)
{
    display.SetAALevel(2);
    for (const qreal ratio : { 2.0, 1.5 }) {
        QImage target(display.size() * ratio, QImage::Format_RGB32);
        target.setDevicePixelRatio(ratio);
        display.render(&target);
        EXPECT_EQ(target, Paint(ratio).convertToFormat(QImage::Format_RGB32)) << "ratio " << ratio;
    }
}

// A window moved between screens paints at one ratio and then another; each
// picture is the one a fresh display draws at that ratio.
TEST_F(RatioTest, EachPaintDrawsAtItsOwnRatio)
{
    display.SetAALevel(3);
    const QImage atOne = Paint(1);
    const QImage atTwo = Paint(2);
    EXPECT_EQ(Paint(1.25).size(), QSize(150, 63));
    EXPECT_EQ(Paint(1), atOne);
    EXPECT_EQ(display.PaintPicture(1).devicePixelRatio(), 1.0);
    EXPECT_EQ(Paint(2), atTwo);
}

struct TRatioArgumentCase
{
    const char *Name;
    qreal Asked;
    qreal Drawn;
};

class RatioArgument : public RatioTest, public ::testing::WithParamInterface<TRatioArgumentCase>
{
};

TEST_P(RatioArgument, OutOfRangeRatiosDrawAtTheNearestOneAllowed)
{
    const TRatioArgumentCase &c = GetParam();
    const QImage picture = Paint(c.Asked);
    EXPECT_EQ(picture.devicePixelRatio(), c.Drawn);
    EXPECT_EQ(picture, Paint(c.Drawn));
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioArgument,
    ::testing::Values(TRatioArgumentCase { "Zero", 0, 1 }, TRatioArgumentCase { "Negative", -2, 1 },
        TRatioArgumentCase { "NotANumber", std::nan(""), 1 },
        TRatioArgumentCase { "AboveTheMost", 20, TQuorvel::MaxPixelRatio }),
    [](const auto &info) { return std::string(info.param.Name); });

// The bound on the picture counts device pixels: the level falls back, and a
// control too large is drawn in its top-left part, in device pixels.
struct TRatioPictureCase
{
    const char *Name;
    int Width;
    int Height;
    qreal Ratio;
    int Scale;
    QSize Covered;
    QSize Picture;
};

class RatioPicture : public ::testing::TestWithParam<TRatioPictureCase>
{
};

TEST_P(RatioPicture, FitsTheBoundInDevicePixels)
{
    const TRatioPictureCase &c = GetParam();
    TQuorvel display;
    display.resize(c.Width, c.Height);
    display.SetAALevel(5);
    EXPECT_EQ(display.DrawScale(c.Ratio), c.Scale);
    EXPECT_EQ(display.PictureSize(c.Ratio), c.Covered);
    EXPECT_EQ(display.PaintPicture(c.Ratio).size(), c.Picture);
    EXPECT_EQ(SupersampledCanvas(display, c.Ratio).size(), c.Picture * c.Scale);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RatioPicture,
    ::testing::Values(TRatioPictureCase { "SmallAtTwo", 120, 50, 2, 5, { 120, 50 }, { 240, 100 } },
        TRatioPictureCase { "FullHdAtOne", 1920, 1080, 1, 2, { 1920, 1080 }, { 1920, 1080 } },
        TRatioPictureCase { "FullHdAtTwo", 1920, 1080, 2, 1, { 1920, 1080 }, { 3840, 2160 } },
        TRatioPictureCase { "HalfAt1_5Rounds", 1001, 51, 1.5, 5, { 1001, 51 }, { 1502, 77 } },
        TRatioPictureCase { "LargeAtTwoIsCut", 5000, 4000, 2, 1, { 2048, 2048 }, { 4096, 4096 } },
        TRatioPictureCase { "LargeAt1_5IsCut", 5000, 4000, 1.5, 1, { 2731, 2731 }, { 4096, 4096 } }),
    [](const auto &info) { return std::string(info.param.Name); });

// Captions are drawn at their size in points on a 96 dpi screen, times the
// ratio and the level: 8 points are 10.67 pixels, rounded.
struct TCaptionCase
{
    qreal Ratio;
    quint8 Level;
    int PixelSize;
};

void PrintTo(const TCaptionCase &c, std::ostream *out) { *out << "ratio " << c.Ratio << " level " << int(c.Level); }

class RatioCaption : public RatioTest, public ::testing::WithParamInterface<TCaptionCase>
{
};

TEST_P(RatioCaption, FontSizeFollowsTheRatio)
{
    const TCaptionCase &c = GetParam();
    display.SetAALevel(c.Level);
    TLEDIndicator *indicator = display.Indicators()->Add();
    indicator->SetCaption(QStringLiteral("AM"));
    indicator->SetFontSize(8);
    int pixelSize = 0;
    display.SetOnPaintIndicator(
        [&](TQuorvel *, int, QPainter *canvas, bool, TRect, bool &) { pixelSize = canvas->font().pixelSize(); });
    display.PaintPicture(c.Ratio);
    EXPECT_EQ(pixelSize, c.PixelSize);
}

INSTANTIATE_TEST_SUITE_P(Ratios, RatioCaption,
    ::testing::Values(TCaptionCase { 1, 1, 11 }, TCaptionCase { 2, 1, 21 }, TCaptionCase { 1.5, 1, 16 },
        TCaptionCase { 1.25, 1, 13 }, TCaptionCase { 1.5, 3, 48 }, TCaptionCase { 2, 5, 107 }));

} // namespace
