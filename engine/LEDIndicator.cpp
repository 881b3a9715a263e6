// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/LEDIndicator.h>

#include <Quorvel/LEDIndicators.h>

#include "QuorvelEngine.h"
#include "QuorvelHelpers.h"

namespace Quorvel {

// Holds one indicator's caption, font, placement, position and value, and tells the engine when a
// change needs drawing. Setters that go through Store drop ignored writes, then have the
// collection invalidate the whole picture; SetValue asks for a content repaint instead, which may
// cover just the changed areas. The collection pointer is used unchecked, so no setter may run
// once the collection is gone.
TLEDIndicator::TLEDIndicator(TLEDIndicators *collection)
    : m_collection(collection)
{
}

template <typename T> void TLEDIndicator::Store(T &field, const T &value)
{
    if (IsIgnoredWrite(field, value))
        return;
    field = value;
    m_collection->Update(this);
}

void TLEDIndicator::SetCaption(const QString &value) { Store(m_caption, value); }
void TLEDIndicator::SetPlacement(TIndicatorPlacement value) { Store(m_placement, value); }
void TLEDIndicator::SetPosition(int value) { Store(m_position, value); }
void TLEDIndicator::SetFontName(const QString &value) { Store(m_fontName, value); }
void TLEDIndicator::SetFontSize(int value) { Store(m_fontSize, value); }
void TLEDIndicator::SetFontPitch(TFontPitch value) { Store(m_fontPitch, value); }
void TLEDIndicator::SetFontCharset(TFontCharset value) { Store(m_fontCharset, value); }
void TLEDIndicator::SetFontStyle(TFontStyles value) { Store(m_fontStyle, value); }
void TLEDIndicator::SetValue(bool value)
{
    // The value changes the caption's colours alone.
    if (value == m_value)
        return;
    m_value = value;
    m_collection->m_engine->InvalidateContent();
}

void TLEDIndicator::Assign(const TLEDIndicator &source) { m_caption = source.m_caption; }

const QStaticText &TLEDIndicator::CaptionLayout(const QFont &font) const
{
    // The layout is rebuilt only when the caption or the font differs from the last one, so
    // repeated paints reuse it. Plain text format keeps markup characters in a caption literal.
    if (m_captionLayout.text() != m_caption || m_layoutFont != font) {
        m_captionLayout.setText(m_caption);
        m_captionLayout.setTextFormat(Qt::PlainText);
        m_captionLayout.prepare(QTransform(), font);
        m_layoutFont = font;
    }
    return m_captionLayout;
}

} // namespace Quorvel
