// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOLISTS_H
#define DEMOLISTS_H

#include <Quorvel/Quorvel.h>

#include <QComboBox>
#include <QStringList>

#include <cstddef>
#include <optional>

// The window's pick lists and what their items stand for. Several lists run in
// an order of their own rather than their enumeration's, so every conversion
// between a list index and a value goes through these tables.

template <typename T> struct TListItem
{
    const char *Caption;
    T Value;
};

inline constexpr TListItem<Quorvel::TBevelCut> BevelStyleItems[] = {
    { "Raised", Quorvel::bvRaised },
    { "Lowered", Quorvel::bvLowered },
    { "Space", Quorvel::bvSpace },
    { "None", Quorvel::bvNone },
};

inline constexpr TListItem<Quorvel::TSegmentShape> SegmentShapeItems[] = {
    { "Double Edge", Quorvel::ssDoubleEdge },
    { "Edge", Quorvel::ssEdge },
    { "Rectangle", Quorvel::ssRectangle },
};

inline constexpr TListItem<Quorvel::TDotShape> DotShapeItems[] = {
    { "Circle", Quorvel::dsCircle },
    { "Square", Quorvel::dsSquare },
};

inline constexpr TListItem<Quorvel::TPolarityDisplay> PolarityDisplayItems[] = {
    { "Polarity", Quorvel::pdPolarity },
    { "Negative", Quorvel::pdNegative },
    { "Justified", Quorvel::pdJustified },
    { "None", Quorvel::pdNone },
};

inline constexpr TListItem<Quorvel::TDigitKind> DigitKindItems[] = {
    { "7 Segments", Quorvel::dk7Segment },
    { "14 Segments", Quorvel::dk14Segment },
    { "16 Segments", Quorvel::dk16Segment },
};

inline constexpr TListItem<Quorvel::TRadix> RadixItems[] = {
    { "Decimal", Quorvel::rxDecimal },
    { "Hexadecimal", Quorvel::rxHexadecimal },
    { "Octal", Quorvel::rxOctal },
    { "Binary", Quorvel::rxBinary },
};

inline constexpr TListItem<Quorvel::TIndicatorPlacement> IndicatorPlacementItems[] = {
    { "ipTop", Quorvel::ipTop },
    { "ipLeft", Quorvel::ipLeft },
    { "ipBottom", Quorvel::ipBottom },
    { "ipRight", Quorvel::ipRight },
};

inline constexpr TListItem<Quorvel::TFontPitch> FontPitchItems[] = {
    { "fpDefault", Quorvel::fpDefault },
    { "fpFixed", Quorvel::fpFixed },
    { "fpVariable", Quorvel::fpVariable },
};

// The GDI font character sets by identifier, in the order the charset list
// shows them.
inline constexpr TListItem<Quorvel::TFontCharset> CharsetItems[] = {
    { "ANSI_CHARSET", 0 },
    { "DEFAULT_CHARSET", 1 },
    { "SYMBOL_CHARSET", 2 },
    { "MAC_CHARSET", 77 },
    { "SHIFTJIS_CHARSET", 128 },
    { "HANGEUL_CHARSET", 129 },
    { "JOHAB_CHARSET", 130 },
    { "GB2312_CHARSET", 134 },
    { "CHINESEBIG5_CHARSET", 136 },
    { "GREEK_CHARSET", 161 },
    { "TURKISH_CHARSET", 162 },
    { "HEBREW_CHARSET", 177 },
    { "ARABIC_CHARSET", 178 },
    { "BALTIC_CHARSET", 186 },
    { "RUSSIAN_CHARSET", 204 },
    { "THAI_CHARSET", 222 },
    { "EASTEUROPE_CHARSET", 238 },
    { "OEM_CHARSET", 255 },
};

template <typename T, std::size_t N> QStringList ListCaptions(const TListItem<T> (&items)[N])
{
    QStringList captions;
    for (const TListItem<T> &item : items)
        captions.append(QString::fromLatin1(item.Caption));
    return captions;
}

// The list index that stands for value, or -1 when no item does.
template <typename T, std::size_t N> int ListIndexOf(const TListItem<T> (&items)[N], T value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i].Value == value)
            return int(i);
    }
    return -1;
}

// Selects the item that stands for value, or no item when none does.
template <typename T, std::size_t N> void SelectListItem(QComboBox *list, const TListItem<T> (&items)[N], T value)
{
    list->setCurrentIndex(ListIndexOf(items, value));
}

// The value the selected item of list stands for; none when no item is selected.
template <typename T, std::size_t N> std::optional<T> ListValue(const QComboBox *list, const TListItem<T> (&items)[N])
{
    const int index = list->currentIndex();
    if (index < 0 || index >= int(N))
        return std::nullopt;
    return items[index].Value;
}

#endif // DEMOLISTS_H
