// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include "ReferencePicture.h"

#include <Quorvel/QuorvelJson.h>

#include <QImage>

#include <gtest/gtest.h>

#include <string>

using namespace Quorvel;

namespace {

constexpr TColor Green = 0x0000FF00;
constexpr TColor Blue = 0x00FF0000;
constexpr int DigitCount = 6;

TQuorvelEngine &Engine(TQuorvel &display) { return TQuorvelPrivate::Get(display).engine; }

QRect CellRect(const TQuorvel &display, int index)
{
    const TRect &cell = display.Digits()->Items(index)->DigitRect;
    return QRect(QPoint(cell.Left, cell.Top), QPoint(cell.Right - 1, cell.Bottom - 1));
}

// A digit's figures reach a little beyond its cell: its decimal point and
// the pixels its edges touch.
constexpr int CellReach = 12;

// The pixels of picture, at ratio, in exactly color, inside and outside the
// reach of digit index's cell.
struct TColorCount
{
    int Inside = 0;
    int Outside = 0;
};

TColorCount CountColor(const TQuorvel &display, const QImage &picture, qreal ratio, int index, TColor color)
{
    const QRgb wanted = ColorToQColor(color).rgb();
    const QRectF reach = QRectF(CellRect(display, index).adjusted(-CellReach, -CellReach, CellReach, CellReach));
    const QRect cell = QRectF(reach.topLeft() * ratio, reach.size() * ratio).toAlignedRect();
    TColorCount count;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == wanted)
                ++(cell.contains(x, y) ? count.Inside : count.Outside);
    return count;
}

// A display of six digits showing 8.8.8.8.8.8 but for digit 3, which is
// blank, so that lit and unlit figures are there to colour.
class DigitColors : public ::testing::TestWithParam<int>
{
protected:
    DigitColors()
    {
        display.SetDigitCount(DigitCount);
        display.SetPolarityDisplay(pdNone);
        display.SetAALevel(quint8(GetParam()));
        display.resize(420, 110);
        display.SetAsString(QStringLiteral("888 88"));
    }

    TQuorvel display;
};

// Own colours draw that digit alone in them, at every ratio and level, and
// the display's own passes equal the supersampled reference.
TEST_P(DigitColors, DrawTheirDigitAloneAsTheReferenceDoes)
{
    display.Digits()->Items(2)->SetBrightColor(Green);
    display.Digits()->Items(3)->SetDimColor(Blue);
    for (const qreal ratio : { 1.0, 2.0 }) {
        const QImage picture = display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(picture == ReferencePicture(Engine(display), ratio).convertToFormat(QImage::Format_RGB32))
            << "ratio " << ratio;
        const TColorCount green = CountColor(display, picture, ratio, 2, Green);
        EXPECT_GT(green.Inside, 0) << "ratio " << ratio;
        EXPECT_EQ(green.Outside, 0) << "ratio " << ratio;
        const TColorCount blue = CountColor(display, picture, ratio, 3, Blue);
        EXPECT_GT(blue.Inside, 0) << "ratio " << ratio;
        EXPECT_EQ(blue.Outside, 0) << "ratio " << ratio;
    }
}

// clNone gives the digit the display's colours back, and the picture is the
// one it had before.
TEST_P(DigitColors, ClNoneGivesTheDisplaysBack)
{
    const QImage before = display.PaintPicture(1).copy();
    TQuorvelDigit &digit = *display.Digits()->Items(2);
    EXPECT_EQ(digit.BrightColor(), clNone);
    digit.SetBrightColor(Green);
    EXPECT_EQ(digit.BrightColor(), Green);
    EXPECT_FALSE(display.PaintPicture(1) == before);
    digit.SetBrightColor(clNone);
    EXPECT_TRUE(display.PaintPicture(1) == before);
}

// A colour written repaints its digit alone, as a value write does.
TEST_P(DigitColors, RepaintTheirDigitAlone)
{
    display.PaintPicture(1);
    const int passes = Internals(display).Counts().PartialPasses;
    display.Digits()->Items(4)->SetDimColor(Blue);
    display.PaintPicture(1);
    EXPECT_EQ(Internals(display).Counts().PartialPasses, passes + 1);
    const QRegion damage = Internals(display).Counts().LastDamage;
    for (int index = 0; index < DigitCount; ++index) {
        const QRect inner = CellRect(display, index).adjusted(4, 4, -4, -4);
        EXPECT_EQ(damage.intersects(inner), index == 4) << "digit " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(AALevels, DigitColors, ::testing::Values(1, 4),
    [](const auto &info) { return "AALevel" + std::to_string(info.param); });

// Property files keep each digit's colours, clNone among them.
TEST(DigitColorsInPropertyFiles, AreSavedAndLoaded)
{
    TQuorvel display;
    display.Digits()->Items(1)->SetBrightColor(Green);
    display.Digits()->Items(3)->SetDimColor(clBtnShadow);
    TQuorvel loaded;
    LoadQuorvel(loaded, SaveQuorvel(display));
    EXPECT_EQ(loaded.Digits()->Items(1)->BrightColor(), Green);
    EXPECT_EQ(loaded.Digits()->Items(1)->DimColor(), clNone);
    EXPECT_EQ(loaded.Digits()->Items(3)->DimColor(), clBtnShadow);
    EXPECT_EQ(loaded.Digits()->Items(0)->BrightColor(), clNone);

    LoadQuorvel(loaded, SaveQuorvel(TQuorvel()));
    EXPECT_EQ(loaded.Digits()->Items(1)->BrightColor(), clNone);
}

// A digit removed takes its colours with it; the digits after it keep theirs.
TEST(DigitColorsOfRemovedDigits, GoWithTheirDigit)
{
    TQuorvel display;
    display.Digits()->Items(1)->SetBrightColor(Green);
    display.Digits()->Items(2)->SetBrightColor(Blue);
    display.Digits()->Delete(1);
    EXPECT_EQ(display.Digits()->Items(1)->BrightColor(), Blue);
    display.SetDigitCount(2);
    display.SetDigitCount(4);
    EXPECT_EQ(display.Digits()->Items(2)->BrightColor(), clNone);
}

} // namespace
