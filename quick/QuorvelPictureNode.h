// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELPICTURENODE_H
#define QUORVELPICTURENODE_H

#include <QColor>
#include <QImage>
#include <QSGNode>
#include <QSGTexture>

#include <functional>
#include <memory>

class QPainter;
class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;

namespace Quorvel {

// What the scene graph shows of a display: its picture, as the texture of an
// image node, over the back colour where the item is larger than the
// picture's bound. The picture is the one copy of the display's pixels on
// the graphics side: Qt Quick's software backend shows the texture's pixels,
// which are the picture's own, and the other backends upload them.
class TQuorvelPictureNode : public QSGNode
{
public:
    explicit TQuorvelPictureNode(QQuickWindow &window);
    ~TQuorvelPictureNode() override;

    // Makes the picture anew when its device size or ratio changed, and
    // returns whether it did: a new picture must be drawn whole.
    bool Fit(QSize deviceSize, qreal ratio);
    // Draws into the picture in place and shows it.
    void Draw(const std::function<void(QPainter &)> &draw);
    // Places the picture and the back colour in an item of size.
    void Place(QSizeF itemSize, const QColor &backColor, QSGTexture::Filtering filtering);

private:
    QQuickWindow &m_window;
    QImage m_picture;
    std::unique_ptr<QSGTexture> m_texture;
    QSGImageNode *m_image;
    QSGRectangleNode *m_back = nullptr;
};

} // namespace Quorvel

#endif // QUORVELPICTURENODE_H
