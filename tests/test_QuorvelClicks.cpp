// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quorvel;

namespace {

// A shown display that writes every event it raises into a log, in order:
// "d<i>" for a digit, "i<j>" for an indicator, "c" for the click.
class ClickLog : public ::testing::Test
{
protected:
    // Handlers run inside the simulated click, so log holds their true order. A digit or indicator
    // entry ends in a space and the click entry does not, which gives strings such as "d0 i0 c".
    ClickLog()
    {
        display.SetOnDigitClick([this](TQuorvel *sender, int digit) {
            EXPECT_EQ(sender, &display);
            log += "d" + std::to_string(digit) + " ";
        });
        display.SetOnIndicatorClick(
            [this](TQuorvel *, int indicator) { log += "i" + std::to_string(indicator) + " "; });
        QObject::connect(&display, &TQuorvel::clicked, [this] { log += "c"; });
        display.show();
    }

    // Clearing the log first makes the result cover this one click. QTest delivers press and
    // release before it returns, so the log is complete by then.
    std::string ClickAt(int x, int y)
    {
        log.clear();
        QTest::mouseClick(&display, Qt::LeftButton, {}, QPoint(x, y));
        return log;
    }

    // The number logged for an indicator is its index in the order of adding, not the slot given
    // as position.
    TLEDIndicator *AddIndicator(TIndicatorPlacement placement, int position)
    {
        TLEDIndicator *indicator = display.Indicators()->Add();
        indicator->SetPlacement(placement);
        indicator->SetPosition(position);
        return indicator;
    }

