// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvel;

namespace {

// Light, Button and Dark get three different colours, so a sampled frame pixel can be traced to
// one role. Setting a role without naming a colour group sets it for every group, so the expected
// colours hold whether the window is active or not.
QPalette DarkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x38));
    palette.setColor(QPalette::Light, QColor(0x60, 0x60, 0x70));
    palette.setColor(QPalette::Dark, QColor(0x10, 0x10, 0x14));
    return palette;
}

// The default frame: a raised outer bevel (light left, shadow right), then a
// border in the button colour, each 2 pixels wide.
struct TFrameColors
{
    QRgb OuterLeft;
    QRgb Border;
    QRgb OuterRight;
};

// Samples the middle row, clear of the corners where the top and bottom bevels meet the sides. x =
// 2 is the first pixel past the 2-pixel outer bevel, so it lies in the border.
TFrameColors FrameColors(TQuorvel &display)
{
    const QImage &picture = display.PaintPicture();
    const int middle = picture.height() / 2;
    return { picture.pixel(0, middle), picture.pixel(2, middle), picture.pixel(picture.width() - 1, middle) };
}

TEST(QuorvelPalette, SystemColorsComeFromTheWidgetsOwnPalette)
{
    QWidget window;
    auto *display = new TQuorvel(&window);
    // Set on the parent after the child exists, so the colours can reach the display only by
    // palette inheritance.
    window.setPalette(DarkPalette());
    const TFrameColors frame = FrameColors(*display);
    EXPECT_EQ(QColor(frame.OuterLeft), DarkPalette().color(QPalette::Light));
    EXPECT_EQ(QColor(frame.Border), DarkPalette().color(QPalette::Button));
    EXPECT_EQ(QColor(frame.OuterRight), DarkPalette().color(QPalette::Dark));
    // The application's palette is left to other widgets.
    EXPECT_NE(QApplication::palette().color(QPalette::Button), DarkPalette().color(QPalette::Button));
}

TEST(QuorvelPalette, PlainColorsIgnoreThePalette)
{
    TQuorvel display;
    // The border would be the Button colour, 0x303038, if the palette still decided it.
    display.SetBorderColor(clYellow);
    display.setPalette(DarkPalette());
    EXPECT_EQ(QColor(FrameColors(display).Border), QColor(Qt::yellow));
}

struct THostChangeCase
{
    const char *Name;
    std::function<void(QWidget &)> Change;
};

class QuorvelHostChanges : public ::testing::TestWithParam<THostChangeCase>
{
};

// A change of the host's look reaches the display as a repaint.
TEST_P(QuorvelHostChanges, Repaint)
{
    QWidget window;
    auto *display = new TQuorvel(&window);
    // Read after construction, so repaints asked for while the display was built do not count.
    const int before = Internals(*display).Counts().Repaints;
    GetParam().Change(window);
    EXPECT_GT(Internals(*display).Counts().Repaints, before);
}

INSTANTIATE_TEST_SUITE_P(Changes, QuorvelHostChanges,
    ::testing::Values(THostChangeCase { "Palette", [](QWidget &w) { w.setPalette(DarkPalette()); } },
        THostChangeCase { "StyleSheet", [](QWidget &w) { w.setStyleSheet(QStringLiteral("* { color: white; }")); } },
        THostChangeCase { "Style",
            [](QWidget &w) {
                // setStyle takes no ownership, so the style has to outlive the widget; a static
                // does.
                static QCommonStyle style;
                // A style set on a parent widget does not pass to its children, so this case sets
                // it on the display itself.
                w.findChild<TQuorvel *>()->setStyle(&style);
            } },
        THostChangeCase { "Disabled", [](QWidget &w) { w.setEnabled(false); } },
        THostChangeCase { "Font", [](QWidget &w) { w.setFont(QFont(QStringLiteral("Serif"), 20)); } }),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
