#ifndef QUORVELTYPES_H
#define QUORVELTYPES_H

#include <QMetaEnum>
#include <QObject>
#include <QPoint>
#include <QtGlobal>

#include <functional>
#include <limits>
#include <type_traits>

class QColor;
class QPainter;
class TQuorvel;

// Colours are 32-bit values laid out as $00BBGGRR. A value with the top byte
// $FF names a system colour whose RGB comes from the application palette at
// drawing time.
using TColor = quint32;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clSystemColor = 0xFF000000;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clBtnHighlight = clSystemColor | 20;

// The RGB a colour stands for now; system colours read the application palette.
QColor ColorToQColor(TColor color);
// The $00BBGGRR value of an RGB colour.
TColor QColorToColor(const QColor &color);

using TPoint = QPoint;

// Sizes, margins and positions are untrusted ints: sums and small multiples
// of them are taken in 64 bits and clamped on the way back, so that absurd
// values neither wrap nor trap.
inline int SaturateToInt(qint64 value)
{
    return int(qBound(qint64(std::numeric_limits<int>::min()), value, qint64(std::numeric_limits<int>::max())));
}

// A rectangle by its four edges, as the layout, the strips and the click tests
// use it: Right and Bottom are coordinates, not sizes.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

namespace QuorvelEnums {
Q_NAMESPACE

enum TSegmentShape : quint8 { ssRectangle, ssEdge, ssDoubleEdge };
Q_ENUM_NS(TSegmentShape)

enum TDotShape : quint8 { dsCircle, dsSquare };
Q_ENUM_NS(TDotShape)

enum TPolarityDisplay : quint8 { pdPolarity, pdNegative, pdJustified, pdNone };
Q_ENUM_NS(TPolarityDisplay)

enum TIndicatorPlacement : quint8 { ipTop, ipLeft, ipRight, ipBottom };
Q_ENUM_NS(TIndicatorPlacement)

enum TBevelCut : quint8 { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TFontPitch : quint8 { fpDefault, fpVariable, fpFixed };
Q_ENUM_NS(TFontPitch)

enum TFontStyle : quint8 {
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8,
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

} // namespace QuorvelEnums

Q_DECLARE_OPERATORS_FOR_FLAGS(QuorvelEnums::TFontStyles)

using QuorvelEnums::TBevelCut;
using QuorvelEnums::TDotShape;
using QuorvelEnums::TFontPitch;
using QuorvelEnums::TFontStyle;
using QuorvelEnums::TFontStyles;
using QuorvelEnums::TIndicatorPlacement;
using QuorvelEnums::TPolarityDisplay;
using QuorvelEnums::TSegmentShape;
using enum QuorvelEnums::TSegmentShape;
using enum QuorvelEnums::TDotShape;
using enum QuorvelEnums::TPolarityDisplay;
using enum QuorvelEnums::TIndicatorPlacement;
using enum QuorvelEnums::TBevelCut;
using enum QuorvelEnums::TFontPitch;
using enum QuorvelEnums::TFontStyle;

// True when value names a member of its enumeration. A cast, or the property
// system given a number, can carry any value of the underlying type.
template <typename Enum> bool IsEnumMember(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value)) != nullptr;
}

// True when a writer has nothing to do: the value is the one stored, or it
// names no member of its enumeration.
template <typename T> bool IsIgnoredWrite(const T &stored, const T &value)
{
    if constexpr (std::is_enum_v<T>) {
        if (!IsEnumMember(value))
            return true;
    }
    return stored == value;
}

// A GDI font character set number (DEFAULT_CHARSET is 1).
using TFontCharset = quint8;

// The display's events. Each is optional; the display tests it for
// assignment before every call.
using TPaintSegmentEvent
    = std::function<void(TQuorvel *Sender, int DigitIndex, int SegmentIndex, QPainter *Canvas, bool SegmentOn)>;
using TPaintIndicatorEvent = std::function<void(
    TQuorvel *Sender, int IndicatorIndex, QPainter *Canvas, bool IndicatorOn, TRect Bounds, bool &Handled)>;
using TDigitClickEvent = std::function<void(TQuorvel *Sender, int DigitIndex)>;
using TIndicatorClickEvent = std::function<void(TQuorvel *Sender, int IndicatorIndex)>;

#endif // QUORVELTYPES_H
