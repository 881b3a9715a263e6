// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FIGUREMASKS_H
#define FIGUREMASKS_H

#include "CoverageMask.h"
#include "SegmentGeometry.h"

#include <Quorvel/QuorvelTypes.h>

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace Quorvel {

// What one digit cell's masks were drawn for: the scale and ratio, the
// cell's figures and the canvas's pen and brush, their colour aside.
struct TCellKey
{
    int Scale = 0;
    qreal Ratio = 0;
    TDigitKind Kind = dk7Segment;
    TGeometryStore Store;
    bool ShowDecimal = false;
    bool ShowColon = false;
    TDotShape DecimalShape = dsCircle;
    TDotShape ColonShape = dsCircle;
    QPen Pen;
    QBrush Brush;
    friend bool operator==(const TCellKey &, const TCellKey &) = default;
};

// The coverage of a digit cell's figures and of the polarity sign, drawn in
// one cell. Every digit cell has the same shape in whole device pixels, so
// one cell's masks serve all of them, and every display whose cells have
// that shape.
struct TCellMasks
{
    TCellKey Key;
    // The device pixel the cell the masks were drawn in starts at.
    QPoint CellOrigin;
    // The segments of the kind, in drawing order, then the decimal point and
    // the two colon dots when shown.
    std::vector<TCoverageMask> Cell;
    // The polarity sign's four arms and minus bar.
    std::vector<TCoverageMask> Sign;
};

// The masks for key that a display already holds, or those make draws. The
// masks live while a display holds them.
std::shared_ptr<const TCellMasks> SharedCellMasks(const TCellKey &key, const std::function<TCellMasks()> &make);

// The coverage of the display's own figures at one scale and ratio, drawn
// once for a layout and its looks and mixed in every pass that draws the
// display at device resolution until they change.
struct TFigureMasks
{
    // An indicator's caption: the box behind its text and the text, relative
    // to its top-left corner, and what they were drawn for.
    struct TCaption
    {
        // Whether its strip has slots to show it in.
        bool Placed = false;
        // The top-left corner in buffer pixels, a whole number of device
        // pixels, and the device pixels the caption may touch, as a whole
        // pass records them.
        QPoint Origin;
        QRect Area;
        QString Text;
        QFont Font;
        int Scale = 0;
        qreal Ratio = 0;
        TCoverageMask Box;
        TCoverageMask Glyphs;
    };

    std::shared_ptr<const TCellMasks> Cells;
    std::vector<TCaption> Captions;
};

} // namespace Quorvel

#endif // FIGUREMASKS_H
