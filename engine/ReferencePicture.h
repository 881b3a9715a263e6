// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef REFERENCEPICTURE_H
#define REFERENCEPICTURE_H

#include "QuorvelEngine.h"
#include "QuorvelPainter.h"
#include "ReduceBitmap.h"

#include <QImage>
#include <QPainter>

namespace Quorvel {

// The canvas of a whole supersampled pass at ratio, drawn aside: what the
// display keeps (the areas it shows and its canvas's styles) stays as it
// was. With area, device pixels, only the buffer pixels of area are drawn;
// the rest of the canvas is left as it comes.
inline QImage SupersampledPicture(TQuorvelEngine &engine, qreal ratio, const QRegion *area = nullptr)
{
    ratio = TQuorvelEngine::PictureRatio(ratio);
    const QSize size = engine.DevicePictureSize(ratio) * engine.DrawScale(ratio);
    if (size.isEmpty())
        return QImage();
    const TShownContent shown = engine.Shown();
    const TCanvasState canvasState = engine.CanvasState();
    QImage drawn(size, QImage::Format_RGB32);
    {
        QPainter canvas(&drawn);
        DrawControl(engine, canvas, engine.DrawScale(ratio), ratio, nullptr, area);
    }
    engine.Shown() = shown;
    engine.KeepCanvasState(canvasState);
    return drawn;
}

// That canvas reduced, with the halo of the lit figures added: every picture
// the display paints its own way must equal it, pixel for pixel; checks
// compare the two. With area, only the pixels of area are drawn.
inline QImage ReferencePicture(TQuorvelEngine &engine, qreal ratio, const QRegion *area = nullptr)
{
    QImage reduced = SupersampledPicture(engine, ratio, area);
    const int scale = engine.DrawScale(ratio);
    if (reduced.isNull())
        return reduced;
    if (scale > 1) {
        const QImage drawn = reduced;
        reduced = QImage(drawn.size() / scale, QImage::Format_RGB32);
        for (const QRect &rect : area ? *area : QRegion(reduced.rect()))
            ReduceBitmap(drawn, reduced, scale, rect);
    }
    DrawGlow(engine, reduced, QPoint(0, 0), scale, TQuorvelEngine::PictureRatio(ratio),
        area ? *area : QRegion(reduced.rect()));
    return reduced;
}

} // namespace Quorvel

#endif // REFERENCEPICTURE_H
