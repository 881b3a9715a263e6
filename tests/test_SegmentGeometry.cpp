// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DigitKind.h"
#include "SegmentGeometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <vector>

using namespace Quorvel;

void PrintTo(const QPoint &point, std::ostream *os) { *os << "(" << point.x() << ", " << point.y() << ")"; }

namespace {

// The stock control: 120 x 50 pixels, every inset 8, four digits.
TGeometryInput DefaultInput(TSegmentShape shape = ssRectangle)
{
    TGeometryInput input;
    input.Width = 120;
    input.Height = 50;
    input.LeftInset = 8;
    input.TopInset = 8;
    input.RightInset = 8;
    input.BottomInset = 8;
    input.DigitCount = 4;
    input.SegWidth = 4;
    input.Gap = 2;
    input.Spacing = 2;
    input.Shape = shape;
    return input;
}

TGeometryState BuildOnce(const TGeometryInput &input)
{
    TGeometryState state;
    EXPECT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Built);
    return state;
}

TPolygon Quad(TPoint p1, TPoint p2, TPoint p3, TPoint p4) { return { p1, p2, p3, p4, p4, p4 }; }

// A rectangular part by its extent, corners in the stored order.
TPolygon Box(int x1, int x2, int y1, int y2) { return Quad({ x1, y1 }, { x1, y2 }, { x2, y2 }, { x2, y1 }); }

// The decimal point and colon boxes are the same in every shape at the
// default size.
void SetDefaultDots(TGeometryStore &store)
{
    store.DecimalDot = { TPoint(25, 30), TPoint(29, 34) };
    store.ColonDots = { { { TPoint(25, 6), TPoint(29, 10) }, { TPoint(25, 23), TPoint(29, 27) } } };
}

void SetBevelledSign(TGeometryStore &store)
{
    store.PlusArms = { {
        { { { 0, 9 }, { 2, 11 }, { 7, 11 }, { 9, 9 }, { 7, 7 }, { 2, 7 } } },
        { { { 13, 9 }, { 15, 11 }, { 20, 11 }, { 22, 9 }, { 20, 7 }, { 15, 7 } } },
        { { { 11, 0 }, { 9, 2 }, { 9, 6 }, { 11, 8 }, { 13, 6 }, { 13, 2 } } },
        { { { 11, 10 }, { 9, 12 }, { 9, 16 }, { 11, 18 }, { 13, 16 }, { 13, 12 } } },
    } };
    store.MinusBar = { { { 0, 26 }, { 2, 28 }, { 20, 28 }, { 22, 26 }, { 20, 24 }, { 2, 24 } } };
}

TGeometryStore RectangleDefaultStore()
{
    TGeometryStore store;
    store.SegmentPolygons = {
        Quad({ 6, 0 }, { 6, 4 }, { 16, 4 }, { 16, 0 }),
        Quad({ 18, 2 }, { 18, 15 }, { 22, 15 }, { 22, 2 }),
        Quad({ 18, 19 }, { 18, 32 }, { 22, 32 }, { 22, 19 }),
        Quad({ 6, 30 }, { 6, 34 }, { 16, 34 }, { 16, 30 }),
        Quad({ 0, 19 }, { 0, 32 }, { 4, 32 }, { 4, 19 }),
        Quad({ 0, 2 }, { 0, 15 }, { 4, 15 }, { 4, 2 }),
        Quad({ 6, 15 }, { 6, 19 }, { 16, 19 }, { 16, 15 }),
    };
    SetDefaultDots(store);
    store.PlusArms = { Box(0, 7, 7, 11), Box(15, 22, 7, 11), Box(9, 13, 0, 8), Box(9, 13, 10, 18) };
    store.MinusBar = Box(0, 22, 24, 28);
    return store;
}

TGeometryStore EdgeDefaultStore()
{
    TGeometryStore store;
    store.SegmentPolygons = {
        Quad({ 2, 0 }, { 6, 4 }, { 16, 4 }, { 20, 0 }),
        Quad({ 18, 6 }, { 18, 11 }, { 22, 15 }, { 22, 2 }),
        Quad({ 18, 23 }, { 18, 28 }, { 22, 32 }, { 22, 19 }),
        Quad({ 6, 30 }, { 2, 34 }, { 20, 34 }, { 16, 30 }),
        Quad({ 0, 19 }, { 0, 32 }, { 4, 28 }, { 4, 23 }),
        Quad({ 0, 2 }, { 0, 15 }, { 4, 11 }, { 4, 6 }),
        TPolygon { { { 2, 17 }, { 6, 19 }, { 16, 19 }, { 20, 17 }, { 16, 15 }, { 6, 15 } } },
    };
    SetDefaultDots(store);
    SetBevelledSign(store);
    return store;
}

TGeometryStore DoubleEdgeDefaultStore()
{
    TGeometryStore store;
    store.SegmentPolygons = { {
        { { { 4, 2 }, { 6, 4 }, { 16, 4 }, { 18, 2 }, { 16, 0 }, { 6, 0 } } },
        { { { 20, 4 }, { 18, 6 }, { 18, 13 }, { 20, 15 }, { 22, 13 }, { 22, 6 } } },
        { { { 20, 19 }, { 18, 21 }, { 18, 28 }, { 20, 30 }, { 22, 28 }, { 22, 21 } } },
        { { { 4, 32 }, { 6, 34 }, { 16, 34 }, { 18, 32 }, { 16, 30 }, { 6, 30 } } },
        { { { 2, 19 }, { 0, 21 }, { 0, 28 }, { 2, 30 }, { 4, 28 }, { 4, 21 } } },
        { { { 2, 4 }, { 0, 6 }, { 0, 13 }, { 2, 15 }, { 4, 13 }, { 4, 6 } } },
        { { { 4, 17 }, { 6, 19 }, { 16, 19 }, { 18, 17 }, { 16, 15 }, { 6, 15 } } },
    } };
    SetDefaultDots(store);
    SetBevelledSign(store);
    return store;
}

constexpr std::array<const char *, MaxFlagCount> FlagNames { "A", "B", "C", "D", "E", "F", "G", "decimal point",
    "colon", "G2", "H", "I", "J", "K", "L", "M", "A2", "D2" };

void ExpectStore(const TGeometryStore &actual, const TGeometryStore &expected)
{
    for (int i = 0; i < MaxFlagCount; ++i)
        EXPECT_EQ(actual.SegmentPolygons[i], expected.SegmentPolygons[i]) << "segment " << FlagNames[i];
    EXPECT_EQ(actual.DecimalDot, expected.DecimalDot) << "decimal point";
    EXPECT_EQ(actual.ColonDots[0], expected.ColonDots[0]) << "upper colon dot";
    EXPECT_EQ(actual.ColonDots[1], expected.ColonDots[1]) << "lower colon dot";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(actual.PlusArms[i], expected.PlusArms[i]) << "plus arm " << i + 1;
    EXPECT_EQ(actual.MinusBar, expected.MinusBar) << "minus bar";
}

