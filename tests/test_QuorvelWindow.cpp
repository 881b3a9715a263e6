// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// A display shown as a window of its own is bounded so that Qt's backing
// store of the window stays within the picture bound; as a child it keeps
// Qt's own size limits.

#include "QuorvelTestSupport.h"

#include <QApplication>
#include <QBackingStore>

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvel;

namespace {

constexpr int HugeSide = QWIDGETSIZE_MAX;

qint64 Area(QSize size) { return qint64(size.width()) * size.height(); }

// The pixels the window's backing store holds once the window has painted.
qint64 BackingStorePixels(TQuorvel &display)
{
    display.repaint();
    QApplication::processEvents();
    const qreal ratio = display.devicePixelRatioF();
    return qint64(Area(display.backingStore()->size()) * ratio * ratio);
}

struct TWindowCase
{
    const char *Name;
    // Shows the display as a window and asks it for a huge size.
    std::function<void(TQuorvel &, QWidget &host)> Grow;
};

const TWindowCase WindowCases[] = {
    { "ResizedWhileShown",
        [](TQuorvel &d, QWidget &) {
            d.show();
            d.resize(HugeSide, HugeSide);
        } },
    { "ResizedBeforeShown",
        [](TQuorvel &d, QWidget &) {
            d.resize(HugeSide, HugeSide);
            d.show();
        } },
    { "LongAndThin",
        [](TQuorvel &d, QWidget &) {
            d.show();
            d.resize(HugeSide, 100);
        } },
    { "TakenOutOfItsWindow",
        [](TQuorvel &d, QWidget &host) {
            d.setParent(&host);
            host.show();
            d.setParent(nullptr);
            d.show();
            d.resize(HugeSide, HugeSide);
        } },
    { "MaximumSizeAskedFor",
        [](TQuorvel &d, QWidget &) {
            d.setMaximumSize(HugeSide, HugeSide);
            d.show();
            d.resize(HugeSide, HugeSide);
        } },
};

void PrintTo(const TWindowCase &windowCase, std::ostream *out) { *out << windowCase.Name; }

class QuorvelWindow : public ::testing::TestWithParam<TWindowCase>
{
};

TEST_P(QuorvelWindow, BackingStoreStaysWithinThePictureBound)
{
    QWidget host;
    TQuorvel display;
    GetParam().Grow(display, host);

    ASSERT_TRUE(display.isWindow());
    EXPECT_LE(Area(display.size()), TQuorvel::MaxPicturePixels);
    EXPECT_LE(BackingStorePixels(display), TQuorvel::MaxPicturePixels);
    // The whole window is drawn, at the factor the bound allows.
    EXPECT_EQ(display.PictureSize(), display.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, QuorvelWindow, ::testing::ValuesIn(WindowCases),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(QuorvelWindowBound, AChildKeepsQtsSizeLimits)
{
    QWidget host;
    TQuorvel display(&host);
    host.show();
    display.resize(HugeSide, HugeSide);
    EXPECT_EQ(display.size(), QSize(HugeSide, HugeSide));
}

TEST(QuorvelWindowBound, IsLiftedWhenTheWindowBecomesAChild)
{
    QWidget host;
    TQuorvel display;
    display.show();
    display.resize(HugeSide, HugeSide);
    ASSERT_LT(display.width(), HugeSide);

    display.setParent(&host);
    host.show();
    display.show();
    display.resize(HugeSide, HugeSide);
    EXPECT_EQ(display.size(), QSize(HugeSide, HugeSide));
}

TEST(QuorvelWindowBound, KeepsAHostsSmallerMaximum)
{
    TQuorvel display;
    display.setMaximumSize(300, 200);
    display.show();
    display.resize(HugeSide, HugeSide);
    EXPECT_EQ(display.size(), QSize(300, 200));
}

} // namespace
