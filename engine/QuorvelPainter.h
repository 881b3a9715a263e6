// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELPAINTER_H
#define QUORVELPAINTER_H

#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <algorithm>

QT_BEGIN_NAMESPACE
class QImage;
class QPainter;
class QRegion;
QT_END_NAMESPACE

namespace Quorvel {

class TQuorvelEngine;

// The drawing pass: paints every pixel of the display onto canvas at ratio
// device pixels per control pixel and scale buffer pixels per device pixel
// (background, frame, digits, polarity sign, indicators), raising the
// display's paint events on the way. With damage, a region of device pixels,
// the pass redraws that region alone; without, it redraws everything and
// records where each digit and indicator lies, and with area, device pixels,
// it still raises every paint event but touches no pixel outside area.
void DrawControl(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage,
    const QRegion *area = nullptr);

// The background and frame alone, at scale buffer pixels per device pixel,
// within damage (device pixels) when given. Without paint handlers or their
// styles these are flat colours, the same as a supersampled pass reduced,
// but in the frame's corners, where bevel rings of two colours meet within a
// device pixel.
void DrawPlainFrame(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage);

// The pass without paint handlers or their styles, at device resolution: the
// pixels a supersampled pass and its reduction would give, pixel for pixel.
// Flat areas are drawn as they are, the frame's corners supersampled, and
// the figures mixed from masks of their coverage, drawn once for a layout
// and its looks.
//
// PrepareSmooth brings the masks up to date. It returns false when the
// figures reach past the picture's edge or a colour is not opaque: the
// supersampled pass must then draw.
bool PrepareSmooth(TQuorvelEngine &control, int scale, qreal ratio);
// Draws area, device pixels of the picture, into piece, whose pixel (0, 0)
// is device pixel origin and which holds area; with the halo of the lit
// figures when the display glows.
void DrawSmooth(TQuorvelEngine &control, QImage &piece, QPoint origin, int scale, qreal ratio, const QRegion &area);
// Hands draw the bands of area, top to bottom, each of at most pixels device
// pixels, or of one row.
template <typename Draw> void ForEachBand(const QRect &area, qsizetype pixels, Draw &&draw)
{
    const int rows = int(std::max<qsizetype>(1, pixels / area.width()));
    for (int top = area.top(); top <= area.bottom(); top += rows)
        draw(QRect(QPoint(area.left(), top), QSize(area.width(), std::min(rows, area.bottom() + 1 - top))));
}

// Adds the halo of the lit figures to area, device pixels, of picture, whose
// pixel (0, 0) is device pixel origin, from the lit figures drawn alone at
// scale buffer pixels per device pixel and reduced: after DrawControl and
// the reduction, the halo's pixels as DrawSmooth gives them.
void DrawGlow(TQuorvelEngine &control, QImage &picture, QPoint origin, int scale, qreal ratio, const QRegion &area);

// Records where each digit and indicator lies, as a whole pass does.
void RecordSmoothAreas(TQuorvelEngine &control, int scale, qreal ratio);

} // namespace Quorvel

#endif // QUORVELPAINTER_H
