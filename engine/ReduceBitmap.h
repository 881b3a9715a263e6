#ifndef REDUCEBITMAP_H
#define REDUCEBITMAP_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QImage;
class QRect;
QT_END_NAMESPACE

namespace Quorvel {

// Averages every factor x factor block of source into one pixel of target,
// each channel on its own, truncating: channel = sum div (factor * factor).
// Both images are Format_RGB32; target keeps its size, and source must be at
// least factor times as wide and as high.
void ReduceBitmap(const QImage &source, QImage &target, int factor);
// The same for the target pixels in area alone; the rest keep their values.
void ReduceBitmap(const QImage &source, QImage &target, int factor, const QRect &area);

} // namespace Quorvel

#endif // REDUCEBITMAP_H
