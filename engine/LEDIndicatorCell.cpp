// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/LEDIndicatorCell.h>

#include "QuorvelHelpers.h"

namespace Quorvel {

// Slots share the strip's inner length equally; the division comes before the
// multiplication by the position, so every slot has the same size and the
// remainder stays at the strip's far end.
int TLEDIndicatorCell::Step() const
{
    if (!HasSlots())
        return 0;
    const qint64 inner
        = Vertical ? qint64(CellHeight) - TopMargin - BottomMargin : qint64(CellWidth) - LeftMargin - RightMargin;
    return SaturateToInt(inner / Count);
}

TPoint TLEDIndicatorCell::IndicatorOrigin(int position) const
{
    const qint64 offset = qint64(position) * Step();
    if (Vertical)
        return TPoint(SaturateToInt(qint64(CellLeft) + LeftMargin), SaturateToInt(offset + CellTop + TopMargin));
    return TPoint(SaturateToInt(offset + CellLeft + LeftMargin), SaturateToInt(qint64(CellTop) + TopMargin));
}

TRect TLEDIndicatorCell::IndicatorBounds(int position) const
{
    const TPoint origin = IndicatorOrigin(position);
    TRect bounds { origin.x(), origin.y(), 0, 0 };
    if (Vertical) {
        bounds.Right = SaturateToInt(qint64(origin.x()) + CellWidth - LeftMargin - RightMargin);
        bounds.Bottom = SaturateToInt(qint64(origin.y()) + Step());
    } else {
        bounds.Right = SaturateToInt(qint64(origin.x()) + Step());
        bounds.Bottom = SaturateToInt(qint64(origin.y()) + CellHeight - TopMargin - BottomMargin);
    }
    return bounds;
}

} // namespace Quorvel
