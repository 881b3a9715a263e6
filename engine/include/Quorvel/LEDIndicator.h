// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_LEDINDICATOR_H
#define QUORVEL_LEDINDICATOR_H

#include <Quorvel/QuorvelTypes.h>

#include <QFont>
#include <QStaticText>
#include <QString>

namespace Quorvel {

class TLEDIndicators;

/*!
    \class Quorvel::TLEDIndicator
    \brief A text label in one of the display's margin strips.

    The caption is drawn in the display's BrightColor while Value is true and
    in its DimColor otherwise. Writing a property with a new value repaints
    the display; writing the current value, or a placement or pitch that
    names none of its enumeration's members, does nothing.

    Indicators are made with TLEDIndicators::Add.
*/
class QUORVEL_EXPORT TLEDIndicator
{
public:
    /*! \brief Creates an indicator of \a collection with the defaults; Add() is the usual way. */
    explicit TLEDIndicator(TLEDIndicators *collection);

    /*! \brief The text drawn; empty by default. */
    const QString &Caption() const { return m_caption; }
    /*! \copydoc Caption() */
    void SetCaption(const QString &value);
    /*! \brief The strip the indicator sits in, ipTop by default. */
    TIndicatorPlacement Placement() const { return m_placement; }
    /*! \copydoc Placement() */
    void SetPlacement(TIndicatorPlacement value);
    /*! \brief The slot in the strip, 0 first; not limited to the strip's Count. */
    int Position() const { return m_position; }
    /*! \copydoc Position() */
    void SetPosition(int value);
    /*! \brief The font face, "MS Sans Serif" by default; Qt picks a substitute when it is missing. */
    const QString &FontName() const { return m_fontName; }
    /*! \copydoc FontName() */
    void SetFontName(const QString &value);
    /*! \brief The font size in points at anti-aliasing level 1, 8 by default. */
    int FontSize() const { return m_fontSize; }
    /*! \copydoc FontSize() */
    void SetFontSize(int value);
    /*! \brief The font pitch asked for, fpDefault by default. */
    TFontPitch FontPitch() const { return m_fontPitch; }
    /*! \copydoc FontPitch() */
    void SetFontPitch(TFontPitch value);
    /*! \brief The GDI character set number, 1 (DEFAULT_CHARSET) by default; stored only. */
    TFontCharset FontCharset() const { return m_fontCharset; }
    /*! \copydoc FontCharset() */
    void SetFontCharset(TFontCharset value);
    /*! \brief The font styles, fsBold by default. */
    TFontStyles FontStyle() const { return m_fontStyle; }
    /*! \copydoc FontStyle() */
    void SetFontStyle(TFontStyles value);
    /*! \brief Lit when true; false by default. */
    bool Value() const { return m_value; }
    /*! \copydoc Value() */
    void SetValue(bool value);

    /*! \brief Copies the caption of \a source alone, without repainting. */
    void Assign(const TLEDIndicator &source);

    /*! \brief The collection the indicator belongs to. */
    TLEDIndicators *Collection() const { return m_collection; }

    /*!
        \brief The caption laid out in \a font, kept between drawing passes so
        that an unchanged caption is not shaped again every frame.
    */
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

} // namespace Quorvel

#endif // QUORVEL_LEDINDICATOR_H
