// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "CoverageMask.h"

#include "ReduceBitmap.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Quorvel {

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

namespace {

std::vector<TMixSum> &ThreadMixSums()
{
    thread_local std::vector<TMixSum> sums;
    return sums;
}

std::vector<TMixSum> &MixSums(qsizetype pixels)
{
    std::vector<TMixSum> &sums = ThreadMixSums();
    if (qsizetype(sums.size()) < pixels)
        sums.resize(size_t(pixels));
    return sums;
}

// What a visit reads and writes: in Cover the mask's word and count and the
// pixel's sums; in Write the sums, cleared, and the picture's pixel.
constexpr qint64 CoverVisitBytes = qint64(sizeof(quint32) + sizeof(quint8) + 2 * sizeof(TMixSum));
constexpr qint64 WriteVisitBytes = qint64(2 * sizeof(TMixSum) + 2 * sizeof(QRgb));

// The bits set in a word; without a popcount instruction in the baseline
// instruction set a call to the library's would cost more.
constexpr quint32 BitCount(quint32 bits)
{
    bits -= (bits >> 1) & 0x55555555;
    bits = (bits & 0x33333333) + ((bits >> 2) & 0x33333333);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f;
    return (bits * 0x01010101) >> 24;
}

// Bit i of packed (byte i / 8, bit i % 8) tells whether pixel i of line is
// lit. The canvas holds black and white alone, so a pixel's lowest bit says
// which. packed has a byte for every eight pixels, and the last byte's bits
// past count are clear.
void PackLitPixels(const QRgb *line, int count, uchar *packed)
{
    int pixel = 0;
#ifdef __SSE2__
    // Sixteen pixels at a time: each pixel's lowest bit moved to its sign,
    // the signs narrowed to bytes, and the bytes' signs gathered.
    constexpr int Block = 16;
    const auto litSigns = [line](int first) {
        return _mm_slli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(line + first)), 31);
    };
    for (; pixel + Block <= count; pixel += Block) {
        const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(litSigns(pixel), litSigns(pixel + 4)),
            _mm_packs_epi32(litSigns(pixel + 8), litSigns(pixel + 12)));
        const int bits = _mm_movemask_epi8(bytes);
        packed[pixel / 8] = uchar(bits);
        packed[pixel / 8 + 1] = uchar(bits >> 8);
    }
#endif
    for (; pixel < count; pixel += 8) {
        uchar bits = 0;
        for (int bit = 0; bit < 8 && pixel + bit < count; ++bit)
            bits |= uchar((line[pixel + bit] & 1) << bit);
        packed[pixel / 8] = bits;
    }
}

// Eight bytes of packed lines as one word, the first byte lowest.
quint64 PackedWord(const uchar *packed)
{
    quint64 word;
    std::memcpy(&word, packed, sizeof word);
    return qFromLittleEndian(word);
}

} // namespace

