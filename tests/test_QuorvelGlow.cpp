// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GlowHalo.h"
#include "QuorvelTestSupport.h"
#include "ReferencePicture.h"

#include <Quorvel/QuorvelErrors.h>

#include <QImage>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Quorvel;

namespace {

TQuorvelEngine &Engine(TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

// ---- The halo as a function of its source ----

// The halo at each pixel of rect, device pixels, of base, whose pixel (0, 0)
// is device pixel origin, summed weight by weight.
QImage DirectHalo(
    const QImage &base, QPoint origin, const QRect &rect, const TGlowSource &source, int reach, int strength)
{
    QImage out = base.copy();
    const double whole = double(reach + 1) * (reach + 1) * (reach + 1) * (reach + 1) * 255;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            qint64 sums[3] = {};
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const QPoint at(x + dx, y + dy);
                    if (!source.Bound.contains(at))
                        continue;
                    const QRgb lit = source.Lit.pixel(at - source.Origin);
                    const qint64 weight = qint64(reach + 1 - std::abs(dx)) * (reach + 1 - std::abs(dy));
                    sums[0] += weight * qRed(lit);
                    sums[1] += weight * qGreen(lit);
                    sums[2] += weight * qBlue(lit);
                }
            }
            const QRgb pixel = base.pixel(QPoint(x, y) - origin);
            const int channels[3] = { qRed(pixel), qGreen(pixel), qBlue(pixel) };
            int lit[3];
            for (int c = 0; c < 3; ++c) {
                const double light = std::min(1.0, 2.0 * double(sums[c]) / whole) * strength / 100.0;
                lit[c] = channels[c] + int((255 - channels[c]) * light + 0.5);
            }
            out.setPixel(QPoint(x, y) - origin, qRgb(lit[0], lit[1], lit[2]));
        }
    }
    return out;
}

QImage RandomImage(QSize size, quint32 seed, int density)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, int(random.bounded(100)) < density ? random.generate() | 0xFF000000u : qRgb(0, 0, 0));
    return image;
}