// The points a slant moves: those of the kind's segments, the sign and the dots.
std::vector<TPoint> AllPoints(const TGeometryStore &store, TDigitKind kind = dk7Segment)
{
    std::vector<TPoint> points;
    const auto add = [&](const auto &list) { points.insert(points.end(), list.begin(), list.end()); };
    for (const int flag : SegmentsOf(kind))
        add(store.SegmentPolygons[flag]);
    for (const TPolygon &polygon : store.PlusArms)
        add(polygon);
    add(store.MinusBar);
    add(store.DecimalDot);
    for (const TDotBox &box : store.ColonDots)
        add(box);
    return points;
}

struct DefaultCase
{
    const char *Name;
    TSegmentShape Shape;
    int HorzLength;
    int VertLength;
    TGeometryStore (*Store)();
};

class DefaultGeometry : public testing::TestWithParam<DefaultCase>
{
};

TEST_P(DefaultGeometry, MatchesEveryVertex)
{
    const DefaultCase &c = GetParam();
    const TGeometryState state = BuildOnce(DefaultInput(c.Shape));
    EXPECT_EQ(state.DigitHeight, 34);
    EXPECT_EQ(state.DigitWidth, 24);
    EXPECT_EQ(state.HorzLength, c.HorzLength);
    EXPECT_EQ(state.VertLength, c.VertLength);
    EXPECT_EQ(state.SlantOffset, 0);
    EXPECT_EQ(HorzSegLengthFromStored(c.Shape, state.HorzLength, 4), 18);
    EXPECT_EQ(VertSegLengthFromStored(c.Shape, state.VertLength, 4), 13);
    ExpectStore(state.Store, c.Store());
}

// Turning automatic layout off keeps the lengths, so the manual build must
// reproduce the automatic one exactly.
TEST_P(DefaultGeometry, ManualBuildFromSameLengthsMatches)
{
    const TGeometryInput automatic = DefaultInput(GetParam().Shape);
    const TGeometryState expected = BuildOnce(automatic);
    TGeometryInput manual = automatic;
    manual.AutoLayout = false;
    manual.Width = 1; // the control's size no longer matters
    manual.Height = 1;
    TGeometryState state = expected;
    state.Store = {};
    const TBuildResult result = BuildGeometry(manual, state);
    EXPECT_EQ(result.Outcome, TBuildResult::Built);
    EXPECT_TRUE(state == expected);
    ExpectStore(state.Store, expected.Store);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DefaultGeometry,
    testing::Values(DefaultCase { "Rectangle", ssRectangle, 10, 13, RectangleDefaultStore },
        DefaultCase { "Edge", ssEdge, 18, 13, EdgeDefaultStore },
        DefaultCase { "DoubleEdge", ssDoubleEdge, 14, 11, DoubleEdgeDefaultStore }),
    [](const auto &info) { return std::string(info.param.Name); });

// One size request a build made before it could finish.
struct Request
{
    TBuildResult::TOutcome Outcome;
    int Width;
    int Height;
    friend bool operator==(const Request &, const Request &) = default;
};

void PrintTo(const Request &request, std::ostream *os)
{
    *os << (request.Outcome == TBuildResult::GrowWidth ? "width " : "height ") << request.Width << " x "
        << request.Height;
}

// Builds, takes the size the build asks for, and builds again, as the
// control's resize handling does, until a build finishes.
std::vector<Request> Settle(TGeometryInput &input, TGeometryState &state)
{
    std::vector<Request> requests;
    for (int build = 0; build < 10; ++build) {
        const TBuildResult result = BuildGeometry(input, state);
        if (result.Outcome == TBuildResult::Built)
            return requests;
        requests.push_back({ result.Outcome, result.NewWidth, result.NewHeight });
        input.Width = result.NewWidth;
        input.Height = result.NewHeight;
    }
    ADD_FAILURE() << "the layout never settled";
    return requests;
}

struct GrowthCase
{
    const char *Name;
    TSegmentShape Shape;
    int Height;
    bool ShowDecimal;
    std::vector<Request> Requests;
    int DigitWidth;
    int DigitHeight;
    int HorzLength;
    int VertLength;
};

class AutoLayoutGrowth : public testing::TestWithParam<GrowthCase>
{
};

TEST_P(AutoLayoutGrowth, GrowsUntilTheLeastLengthsFit)
{
    const GrowthCase &c = GetParam();
    TGeometryInput input = DefaultInput(c.Shape);
    input.Height = c.Height;
    input.ShowDecimal = c.ShowDecimal;
    TGeometryState state;
    EXPECT_EQ(Settle(input, state), c.Requests);
    EXPECT_EQ(state.DigitWidth, c.DigitWidth);
    EXPECT_EQ(state.DigitHeight, c.DigitHeight);
    EXPECT_EQ(state.HorzLength, c.HorzLength);
    EXPECT_EQ(state.VertLength, c.VertLength);
    // The finished build is the one a control of the final size gets at once.
    EXPECT_TRUE(state == BuildOnce(input));
}

constexpr auto GrowW = TBuildResult::GrowWidth;
constexpr auto GrowH = TBuildResult::GrowHeight;

