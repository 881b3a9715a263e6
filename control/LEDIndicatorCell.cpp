#include "LEDIndicatorCell.h"

// Slots share the strip's inner length equally; the division comes before the
// multiplication by the position, so every slot has the same size and the
// remainder stays at the strip's far end.
int TLEDIndicatorCell::Step() const
{
    if (!HasSlots())
        return 0;
    const int inner = Vertical ? CellHeight - TopMargin - BottomMargin : CellWidth - LeftMargin - RightMargin;
    return inner / Count;
}

TPoint TLEDIndicatorCell::IndicatorOrigin(int position) const
{
    if (Vertical)
        return TPoint(CellLeft + LeftMargin, position * Step() + CellTop + TopMargin);
    return TPoint(position * Step() + CellLeft + LeftMargin, CellTop + TopMargin);
}

TRect TLEDIndicatorCell::IndicatorBounds(int position) const
{
    const TPoint origin = IndicatorOrigin(position);
    TRect bounds{origin.x(), origin.y(), 0, 0};
    if (Vertical) {
        bounds.Right = origin.x() + CellWidth - LeftMargin - RightMargin;
        bounds.Bottom = origin.y() + Step();
    } else {
        bounds.Right = origin.x() + Step();
        bounds.Bottom = origin.y() + CellHeight - TopMargin - BottomMargin;
    }
    return bounds;
}
