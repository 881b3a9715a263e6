// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELTYPES_H
#define QUORVEL_QUORVELTYPES_H

#include <Quorvel/QuorvelColor.h>
#include <Quorvel/QuorvelExport.h>

#include <QObject>
#include <QPoint>
#include <QtGlobal>

#include <functional>

QT_BEGIN_NAMESPACE
class QPainter;
QT_END_NAMESPACE

/*!
    \namespace Quorvel
    \brief The seven-segment LED display widget TQuorvel and everything it uses.

    The namespace also carries the meta-object of the display's enumerations,
    so that the property system reads and writes them by name
    (`display->setProperty("SegShape", "ssEdge")`).
*/
namespace Quorvel {
Q_NAMESPACE_EXPORT(QUORVEL_EXPORT)

class TQuorvel;

/*! \brief A point in control pixels: X to the right, Y downwards. */
using TPoint = QPoint;

/*!
    \brief A rectangle by its four edges, as the layout, the strips and the
    click tests use it.

    Right and Bottom are coordinates, not sizes.
*/
struct TRect
{
    int Left = 0; //!< The left edge.
    int Top = 0; //!< The top edge.
    int Right = 0; //!< The right edge.
    int Bottom = 0; //!< The bottom edge.

    /*! \brief True when all four edges are equal. */
    friend bool operator==(const TRect &a, const TRect &b)
    {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    /*! \brief True when any edge differs. */
    friend bool operator!=(const TRect &a, const TRect &b) { return !(a == b); }
};

/*! \brief The shape of the segments' ends. */
enum TSegmentShape : int {
    ssRectangle, //!< Rectangular bars.
    ssEdge, //!< Bars with bevelled ends.
    ssDoubleEdge //!< Bars with pointed ends.
};
Q_ENUM_NS(TSegmentShape)

/*! \brief The shape of the decimal point and colon dots. */
enum TDotShape : int {
    dsCircle, //!< Round dots.
    dsSquare //!< Square dots.
};
Q_ENUM_NS(TDotShape)

/*! \brief Where and whether a value's sign is shown. */
enum TPolarityDisplay : int {
    pdPolarity, //!< A plus or minus sign in the place of the leftmost digit.
    pdNegative, //!< A minus in the leftmost digit for negative values only.
    pdJustified, //!< A minus right before the first shown digit; blanks leading zeros.
    pdNone //!< No sign.
};
Q_ENUM_NS(TPolarityDisplay)

/*! \brief The margin strip an indicator sits in. */
enum TIndicatorPlacement : int {
    ipTop, //!< The strip above the digits.
    ipLeft, //!< The strip left of the digits.
    ipRight, //!< The strip right of the digits.
    ipBottom //!< The strip below the digits.
};
Q_ENUM_NS(TIndicatorPlacement)

/*! \brief The style of a bevel of the frame. */
enum TBevelCut : int {
    bvNone, //!< No bevel; it takes no room.
    bvLowered, //!< Shadow at the top left, light at the bottom right.
    bvRaised, //!< Light at the top left, shadow at the bottom right.
    bvSpace //!< A flat band in the bevel colour.
};
Q_ENUM_NS(TBevelCut)

/*! \brief The pitch asked of an indicator's font. */
enum TFontPitch : int {
    fpDefault, //!< Whatever the font has.
    fpVariable, //!< Proportional.
    fpFixed //!< Fixed width.
};
Q_ENUM_NS(TFontPitch)

/*! \brief One style of an indicator's font. */
enum TFontStyle : int {
    fsBold = 0x1, //!< Bold.
    fsItalic = 0x2, //!< Italic.
    fsUnderline = 0x4, //!< Underlined.
    fsStrikeOut = 0x8, //!< Struck out.
};
/*! \brief A set of TFontStyle values. */
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

/*!
    \brief The segments that make a digit cell.

    Every kind has the decimal point and the colon.
*/
enum TDigitKind : int {
    dk7Segment, //!< Seven segments, A to G: digits and a few letters.
    dk14Segment, //!< Fourteen: the middle bar split, four diagonals and two centre verticals.
    dk16Segment //!< Sixteen: as fourteen, with the top and bottom bars split as well.
};
Q_ENUM_NS(TDigitKind)

//! The number of digit kinds.
constexpr int DigitKindCount = dk16Segment + 1;

/*! \brief The base in which TQuorvel::AsInteger is shown. */
enum TRadix : int {
    rxDecimal, //!< Base 10.
    rxHexadecimal, //!< Base 16; on seven segments the letters read A b C d E F.
    rxOctal, //!< Base 8.
    rxBinary //!< Base 2.
};
Q_ENUM_NS(TRadix)

/*!
    \brief The segments and dots of a digit cell, as flag indices.

    Indices 0 to 8 mean the same in every kind, so that a seven-segment
    program drives a wider cell unchanged: on fourteen and sixteen segments
    segG is the left half of the middle bar, and on sixteen segA and segD are
    the left halves of the top and bottom bars. The flags a kind has are 0 to
    FlagCountOf(kind) - 1.
*/
enum TSegmentIndex {
    segA, //!< Top; its left half on sixteen segments.
    segB, //!< Upper right.
    segC, //!< Lower right.
    segD, //!< Bottom; its left half on sixteen segments.
    segE, //!< Lower left.
    segF, //!< Upper left.
    segG, //!< Middle; its left half (G1) on fourteen and sixteen segments.
    segDecimal, //!< The decimal point.
    segColon, //!< The colon.
    segG2, //!< The right half of the middle bar (fourteen and sixteen).
    segH, //!< The upper left diagonal (fourteen and sixteen).
    segI, //!< The upper centre vertical (fourteen and sixteen).
    segJ, //!< The upper right diagonal (fourteen and sixteen).
    segK, //!< The lower left diagonal (fourteen and sixteen).
    segL, //!< The lower centre vertical (fourteen and sixteen).
    segM, //!< The lower right diagonal (fourteen and sixteen).
    segA2, //!< The right half of the top bar (sixteen).
    segD2 //!< The right half of the bottom bar (sixteen).
};
Q_ENUM_NS(TSegmentIndex)

/*! \brief The most digits a display holds. */
constexpr int MaxDigitCount = 24;
/*! \brief The highest supersampling factor; AALevel stores larger values as this. */
constexpr int MaxAALevel = 5;
/*! \brief The widest halo GlowRadius takes, in device-independent pixels. */
constexpr int MaxGlowRadius = 32;
/*! \brief The strongest halo GlowStrength takes, in percent. */
constexpr int MaxGlowStrength = 100;
/*!
    \brief The most pixels a display's off-screen picture holds (64 MiB), in
    device pixels, at whatever size, pixel ratio and AALevel.
*/
constexpr qint64 MaxPicturePixels = 4096 * 4096;
/*! \brief The highest device pixel ratio a display draws at; higher ratios draw at this one. */
constexpr qreal MaxPixelRatio = 8.0;

/*! \brief The number of segments, A to G. */
constexpr int SegmentCount = 7;
/*! \brief The number of flags of a seven-segment digit: the segments, the point and the colon. */
constexpr int FlagCount = 9;
/*! \brief The number of flags of the widest kind, sixteen segments. */
constexpr int MaxFlagCount = 18;

/*! \brief The number of flags of a digit of \a kind: 9, 16 or 18. */
constexpr int FlagCountOf(TDigitKind kind)
{
    return kind == dk16Segment ? MaxFlagCount : kind == dk14Segment ? 16 : FlagCount;
}

/*! \brief A GDI font character set number (DEFAULT_CHARSET is 1). */
using TFontCharset = quint8;

/*!
    \brief Raised while the display draws, before each segment, dot and sign
    element is filled.

    The canvas already holds the element's pen and brush; a handler may
    change them; the display sets only their colours, so styles, the
    canvas's composition mode and, until the next pass, the pen's width
    stay as the handler leaves them. \a Canvas draws in buffer pixels:
    TQuorvel::DrawScale() times the device pixel ratio times control
    pixels.
*/
using TPaintSegmentEvent
    = std::function<void(TQuorvel *Sender, int DigitIndex, int SegmentIndex, QPainter *Canvas, bool SegmentOn)>;
/*!
    \brief Raised for each indicator before its caption is drawn.

    The canvas holds the caption's pen, brush and font. \a Bounds is the
    indicator's slot in control pixels. Setting \a Handled to true leaves
    the caption undrawn.
*/
using TPaintIndicatorEvent = std::function<void(
    TQuorvel *Sender, int IndicatorIndex, QPainter *Canvas, bool IndicatorOn, TRect Bounds, bool &Handled)>;
/*! \brief Raised for a click on the digit \a DigitIndex. */
using TDigitClickEvent = std::function<void(TQuorvel *Sender, int DigitIndex)>;
/*! \brief Raised for a click on the indicator \a IndicatorIndex. */
using TIndicatorClickEvent = std::function<void(TQuorvel *Sender, int IndicatorIndex)>;

} // namespace Quorvel

Q_DECLARE_OPERATORS_FOR_FLAGS(Quorvel::TFontStyles)

#endif // QUORVEL_QUORVELTYPES_H