    TQuorvel display;
    std::string log;
};

// Log is the whole expected text, so an extra or misplaced event fails the case too.
struct TClickCase
{
    const char *Name;
    int X, Y;
    const char *Log;
};

// ClickLog already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class DefaultDigitClicks : public ClickLog, public ::testing::WithParamInterface<TClickCase>
{
};

// Cells of the default display: x 8..32, 34..58, 60..84, 86..110, y 8..42.
const TClickCase DefaultClicks[] = { { "PolaritySignIsDigitZero", 15, 20, "d0 c" }, { "LeftEdge", 8, 8, "d0 c" },
    { "RightEdge", 32, 42, "d0 c" }, { "BetweenCells", 33, 20, "c" }, { "LastCell", 110, 20, "d3 c" },
    { "AboveTheRow", 20, 7, "c" }, { "BelowTheRow", 20, 43, "c" }, { "LeftOfTheRow", 7, 20, "c" } };

// Both edges belong to a cell: x 32 still hits digit 0, x 33 hits none and x 34 starts digit 1.
TEST_P(DefaultDigitClicks, ReportsTheDigitsHit) { EXPECT_EQ(ClickAt(GetParam().X, GetParam().Y), GetParam().Log); }

// The cell keeps its size on sixteen segments, and so clicks hit the same
// digits.
TEST_P(DefaultDigitClicks, ReportsTheSameDigitsOnSixteenSegments)
{
    display.SetDigitKind(dk16Segment);
    EXPECT_EQ(ClickAt(GetParam().X, GetParam().Y), GetParam().Log);
}

INSTANTIATE_TEST_SUITE_P(Points, DefaultDigitClicks, ::testing::ValuesIn(DefaultClicks),
    [](const auto &info) { return std::string(info.param.Name); });

// Without spacing, one column is the right edge of digit 0 and the left edge of digit 1. Both
// edges count as inside, so one click reports both, lower index first.
TEST_F(ClickLog, SharedEdgesReportBothDigitsInOrder)
{
    display.SetSpacing(0);
    const int edge = display.Digits()->Items(0)->DigitRect.Right;
    ASSERT_EQ(display.Digits()->Items(1)->DigitRect.Left, edge);
    EXPECT_EQ(ClickAt(edge, 20), "d0 d1 c");
}

TEST_F(ClickLog, SlantShiftsTheTestedPoint)
{
    display.SetSlant(10); // SlantOffset 6 over a height of 34
    // Read after the slant is set, so the coordinates belong to the layout being clicked.
    const TRect cell = display.Digits()->Items(1)->DigitRect;
    ASSERT_EQ(Internals(display).Geometry().SlantOffset, 6);
    // At the top the drawing lies SlantOffset pixels left of the cell.
    EXPECT_EQ(ClickAt(cell.Left - 6, cell.Top), "d1 c");
    // One pixel further left, 27 + 6 gives 33, the gap between digits 0 and 1. On the bottom row
    // the shift is 0, so the next click needs no correction.
    EXPECT_EQ(ClickAt(cell.Left - 7, cell.Top), "c");
    EXPECT_EQ(ClickAt(cell.Left, cell.Bottom), "d1 c");
}

TEST_F(ClickLog, IndicatorSlotsExcludeTheirEdgesAndAllMatchesAreReported)
{
    display.TopIndicatorCell()->Count = 4;
    // The larger margin moves the digit row down. With the default layout these points could fall
    // in a digit cell and add a "d" entry.
    display.SetTopMargin(20);
    AddIndicator(ipTop, 1);
    AddIndicator(ipTop, 1);
    AddIndicator(ipTop, 2);
    const TRect slot = display.TopIndicatorCell()->IndicatorBounds(1);
    // Indicators 0 and 1 share slot 1 and are both reported; indicator 2 sits in slot 2 and is
    // not. Unlike a digit cell, a slot begins one pixel inside its bounds.
    EXPECT_EQ(ClickAt(slot.Left + 1, slot.Top + 1), "i0 i1 c");
    EXPECT_EQ(ClickAt(slot.Left, slot.Top + 5), "c");
    EXPECT_EQ(ClickAt(slot.Right, slot.Top + 5), "c");
    EXPECT_EQ(ClickAt(slot.Right - 1, slot.Bottom - 1), "i0 i1 c");
    EXPECT_EQ(ClickAt(slot.Left + 5, slot.Bottom), "c");
}

TEST_F(ClickLog, DigitsComeBeforeIndicators)
{
    TLEDIndicator *indicator = AddIndicator(ipTop, 0);
    display.TopIndicatorCell()->Count = 1;
    display.TopIndicatorCell()->TopMargin = 0;
    // The negative margin stretches the single slot down over the digit row, so that one point
    // lies in both a digit and an indicator.
    display.TopIndicatorCell()->BottomMargin = -40;
    ASSERT_EQ(indicator->Position(), 0);
    EXPECT_EQ(ClickAt(20, 20), "d0 i0 c");
}

TEST_F(ClickLog, IndicatorsAreTestedWithoutADigitHandler)
{
    // An empty function removes the digit callback; the indicator test must not depend on it.
    display.SetOnDigitClick({});
    display.SetTopMargin(20);
    AddIndicator(ipTop, 0);
    EXPECT_EQ(ClickAt(10, 12), "i0 c");
}

TEST_F(ClickLog, StripWithoutSlotsIsNeverHit)
{
    display.SetTopMargin(20);
    AddIndicator(ipTop, 0);
    // The indicator still exists and the same point hits it while the strip has a slot, so the
    // count of 0 alone makes the difference.
    display.TopIndicatorCell()->Count = 0;
    EXPECT_EQ(ClickAt(10, 12), "c");
}

TEST_F(ClickLog, LayoutWithoutHeightSkipsTheDigitTest)
{
    display.SetAutoLayout(false);
    display.SetGap(0);
    display.SetVertSegLength(0);
    ASSERT_EQ(display.DigitHeight(), 0);
    // The slant correction divides by the digit height, which is 0 here. Unless the digit test is
    // skipped, this click would divide by zero.
    display.SetSlant(20);
    EXPECT_EQ(ClickAt(10, 8), "c");
}

TEST_F(ClickLog, ClicksAreInControlPixelsAtEveryLevel)
{
    display.SetAALevel(3);
    // This is the right edge of the last cell at the default level, so a point scaled by the level
    // would miss it.
    EXPECT_EQ(ClickAt(110, 20), "d3 c");
}

TEST_F(ClickLog, SignalsAccompanyTheCallbacks)
{
    QSignalSpy digits(&display, &TQuorvel::digitClicked);
    QSignalSpy indicators(&display, &TQuorvel::indicatorClicked);
    display.SetTopMargin(20);
    AddIndicator(ipTop, 0);
    // With the row moved down, y 30 is inside digit 1 and y 12 is in the strip above. Each click
    // therefore raises just one of the two signals.
    ClickAt(40, 30);
    ClickAt(10, 12);
    ASSERT_EQ(digits.count(), 1);
    EXPECT_EQ(digits.at(0).at(0).toInt(), 1);
    ASSERT_EQ(indicators.count(), 1);
    EXPECT_EQ(indicators.at(0).at(0).toInt(), 0);
}

// The events are sent singly because a click needs a left press and a release inside the display.
// The log is not cleared in between, so a stray event from any step shows.
TEST_F(ClickLog, ReleaseOutsideOrWithoutPressIsNoClick)
{
    log.clear();
    QTest::mousePress(&display, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(&display, Qt::LeftButton, {}, QPoint(500, 20));
    QTest::mouseRelease(&display, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(&display, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(log, "");
}

// The slant correction: X' = X + ((Bottom - Y) * SlantOffset) div Height,
// truncated toward zero, for SlantOffset -10 and 10 over a height of 80.
TEST(SlantCorrection, TruncatesTowardZero)
{
    TQuorvel display;
    // The height comes to 128, which leaves room for the row from y 18 to y 98.
    display.resize(300, 100 + 8 + 20 - 8 + 8);
    display.SetAutoLayout(false);
    display.SetGap(0);
    display.SetVertSegLength(40); // DigitHeight 80 for the rectangle shape
    ASSERT_EQ(display.DigitHeight(), 80);
    display.SetTopMargin(12); // TopInset 18, so the row ends at y 98
    // Find a slant whose offset over 80 pixels is -10 and 10.
    for (int slant : { -7, 7 }) {
        display.SetSlant(slant);
        const int offset = Internals(display).Geometry().SlantOffset;
        ASSERT_EQ(std::abs(offset), 10);
        std::vector<int> reported;
        // The handler refers to a vector that lives for one pass of the loop. The next pass must
        // install its own handler before it clicks.
        display.SetOnDigitClick([&](TQuorvel *, int digit) { reported.push_back(digit); });
        const TRect &cell = display.Digits()->Items(1)->DigitRect;
        const int bottom = cell.Bottom;
        // 40 rows above the bottom shift by exactly offset / 2; 39 rows by
        // 39 * offset / 80, which truncates to 4 either way.
        display.show();
        for (int rows : { 40, 39 }) {
            // For 39 rows and offset -10, -390 / 80 gives -4, so the click at Left + 4 is
            // corrected to Left and hits. Rounding down would give -5, land on Left - 1 and miss.
            const int shift = rows * offset / 80;
            reported.clear();
            QTest::mouseClick(&display, Qt::LeftButton, {}, QPoint(cell.Left - shift, bottom - rows));
            EXPECT_EQ(reported, std::vector<int> { 1 }) << "slant " << slant << " rows " << rows;
            reported.clear();
            // One pixel further left is corrected to Left - 1, in the gap before digit 1, so
            // nothing may be reported.
            QTest::mouseClick(&display, Qt::LeftButton, {}, QPoint(cell.Left - shift - 1, bottom - rows));
            EXPECT_TRUE(reported.empty()) << "slant " << slant << " rows " << rows;
        }
        EXPECT_EQ(39 * offset / 80, offset > 0 ? 4 : -4);
    }
}

// ---- Blinking -------------------------------------------------------------

TEST(QuorvelBlink, PhasesFollowTheTicks)
{
    // The phase starts True and each tick flips it. Three ticks leave it False, so the later
    // return to True can come only from switching blinking off.
    TQuorvel display;
    display.SetBlinkSingle(true);
    EXPECT_TRUE(display.BlinkTimer()->isActive());
    EXPECT_TRUE(Internals(display).BlinkPhase());
    BlinkTick(display);
    EXPECT_FALSE(Internals(display).BlinkPhase());
    BlinkTick(display);
    EXPECT_TRUE(Internals(display).BlinkPhase());
    BlinkTick(display);
    display.SetBlinkSingle(true);
    EXPECT_FALSE(Internals(display).BlinkPhase()) << "writing True again does not reset the phase";
    display.SetBlinkSingle(false);
    EXPECT_TRUE(Internals(display).BlinkPhase());
    EXPECT_FALSE(display.BlinkTimer()->isActive());
}

TEST(QuorvelBlink, TickWhileNotBlinkingOnlyStopsTheTimer)
{
    TQuorvel display;
    // Started by hand, since blinking is off and would not start it. The tick must end the timer
    // without a repaint, and the phase reads False afterwards.
    display.BlinkTimer()->start();
    const int repaints = Internals(display).Counts().Repaints;
    BlinkTick(display);
    EXPECT_FALSE(display.BlinkTimer()->isActive());
    EXPECT_FALSE(Internals(display).BlinkPhase());
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
}

TEST(QuorvelBlink, DigitWithoutACellKeepsTheTimerRepainting)
{
    TQuorvel display;
    display.SetBlinkDigit(200);
    display.SetBlinkSingle(true);
    // Counted after blinking is switched on, so the difference of 2 comes from the two ticks
    // alone.
    const int repaints = Internals(display).Counts().Repaints;
    BlinkTick(display);
    BlinkTick(display);
    EXPECT_TRUE(display.BlinkTimer()->isActive());
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints + 2);
}

TEST(QuorvelBlink, MovingTheDigitKeepsThePhase)
{
    TQuorvel display;
    display.SetBlinkSingle(true);
    // One tick makes the phase False, so a restart caused by moving the digit would show as True.
    BlinkTick(display);
    display.SetBlinkDigit(3);
    EXPECT_FALSE(Internals(display).BlinkPhase());
    EXPECT_TRUE(display.BlinkTimer()->isActive());
}

} // namespace
