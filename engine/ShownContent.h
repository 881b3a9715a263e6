// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef SHOWNCONTENT_H
#define SHOWNCONTENT_H

#include <Quorvel/QuorvelTypes.h>

#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Quorvel {

class TQuorvelEngine;

// The bits of a digit's state: one for each flag, then whether it is blinked
// off and, for digit 0, whether the value is negative. An indicator's state
// is its value, bit 0.
constexpr int BlinkedOffBit = MaxFlagCount;
constexpr int NegativeBit = MaxFlagCount + 1;
constexpr int StateBits = MaxFlagCount + 2;

// One digit cell or indicator as a drawing pass showed it: the state it was
// drawn from, the device pixels it may have touched, and for each bit of its
// state the pixels of the figures that bit shows (empty for a figure the
// pass does not draw).
struct TShownElement
{
    quint32 State = 0;
    // A digit's own bright and dim colours, which repaint it whole.
    quint64 Colors = 0;
    QRect Area;
    std::array<QRect, StateBits> BitAreas {};
};

// An indicator's caption as a pass lays it out.
struct TShownCaption
{
    QString Caption;
    int Placement = 0;
    int Position = 0;
    QString FontName;
    int FontSize = 0;
    int FontPitch = 0;
    int FontCharset = 0;
    int FontStyle = 0;
    friend bool operator==(const TShownCaption &, const TShownCaption &) = default;
};

// What a pass draws from that may change without a whole repaint being
// asked for: the strips' plain fields, which programs write directly, and
// the indicators' captions, which TLEDIndicator::Assign copies quietly; and
// the count of layouts, so that a layout nothing repainted after counts too.
struct TShownLayout
{
    int LayoutCount = -1;
    std::array<std::array<int, 10>, 4> Strips {};
    std::vector<TShownCaption> Captions;
    friend bool operator==(const TShownLayout &, const TShownLayout &) = default;
};

// What the last drawing pass showed of the parts that value writes change:
// each digit's lit flags (the polarity sign counts as digit 0's) and each
// indicator's value. Every other change redraws the whole picture, which
// measures the areas afresh, so they hold until then.
struct TShownContent
{
    qreal Ratio = 0;
    int Scale = 0;
    std::vector<TShownElement> Digits;
    std::vector<TShownElement> Indicators;
    TShownLayout Layout;
};

// The display's digits and indicators as a pass would draw them now, with
// empty areas.
TShownContent CurrentContent(const TQuorvelEngine &control);

// The device-pixel areas of the state bits that differ between shown and
// now; nothing when digits or indicators were added or removed, since then
// the shown areas say nothing of the new ones, or when the layouts differ.
std::optional<QRegion> ChangedAreas(const TShownContent &shown, const TShownContent &now);

using TAreaSink = std::function<void(const QRect &area)>;
// Hands sink, for each digit and indicator whose state differs from shown,
// the device pixels it may touch, and returns true; returns
// false, handing nothing, when the layout, strips, captions or counts differ,
// so that only a whole repaint shows the display. Unlike ChangedAreas it
// allocates nothing, for the value writers.
bool EachChangedArea(const TShownContent &shown, const TQuorvelEngine &control, const TAreaSink &sink);

// Copies the states of now into shown, keeping shown's areas.
void TakeStates(TShownContent &shown, const TShownContent &now);

} // namespace Quorvel

#endif // SHOWNCONTENT_H