INSTANTIATE_TEST_SUITE_P(Cases, AutoLayoutGrowth,
    testing::Values(GrowthCase { "RectangleDecimal", ssRectangle, 50, true, { { GrowW, 121, 50 }, { GrowW, 122, 50 } },
                        25, 34, 5, 13 },
        GrowthCase { "EdgeDecimal", ssEdge, 50, true, { { GrowW, 121, 50 }, { GrowW, 122, 50 } }, 25, 34, 13, 13 },
        GrowthCase {
            "DoubleEdgeDecimal", ssDoubleEdge, 50, true, { { GrowW, 121, 50 }, { GrowW, 122, 50 } }, 25, 34, 9, 11 },
        GrowthCase { "RectangleLow", ssRectangle, 30, false, { { GrowH, 120, 34 } }, 24, 18, 10, 5 },
        GrowthCase { "EdgeLow", ssEdge, 30, false, { { GrowH, 120, 34 } }, 24, 18, 18, 5 },
        GrowthCase { "DoubleEdgeLow", ssDoubleEdge, 30, false, { { GrowH, 120, 46 } }, 24, 30, 14, 9 }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(AutoLayoutStop, TooLowKeepsAllButTheNewDigitHeight)
{
    TGeometryInput input = DefaultInput();
    input.Slant = 10;
    const TGeometryState before = BuildOnce(input);
    ASSERT_NE(before.SlantOffset, 0);

    input.Height = 30;
    TGeometryState state = before;
    const TBuildResult result = BuildGeometry(input, state);
    EXPECT_EQ(result.Outcome, TBuildResult::GrowHeight);
    EXPECT_EQ(result.NewWidth, 120);
    EXPECT_EQ(result.NewHeight, 34);
    EXPECT_EQ(state.DigitHeight, 14);
    EXPECT_EQ(state.SlantOffset, 0);
    EXPECT_EQ(state.DigitWidth, before.DigitWidth);
    EXPECT_EQ(state.HorzLength, before.HorzLength);
    EXPECT_EQ(state.VertLength, before.VertLength);
    EXPECT_TRUE(state.Store == before.Store);
}

TEST(AutoLayoutStop, TooNarrowKeepsOnlyTheOldHorzLengthAndStore)
{
    TGeometryInput input = DefaultInput();
    input.Height = 60;
    const TGeometryState before = BuildOnce(input);
    ASSERT_EQ(before.VertLength, 18);

    input.Height = 50;
    input.ShowDecimal = true;
    input.Slant = 10;
    TGeometryState state = before;
    const TBuildResult result = BuildGeometry(input, state);
    // H = 23 - 8 - 4 - 2 - 6 = 3, two short of the least 5.
    EXPECT_EQ(result.Outcome, TBuildResult::GrowWidth);
    EXPECT_EQ(result.NewWidth, 122);
    EXPECT_EQ(result.NewHeight, 50);
    EXPECT_EQ(state.DigitHeight, 34);
    EXPECT_EQ(state.VertLength, 13);
    EXPECT_EQ(state.SlantOffset, 6);
    EXPECT_EQ(state.DigitWidth, 23);
    EXPECT_EQ(state.HorzLength, before.HorzLength);
    EXPECT_TRUE(state.Store == before.Store);
}

struct SkipCase
{
    const char *Name;
    int Width;
    int Height;
    int DigitCount;
    bool AutoLayout;
};

class ZeroSize : public testing::TestWithParam<SkipCase>
{
};

TEST_P(ZeroSize, SkipsAndChangesNothing)
{
    TGeometryInput input = DefaultInput();
    input.Slant = 10;
    const TGeometryState before = BuildOnce(input);
    input.Width = GetParam().Width;
    input.Height = GetParam().Height;
    input.DigitCount = GetParam().DigitCount;
    input.Slant = 0;
    input.AutoLayout = GetParam().AutoLayout;
    TGeometryState state = before;
    EXPECT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Skipped);
    EXPECT_TRUE(state == before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroSize,
    testing::Values(SkipCase { "Width", 0, 50, 4, true }, SkipCase { "Height", 120, 0, 4, true },
        SkipCase { "DigitCount", 120, 50, 0, true }, SkipCase { "ManualWidth", 0, 50, 4, false }),
    [](const auto &info) { return std::string(info.param.Name); });

struct SlantCase
{
    const char *Name;
    int Slant;
    int SlantOffset;
    std::array<TPoint, 4> A;
    std::array<TPoint, 4> D;
    TDotBox Decimal;
};

class SlantedRectangle : public testing::TestWithParam<SlantCase>
{
};

TEST_P(SlantedRectangle, ShearsSegmentsAndDots)
{
    const SlantCase &c = GetParam();
    TGeometryInput input = DefaultInput();
    input.Slant = c.Slant;
    const TGeometryState state = BuildOnce(input);
    EXPECT_EQ(state.SlantOffset, c.SlantOffset);
    // The slant's width is taken once from the room shared by all digits.
    EXPECT_EQ(state.DigitWidth, 23);
    EXPECT_EQ(state.HorzLength, 9);
    EXPECT_EQ(state.Store.SegmentPolygons[0], Quad(c.A[0], c.A[1], c.A[2], c.A[3]));
    EXPECT_EQ(state.Store.SegmentPolygons[3], Quad(c.D[0], c.D[1], c.D[2], c.D[3]));
    EXPECT_EQ(state.Store.DecimalDot, c.Decimal);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlantedRectangle,
    testing::Values(SlantCase { "Plus10", 10, 6, { { { 6, 0 }, { 7, 4 }, { 16, 4 }, { 15, 0 } } },
                        { { { 11, 30 }, { 12, 34 }, { 21, 34 }, { 20, 30 } } }, { { { 29, 30 }, { 34, 34 } } } },
        SlantCase { "Minus10", -10, -6, { { { 12, 0 }, { 11, 4 }, { 20, 4 }, { 21, 0 } } },
            { { { 7, 30 }, { 6, 34 }, { 15, 34 }, { 16, 30 } } }, { { { 25, 30 }, { 28, 34 } } } }),
    [](const auto &info) { return std::string(info.param.Name); });

struct ShearCase
{
    const char *Name;
    TSegmentShape Shape;
    int Slant;
};

class ShearAll : public testing::TestWithParam<ShearCase>
{
};

// Every stored point, repeated ones and the sign's included, leans with the
// digit; a negative slant moves the whole digit right by the offset.
TEST_P(ShearAll, MovesEveryPointByItsOwnRoundedShift)
{
    const ShearCase &c = GetParam();
    TGeometryInput input = DefaultInput(c.Shape);
    const TGeometryState upright = BuildOnce(input);
    input.AutoLayout = false;
    input.Slant = c.Slant;
    TGeometryState slanted = upright;
    ASSERT_EQ(BuildGeometry(input, slanted).Outcome, TBuildResult::Built);
    ASSERT_NE(slanted.SlantOffset, 0);

    const std::vector<TPoint> before = AllPoints(upright.Store);
    const std::vector<TPoint> after = AllPoints(slanted.Store);
    const int shift = c.Slant < 0 ? -slanted.SlantOffset : 0;
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const TPoint expected = SlantPoint(before[i], c.Slant) + TPoint(shift, 0);
        EXPECT_EQ(after[i], expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ShearAll,
    testing::Values(ShearCase { "RectanglePlus45", ssRectangle, 45 }, ShearCase { "EdgeMinus10", ssEdge, -10 },
        ShearCase { "DoubleEdgeMinus90", ssDoubleEdge, -90 }, ShearCase { "DoubleEdgePlus30", ssDoubleEdge, 30 }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(Slant, BackToZeroUprightsEveryShape)
{
    for (const TSegmentShape shape : { ssRectangle, ssEdge, ssDoubleEdge }) {
        SCOPED_TRACE(int(shape));
        TGeometryInput input = DefaultInput(shape);
        const TGeometryState upright = BuildOnce(input);
        input.Slant = -10;
        TGeometryState state = BuildOnce(input);
        input.Slant = 0;
        ASSERT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Built);
        EXPECT_EQ(state.SlantOffset, 0);
        EXPECT_TRUE(state == upright);
    }
}

TEST(Slant, PointShiftRoundsEachPointOnItsOwn)
{
    EXPECT_EQ(SlantPoint({ 6, 4 }, 10), TPoint(7, 4));
    EXPECT_EQ(SlantPoint({ 28, 34 }, -10), TPoint(22, 34));
    EXPECT_EQ(SlantPoint({ 5, 0 }, 90), TPoint(5, 0));
    EXPECT_EQ(SlantPoint({ 5, 7 }, 0), TPoint(5, 7));
}

// sin 30 degrees comes out a hair below one half in doubles, so the exact
// halves at +-30 round toward zero.
TEST(Slant, ThirtyDegreeHalvesRoundTowardZero)
{
    EXPECT_EQ(SlantPoint({ 0, 3 }, 30), TPoint(1, 3));
    EXPECT_EQ(SlantPoint({ 0, 3 }, -30), TPoint(-1, 3));
    TGeometryInput input = DefaultInput();
    input.Height = 51; // digit height 35
    input.Slant = 30;
    EXPECT_EQ(BuildOnce(input).SlantOffset, 17);
    input.Slant = -30;
    EXPECT_EQ(BuildOnce(input).SlantOffset, -17);
}

TEST(Slant, FoldsThroughTheSine)
{
    const struct
    {
        int Written;
        int Folded;
    } cases[] = { { 100, 80 }, { 200, -20 }, { 270, -90 }, { -100, -80 }, { 360, 0 }, { 45, 45 }, { 180, 0 },
        { 90, 90 }, { -90, -90 }, { 0, 0 }, { -45, -45 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Written);
        EXPECT_EQ(FoldSlant(c.Written), c.Folded);
    }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct
    {
        double Value;
        int Rounded;
    } cases[] = { { 0.5, 0 }, { 1.5, 2 }, { 2.5, 2 }, { -0.5, 0 }, { -2.5, -2 }, { 2.49, 2 }, { -2.51, -3 }, { 3.5, 4 },
        { 1e12, INT_MAX }, { -1e12, INT_MIN } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(RoundHalfEven(c.Value), c.Rounded);
    }
}

struct ManualCase
{
    const char *Name;
    TSegmentShape Shape;
    int HorzLength;
    int VertLength;
    bool ShowDecimal;
    bool ShowColon;
    int DigitWidth;
    int DigitHeight;
};

class ManualSizing : public testing::TestWithParam<ManualCase>
{
};

TEST_P(ManualSizing, CellFollowsTheStoredLengthsNotTheControl)
{
    const ManualCase &c = GetParam();
    TGeometryInput input = DefaultInput(c.Shape);
    input.AutoLayout = false;
    input.Width = 5;
    input.Height = 5;
    input.ShowDecimal = c.ShowDecimal;
    input.ShowColon = c.ShowColon;
    TGeometryState state;
    state.HorzLength = c.HorzLength;
    state.VertLength = c.VertLength;
    EXPECT_EQ(CalcDigitWidth(input, state), c.DigitWidth);
    EXPECT_EQ(CalcDigitHeight(input, state), c.DigitHeight);
    const TBuildResult result = BuildGeometry(input, state);
    EXPECT_EQ(result.Outcome, TBuildResult::Built);
    EXPECT_EQ(state.DigitWidth, c.DigitWidth);
    EXPECT_EQ(state.DigitHeight, c.DigitHeight);
    EXPECT_EQ(state.HorzLength, c.HorzLength);
    EXPECT_EQ(state.VertLength, c.VertLength);
}

INSTANTIATE_TEST_SUITE_P(Cases, ManualSizing,
    testing::Values(ManualCase { "Rectangle", ssRectangle, 12, 13, false, false, 26, 34 },
        ManualCase { "RectangleColon", ssRectangle, 12, 13, false, true, 32, 34 },
        ManualCase { "Edge", ssEdge, 18, 13, false, false, 24, 34 },
        ManualCase { "EdgeDecimal", ssEdge, 18, 13, true, false, 30, 34 },
        ManualCase { "DoubleEdge", ssDoubleEdge, 14, 11, false, false, 24, 34 },
        ManualCase { "DoubleEdgeBoth", ssDoubleEdge, 14, 11, true, true, 30, 34 }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST(PublishedLengths, ConvertBothWays)
{
    const struct
    {
        TSegmentShape Shape;
        int SegWidth;
        int Published;
        int Stored;
    } horz[] = { { ssRectangle, 4, 20, 12 }, { ssRectangle, 4, 18, 10 }, { ssEdge, 4, 18, 18 },
        { ssDoubleEdge, 4, 18, 14 }, { ssDoubleEdge, 5, 15, 10 } },
      vert[] = { { ssRectangle, 4, 13, 13 }, { ssEdge, 4, 13, 13 }, { ssDoubleEdge, 4, 13, 11 },
          { ssDoubleEdge, 5, 12, 10 } };
    for (const auto &c : horz) {
        SCOPED_TRACE(testing::Message() << "horizontal, shape " << int(c.Shape) << ", W " << c.SegWidth);
        EXPECT_EQ(StoredHorzLength(c.Shape, c.Published, c.SegWidth), c.Stored);
        EXPECT_EQ(HorzSegLengthFromStored(c.Shape, c.Stored, c.SegWidth), c.Published);
    }
    for (const auto &c : vert) {
        SCOPED_TRACE(testing::Message() << "vertical, shape " << int(c.Shape) << ", W " << c.SegWidth);
        EXPECT_EQ(StoredVertLength(c.Shape, c.Published, c.SegWidth), c.Stored);
        EXPECT_EQ(VertSegLengthFromStored(c.Shape, c.Stored, c.SegWidth), c.Published);
    }
    // The pointed shape's reader divides a negative length toward zero.
    EXPECT_EQ(VertSegLengthFromStored(ssDoubleEdge, -5, 5), -2);
}

TEST(PublishedLengths, ShapeChangeKeepsTheHorizontalLength)
{
    const struct
    {
        TSegmentShape From;
        TSegmentShape To;
        int SegWidth;
        int Horz, Vert;
        int NewHorz, NewVert;
    } cases[] = {
        { ssRectangle, ssEdge, 4, 10, 13, 18, 13 },
        { ssRectangle, ssDoubleEdge, 4, 10, 13, 14, 11 },
        { ssEdge, ssRectangle, 4, 18, 13, 10, 13 },
        { ssEdge, ssDoubleEdge, 4, 18, 13, 14, 11 },
        { ssDoubleEdge, ssRectangle, 4, 14, 11, 10, 13 },
        { ssDoubleEdge, ssEdge, 4, 14, 11, 18, 13 },
        // An odd width loses one published pixel of V on the way in, not out.
        { ssRectangle, ssDoubleEdge, 5, 10, 13, 15, 10 },
        { ssDoubleEdge, ssRectangle, 5, 15, 10, 10, 12 },
        { ssEdge, ssEdge, 4, 7, 9, 7, 9 },
        { ssDoubleEdge, ssDoubleEdge, 5, 15, 10, 15, 10 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.From) << " -> " << int(c.To) << ", W " << c.SegWidth);
        int horz = c.Horz;
        int vert = c.Vert;
        ConvertStoredLengths(c.From, c.To, c.SegWidth, horz, vert);
        EXPECT_EQ(horz, c.NewHorz);
        EXPECT_EQ(vert, c.NewVert);
        EXPECT_EQ(HorzSegLengthFromStored(c.To, horz, c.SegWidth), HorzSegLengthFromStored(c.From, c.Horz, c.SegWidth));
    }
}

TEST(DoubleEdge, OddSegWidthDrawsThinnerSegmentsButFullDots)
{
    TGeometryInput input = DefaultInput(ssDoubleEdge);
    input.SegWidth = 5;
    const TGeometryState state = BuildOnce(input);
    EXPECT_EQ(state.VertLength, 10);
    EXPECT_EQ(state.HorzLength, 13);
    const TPolygon &a = state.Store.SegmentPolygons[0];
    EXPECT_EQ(a, (TPolygon { { { 4, 2 }, { 6, 4 }, { 15, 4 }, { 17, 2 }, { 15, 0 }, { 6, 0 } } }));
    const TPolygon &b = state.Store.SegmentPolygons[1];
    EXPECT_EQ(b, (TPolygon { { { 19, 4 }, { 17, 6 }, { 17, 12 }, { 19, 14 }, { 21, 12 }, { 21, 6 } } }));
    EXPECT_EQ(state.Store.DecimalDot, (TDotBox { { { 24, 28 }, { 29, 33 } } }));
}

struct SignCase
{
    const char *Name;
    int HorzLength;
    int VertLength;
    std::array<TPolygon, 4> PlusArms;
    TPolygon MinusBar;
};

class PolaritySign : public testing::TestWithParam<SignCase>
{
};

// The sign is sized from the smaller side of the cell; a cell too low for the
// arms that size gives shortens the vertical arms first.
TEST_P(PolaritySign, FitsTheCell)
{
    const SignCase &c = GetParam();
    TGeometryInput input = DefaultInput();
    input.AutoLayout = false;
    TGeometryState state;
    state.HorzLength = c.HorzLength;
    state.VertLength = c.VertLength;
    ASSERT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Built);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state.Store.PlusArms[i], c.PlusArms[i]) << "plus arm " << i + 1;
    EXPECT_EQ(state.Store.MinusBar, c.MinusBar);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolaritySign,
    testing::Values(
        // 24 x 36: P = 7, Q = 8 from the width, and 36 < 34 is false.
        SignCase { "TallCell", 10, 14, { Box(0, 7, 7, 11), Box(15, 22, 7, 11), Box(9, 13, 0, 8), Box(9, 13, 10, 18) },
            Box(0, 22, 24, 28) },
        // 60 x 40: P = 15, Q = 16 from the height would need 56 pixels, so
        // Q = 11 and P = 10.
        SignCase { "LowCell", 46, 16,
            { Box(0, 10, 10, 14), Box(18, 28, 10, 14), Box(12, 16, 0, 11), Box(12, 16, 13, 24) }, Box(0, 28, 30, 34) }),
    [](const auto &info) { return std::string(info.param.Name); });

// Nothing keeps V at least 2W; the trapezoids cross themselves and stay so.
TEST(Edge, ShortVerticalSegmentsTurnInsideOut)
{
    TGeometryInput input = DefaultInput(ssEdge);
    input.AutoLayout = false;
    input.SegWidth = 8;
    TGeometryState state;
    state.HorzLength = 21;
    state.VertLength = 13;
    ASSERT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Built);
    EXPECT_EQ(state.Store.SegmentPolygons[5], Quad({ 0, 2 }, { 0, 15 }, { 8, 7 }, { 8, 10 }));
}

struct ExtremeCase
{
    const char *Name;
    std::function<void(TGeometryInput &, TGeometryState &)> Setup;
    TBuildResult::TOutcome Outcome;
    int NewWidth;
    int NewHeight;
    int DigitWidth;
    int DigitHeight;
};

class ExtremeInput : public testing::TestWithParam<ExtremeCase>
{
};

// Sizes and margins are taken as given; sums that leave the int range
// saturate instead of wrapping.
TEST_P(ExtremeInput, SaturatesInsteadOfWrapping)
{
    const ExtremeCase &c = GetParam();
    TGeometryInput input = DefaultInput();
    TGeometryState state;
    c.Setup(input, state);
    const TBuildResult result = BuildGeometry(input, state);
    EXPECT_EQ(result.Outcome, c.Outcome);
    EXPECT_EQ(result.NewWidth, c.NewWidth);
    EXPECT_EQ(result.NewHeight, c.NewHeight);
    EXPECT_EQ(state.DigitWidth, c.DigitWidth);
    EXPECT_EQ(state.DigitHeight, c.DigitHeight);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtremeInput,
    testing::Values(ExtremeCase { "HugeVerticalInsets",
                        [](TGeometryInput &in, TGeometryState &) {
                            in.TopInset = INT_MAX;
                            in.BottomInset = INT_MAX;
                        },
                        TBuildResult::GrowHeight, 120, INT_MAX, 0, INT_MIN },
        ExtremeCase { "HugeRightInset",
            [](TGeometryInput &in, TGeometryState &) {
                in.Width = INT_MAX;
                in.RightInset = INT_MAX;
            },
            TBuildResult::GrowWidth, INT_MAX, 50, -3, 34 },
        ExtremeCase { "NegativeWidth", [](TGeometryInput &in, TGeometryState &) { in.Width = -50; },
            TBuildResult::GrowWidth, -13, 50, -18, 34 },
        ExtremeCase { "HugeControlSteepSlant",
            [](TGeometryInput &in, TGeometryState &) {
                in.Width = INT_MAX;
                in.Height = INT_MAX;
                in.LeftInset = INT_MIN;
                in.RightInset = INT_MIN;
                in.TopInset = INT_MIN;
                in.DigitCount = 1;
                in.Slant = -90;
                in.Shape = ssEdge;
            },
            TBuildResult::Built, INT_MAX, INT_MAX, INT_MAX, INT_MAX },
        ExtremeCase { "HugeManualLengths",
            [](TGeometryInput &in, TGeometryState &state) {
                in.AutoLayout = false;
                in.SegWidth = 255;
                in.Gap = 255;
                in.Spacing = 255;
                in.ShowDecimal = true;
                in.Slant = 45;
                in.Shape = ssDoubleEdge;
                state.HorzLength = INT_MAX;
                state.VertLength = INT_MIN;
            },
            TBuildResult::Built, 120, 50, INT_MAX, INT_MIN }),
    [](const auto &info) { return std::string(info.param.Name); });

// The segments of the wider kinds by flag, for the expectations below.
using TSegmentList = std::vector<std::pair<int, TPolygon>>;

TPolygon Hexagon(TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint p5, TPoint p6)
{
    return { p1, p2, p3, p4, p5, p6 };
}

bool HasFlag(TDigitKind kind, int flag)
{
    const auto segments = SegmentsOf(kind);
    return std::find(segments.begin(), segments.end(), flag) != segments.end();
}

// What a build of the wider kind must hold: the seven-segment store of the
// same input, the entries the kind lacks cleared, the listed segments put in.
TGeometryStore WideStore(TGeometryInput input, TDigitKind kind, const TSegmentList &segments)
{
    input.Kind = dk7Segment;
    TGeometryStore store = BuildOnce(input).Store;
    for (int flag = 0; flag < MaxFlagCount; ++flag) {
        if (!HasFlag(kind, flag))
            store.SegmentPolygons[flag] = {};
    }
    for (const auto &[flag, polygon] : segments)
        store.SegmentPolygons[flag] = polygon;
    return store;
}

// One digit in 56 x 76, every inset 8, W 4, G 2, S 2: a 40 x 60 cell in every
// shape, with H 26, 34, 30 and V 26, 26, 24 for the rectangle, the bevelled
// and the double-pointed shape. All three then share one frame:
//   inner edges of the outer verticals x = 4 and 34, of A and D y = 4 and 56;
//   middle bar y 28..32; centre x (4 + 34) / 2 = 19, so the centre column is
//   x 17..21 and the split gap x 19 - 1 = 18 .. 20.
// The quadrants lie G inside that frame: x 6..15 and 23..32, y 6..26 and
// 34..54, 9 x 20 each. Their diagonal is sqrt(481) = 21.93; a band 4 thick
// meets a horizontal side 4 * 21.93 / (2 * 20) = 2.19 -> 2 and a vertical
// side 4 * 21.93 / (2 * 9) = 4.87 -> 5 from the corner it runs out of.
TGeometryInput LargeInput(TSegmentShape shape, TDigitKind kind)
{
    TGeometryInput input = DefaultInput(shape);
    input.Width = 56;
    input.Height = 76;
    input.DigitCount = 1;
    input.Kind = kind;
    return input;
}

TSegmentList LargeDiagonals()
{
    return {
        { segH, Hexagon({ 6, 6 }, { 8, 6 }, { 15, 21 }, { 15, 26 }, { 13, 26 }, { 6, 11 }) },
        { segJ, Hexagon({ 23, 26 }, { 23, 21 }, { 30, 6 }, { 32, 6 }, { 32, 11 }, { 25, 26 }) },
        { segK, Hexagon({ 6, 54 }, { 6, 49 }, { 13, 34 }, { 15, 34 }, { 15, 39 }, { 8, 54 }) },
        { segM, Hexagon({ 23, 34 }, { 25, 34 }, { 32, 49 }, { 32, 54 }, { 30, 54 }, { 23, 39 }) },
    };
}

// The pointed verticals: tips G from A and the middle bar, 45-degree runs of
// W / 2.
TSegmentList LargePointedVerticals()
{
    return {
        { segI, Hexagon({ 19, 6 }, { 17, 8 }, { 17, 24 }, { 19, 26 }, { 21, 24 }, { 21, 8 }) },
        { segL, Hexagon({ 19, 34 }, { 17, 36 }, { 17, 52 }, { 19, 54 }, { 21, 52 }, { 21, 36 }) },
    };
}

// Rectangle: halves from x 6 (W + G) to the gap and from it to 32 (W + G + H).
TSegmentList LargeRectangle14()
{
    return { { segG, Box(6, 18, 28, 32) }, { segG2, Box(20, 32, 28, 32) }, { segI, Box(17, 21, 6, 26) },
        { segL, Box(17, 21, 34, 54) } };
}

TSegmentList LargeRectangle16()
{
    return { { segA, Box(6, 18, 0, 4) }, { segA2, Box(20, 32, 0, 4) }, { segD, Box(6, 18, 56, 60) },
        { segD2, Box(20, 32, 56, 60) } };
}

// Bevelled: the middle bar runs x 2..36 with tips at y 30 sloping over W;
// the new inner tips slope over W / 2.
TSegmentList LargeEdge14()
{
    return { { segG, Hexagon({ 2, 30 }, { 6, 32 }, { 16, 32 }, { 18, 30 }, { 16, 28 }, { 6, 28 }) },
        { segG2, Hexagon({ 20, 30 }, { 22, 32 }, { 32, 32 }, { 36, 30 }, { 32, 28 }, { 22, 28 }) } };
}

// A and D halves: inner ends bevelled over W at 45 degrees, like the outer.
TSegmentList LargeEdge16()
{
    return { { segA, Quad({ 2, 0 }, { 6, 4 }, { 14, 4 }, { 18, 0 }) },
        { segA2, Quad({ 20, 0 }, { 24, 4 }, { 32, 4 }, { 36, 0 }) },
        { segD, Quad({ 6, 56 }, { 2, 60 }, { 18, 60 }, { 14, 56 }) },
        { segD2, Quad({ 24, 56 }, { 20, 60 }, { 36, 60 }, { 32, 56 }) } };
}

// Double-pointed: bars run x 4..34 (G + W / 2 .. G + H + W / 2), tips in
// their middle, every run W / 2.
TSegmentList LargeDoubleEdge14()
{
    return { { segG, Hexagon({ 4, 30 }, { 6, 32 }, { 16, 32 }, { 18, 30 }, { 16, 28 }, { 6, 28 }) },
        { segG2, Hexagon({ 20, 30 }, { 22, 32 }, { 32, 32 }, { 34, 30 }, { 32, 28 }, { 22, 28 }) } };
}

TSegmentList LargeDoubleEdge16()
{
    return { { segA, Hexagon({ 4, 2 }, { 6, 4 }, { 16, 4 }, { 18, 2 }, { 16, 0 }, { 6, 0 }) },
        { segA2, Hexagon({ 20, 2 }, { 22, 4 }, { 32, 4 }, { 34, 2 }, { 32, 0 }, { 22, 0 }) },
        { segD, Hexagon({ 4, 58 }, { 6, 60 }, { 16, 60 }, { 18, 58 }, { 16, 56 }, { 6, 56 }) },
        { segD2, Hexagon({ 20, 58 }, { 22, 60 }, { 32, 60 }, { 34, 58 }, { 32, 56 }, { 22, 56 }) } };
}

struct WideCase
{
    const char *Name;
    TSegmentShape Shape;
    TDigitKind Kind;
    std::vector<TSegmentList (*)()> Lists; // joined, they give every new segment
};

class WideKindGeometry : public testing::TestWithParam<WideCase>
{
};

TEST_P(WideKindGeometry, MatchesEveryVertexOfTheLargeCell)
{
    const WideCase &c = GetParam();
    const TGeometryInput input = LargeInput(c.Shape, c.Kind);
    const TGeometryState state = BuildOnce(input);
    EXPECT_EQ(state.DigitWidth, 40);
    EXPECT_EQ(state.DigitHeight, 60);
    TSegmentList segments;
    for (const auto list : c.Lists) {
        const TSegmentList listed = list();
        segments.insert(segments.end(), listed.begin(), listed.end());
    }
    ExpectStore(state.Store, WideStore(input, c.Kind, segments));
}

INSTANTIATE_TEST_SUITE_P(Cases, WideKindGeometry,
    testing::Values(WideCase { "Rectangle14", ssRectangle, dk14Segment, { LargeRectangle14, LargeDiagonals } },
        WideCase { "Rectangle16", ssRectangle, dk16Segment, { LargeRectangle14, LargeRectangle16, LargeDiagonals } },
        WideCase { "Edge14", ssEdge, dk14Segment, { LargeEdge14, LargePointedVerticals, LargeDiagonals } },
        WideCase { "Edge16", ssEdge, dk16Segment, { LargeEdge14, LargeEdge16, LargePointedVerticals, LargeDiagonals } },
        WideCase {
            "DoubleEdge14", ssDoubleEdge, dk14Segment, { LargeDoubleEdge14, LargePointedVerticals, LargeDiagonals } },
        WideCase { "DoubleEdge16", ssDoubleEdge, dk16Segment,
            { LargeDoubleEdge14, LargeDoubleEdge16, LargePointedVerticals, LargeDiagonals } }),
    [](const auto &info) { return std::string(info.param.Name); });

// In the stock cell every shape has outer verticals at x 4 and 18, A and D
// edges at y 4 and 30, the middle bar at y 15..19 and the centre column at
// x 9..13, so each quadrant is one pixel wide (x 6..7 or 15..16) and seven
// high (y 6..13 or 21..28). The band's cuts, 4 * sqrt(50) / 14 = 2 along
// the top and 4 * sqrt(50) / 2 = 14 down the side, are held to the box,
// which the diagonal then fills.
TEST(WideKinds, DiagonalsFillQuadrantsNarrowerThanTheirBand)
{
    const TSegmentList expected {
        { segH, Hexagon({ 6, 6 }, { 7, 6 }, { 7, 6 }, { 7, 13 }, { 6, 13 }, { 6, 13 }) },
        { segJ, Hexagon({ 15, 13 }, { 15, 6 }, { 15, 6 }, { 16, 6 }, { 16, 13 }, { 16, 13 }) },
        { segK, Hexagon({ 6, 28 }, { 6, 21 }, { 6, 21 }, { 7, 21 }, { 7, 28 }, { 7, 28 }) },
        { segM, Hexagon({ 15, 21 }, { 16, 21 }, { 16, 21 }, { 16, 28 }, { 15, 28 }, { 15, 28 }) },
    };
    for (const TSegmentShape shape : { ssRectangle, ssEdge, ssDoubleEdge }) {
        for (const TDigitKind kind : { dk14Segment, dk16Segment }) {
            SCOPED_TRACE(testing::Message() << "shape " << int(shape) << ", kind " << int(kind));
            TGeometryInput input = DefaultInput(shape);
            input.Kind = kind;
            const TGeometryStore store = BuildOnce(input).Store;
            for (const auto &[flag, polygon] : expected)
                EXPECT_EQ(store.SegmentPolygons[flag], polygon) << "segment " << FlagNames[flag];
        }
    }
}

// The pixels covered by each segment of a kind, filled as the drawing pass
// fills without anti-aliasing; a pixel two segments cover is recorded.
struct TRaster
{
    std::vector<int> Covered; // pixels per flag
    int Shared = 0;
    std::string FirstShared;
};

TRaster Rasterize(const TGeometryStore &store, TDigitKind kind, QSize size)
{
    TRaster raster;
    raster.Covered.assign(MaxFlagCount, 0);
    std::vector<int> owner(size_t(size.width()) * size.height(), -1);
    for (const int flag : SegmentsOf(kind)) {
        QImage image(size, QImage::Format_Grayscale8);
        image.fill(0);
        {
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            const TPolygon &polygon = store.SegmentPolygons[flag];
            painter.drawPolygon(polygon.data(), int(polygon.size()), Qt::OddEvenFill);
        }
        for (int y = 0; y < size.height(); ++y) {
            const uchar *line = image.constScanLine(y);
            for (int x = 0; x < size.width(); ++x) {
                if (line[x] == 0)
                    continue;
                ++raster.Covered[flag];
                int &first = owner[size_t(y) * size.width() + x];
                if (first >= 0 && raster.Shared++ == 0)
                    raster.FirstShared
                        = testing::PrintToString(TPoint(x, y)) + " in " + FlagNames[first] + " and " + FlagNames[flag];
                first = flag;
            }
        }
    }
    return raster;
}

struct PropertyCase
{
    const char *Name;
    int Width;
    int Height;
    int DigitCount;
    int SegWidth;
    int Gap;
    int Slant;
    bool Dots;
};

// A case for every shape and both wider kinds.
struct KindCase
{
    PropertyCase Size;
    TSegmentShape Shape;
    TDigitKind Kind;
};

void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.Size.Name << ", shape " << int(c.Shape) << ", kind " << int(c.Kind);
}

std::vector<KindCase> KindCases()
{
    const PropertyCase sizes[] = {
        { "Stock", 120, 50, 4, 4, 2, 0, false },
        { "EightDigits", 480, 120, 8, 4, 2, 0, false },
        { "EightDigitsSlanted", 480, 120, 8, 6, 2, 10, true },
        { "OddWidth", 400, 200, 4, 9, 3, 0, true },
        { "ThickNarrowGap", 300, 160, 3, 12, 1, 0, false },
        { "BackSlant", 300, 160, 3, 10, 2, -12, false },
        { "WideGap", 300, 300, 2, 7, 5, 20, true },
    };
    std::vector<KindCase> cases;
    for (const PropertyCase &size : sizes) {
        for (const TSegmentShape shape : { ssRectangle, ssEdge, ssDoubleEdge }) {
            for (const TDigitKind kind : { dk14Segment, dk16Segment })
                cases.push_back({ size, shape, kind });
        }
    }
    return cases;
}

class WideKindProperties : public testing::TestWithParam<KindCase>
{
protected:
    TGeometryInput Input() const
    {
        const PropertyCase &size = GetParam().Size;
        TGeometryInput input = DefaultInput(GetParam().Shape);
        input.Width = size.Width;
        input.Height = size.Height;
        input.DigitCount = size.DigitCount;
        input.SegWidth = size.SegWidth;
        input.Gap = size.Gap;
        input.Slant = size.Slant;
        input.ShowDecimal = size.Dots;
        input.ShowColon = size.Dots;
        input.Kind = GetParam().Kind;
        return input;
    }
};

// Changing the kind must not relayout: the cell, the dots, the sign and the
// outer segments stay those of seven segments.
TEST_P(WideKindProperties, KeepsTheSevenSegmentCell)
{
    const TGeometryInput input = Input();
    TGeometryInput seven = input;
    seven.Kind = dk7Segment;
    const TGeometryState wide = BuildOnce(input);
    const TGeometryState narrow = BuildOnce(seven);
    EXPECT_EQ(wide.DigitWidth, narrow.DigitWidth);
    EXPECT_EQ(wide.DigitHeight, narrow.DigitHeight);
    EXPECT_EQ(wide.HorzLength, narrow.HorzLength);
    EXPECT_EQ(wide.VertLength, narrow.VertLength);
    EXPECT_EQ(wide.SlantOffset, narrow.SlantOffset);
    EXPECT_EQ(wide.Store.DecimalDot, narrow.Store.DecimalDot);
    EXPECT_EQ(wide.Store.ColonDots, narrow.Store.ColonDots);
    EXPECT_EQ(wide.Store.PlusArms, narrow.Store.PlusArms);
    EXPECT_EQ(wide.Store.MinusBar, narrow.Store.MinusBar);
    std::vector<int> kept { segB, segC, segE, segF };
    if (input.Kind == dk14Segment)
        kept.insert(kept.end(), { segA, segD });
    for (const int flag : kept)
        EXPECT_EQ(wide.Store.SegmentPolygons[flag], narrow.Store.SegmentPolygons[flag])
            << "segment " << FlagNames[flag];
    for (int flag = 0; flag < MaxFlagCount; ++flag) {
        if (!HasFlag(input.Kind, flag)) {
            EXPECT_EQ(wide.Store.SegmentPolygons[flag], TPolygon {}) << "segment " << FlagNames[flag];
        }
    }
}

TEST_P(WideKindProperties, SegmentsNeitherOverlapNorVanish)
{
    const TGeometryInput input = Input();
    const TGeometryState state = BuildOnce(input);
    // Room for the lean either way, so that no segment is clipped.
    const QSize size(state.DigitWidth + std::abs(state.SlantOffset) + 4, state.DigitHeight + 4);
    const TRaster raster = Rasterize(state.Store, input.Kind, size);
    EXPECT_EQ(raster.Shared, 0) << "first shared pixel " << raster.FirstShared;
    for (const int flag : SegmentsOf(input.Kind))
        EXPECT_GT(raster.Covered[flag], 0) << "segment " << FlagNames[flag];
}

// Upright, every point lies in the cell left of the spacing and the dots
// column; slanted, every point is the upright one sheared.
TEST_P(WideKindProperties, StaysInTheSegmentAreaAndLeansWithTheDigit)
{
    const TGeometryInput input = Input();
    TGeometryInput uprightInput = input;
    uprightInput.Slant = 0;
    const TGeometryState upright = BuildOnce(uprightInput);
    const int right = upright.DigitWidth - input.Spacing - (input.ShowDecimal ? input.Gap + input.SegWidth : 0);
    for (const int flag : SegmentsOf(input.Kind)) {
        for (const TPoint &point : upright.Store.SegmentPolygons[flag]) {
            EXPECT_TRUE(point.x() >= 0 && point.x() <= right && point.y() >= 0 && point.y() <= upright.DigitHeight)
                << "segment " << FlagNames[flag] << " at " << testing::PrintToString(point) << ", cell right " << right;
        }
    }
    if (input.Slant == 0)
        return;
    // Manual layout keeps the upright lengths, so only the shear differs.
    TGeometryInput slantedInput = input;
    slantedInput.AutoLayout = false;
    TGeometryState slanted = upright;
    ASSERT_EQ(BuildGeometry(slantedInput, slanted).Outcome, TBuildResult::Built);
    const std::vector<TPoint> before = AllPoints(upright.Store, input.Kind);
    const std::vector<TPoint> after = AllPoints(slanted.Store, input.Kind);
    const int shift = input.Slant < 0 ? -slanted.SlantOffset : 0;
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], SlantPoint(before[i], input.Slant) + TPoint(shift, 0)) << "point " << i;
    for (int flag = 0; flag < MaxFlagCount; ++flag) {
        if (!HasFlag(input.Kind, flag)) {
            EXPECT_EQ(slanted.Store.SegmentPolygons[flag], TPolygon {}) << "segment " << FlagNames[flag];
        }
    }
}

