#ifndef QUORVELTESTSUPPORT_H
#define QUORVELTESTSUPPORT_H

#include "Quorvel.h"

#include <string>

// The digit row as a person reads it: a digit pattern as its figure, a blank
// cell as '_', a lone middle bar as '-', anything else as '?', each followed
// by '.' when its decimal point flag is set.
inline std::string ShownDigits(const TQuorvel &display)
{
    std::string shown;
    for (int i = 0; i < display.Digits()->Count(); ++i) {
        const TQuorvelDigit *digit = display.Digits()->Items(i);
        TDigitRow row {};
        for (int s = 0; s < SegmentCount; ++s)
            row[size_t(s)] = digit->SegmentOn(s);
        char figure = '?';
        for (int value = 0; value < 10; ++value)
            if (row == DigitMap[size_t(value)])
                figure = char('0' + value);
        if (row == TDigitRow {})
            figure = '_';
        if (row == TDigitRow { 0, 0, 0, 0, 0, 0, 1 })
            figure = '-';
        shown += figure;
        if (digit->Decimal())
            shown += '.';
    }
    return shown;
}

// A display that has been laid out once, as after its first resize.
class TLaidOutDisplay
{
public:
    TLaidOutDisplay() { display.show(); }
    TQuorvel display;
};

#endif // QUORVELTESTSUPPORT_H
