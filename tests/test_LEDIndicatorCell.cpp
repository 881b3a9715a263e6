// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/Quorvel.h>

#include <gtest/gtest.h>

#include <climits>

using namespace Quorvel;

namespace {

// The demonstration's setting: 600 x 120, margins 5/20/40/5, default frame,
// top strip of seven slots, right strip of four.
class DemoStrips : public ::testing::Test
{
protected:
    // GoogleTest constructs the fixture anew for each test, so a test can change the display
    // without affecting the next one. The frame is left at its default, which takes 6 pixels on
    // each side in the rectangles below.
    DemoStrips()
    {
        display.resize(600, 120);
        display.SetLeftMargin(5);
        display.SetTopMargin(20);
        display.SetRightMargin(40);
        display.SetBottomMargin(5);
        display.TopIndicatorCell()->Count = 7;
    }
    TQuorvel display;
};

struct TStripCase
{
    const char *Name;
    // A pointer to the getter rather than to a cell, because the rows are built before there is a
    // display; the test calls it on its own fixture's display.
    TLEDIndicatorCell *(TQuorvel::*Strip)() const;
    bool Vertical;
    int Left, Top, Width, Height;
};

class DemoStripPlacement : public DemoStrips, public ::testing::WithParamInterface<TStripCase>
{
};

TEST_P(DemoStripPlacement, StripRectangle)
{
    const TStripCase &c = GetParam();
    const TLEDIndicatorCell &cell = *(display.*c.Strip)();
    EXPECT_EQ(cell.Vertical, c.Vertical);
    EXPECT_EQ(cell.CellLeft, c.Left);
    EXPECT_EQ(cell.CellTop, c.Top);
    EXPECT_EQ(cell.CellWidth, c.Width);
    EXPECT_EQ(cell.CellHeight, c.Height);
}

// Traced from 600 x 120 with 6 pixels of frame: the right strip starts at 600 - 6 - 40 = 554. The
// side strips lie between the top and bottom ones, so they start at 6 + 20 = 26 and are 120 - 12 -
// 20 - 5 = 83 high, while the top and bottom strips take the full 588.
INSTANTIATE_TEST_SUITE_P(Strips, DemoStripPlacement,
    ::testing::Values(TStripCase { "Top", &TQuorvel::TopIndicatorCell, false, 6, 6, 588, 20 },
        TStripCase { "Right", &TQuorvel::RightIndicatorCell, true, 554, 26, 40, 83 },
        TStripCase { "Bottom", &TQuorvel::BottomIndicatorCell, false, 6, 109, 588, 5 },
        TStripCase { "Left", &TQuorvel::LeftIndicatorCell, true, 6, 26, 5, 83 }),
    [](const auto &info) { return std::string(info.param.Name); });

struct TSlotCase
{
    const char *Name;
    TLEDIndicatorCell *(TQuorvel::*Strip)() const;
    // May lie outside 0 to Count - 1; the cell still works out a place for it.
    int Position;
    TRect Bounds;
};

class DemoSlots : public DemoStrips, public ::testing::WithParamInterface<TSlotCase>
{
};

TEST_P(DemoSlots, OriginAndBounds)
{
    const TSlotCase &c = GetParam();
    const TLEDIndicatorCell &cell = *(display.*c.Strip)();
    EXPECT_EQ(cell.IndicatorOrigin(c.Position), TPoint(c.Bounds.Left, c.Bounds.Top));
    EXPECT_EQ(cell.IndicatorBounds(c.Position), c.Bounds);
}

// Each strip keeps 2 pixels free on every side. A top slot is (588 - 4) / 7 = 83 wide with the
// remainder dropped, and a right slot (83 - 4) / 4 = 19 high, so slot 3 starts at 28 + 3 * 19 =
// 85. Position -1 simply goes one step back, to 8 - 83 = -75.
INSTANTIATE_TEST_SUITE_P(Slots, DemoSlots,
    ::testing::Values(TSlotCase { "TopFirst", &TQuorvel::TopIndicatorCell, 0, { 8, 8, 91, 24 } },
        TSlotCase { "TopLast", &TQuorvel::TopIndicatorCell, 6, { 8 + 83 * 6, 8, 8 + 83 * 7, 24 } },
        TSlotCase { "TopBeyondTheEnd", &TQuorvel::TopIndicatorCell, 7, { 589, 8, 672, 24 } },
        TSlotCase { "TopNegative", &TQuorvel::TopIndicatorCell, -1, { -75, 8, 8, 24 } },
        TSlotCase { "RightFirst", &TQuorvel::RightIndicatorCell, 0, { 556, 28, 592, 47 } },
        TSlotCase { "RightLast", &TQuorvel::RightIndicatorCell, 3, { 556, 85, 592, 104 } },
        TSlotCase { "RightBeyondTheEnd", &TQuorvel::RightIndicatorCell, 4, { 556, 104, 592, 123 } }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(DemoStrips, BevelsCountForStripsWhateverTheirStyle)
{
    display.SetBevelOuterStyle(bvNone);
    display.SetBevelInnerStyle(bvNone);
    display.SetBorderWidth(3);
    display.SetBorderWidth(2);
    // The frame shrinks to the border's 2 pixels, yet the strips still start at 6: the other 4 are
    // counted for the bevels even at bvNone. FrameWidth() therefore cannot stand in for a strip's
    // offset.
    EXPECT_EQ(display.FrameWidth(), 2);
    EXPECT_EQ(display.TopIndicatorCell()->CellLeft, 6);
    EXPECT_EQ(display.TopIndicatorCell()->CellTop, 6);
    EXPECT_EQ(display.BottomIndicatorCell()->CellTop, 109);
}

TEST_F(DemoStrips, StripFieldsNeitherLayOutNorRepaint)
{
    const int repaints = Internals(display).Counts().Repaints;
    const int layouts = Internals(display).LayoutCount();
    display.RightIndicatorCell()->Count = 2;
    display.RightIndicatorCell()->TopMargin = 9;
    EXPECT_EQ(Internals(display).Counts().Repaints, repaints);
    EXPECT_EQ(Internals(display).LayoutCount(), layouts);
    // The slot is worked out from the fields when it is asked for, so no layout is needed: the
    // step is 72 / 2 = 36 and slot 1 starts at 26 + 9 + 36 = 71.
    EXPECT_EQ(display.RightIndicatorCell()->IndicatorOrigin(1).y(), 26 + 9 + (83 - 9 - 2) / 2);
}

// The width works out at 600 less twice a frame of more than INT_MAX, far below INT_MIN, so it has
// to be limited rather than wrapped. The top strip's height stays 20 because it is the top margin
// and does not depend on the frame.
TEST_F(DemoStrips, HugeFrameClampsTheStripsToTheIntRange)
{
    display.SetBorderWidth(INT_MAX);
    const TLEDIndicatorCell &top = *display.TopIndicatorCell();
    EXPECT_EQ(top.CellLeft, INT_MAX);
    EXPECT_EQ(top.CellTop, INT_MAX);
    EXPECT_EQ(top.CellWidth, INT_MIN);
    EXPECT_EQ(top.CellHeight, 20);
    EXPECT_EQ(display.LeftIndicatorCell()->CellHeight, INT_MIN);
}

struct TFarSlotCase
{
    const char *Name;
    bool Vertical;
    // The strip's length along its slots, and both margins along them.
    int Length;
    int Margin;
    int Position;
    TRect Bounds;
};

class FarSlots : public ::testing::TestWithParam<TFarSlotCase>
{
};

// A strip at (0, 0), 20 pixels across with no margins across, one slot.
TEST_P(FarSlots, ClampToTheIntRange)
{
    const TFarSlotCase &c = GetParam();
    TLEDIndicatorCell cell;
    cell.Vertical = c.Vertical;
    cell.Count = 1;
    cell.LeftMargin = cell.RightMargin = c.Vertical ? 0 : c.Margin;
    cell.TopMargin = cell.BottomMargin = c.Vertical ? c.Margin : 0;
    cell.CellWidth = c.Vertical ? 20 : c.Length;
    cell.CellHeight = c.Vertical ? c.Length : 20;
    EXPECT_EQ(cell.IndicatorOrigin(c.Position), TPoint(c.Bounds.Left, c.Bounds.Top));
    EXPECT_EQ(cell.IndicatorBounds(c.Position), c.Bounds);
}

// Step, origin and end are each limited in turn. With both margins at INT_MIN the step exceeds the
// range and becomes INT_MAX, so slot 0 ends at INT_MIN + INT_MAX = -1, which is where slot 1
// starts. In "FarRight" origin and end both stop at INT_MAX, which leaves a slot without width.
INSTANTIATE_TEST_SUITE_P(Positions, FarSlots,
    ::testing::Values(TFarSlotCase { "FarRight", false, 100, 0, INT_MAX, { INT_MAX, 0, INT_MAX, 20 } },
        TFarSlotCase { "FarLeft", false, 100, 0, INT_MIN, { INT_MIN, 0, INT_MIN + 100, 20 } },
        TFarSlotCase { "MarginsBeyondTheRange", true, INT_MAX, INT_MIN, 0, { 0, INT_MIN, 20, -1 } },
        TFarSlotCase { "SecondSlotOfAHugeStrip", true, INT_MAX, INT_MIN, 1, { 0, -1, 20, INT_MAX - 1 } }),
    [](const auto &info) { return std::string(info.param.Name); });

// A count of zero or less must not reach the division by Count. The step is 0 instead, so even
// slot 3 starts and ends at the same x.
TEST(IndicatorCellWithoutSlots, HasNoStepAndNoArea)
{
    for (int count : { 0, -3 }) {
        SCOPED_TRACE(count);
        TLEDIndicatorCell cell;
        cell.Vertical = false;
        cell.CellWidth = 100;
        cell.CellHeight = 20;
        cell.Count = count;
        EXPECT_FALSE(cell.HasSlots());
        const TRect bounds = cell.IndicatorBounds(3);
        EXPECT_EQ(bounds.Left, bounds.Right);
    }
}

} // namespace
