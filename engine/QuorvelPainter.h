#ifndef QUORVELPAINTER_H
#define QUORVELPAINTER_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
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

// The background and frame alone, at device resolution. Without paint
// handlers or their styles these are flat colours, the same as a
// supersampled pass reduced everywhere but in FigureRegion, so that only
// that region needs reducing. Returns false when the frame leaves no room
// inside: its rings then meet, and that no longer holds.
bool DrawPlainFrame(TQuorvelEngine &control, QPainter &canvas, qreal ratio);

// The device pixels where a supersampled pass is more than flat colour: the
// figures and captions the last whole pass recorded, and the frame's corners.
QRegion FigureRegion(const TQuorvelEngine &control, qreal ratio);

} // namespace Quorvel

#endif // QUORVELPAINTER_H