// The greatest difference of any channel of any pixel.
int GreatestChannelDifference(const QImage &a, const QImage &b)
{
    int greatest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            greatest = std::max({ greatest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    }
    return greatest;
}

struct THaloCase
{
    const char *Name;
    int Reach;
    int Strength;
    // Device pixels of the picture, which starts at (10, 20).
    QRect Rect;
    // Where the source counts, which a source of only part of the picture
    // and the frame's inside narrow.
    QRect Bound;
};

const THaloCase HaloCases[] = {
    { "ReachOne", 1, 100, { 12, 22, 30, 20 }, { 10, 20, 60, 40 } },
    { "ReachEightClippedByTheBound", 8, 50, { 14, 25, 40, 30 }, { 18, 28, 30, 20 } },
    { "WideReachOnWideSums", 60, 70, { 10, 20, 60, 40 }, { 10, 20, 60, 40 } },
};

class GlowHaloSums : public ::testing::TestWithParam<THaloCase>
{
};

// The sliding sums give what summing every weight gives, within a rounding
// of the light's float, at the edges of the bound too.
TEST_P(GlowHaloSums, EqualTheDirectSum)
{
    const THaloCase &c = GetParam();
    const QPoint origin(10, 20);
    const QImage lit = RandomImage(QSize(60, 40), 7, 30);
    const QImage base = RandomImage(QSize(60, 40), 11, 100);
    const TGlowSource source { lit, origin, c.Bound };
    QImage piece = base.copy();
    BlendGlow(piece, origin, c.Rect, source, c.Reach, c.Strength);
    const QImage expected = DirectHalo(base, origin, c.Rect, source, c.Reach, c.Strength);
    EXPECT_LE(GreatestChannelDifference(piece, expected), 1);
    EXPECT_FALSE(piece == base);
    // Outside the rect nothing moves.
    const QRect pieceRect(origin, base.size());
    for (const QRect &outside : QRegion(pieceRect).subtracted(c.Rect))
        EXPECT_TRUE(piece.copy(outside.translated(-origin)) == base.copy(outside.translated(-origin)));
}

INSTANTIATE_TEST_SUITE_P(Cases, GlowHaloSums, ::testing::ValuesIn(HaloCases),
    [](const auto &info) { return std::string(info.param.Name); });

// One lit pixel glows the same way every way, fading out at the reach; a
// channel already full stays so, and an empty source gives no light.
TEST(GlowHalo, OneLitPixelFadesEvenlyToTheReach)
{
    constexpr int Reach = 5;
    QImage lit(21, 21, QImage::Format_RGB32);
    lit.fill(Qt::black);
    lit.setPixel(10, 10, qRgb(255, 255, 255));
    QImage piece(21, 21, QImage::Format_RGB32);
    piece.fill(qRgb(0, 0, 255));
    BlendGlow(piece, QPoint(0, 0), piece.rect(), { lit, QPoint(0, 0), lit.rect() }, Reach, 100);
    for (int d = 1; d <= Reach; ++d) {
        const int near = qRed(piece.pixel(10 + d - 1, 10));
        EXPECT_EQ(qRed(piece.pixel(10 + d, 10)), qRed(piece.pixel(10 - d, 10))) << d;
        EXPECT_EQ(qRed(piece.pixel(10, 10 + d)), qRed(piece.pixel(10 + d, 10))) << d;
        EXPECT_LE(qRed(piece.pixel(10 + d, 10)), near) << d;
    }
    EXPECT_GT(qRed(piece.pixel(10 + Reach - 1, 10)), 0);
    EXPECT_EQ(piece.pixel(10 + Reach + 1, 10), qRgb(0, 0, 255));
    EXPECT_EQ(qBlue(piece.pixel(10, 10)), 255);

    lit.fill(Qt::black);
    const QImage before = piece.copy();
    BlendGlow(piece, QPoint(0, 0), piece.rect(), { lit, QPoint(0, 0), lit.rect() }, Reach, 100);
    EXPECT_TRUE(piece == before);
}

// ---- The display's halo ----

constexpr int Radius = 8;
constexpr TColor Orange = 0x000080FF;

// A display showing lit and unlit figures, one digit in a colour of its own,
// and its sign, at a level.
class DisplayGlow : public ::testing::TestWithParam<int>
{
protected:
    DisplayGlow()
    {
        display.resize(360, 110);
        display.SetDigitCount(5);
        display.SetShowDecimal(true);
        display.SetDecimalAt(1);
        display.SetAALevel(quint8(GetParam()));
        display.SetBrightColor(TestColors::Bright);
        display.SetDimColor(TestColors::Dim);
        display.SetBackColor(TestColors::Back);
        display.SetAsInteger(-125);
        display.Digits()->Items(2)->SetBrightColor(Orange);
    }

    TQuorvel display;
};

// The picture the display mixes from masks, and the widget's own paint,
// equal the supersampled reference with its halo, at ratios 1 and 2; the
// halo lights pixels the flat picture leaves dark.
TEST_P(DisplayGlow, EqualsTheReferenceAtEveryRatio)
{
    for (const qreal ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage flat = display.PaintPicture(ratio).copy();
        display.SetGlowRadius(Radius);
        display.SetGlowStrength(70);
        const QImage glowing = display.PaintPicture(ratio).copy();
        EXPECT_EQ(FirstDifference(glowing, ReferencePicture(Engine(display), ratio)), "");
        EXPECT_EQ(GreatestChannelDifference(glowing, flat) > 16, true);
        // Right of the own-coloured "1" the halo is orange: it brings green,
        // which the display's red has none of.
        const TRect &cell = display.Digits()->Items(2)->DigitRect;
        const QPoint beside(int((cell.Right - 4) * ratio), int((cell.Top * 3 + cell.Bottom) / 4 * ratio));
        EXPECT_GT(qGreen(glowing.pixel(beside)), qGreen(flat.pixel(beside)));
        display.SetGlowRadius(0);
    }
    display.SetGlowRadius(Radius);
    EXPECT_EQ(FirstDifference(display.grab().toImage().convertToFormat(QImage::Format_RGB32),
                  ReferencePicture(Engine(display), 1)),
        "");
}

// A value write repaints the digits it changes and their halo's reach, and
// the picture is then the one a whole pass gives.
TEST_P(DisplayGlow, ValueWritesRepaintTheHalosReach)
{
    display.SetGlowRadius(Radius);
    display.PaintPicture(1);
    const int passes = Internals(display).Counts().PartialPasses;
    display.SetAsInteger(-127);
    const QImage partly = display.PaintPicture(1).copy();
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes + 1);
    EXPECT_EQ(FirstDifference(partly, ReferencePicture(Engine(display), 1)), "");
    const QRegion damage = Internals(display).Counts().LastDamage;
    const TRect &changed = display.Digits()->Items(4)->DigitRect;
    EXPECT_TRUE(damage.contains(QPoint(changed.Left - Radius + 1, (changed.Top + changed.Bottom) / 2)));
    const TRect &far = display.Digits()->Items(1)->DigitRect;
    EXPECT_FALSE(damage.intersects(QRect(QPoint(far.Left, far.Top), QPoint(far.Right - 1, far.Bottom - 1))));
}

