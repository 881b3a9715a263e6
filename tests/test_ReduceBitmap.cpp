// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ReduceBitmap.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

using namespace Quorvel;

namespace {

constexpr int kMaxFactor = 5;
constexpr int kChannelMax = 255;

// Not a valid RGB32 pixel (its alpha is not 0xff), so a target pixel the
// reduction forgot to write cannot pass for a result.
constexpr QRgb kUnwritten = 0x12345678;

QRgb *pixels(QImage &image, int y) { return reinterpret_cast<QRgb *>(image.scanLine(y)); }

const QRgb *pixels(const QImage &image, int y) { return reinterpret_cast<const QRgb *>(image.constScanLine(y)); }

// Writes the words as they are; QImage::fill() would force the alpha to 0xff.
QImage filledImage(int width, int height, QRgb word)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::fill_n(pixels(image, y), width, word);
    return image;
}

QImage randomImage(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels(image, y)[x] = QRgb(random()) | 0xff000000u;
    }
    return image;
}

// Lays a factor x factor block out row by row from the top-left corner.
QImage blockImage(int factor, const std::vector<QRgb> &block)
{
    QImage image(factor, factor, QImage::Format_RGB32);
    for (int y = 0; y < factor; ++y) {
        for (int x = 0; x < factor; ++x)
            pixels(image, y)[x] = block[y * factor + x];
    }
    return image;
}

QImage reduced(const QImage &source, int width, int height, int factor)
{
    QImage target = filledImage(width, height, kUnwritten);
    ReduceBitmap(source, target, factor);
    return target;
}

// The box filter written the obvious way, pixel by pixel.
QImage referenceReduced(const QImage &source, int width, int height, int factor)
{
    QImage target(width, height, QImage::Format_RGB32);
    const int blockPixels = factor * factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            for (int row = 0; row < factor; ++row) {
                for (int column = 0; column < factor; ++column) {
                    const QRgb pixel = source.pixel(x * factor + column, y * factor + row);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            }
            pixels(target, y)[x] = qRgb(red / blockPixels, green / blockPixels, blue / blockPixels);
        }
    }
    return target;
}

// Compares the stored words, alpha included (QImage::pixel() would report
// 0xff for any alpha), so that a failure names the first wrong pixel.
void expectSamePixels(const QImage &actual, const QImage &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            ASSERT_EQ(pixels(actual, y)[x], pixels(expected, y)[x]) << "at x " << x << ", y " << y;
        }
    }
}

// A block of one colour but for its last pixel.
std::vector<QRgb> blockEndingIn(int factor, QRgb fill, QRgb last)
{
    std::vector<QRgb> block(factor * factor, fill);
    block.back() = last;
    return block;
}

struct BlockCase
{
    const char *name;
    int factor;
    std::vector<QRgb> block;
    QRgb expected;
};

TEST(ReduceBitmap, AveragesOneBlockTruncating)
{
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const BlockCase cases[] = {
        { "half red gives 127, not 128", 2, { red, red, black, black }, qRgb(127, 0, 0) },
        // Seven bytes of 255, one of 215 and one of 0: 2000 div 9.
        { "green summing to 2000", 3,
            { qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0),
                qRgb(0, 255, 0), qRgb(0, 215, 0), black },
            qRgb(0, 222, 0) },
        { "red and blue averaged apart", 2, { red, blue, blue, red }, qRgb(127, 0, 127) },
        // 24 x 255 = 6120 is near the largest sum; div 25 gives 244.
        { "white with one black pixel", 5, blockEndingIn(5, white, black), qRgb(244, 244, 244) },
        { "channels with different averages", 4, blockEndingIn(4, qRgb(16, 32, 48), qRgb(32, 0, 64)),
            qRgb(17, 30, 49) },
    };
    for (const BlockCase &test : cases) {
        SCOPED_TRACE(test.name);
        const QImage target = reduced(blockImage(test.factor, test.block), 1, 1, test.factor);
        EXPECT_EQ(pixels(target, 0)[0], test.expected);
    }
}

TEST(ReduceBitmap, KeepsUniformColourAtEveryFactor)
{
    // Wide enough to cover both whole spans and a remainder.
    constexpr int kWidth = 41;
    constexpr int kHeight = 3;
    const QRgb colours[] = { qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(1, 128, 254) };
    for (int factor = 1; factor <= kMaxFactor; ++factor) {
        for (const QRgb colour : colours) {
            SCOPED_TRACE("factor " + std::to_string(factor) + ", colour " + std::to_string(colour));
            const QImage source = filledImage(kWidth * factor, kHeight * factor, colour);
            expectSamePixels(reduced(source, kWidth, kHeight, factor), filledImage(kWidth, kHeight, colour));
        }
    }
}

