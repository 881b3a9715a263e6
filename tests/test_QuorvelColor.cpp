// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>

#include <QPalette>

#include <gtest/gtest.h>

using namespace Quorvel;

namespace {

// Checks how TColor converts to and from Qt's colours, and how a display handles both. The table
// of cases runs through one parameterised test, where each entry's colour has already become a
// TColor by the time the test compares its number. The later tests resolve colours against a
// palette, then send them through a display's setters and through its properties by name, ending
// with the colours it refuses.
struct TFromQtCase
{
    const char *Name;
    TColor Made;
    quint32 Expected;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const TFromQtCase &c, std::ostream *out) { *out << c.Name; }

class QuorvelColorFromQt : public ::testing::TestWithParam<TFromQtCase>
{
};

// What Qt calls a colour is the $00BBGGRR number a TColor holds.
TEST_P(QuorvelColorFromQt, KeepsBlueGreenRedBytes) { EXPECT_EQ(GetParam().Made.Value(), GetParam().Expected); }

// Red sits in the lowest byte: QColor(0x11, 0x22, 0x33) gives 0x00332211, and an alpha of 0x40
// leaves that number unchanged.
INSTANTIATE_TEST_SUITE_P(Colors, QuorvelColorFromQt,
    ::testing::Values(TFromQtCase { "GlobalRed", Qt::red, 0x000000FF },
        TFromQtCase { "GlobalDarkBlue", Qt::darkBlue, 0x00800000 },
        TFromQtCase { "Rgb", QColor(0x11, 0x22, 0x33), 0x00332211 },
        TFromQtCase { "AlphaDropped", QColor(0x11, 0x22, 0x33, 0x40), 0x00332211 },
        TFromQtCase { "Invalid", QColor(), clNone.Value() }, TFromQtCase { "Number", 0x00ABCDEF, 0x00ABCDEF }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelColor, StandsForTheRgbOrThePalettesColor)
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    EXPECT_EQ(TColor(0x00332211).ToQColor(palette), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(clBtnFace.ToQColor(palette), QColor(1, 2, 3));
    EXPECT_FALSE(clNone.ToQColor(palette).isValid());
    const QColor converted = clYellow;
    EXPECT_EQ(converted, QColor(Qt::yellow));
}

// The setters take Qt's colours; the property system gives and takes
// QColor, a system colour as it stands in the display's palette.
TEST(QuorvelColor, DisplayTakesQtColorsAndKeepsTColors)
{
    TQuorvel display;
    display.SetBrightColor(Qt::green);
    EXPECT_EQ(display.BrightColor(), TColor(0x0000FF00));
    display.SetDimColor(QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(display.DimColor(), TColor(0x00302010));

    QPalette palette;
    palette.setColor(QPalette::Button, QColor(9, 8, 7));
    display.setPalette(palette);
    // Nothing has written BevelColor yet, so this is the default, still symbolic after the palette
    // change.
    EXPECT_EQ(display.BevelColor(), clBtnFace);
    EXPECT_EQ(display.property("BevelColor").value<QColor>(), QColor(9, 8, 7));
    // Written back, the colour it reads as leaves the system colour.
    display.setProperty("BevelColor", QColor(9, 8, 7));
    EXPECT_EQ(display.BevelColor(), clBtnFace);
    // This variant holds a TColor, not the QColor that the property reads as.
    display.setProperty("BevelColor", QVariant::fromValue(clBlue));
    EXPECT_EQ(display.BevelColor(), clBlue);
}

TEST(QuorvelColor, DisplayRefusesNoColor)
{
    TQuorvel display;
    // The setter throws, while the same refusal through setProperty below arrives as a warning.
    EXPECT_THROW(display.SetBackColor(QColor()), ERangeError);
    EXPECT_EQ(display.BackColor(), clBlack);
    TWarnings warnings;
    // The list is reached statically, so it is emptied for the count below to cover this write
    // alone.
    TWarnings::Messages().clear();
    display.setProperty("BackColor", QColor(QStringLiteral("nonsense")));
    EXPECT_EQ(display.BackColor(), clBlack);
    ASSERT_EQ(TWarnings::Messages().size(), 1);
    EXPECT_EQ(TWarnings::Messages().first(), QStringLiteral("BackColor: an invalid colour cannot be shown"));
}

} // namespace
