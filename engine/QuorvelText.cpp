#include "QuorvelText.h"

#include "QuorvelEngine.h"
#include "SegmentTables.h"

#include <QStringList>

#include <algorithm>

namespace Quorvel {

namespace {

// Where segments match more than one character, the first in this order is
// read: figures, then letters, then signs.
constexpr char ReadingOrder[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-_=?!()[]<>{}|";

TDigitRow SegmentsOf(const TQuorvelDigit &digit)
{
    TDigitRow row {};
    for (int s = 0; s < SegmentCount; ++s)
        row[size_t(s)] = digit.SegmentOn(s);
    return row;
}

TDigitRow SegmentsOf(char c)
{
    const TCharRow &flags = CharMap[static_cast<unsigned char>(c)];
    TDigitRow row {};
    std::copy_n(flags.begin(), SegmentCount, row.begin());
    return row;
}

// A character whose write still sets the segments is read as written, so
// that text keeps its letters ("O", not "0"); a later write of the digit's
// figure or segments makes it a figure again.
QChar ReadDigit(const TQuorvelDigit &digit, bool charShown)
{
    const TDigitRow row = SegmentsOf(digit);
    if (charShown && SegmentsOf(digit.AsChar()) == row)
        return QLatin1Char(digit.AsChar());
    for (const char c : ReadingOrder)
        if (c != 0 && SegmentsOf(c) == row)
            return QLatin1Char(c);
    return QLatin1Char('?');
}

} // namespace

QString ShownText(const TQuorvelEngine &display)
{
    QString text;
    int first = 0;
    if (display.PolarityDisplay() == pdPolarity) {
        text += QLatin1Char(display.Negative() ? '-' : '+');
        first = 1;
    }
    const TQuorvelDigits &digits = *display.Digits();
    for (int i = first; i < digits.Count(); ++i) {
        const TQuorvelDigit &digit = *digits.Items(i);
        if (SegmentsOf(digit) != TDigitRow {})
            text += ReadDigit(digit, digit.m_charShown);
        if (display.ShowDecimal() && digit.Decimal())
            text += QLatin1Char('.');
        if (display.ShowColon() && digit.Colon())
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
