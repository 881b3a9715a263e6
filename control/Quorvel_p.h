#ifndef QUORVEL_P_H
#define QUORVEL_P_H

#include <Quorvel/Quorvel.h>

#include "QuorvelEngine.h"
#include "QuorvelFace.h"

namespace Quorvel {

// The widget's side of the display: it shows the engine in a QWidget, turns
// the engine's reports into the widget's signals, handlers and accessibility
// events, and keeps what only a window has. The widget holds one behind a
// pointer so that new state never changes the class users compiled against.
class TQuorvelPrivate : public TQuorvelFace
{
public:
    explicit TQuorvelPrivate(TQuorvel *owner);

    static TQuorvelPrivate &Get(TQuorvel &display) { return *display.m_d; }
    static const TQuorvelPrivate &Get(const TQuorvel &display) { return *display.m_d; }

    QSize Size() const override;
    QSize Grow(const QSize &size) override;
    qreal PixelRatio() const override;
    QPalette Palette() const override;
    bool Enabled() const override;
    void Repaint() override;
    void Repaint(const QRect &area) override;
    void HintsChanged() override;
    void PropertyChanged(TProperty property) override;
    void DigitClicked(int digit) override;
    void IndicatorClicked(int indicator) override;
    void Clicked() override;
    void Overflowed() override;
    bool ReadsText() const override;
    void TextChanged(const QString &text) override;

    // Writes value to property as the property system does: a value the
    // display refuses is told as a warning, never thrown.
    void WriteProperty(TProperty property, const QVariant &value);

    // Bounds a top-level display so that its backing store fits
    // TQuorvel::MaxPicturePixels; lifts the bound when it becomes a child.
    void BoundWindowSize();

    TQuorvel *const q;
    TQuorvelEngine engine;
    TPaintSegmentEvent onPaintSegment;
    TPaintIndicatorEvent onPaintIndicator;
    TDigitClickEvent onDigitClick;
    TIndicatorClickEvent onIndicatorClick;
    bool pressed = false;
    // Whether BoundWindowSize lowered the maximum size.
    bool windowBounded = false;
};

} // namespace Quorvel

#endif // QUORVEL_P_H