// Fills block x of a one-row source so that its blue bytes sum to x, its
// green bytes to the largest sum minus x and its red bytes to a scramble of
// x: together the blocks reach every possible sum in every channel.
TEST(ReduceBitmap, DividesEverySumExactly)
{
    for (int factor = 2; factor <= kMaxFactor; ++factor) {
        SCOPED_TRACE("factor " + std::to_string(factor));
        const int blockPixels = factor * factor;
        const int sums = kChannelMax * blockPixels + 1;
        const auto redSum = [sums](int x) { return x * 7919 % sums; };
        // Spreads sum over the block's bytes, 255 each until it runs out.
        const auto byteOf = [](int sum, int index) { return std::clamp(sum - index * kChannelMax, 0, kChannelMax); };
        QImage source(sums * factor, factor, QImage::Format_RGB32);
        for (int x = 0; x < sums; ++x) {
            for (int index = 0; index < blockPixels; ++index) {
                pixels(source, index / factor)[x * factor + index % factor]
                    = qRgb(byteOf(redSum(x), index), byteOf(sums - 1 - x, index), byteOf(x, index));
            }
        }
        const QImage target = reduced(source, sums, 1, factor);
        for (int x = 0; x < sums; ++x) {
            const QRgb expected = qRgb(redSum(x) / blockPixels, (sums - 1 - x) / blockPixels, x / blockPixels);
            ASSERT_EQ(pixels(target, 0)[x], expected) << "block " << x;
        }
    }
}

// factor, target width, target height, extra source columns and rows
using RandomCase = std::tuple<int, QSize, int>;

class ReduceBitmapRandom : public ::testing::TestWithParam<RandomCase>
{
};

TEST_P(ReduceBitmapRandom, MatchesPlainLoop)
{
    const auto [factor, size, extra] = GetParam();
    const QImage source = randomImage(
        size.width() * factor + extra, size.height() * factor + extra, unsigned(factor * 1000 + size.width()));
    expectSamePixels(reduced(source, size.width(), size.height(), factor),
        referenceReduced(source, size.width(), size.height(), factor));
}

std::string randomCaseName(const ::testing::TestParamInfo<RandomCase> &info)
{
    const auto [factor, size, extra] = info.param;
    return "factor" + std::to_string(factor) + "_" + std::to_string(size.width()) + "x" + std::to_string(size.height())
        + "_extra" + std::to_string(extra);
}

// 64 is a whole number of spans, 37 and 600 leave a remainder, 7 and 1 are
// shorter than one span.
INSTANTIATE_TEST_SUITE_P(Sizes, ReduceBitmapRandom,
    ::testing::Combine(::testing::Range(1, kMaxFactor + 1),
        ::testing::Values(QSize(1, 1), QSize(7, 3), QSize(37, 11), QSize(64, 2), QSize(600, 120)),
        ::testing::Values(0, 3)),
    randomCaseName);

struct RejectCase
{
    const char *name;
    QImage source;
    int factor;
};

TEST(ReduceBitmap, RejectsBadArgumentsAndLeavesTargetAlone)
{
    constexpr int kWidth = 7;
    constexpr int kHeight = 3;
    const QImage fits = filledImage(kWidth * 3, kHeight * 3, qRgb(10, 20, 30));
    const RejectCase cases[] = {
        { "source one column short", filledImage(kWidth * 3 - 1, kHeight * 3, 0), 3 },
        { "source one row short", filledImage(kWidth * 3, kHeight * 3 - 1, 0), 3 },
        { "source right only for a smaller factor", fits, 4 },
        { "source with alpha", fits.convertToFormat(QImage::Format_ARGB32), 3 },
        { "null source", QImage(), 1 },
        { "factor 0", fits, 0 },
        { "factor 6", fits, 6 },
    };
    for (const RejectCase &test : cases) {
        SCOPED_TRACE(test.name);
        QImage target = filledImage(kWidth, kHeight, kUnwritten);
        EXPECT_THROW(ReduceBitmap(test.source, target, test.factor), std::invalid_argument);
        expectSamePixels(target, filledImage(kWidth, kHeight, kUnwritten));
    }
}

TEST(ReduceBitmap, RejectsTargetOfOtherFormat)
{
    QImage target(2, 2, QImage::Format_ARGB32);
    EXPECT_THROW(ReduceBitmap(filledImage(4, 4, 0), target, 2), std::invalid_argument);
}

TEST(ReduceBitmap, IgnoresNullTarget)
{
    QImage target;
    EXPECT_NO_THROW(ReduceBitmap(QImage(), target, 2));
    EXPECT_TRUE(target.isNull());
}

} // namespace
