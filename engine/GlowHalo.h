// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef GLOWHALO_H
#define GLOWHALO_H

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

namespace Quorvel {

// The halo's reach in device pixels for a radius in device-independent
// pixels at ratio; 0 when there is no halo to draw.
int GlowReach(int radius, int strength, qreal ratio);

// The lit figures alone, on black, at device resolution: the halo's source.
// Its pixel (0, 0) is device pixel Origin; pixels outside Bound, device
// pixels, count as black whatever the image holds there.
struct TGlowSource
{
    const QImage &Lit;
    QPoint Origin;
    QRect Bound;
};

// Adds the halo of source to the device pixels rect of piece, whose pixel
// (0, 0) is device pixel origin. The halo at a pixel is the source blurred
// with a tent of reach pixels each way, row and column alike, doubled and
// capped at the full colour, and added as light: each channel moves towards
// full by that fraction times strength percent. source must hold every
// pixel within reach of rect that lies in its bound. Returns the bytes it
// read and wrote.
qint64 BlendGlow(QImage &piece, QPoint origin, const QRect &rect, const TGlowSource &source, int reach, int strength);

} // namespace Quorvel

#endif // GLOWHALO_H
