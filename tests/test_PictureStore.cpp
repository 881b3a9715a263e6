// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PictureStore.h"
#include "QuorvelTestSupport.h"

#include <Quorvel/Quorvel.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace Quorvel;

namespace {

const uchar *Memory(const QImage &image) { return image.constBits(); }

// Each case resizes a store's image from one size to another, with or
// without a copy of the first image alive, and tells whether the memory is
// kept.
struct ResizeCase
{
    const char *Name;
    QSize From;
    QSize To;
    bool CopyAlive;
    bool Kept;
};

const ResizeCase ResizeCases[] = {
    { "narrower", { 600, 120 }, { 590, 120 }, false, true },
    { "same pixels, other shape", { 600, 120 }, { 120, 600 }, false, true },
    { "half the pixels", { 600, 120 }, { 300, 120 }, false, true },
    { "under half the pixels", { 600, 120 }, { 299, 120 }, false, false },
    { "wider", { 600, 120 }, { 601, 120 }, false, false },
    { "narrower with a copy alive", { 600, 120 }, { 590, 120 }, true, false },
};

class PictureStoreResize : public ::testing::TestWithParam<ResizeCase>
{
};

TEST_P(PictureStoreResize, KeepsItsMemoryOnlyWhenItFitsAndNoCopyUsesIt)
{
    const ResizeCase &c = GetParam();
    TPictureStore store;
    QImage image;
    store.Resize(image, c.From);
    image.fill(Qt::red);
    const uchar *first = Memory(image);
    const QImage copy = c.CopyAlive ? image : QImage();

    store.Resize(image, c.To);
    ASSERT_EQ(image.size(), c.To);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.bytesPerLine(), c.To.width() * 4);
    EXPECT_EQ(Memory(image) == first, c.Kept);
    // The new image is writable whatever memory it got, and a live copy
    // keeps its pixels.
    image.fill(Qt::blue);
    EXPECT_EQ(image.pixel(c.To.width() - 1, c.To.height() - 1), QColor(Qt::blue).rgb());
    if (c.CopyAlive) {
        EXPECT_EQ(copy.pixel(0, 0), QColor(Qt::red).rgb());
        EXPECT_EQ(copy.pixel(c.From.width() - 1, c.From.height() - 1), QColor(Qt::red).rgb());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, PictureStoreResize, ::testing::ValuesIn(ResizeCases), [](const ::testing::TestParamInfo<ResizeCase> &info) {
        std::string name = info.param.Name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(PictureStore, EmptySizeGivesANullImage)
{
    TPictureStore store;
    QImage image;
    store.Resize(image, { 40, 20 });
    ASSERT_FALSE(image.isNull());
    store.Resize(image, { 0, 20 });
    EXPECT_TRUE(image.isNull());
}

// The memory outlives the store while a copy of an image over it does.
TEST(PictureStore, ACopyOutlivesTheStore)
{
    QImage copy;
    {
        TPictureStore store;
        QImage image;
        store.Resize(image, { 30, 10 });
        image.fill(Qt::green);
        copy = image;
    }
    EXPECT_EQ(copy.pixel(29, 9), QColor(Qt::green).rgb());
}

// A resized display draws every pixel of its picture anew: the memory it
// keeps holds no trace of the size before.
struct DisplayCase
{
    int AALevel;
    qreal Ratio;
};

class PictureStoreDisplay : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(PictureStoreDisplay, ResizedPictureEqualsAFreshDisplaysPicture)
{
    const auto configure = [](TQuorvel &display, int width) {
        display.SetDigitCount(6);
        display.SetAALevel(quint8(GetParam().AALevel));
        display.SetAsInteger(-42);
        display.resize(width, 80);
        display.show();
    };
    TQuorvel resized;
    configure(resized, 300);
    resized.PaintPicture(GetParam().Ratio);
    for (int width : { 280, 300, 200 }) {
        SCOPED_TRACE(width);
        resized.resize(width, 80);
        TQuorvel fresh;
        configure(fresh, width);
        const QImage picture = resized.PaintPicture(GetParam().Ratio).copy();
        ASSERT_EQ(picture.width(), qRound(width * GetParam().Ratio));
        EXPECT_EQ(picture, fresh.PaintPicture(GetParam().Ratio));
    }
}

// The picture made on demand keeps its memory across a resize, so that a
// program that renders after every resize faults no new pages in; a paint
// onto the widget gives the memory back.
TEST(PictureStoreDisplayMemory, KeptAcrossResizesUntilTheWidgetPaints)
{
    TQuorvel display;
    display.SetAALevel(5);
    display.resize(300, 80);
    display.PaintPicture(2.0);
    const uchar *memory = Internals(display).Picture().constBits();
    display.resize(290, 80);
    EXPECT_EQ(display.PaintPicture(2.0).size(), QSize(580, 160));
    EXPECT_EQ(Internals(display).Picture().constBits(), memory);
    display.grab();
    EXPECT_TRUE(Internals(display).Picture().isNull());
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureStoreDisplay,
    ::testing::Values(DisplayCase { 2, 1.0 }, DisplayCase { 5, 1.0 }, DisplayCase { 5, 2.0 }, DisplayCase { 3, 1.5 }));

} // namespace
