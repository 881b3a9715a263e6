// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "SegmentTables.h"

#include "SegmentFonts.h"

namespace Quorvel {

namespace {

TCharRow RowOf(TSegmentMask mask)
{
    TCharRow row {};
    for (size_t flag = 0; flag < row.size(); ++flag)
        row[flag] = (mask >> flag) & 1u;
    return row;
}

const std::array<TSegmentMask, 256> &FontOf(TDigitKind kind) { return kind == dk16Segment ? Font16 : Font14; }

} // namespace

TCharMap CharMapOf(TDigitKind kind)
{
    if (kind != dk14Segment && kind != dk16Segment)
        return CharMap;
    TCharMap map {};
    const std::array<TSegmentMask, 256> &font = FontOf(kind);
    for (size_t code = 0; code < map.size(); ++code)
        map[code] = RowOf(font[code]);
    return map;
}

quint32 SegmentBits(const TCharRow &row)
{
    quint32 bits = 0;
    for (size_t flag = 0; flag < row.size(); ++flag)
        bits |= quint32(row[flag]) << flag;
    return bits;
}

TCharRow SegmentRow(quint32 bits) { return RowOf(bits); }

TFigureMap FigureMapOf(TDigitKind kind)
{
    TFigureMap map {};
    if (kind != dk14Segment && kind != dk16Segment) {
        std::copy(DigitMap.begin(), DigitMap.end(), map.begin());
        std::copy(HexLetters7.begin(), HexLetters7.end(), map.begin() + DigitMap.size());
        return map;
    }
    const TCharMap chars = CharMapOf(kind);
    constexpr char Figures[] = "0123456789ABCDEF";
    for (size_t figure = 0; figure < map.size(); ++figure) {
        map[figure] = chars[static_cast<unsigned char>(Figures[figure])];
        map[figure][segDecimal] = false;
        map[figure][segColon] = false;
    }
    return map;
}

} // namespace Quorvel
