#ifndef DEMOLISTS_H
#define DEMOLISTS_H

#include "Quorvel.h"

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

inline constexpr TListItem<TBevelCut> BevelStyleItems[] = {
    { "Raised", bvRaised },
    { "Lowered", bvLowered },
    { "Space", bvSpace },
    { "None", bvNone },
};

inline constexpr TListItem<TSegmentShape> SegmentShapeItems[] = {
    { "Double Edge", ssDoubleEdge },
    { "Edge", ssEdge },
    { "Rectangle", ssRectangle },
};

inline constexpr TListItem<TDotShape> DotShapeItems[] = {
    { "Circle", dsCircle },
    { "Square", dsSquare },
};

inline constexpr TListItem<TPolarityDisplay> PolarityDisplayItems[] = {
    { "Polarity", pdPolarity },
    { "Negative", pdNegative },
    { "Justified", pdJustified },
    { "None", pdNone },
};

inline constexpr TListItem<TIndicatorPlacement> IndicatorPlacementItems[] = {
    { "ipTop", ipTop },
    { "ipLeft", ipLeft },
    { "ipBottom", ipBottom },
    { "ipRight", ipRight },
};

inline constexpr TListItem<TFontPitch> FontPitchItems[] = {
    { "fpDefault", fpDefault },
    { "fpFixed", fpFixed },
    { "fpVariable", fpVariable },
};

// The GDI font character sets by identifier, in the order the charset list
// shows them.
inline constexpr TListItem<TFontCharset> CharsetItems[] = {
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
