#ifndef LEDINDICATORCELL_H
#define LEDINDICATORCELL_H

#include "QuorvelTypes.h"

// One of the four indicator strips in the display's margins, divided into
// Count equal slots. Vertical strips (left, right) run their slots downwards,
// horizontal ones (top, bottom) to the right.
//
// The margins and Count are plain fields: writing them neither lays out nor
// repaints; the change shows at the next drawing pass or click. A strip whose
// Count is 0 or less has no slots: it draws nothing and is never hit.
class TLEDIndicatorCell
{
public:
    // The strip's own inner margins in pixels, 2 each by default.
    int LeftMargin = 2;
    int TopMargin = 2;
    int RightMargin = 2;
    int BottomMargin = 2;
    bool Vertical = true;
    // Number of slots, 4 by default.
    int Count = 4;
    // The strip's rectangle in control pixels, set by the display's layout.
    int CellLeft = 0;
    int CellTop = 0;
    int CellWidth = 0;
    int CellHeight = 0;

    // False when Count leaves the strip without slots.
    bool HasSlots() const { return Count > 0; }
    // The top-left corner of the slot at position, where its text starts.
    // Positions outside 0 to Count - 1 lie beyond the strip's ends; here and
    // in IndicatorBounds, coordinates beyond the int range are clamped to it.
    TPoint IndicatorOrigin(int position) const;
    // The rectangle of the slot at position.
    TRect IndicatorBounds(int position) const;

private:
    int Step() const;
};

#endif // LEDINDICATORCELL_H
