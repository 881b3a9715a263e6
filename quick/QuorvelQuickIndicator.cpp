// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelQuickIndicator.h"

#include <Quorvel/LEDIndicator.h>

namespace Quorvel {

TQuorvelQuickIndicator::TQuorvelQuickIndicator(QObject *parent)
    : QObject(parent)
{
}

void TQuorvelQuickIndicator::Attach(TQuorvelQuickItem *display, TLEDIndicator *shown)
{
    m_display = display;
    m_shown = shown;
    if (!shown)
        return;
    // Fonts left unset take the display's defaults.
    if (m_fontName.isEmpty())
        m_fontName = shown->FontName();
    if (m_fontSize == 0)
        m_fontSize = shown->FontSize();
    Apply();
}

void TQuorvelQuickIndicator::Apply()
{
    if (!m_shown)
        return;
    m_display->Guarded("indicator", [this] {
        m_shown->SetCaption(m_caption);
        m_shown->SetPlacement(TIndicatorPlacement(m_placement));
        m_shown->SetPosition(m_position);
        m_shown->SetFontName(m_fontName);
        m_shown->SetFontSize(m_fontSize);
        m_shown->SetValue(m_value);
    });
}

void TQuorvelQuickIndicator::setCaption(const QString &value)
{
    if (value == m_caption)
        return;
    m_caption = value;
    Apply();
    Q_EMIT captionChanged();
}

void TQuorvelQuickIndicator::setPlacement(TQuorvelQuickItem::IndicatorPlacement value)
{
    if (value == m_placement)
        return;
    m_placement = value;
    Apply();
    Q_EMIT placementChanged();
}

void TQuorvelQuickIndicator::setPosition(int value)
{
    if (value == m_position)
        return;
    m_position = value;
    Apply();
    Q_EMIT positionChanged();
}

void TQuorvelQuickIndicator::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    // Only the lamp changes: the display repaints the caption alone.
    if (m_shown)
        m_shown->SetValue(value);
    Q_EMIT valueChanged();
}

void TQuorvelQuickIndicator::setFontName(const QString &value)
{
    if (value == m_fontName)
        return;
    m_fontName = value;
    Apply();
    Q_EMIT fontNameChanged();
}

void TQuorvelQuickIndicator::setFontSize(int value)
{
    if (value == m_fontSize)
        return;
    m_fontSize = value;
    Apply();
    Q_EMIT fontSizeChanged();
}

} // namespace Quorvel
