// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELJSON_H
#define QUORVEL_QUORVELJSON_H

#include <Quorvel/QuorvelExport.h>

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace Quorvel {

class TQuorvel;

/*!
    \file QuorvelJson.h
    \brief Property files: a display's whole configuration as one JSON object.

    The object is keyed by the names the display's own interface uses:

    - every published property that can be written (DigitWidth and DigitHeight
      are read only and left out): integers and doubles as numbers, colours as
      the number of their $00BBGGRR value (65280 is green; system colours such
      as clBtnFace = 4278190095 carry $FF in the top byte), Booleans as true or
      false, texts as strings, enumerations by name ("ssEdge") and sets by
      names joined with | ("fsBold|fsItalic");
    - "Width", "Height" and "Enabled": the control's size and enabled state,
      which the drawing reads;
    - "Digits": one object per digit, leftmost first, with the nine flags A to
      G, Decimal and Colon, and for the wider digit kinds also G2, H to M and,
      on sixteen segments, A2 and D2;
    - "Negative": the sign state the polarity sign shows;
    - "Indicators": one object per indicator with all its fields;
    - "LeftIndicatorCell", "TopIndicatorCell", "RightIndicatorCell",
      "BottomIndicatorCell": each strip's four margins and Count;
    - "BlinkTimer": the blink timer's "Interval" in milliseconds.

    Saving writes every key. Loading takes any subset: a key that is absent
    keeps its default.

    Documents travel between people, so loading bounds what it takes: a
    document's text is at most MaxDocumentBytes long, a key or a text value
    at most MaxDocumentTextLength characters, "Indicators" holds at most
    MaxDocumentIndicators entries, and nothing is nested deeper than
    MaxDocumentDepth (the document, an array of digits or indicators, one
    digit or indicator). A saved display keeps well within all of them. A
    document beyond a limit gets an EQuorvelFormatError that names the limit.
*/

/*! \brief The longest document text ReadQuorvel() takes, in bytes (1 MiB). */
inline constexpr qsizetype MaxDocumentBytes = 1 << 20;
/*! \brief The longest key or text value a document may hold, in characters. */
inline constexpr qsizetype MaxDocumentTextLength = 1024;
/*! \brief The most entries a document's "Indicators" may hold. */
inline constexpr qsizetype MaxDocumentIndicators = 256;
/*!
    \brief How deep a document's objects and arrays may nest, the document
    itself counting as 1: "Digits" is 2 deep and each digit's object 3.
*/
inline constexpr int MaxDocumentDepth = 3;

/*!
    \brief The document in \a text, which is JSON in UTF-8.

    Throws EQuorvelFormatError for a text longer than MaxDocumentBytes, for
    text that is not JSON (giving the offset of the fault), for JSON that is
    not an object, and for an object that gives a key twice (naming the
    key). What the object holds is checked by LoadQuorvel().
*/
QUORVEL_EXPORT QJsonObject ReadQuorvel(const QByteArray &text);

/*!
    \brief The configuration of \a display.

    A display that has been laid out saves, loads and saves again to the
    same object.
*/
QUORVEL_EXPORT QJsonObject SaveQuorvel(const TQuorvel &display);

/*!
    \brief Makes \a display what a new display becomes by loading
    \a document: the keys present are applied, every other setting goes
    back to its default.

    The properties are written through their writers in the order the class
    declares them, a write that would not change the value skipped; the ones
    that a later writer changed or ignored (AsFloat moves DecimalAt and turns
    ShowDecimal on; segment lengths wait for AutoLayout false) are written
    once more. Then the control is laid out, and the strips, the timer, the
    indicators, the digits' flags and the sign are set, so that the display
    shows what was saved even where the value writers drew something else.

    Not restored: the blink phase (a blinking display starts lit), a layout
    that was out of date when saved (the frame style writers only repaint),
    and AsString's padding when the digit count grew after it was written.

    Throws EQuorvelFormatError naming the key for an unknown key, a value of
    the wrong type or out of range, a value the display cannot show, or a
    document beyond the limits above; the display is then left as it was.
*/
QUORVEL_EXPORT void LoadQuorvel(TQuorvel &display, const QJsonObject &document);

/*!
    \brief Writes the setting \a name of \a display from its \a text, as a
    command line gives it.

    A text or a name is taken as it stands, anything else is read as a JSON
    value ("3.14", "true"). Takes the published properties, "Width",
    "Height", "Enabled" and "Negative". Throws EQuorvelFormatError as
    LoadQuorvel() does, before any change.
*/
QUORVEL_EXPORT void SetQuorvelProperty(TQuorvel &display, const QString &name, const QString &text);

/*!
    \brief Writes the keys of \a settings over \a display, as LoadQuorvel()
    writes them; every key left out keeps its value.

    A theme's looks go on a display this way, keeping its size, its digits
    and its value. Throws EQuorvelFormatError as LoadQuorvel() does, before
    any change.
*/
QUORVEL_EXPORT void ApplyQuorvel(TQuorvel &display, const QJsonObject &settings);

/*!
    \brief The names of the themes that ship with Quorvel, sorted:
    "airport-board", "amber-plasma", "blue-vfd", "green-led", "grey-lcd" and
    "red-led".

    The package also installs them as property files under
    share/quorvel/themes.
*/
QUORVEL_EXPORT QStringList QuorvelThemes();

/*!
    \brief The settings of the theme \a name, for ApplyQuorvel(): colours,
    frame, segment shape, slant and AALevel, and for "airport-board" the
    sixteen-segment DigitKind.

    Throws EQuorvelFormatError for a name that is no theme.
*/
QUORVEL_EXPORT QJsonObject QuorvelTheme(const QString &name);

} // namespace Quorvel

#endif // QUORVEL_QUORVELJSON_H
