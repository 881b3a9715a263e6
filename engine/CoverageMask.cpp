#include "CoverageMask.h"

#include <bit>

namespace Quorvel {

namespace {

// Blue and red are summed in two 16-bit lanes of one word, green in a word of
// its own, as the box reduction does: 25 buffer pixels of 255 stay below a
// lane's limit.
constexpr quint32 BlueRedMask = 0x00ff00ff;
constexpr quint32 GreenMask = 0xff;
constexpr int GreenShift = 8;
constexpr int RedLaneShift = 16;
constexpr quint32 LaneMask = 0xffff;

// Per device pixel of the clip while a mixer runs: the buffer pixels a figure
// already covers and the colour sums of what they show. Shared by the
// displays of a thread and all zero between mixes, so that no mix allocates
// or clears more than it touches.
struct TMixSums
{
    std::vector<quint32> Covered;
    std::vector<quint32> BlueRed;
    std::vector<quint32> Green;
};

TMixSums &MixSums(qsizetype pixels)
{
    thread_local TMixSums sums;
    if (qsizetype(sums.Covered.size()) < pixels) {
        sums.Covered.resize(size_t(pixels));
        sums.BlueRed.resize(size_t(pixels));
        sums.Green.resize(size_t(pixels));
    }
    return sums;
}

} // namespace

TCoverageMask ReadCoverage(const QImage &canvas, const QRect &area, int margin, int scale)
{
    TCoverageMask mask { area, std::vector<quint32>(size_t(area.width()) * size_t(area.height())) };
    const QRgb covered = qRgb(255, 255, 255);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            quint32 bits = 0;
            for (int row = 0; row < scale; ++row) {
                const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine((y + margin) * scale + row));
                for (int column = 0; column < scale; ++column) {
                    if (line[(x + margin) * scale + column] == covered)
                        bits |= quint32(1) << (row * scale + column);
                }
            }
            mask.Bits[size_t(y) * size_t(area.width()) + size_t(x)] = bits;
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
    TMixSums &sums = MixSums(qsizetype(m_clip.width()) * m_clip.height());
    const quint32 blueRed = figure.Color & BlueRedMask;
    const quint32 green = (figure.Color >> GreenShift) & GreenMask;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const qsizetype maskRow = qsizetype(y - figure.Offset.y() - mask.Area.top()) * mask.Area.width()
            - figure.Offset.x() - mask.Area.left();
        const qsizetype row = qsizetype(y - m_clip.top()) * m_clip.width() - m_clip.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            const quint32 taken = mask.Bits[size_t(maskRow + x)] & ~sums.Covered[size_t(row + x)];
            if (!taken)
                continue;
            const quint32 count = quint32(std::popcount(taken));
            sums.Covered[size_t(row + x)] |= taken;
            sums.BlueRed[size_t(row + x)] += count * blueRed;
            sums.Green[size_t(row + x)] += count * green;
        }
    }
}

void TCoverageMixer::Write(const TFigure &figure)
{
    const QRect area = figure.Mask->Area.translated(figure.Offset).intersected(m_clip);
    TMixSums &sums = MixSums(qsizetype(m_clip.width()) * m_clip.height());
    const quint32 blockPixels = quint32(m_scale * m_scale);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_picture.scanLine(y));
        const qsizetype row = qsizetype(y - m_clip.top()) * m_clip.width() - m_clip.left();
        for (int x = area.left(); x <= area.right(); ++x) {
            const size_t at = size_t(row + x);
            const quint32 covered = sums.Covered[at];
            // Done already, through a figure that shares the pixel, or
            // covered by none.
            if (!covered)
                continue;
            const QRgb under = line[x];
            const quint32 rest = blockPixels - quint32(std::popcount(covered));
            const quint32 blueRed = sums.BlueRed[at] + rest * (under & BlueRedMask);
            const quint32 green = sums.Green[at] + rest * ((under >> GreenShift) & GreenMask);
            line[x] = qRgb(int((blueRed >> RedLaneShift) / blockPixels), int(green / blockPixels),
                int((blueRed & LaneMask) / blockPixels));
            sums.Covered[at] = 0;
            sums.BlueRed[at] = 0;
            sums.Green[at] = 0;
        }
    }
}

} // namespace Quorvel
