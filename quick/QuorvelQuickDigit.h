// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELQUICKDIGIT_H
#define QUORVELQUICKDIGIT_H

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Quorvel {

class TQuorvelQuickItem;

// One digit of a QuorvelDisplay, from its digits list:
//   display.digits[2].brightColor = "orange"
// Its colours are invalid, undefined in QML, while it takes the display's;
// writing undefined gives them back.
class TQuorvelQuickDigit : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuorvelDigit)
    QML_UNCREATABLE("A QuorvelDigit belongs to a QuorvelDisplay's digits.")
    // clang-format off
    Q_PROPERTY(int index READ index CONSTANT FINAL)
    Q_PROPERTY(QColor brightColor READ brightColor WRITE setBrightColor RESET resetBrightColor NOTIFY brightColorChanged FINAL)
    Q_PROPERTY(QColor dimColor READ dimColor WRITE setDimColor RESET resetDimColor NOTIFY dimColorChanged FINAL)
    // clang-format on

public:
    TQuorvelQuickDigit(TQuorvelQuickItem *display, int index);

    int index() const { return m_index; }
    QColor brightColor() const { return Color(true); }
    void setBrightColor(const QColor &value) { SetColor(true, value, "brightColor"); }
    void resetBrightColor() { setBrightColor(QColor()); }
    QColor dimColor() const { return Color(false); }
    void setDimColor(const QColor &value) { SetColor(false, value, "dimColor"); }
    void resetDimColor() { setDimColor(QColor()); }

Q_SIGNALS:
    void brightColorChanged();
    void dimColorChanged();

private:
    // A script may keep a digit the display has since dropped.
    bool Exists() const;
    QColor Color(bool bright) const;
    void SetColor(bool bright, const QColor &value, const char *property);

    TQuorvelQuickItem *m_display;
    const int m_index;
};

} // namespace Quorvel

#endif // QUORVELQUICKDIGIT_H
