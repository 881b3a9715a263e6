// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVEL_QUORVELDIGIT_H
#define QUORVEL_QUORVELDIGIT_H

#include <Quorvel/QuorvelColor.h>
#include <Quorvel/QuorvelTypes.h>

#include <QString>

#include <array>

namespace Quorvel {

class TQuorvelDigits;
class TQuorvelEngine;

/*!
    \class Quorvel::TQuorvelDigit
    \brief One digit cell of a display.

    A digit holds the segment flags of the display's TQuorvel::DigitKind:
    the seven segments A to G, the decimal point and the colon (flags 0 to 8,
    see TSegmentIndex), and on fourteen and sixteen segments the further
    segments (flags 9 to 15, or 9 to 17). It also holds the value and
    character written last, and the cell's place in the control.

    Digits are made and owned by the display's TQuorvelDigits. A writer that
    changes the digit reports the change to its collection while Notify is
    true; the collection then repaints the display.
*/
class QUORVEL_EXPORT TQuorvelDigit
{
public:
    /*!
        \brief Creates a digit of \a collection showing 0 (A to F lit).

        The digit is not added to the collection (TQuorvelDigits::Add does
        that) and reports nothing until TQuorvelDigits::EnableNotify.
    */
    explicit TQuorvelDigit(TQuorvelDigits *collection);

    /*! \brief Segment A, the top bar. */
    bool A() const { return SegmentFlags[segA]; }
    /*! \brief Segment B, the upper right bar. */
    bool B() const { return SegmentFlags[segB]; }
    /*! \brief Segment C, the lower right bar. */
    bool C() const { return SegmentFlags[segC]; }
    /*! \brief Segment D, the bottom bar. */
    bool D() const { return SegmentFlags[segD]; }
    /*! \brief Segment E, the lower left bar. */
    bool E() const { return SegmentFlags[segE]; }
    /*! \brief Segment F, the upper left bar. */
    bool F() const { return SegmentFlags[segF]; }
    /*! \brief Segment G, the middle bar. */
    bool G() const { return SegmentFlags[segG]; }
    /*! \brief The decimal point. */
    bool Decimal() const { return SegmentFlags[segDecimal]; }
    /*! \brief The colon. */
    bool Colon() const { return SegmentFlags[segColon]; }
    /*! \brief Lights or darkens segment A; repaints when it changes. */
    void SetA(bool value) { SetFlag(segA, value); }
    /*! \brief Lights or darkens segment B; as SetA(). */
    void SetB(bool value) { SetFlag(segB, value); }
    /*! \brief Lights or darkens segment C; as SetA(). */
    void SetC(bool value) { SetFlag(segC, value); }
    /*! \brief Lights or darkens segment D; as SetA(). */
    void SetD(bool value) { SetFlag(segD, value); }
    /*! \brief Lights or darkens segment E; as SetA(). */
    void SetE(bool value) { SetFlag(segE, value); }
    /*! \brief Lights or darkens segment F; as SetA(). */
    void SetF(bool value) { SetFlag(segF, value); }
    /*! \brief Lights or darkens segment G; as SetA(). */
    void SetG(bool value) { SetFlag(segG, value); }
    /*! \brief Lights or darkens the decimal point; as SetA(). */
    void SetDecimal(bool value) { SetFlag(segDecimal, value); }
    /*! \brief Lights or darkens the colon; as SetA(). */
    void SetColon(bool value) { SetFlag(segColon, value); }

    /*! \brief Reads as A(). */
    bool Plus() const { return A(); }
    /*!
        \brief Always sets A, and makes the display's sign positive for true,
        negative for false.
    */
    void SetPlus(bool value);
    /*! \brief Reads as G(). */
    bool Minus() const { return G(); }
    /*!
        \brief Always sets G, and makes the display's sign negative for true,
        positive for false.
    */
    void SetMinus(bool value);

    /*! \brief True when all flags are off. */
    bool Blank() const;
    /*!
        \brief Clears all flags, whatever \a value is, silently: no change is
        reported, so nothing repaints.
    */
    void SetBlank(bool value);

    /*! \brief The digit value written last, 0 to 9. */
    quint8 AsInteger() const { return m_asInteger; }
    /*!
        \brief Stores min(\a value, 9) and lights the segments of that figure
        in the display's DigitKind; Decimal and Colon stay.

        A value the display spread in another TQuorvel::Radix reads as the
        figure shown, up to 15 for hexadecimal.
    */
    void SetAsInteger(quint8 value);

    /*!
        \brief The character written last.

        It keeps its value after other writes; screen readers read it only
        while no later digit, segment or blank write has changed the segments
        it set.
    */
    char AsChar() const { return m_asChar; }
    /*!
        \brief Sets all flags from the display's character table for its
        DigitKind.

        Writing the character already stored does nothing.
    */
    void SetAsChar(char value);

    /*!
        \brief The colour of the digit's lit figures; clNone, the default,
        where it takes the display's TQuorvel::BrightColor.
    */
    TColor BrightColor() const;
    /*!
        \brief Gives the digit's lit figures \a value, or the display's
        BrightColor back for clNone, and repaints this digit alone.

        Property files keep it. Throws EListError for a digit no display
        holds any longer.
    */
    void SetBrightColor(TColor value);
    /*!
        \brief The colour of the digit's unlit figures; clNone, the default,
        where it takes the display's TQuorvel::DimColor.
    */
    TColor DimColor() const;
    /*! \brief As SetBrightColor(), for the unlit figures. */
    void SetDimColor(TColor value);

    /*!
        \brief Flag \a index (see TSegmentIndex).

        Throws EListError for an index outside 0 to
        FlagCountOf(TQuorvel::DigitKind()) - 1.
    */
    bool SegmentOn(int index) const;
    /*!
        \brief Lights or darkens flag \a index, as SetA() does; reaches the
        segments that only fourteen and sixteen segments have.

        Throws EListError, changing nothing, for an index outside 0 to
        FlagCountOf(TQuorvel::DigitKind()) - 1.
    */
    void SetSegmentOn(int index, bool value);

    /*!
        \brief Copies the flags, AsInteger and AsChar of \a source.

        Notify and DigitRect stay, and nothing is reported.
    */
    void Assign(const TQuorvelDigit &source);

    /*! \brief Whether writers report changes; the display switches it around bulk writes. */
    bool Notify = false;
    /*! \brief The cell's rectangle in control pixels, as the last layout placed it. */
    TRect DigitRect;

private:
    friend QString ShownText(const TQuorvelEngine &display);
    friend class TQuorvelEngine;

    void SetFlag(int index, bool value);
    // Lights figure value, 0 to 15, as SetAsInteger does below 10.
    void ShowFigure(quint8 value);
    // Lights the flags of the character table's row for c, as SetAsChar
    // does for a new character.
    void ShowChar(char c);
    void CheckIndex(int index) const;
    void Changed();
    // The digit's own colour of its lit or unlit figures, which its
    // display keeps.
    TColor OwnColor(bool bright) const;
    void SetOwnColor(bool bright, TColor value);

    TQuorvelDigits *m_collection;
    std::array<bool, MaxFlagCount> SegmentFlags {};
    quint8 m_asInteger = 0;
    char m_asChar = 0;
    // Whether segments A to G are still those the AsChar write set.
    bool m_charShown = false;
};

} // namespace Quorvel

#endif // QUORVEL_QUORVELDIGIT_H
