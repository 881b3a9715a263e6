// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelText.h"

#include "QuorvelEngine.h"
#include "SegmentTables.h"

#include <QStringList>

#include <algorithm>

namespace Quorvel {

namespace {

// Where segments match more than one character, the first in this order is
// read: figures, then letters, capitals first, then signs.
constexpr char ReadingOrder[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                "-_=?!()[]<>{}|+*/\\#$%&'\"@^`~,;";

TCharRow SegmentsOf(TCharRow row)
{
    row[segDecimal] = false;
    row[segColon] = false;
    return row;
}

TCharRow SegmentsOf(const TQuorvelDigit &digit, int flagCount)
{
    TCharRow row {};
    for (int flag = 0; flag < flagCount; ++flag)
        row[size_t(flag)] = digit.SegmentOn(flag);
    return SegmentsOf(row);
}

// A character whose write still sets the segments is read as written, so
// that text keeps its letters ("O", not "0"); a later write of the digit's
// figure or segments makes it a figure again.
QChar ReadDigit(const TQuorvelDigit &digit, const TCharRow &segments, bool charShown, const TCharMap &chars)
{
    if (charShown && SegmentsOf(chars[static_cast<unsigned char>(digit.AsChar())]) == segments)
        return QLatin1Char(digit.AsChar());
    const QChar read = ReadSegments(segments, chars);
    return read.isNull() ? QLatin1Char('?') : read;
}

} // namespace

QChar ReadSegments(const TCharRow &segments, const TCharMap &chars)
{
    const TCharRow lit = SegmentsOf(segments);
    // A blank is no character, though signs a kind cannot draw have its row.
    if (lit == TCharRow {})
        return {};
    for (const char c : ReadingOrder)
        if (c != 0 && SegmentsOf(chars[static_cast<unsigned char>(c)]) == lit)
            return QLatin1Char(c);
    return {};
}

QString ShownText(const TQuorvelEngine &display)
{
    QString text;
    int first = 0;
    if (display.PolarityDisplay() == pdPolarity) {
        text += QLatin1Char(display.Negative() ? '-' : '+');
        first = 1;
    }
    const TQuorvelDigits &digits = *display.Digits();
    const int flagCount = FlagCountOf(display.DigitKind());
    for (int i = first; i < digits.Count(); ++i) {
        const TQuorvelDigit &digit = *digits.Items(i);
        const TCharRow segments = SegmentsOf(digit, flagCount);
        if (segments != TCharRow {})
            text += ReadDigit(digit, segments, digit.m_charShown, display.CharacterMap());
        if (display.ShowDecimal() && digit.Decimal())
            text += QLatin1Char('.');
        if (display.ShowColon() && display.ColonRead(i))
            text += QLatin1Char(':');
    }
    return text;
}

QString AccessibleName(const TQuorvelEngine &display)
{
    QStringList parts { ShownText(display) };
    const TLEDIndicators &indicators = *display.Indicators();
    for (int i = 0; i < indicators.Count(); ++i) {
        const TLEDIndicator &indicator = *indicators.Items(i);
        if (indicator.Value() && !indicator.Caption().isEmpty())
            parts += indicator.Caption();
    }
    return parts.join(QLatin1String(", "));
}

} // namespace Quorvel
