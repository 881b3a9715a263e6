// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SEGMENTGEOMETRY_H
#define SEGMENTGEOMETRY_H

#include <Quorvel/QuorvelTypes.h>

#include "QuorvelHelpers.h"

#include <array>

namespace Quorvel {

// The segment geometry of one digit cell, shared by all digits. Points are in
// digit-local control pixels (origin at the cell's top-left corner, x to the
// right, y downwards); the drawing pass adds the cell's place and scales by
// the anti-aliasing level. Every polygon has exactly six points; a polygon
// with four corners repeats its fourth as points 5 and 6.
constexpr int PolygonPoints = 6;
using TPolygon = std::array<TPoint, PolygonPoints>;
using TDotBox = std::array<TPoint, 2>; // top-left and bottom-right corner

struct TGeometryStore
{
    // Indexed by flag (TSegmentIndex); the entries of the dots, and of the
    // segments the kind lacks, stay all zero.
    std::array<TPolygon, MaxFlagCount> SegmentPolygons {};
    TDotBox DecimalDot {};
    std::array<TDotBox, 2> ColonDots {}; // upper dot, lower dot
    std::array<TPolygon, 4> PlusArms {}; // left, right, upper, lower arm
    TPolygon MinusBar {};
    friend bool operator==(const TGeometryStore &, const TGeometryStore &) = default;
};

// Everything a build reads, taken from the display's properties.
struct TGeometryInput
{
    int Width = 0; // the control's size in pixels
    int Height = 0;
    int LeftInset = 0;
    int TopInset = 0;
    int RightInset = 0;
    int BottomInset = 0;
    int DigitCount = 0;
    int SegWidth = 0; // W
    int Gap = 0; // G
    int Spacing = 0; // S
    bool ShowDecimal = false;
    bool ShowColon = false;
    TSegmentShape Shape = ssRectangle;
    TDigitKind Kind = dk7Segment;
    int Slant = 0; // degrees, already folded into -90..90
    bool AutoLayout = true;
    friend bool operator==(const TGeometryInput &, const TGeometryInput &) = default;
};

// Everything a build writes. A build that stops early leaves some of it as it
// was; see BuildGeometry.
struct TGeometryState
{
    TGeometryStore Store;
    int HorzLength = 0; // H, in the shape's own form
    int VertLength = 0; // V, in the shape's own form
    int SlantOffset = 0;
    int DigitWidth = 0;
    int DigitHeight = 0;
    friend bool operator==(const TGeometryState &, const TGeometryState &) = default;
};

// How a build ended. When it asks the control to grow, NewWidth and
// NewHeight hold the size the control should take; a new build must follow.
struct TBuildResult
{
    enum TOutcome { Built, Skipped, GrowWidth, GrowHeight };
    TOutcome Outcome = Skipped;
    int NewWidth = 0;
    int NewHeight = 0;
};

// One geometry build for input.Shape and input.Kind: sizing (automatic from
// the control's size, or manual from the stored lengths), the segments, the
// decimal point and colon boxes, the polarity sign, then the slant. Every kind
// gets the seven-segment cell, so that changing the kind never moves a dot. A zero size or
// digit count skips the build and changes nothing. An automatic build that
// finds the control too small stops and asks it to grow, leaving state as the
// sizing steps describe.
TBuildResult BuildGeometry(const TGeometryInput &input, TGeometryState &state);

// Manual cell size from the stored lengths in state.
int CalcDigitWidth(const TGeometryInput &input, const TGeometryState &state);
int CalcDigitHeight(const TGeometryInput &input, const TGeometryState &state);

// The published segment lengths from the stored ones, and back.
int HorzSegLengthFromStored(TSegmentShape shape, int horzLength, int segWidth);
int VertSegLengthFromStored(TSegmentShape shape, int vertLength, int segWidth);
int StoredHorzLength(TSegmentShape shape, int horzSegLength, int segWidth);
int StoredVertLength(TSegmentShape shape, int vertSegLength, int segWidth);

// Converts the stored lengths when the shape changes under manual layout, so
// that the published lengths stay (nearly) the same.
void ConvertStoredLengths(TSegmentShape from, TSegmentShape to, int segWidth, int &horzLength, int &vertLength);

// Folds any angle into -90..90 through the sine: 100 gives 80, 200 gives -20.
int FoldSlant(int degrees);

// Round(sin(angle) * y) added to x, y kept.
TPoint SlantPoint(TPoint point, int angle);

// Shears every point of the store by slant; for a negative slant the points
// also move right by |slantOffset|. The segment entries kind lacks, and those
// of the dots, stay as they are.
void ApplySlant(TGeometryStore &store, int slant, int slantOffset, TDigitKind kind = dk7Segment);

// Round to nearest, an exact half to the even neighbour.
int RoundHalfEven(double value);

} // namespace Quorvel

#endif // SEGMENTGEOMETRY_H
