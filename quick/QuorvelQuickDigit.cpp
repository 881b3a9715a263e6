// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelQuickDigit.h"

#include "QuorvelQuickItem.h"

#include <Quorvel/QuorvelColor.h>

#include <QGuiApplication>
#include <QPalette>
#include <QtQml/qqmlinfo.h>

namespace Quorvel {

TQuorvelQuickDigit::TQuorvelQuickDigit(TQuorvelQuickItem *display, int index)
    : QObject(display)
    , m_display(display)
    , m_index(index)
{
}

QColor TQuorvelQuickDigit::Color(bool bright) const
{
    if (!Exists())
        return QColor();
    const TQuorvelEngine::TDigitColors &own = m_display->Engine().DigitColors(m_index);
    return ColorToQColor(bright ? own.Bright : own.Dim, QGuiApplication::palette());
}

bool TQuorvelQuickDigit::Exists() const { return m_index < m_display->Engine().Digits()->Count(); }

void TQuorvelQuickDigit::SetColor(bool bright, const QColor &value, const char *property)
{
    // The display draws opaque colours alone, as its own colour properties.
    if (value.isValid() && value.alpha() != 255) {
        qmlWarning(this) << property << ": a translucent colour cannot be shown";
        return;
    }
    if (!Exists()) {
        qmlWarning(this) << property << ": digit " << m_index << " is no longer the display's";
        return;
    }
    TQuorvelEngine &engine = m_display->Engine();
    TQuorvelEngine::TDigitColors colors = engine.DigitColors(m_index);
    TColor &own = bright ? colors.Bright : colors.Dim;
    const TColor written = value.isValid() ? QColorToColor(value) : clNone;
    if (own == written)
        return;
    own = written;
    engine.SetDigitColors(m_index, colors);
    if (bright)
        Q_EMIT brightColorChanged();
    else
        Q_EMIT dimColorChanged();
}

} // namespace Quorvel
