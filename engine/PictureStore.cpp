// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PictureStore.h"

#include <new>

namespace Quorvel {

namespace {

// Each image over the memory holds a reference to it, released with the
// last copy of the image, on whatever thread that copy dies.
void ReleaseMemory(void *reference) { delete static_cast<std::shared_ptr<QRgb[]> *>(reference); }

} // namespace

void TPictureStore::Resize(QImage &image, QSize size)
{
    // Dropped first: without copies elsewhere, the memory is then the
    // store's alone.
    image = QImage();
    if (size.isEmpty())
        return;
    const qsizetype pixels = qsizetype(size.width()) * size.height();
    const bool reusable = m_memory && m_memory.use_count() == 1 && pixels <= m_capacity && 2 * pixels >= m_capacity;
    if (!reusable) {
        // Memory that cannot be had gives a null image, as QImage does.
        m_memory.reset(new (std::nothrow) QRgb[size_t(pixels)]);
        m_capacity = m_memory ? pixels : 0;
        if (!m_memory)
            return;
    }
    auto *reference = new std::shared_ptr<QRgb[]>(m_memory);
    image = QImage(reinterpret_cast<uchar *>(m_memory.get()), size.width(), size.height(),
        qsizetype(size.width()) * qsizetype(sizeof(QRgb)), QImage::Format_RGB32, ReleaseMemory, reference);
    // An image QImage refuses takes no reference.
    if (image.isNull())
        delete reference;
}

} // namespace Quorvel
