// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "SegmentGeometry.h"

#include "DigitKind.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace Quorvel {

namespace {

// Sizes, margins and stored lengths are untrusted ints; sums and small
// multiples of them are taken in 64 bits and saturated on the way back.
using Length = std::int64_t;

TPoint Pt(Length x, Length y) { return TPoint(SaturateToInt(x), SaturateToInt(y)); }

double DegToRad(double degrees) { return degrees * (std::numbers::pi / 180); }

double RadToDeg(double radians) { return radians * (180 / std::numbers::pi); }

// The shortest flat run a segment may have under automatic layout.
constexpr Length LeastSegmentLength = 5;

// How many segment widths each shape adds around its stored lengths.
struct TShapeSizing
{
    // Beside H in the digit width; also what the published horizontal length
    // adds to H, so every shape publishes the same horizontal length.
    int HorzWidths;
    // Beside 2V and the gaps in the digit height; also added to the least V.
    int VertWidths;
};

constexpr std::array<TShapeSizing, 3> ShapeSizing { {
    { 2, 0 }, // ssRectangle: a vertical column of W on either side of H
    { 0, 0 }, // ssEdge: the bevels lie inside H and V
    { 1, 1 }, // ssDoubleEdge: half a tip beyond each end of H and of the column
} };

const TShapeSizing &SizingOf(TSegmentShape shape) { return ShapeSizing[shape]; }

bool HasDots(const TGeometryInput &input) { return input.ShowDecimal || input.ShowColon; }

Length WidthBesideHorz(const TGeometryInput &input)
{
    const Length w = input.SegWidth;
    const Length g = input.Gap;
    const Length dots = HasDots(input) ? g + w : 0;
    return SizingOf(input.Shape).HorzWidths * w + 2 * g + input.Spacing + dots;
}

Length HeightBesideVerts(const TGeometryInput &input)
{
    return 4 * Length(input.Gap) + SizingOf(input.Shape).VertWidths * Length(input.SegWidth);
}

int SlantOffsetFor(int slant, int digitHeight) { return RoundHalfEven(std::sin(DegToRad(slant)) * digitHeight); }

// The cell fills the control between the insets. A control too small for the
// least lengths is asked to grow instead; the values stored before that point
// stay, the resize that follows builds again.
TBuildResult SizeFromControl(const TGeometryInput &input, TGeometryState &state)
{
    state.DigitHeight = SaturateToInt(Length(input.Height) - input.TopInset - input.BottomInset);
    const Length vert = (state.DigitHeight - HeightBesideVerts(input)) / 2;
    const Length leastVert = LeastSegmentLength + SizingOf(input.Shape).VertWidths * Length(input.SegWidth);
    if (vert < leastVert)
        return { TBuildResult::GrowHeight, input.Width, SaturateToInt(input.Height + 2 * (leastVert - vert)) };
    state.VertLength = SaturateToInt(vert);

    Length room
        = Length(input.Width) - input.LeftInset - input.RightInset - (Length(input.DigitCount) - 1) * input.Spacing;
    if (input.Slant != 0) {
        state.SlantOffset = SlantOffsetFor(input.Slant, state.DigitHeight);
        room -= std::abs(Length(state.SlantOffset));
    }
    // Pixels the division leaves over stay empty at the right.
    state.DigitWidth = SaturateToInt(room / input.DigitCount);

    const Length horz = state.DigitWidth - WidthBesideHorz(input);
    // Every shape has the same least published length, 2W + 5.
    const Length leastHorz
        = StoredHorzLength(input.Shape, SaturateToInt(2 * Length(input.SegWidth) + LeastSegmentLength), input.SegWidth);
    // The extra width is shared by all digits, so this may take several builds.
    if (horz < leastHorz)
        return { TBuildResult::GrowWidth, SaturateToInt(input.Width + leastHorz - horz), input.Height };
    state.HorzLength = SaturateToInt(horz);
    return { TBuildResult::Built, input.Width, input.Height };
}

void SizeFromLengths(const TGeometryInput &input, TGeometryState &state)
{
    state.DigitWidth = CalcDigitWidth(input, state);
    state.DigitHeight = CalcDigitHeight(input, state);
    if (input.Slant != 0)
        state.SlantOffset = SlantOffsetFor(input.Slant, state.DigitHeight);
}

// The lengths a build draws with, widened once so the vertex arithmetic
// cannot overflow.
struct TCell
{
    Length W;
    Length W2;
    Length G;
    Length H;
    Length V;
};

TCell CellOf(const TGeometryInput &input, const TGeometryState &state)
{
    return { input.SegWidth, input.SegWidth / 2, input.Gap, state.HorzLength, state.VertLength };
}

TPolygon Quad(TPoint p1, TPoint p2, TPoint p3, TPoint p4) { return { p1, p2, p3, p4, p4, p4 }; }

// An axis-parallel rectangle, corners in the order every rectangular part
// uses: top-left, bottom-left, bottom-right, top-right.
TPolygon Box(Length left, Length top, Length right, Length bottom)
{
    return Quad(Pt(left, top), Pt(left, bottom), Pt(right, bottom), Pt(right, top));
}

// A bar pointed at both ends. Along the bar it runs from tip From to tip To;
// across it, its flat edges lie at Near and Far and its tips at Tip. Each tip
// slopes over Run pixels along the bar.
struct TPointedBar
{
    Length From;
    Length To;
    Length Run;
    Length Near;
    Length Tip;
    Length Far;
};

// A horizontal bar whose tips slope over runs of their own.
TPolygon HorizontalBar(const TPointedBar &bar, Length fromRun, Length toRun)
{
    return { Pt(bar.From, bar.Tip), Pt(bar.From + fromRun, bar.Far), Pt(bar.To - toRun, bar.Far), Pt(bar.To, bar.Tip),
        Pt(bar.To - toRun, bar.Near), Pt(bar.From + fromRun, bar.Near) };
}

TPolygon HorizontalBar(const TPointedBar &bar) { return HorizontalBar(bar, bar.Run, bar.Run); }

TPolygon VerticalBar(const TPointedBar &bar)
{
    return { Pt(bar.Tip, bar.From), Pt(bar.Near, bar.From + bar.Run), Pt(bar.Near, bar.To - bar.Run),
        Pt(bar.Tip, bar.To), Pt(bar.Far, bar.To - bar.Run), Pt(bar.Far, bar.From + bar.Run) };
}

void WriteRectangleSegments(const TCell &c, TGeometryStore &store)
{
    const Length left = c.W + c.G;
    const Length right = c.W + 2 * c.G + c.H;
    const Length outer = 2 * c.W + 2 * c.G + c.H;
    const Length bottom = 4 * c.G + 2 * c.V;
    // The middle segment is centred on the middle line for an even width.
    const Length middle = 2 * c.G + c.V - c.W2;
    store.SegmentPolygons = {
        Box(left, 0, left + c.H, c.W),
        Box(right, c.G, outer, c.G + c.V),
        Box(right, 3 * c.G + c.V, outer, 3 * c.G + 2 * c.V),
        Box(left, bottom - c.W, left + c.H, bottom),
        Box(0, 3 * c.G + c.V, c.W, 3 * c.G + 2 * c.V),
        Box(0, c.G, c.W, c.G + c.V),
        Box(left, middle, left + c.H, middle + c.W),
    };
}

TPointedBar EdgeMiddleBar(const TCell &c)
{
    const Length middle = 2 * c.G + c.V;
    return { c.G, c.G + c.H, c.W, middle - c.W2, middle, middle + c.W2 };
}

// Neighbouring 45-degree bevels run parallel, 2G apart. A V below 2W turns
// the vertical trapezoids inside out; they are kept as they fall.
void WriteEdgeSegments(const TCell &c, TGeometryStore &store)
{
    const Length w = c.W;
    const Length g = c.G;
    const Length right = 2 * g + c.H;
    const Length bottom = 4 * g + 2 * c.V;
    const Length lower = 3 * g + c.V;
    store.SegmentPolygons = {
        Quad(Pt(g, 0), Pt(g + w, w), Pt(g + c.H - w, w), Pt(g + c.H, 0)),
        Quad(Pt(right - w, g + w), Pt(right - w, g + c.V - w), Pt(right, g + c.V), Pt(right, g)),
        Quad(Pt(right - w, lower + w), Pt(right - w, lower + c.V - w), Pt(right, lower + c.V), Pt(right, lower)),
        Quad(Pt(g + w, bottom - w), Pt(g, bottom), Pt(g + c.H, bottom), Pt(g + c.H - w, bottom - w)),
        Quad(Pt(0, lower), Pt(0, lower + c.V), Pt(w, lower + c.V - w), Pt(w, lower + w)),
        Quad(Pt(0, g), Pt(0, g + c.V), Pt(w, g + c.V - w), Pt(w, g + w)),
        HorizontalBar(EdgeMiddleBar(c)),
    };
}

// A horizontal segment of the double-pointed shape, its upper edge at top.
TPointedBar DoubleEdgeAcross(const TCell &c, Length top)
{
    return { c.G + c.W2, c.G + c.H + c.W2, c.W2, top, top + c.W2, top + 2 * c.W2 };
}

// Double-pointed segments are 2 * W2 thick, so an odd width loses a pixel;
// neighbouring tips face each other G apart along each axis.
void WriteDoubleEdgeSegments(const TCell &c, TGeometryStore &store)
{
    const Length thick = 2 * c.W2;
    const auto across = [&](Length top) { return HorizontalBar(DoubleEdgeAcross(c, top)); };
    const auto upDown = [&](Length left, Length upper) {
        return VerticalBar({ upper + c.W2, upper + c.V + c.W2, c.W2, left, left + c.W2, left + thick });
    };
    const Length right = 2 * c.G + c.H;
    const Length lower = 3 * c.G + c.V;
    store.SegmentPolygons = {
        across(0),
        upDown(right, c.G),
        upDown(right, lower),
        across(4 * c.G + 2 * c.V),
        upDown(0, lower),
        upDown(0, c.G),
        across(2 * c.G + c.V),
    };
}

using TSegmentWriter = void (*)(const TCell &, TGeometryStore &);

constexpr std::array<TSegmentWriter, 3> SegmentWriters {
    WriteRectangleSegments, // ssRectangle
    WriteEdgeSegments, // ssEdge
    WriteDoubleEdgeSegments // ssDoubleEdge
};

// The room the outer segments and the middle bar leave inside the cell, by
// their inner edges, and the centre line the wider kinds split and fill it at.
struct TFrame
{
    Length Left; // inner edge of E and F
    Length Right; // inner edge of B and C
    Length Top; // lower edge of A
    Length Bottom; // upper edge of D
    Length MiddleTop;
    Length MiddleBottom;
    Length Thick; // of the centre verticals and the diagonals, as the shape's bars
    Length W2;
    Length G;

