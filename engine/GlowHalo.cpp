// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "GlowHalo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Quorvel {

namespace {

constexpr int ChannelMax = 255;
constexpr int PercentMax = 100;
// The halo at a lit area's straight edge is half the tent's weight; doubled,
// a wide lit area's edge glows at the full strength.
constexpr double EdgeGain = 2.0;

// The three channels are summed side by side in one 64-bit word, red in the
// top lane: one addition adds all three. Each lane holds LaneMax, and the
// sums are kept below it by the precision.
constexpr int LaneBits = 21;
constexpr quint64 LaneMax = (quint64(1) << LaneBits) - 1;
constexpr int RedLane = 2 * LaneBits;
constexpr int GreenLane = LaneBits;

constexpr quint64 InEveryLane(quint64 value) { return value << RedLane | value << GreenLane | value; }

// What the lanes keep of the sums at a reach. A lane holds a tent and the
// window it gains in one step, (reach + 1)^2 + reach + 1 values: the source
// gives up its low bits by SourceShift where the row's tent would not fit,
// the row's tent its low bits by RowShift where the column's would not.
// Up to reach 8 nothing is given up.
struct TPrecision
{
    int SourceShift = 0;
    int RowShift = 0;
    // The column's tent of a wholly lit area.
    qint64 Whole = 0;
};

TPrecision PrecisionAt(int reach)
{
    const quint64 weight = quint64(reach) + 1;
    const quint64 stepReach = weight * weight + weight;
    TPrecision precision;
    while ((quint64(ChannelMax) >> precision.SourceShift) * stepReach > LaneMax)
        ++precision.SourceShift;
    const quint64 rowTent = (quint64(ChannelMax) >> precision.SourceShift) * weight * weight;
    while ((rowTent >> precision.RowShift) * stepReach > LaneMax)
        ++precision.RowShift;
    precision.Whole = qint64(rowTent >> precision.RowShift) * qint64(weight * weight);
    return precision;
}

// Beyond this many bytes a scratch's memory is not kept.
constexpr size_t KeptScratchBytes = 1024 * 1024;

// Memory for size words, uncleared: up to KeptScratchBytes the thread's
// own, kept for the next halo, since halos are drawn one after the other and
// fresh memory would fault its pages in every time. Use tells the thread's
// scratches apart.
template <int Use> class TScratch
{
public:
    explicit TScratch(size_t size)
    {
        thread_local std::vector<quint64> kept;
        std::vector<quint64> &memory = size * sizeof(quint64) <= KeptScratchBytes ? kept : m_own;
        if (memory.size() < size)
            memory.resize(size);
        m_data = memory.data();
    }
    quint64 *Data() const { return m_data; }

private:
    std::vector<quint64> m_own;
    quint64 *m_data;
};

enum TScratchUse { LineUse, RingUse, SumUse };

// A tent of reach over values, its window ahead and its window behind, at
// values[0]. Going one step on, the tent gains the window ahead and loses the
// one behind, both reach + 1 wide.
struct TTent
{
    quint64 Tent = 0;
    quint64 Ahead = 0;
    quint64 Behind = 0;
};

template <typename Value> TTent TentAt(Value value, int reach)
{
    TTent tent;
    for (int d = -reach; d <= reach + 1; ++d) {
        if (d <= reach)
            tent.Tent += quint64(reach + 1 - std::abs(d)) * value(d);
        (d >= 1 ? tent.Ahead : tent.Behind) += value(d);
    }
    return tent;
}

// One row of the source tent-blurred along the row at the columns of a
// rect, its lanes shifted down by the precision's RowShift.
class TRowTent
{
public:
    TRowTent(const TGlowSource &source, const QRect &rect, int reach, const TPrecision &precision)
        : m_source(source)
        , m_rect(rect)
        , m_reach(reach)
        , m_precision(precision)
        , m_lineSize(size_t(rect.width() + 2 * reach + 2))
        , m_scratch(m_lineSize)
        , m_line(m_scratch.Data())
    {
    }

