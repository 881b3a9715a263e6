#ifndef SHOWNCONTENT_H
#define SHOWNCONTENT_H

#include <QRect>
#include <QRegion>

#include <optional>
#include <vector>

namespace Quorvel {

class TQuorvel;

// One digit cell or indicator as a drawing pass showed it: the state it was
// drawn from and the device pixels it may have touched.
struct TShownElement
{
    quint32 State = 0;
    QRect Area;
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
};

// The display's digits and indicators as a pass would draw them now, with
// empty areas.
TShownContent CurrentContent(const TQuorvel &control);

// The device-pixel areas of the elements whose state differs between shown
// and now; nothing when digits or indicators were added or removed, since
// then the shown areas say nothing of the new ones.
std::optional<QRegion> ChangedAreas(const TShownContent &shown, const TShownContent &now);

// Copies the states of now into shown, keeping shown's areas.
void TakeStates(TShownContent &shown, const TShownContent &now);

} // namespace Quorvel

#endif // SHOWNCONTENT_H
