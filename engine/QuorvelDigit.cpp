// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/QuorvelDigit.h>

#include <Quorvel/QuorvelDigits.h>
#include <Quorvel/QuorvelErrors.h>

#include "QuorvelEngine.h"

#include <string>

namespace Quorvel {

// Keeps the lit segments of one digit, written as a figure, as a character or flag by flag, with
// the segment patterns taken from the engine's maps. m_charShown records whether the flags still
// stand for m_asChar, so that the engine can show the character again when its map changes. Writes
// that call Changed reach the engine through the collection, while the digit's own colours are
// kept by the engine under the digit's index.
TQuorvelDigit::TQuorvelDigit(TQuorvelDigits *collection)
    : m_collection(collection)
{
    // Writing 1 first makes the 0 a real change, so a new digit shows 0
    // whatever the digit table's row for 0 starts from.
    SetAsInteger(1);
    SetAsInteger(0);
}

void TQuorvelDigit::Changed()
{
    // Either gate silences the digit: its own Notify flag or an open update on the collection.
    // Whoever closes a gate must request the repaint, as nothing held back here is remembered.
    if (Notify && m_collection->m_updateCount == 0)
        m_collection->Update(this);
}

void TQuorvelDigit::SetFlag(int index, bool value)
{
    if (SegmentFlags[size_t(index)] == value)
        return;
    SegmentFlags[size_t(index)] = value;
    // The dots are no part of a character's identity, so switching one leaves the character marked
    // as shown.
    if (index != segDecimal && index != segColon)
        m_charShown = false;
    Changed();
}

void TQuorvelDigit::SetPlus(bool value)
{
    SegmentFlags[segA] = value;
    m_charShown = false;
    m_collection->m_engine->SetNegative(!value);
    Changed();
}

void TQuorvelDigit::SetMinus(bool value)
{
    SegmentFlags[segG] = value;
    m_charShown = false;
    m_collection->m_engine->SetNegative(value);
    Changed();
}

bool TQuorvelDigit::Blank() const
{
    for (bool flag : SegmentFlags)
        if (flag)
            return false;
    return true;
}

void TQuorvelDigit::SetBlank(bool)
{
    // Clears the dots too and requests no repaint; ShowInteger, which blanks leading zeros this
    // way, asks for one itself afterwards.
    SegmentFlags.fill(false);
    m_charShown = false;
}

// Caps at 9, so 12 shows 9. The engine calls ShowFigure directly for hexadecimal figures, which
// run up to 15.
void TQuorvelDigit::SetAsInteger(quint8 value) { ShowFigure(value > 9 ? 9 : value); }

void TQuorvelDigit::ShowFigure(quint8 value)
{
    m_asInteger = value;
    // The figure rows have the dots off; the digit keeps its own.
    const bool decimal = SegmentFlags[segDecimal];
    const bool colon = SegmentFlags[segColon];
    SegmentFlags = m_collection->m_engine->FigureMap()[value];
    SegmentFlags[segDecimal] = decimal;
    SegmentFlags[segColon] = colon;
    m_charShown = false;
    Changed();
}

void TQuorvelDigit::SetAsChar(char value)
{
    if (value == m_asChar)
        return;
    ShowChar(value);
    Changed();
}

void TQuorvelDigit::ShowChar(char c)
{
    m_asChar = c;
    // Char may be signed: code 233 could arrive as -23 and must be cast back before it indexes the
    // map. Unlike ShowFigure, this overwrites the dots as well, so TranslateDigits restores them
    // after the call.
    SegmentFlags = m_collection->m_engine->CharacterMap()[static_cast<unsigned char>(c)];
    m_charShown = true;
}

void TQuorvelDigit::CheckIndex(int index) const
{
    // The limit follows the current digit kind, so an index accepted for one kind can throw for
    // another.
    const int count = FlagCountOf(m_collection->m_engine->DigitKind());
    if (index < 0 || index >= count)
        throw EListError("Segment index out of range (" + std::to_string(index) + "): a digit has flags 0 to "
            + std::to_string(count - 1));
}

bool TQuorvelDigit::SegmentOn(int index) const
{
    CheckIndex(index);
    return SegmentFlags[size_t(index)];
}

void TQuorvelDigit::SetSegmentOn(int index, bool value)
{
    CheckIndex(index);
    SetFlag(index, value);
}

TColor TQuorvelDigit::OwnColor(bool bright) const
{
    const TQuorvelEngine &engine = *m_collection->m_engine;
    const TQuorvelEngine::TDigitColors &colors = engine.DigitColors(engine.DigitIndex(*this));
    return bright ? colors.Bright : colors.Dim;
}

void TQuorvelDigit::SetOwnColor(bool bright, TColor value)
{
    TQuorvelEngine &engine = *m_collection->m_engine;
    const int index = engine.DigitIndex(*this);
    // Works on a copy of the pair, so the other colour is kept and SetDigitColors can still
    // compare old with new and skip an equal write.
    TQuorvelEngine::TDigitColors colors = engine.DigitColors(index);
    (bright ? colors.Bright : colors.Dim) = value;
    engine.SetDigitColors(index, colors);
}

TColor TQuorvelDigit::BrightColor() const { return OwnColor(true); }
void TQuorvelDigit::SetBrightColor(TColor value) { SetOwnColor(true, value); }
TColor TQuorvelDigit::DimColor() const { return OwnColor(false); }
void TQuorvelDigit::SetDimColor(TColor value) { SetOwnColor(false, value); }

void TQuorvelDigit::Assign(const TQuorvelDigit &source)
{
    SegmentFlags = source.SegmentFlags;
    m_asInteger = source.m_asInteger;
    m_asChar = source.m_asChar;
    m_charShown = source.m_charShown;
}

} // namespace Quorvel
