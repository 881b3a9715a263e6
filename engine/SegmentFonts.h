// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SEGMENTFONTS_H
#define SEGMENTFONTS_H

#include <Quorvel/QuorvelTypes.h>

#include <array>
#include <span>
#include <string_view>

namespace Quorvel {

// The flags a cell lights, as bits: bit i lights flag i (TSegmentIndex).
using TSegmentMask = quint32;
using TSegmentFont = std::array<TSegmentMask, 256>;

constexpr TSegmentMask SegmentBit(int flag) { return TSegmentMask(1) << flag; }

// The inner segments the digit 0 adds to its outline, so that it never reads
// as the letter O.
inline constexpr TSegmentMask ZeroSlash = SegmentBit(segJ) | SegmentBit(segK);

// Two characters that a font draws alike.
struct TGlyphPair
{
    char First;
    char Second;
};

namespace SegmentFontsDetail {

struct TGlyph
{
    char Code;
    TSegmentMask Mask;
};

// Names for the table entries, as the segments are usually lettered; the
// middle bar's halves are G1 and G2.
inline constexpr TSegmentMask B = SegmentBit(segB);
inline constexpr TSegmentMask C = SegmentBit(segC);
inline constexpr TSegmentMask E = SegmentBit(segE);
inline constexpr TSegmentMask F = SegmentBit(segF);
inline constexpr TSegmentMask G1 = SegmentBit(segG);
inline constexpr TSegmentMask G2 = SegmentBit(segG2);
inline constexpr TSegmentMask H = SegmentBit(segH);
inline constexpr TSegmentMask I = SegmentBit(segI);
inline constexpr TSegmentMask J = SegmentBit(segJ);
inline constexpr TSegmentMask K = SegmentBit(segK);
inline constexpr TSegmentMask L = SegmentBit(segL);
inline constexpr TSegmentMask M = SegmentBit(segM);
inline constexpr TSegmentMask DP = SegmentBit(segDecimal);
inline constexpr TSegmentMask Colon = SegmentBit(segColon);

namespace Fourteen {
inline constexpr TSegmentMask A = SegmentBit(segA);
inline constexpr TSegmentMask D = SegmentBit(segD);
} // namespace Fourteen

namespace Sixteen {
inline constexpr TSegmentMask A1 = SegmentBit(segA);
inline constexpr TSegmentMask A2 = SegmentBit(segA2);
inline constexpr TSegmentMask D1 = SegmentBit(segD);
inline constexpr TSegmentMask D2 = SegmentBit(segD2);
// A and D are the whole bars here, so that a glyph drawn as on fourteen
// segments reads the same in both tables.
inline constexpr TSegmentMask A = A1 | A2;
inline constexpr TSegmentMask D = D1 | D2;
} // namespace Sixteen

// clang-format off
// Digits keep their seven-segment forms, the middle bar lit whole, so that
// numbers read as on a seven-segment cell; 0 alone adds ZeroSlash.
// Lower-case letters sit in the lower half; ascenders (b d f h k l t) reach
// up, and the letters with a descender, which a cell cannot draw below its
// bottom bar, are raised (g p q y).
namespace Fourteen {
inline constexpr TGlyph Glyphs[] = {
    {' ', 0},
    {'!', I | DP},
    {'"', F | I},
    {'#', B | C | D | G1 | G2 | I | L},
    {'$', A | C | D | F | G1 | G2 | I | L},
    {'%', C | F | J | K},
    {'&', A | D | E | G1 | H | J | M},
    {'\'', I},
    {'(', J | M},
    {')', H | K},
    {'*', G1 | G2 | H | I | J | K | L | M},
    {'+', G1 | G2 | I | L},
    {',', K},
    {'-', G1 | G2},
    {'.', DP},
    {'/', J | K},

    {'0', A | B | C | D | E | F | J | K},
    {'1', B | C},
    {'2', A | B | D | E | G1 | G2},
    {'3', A | B | C | D | G1 | G2},
    {'4', B | C | F | G1 | G2},
    {'5', A | C | D | F | G1 | G2},
    {'6', A | C | D | E | F | G1 | G2},
    {'7', A | B | C},
    {'8', A | B | C | D | E | F | G1 | G2},
    {'9', A | B | C | D | F | G1 | G2},

    {':', Colon},
    {';', Colon | K},
    {'<', J | M},
    {'=', G1 | G2 | D},
    {'>', H | K},
    {'?', A | B | G2 | L},
    {'@', A | B | D | E | F | G2 | I},

    {'A', A | B | C | E | F | G1 | G2},
    {'B', A | B | C | D | G2 | I | L},
    {'C', A | D | E | F},
    {'D', A | B | C | D | I | L},
    {'E', A | D | E | F | G1},
    {'F', A | E | F | G1},
    {'G', A | C | D | E | F | G2},
    {'H', B | C | E | F | G1 | G2},
    {'I', A | D | I | L},
    {'J', B | C | D | E},
    {'K', E | F | G1 | J | M},
    {'L', D | E | F},
    {'M', B | C | E | F | H | J},
    {'N', B | C | E | F | H | M},
    {'O', A | B | C | D | E | F},
    {'P', A | B | E | F | G1 | G2},
    {'Q', A | B | C | D | E | F | M},
    {'R', A | B | E | F | G1 | G2 | M},
    {'S', A | C | D | F | G1 | G2},
    {'T', A | I | L},
    {'U', B | C | D | E | F},
    {'V', E | F | J | K},
    {'W', B | C | E | F | K | M},
    {'X', H | J | K | M},
    {'Y', H | J | L},
    {'Z', A | D | J | K},

    {'[', A | D | E | F},
    {'\\', H | M},
    {']', A | B | C | D},
    {'^', K | M},
    {'_', D},
    {'`', H},

    {'a', D | E | G1 | L},
    {'b', C | D | E | F | G1 | G2},
    {'c', D | E | G1 | G2},
    {'d', B | C | D | E | G1 | G2},
    {'e', D | E | G1 | K},
    {'f', G1 | G2 | I | L | J},
    {'g', A | B | C | D | G2 | I},
    {'h', C | E | F | G1 | G2},
    {'i', L},
    {'j', C | D},
    {'k', I | L | J | M},
    {'l', E | F},
    {'m', C | E | G1 | G2 | L},
    {'n', C | E | G1 | G2},
    {'o', C | D | E | G1 | G2},
    {'p', A | E | F | G1 | I},
    {'q', A | B | C | F | G1 | G2},
    {'r', E | G1 | G2},
    {'s', G1 | M | D},
    {'t', D | E | F | G1},
    {'u', C | D | E},
    {'v', E | K},
    {'w', C | E | K | M},
    {'x', H | J | K | M},
    {'y', H | J | K},
    {'z', G1 | K | D},

    {'{', A | D | G1 | I | L},
    {'|', I | L},
    {'}', A | D | G2 | I | L},
    {'~', G1 | J},
};
} // namespace Fourteen

// As on fourteen segments, with A and D the whole bars; the split bars give
// the brackets, the percent sign and a few lower-case letters their proper
// width (RedrawnGlyphs16). Capitals and digits light the bars whole.
namespace Sixteen {
inline constexpr TGlyph Glyphs[] = {
    {' ', 0},
    {'!', I | DP},
    {'"', F | I},
    {'#', B | C | D | G1 | G2 | I | L},
    {'$', A | C | D | F | G1 | G2 | I | L},
    {'%', A1 | C | D2 | F | G1 | G2 | I | J | K | L},
    {'&', A | D | E | G1 | H | J | M},
    {'\'', I},
    {'(', J | M},
    {')', H | K},
    {'*', G1 | G2 | H | I | J | K | L | M},
    {'+', G1 | G2 | I | L},
    {',', K},
    {'-', G1 | G2},
    {'.', DP},
    {'/', J | K},

    {'0', A | B | C | D | E | F | J | K},
    {'1', B | C},
    {'2', A | B | D | E | G1 | G2},
    {'3', A | B | C | D | G1 | G2},
    {'4', B | C | F | G1 | G2},
    {'5', A | C | D | F | G1 | G2},
    {'6', A | C | D | E | F | G1 | G2},
    {'7', A | B | C},
    {'8', A | B | C | D | E | F | G1 | G2},
    {'9', A | B | C | D | F | G1 | G2},

    {':', Colon},
    {';', Colon | K},
    {'<', J | M},
    {'=', G1 | G2 | D},
    {'>', H | K},
    {'?', A | B | G2 | L},
    {'@', A | B | D | E | F | G2 | I},

    {'A', A | B | C | E | F | G1 | G2},
    {'B', A | B | C | D | G2 | I | L},
    {'C', A | D | E | F},
    {'D', A | B | C | D | I | L},
    {'E', A | D | E | F | G1},
    {'F', A | E | F | G1},
    {'G', A | C | D | E | F | G2},
    {'H', B | C | E | F | G1 | G2},
    {'I', A | D | I | L},
    {'J', B | C | D | E},
    {'K', E | F | G1 | J | M},
    {'L', D | E | F},
    {'M', B | C | E | F | H | J},
    {'N', B | C | E | F | H | M},
    {'O', A | B | C | D | E | F},
    {'P', A | B | E | F | G1 | G2},
    {'Q', A | B | C | D | E | F | M},
    {'R', A | B | E | F | G1 | G2 | M},
    {'S', A | C | D | F | G1 | G2},
    {'T', A | I | L},
    {'U', B | C | D | E | F},
    {'V', E | F | J | K},
    {'W', B | C | E | F | K | M},
    {'X', H | J | K | M},
    {'Y', H | J | L},
    {'Z', A | D | J | K},

    {'[', A2 | D2 | I | L},
    {'\\', H | M},
    {']', A1 | D1 | I | L},
    {'^', K | M},
    {'_', D},
    {'`', H},

    {'a', D | E | G1 | L},
    {'b', C | D | E | F | G1 | G2},
    {'c', D | E | G1 | G2},
    {'d', B | C | D | E | G1 | G2},
    {'e', D | E | G1 | K},
    {'f', A2 | G1 | G2 | I | L},
    {'g', A2 | B | C | D | G2 | I},
    {'h', C | E | F | G1 | G2},
    {'i', L},
    {'j', D1 | L},
    {'k', I | L | J | M},
    {'l', I | L | D2},
    {'m', C | E | G1 | G2 | L},
    {'n', C | E | G1 | G2},
    {'o', C | D | E | G1 | G2},
    {'p', A1 | E | F | G1 | I},
    {'q', A2 | B | C | G2 | I},
    {'r', E | G1 | G2},
    {'s', G1 | M | D},
    {'t', D2 | G1 | G2 | I | L},
    {'u', C | D | E},
    {'v', E | K},
    {'w', C | E | K | M},
    {'x', H | J | K | M},
    {'y', H | J | K},
    {'z', G1 | K | D1},

    {'{', A2 | D2 | G1 | I | L},
    {'|', I | L},
    {'}', A1 | D1 | G2 | I | L},
    {'~', G1 | J},
};
} // namespace Sixteen
// clang-format on

constexpr TSegmentFont MakeFont(std::span<const TGlyph> glyphs)
{
    TSegmentFont font {};
    for (const TGlyph &glyph : glyphs)
        font[static_cast<unsigned char>(glyph.Code)] = glyph.Mask;
    return font;
}

// A character listed twice would silently lose its first row.
constexpr bool EachCodeOnce(std::span<const TGlyph> glyphs)
{
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t j = i + 1; j < glyphs.size(); ++j)
            if (glyphs[i].Code == glyphs[j].Code)
                return false;
    return true;
}
static_assert(EachCodeOnce(Fourteen::Glyphs));
static_assert(EachCodeOnce(Sixteen::Glyphs));

} // namespace SegmentFontsDetail

