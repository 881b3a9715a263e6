// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELCOLOR_H
#define QUORVEL_QUORVELCOLOR_H

#include <Quorvel/QuorvelExport.h>

#include <QMetaType>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QColor;
class QPalette;
QT_END_NAMESPACE

namespace Quorvel {

/*!
    \class Quorvel::TColor
    \brief A colour as a 32-bit value laid out as $00BBGGRR.

    A value with the top byte $FF names a system colour (clBtnFace,
    clBtnShadow, clBtnHighlight) whose RGB comes from the palette when the
    display draws.

    A TColor is made from its number, from a QColor or from one of Qt's
    global colours, so that `display->SetBrightColor(Qt::red)` and
    `display->SetBrightColor(0x0000FF)` both show red. It converts to the
    QColor it stands for. A QColor's alpha is dropped; an invalid QColor
    becomes clNone, which no colour of the display takes.
*/
class QUORVEL_EXPORT TColor
{
public:
    /*! \brief Black, $00000000. */
    constexpr TColor() noexcept = default;
    /*! \brief The colour whose number is \a value. */
    constexpr TColor(quint32 value) noexcept
        : m_value(value)
    {
    }
    /*! \brief The $00BBGGRR colour of the RGB colour \a color; clNone for an invalid one. */
    TColor(const QColor &color) noexcept;
    /*! \brief The $00BBGGRR colour of Qt's global colour \a color. */
    TColor(Qt::GlobalColor color) noexcept;

    /*! \brief The 32-bit number. */
    constexpr quint32 Value() const noexcept { return m_value; }
    /*! \brief The 32-bit number, as `quint32(color)` asks for it. */
    constexpr explicit operator quint32() const noexcept { return m_value; }
    /*! \brief True for a system colour, whose RGB comes from a palette. */
    constexpr bool IsSystemColor() const noexcept { return (m_value & SystemColorMask) == SystemColorMask; }

    /*!
        \brief The RGB colour this stands for in the application palette;
        an invalid QColor for clNone.
    */
    operator QColor() const;
    /*!
        \brief The RGB colour this stands for in \a palette.

        System colours read the palette's active group; the display draws
        with its own palette.
    */
    QColor ToQColor(const QPalette &palette) const;

    /*! \brief True when both numbers are equal. */
    friend constexpr bool operator==(TColor a, TColor b) noexcept { return a.m_value == b.m_value; }
    /*! \brief True when the numbers differ. */
    friend constexpr bool operator!=(TColor a, TColor b) noexcept { return a.m_value != b.m_value; }

private:
    static constexpr quint32 SystemColorMask = 0xFF000000;

    quint32 m_value = 0;
};

/*! \brief Black, $00000000. */
constexpr TColor clBlack = 0x00000000;
/*! \brief Pure red, $000000FF; the default of TQuorvel::BrightColor. */
constexpr TColor clRed = 0x000000FF;
/*! \brief Pure blue, $00FF0000. */
constexpr TColor clBlue = 0x00FF0000;
/*! \brief Yellow, $0000FFFF. */
constexpr TColor clYellow = 0x0000FFFF;
/*! \brief No colour, $1FFFFFFF: what an invalid QColor converts to. */
constexpr TColor clNone = 0x1FFFFFFF;
/*! \brief The top byte that marks a system colour. */
constexpr TColor clSystemColor = 0xFF000000;
/*! \brief The face of a button: the palette's Button role. */
constexpr TColor clBtnFace = 0xFF00000F;
/*! \brief The shaded side of a bevel: the palette's Dark role. */
constexpr TColor clBtnShadow = 0xFF000010;
/*! \brief The lit side of a bevel: the palette's Light role. */
constexpr TColor clBtnHighlight = 0xFF000014;

/*!
    \brief The RGB colour that \a color stands for now.

    System colours read the application palette.
*/
QUORVEL_EXPORT QColor ColorToQColor(TColor color);
/*!
    \brief The RGB colour that \a color stands for in \a palette.

    System colours read the palette's active group; the display draws with
    its own palette().
*/
QUORVEL_EXPORT QColor ColorToQColor(TColor color, const QPalette &palette);
/*! \brief The $00BBGGRR value of the RGB colour \a color; alpha is dropped. */
QUORVEL_EXPORT TColor QColorToColor(const QColor &color);

} // namespace Quorvel

Q_DECLARE_METATYPE(Quorvel::TColor)

#endif // QUORVEL_QUORVELCOLOR_H