    // Row y of the source, device pixels, into out.
    void Blur(int y, quint64 *out) const
    {
        const int width = m_rect.width();
        if (y < m_source.Bound.top() || y > m_source.Bound.bottom()) {
            std::fill(out, out + width, 0);
            return;
        }
        const int first = m_rect.left() - m_reach;
        const int from = std::max(first, m_source.Bound.left());
        const int to = std::min(m_rect.right() + m_reach, m_source.Bound.right());
        const QRgb *row = reinterpret_cast<const QRgb *>(m_source.Lit.constScanLine(y - m_source.Origin.y()))
            - m_source.Origin.x();
        // Dark beyond the bound.
        std::fill(m_line, m_line + std::max(0, from - first), 0);
        std::fill(m_line + std::max(0, to + 1 - first), m_line + m_lineSize, 0);
        const int shift = m_precision.SourceShift;
        for (int x = from; x <= to; ++x) {
            const QRgb pixel = row[x];
            m_line[x - first] = quint64(quint32(qRed(pixel)) >> shift) << RedLane
                | quint64(quint32(qGreen(pixel)) >> shift) << GreenLane | quint64(quint32(qBlue(pixel)) >> shift);
        }
        Slide(m_line + m_reach, out, width);
    }

private:
    void Slide(const quint64 *f, quint64 *__restrict out, int width) const
    {
        const int reach = m_reach;
        const int shift = m_precision.RowShift;
        const quint64 mask = InEveryLane(LaneMax >> shift);
        TTent t = TentAt([f](int d) { return f[d]; }, reach);
        // Each lane's sum grows before it shrinks, so that no lane borrows.
        for (int x = 0; x < width; ++x) {
            if ((t.Tent | t.Ahead | t.Behind) == 0) {
                // Nothing lit within reach: the row is dark up to the next
                // lit pixel's reach.
                const quint64 *lit = std::find_if(f + x + reach + 2, f + width + reach + 2, [](quint64 v) { return v; });
                const int dark = std::min(width, int(lit - f) - reach - 1);
                if (dark > x) {
                    std::fill(out + x, out + dark, 0);
                    if (dark == width)
                        return;
                    x = dark;
                    t.Ahead = *lit;
                }
            }
            out[x] = (t.Tent >> shift) & mask;
            t.Tent = t.Tent + t.Ahead - t.Behind;
            t.Behind = t.Behind + f[x + 1] - f[x - reach];
            t.Ahead = t.Ahead + f[x + reach + 2] - f[x + 1];
        }
    }

    const TGlowSource &m_source;
    QRect m_rect;
    int m_reach;
    TPrecision m_precision;
    size_t m_lineSize;
    TScratch<LineUse> m_scratch;
    quint64 *m_line;
};

// How a column's tent becomes light, in sixteen bits, so that eight pixels'
// channels go at once: a lane brought to sixteen bits by Down or Up, times
// Gain over 2^16, is the light in fourteenths of a bit (FullLight, the full
// colour), capped at Cap, the strength's share of it.
struct TLight
{
    int Down = 0;
    int Up = 0;
    quint32 Gain = 0;
    quint32 Cap = 0;
};

constexpr int LightBits = 14;
constexpr quint32 FullLight = 1u << LightBits;
constexpr int WordBits = 16;
constexpr quint32 WordMax = 0xFFFF;

TLight LightFor(qint64 whole, int strength)
{
    int bits = 0;
    while ((whole >> bits) > 0)
        ++bits;
    TLight light;
    light.Down = std::max(0, bits - WordBits);
    light.Up = std::max(0, WordBits - bits);
    const double word = double((whole >> light.Down) << light.Up);
    const double share = double(std::min(strength, PercentMax)) / PercentMax;
    light.Gain = quint32(std::min<long>(WordMax, std::lround(EdgeGain * share * FullLight * 65536.0 / word)));
    light.Cap = quint32(std::lround(share * FullLight));
    return light;
}

// A channel moved towards full by the light of its lane's tent.
inline quint32 Lit(quint32 base, quint64 lane, const TLight &light)
{
    const quint32 tent = quint32((lane >> light.Down) & WordMax) << light.Up;
    const quint32 amount = std::min(light.Cap, (tent * light.Gain) >> WordBits);
    return base + ((((ChannelMax - base) << 2) * amount) >> WordBits);
}

// Adds the halo of count pixels' column tents to their pixels.
void AddLight(QRgb *row, const quint64 *tents, int count, const TLight &light)
{
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = row[x];
        const quint64 tent = tents[x];
        const quint32 red = Lit((pixel >> 16) & ChannelMax, tent >> RedLane, light);
        const quint32 green = Lit((pixel >> 8) & ChannelMax, (tent >> GreenLane) & LaneMax, light);
        const quint32 blue = Lit(pixel & ChannelMax, tent & LaneMax, light);
        row[x] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
}

#ifdef __SSE2__
// As AddLight for eight pixels, eight channels at a time.
class TLightSse2
{
public:
    explicit TLightSse2(const TLight &light)
        : m_down(_mm_cvtsi32_si128(light.Down))
        , m_up(_mm_cvtsi32_si128(light.Up))
        , m_gain(_mm_set1_epi16(short(light.Gain)))
        , m_cap(_mm_set1_epi16(short(light.Cap)))
    {
    }

