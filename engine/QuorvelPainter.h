// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELPAINTER_H
#define QUORVELPAINTER_H

#include <QRect>
#include <QtGlobal>

#include <optional>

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
// records where each digit and indicator lies.
void DrawControl(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage);

// The background and frame alone, at scale buffer pixels per device pixel,
// within damage (device pixels) when given. Returns the device pixels inside
// the frame, or nothing when the frame leaves no room inside. Without paint
// handlers or their styles these are flat colours, the same as a
// supersampled pass reduced, but in the frame's corners, where bevel rings
// of two colours meet within a device pixel.
std::optional<QRect> DrawPlainFrame(
    TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage);

// The pass without paint handlers or their styles, straight into the picture
// at device resolution: the picture a supersampled pass and its reduction
// would give, pixel for pixel. Flat areas are drawn as they are, the frame's
// corners supersampled, and the figures mixed from masks of their coverage
// that the display keeps for its layout and looks. With damage it redraws
// that region alone, as DrawControl does. Returns false, having drawn
// nothing that counts, when the figures reach past the picture's edge or a
// colour is not opaque: the supersampled pass must then draw.
bool DrawSmooth(TQuorvelEngine &control, QImage &picture, int scale, qreal ratio, const QRegion *damage);

} // namespace Quorvel

#endif // QUORVELPAINTER_H