TCoverageMask ReadCoverage(const QImage &canvas, const QRect &area, int scale)
{
    // Read whole, then kept within the pixels the figure covers, which
    // mixing then visits alone. The scale lines of a row of device pixels
    // are packed to a bit a pixel first: eight device pixels then take
    // scale bytes of each, so that one word of each line holds them all.
    constexpr int Group = 8;
    const int width = area.width();
    const quint64 rowBits = (quint64(1) << scale) - 1;
    std::vector<quint32> bits(size_t(width) * size_t(area.height()));
    const size_t packedBytes = size_t((width * scale + 7) / 8) + sizeof(quint64);
    std::vector<uchar> packed(packedBytes * size_t(scale));
    int left = width, right = -1, top = area.height(), bottom = -1;
    for (int y = 0; y < area.height(); ++y) {
        for (int row = 0; row < scale; ++row) {
            PackLitPixels(reinterpret_cast<const QRgb *>(canvas.constScanLine(y * scale + row)), width * scale,
                packed.data() + size_t(row) * packedBytes);
        }
        quint32 *out = bits.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; x += Group) {
            const int end = std::min(x + Group, width);
            const quint64 groupBits = (quint64(1) << ((end - x) * scale)) - 1;
            quint64 words[MaxCoverageScale];
            quint64 any = 0;
            quint64 all = groupBits;
            for (int row = 0; row < scale; ++row) {
                words[row] = PackedWord(packed.data() + size_t(row) * packedBytes + size_t(x / Group * scale));
                any |= words[row];
                all &= words[row];
            }
            // Most groups lie wholly outside the figure or wholly inside.
            if (!(any & groupBits))
                continue;
            if (all == groupBits) {
                std::fill(out + x, out + end, FullCoverage(scale));
                left = std::min(left, x);
                right = std::max(right, end - 1);
                top = std::min(top, y);
                bottom = y;
                continue;
            }
            for (int pixel = x; pixel < end; ++pixel) {
                const int shift = (pixel - x) * scale;
                quint32 word = 0;
                for (int row = 0; row < scale; ++row)
                    word |= quint32((words[row] >> shift) & rowBits) << (row * scale);
                out[pixel] = word;
                if (word) {
                    left = std::min(left, pixel);
                    right = std::max(right, pixel);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
    if (right < 0)
        return { QRect(), {}, {} };
    const QRect covered(QPoint(left, top), QPoint(right, bottom));
    TCoverageMask mask { covered.translated(area.topLeft()), {}, {} };
    mask.Bits.reserve(size_t(covered.width()) * size_t(covered.height()));
    mask.Counts.reserve(mask.Bits.capacity());
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            mask.Bits.push_back(bits[size_t(y) * size_t(width) + size_t(x)]);
            mask.Counts.push_back(quint8(BitCount(mask.Bits.back())));
        }
    }
    return mask;
}

namespace {

std::vector<QRgb> &FigureCanvasMemory()
{
    thread_local std::vector<QRgb> memory;
    return memory;
}

} // namespace

qint64 FigureCanvasBytes() { return qint64(FigureCanvasMemory().size() * sizeof(QRgb)); }

QImage FigureCanvas(const QSize &size)
{
    std::vector<QRgb> &memory = FigureCanvasMemory();
    const size_t pixels = size_t(size.width()) * size_t(size.height());
    if (memory.size() < pixels)
        memory.resize(pixels);
    QImage canvas(reinterpret_cast<uchar *>(memory.data()), size.width(), size.height(),
        qsizetype(size.width()) * qsizetype(sizeof(QRgb)), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

TCoverageMask RectangleCoverage(const QRect &bufferRect, int scale)
{
    if (bufferRect.isEmpty())
        return { QRect(), {}, {} };
    const QPoint corner(bufferRect.left() / scale, bufferRect.top() / scale);
    const QRect area(corner, QPoint(bufferRect.right() / scale, bufferRect.bottom() / scale));
    TCoverageMask mask { area, {}, {} };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            quint32 bits = 0;
            for (int row = 0; row < scale; ++row) {
                for (int column = 0; column < scale; ++column) {
                    if (bufferRect.contains(x * scale + column, y * scale + row))
                        bits |= quint32(1) << (row * scale + column);
                }
            }
            mask.Bits.push_back(bits);
            mask.Counts.push_back(quint8(BitCount(bits)));
        }
    }
    return mask;
}

TCoverageMixer::TCoverageMixer(QImage &picture, QPoint origin, const QRect &clip, int scale)
    : m_origin(origin)
    , m_clip(clip.intersected(picture.rect().translated(origin)))
    , m_scale(scale)
    , m_sums(MixSums(qsizetype(m_clip.width()) * m_clip.height()).data())
    , m_pictureBits(picture.bits())
    , m_pictureStride(picture.bytesPerLine())
{
}

void TCoverageMixer::Add(const TCoverageMask &mask, QPoint offset, QRgb color)
{
    if (m_clip.intersects(mask.Area.translated(offset)))
        m_figures.push_back({ &mask, offset, color });
}

qint64 TCoverageMixer::Finish()
{
    qint64 bytes = 0;
    // The topmost figure first: each takes what none above it covers.
    for (auto figure = m_figures.rbegin(); figure != m_figures.rend(); ++figure)
        bytes += Cover(*figure) * CoverVisitBytes;
    for (const TFigure &figure : m_figures)
        bytes += Write(figure) * WriteVisitBytes;
    m_figures.clear();
    return bytes;
}

qint64 MixScratchBytes() { return qint64(ThreadMixSums().size() * sizeof(TMixSum)); }

TCoverageMixer::TRow TCoverageMixer::Row(const TFigure &figure, const QRect &area, int y)
{
    const TCoverageMask &mask = *figure.Mask;
    const size_t maskIndex = size_t(y - figure.Offset.y() - mask.Area.top()) * size_t(mask.Area.width())
        + size_t(area.left() - figure.Offset.x() - mask.Area.left());
    const size_t sumIndex = size_t(y - m_clip.top()) * size_t(m_clip.width()) + size_t(area.left() - m_clip.left());
    return { mask.Bits.data() + maskIndex, mask.Counts.data() + maskIndex, m_sums + sumIndex,
        reinterpret_cast<QRgb *>(m_pictureBits + (y - m_origin.y()) * m_pictureStride) + (area.left() - m_origin.x()) };
}

qint64 TCoverageMixer::Cover(const TFigure &figure)
{
    const TCoverageMask &mask = *figure.Mask;
    const QRect area = mask.Area.translated(figure.Offset).intersected(m_clip);
    const int width = area.width();
    const quint32 full = FullCoverage(m_scale);
    const quint32 blueRed = figure.Color & BlueRedMask;
    const quint32 green = (figure.Color >> GreenShift) & GreenMask;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const TRow row = Row(figure, area, y);
        for (int x = 0; x < width; ++x) {
            const quint32 bits = row.Bits[x];
            if (!bits)
                continue;
            TMixSum &sum = row.Sums[x];
            quint32 taken = bits;
            quint32 count = row.Counts[x];
            if (!sum.Covered) {
                // Most pixels lie wholly inside one figure: it is all they
                // show, and they need no sums.
                if (bits == full) {
                    row.Picture[x] = figure.Color;
                    sum.Covered = full;
                    continue;
                }
            } else {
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
    return qint64(area.width()) * area.height();
}

qint64 TCoverageMixer::Write(const TFigure &figure)
{
    const QRect area = figure.Mask->Area.translated(figure.Offset).intersected(m_clip);
    const int width = area.width();
    const quint32 blockPixels = quint32(m_scale * m_scale);
    const quint32 reciprocal = Reciprocal(blockPixels);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const TRow row = Row(figure, area, y);
        for (int x = 0; x < width; ++x) {
            // Pixels this figure misses are another's to write.
            if (!row.Bits[x])
                continue;
            TMixSum &sum = row.Sums[x];
            // Done already, through a figure that shares the pixel.
            if (!sum.Covered)
                continue;
            // Figures cover part of it: what they leave shows the picture.
            if (sum.Count) {
                const QRgb under = row.Picture[x];
                const quint32 rest = blockPixels - sum.Count;
                row.Picture[x] = BlockAverage(sum.BlueRed + rest * (under & BlueRedMask),
                    sum.Green + rest * ((under >> GreenShift) & GreenMask), reciprocal);
            }
            sum = {};
        }
    }
    return qint64(area.width()) * area.height();
}

} // namespace Quorvel