    void Add(QRgb *row, const quint64 *tents) const
    {
        const __m128i *words = reinterpret_cast<const __m128i *>(tents);
        const __m128i t0 = _mm_loadu_si128(words);
        const __m128i t1 = _mm_loadu_si128(words + 1);
        const __m128i t2 = _mm_loadu_si128(words + 2);
        const __m128i t3 = _mm_loadu_si128(words + 3);
        __m128i *pixels = reinterpret_cast<__m128i *>(row);
        const __m128i p0 = _mm_loadu_si128(pixels);
        const __m128i p1 = _mm_loadu_si128(pixels + 1);
        const __m128i red = Lit(Channel(p0, p1, 16), Lane(t0, t1, t2, t3, RedLane));
        const __m128i green = Lit(Channel(p0, p1, 8), Lane(t0, t1, t2, t3, GreenLane));
        const __m128i blue = Lit(Channel(p0, p1, 0), Lane(t0, t1, t2, t3, 0));
        const __m128i zero = _mm_setzero_si128();
        const __m128i blueGreen = _mm_unpacklo_epi8(_mm_packus_epi16(blue, zero), _mm_packus_epi16(green, zero));
        const __m128i redAlpha = _mm_unpacklo_epi8(_mm_packus_epi16(red, zero), _mm_set1_epi8(char(0xFF)));
        _mm_storeu_si128(pixels, _mm_unpacklo_epi16(blueGreen, redAlpha));
        _mm_storeu_si128(pixels + 1, _mm_unpackhi_epi16(blueGreen, redAlpha));
    }

private:
    // The channel at shift of eight pixels, as sixteen-bit words.
    static __m128i Channel(__m128i p0, __m128i p1, int shift)
    {
        const __m128i mask = _mm_set1_epi32(ChannelMax);
        const __m128i count = _mm_cvtsi32_si128(shift);
        return _mm_packs_epi32(
            _mm_and_si128(_mm_srl_epi32(p0, count), mask), _mm_and_si128(_mm_srl_epi32(p1, count), mask));
    }

    // The lane at shift of eight tents, brought to sixteen bits.
    __m128i Lane(__m128i t0, __m128i t1, __m128i t2, __m128i t3, int shift) const
    {
        const __m128i count = _mm_add_epi64(_mm_cvtsi32_si128(shift), m_down);
        const auto low32 = [count](__m128i a, __m128i b) {
            return _mm_unpacklo_epi64(_mm_shuffle_epi32(_mm_srl_epi64(a, count), _MM_SHUFFLE(2, 0, 2, 0)),
                _mm_shuffle_epi32(_mm_srl_epi64(b, count), _MM_SHUFFLE(2, 0, 2, 0)));
        };
        // Sixteen low bits of each, packed with signed saturation after
        // moving them into its range, and moved back.
        const __m128i mask = _mm_set1_epi32(int(WordMax));
        const __m128i bias = _mm_set1_epi32(0x8000);
        const __m128i low = _mm_sub_epi32(_mm_and_si128(low32(t0, t1), mask), bias);
        const __m128i high = _mm_sub_epi32(_mm_and_si128(low32(t2, t3), mask), bias);
        const __m128i words = _mm_add_epi16(_mm_packs_epi32(low, high), _mm_set1_epi16(short(0x8000)));
        return _mm_sll_epi16(words, m_up);
    }

