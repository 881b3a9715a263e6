// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SEGMENTTABLES_H
#define SEGMENTTABLES_H

#include <Quorvel/QuorvelTypes.h>

#include <array>

namespace Quorvel {

// Rows span the flags of the widest kind; a kind's tables leave the flags it
// lacks off.
using TCharRow = std::array<bool, MaxFlagCount>;
using TDigitRow = TCharRow;
using TDigitMap = std::array<TDigitRow, 10>;
using TCharMap = std::array<TCharRow, 256>;
// The figures 0 to 15 of every radix, dots off.
using TFigureMap = std::array<TCharRow, 16>;

// clang-format off
// Segments lit by each decimal digit, A to G.
inline constexpr TDigitMap DigitMap = {{
    //  A  B  C  D  E  F  G
    {{1, 1, 1, 1, 1, 1, 0}}, // 0
    {{0, 1, 1, 0, 0, 0, 0}}, // 1
    {{1, 1, 0, 1, 1, 0, 1}}, // 2
    {{1, 1, 1, 1, 0, 0, 1}}, // 3
    {{0, 1, 1, 0, 0, 1, 1}}, // 4
    {{1, 0, 1, 1, 0, 1, 1}}, // 5
    {{1, 0, 1, 1, 1, 1, 1}}, // 6
    {{1, 1, 1, 0, 0, 0, 0}}, // 7
    {{1, 1, 1, 1, 1, 1, 1}}, // 8
    {{1, 1, 1, 1, 0, 1, 1}}, // 9
}};

namespace SegmentTablesDetail {

struct TCharEntry
{
    unsigned char Code;
    TCharRow Row;
};

// The character codes that light something; lower-case letters are added
// with the row of their upper-case letter.
//                                        A  B  C  D  E  F  G  .  :
inline constexpr TCharEntry LitChars[] = {
    {'!', {{0, 1, 1, 0, 0, 0, 0, 1, 0}}},
    {'(', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {')', {{1, 1, 1, 1, 0, 0, 0, 0, 0}}},
    {'-', {{0, 0, 0, 0, 0, 0, 1, 0, 0}}},
    {'.', {{0, 0, 0, 0, 0, 0, 0, 1, 0}}},
    {':', {{0, 0, 0, 0, 0, 0, 0, 0, 1}}},
    {'<', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {'=', {{0, 0, 0, 1, 0, 0, 1, 0, 0}}},
    {'>', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {'?', {{1, 1, 0, 0, 1, 0, 1, 0, 0}}},
    {'A', {{1, 1, 1, 0, 1, 1, 1, 0, 0}}},
    {'B', {{0, 0, 1, 1, 1, 1, 1, 1, 1}}},
    {'C', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {'D', {{0, 1, 1, 1, 1, 0, 1, 0, 0}}},
    {'E', {{1, 0, 0, 1, 1, 1, 1, 0, 0}}},
    {'F', {{1, 0, 0, 0, 1, 1, 1, 0, 0}}},
    {'G', {{1, 0, 1, 1, 1, 1, 0, 0, 0}}},
    {'H', {{0, 1, 1, 0, 1, 1, 1, 0, 0}}},
    {'I', {{0, 1, 1, 0, 0, 0, 0, 0, 0}}},
    {'J', {{1, 1, 1, 1, 1, 0, 0, 0, 0}}},
    {'K', {{1, 0, 1, 0, 1, 1, 1, 0, 0}}},
    {'L', {{0, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {'M', {{1, 1, 1, 0, 1, 1, 0, 0, 0}}},
    {'N', {{0, 0, 1, 0, 1, 0, 1, 0, 0}}},
    {'O', {{1, 1, 1, 1, 1, 1, 0, 0, 0}}},
    {'P', {{1, 1, 0, 0, 1, 1, 1, 0, 0}}},
    {'Q', {{1, 1, 0, 1, 0, 1, 1, 0, 0}}},
    {'R', {{1, 0, 0, 0, 1, 1, 0, 0, 0}}},
    {'S', {{1, 0, 1, 1, 0, 1, 1, 0, 0}}},
    {'T', {{0, 0, 0, 1, 1, 1, 1, 0, 0}}},
    {'U', {{0, 1, 1, 1, 1, 1, 0, 0, 0}}},
    {'V', {{0, 0, 1, 1, 1, 0, 0, 0, 0}}},
    {'W', {{0, 1, 0, 1, 0, 1, 1, 0, 0}}},
    {'X', {{0, 1, 1, 0, 1, 1, 1, 0, 0}}},
    {'Y', {{0, 1, 1, 1, 0, 1, 1, 0, 0}}},
    {'Z', {{1, 1, 0, 1, 1, 0, 1, 0, 0}}},
    {'[', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {']', {{1, 1, 1, 1, 0, 0, 0, 0, 0}}},
    {'_', {{0, 0, 0, 1, 0, 0, 0, 0, 0}}},
    {'{', {{1, 0, 0, 1, 1, 1, 0, 0, 0}}},
    {'|', {{0, 0, 0, 0, 1, 1, 0, 0, 0}}},
    {'}', {{1, 1, 1, 1, 0, 0, 0, 0, 0}}},
};
// clang-format on

constexpr TCharMap MakeCharMap()
{
    TCharMap map {};
    for (int digit = 0; digit < 10; ++digit)
        for (int s = 0; s < SegmentCount; ++s)
            map[size_t('0' + digit)][size_t(s)] = DigitMap[size_t(digit)][size_t(s)];
    for (const TCharEntry &entry : LitChars) {
        map[entry.Code] = entry.Row;
        if (entry.Code >= 'A' && entry.Code <= 'Z')
            map[entry.Code + ('a' - 'A')] = entry.Row;
    }
    return map;
}

} // namespace SegmentTablesDetail

// Flags lit by each character code, A to G, Decimal, Colon. Codes 128 to 255
// light nothing.
inline constexpr TCharMap CharMap = SegmentTablesDetail::MakeCharMap();

// clang-format off
// The hexadecimal figures above 9 on seven segments: A b C d E F, so that b
// and d differ from 6 and 0.
inline constexpr std::array<TDigitRow, 6> HexLetters7 = {{
    //  A  B  C  D  E  F  G
    {{1, 1, 1, 0, 1, 1, 1}}, // A
    {{0, 0, 1, 1, 1, 1, 1}}, // b
    {{1, 0, 0, 1, 1, 1, 0}}, // C
    {{0, 1, 1, 1, 1, 0, 1}}, // d
    {{1, 0, 0, 1, 1, 1, 1}}, // E
    {{1, 0, 0, 0, 1, 1, 1}}, // F
}};
// clang-format on

// The character table of a kind: CharMap for seven segments, the fonts for
// fourteen and sixteen.
TCharMap CharMapOf(TDigitKind kind);
// A row as a number, bit n for flag n, and back.
quint32 SegmentBits(const TCharRow &row);
TCharRow SegmentRow(quint32 bits);
// The figures 0 to 15 of a kind: DigitMap and HexLetters7 for seven
// segments, the font's 0 to 9 and capitals A to F for the wider kinds.
TFigureMap FigureMapOf(TDigitKind kind);

} // namespace Quorvel

#endif // SEGMENTTABLES_H
