// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELQUICKINDICATOR_H
#define QUORVELQUICKINDICATOR_H

#include "QuorvelQuickItem.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Quorvel {

class TLEDIndicator;

// One indicator of a QuorvelDisplay, declared in QML:
//   indicators: [ QuorvelIndicator { caption: "Up"; placement: QuorvelDisplay.IpRight } ]
// It keeps its settings and writes them to the display's indicator of the
// same index once the display holds it.
class TQuorvelQuickIndicator : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuorvelIndicator)
    // clang-format off
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged FINAL)
    Q_PROPERTY(Quorvel::TQuorvelQuickItem::IndicatorPlacement placement READ placement WRITE setPlacement NOTIFY placementChanged FINAL)
    Q_PROPERTY(int position READ position WRITE setPosition NOTIFY positionChanged FINAL)
    Q_PROPERTY(bool value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(QString fontName READ fontName WRITE setFontName NOTIFY fontNameChanged FINAL)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged FINAL)
    // clang-format on

public:
    explicit TQuorvelQuickIndicator(QObject *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &value);
    TQuorvelQuickItem::IndicatorPlacement placement() const { return m_placement; }
    void setPlacement(TQuorvelQuickItem::IndicatorPlacement value);
    int position() const { return m_position; }
    void setPosition(int value);
    bool value() const { return m_value; }
    void setValue(bool value);
    QString fontName() const { return m_fontName; }
    void setFontName(const QString &value);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int value);

    // Joins the display's indicator shown, or leaves it for null.
    void Attach(TQuorvelQuickItem *display, TLEDIndicator *shown);

Q_SIGNALS:
    void captionChanged();
    void placementChanged();
    void positionChanged();
    void valueChanged();
    void fontNameChanged();
    void fontSizeChanged();

private:
    void Apply();

    QString m_caption;
    TQuorvelQuickItem::IndicatorPlacement m_placement = TQuorvelQuickItem::IpTop;
    int m_position = 0;
    bool m_value = false;
    QString m_fontName;
    int m_fontSize = 0;
    TQuorvelQuickItem *m_display = nullptr;
    TLEDIndicator *m_shown = nullptr;
};

} // namespace Quorvel

#endif // QUORVELQUICKINDICATOR_H