    __m128i Lit(__m128i base, __m128i tent) const
    {
        const __m128i raw = _mm_mulhi_epu16(tent, m_gain);
        const __m128i amount = _mm_sub_epi16(raw, _mm_subs_epu16(raw, m_cap));
        const __m128i room = _mm_slli_epi16(_mm_sub_epi16(_mm_set1_epi16(ChannelMax), base), 2);
        return _mm_add_epi16(base, _mm_mulhi_epu16(room, amount));
    }

    __m128i m_down;
    __m128i m_up;
    __m128i m_gain;
    __m128i m_cap;
};
#endif

// Pixels taken together where a row's halo may be dark.
constexpr int DarkRun = 8;

// Adds the halo of one row of column tents to the row of piece at its left
// edge, passing over runs of pixels no light reaches.
void AddRowLight(QRgb *row, const quint64 *tents, int width, const TLight &light)
{
#ifdef __SSE2__
    const TLightSse2 wide(light);
#endif
    int x = 0;
    for (; x + DarkRun <= width; x += DarkRun) {
        quint64 any = 0;
        for (int k = 0; k < DarkRun; ++k)
            any |= tents[x + k];
        if (!any)
            continue;
#ifdef __SSE2__
        wide.Add(row + x, tents + x);
#else
        AddLight(row + x, tents + x, DarkRun, light);
#endif
    }
    AddLight(row + x, tents + x, width - x, light);
}

#if defined(__GNUC__) && defined(__x86_64__)
// Four columns at a time where the processor has AVX2, two elsewhere.
__attribute__((target_clones("avx2", "default")))
#endif
void StepDown(quint64 *__restrict tent, quint64 *__restrict ahead, quint64 *__restrict behind,
    const quint64 *__restrict next, const quint64 *__restrict leaving, const quint64 *__restrict entering,
    int count)
{
    for (int k = 0; k < count; ++k) {
        tent[k] = tent[k] + ahead[k] - behind[k];
        behind[k] = behind[k] + next[k] - leaving[k];
        ahead[k] = ahead[k] + entering[k] - next[k];
    }
}

// The column pass: the tent down each column over the rows the row pass
// gives, kept in a ring of 2 * reach + 3 rows, what one step reaches.
void BlendRows(QImage &piece, QPoint origin, const QRect &rect, const TRowTent &rows, int reach, const TLight &light)
{
    const int width = rect.width();
    const int ringRows = 2 * reach + 3;
    const TScratch<RingUse> ringMemory(size_t(ringRows) * size_t(width));
    quint64 *ring = ringMemory.Data();
    const auto ringRow = [&](int y) {
        const int slot = ((y - rect.top()) % ringRows + ringRows) % ringRows;
        return ring + size_t(slot) * size_t(width);
    };
    for (int y = rect.top() - reach; y <= rect.top() + reach + 1; ++y)
        rows.Blur(y, ringRow(y));
    const TScratch<SumUse> sumMemory(3 * size_t(width));
    quint64 *tent = sumMemory.Data();
    quint64 *ahead = tent + width;
    quint64 *behind = ahead + width;
    std::fill(tent, tent + 3 * size_t(width), 0);
    for (int d = -reach; d <= reach + 1; ++d) {
        const quint64 *h = ringRow(rect.top() + d);
        quint64 *window = d >= 1 ? ahead : behind;
        const quint64 weight = quint64(std::max(0, reach + 1 - std::abs(d)));
        for (int x = 0; x < width; ++x) {
            tent[x] += weight * h[x];
            window[x] += h[x];
        }
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(piece.scanLine(y - origin.y())) + (rect.left() - origin.x());
        AddRowLight(row, tent, width, light);
        if (y == rect.bottom())
            break;
        rows.Blur(y + reach + 2, ringRow(y + reach + 2));
        StepDown(tent, ahead, behind, ringRow(y + 1), ringRow(y - reach), ringRow(y + reach + 2), width);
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
    const TPrecision precision = PrecisionAt(reach);
    const TRowTent rows(source, rect, reach, precision);
    BlendRows(piece, origin, rect, rows, reach, LightFor(precision.Whole, strength));
    const qint64 sourcePixels = qint64(rect.width() + 2 * reach) * (rect.height() + 2 * reach);
    return (sourcePixels + 2 * qint64(rect.width()) * rect.height()) * qint64(sizeof(QRgb));
}

} // namespace Quorvel
