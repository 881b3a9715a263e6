#ifndef QUORVELTESTSUPPORT_H
#define QUORVELTESTSUPPORT_H

#include <Quorvel/Quorvel.h>

#include "Quorvel_p.h"

#include <string>

// The digit row as a person reads it: a digit pattern as its figure, a blank
// cell as '_', a lone middle bar as '-', anything else as '?', each followed
// by '.' when its decimal point flag is set.
inline std::string ShownDigits(const Quorvel::TQuorvel &display)
{
    std::string shown;
    for (int i = 0; i < display.Digits()->Count(); ++i) {
        const Quorvel::TQuorvelDigit *digit = display.Digits()->Items(i);
        Quorvel::TDigitRow row {};
        for (int s = 0; s < Quorvel::SegmentCount; ++s)
            row[size_t(s)] = digit->SegmentOn(s);
        char figure = '?';
        for (int value = 0; value < 10; ++value)
            if (row == Quorvel::DigitMap[size_t(value)])
                figure = char('0' + value);
        if (row == Quorvel::TDigitRow {})
            figure = '_';
        if (row == Quorvel::TDigitRow { 0, 0, 0, 0, 0, 0, 1 })
            figure = '-';
        shown += figure;
        if (digit->Decimal())
            shown += '.';
    }
    return shown;
}

// The state behind the picture: counters, geometry and off-screen pictures.
inline const Quorvel::TQuorvelPrivate &Internals(const Quorvel::TQuorvel &display)
{
    return Quorvel::TQuorvelPrivate::Get(display);
}

// A display that has been laid out once, as after its first resize.
class TLaidOutDisplay
{
public:
    TLaidOutDisplay() { display.show(); }
    Quorvel::TQuorvel display;
};

#endif // QUORVELTESTSUPPORT_H
