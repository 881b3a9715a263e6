// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef REDUCEBITMAP_H
#define REDUCEBITMAP_H

#include <QRgb>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QImage;
class QRect;
QT_END_NAMESPACE

namespace Quorvel {

// A block's channel sums as the reduction keeps them: blue and red share one
// 32-bit word as two 16-bit lanes, green has a word of its own and alpha is
// never summed. A block holds at most 25 bytes of 255 per channel, 6375, so a
// lane never carries into its neighbour.
constexpr quint32 BlueRedMask = 0x00ff00ff;
constexpr quint32 GreenMask = 0xff;
constexpr int GreenShift = 8;
constexpr int RedLaneShift = 16;
constexpr quint32 LaneMask = 0xffff;

// Dividing by the block size is a multiplication by its reciprocal, rounded
// up, and a shift. That truncates exactly while the reciprocal's rounding
// error times the largest sum stays below 2^20, which holds with room to
// spare; ReduceBitmap.cpp checks every sum at every factor.
constexpr int ReciprocalShift = 20;

constexpr quint32 Reciprocal(quint32 blockPixels)
{
    return ((quint32(1) << ReciprocalShift) + blockPixels - 1) / blockPixels;
}

constexpr quint32 DivideBySize(quint32 sum, quint32 reciprocal) { return (sum * reciprocal) >> ReciprocalShift; }

// The block's average from its sums and the reciprocal of its size.
constexpr QRgb BlockAverage(quint32 blueRed, quint32 green, quint32 reciprocal)
{
    return qRgb(int(DivideBySize(blueRed >> RedLaneShift, reciprocal)), int(DivideBySize(green, reciprocal)),
        int(DivideBySize(blueRed & LaneMask, reciprocal)));
}

// Averages every factor x factor block of source into one pixel of target,
// each channel on its own, truncating: channel = sum div (factor * factor).
// Both images are Format_RGB32; target keeps its size, and source must be at
// least factor times as wide and as high.
void ReduceBitmap(const QImage &source, QImage &target, int factor);
// The same for the target pixels in area alone; the rest keep their values.
void ReduceBitmap(const QImage &source, QImage &target, int factor, const QRect &area);

} // namespace Quorvel

#endif // REDUCEBITMAP_H
