// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelPictureNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <utility>

namespace Quorvel {

TQuorvelPictureNode::TQuorvelPictureNode(QQuickWindow &window)
    : m_window(window)
    , m_image(window.createImageNode())
{
    // The texture's lifetime is the picture's business: it lets go of the
    // picture's pixels before each pass.
    m_image->setOwnsTexture(false);
    appendChildNode(m_image);
}

TQuorvelPictureNode::~TQuorvelPictureNode() = default;

bool TQuorvelPictureNode::Fit(QSize deviceSize, qreal ratio)
{
    if (m_picture.size() == deviceSize && m_picture.devicePixelRatio() == ratio)
        return false;
    // The old picture goes first, so that a program never holds two.
    m_texture.reset();
    m_picture = QImage();
    m_picture = QImage(deviceSize, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    return true;
}

void TQuorvelPictureNode::Draw(const std::function<void(QPainter &)> &draw)
{
    if (m_picture.isNull())
        return;
    // The texture shares the picture's pixels; while it does, a painter
    // would draw into a copy of them.
    m_texture.reset();
    {
        QPainter painter(&m_picture);
        draw(painter);
    }
    m_texture.reset(m_window.createTextureFromImage(m_picture, QQuickWindow::TextureIsOpaque));
    if (m_texture)
        m_image->setTexture(m_texture.get());
}

void TQuorvelPictureNode::Place(QSizeF itemSize, const QColor &backColor, QSGTexture::Filtering filtering)
{
    const QSizeF pictureSize = QSizeF(m_picture.size()) / m_picture.devicePixelRatio();
    m_image->setRect(QRectF(QPointF(0, 0), pictureSize));
    m_image->setSourceRect(QRectF(QPointF(0, 0), QSizeF(m_picture.size())));
    m_image->setFiltering(filtering);
    const bool covered = pictureSize.width() >= itemSize.width() && pictureSize.height() >= itemSize.height();
    if (covered) {
        if (m_back) {
            removeChildNode(m_back);
            delete std::exchange(m_back, nullptr);
        }
        return;
    }
    if (!m_back) {
        m_back = m_window.createRectangleNode();
        prependChildNode(m_back);
    }
    m_back->setRect(QRectF(QPointF(0, 0), itemSize));
    m_back->setColor(backColor);
}

} // namespace Quorvel
