// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef COVERAGEMASK_H
#define COVERAGEMASK_H

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRgb>

#include <vector>

namespace Quorvel {

// Which of the scale x scale buffer pixels of each device pixel one figure
// covers when a supersampled pass draws it: bit (row * scale + column) of a
// device pixel's word. A figure drawn without anti-aliasing lights whole
// buffer pixels in one colour, so these bits and the colour say all a box
// reduction makes of it.
struct TCoverageMask
{
    // Device pixels; the bits of pixels outside are all clear.
    QRect Area;
    // Row by row over Area.
    std::vector<quint32> Bits;
    // How many bits each word has set.
    std::vector<quint8> Counts;
};

// The largest scale a mask holds: 25 bits in a word.
constexpr int MaxCoverageScale = 5;

// The bits of every buffer pixel of a device pixel at scale.
constexpr quint32 FullCoverage(int scale) { return quint32((quint64(1) << (scale * scale)) - 1); }

// The mask of what draw paints, in buffer coordinates, on a supersampled
// canvas that holds area (device pixels). Whatever draw paints is read as
// covered, so it must paint in Qt::white. The figure must lie a buffer pixel
// or more inside area: QPainter cuts lines where a canvas ends, which moves
// their pixels.
template <typename Draw> TCoverageMask RasterizeFigure(const QRect &area, int scale, Draw &&draw);

// The mask of a rectangle of buffer pixels that starts at a device pixel's
// corner, as QPainter::fillRect fills it.
TCoverageMask RectangleCoverage(const QRect &bufferRect, int scale);

// What a mixer sums per device pixel; its own business.
struct TMixSum;

// Mixes figures into a picture as the supersampled pass followed by the box
// reduction would: later figures cover earlier ones, and what no figure
// covers of a device pixel keeps the picture's colour there. Only the device
// pixels within clip change. The picture may hold part of the display: its
// pixel (0, 0) is device pixel origin.
class TCoverageMixer
{
public:
    TCoverageMixer(QImage &picture, QPoint origin, const QRect &clip, int scale);
    TCoverageMixer(const TCoverageMixer &) = delete;
    TCoverageMixer &operator=(const TCoverageMixer &) = delete;

    // Figures in the order a pass draws them; mask moved by offset device
    // pixels, in color.
    void Add(const TCoverageMask &mask, QPoint offset, QRgb color);
    // Writes the mixed pixels; returns the bytes of masks, sums and picture
    // the mix read and wrote.
    qint64 Finish();

private:
    struct TFigure
    {
        const TCoverageMask *Mask;
        QPoint Offset;
        QRgb Color;
    };
    // Each returns the device pixels it visited.
    qint64 Cover(const TFigure &figure);
    qint64 Write(const TFigure &figure);
    // Row y of the figure's area (within the clip) in the mask, the sums and
    // the picture, each from the area's left edge.
    struct TRow
    {
        const quint32 *Bits;
        const quint8 *Counts;
        TMixSum *Sums;
        QRgb *Picture;
    };
    TRow Row(const TFigure &figure, const QRect &area, int y);

    QPoint m_origin;
    QRect m_clip;
    int m_scale;
    TMixSum *m_sums;
    uchar *m_pictureBits;
    qsizetype m_pictureStride;
    std::vector<TFigure> m_figures;
};

// The bytes of the sums mixers of this thread share, and of the canvas its
// masks are drawn on.
qint64 MixScratchBytes();
qint64 FigureCanvasBytes();

// ---- Implementation ----

// The buffer pixels draw painted, as bits of their device pixels.
TCoverageMask ReadCoverage(const QImage &canvas, const QRect &area, int scale);

// A black canvas of size for one figure, in memory the thread keeps for the
// next: masks are drawn one after the other, and fresh memory for each would
// cost the system's page faults every time.
QImage FigureCanvas(const QSize &size);

template <typename Draw> TCoverageMask RasterizeFigure(const QRect &area, int scale, Draw &&draw)
{
    if (area.isEmpty())
        return { area, {}, {} };
    QImage canvas = FigureCanvas(area.size() * scale);
    {
        QPainter painter(&canvas);
        painter.translate(-area.left() * scale, -area.top() * scale);
        draw(painter);
    }
    return ReadCoverage(canvas, area, scale);
}

} // namespace Quorvel

#endif // COVERAGEMASK_H
