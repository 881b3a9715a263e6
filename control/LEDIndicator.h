#ifndef LEDINDICATOR_H
#define LEDINDICATOR_H

#include "QuorvelTypes.h"

#include <QFont>
#include <QStaticText>
#include <QString>

class TLEDIndicators;

// A text label in one of the display's margin strips, lit (BrightColor) while
// Value is True and unlit (DimColor) otherwise. Writing a property with a new
// value repaints the display; writing the current value, or a placement or
// pitch that names none of its enumeration's members, does nothing.
class TLEDIndicator
{
public:
    explicit TLEDIndicator(TLEDIndicators *collection);

    // The text drawn; empty by default.
    const QString &Caption() const { return m_caption; }
    void SetCaption(const QString &value);
    // The strip, ipTop by default.
    TIndicatorPlacement Placement() const { return m_placement; }
    void SetPlacement(TIndicatorPlacement value);
    // The slot in the strip, 0 first; not limited to the strip's Count.
    int Position() const { return m_position; }
    void SetPosition(int value);
    // Font face, "MS Sans Serif" by default.
    const QString &FontName() const { return m_fontName; }
    void SetFontName(const QString &value);
    // Font size in points at anti-aliasing level 1, 8 by default.
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int value);
    TFontPitch FontPitch() const { return m_fontPitch; }
    void SetFontPitch(TFontPitch value);
    // GDI character set number, 1 (DEFAULT_CHARSET) by default.
    TFontCharset FontCharset() const { return m_fontCharset; }
    void SetFontCharset(TFontCharset value);
    // Bold by default.
    TFontStyles FontStyle() const { return m_fontStyle; }
    void SetFontStyle(TFontStyles value);
    // Lit when True; False by default.
    bool Value() const { return m_value; }
    void SetValue(bool value);

    // Copies the caption alone, without repainting.
    void Assign(const TLEDIndicator &source);

    TLEDIndicators *Collection() const { return m_collection; }

    // The caption laid out in font, kept between drawing passes so that an
    // unchanged caption is not shaped again every frame.
    const QStaticText &CaptionLayout(const QFont &font) const;

private:
    template <typename T> void Store(T &field, const T &value);

    TLEDIndicators *m_collection;
    QString m_caption;
    TIndicatorPlacement m_placement = ipTop;
    int m_position = 0;
    int m_fontSize = 8;
    QString m_fontName = QStringLiteral("MS Sans Serif");
    TFontCharset m_fontCharset = 1;
    TFontPitch m_fontPitch = fpDefault;
    TFontStyles m_fontStyle = fsBold;
    bool m_value = false;
    mutable QStaticText m_captionLayout;
    mutable QFont m_layoutFont;
};

#endif // LEDINDICATOR_H
