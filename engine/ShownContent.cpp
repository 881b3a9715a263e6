// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "ShownContent.h"

#include "QuorvelEngine.h"

namespace Quorvel {

namespace {

std::array<int, 10> StripFields(const TLEDIndicatorCell &strip)
{
    return { strip.LeftMargin, strip.TopMargin, strip.RightMargin, strip.BottomMargin, strip.Vertical, strip.Count,
        strip.CellLeft, strip.CellTop, strip.CellWidth, strip.CellHeight };
}

TShownCaption ShownCaption(const TLEDIndicator &indicator)
{
    return { indicator.Caption(), indicator.Placement(), indicator.Position(), indicator.FontName(),
        indicator.FontSize(), indicator.FontPitch(), indicator.FontCharset(), int(indicator.FontStyle()) };
}

// As comparing with ShownCaption(indicator), without copying its texts.
bool SameCaption(const TShownCaption &shown, const TLEDIndicator &indicator)
{
    return shown.Caption == indicator.Caption() && shown.Placement == indicator.Placement()
        && shown.Position == indicator.Position() && shown.FontName == indicator.FontName()
        && shown.FontSize == indicator.FontSize() && shown.FontPitch == indicator.FontPitch()
        && shown.FontCharset == indicator.FontCharset() && shown.FontStyle == int(indicator.FontStyle());
}

TShownLayout ShownLayout(const TQuorvelEngine &control)
{
    TShownLayout layout;
    layout.LayoutCount = control.LayoutCount();
    const TIndicatorPlacement placements[] = { ipTop, ipLeft, ipRight, ipBottom };
    for (size_t k = 0; k < layout.Strips.size(); ++k)
        layout.Strips[k] = StripFields(*control.IndicatorCell(placements[k]));
    for (int index = 0; index < control.Indicators()->Count(); ++index)
        layout.Captions.push_back(ShownCaption(*control.Indicators()->Items(index)));
    return layout;
}

quint32 DigitState(const TQuorvelEngine &control, int index)
{
    const TQuorvelDigit &digit = *control.Digits()->Items(index);
    const bool flags[FlagCount] = { digit.A(), digit.B(), digit.C(), digit.D(), digit.E(), digit.F(), digit.G(),
        digit.Decimal(), digit.Colon() };
    quint32 state = 0;
    for (int flag = 0; flag < FlagCount; ++flag)
        state |= quint32(flags[flag]) << flag;
    for (int flag = FlagCount; flag < FlagCountOf(control.DigitKind()); ++flag)
        state |= quint32(digit.SegmentOn(flag)) << flag;
    if (control.BlinkSingle() && control.BlinkDigit() == index && !control.BlinkPhase())
        state |= 1u << BlinkedOffBit;
    if (index == 0 && control.Negative())
        state |= 1u << NegativeBit;
    return state;
}

quint64 DigitColors(const TQuorvelEngine &control, int index)
{
    const TQuorvelEngine::TDigitColors &own = control.DigitColors(index);
    return quint64(own.Bright.Value()) << 32 | own.Dim.Value();
}

// Adds the areas of the elements whose states differ; false when the lists
// differ in length.
bool AddChanged(const std::vector<TShownElement> &shown, const std::vector<TShownElement> &now, QRegion &areas)
{
    if (shown.size() != now.size())
        return false;
    for (size_t k = 0; k < now.size(); ++k) {
        if (shown[k].Colors != now[k].Colors) {
            areas += shown[k].Area;
            continue;
        }
        const quint32 changed = shown[k].State ^ now[k].State;
        for (int bit = 0; bit < StateBits; ++bit)
            if (changed & (1u << bit))
                areas += shown[k].BitAreas[size_t(bit)];
    }
    return true;
}

} // namespace

TShownContent CurrentContent(const TQuorvelEngine &control)
{
    TShownContent content;
    const int digitCount = control.Digits()->Count();
    content.Digits.resize(size_t(digitCount));
    for (int index = 0; index < digitCount; ++index) {
        content.Digits[size_t(index)].State = DigitState(control, index);
        content.Digits[size_t(index)].Colors = DigitColors(control, index);
    }
    const int indicatorCount = control.Indicators()->Count();
    content.Indicators.resize(size_t(indicatorCount));
    for (int index = 0; index < indicatorCount; ++index)
        content.Indicators[size_t(index)].State = control.Indicators()->Items(index)->Value();
    content.Layout = ShownLayout(control);
    return content;
}

std::optional<QRegion> ChangedAreas(const TShownContent &shown, const TShownContent &now)
{
    if (shown.Layout != now.Layout)
        return std::nullopt;
    QRegion areas;
    if (!AddChanged(shown.Digits, now.Digits, areas) || !AddChanged(shown.Indicators, now.Indicators, areas))
        return std::nullopt;
    return areas;
}

bool EachChangedArea(const TShownContent &shown, const TQuorvelEngine &control, const TAreaSink &sink)
{
    const int digitCount = control.Digits()->Count();
    const int indicatorCount = control.Indicators()->Count();
    if (size_t(digitCount) != shown.Digits.size() || size_t(indicatorCount) != shown.Indicators.size()
        || shown.Layout.LayoutCount != control.LayoutCount())
        return false;
    const TIndicatorPlacement placements[] = { ipTop, ipLeft, ipRight, ipBottom };
    for (size_t k = 0; k < shown.Layout.Strips.size(); ++k)
        if (shown.Layout.Strips[k] != StripFields(*control.IndicatorCell(placements[k])))
            return false;
    for (int index = 0; index < indicatorCount; ++index)
        if (!SameCaption(shown.Layout.Captions[size_t(index)], *control.Indicators()->Items(index)))
            return false;
    const auto report = [&sink](const TShownElement &element, quint32 state, quint64 colors) {
        // The element's whole area: the next pass finds the figures.
        if ((element.State != state || element.Colors != colors) && !element.Area.isEmpty())
            sink(element.Area);
    };
    for (int index = 0; index < digitCount; ++index)
        report(shown.Digits[size_t(index)], DigitState(control, index), DigitColors(control, index));
    for (int index = 0; index < indicatorCount; ++index)
        report(shown.Indicators[size_t(index)], control.Indicators()->Items(index)->Value(), 0);
    return true;
}

void TakeStates(TShownContent &shown, const TShownContent &now)
{
    for (size_t k = 0; k < now.Digits.size() && k < shown.Digits.size(); ++k) {
        shown.Digits[k].State = now.Digits[k].State;
        shown.Digits[k].Colors = now.Digits[k].Colors;
    }
    for (size_t k = 0; k < now.Indicators.size() && k < shown.Indicators.size(); ++k)
        shown.Indicators[k].State = now.Indicators[k].State;
}

} // namespace Quorvel
