// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ReduceBitmap.h"

#include <QImage>

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Quorvel {

namespace {

constexpr int kMaxFactor = 5;

// Target pixels reduced per span. The column sums of one span live in a
// small stack buffer, so a pass allocates nothing, and the fixed length lets
// the compiler vectorise the row sums without a scalar remainder.
constexpr int kSpanPixels = 32;

constexpr bool divisionIsExact(quint32 factor)
{
    const quint32 blockPixels = factor * factor;
    const quint32 multiplier = Reciprocal(blockPixels);
    for (quint32 sum = 0; sum <= 255 * blockPixels; ++sum) {
        if (DivideBySize(sum, multiplier) != sum / blockPixels)
            return false;
    }
    return true;
}

static_assert(
    divisionIsExact(1) && divisionIsExact(2) && divisionIsExact(3) && divisionIsExact(4) && divisionIsExact(5));

// Adds up the factor source rows below each of count source columns.
// Here and in averageBlocks the loop over the factor is unrolled by pragma:
// only then does GCC at -O2 vectorise the loop around it at every factor.
template <int Factor>
void sumColumns(
    const QRgb *__restrict source, qsizetype stride, quint32 *__restrict blueRed, quint32 *__restrict green, int count)
{
    for (int column = 0; column < count; ++column) {
        quint32 blueRedSum = 0;
        quint32 greenSum = 0;
#pragma GCC unroll 5
        for (int row = 0; row < Factor; ++row) {
            const QRgb pixel = source[row * stride + column];
            blueRedSum += pixel & BlueRedMask;
            greenSum += (pixel >> GreenShift) & GreenMask;
        }
        blueRed[column] = blueRedSum;
        green[column] = greenSum;
    }
}

// Adds up each run of factor column sums and writes the block's average.
template <int Factor>
void averageBlocks(
    const quint32 *__restrict blueRed, const quint32 *__restrict green, QRgb *__restrict target, int count)
{
    constexpr quint32 multiplier = Reciprocal(Factor * Factor);
    for (int x = 0; x < count; ++x) {
        quint32 blueRedSum = 0;
        quint32 greenSum = 0;
#pragma GCC unroll 5
        for (int column = 0; column < Factor; ++column) {
            blueRedSum += blueRed[size_t(x * Factor + column)];
            greenSum += green[size_t(x * Factor + column)];
        }
        target[x] = BlockAverage(blueRedSum, greenSum, multiplier);
    }
}

// Reduces the factor source rows starting at source into one target row.
template <int Factor> void reduceRow(const QRgb *source, qsizetype stride, QRgb *target, int width)
{
    quint32 blueRed[size_t(kSpanPixels * Factor)];
    quint32 green[size_t(kSpanPixels * Factor)];
    int x = 0;
    for (; x + kSpanPixels <= width; x += kSpanPixels) {
        sumColumns<Factor>(source + x * Factor, stride, blueRed, green, kSpanPixels * Factor);
        averageBlocks<Factor>(blueRed, green, target + x, kSpanPixels);
    }
    const int rest = width - x;
    sumColumns<Factor>(source + x * Factor, stride, blueRed, green, rest * Factor);
    averageBlocks<Factor>(blueRed, green, target + x, rest);
}

// Reduces the target pixels in area, which lies within the target.
template <int Factor> void reduce(const QImage &source, QImage &target, const QRect &area)
{
    // bits() detaches the target once here, not once per row.
    auto *targetBits = reinterpret_cast<QRgb *>(target.bits());
    const auto *sourceBits = reinterpret_cast<const QRgb *>(source.constBits());
    const qsizetype targetStride = target.bytesPerLine() / qsizetype(sizeof(QRgb));
    const qsizetype sourceStride = source.bytesPerLine() / qsizetype(sizeof(QRgb));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        reduceRow<Factor>(sourceBits + y * Factor * sourceStride + area.left() * Factor, sourceStride,
            targetBits + y * targetStride + area.left(), area.width());
    }
}

template <> void reduce<1>(const QImage &source, QImage &target, const QRect &area)
{
    const size_t rowBytes = size_t(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(reinterpret_cast<QRgb *>(target.scanLine(y)) + area.left(),
            reinterpret_cast<const QRgb *>(source.constScanLine(y)) + area.left(), rowBytes);
    }
}

using Reducer = void (*)(const QImage &, QImage &, const QRect &);

constexpr std::array<Reducer, kMaxFactor> kReducers = {
    reduce<1>,
    reduce<2>,
    reduce<3>,
    reduce<4>,
    reduce<5>,
};

std::string sizeText(const QImage &image)
{
    return std::to_string(image.width()) + " x " + std::to_string(image.height());
}

void checkFactor(int factor)
{
    if (factor < 1 || factor > kMaxFactor) {
        throw std::invalid_argument(
            "ReduceBitmap: factor " + std::to_string(factor) + " is outside 1 to " + std::to_string(kMaxFactor));
    }
}

void checkImages(const QImage &source, const QImage &target, int factor)
{
    if (source.format() != QImage::Format_RGB32 || target.format() != QImage::Format_RGB32)
        throw std::invalid_argument("ReduceBitmap: source and target must both be Format_RGB32");
    // Widened so that a huge target cannot overflow the product.
    if (qint64(source.width()) < qint64(factor) * target.width()
        || qint64(source.height()) < qint64(factor) * target.height()) {
        throw std::invalid_argument("ReduceBitmap: source " + sizeText(source) + " is smaller than factor "
            + std::to_string(factor) + " times target " + sizeText(target));
    }
}

} // namespace

void ReduceBitmap(const QImage &source, QImage &target, int factor)
{
    ReduceBitmap(source, target, factor, target.rect());
}

void ReduceBitmap(const QImage &source, QImage &target, int factor, const QRect &area)
{
    checkFactor(factor);
    // A control of no size has nothing to show; its images are null.
    if (target.isNull())
        return;
    checkImages(source, target, factor);
    const QRect within = area.intersected(target.rect());
    if (!within.isEmpty())
        kReducers[size_t(factor - 1)](source, target, within);
}

} // namespace Quorvel