std::string KindCaseName(const testing::TestParamInfo<KindCase> &info)
{
    constexpr std::array<const char *, 3> shapes { "Rectangle", "Edge", "DoubleEdge" };
    const KindCase &c = info.param;
    return std::string(c.Size.Name) + shapes[c.Shape] + (c.Kind == dk14Segment ? "14" : "16");
}

INSTANTIATE_TEST_SUITE_P(Cases, WideKindProperties, testing::ValuesIn(KindCases()), KindCaseName);

// A slanted seven-segment store leaves every entry past G as it was.
TEST(WideKinds, SevenSegmentSlantLeavesTheOtherEntriesZero)
{
    for (const int slant : { -30, 15 }) {
        SCOPED_TRACE(slant);
        TGeometryInput input = DefaultInput(ssEdge);
        input.Slant = slant;
        const TGeometryStore store = BuildOnce(input).Store;
        for (int flag = segDecimal; flag < MaxFlagCount; ++flag)
            EXPECT_EQ(store.SegmentPolygons[flag], TPolygon {}) << "segment " << FlagNames[flag];
        EXPECT_NE(store.SegmentPolygons[segA], TPolygon {});
    }
}

struct DegenerateCase
{
    const char *Name;
    int HorzLength;
    int VertLength;
    int SegWidth;
    int Gap;
    int Slant;
};