    // Halfway between the outer verticals, which is also the middle of A, D
    // and the middle bar; an odd width rounds it left.
    Length CentreX() const { return (Left + Right) / 2; }
    Length ColumnLeft() const { return CentreX() - W2; }
    Length ColumnRight() const { return ColumnLeft() + Thick; }
    // The gap that splits a bar into halves.
    Length SplitLeft() const { return CentreX() - G / 2; }
    Length SplitRight() const { return SplitLeft() + G; }
};

TFrame FrameOf(TSegmentShape shape, const TCell &c)
{
    const Length bottom = 4 * c.G + 2 * c.V;
    const Length middle = 2 * c.G + c.V;
    switch (shape) {
    case ssEdge:
        return { c.W, 2 * c.G + c.H - c.W, c.W, bottom - c.W, middle - c.W2, middle + c.W2, c.W, c.W2, c.G };
    case ssDoubleEdge: {
        const Length thick = 2 * c.W2;
        return { thick, 2 * c.G + c.H, thick, bottom, middle, middle + thick, thick, c.W2, c.G };
    }
    default: {
        const Length top = middle - c.W2;
        return { c.W, c.W + 2 * c.G + c.H, c.W, bottom - c.W, top, top + c.W, c.W, c.W2, c.G };
    }
    }
}

// One diagonal's room: the corner of the cell it starts from, and the box
// between the outer bars, the centre vertical and the middle bar it fills.
struct TQuadrant
{
    int Flag;
    bool Upper;
    bool LeftSide;
};

constexpr std::array<TQuadrant, 4> Quadrants { {
    { segH, true, true },
    { segJ, true, false },
    { segK, false, true },
    { segM, false, false },
} };

// A band from one corner of the box to the opposite one, thick across, its
// two ends cut along the box's sides so that it never leaves the box. A box
// with no inside gives a polygon with none.
TPolygon DiagonalBand(Length left, Length top, Length right, Length bottom, Length thick, bool falling)
{
    const Length width = right - left;
    const Length height = bottom - top;
    if (width <= 0 || height <= 0)
        return Quad(Pt(left, top), Pt(left, top), Pt(left, top), Pt(left, top));
    // An edge of the band, thick / 2 from the box's diagonal, meets a
    // horizontal side thick * diagonal / (2 * height) from the corner.
    const double diagonal = std::hypot(double(width), double(height));
    const double halfThick = double(thick) * diagonal / 2;
    const Length along = std::clamp(Length(RoundHalfEven(halfThick / double(height))), Length(0), width);
    const Length down = std::clamp(Length(RoundHalfEven(halfThick / double(width))), Length(0), height);
    if (falling)
        return { Pt(left, top), Pt(left + along, top), Pt(right, bottom - down), Pt(right, bottom),
            Pt(right - along, bottom), Pt(left, top + down) };
    return { Pt(left, bottom), Pt(left, bottom - down), Pt(right - along, top), Pt(right, top), Pt(right, top + down),
        Pt(left + along, bottom) };
}

void WriteDiagonals(const TCell &c, const TFrame &f, TGeometryStore &store)
{
    for (const TQuadrant &q : Quadrants) {
        const Length left = q.LeftSide ? f.Left + c.G : f.ColumnRight() + c.G;
        const Length right = q.LeftSide ? f.ColumnLeft() - c.G : f.Right - c.G;
        const Length top = q.Upper ? f.Top + c.G : f.MiddleBottom + c.G;
        const Length bottom = q.Upper ? f.MiddleTop - c.G : f.Bottom - c.G;
        // Each runs from the cell's corner in towards the centre.
        store.SegmentPolygons[size_t(q.Flag)] = DiagonalBand(left, top, right, bottom, f.Thick, q.Upper == q.LeftSide);
    }
}

// The halves of a pointed bar split at the centre; the new inner tips slope
// at 45 degrees, as the centre verticals' tips do.
std::array<TPolygon, 2> SplitBar(const TPointedBar &bar, const TFrame &f)
{
    const Length inner = bar.Tip - bar.Near;
    TPointedBar left = bar;
    left.To = f.SplitLeft();
    TPointedBar right = bar;
    right.From = f.SplitRight();
    return { HorizontalBar(left, bar.Run, inner), HorizontalBar(right, inner, bar.Run) };
}

void WriteHalves(const std::array<TPolygon, 2> &halves, int leftFlag, int rightFlag, TGeometryStore &store)
{
    store.SegmentPolygons[size_t(leftFlag)] = halves[0];
    store.SegmentPolygons[size_t(rightFlag)] = halves[1];
}

void WritePointedVerticals(const TCell &c, const TFrame &f, TGeometryStore &store)
{
    const auto upDown = [&](Length from, Length to) {
        return VerticalBar({ from, to, c.W2, f.ColumnLeft(), f.CentreX(), f.ColumnRight() });
    };
    store.SegmentPolygons[segI] = upDown(f.Top + c.G, f.MiddleTop - c.G);
    store.SegmentPolygons[segL] = upDown(f.MiddleBottom + c.G, f.Bottom - c.G);
}

void WriteRectangleCentre(const TCell &c, const TFrame &f, TDigitKind kind, TGeometryStore &store)
{
    const auto halves = [&](Length top, Length bottom) {
        return std::array { Box(f.Left + c.G, top, f.SplitLeft(), bottom),
            Box(f.SplitRight(), top, f.Right - c.G, bottom) };
    };
    WriteHalves(halves(f.MiddleTop, f.MiddleBottom), segG, segG2, store);
    store.SegmentPolygons[segI] = Box(f.ColumnLeft(), f.Top + c.G, f.ColumnRight(), f.MiddleTop - c.G);
    store.SegmentPolygons[segL] = Box(f.ColumnLeft(), f.MiddleBottom + c.G, f.ColumnRight(), f.Bottom - c.G);
    if (kind == dk16Segment) {
        WriteHalves(halves(0, f.Top), segA, segA2, store);
        WriteHalves(halves(f.Bottom, f.Bottom + c.W), segD, segD2, store);
    }
}

void WriteEdgeCentre(const TCell &c, const TFrame &f, TDigitKind kind, TGeometryStore &store)
{
    WriteHalves(SplitBar(EdgeMiddleBar(c), f), segG, segG2, store);
    WritePointedVerticals(c, f, store);
    if (kind != dk16Segment)
        return;
    // The inner ends bevel at 45 degrees like the outer ones, so that the
    // notch between the halves runs parallel to the centre vertical's tip.
    const Length w = c.W;
    const Length from = c.G;
    const Length to = c.G + c.H;
    const Length bottom = f.Bottom + w;
    const Length splitLeft = f.SplitLeft();
    const Length splitRight = f.SplitRight();
    store.SegmentPolygons[segA] = Quad(Pt(from, 0), Pt(from + w, w), Pt(splitLeft - w, w), Pt(splitLeft, 0));
    store.SegmentPolygons[segA2] = Quad(Pt(splitRight, 0), Pt(splitRight + w, w), Pt(to - w, w), Pt(to, 0));
    store.SegmentPolygons[segD]
        = Quad(Pt(from + w, bottom - w), Pt(from, bottom), Pt(splitLeft, bottom), Pt(splitLeft - w, bottom - w));
    store.SegmentPolygons[segD2]
        = Quad(Pt(splitRight + w, bottom - w), Pt(splitRight, bottom), Pt(to, bottom), Pt(to - w, bottom - w));
}

void WriteDoubleEdgeCentre(const TCell &c, const TFrame &f, TDigitKind kind, TGeometryStore &store)
{
    WriteHalves(SplitBar(DoubleEdgeAcross(c, f.MiddleTop), f), segG, segG2, store);
    WritePointedVerticals(c, f, store);
    if (kind == dk16Segment) {
        WriteHalves(SplitBar(DoubleEdgeAcross(c, 0), f), segA, segA2, store);
        WriteHalves(SplitBar(DoubleEdgeAcross(c, f.Bottom), f), segD, segD2, store);
    }
}

using TCentreWriter = void (*)(const TCell &, const TFrame &, TDigitKind, TGeometryStore &);

constexpr std::array<TCentreWriter, 3> CentreWriters {
    WriteRectangleCentre, // ssRectangle
    WriteEdgeCentre, // ssEdge
    WriteDoubleEdgeCentre // ssDoubleEdge
};

bool HasCentreSegments(TDigitKind kind) { return kind == dk14Segment || kind == dk16Segment; }

// The wider kinds keep B, C, E and F (and A and D on fourteen segments) as
// seven segments draw them, and replace the middle bar.
void WriteCentreSegments(TSegmentShape shape, TDigitKind kind, const TCell &c, TGeometryStore &store)
{
    if (!HasCentreSegments(kind))
        return;
    const TFrame frame = FrameOf(shape, c);
    CentreWriters[shape](c, frame, kind, store);
    WriteDiagonals(c, frame, store);
}

// The column right of the segments that the decimal point and the colon share.
struct TDotColumn
{
    Length Left;
    Length DecimalTop;
    Length UpperColonTop;
    Length LowerColonTop;
};

TDotColumn DotColumnOf(TSegmentShape shape, const TCell &c)
{
    const Length bottom = 4 * c.G + 2 * c.V;
    if (shape == ssDoubleEdge) {
        const Length half = (c.V + c.W2) / 2;
        return { 3 * c.G + c.H + 2 * c.W2 + 1, bottom, c.G + half - c.W2, 3 * c.G + c.V + half };
    }
    // Level with the bottom of D, colon dots centred on the vertical segments.
    const Length outline = shape == ssRectangle ? 2 * c.W : 0;
    return { 3 * c.G + c.H + outline + 1, bottom - c.W, c.G + c.V / 2 - c.W2, 3 * c.G + c.V + c.V / 2 - c.W2 };
}

TDotBox DotBox(Length left, Length top, Length size) { return { Pt(left, top), Pt(left + size, top + size) }; }

void WriteDots(TSegmentShape shape, const TCell &c, TGeometryStore &store)
{
    const TDotColumn column = DotColumnOf(shape, c);
    store.DecimalDot = DotBox(column.Left, column.DecimalTop, c.W);
    store.ColonDots
        = { DotBox(column.Left, column.UpperColonTop, c.W), DotBox(column.Left, column.LowerColonTop, c.W) };
}

// Arm lengths of the polarity sign: P horizontal, Q vertical.
struct TSignSize
{
    Length P;
    Length Q;
};

TSignSize SignSizeOf(const TGeometryInput &input, const TGeometryState &state, const TCell &c)
{
    const Length m = std::min(state.DigitWidth, state.DigitHeight);
    const Length height = state.DigitHeight;
    TSignSize size;
    size.P = (m - input.Spacing - 2 * c.G - c.W) / 2;
    size.Q = size.P + (c.W - c.G) / 2;
    // A cell too low for the sign shortens the vertical arms first.
    if (height < 3 * c.W + 3 * c.G + 2 * size.Q) {
        size.Q = (height - 3 * c.W - 3 * c.G) / 2;
        size.P = (2 * size.Q + c.G - c.W) / 2;
    }
    return size;
}

void WriteRectangularSign(const TCell &c, TSignSize s, TGeometryStore &store)
{
    const Length stem = s.P + c.G;
    store.PlusArms = {
        Box(0, s.P, s.P, s.P + c.W),
        Box(s.P + c.W + 2 * c.G, s.P, 2 * s.P + c.W + 2 * c.G, s.P + c.W),
        Box(stem, 0, stem + c.W, s.Q),
        Box(stem, s.Q + c.G, stem + c.W, 2 * s.Q + c.G),
    };
    const Length bar = 2 * s.Q + 2 * c.G + c.W;
    store.MinusBar = Box(0, bar, 2 * s.P + 2 * c.G + c.W, bar + c.W);
}

void WriteBevelledSign(const TCell &c, TSignSize s, TGeometryStore &store)
{
    const auto across = [&](Length from, Length to, Length top) {
        return HorizontalBar({ from, to, c.W2, top, top + c.W2, top + c.W });
    };
    const auto upDown = [&](Length from, Length to) {
        const Length left = s.P + c.G;
        return VerticalBar({ from, to, c.W2, left, left + c.W2, left + c.W });
    };
    store.PlusArms = {
        across(0, s.P + c.W2, s.P),
        across(s.P + 2 * c.G + c.W2, 2 * s.P + 2 * c.G + 2 * c.W2, s.P),
        upDown(0, s.Q),
        upDown(s.Q + c.G, 2 * s.Q + c.G),
    };
    store.MinusBar = across(0, 2 * s.P + 2 * c.G + c.W, 2 * s.Q + 2 * c.G + c.W);
}

void WriteSign(const TGeometryInput &input, const TGeometryState &state, const TCell &c, TGeometryStore &store)
{
    const TSignSize size = SignSizeOf(input, state, c);
    if (input.Shape == ssRectangle)
        WriteRectangularSign(c, size, store);
    else
        WriteBevelledSign(c, size, store);
}

// The entries of the dots and of the segments the kind lacks are left out,
// so that they stay all zero.
template <typename Visit> void ForEachPoint(TGeometryStore &store, TDigitKind kind, Visit visit)
{
    const auto visitAll = [&](auto &points) {
        for (TPoint &point : points)
            visit(point);
    };
    for (const int flag : SegmentsOf(kind))
        visitAll(store.SegmentPolygons[size_t(flag)]);
    for (TPolygon &polygon : store.PlusArms)
        visitAll(polygon);
    visitAll(store.MinusBar);
    visitAll(store.DecimalDot);
    for (TDotBox &box : store.ColonDots)
        visitAll(box);
}

} // namespace

