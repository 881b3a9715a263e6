// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELFACE_H
#define QUORVELFACE_H

#include "QuorvelProperties.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QPalette;
class QRect;
class QSize;
class QString;
QT_END_NAMESPACE

namespace Quorvel {

// What the engine asks of the object that shows it on the screen, a widget or
// a Qt Quick item: its size and looks, repaints, and the reports the face
// turns into its own signals, events and accessibility. Sizes and areas are in
// control pixels.
class TQuorvelFace
{
public:
    virtual ~TQuorvelFace() = default;

    virtual QSize Size() const = 0;
    // Asks for a new size when the digits do not fit; returns the size taken,
    // which may be the old one.
    virtual QSize Grow(const QSize &size) = 0;
    virtual qreal PixelRatio() const = 0;
    // What the system colours stand for.
    virtual QPalette Palette() const = 0;
    virtual bool Enabled() const = 0;

    virtual void Repaint() = 0;
    virtual void Repaint(const QRect &area) = 0;
    virtual void HintsChanged() = 0;
    virtual void PropertyChanged(TProperty property) = 0;
    // A value write lost digits that did not fit; told after the write's
    // property changes.
    virtual void Overflowed() = 0;

    // Called for each hit of a click, inside the engine's handler pass.
    virtual void DigitClicked(int digit) = 0;
    virtual void IndicatorClicked(int indicator) = 0;
    virtual void Clicked() = 0;

    // Whether anyone follows the text the display shows; while nobody does,
    // the engine does not compute it.
    virtual bool ReadsText() const = 0;
    // The shown text changed, once an event-loop pass after the writes that
    // changed it.
    virtual void TextChanged(const QString &text) = 0;
};

} // namespace Quorvel

#endif // QUORVELFACE_H