class DegenerateQuadrants : public testing::TestWithParam<DegenerateCase>
{
};

// A cell with no room between the outer bars, the centre vertical and the
// middle bar builds all the same; each diagonal shrinks to one point.
TEST_P(DegenerateQuadrants, CollapseTheDiagonals)
{
    const DegenerateCase &c = GetParam();
    for (const TSegmentShape shape : { ssRectangle, ssEdge, ssDoubleEdge }) {
        for (const TDigitKind kind : { dk14Segment, dk16Segment }) {
            SCOPED_TRACE(testing::Message() << "shape " << int(shape) << ", kind " << int(kind));
            TGeometryInput input = DefaultInput(shape);
            input.AutoLayout = false;
            input.Kind = kind;
            input.SegWidth = c.SegWidth;
            input.Gap = c.Gap;
            input.Slant = c.Slant;
            TGeometryState state;
            state.HorzLength = c.HorzLength;
            state.VertLength = c.VertLength;
            ASSERT_EQ(BuildGeometry(input, state).Outcome, TBuildResult::Built);
            for (const int flag : { segH, segJ, segK, segM }) {
                const TPolygon &diagonal = state.Store.SegmentPolygons[flag];
                EXPECT_TRUE(std::all_of(diagonal.begin(), diagonal.end(), [&](TPoint p) { return p == diagonal[0]; }))
                    << "segment " << FlagNames[flag];
            }
            for (int flag = 0; flag < MaxFlagCount; ++flag) {
                if (!HasFlag(kind, flag)) {
                    EXPECT_EQ(state.Store.SegmentPolygons[flag], TPolygon {}) << "segment " << FlagNames[flag];
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DegenerateQuadrants,
    testing::Values(DegenerateCase { "NoHorizontalLength", 0, 13, 4, 2, 0 },
        DegenerateCase { "NoVerticalLength", 10, 0, 4, 2, 0 }, DegenerateCase { "HugeGap", 10, 13, 4, 60, 0 },
        DegenerateCase { "HugeWidth", 10, 13, 200, 2, 0 },
        DegenerateCase { "AbsurdLengths", INT_MAX, INT_MIN, 255, 255, 45 },
        DegenerateCase { "AbsurdLengthsSwapped", INT_MIN, INT_MAX, 4, 2, -90 }),
    [](const auto &info) { return std::string(info.param.Name); });

} // namespace