TBuildResult BuildGeometry(const TGeometryInput &input, TGeometryState &state)
{
    if (input.Width == 0 || input.Height == 0 || input.DigitCount == 0)
        return { TBuildResult::Skipped, input.Width, input.Height };

    state.SlantOffset = 0;
    if (input.AutoLayout) {
        const TBuildResult sizing = SizeFromControl(input, state);
        if (sizing.Outcome != TBuildResult::Built)
            return sizing;
    } else {
        SizeFromLengths(input, state);
    }

    const TCell cell = CellOf(input, state);
    SegmentWriters[input.Shape](cell, state.Store);
    WriteCentreSegments(input.Shape, input.Kind, cell, state.Store);
    WriteDots(input.Shape, cell, state.Store);
    WriteSign(input, state, cell, state.Store);
    ApplySlant(state.Store, input.Slant, state.SlantOffset, input.Kind);
    return { TBuildResult::Built, input.Width, input.Height };
}

int CalcDigitWidth(const TGeometryInput &input, const TGeometryState &state)
{
    return SaturateToInt(state.HorzLength + WidthBesideHorz(input));
}

int CalcDigitHeight(const TGeometryInput &input, const TGeometryState &state)
{
    return SaturateToInt(2 * Length(state.VertLength) + HeightBesideVerts(input));
}

