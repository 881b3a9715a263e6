#include "CoverageMask.h"

#include "ReduceBitmap.h"

namespace Quorvel {

namespace {

// Per device pixel of the clip while a mixer runs: the buffer pixels figures
// already cover, how many, and the channel sums of what they show. Shared by
// the displays of a thread and all zero between mixes, so that no mix
// allocates or clears more than it touches.
struct TMixSum
{
    quint32 Covered;
    quint32 Count;
    quint32 BlueRed;
    quint32 Green;
};

std::vector<TMixSum> &MixSums(qsizetype pixels)
{
    thread_local std::vector<TMixSum> sums;
    if (qsizetype(sums.size()) < pixels)
        sums.resize(size_t(pixels));
    return sums;
}

// The bits set in a word; without a popcount instruction in the baseline
// instruction set a call to the library's would cost more.
constexpr quint32 BitCount(quint32 bits)
{
    bits -= (bits >> 1) & 0x55555555;
    bits = (bits & 0x33333333) + ((bits >> 2) & 0x33333333);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f;
    return (bits * 0x01010101) >> 24;
}

} // namespace

namespace {

// The bits of the device pixel at (x, y) of the canvas.
quint32 PixelBits(const QImage &canvas, int x, int y, int scale)
{
    const QRgb covered = qRgb(255, 255, 255);
    quint32 bits = 0;
    for (int row = 0; row < scale; ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y * scale + row));
        for (int column = 0; column < scale; ++column) {
            if (line[x * scale + column] == covered)
                bits |= quint32(1) << (row * scale + column);
        }
    }
    return bits;
}

} // namespace

TCoverageMask ReadCoverage(const QImage &canvas, const QRect &area, int margin, int scale)
{
    // Read whole, then kept within the pixels the figure covers, which
    // mixing then visits alone.
    const int width = area.width();
    std::vector<quint32> bits(size_t(width) * size_t(area.height()));
    QRect covered;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = PixelBits(canvas, x + margin, y + margin, scale);
            bits[size_t(y) * size_t(width) + size_t(x)] = pixel;
            if (pixel)
                covered |= QRect(x, y, 1, 1);
        }
    }
    TCoverageMask mask { covered.translated(area.topLeft()), {}, {} };
    mask.Bits.reserve(size_t(covered.width()) * size_t(covered.height()));
    mask.Counts.reserve(mask.Bits.capacity());
    for (int y = covered.top(); y <= covered.bottom(); ++y) {
        for (int x = covered.left(); x <= covered.right(); ++x) {
            mask.Bits.push_back(bits[size_t(y) * size_t(width) + size_t(x)]);
            mask.Counts.push_back(quint8(BitCount(mask.Bits.back())));
        }
    }
    return mask;
}

TCoverageMixer::TCoverageMixer(QImage &picture, const QRect &clip, int scale)
    : m_picture(picture), m_clip(clip.intersected(picture.rect())), m_scale(scale)
{
}

void TCoverageMixer::Add(const TCoverageMask &mask, QPoint offset, QRgb color)
{
    if (m_clip.intersects(mask.Area.translated(offset)))
        m_figures.push_back({ &mask, offset, color });
}

void TCoverageMixer::Finish()
{
    // The topmost figure first: each takes what none above it covers.
    for (auto figure = m_figures.rbegin(); figure != m_figures.rend(); ++figure)
        Cover(*figure);
    for (const TFigure &figure : m_figures)
        Write(figure);
    m_figures.clear();
}

void TCoverageMixer::Cover(const TFigure &figure)
{
    const TCoverageMask &mask = *figure.Mask;
    const QRect area = mask.Area.translated(figure.Offset).intersected(m_clip);
    std::vector<TMixSum> &sums = MixSums(qsizetype(m_clip.width()) * m_clip.height());
    const quint32 blueRed = figure.Color & BlueRedMask;
    const quint32 green = (figure.Color >> GreenShift) & GreenMask;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qsizetype maskRow = qsizetype(y - figure.Offset.y() - mask.Area.top()) * mask.Area.width()
            - figure.Offset.x() - mask.Area.left();
        const qsizetype row = qsizetype(y - m_clip.top()) * m_clip.width() - m_clip.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 bits = mask.Bits[size_t(maskRow + x)];
            if (!bits)
                continue;
            TMixSum &sum = sums[size_t(row + x)];
            quint32 taken = bits;
            quint32 count = mask.Counts[size_t(maskRow + x)];
            if (bits & sum.Covered) {
                taken = bits & ~sum.Covered;
                if (!taken)
                    continue;
                count = BitCount(taken);
            }
            sum.Covered |= taken;
            sum.Count += count;
            sum.BlueRed += count * blueRed;
            sum.Green += count * green;
        }
    }
}

void TCoverageMixer::Write(const TFigure &figure)
{
    const QRect area = figure.Mask->Area.translated(figure.Offset).intersected(m_clip);
    std::vector<TMixSum> &sums = MixSums(qsizetype(m_clip.width()) * m_clip.height());
    const quint32 blockPixels = quint32(m_scale * m_scale);
    const quint32 reciprocal = Reciprocal(blockPixels);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        const qsizetype row = qsizetype(y - m_clip.top()) * m_clip.width() - m_clip.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            TMixSum &sum = sums[size_t(row + x)];
            // Done already, through a figure that shares the pixel, or
            // covered by none.
            if (!sum.Count)
                continue;
            const QRgb under = line[x];
            const quint32 rest = blockPixels - sum.Count;
            line[x] = BlockAverage(sum.BlueRed + rest * (under & BlueRedMask),
                sum.Green + rest * ((under >> GreenShift) & GreenMask), reciprocal);
            sum = {};
        }
    }
}

} // namespace Quorvel
