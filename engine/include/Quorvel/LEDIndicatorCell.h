// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_LEDINDICATORCELL_H
#define QUORVEL_LEDINDICATORCELL_H

#include <Quorvel/QuorvelTypes.h>

namespace Quorvel {

/*!
    \class Quorvel::TLEDIndicatorCell
    \brief One of the four indicator strips in the display's margins, divided
    into Count equal slots.

    Vertical strips (left, right) run their slots downwards, horizontal ones
    (top, bottom) to the right.

    The margins and Count are plain fields: writing them neither lays out nor
    repaints; the change shows at the next drawing pass or click. A strip
    whose Count is 0 or less has no slots: it draws nothing and is never hit.
*/
class QUORVEL_EXPORT TLEDIndicatorCell
{
public:
    int LeftMargin = 2; //!< The strip's inner margin on the left, in pixels.
    int TopMargin = 2; //!< The strip's inner margin at the top, in pixels.
    int RightMargin = 2; //!< The strip's inner margin on the right, in pixels.
    int BottomMargin = 2; //!< The strip's inner margin at the bottom, in pixels.
    bool Vertical = true; //!< True when the slots run downwards; set by the display's layout.
    int Count = 4; //!< The number of slots, 4 by default.
    int CellLeft = 0; //!< The strip's left edge in control pixels, set by the display's layout.
    int CellTop = 0; //!< The strip's top edge in control pixels, set by the display's layout.
    int CellWidth = 0; //!< The strip's width in control pixels, set by the display's layout.
    int CellHeight = 0; //!< The strip's height in control pixels, set by the display's layout.

    /*! \brief False when Count leaves the strip without slots. */
    bool HasSlots() const { return Count > 0; }
    /*!
        \brief The top-left corner of the slot at \a position, where its text
        starts.

        Positions outside 0 to Count - 1 lie beyond the strip's ends; here and
        in IndicatorBounds(), coordinates beyond the int range are clamped to
        it.
    */
    TPoint IndicatorOrigin(int position) const;
    /*! \brief The rectangle of the slot at \a position. */
    TRect IndicatorBounds(int position) const;

private:
    int Step() const;
};

} // namespace Quorvel

#endif // QUORVEL_LEDINDICATORCELL_H
