#ifndef QUORVELDIGIT_H
#define QUORVELDIGIT_H

#include "QuorvelTypes.h"
#include "SegmentTables.h"

#include <array>

class TQuorvelDigits;

// One digit cell: the seven segment flags A to G, the decimal point and the
// colon (also addressed as SegmentFlags 0 to 8), the value and character
// written last, and the cell's place in the control.
//
// A writer that changes the digit reports the change to its collection while
// Notify is True; the collection then repaints the display.
class TQuorvelDigit
{
public:
    // Adds itself to nothing: TQuorvelDigits::Add creates digits. A new
    // digit shows 0 (A to F lit) and reports nothing until EnableNotify.
    explicit TQuorvelDigit(TQuorvelDigits *collection);

    bool A() const { return SegmentFlags[segA]; }
    bool B() const { return SegmentFlags[segB]; }
    bool C() const { return SegmentFlags[segC]; }
    bool D() const { return SegmentFlags[segD]; }
    bool E() const { return SegmentFlags[segE]; }
    bool F() const { return SegmentFlags[segF]; }
    bool G() const { return SegmentFlags[segG]; }
    bool Decimal() const { return SegmentFlags[segDecimal]; }
    bool Colon() const { return SegmentFlags[segColon]; }
    void SetA(bool value) { SetFlag(segA, value); }
    void SetB(bool value) { SetFlag(segB, value); }
    void SetC(bool value) { SetFlag(segC, value); }
    void SetD(bool value) { SetFlag(segD, value); }
    void SetE(bool value) { SetFlag(segE, value); }
    void SetF(bool value) { SetFlag(segF, value); }
    void SetG(bool value) { SetFlag(segG, value); }
    void SetDecimal(bool value) { SetFlag(segDecimal, value); }
    void SetColon(bool value) { SetFlag(segColon, value); }

    // Reads as A. Writing always sets A and makes the display's sign positive
    // for True, negative for False.
    bool Plus() const { return A(); }
    void SetPlus(bool value);
    // Reads as G. Writing always sets G and makes the display's sign negative
    // for True, positive for False.
    bool Minus() const { return G(); }
    void SetMinus(bool value);

    // True when all nine flags are off. Writing either value clears all nine
    // flags silently: no change is reported, so nothing repaints.
    bool Blank() const;
    void SetBlank(bool value);

    // The digit value written last (0 to 9). Writing stores min(value, 9)
    // and sets A to G from the display's digit table; Decimal and Colon stay.
    quint8 AsInteger() const { return m_asInteger; }
    void SetAsInteger(quint8 value);

    // The character written last. Writing a different character sets all
    // nine flags from the display's character table; writing the same
    // character does nothing.
    char AsChar() const { return m_asChar; }
    void SetAsChar(char value);

    // Flag 0 to 8 (A to G, Decimal, Colon); throws EListError otherwise.
    bool SegmentOn(int index) const;

    // Copies the nine flags, AsInteger and AsChar; Notify and DigitRect stay
    // and nothing is reported.
    void Assign(const TQuorvelDigit &source);

    // Internal: whether writers report changes, and the cell's rectangle in
    // control pixels as the layout placed it.
    bool Notify = false;
    TRect DigitRect;

private:
    void SetFlag(int index, bool value);
    void Changed();

    TQuorvelDigits *m_collection;
    std::array<bool, FlagCount> SegmentFlags {};
    quint8 m_asInteger = 0;
    char m_asChar = 0;
};

#endif // QUORVELDIGIT_H