INSTANTIATE_TEST_SUITE_P(AALevels, DisplayGlow, ::testing::Values(1, 4),
    [](const auto &info) { return "AALevel" + std::to_string(info.param); });

// Radius 0, the default, and strength 0 both draw the picture without glow.
TEST(DisplayGlowOff, RadiusOrStrengthZeroDrawNoHalo)
{
    TQuorvel display;
    display.resize(200, 80);
    display.SetDigitCount(5);
    display.SetAsInteger(1234);
    EXPECT_EQ(display.GlowRadius(), 0);
    EXPECT_EQ(display.GlowStrength(), 50);
    const QImage flat = display.PaintPicture(2).copy();
    display.SetGlowStrength(100);
    EXPECT_TRUE(display.PaintPicture(2) == flat);
    display.SetGlowRadius(MaxGlowRadius);
    EXPECT_FALSE(display.PaintPicture(2) == flat);
    display.SetGlowStrength(0);
    EXPECT_TRUE(display.PaintPicture(2) == flat);
}

// Values outside the ranges are refused and change nothing.
TEST(DisplayGlowOff, RefusesValuesOutOfRange)
{
    TQuorvel display;
    display.SetGlowRadius(4);
    display.SetGlowStrength(30);
    EXPECT_THROW(display.SetGlowRadius(MaxGlowRadius + 1), ERangeError);
    EXPECT_THROW(display.SetGlowRadius(-1), ERangeError);
    EXPECT_THROW(display.SetGlowStrength(MaxGlowStrength + 1), ERangeError);
    EXPECT_THROW(display.SetGlowStrength(-1), ERangeError);
    EXPECT_EQ(display.GlowRadius(), 4);
    EXPECT_EQ(display.GlowStrength(), 30);
}

// A paint handler's display draws supersampled; its halo comes from the lit
// figures alone and raises no paint events of its own.
TEST(DisplayGlowOff, RaisesNoPaintEventsOfItsOwn)
{
    TQuorvel display;
    display.resize(200, 80);
    display.SetDigitCount(5);
    display.SetAsInteger(88);
    int calls = 0;
    display.SetOnPaintSegment([&calls](TQuorvel *, int, int, QPainter *, bool) { ++calls; });
    display.PaintPicture(1);
    const int flatCalls = calls;
    display.SetGlowRadius(Radius);
    const QImage glowing = display.PaintPicture(1).copy();
    EXPECT_EQ(calls, 2 * flatCalls);
    EXPECT_EQ(FirstDifference(glowing, ReferencePicture(Engine(display), 1)), "");
}

} // namespace
