// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DIGITKIND_H
#define DIGITKIND_H

#include <Quorvel/QuorvelTypes.h>

#include <array>
#include <span>

namespace Quorvel {

// The flag indices of the segments each kind draws, dots left out, in the
// order the drawing pass raises them.
inline constexpr std::array<int, 7> SevenSegments { segA, segB, segC, segD, segE, segF, segG };
inline constexpr std::array<int, 14> FourteenSegments { segA, segB, segC, segD, segE, segF, segG, segG2, segH, segI,
    segJ, segK, segL, segM };
inline constexpr std::array<int, 16> SixteenSegments { segA, segB, segC, segD, segE, segF, segG, segG2, segH, segI,
    segJ, segK, segL, segM, segA2, segD2 };

constexpr std::span<const int> SegmentsOf(TDigitKind kind)
{
    switch (kind) {
    case dk14Segment:
        return FourteenSegments;
    case dk16Segment:
        return SixteenSegments;
    default:
        return SevenSegments;
    }
}

} // namespace Quorvel

#endif // DIGITKIND_H
