#include "SegmentGeometry.h"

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

TPolygon HorizontalBar(const TPointedBar &bar)
{
    return { Pt(bar.From, bar.Tip), Pt(bar.From + bar.Run, bar.Far), Pt(bar.To - bar.Run, bar.Far), Pt(bar.To, bar.Tip),
        Pt(bar.To - bar.Run, bar.Near), Pt(bar.From + bar.Run, bar.Near) };
}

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
        HorizontalBar({ g, g + c.H, w, 2 * g + c.V - c.W2, 2 * g + c.V, 2 * g + c.V + c.W2 }),
    };
}

// Double-pointed segments are 2 * W2 thick, so an odd width loses a pixel;
// neighbouring tips face each other G apart along each axis.
void WriteDoubleEdgeSegments(const TCell &c, TGeometryStore &store)
{
    const Length thick = 2 * c.W2;
    const auto across = [&](Length top) {
        return HorizontalBar({ c.G + c.W2, c.G + c.H + c.W2, c.W2, top, top + c.W2, top + thick });
    };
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

template <typename Visit> void ForEachPoint(TGeometryStore &store, Visit visit)
{
    const auto visitAll = [&](auto &points) {
        for (TPoint &point : points)
            visit(point);
    };
    for (TPolygon &polygon : store.SegmentPolygons)
        visitAll(polygon);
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
    WriteDots(input.Shape, cell, state.Store);
    WriteSign(input, state, cell, state.Store);
    ApplySlant(state.Store, input.Slant, state.SlantOffset);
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

void ApplySlant(TGeometryStore &store, int slant, int slantOffset)
{
    if (slant == 0)
        return;
    // A negative slant leans the top to the right; moving everything right by
    // the offset keeps the bottom edge where an unslanted digit has it.
    const Length shift = slant < 0 ? std::abs(Length(slantOffset)) : 0;
    ForEachPoint(store, [&](TPoint &point) {
        point = SlantPoint(point, slant);
        point.setX(SaturateToInt(point.x() + shift));
    });
}

int RoundHalfEven(double value) { return int(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX))); }

} // namespace Quorvel
