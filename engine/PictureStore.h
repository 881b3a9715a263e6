// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_PICTURESTORE_H
#define QUORVEL_PICTURESTORE_H

#include <QImage>
#include <QSize>

#include <memory>

namespace Quorvel {

// Memory for a picture that outlives a resize. A fresh image's pages fault
// in on their first write, which costs a resize frame more than drawing it;
// an image of the new size made over the same memory does not.
class TPictureStore
{
public:
    // Replaces image by an RGB32 image of size over the store's memory. The
    // memory is reused when it fits, holds no more than twice the pixels
    // asked for, and no copy of an image made over it is still alive
    // elsewhere; otherwise the store takes new memory. The pixels are not
    // cleared. An empty size gives a null image.
    void Resize(QImage &image, QSize size);

    // The pixels the store's memory holds.
    qsizetype Capacity() const { return m_capacity; }

private:
    std::shared_ptr<QRgb[]> m_memory;
    qsizetype m_capacity = 0;
};

} // namespace Quorvel

#endif // QUORVEL_PICTURESTORE_H
