// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GlowHalo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Quorvel {

namespace {

constexpr int Channels = 3;
constexpr int ChannelMax = 255;
constexpr int PercentMax = 100;
// The halo at a lit area's straight edge is half the tent's weight; doubled,
// a wide lit area's edge glows at the full strength.
constexpr float EdgeGain = 2.0f;

int ChannelOf(QRgb pixel, int channel) { return int(pixel >> (16 - 8 * channel)) & ChannelMax; }

// The tent's weight at distance d is reach + 1 - |d|: its whole weight in
// one direction is (reach + 1)^2, in both the square of that.
qint64 TentWeight(int reach) { return qint64(reach + 1) * (reach + 1); }

// One row of the source's channels, tent-blurred along the row at the
// columns of a rect: Width values a channel, channel after channel.
class THorizontalTent
{
public:
    THorizontalTent(const TGlowSource &source, const QRect &rect, int reach)
        : m_source(source)
        , m_rect(rect)
        , m_reach(reach)
        , m_line(size_t(rect.width() + 2 * reach + 2))
    {
    }

    // Row y of the source, device pixels, into out.
    void Blur(int y, qint32 *out)
    {
        const int width = m_rect.width();
        if (y < m_source.Bound.top() || y > m_source.Bound.bottom()) {
            std::fill(out, out + Channels * width, 0);
            return;
        }
        const int first = m_rect.left() - m_reach;
        const int from = std::max(first, m_source.Bound.left());
        const int to = std::min(m_rect.right() + m_reach, m_source.Bound.right());
        const QRgb *row = reinterpret_cast<const QRgb *>(m_source.Lit.constScanLine(y - m_source.Origin.y()))
            - m_source.Origin.x();
        for (int channel = 0; channel < Channels; ++channel) {
            std::fill(m_line.begin(), m_line.end(), 0);
            for (int x = from; x <= to; ++x)
                m_line[size_t(x - first)] = ChannelOf(row[x], channel);
            Slide(out + channel * width, width);
        }
    }

private:
    // Going one step on, the tent gains the window ahead and loses the one
    // behind, both reach + 1 wide.
    void Slide(qint32 *out, int width)
    {
        const qint32 *f = m_line.data() + m_reach;
        qint32 tent = 0;
        qint32 ahead = 0;
        qint32 behind = 0;
        for (int d = -m_reach; d <= m_reach; ++d)
            tent += (m_reach + 1 - std::abs(d)) * f[d];
        for (int d = 1; d <= m_reach + 1; ++d)
            ahead += f[d];
        for (int d = -m_reach; d <= 0; ++d)
            behind += f[d];
        for (int x = 0; x < width; ++x) {
            out[x] = tent;
            tent += ahead - behind;
            behind += f[x + 1] - f[x - m_reach];
            ahead += f[x + m_reach + 2] - f[x + 1];
        }
    }

    const TGlowSource &m_source;
    QRect m_rect;
    int m_reach;
    std::vector<qint32> m_line;
};

// How a column's tent becomes light: the fraction of the full colour per
// unit of tent, before the cap, and the strength after it.
struct TLightScale
{
    float PerTent;
    float Strength;
};

// Adds the halo of one blurred row to the row of piece at its left edge.
template <typename Sum> void AddLight(QRgb *row, const Sum *tents, int width, TLightScale scale)
{
    for (int x = 0; x < width; ++x) {
        const Sum red = tents[x];
        const Sum green = tents[width + x];
        const Sum blue = tents[2 * width + x];
        if ((red | green | blue) == 0)
            continue;
        const Sum sums[Channels] = { red, green, blue };
        int channels[Channels];
        for (int channel = 0; channel < Channels; ++channel) {
            const int base = ChannelOf(row[x], channel);
            const float light = std::min(1.0f, float(sums[channel]) * scale.PerTent) * scale.Strength;
            channels[channel] = base + int(float(ChannelMax - base) * light + 0.5f);
        }
        row[x] = qRgb(channels[0], channels[1], channels[2]);
    }
}

// The column pass: the tent down each column over the rows the
// horizontal pass gives, kept in a ring of 2 * reach + 3 rows, which is
// what one step reaches. Sum holds a column's whole tent.
template <typename Sum>
void BlendRows(QImage &piece, QPoint origin, const QRect &rect, THorizontalTent &rows, int reach, TLightScale scale)
{
    const int width = rect.width();
    const size_t rowValues = size_t(Channels) * size_t(width);
    const int ringRows = 2 * reach + 3;
    std::vector<qint32> ring(size_t(ringRows) * rowValues);
    const auto ringRow = [&](int y) {
        const int slot = ((y - rect.top()) % ringRows + ringRows) % ringRows;
        return ring.data() + size_t(slot) * rowValues;
    };
    for (int y = rect.top() - reach; y <= rect.top() + reach + 1; ++y)
        rows.Blur(y, ringRow(y));
    std::vector<Sum> tent(rowValues), ahead(rowValues), behind(rowValues);
    for (int d = -reach; d <= reach + 1; ++d) {
        const qint32 *h = ringRow(rect.top() + d);
        const Sum weight = Sum(reach + 1 - std::abs(d));
        for (size_t k = 0; k < rowValues; ++k) {
            if (d <= reach)
                tent[k] += weight * Sum(h[k]);
            if (d >= 1)
                ahead[k] += Sum(h[k]);
            else
                behind[k] += Sum(h[k]);
        }
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(piece.scanLine(y - origin.y())) + (rect.left() - origin.x());
        AddLight(row, tent.data(), width, scale);
        if (y == rect.bottom())
            break;
        rows.Blur(y + reach + 2, ringRow(y + reach + 2));
        const qint32 *next = ringRow(y + 1);
        const qint32 *leaving = ringRow(y - reach);
        const qint32 *entering = ringRow(y + reach + 2);
        for (size_t k = 0; k < rowValues; ++k) {
            tent[k] += ahead[k] - behind[k];
            behind[k] += Sum(next[k]) - Sum(leaving[k]);
            ahead[k] += Sum(entering[k]) - Sum(next[k]);
        }
    }
}

} // namespace

int GlowReach(int radius, int strength, qreal ratio)
{
    if (radius <= 0 || strength <= 0)
        return 0;
    return std::max(1, int(std::lround(double(radius) * ratio)));
}

qint64 BlendGlow(QImage &piece, QPoint origin, const QRect &rect, const TGlowSource &source, int reach, int strength)
{
    if (rect.isEmpty() || reach <= 0 || strength <= 0)
        return 0;
    const qint64 whole = TentWeight(reach) * TentWeight(reach) * ChannelMax;
    const TLightScale scale { EdgeGain / float(whole), float(std::min(strength, PercentMax)) / float(PercentMax) };
    THorizontalTent rows(source, rect, reach);
    // A narrow sum is twice as many lanes wide; it holds the small reaches.
    if (whole <= std::numeric_limits<qint32>::max())
        BlendRows<qint32>(piece, origin, rect, rows, reach, scale);
    else
        BlendRows<qint64>(piece, origin, rect, rows, reach, scale);
    const qint64 sourcePixels = qint64(rect.width() + 2 * reach) * (rect.height() + 2 * reach);
    return (sourcePixels + 2 * qint64(rect.width()) * rect.height()) * qint64(sizeof(QRgb));
}

} // namespace Quorvel