int HorzSegLengthFromStored(TSegmentShape shape, int horzLength, int segWidth)
{
    return SaturateToInt(horzLength + Length(SizingOf(shape).HorzWidths) * segWidth);
}

int VertSegLengthFromStored(TSegmentShape shape, int vertLength, int segWidth)
{
    if (shape != ssDoubleEdge)
        return vertLength;
    return SaturateToInt((2 * Length(vertLength) + segWidth) / 2);
}

int StoredHorzLength(TSegmentShape shape, int horzSegLength, int segWidth)
{
    return SaturateToInt(horzSegLength - Length(SizingOf(shape).HorzWidths) * segWidth);
}

int StoredVertLength(TSegmentShape shape, int vertSegLength, int segWidth)
{
    if (shape != ssDoubleEdge)
        return vertSegLength;
    return SaturateToInt(Length(vertSegLength) - segWidth / 2);
}

void ConvertStoredLengths(TSegmentShape from, TSegmentShape to, int segWidth, int &horzLength, int &vertLength)
{
    if (from == to)
        return;
    horzLength = StoredHorzLength(to, HorzSegLengthFromStored(from, horzLength, segWidth), segWidth);
    // Into the pointed shape this is not the inverse of its reader, so an odd
    // width shortens the published vertical length by one.
    if (to == ssDoubleEdge)
        vertLength = SaturateToInt((2 * Length(vertLength) - segWidth) / 2);
    else if (from == ssDoubleEdge)
        vertLength = VertSegLengthFromStored(from, vertLength, segWidth);
}

int FoldSlant(int degrees) { return RoundHalfEven(RadToDeg(std::asin(std::sin(DegToRad(degrees))))); }

TPoint SlantPoint(TPoint point, int angle)
{
    const int shift = RoundHalfEven(std::sin(DegToRad(angle)) * point.y());
    return TPoint(SaturateToInt(Length(point.x()) + shift), point.y());
}

void ApplySlant(TGeometryStore &store, int slant, int slantOffset, TDigitKind kind)
{
    if (slant == 0)
        return;
    // A negative slant leans the top to the right; moving everything right by
    // the offset keeps the bottom edge where an unslanted digit has it.
    const Length shift = slant < 0 ? std::abs(Length(slantOffset)) : 0;
    ForEachPoint(store, kind, [&](TPoint &point) {
        point = SlantPoint(point, slant);
        point.setX(SaturateToInt(point.x() + shift));
    });
}

int RoundHalfEven(double value) { return int(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX))); }

} // namespace Quorvel