// The flags each character code lights on a fourteen-segment cell (flags 0
// to 15) and on a sixteen-segment cell (flags 0 to 17). Every printable ASCII
// character has a row; control codes and codes above 126 light nothing.
inline constexpr TSegmentFont Font14 = SegmentFontsDetail::MakeFont(SegmentFontsDetail::Fourteen::Glyphs);
inline constexpr TSegmentFont Font16 = SegmentFontsDetail::MakeFont(SegmentFontsDetail::Sixteen::Glyphs);

// Characters drawn alike on purpose: 5 and S have one form on any segment
// cell, round brackets and angle brackets are both a pair of diagonals, x has
// no lower-case form of its own, and without split bars [ is the C.
inline constexpr std::array<TGlyphPair, 5> SharedGlyphs14 { {
    { '5', 'S' },
    { '(', '<' },
    { ')', '>' },
    { 'X', 'x' },
    { 'C', '[' },
} };
inline constexpr std::array<TGlyphPair, 4> SharedGlyphs16 { {
    { '5', 'S' },
    { '(', '<' },
    { ')', '>' },
    { 'X', 'x' },
} };

// The lower-case letters drawn as their capital.
inline constexpr std::string_view SameCaseLetters14 = "x";
inline constexpr std::string_view SameCaseLetters16 = "x";

// The characters whose sixteen-segment glyph is not the fourteen-segment one
// with the top and bottom bars lit whole.
inline constexpr std::string_view RedrawnGlyphs16 = "%[]{}fgjlpqtz";

} // namespace Quorvel

#endif // SEGMENTFONTS_H
