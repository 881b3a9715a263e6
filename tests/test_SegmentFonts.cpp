// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "SegmentFonts.h"
#include "SegmentTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Quorvel;

namespace {

constexpr int FirstPrintable = ' ';
constexpr int LastPrintable = '~';

std::string Describe(int code) { return "'" + std::string(1, char(code)) + "' (" + std::to_string(code) + ")"; }

bool Lights(TSegmentMask mask, int flag) { return (mask & SegmentBit(flag)) != 0; }

// The fourteen-segment glyph \a mask as a sixteen-segment cell shows it with
// its top and bottom bars lit whole.
TSegmentMask WithWholeBars(TSegmentMask mask)
{
    if (Lights(mask, segA))
        mask |= SegmentBit(segA2);
    if (Lights(mask, segD))
        mask |= SegmentBit(segD2);
    return mask;
}

// Left and right swapped; the centre verticals stay, and so do whole bars.
TSegmentMask Mirrored(TSegmentMask mask, TDigitKind kind)
{
    std::vector<std::pair<int, int>> swaps {
        { segB, segF },
        { segC, segE },
        { segG, segG2 },
        { segH, segJ },
        { segK, segM },
    };
    if (kind == dk16Segment) {
        swaps.push_back({ segA, segA2 });
        swaps.push_back({ segD, segD2 });
    }
    TSegmentMask mirrored = mask;
    for (const auto &[left, right] : swaps) {
        mirrored &= ~(SegmentBit(left) | SegmentBit(right));
        if (Lights(mask, left))
            mirrored |= SegmentBit(right);
        if (Lights(mask, right))
            mirrored |= SegmentBit(left);
    }
    return mirrored;
}

struct TFontCase
{
    const char *Name;
    const TSegmentFont *Font;
    TDigitKind Kind;
    std::span<const TGlyphPair> Shared;
    std::string_view SameCase;
    // Characters whose glyphs are each other's mirror image, in pairs.
    std::string_view MirrorPairs;
};

void PrintTo(const TFontCase &fontCase, std::ostream *os) { *os << fontCase.Name; }

const TFontCase FontCases[] = {
    { "Font14", &Font14, dk14Segment, SharedGlyphs14, SameCaseLetters14, "()<>[]{}/\\bd" },
    { "Font16", &Font16, dk16Segment, SharedGlyphs16, SameCaseLetters16, "()<>[]{}/\\bdpq" },
};

class SegmentFontsTest : public testing::TestWithParam<TFontCase>
{
protected:
    const TSegmentFont &Font() const { return *GetParam().Font; }
    // A fourteen-segment glyph as this font's cell lights it.
    TSegmentMask OnCell(TSegmentMask mask14) const
    {
        return GetParam().Kind == dk16Segment ? WithWholeBars(mask14) : mask14;
    }
};

TEST_P(SegmentFontsTest, EveryPrintableCharacterButTheSpaceLightsSomething)
{
    EXPECT_EQ(Font()[' '], 0u);
    for (int code = FirstPrintable + 1; code <= LastPrintable; ++code)
        EXPECT_NE(Font()[code], 0u) << Describe(code);
}

TEST_P(SegmentFontsTest, ControlAndHighCodesLightNothing)
{
    for (int code = 0; code < int(Font().size()); ++code) {
        if (code < FirstPrintable || code > LastPrintable) {
            EXPECT_EQ(Font()[code], 0u) << Describe(code);
        }
    }
}

TEST_P(SegmentFontsTest, NoCharacterLightsAFlagTheKindLacks)
{
    const TSegmentMask outside = ~(SegmentBit(FlagCountOf(GetParam().Kind)) - 1);
    for (int code = 0; code < int(Font().size()); ++code)
        EXPECT_EQ(Font()[code] & outside, 0u) << Describe(code);
}

TEST_P(SegmentFontsTest, FixedSignsLightTheirSegments)
{
    const TSegmentMask middleBar = SegmentBit(segG) | SegmentBit(segG2);
    const TSegmentMask centreVerticals = SegmentBit(segI) | SegmentBit(segL);
    const TSegmentMask diagonals = SegmentBit(segH) | SegmentBit(segJ) | SegmentBit(segK) | SegmentBit(segM);
    const struct
    {
        char Code;
        TSegmentMask Mask;
    } signs[] = {
        { '.', SegmentBit(segDecimal) },
        { ':', SegmentBit(segColon) },
        { '-', middleBar },
        { '+', middleBar | centreVerticals },
        { '*', middleBar | centreVerticals | diagonals },
        { '/', SegmentBit(segJ) | SegmentBit(segK) },
        { '\\', SegmentBit(segH) | SegmentBit(segM) },
        { '_', OnCell(SegmentBit(segD)) },
        { '=', OnCell(middleBar | SegmentBit(segD)) },
        { '|', centreVerticals },
    };
    for (const auto &sign : signs)
        EXPECT_EQ(Font()[sign.Code], sign.Mask) << Describe(sign.Code);
}

TEST_P(SegmentFontsTest, OnlyTheDotCharactersLightADotAlone)
{
    for (int code = FirstPrintable; code <= LastPrintable; ++code) {
        for (int dot : { segDecimal, segColon }) {
            if (Font()[code] == SegmentBit(dot)) {
                EXPECT_TRUE(code == '.' || code == ':') << Describe(code);
            }
        }
    }
}

TEST_P(SegmentFontsTest, CharactersShareAGlyphOnlyAsListed)
{
    const auto listed = [&](int a, int b) {
        return std::any_of(GetParam().Shared.begin(), GetParam().Shared.end(), [&](const TGlyphPair &pair) {
            return (pair.First == a && pair.Second == b) || (pair.First == b && pair.Second == a);
        });
    };
    for (int a = FirstPrintable; a <= LastPrintable; ++a) {
        for (int b = a + 1; b <= LastPrintable; ++b) {
            if (Font()[a] == Font()[b]) {
                EXPECT_TRUE(listed(a, b)) << Describe(a) << " and " << Describe(b) << " look alike";
            }
        }
    }
    // A stale entry would excuse a pair the font no longer draws alike.
    for (const TGlyphPair &pair : GetParam().Shared)
        EXPECT_EQ(Font()[uchar(pair.First)], Font()[uchar(pair.Second)])
            << Describe(pair.First) << " and " << Describe(pair.Second);
}

TEST_P(SegmentFontsTest, UpperAndLowerCaseDifferUnlessListed)
{
    for (int lower = 'a'; lower <= 'z'; ++lower) {
        const int upper = lower - 'a' + 'A';
        const bool sameCase = GetParam().SameCase.find(char(lower)) != std::string_view::npos;
        EXPECT_EQ(Font()[upper] == Font()[lower], sameCase) << Describe(upper) << " and " << Describe(lower);
    }
}

TEST_P(SegmentFontsTest, DigitsAreTheSevenSegmentFormsWithASlashedZero)
{
    for (int digit = 0; digit < 10; ++digit) {
        TSegmentMask expected = digit == 0 ? ZeroSlash : 0;
        for (int segment = segA; segment < SegmentCount; ++segment) {
            if (DigitMap[digit][segment])
                expected |= SegmentBit(segment);
        }
        if (Lights(expected, segG))
            expected |= SegmentBit(segG2);
        EXPECT_EQ(Font()['0' + digit], OnCell(expected)) << digit;
    }
    // The slash is what tells 0 from O.
    EXPECT_EQ(Font()['0'] & ~ZeroSlash, Font()['O']);
}

TEST_P(SegmentFontsTest, MirroredCharactersAreMirrorImages)
{
    const std::string_view pairs = GetParam().MirrorPairs;
    ASSERT_EQ(pairs.size() % 2, 0u);
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const int left = uchar(pairs[i]);
        const int right = uchar(pairs[i + 1]);
        EXPECT_EQ(Mirrored(Font()[left], GetParam().Kind), Font()[right])
            << Describe(left) << " and " << Describe(right);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SegmentFontsTest, testing::ValuesIn(FontCases),
    [](const testing::TestParamInfo<TFontCase> &info) { return std::string(info.param.Name); });

TEST(SegmentFonts16, RedrawsOnlyTheListedGlyphs)
{
    for (int code = FirstPrintable; code <= LastPrintable; ++code) {
        const bool redrawn = RedrawnGlyphs16.find(char(code)) != std::string_view::npos;
        EXPECT_EQ(Font16[code] != WithWholeBars(Font14[code]), redrawn) << Describe(code);
    }
}

// A redrawn glyph is redrawn for the split bars: it lights half of the top
// or of the bottom bar on its own.
TEST(SegmentFonts16, RedrawnGlyphsLightAHalfBarAlone)
{
    for (char code : RedrawnGlyphs16) {
        const TSegmentMask mask = Font16[uchar(code)];
        const bool halfTop = Lights(mask, segA) != Lights(mask, segA2);
        const bool halfBottom = Lights(mask, segD) != Lights(mask, segD2);
        EXPECT_TRUE(halfTop || halfBottom) << Describe(uchar(code));
    }
}

TEST(SegmentFonts16, CapitalsAndDigitsLightTheBarsWholeAsOnFourteen)
{
    std::string codes;
    for (char c = 'A'; c <= 'Z'; ++c)
        codes += c;
    for (char c = '0'; c <= '9'; ++c)
        codes += c;
    for (char code : codes) {
        const TSegmentMask mask = Font16[uchar(code)];
        const TSegmentMask mask14 = Font14[uchar(code)];
        EXPECT_EQ(Lights(mask, segA), Lights(mask14, segA)) << code;
        EXPECT_EQ(Lights(mask, segA2), Lights(mask14, segA)) << code;
        EXPECT_EQ(Lights(mask, segD), Lights(mask14, segD)) << code;
        EXPECT_EQ(Lights(mask, segD2), Lights(mask14, segD)) << code;
    }
}

} // namespace
