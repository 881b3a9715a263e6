#ifndef QUORVELPAINTER_H
#define QUORVELPAINTER_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QPainter;
class QRegion;
QT_END_NAMESPACE

namespace Quorvel {

class TQuorvel;

// The drawing pass: paints every pixel of the display onto canvas at ratio
// device pixels per control pixel and scale buffer pixels per device pixel
// (background, frame, digits, polarity sign, indicators), raising the
// display's paint events on the way. With damage, a region of device pixels,
// the pass redraws that region alone; without, it redraws everything and
// records where each digit and indicator lies.
void DrawControl(TQuorvel &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage);

} // namespace Quorvel

#endif // QUORVELPAINTER_H
