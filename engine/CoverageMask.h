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

// The bits of every buffer pixel of a device pixel at scale.
constexpr quint32 FullCoverage(int scale) { return quint32((quint64(1) << (scale * scale)) - 1); }

// The mask of what draw paints, in buffer coordinates, on a supersampled
// canvas that holds area (device pixels) and a margin around it. Whatever
// draw paints is read as covered, so it must paint in Qt::white. The margin
// keeps the lines QPainter draws from being cut where the canvas ends, which
// would move their pixels.
template <typename Draw> TCoverageMask RasterizeFigure(const QRect &area, int scale, Draw &&draw);

// Mixes figures into a picture as the supersampled pass followed by the box
// reduction would: later figures cover earlier ones, and what no figure
// covers of a device pixel keeps the picture's colour there. Only the device
// pixels within clip change.
class TCoverageMixer
{
public:
    TCoverageMixer(QImage &picture, const QRect &clip, int scale);
    TCoverageMixer(const TCoverageMixer &) = delete;
    TCoverageMixer &operator=(const TCoverageMixer &) = delete;

    // Figures in the order a pass draws them; mask moved by offset device
    // pixels, in color.
    void Add(const TCoverageMask &mask, QPoint offset, QRgb color);
    // Writes the mixed pixels.
    void Finish();

private:
    struct TFigure
    {
        const TCoverageMask *Mask;
        QPoint Offset;
        QRgb Color;
    };
    void Cover(const TFigure &figure);
    void Write(const TFigure &figure);

    QImage &m_picture;
    QRect m_clip;
    int m_scale;
    std::vector<TFigure> m_figures;
};

// ---- Implementation ----

// The buffer pixels draw painted, as bits of their device pixels.
TCoverageMask ReadCoverage(const QImage &canvas, const QRect &area, int margin, int scale);

// Device pixels left around a figure's area on its canvas.
constexpr int RasterizeMargin = 2;

template <typename Draw> TCoverageMask RasterizeFigure(const QRect &area, int scale, Draw &&draw)
{
    if (area.isEmpty())
        return { area, {}, {} };
    const QRect canvasArea = area.adjusted(-RasterizeMargin, -RasterizeMargin, RasterizeMargin, RasterizeMargin);
    QImage canvas(canvasArea.size() * scale, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.translate(-canvasArea.left() * scale, -canvasArea.top() * scale);
        draw(painter);
    }
    return ReadCoverage(canvas, area, RasterizeMargin, scale);
}

} // namespace Quorvel

#endif // COVERAGEMASK_H
