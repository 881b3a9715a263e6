// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "Quorvel_p.h"

#include "PropertySignals.h"
#include "QuorvelAccessible.h"
#include "QuorvelLogging.h"

#include <Quorvel/QuorvelErrors.h>

#include <QAccessible>
#include <QColor>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

// Joins the Qt widget to the engine that lays out and draws the display. TQuorvel forwards its
// public calls, paint, resize and mouse events to the engine held in TQuorvelPrivate.
// TQuorvelPrivate is handed to that engine as its face, through which widget state such as size,
// palette and pixel ratio is read, and repaints, property changes and clicks go back out as widget
// calls, host callbacks and signals. Paint handlers work in the other direction: they are kept in
// TQuorvelPrivate and wrapped in functions given to the engine.
Q_LOGGING_CATEGORY(Quorvel::lcQuorvel, "quorvel")

namespace Quorvel {

namespace {

// The side of the largest square window whose backing store, in device
// pixels, fits the picture bound.
constexpr int MaxWindowSide = 4096;
// 4096 x 4096 is 16777216 pixels. The product is taken in 64 bits, so a larger side is still
// compared correctly, and changing either constant out of step stops the build.
static_assert(qint64(MaxWindowSide) * MaxWindowSide <= MaxPicturePixels);

} // namespace

// ---- The face ----------------------------------------------------------------

TQuorvelPrivate::TQuorvelPrivate(TQuorvel *owner)
    : q(owner)
    , engine(*this, owner)
{
}

QSize TQuorvelPrivate::Size() const { return q->size(); }

// The result can be smaller than the request, because QWidget holds it to the size limits: asked
// for 3000 pixels when the maximum is 2048, it returns 2048. On a visible widget Qt may deliver
// the resize event inside resize(), so engine.Resize() can run before this returns.
QSize TQuorvelPrivate::Grow(const QSize &size)
{
    q->resize(size);
    return q->size();
}

qreal TQuorvelPrivate::PixelRatio() const { return q->devicePixelRatioF(); }
QPalette TQuorvelPrivate::Palette() const { return q->palette(); }
bool TQuorvelPrivate::Enabled() const { return q->isEnabled(); }
// update() only schedules a paint event and merges repeated requests, so drawing does not happen
// inside the call.
void TQuorvelPrivate::Repaint() { q->update(); }
void TQuorvelPrivate::Repaint(const QRect &area) { q->update(area); }
void TQuorvelPrivate::HintsChanged() { q->updateGeometry(); }

void TQuorvelPrivate::PropertyChanged(TProperty property)
{
    // Built from the meta-object on the first change and then shared by every display.
    static const TPropertySignals changeSignals(TQuorvel::staticMetaObject, &TPropertyDescription::Name);
    changeSignals.Emit(q, property, engine);
}

bool TQuorvelPrivate::WriteProperty(TProperty property, const QVariant &value)
{
    // An empty message means the write went through; otherwise the message is logged and the
    // caller gets false.
    const QString told = WriteTelling(property, engine, value, Describe(property).Name);
    if (!told.isEmpty())
        qCWarning(lcQuorvel, "%s", qPrintable(told));
    return told.isEmpty();
}

// The write comes first in the condition, so it happens even when result is null. On success the
// result is left untouched, so the caller has to set it to non-zero beforehand.
void TQuorvelPrivate::WriteMetaProperty(int *result, TProperty property, const QVariant &value)
{
    if (!WriteProperty(property, value) && result)
        *result = 0;
}

// Turns a code out of range into a warning and 0, where TQuorvel::CharSegments lets ERangeError
// reach its caller. A 0 alone therefore does not tell a refused code from a character without
// segments.
quint32 TQuorvelPrivate::CharSegments(int code)
{
    try {
        return engine.CharSegments(code);
    } catch (const ERangeError &error) {
        qCWarning(lcQuorvel, "%s", error.what());
        return 0;
    }
}

void TQuorvelPrivate::SetCharSegments(int code, quint32 segments)
{
    try {
        engine.SetCharSegments(code, segments);
    } catch (const ERangeError &error) {
        qCWarning(lcQuorvel, "%s", error.what());
    }
}

void TQuorvelPrivate::ResetCharSegments() { engine.ResetCharSegments(); }

void TQuorvelPrivate::Overflowed() { Q_EMIT q->overflowed(); }

// The host's callback runs before the signal. Each goes through its own Call under its own name,
// so that an error can be put down to the right one.
void TQuorvelPrivate::DigitClicked(int digit)
{
    THandlerErrors &errors = engine.HandlerErrors();
    if (onDigitClick)
        errors.Call("OnDigitClick", [this, digit] { onDigitClick(q, digit); });
    errors.Call("a slot of digitClicked", [this, digit] { Q_EMIT q->digitClicked(digit); });
}

void TQuorvelPrivate::IndicatorClicked(int indicator)
{
    THandlerErrors &errors = engine.HandlerErrors();
    if (onIndicatorClick)
        errors.Call("OnIndicatorClick", [this, indicator] { onIndicatorClick(q, indicator); });
    errors.Call("a slot of indicatorClicked", [this, indicator] { Q_EMIT q->indicatorClicked(indicator); });
}

void TQuorvelPrivate::Clicked()
{
    engine.HandlerErrors().Call("a slot of clicked", [this] { Q_EMIT q->clicked(); });
}

bool TQuorvelPrivate::ReadsText() const { return QAccessible::isActive(); }

void TQuorvelPrivate::TextChanged(const QString &)
{
    // A name the host set is what screen readers read.
    if (!q->accessibleName().isEmpty())
        return;
    // Reached only when the host has set no accessible name; a changed text then counts as a
    // changed name. The event does not carry the text, hence the unused parameter.
    QAccessibleEvent event(q, QAccessible::NameChanged);
    AccessibleEventSink(&event);
}

void TQuorvelPrivate::BoundWindowSize()
{
    if (!q->isWindow()) {
        // The flag records that the limit came from here, so a child that was never a window keeps
        // the maximum its host gave it.
        if (windowBounded)
            q->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        windowBounded = false;
        return;
    }
    // At ratio 1.5, 4096 / 1.5 is cut to 2730, which is 4095 device pixels. Ratios below 1 count
    // as 1, and the outer qMax keeps the side at 1 or more for extreme ratios.
    const int side = qMax(1, int(MaxWindowSide / qMax(1.0, q->devicePixelRatioF())));
    // boundedTo takes the smaller value in each direction, so a tighter maximum set by the host
    // stays in force.
    q->setMaximumSize(q->maximumSize().boundedTo(QSize(side, side)));
    windowBounded = true;
}

// ---- The widget --------------------------------------------------------------

TQuorvel::TQuorvel(QWidget *parent)
    : TRefusingWidget(parent)
    , m_d(std::make_unique<TQuorvelPrivate>(this))
{
    // A function-local static, so the factory is installed once per process, with the first
    // display.
    static const bool registered = [] {
        QAccessible::installFactory(QuorvelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(registered)
    // The drawing pass covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt holds a shown widget to its size limits only once they have been
    // set; without them a host's resize to a negative or huge size, or the
    // layout's own growth, would be taken as it is.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Only records the size: no resize event reaches a widget that is not
    // shown yet, so the first layout waits for the first real resize.
    resize(TQuorvelEngine::DefaultWidth, TQuorvelEngine::DefaultHeight);
    // Gives the indicator strips their rectangles now, since resizeEvent has not run; until then a
    // host would read the zero sizes they start with.
    m_d->engine.PlaceIndicatorCells();
}

// Defined here because unique_ptr needs the complete TQuorvelPrivate to delete it.
TQuorvel::~TQuorvel() = default;

TQuorvelDigits *TQuorvel::Digits() const { return m_d->engine.Digits(); }
QTimer *TQuorvel::BlinkTimer() const { return m_d->engine.BlinkTimer(); }
quint32 TQuorvel::CharSegments(int code) const { return m_d->engine.CharSegments(code); }
void TQuorvel::SetCharSegments(int code, quint32 segments) { m_d->engine.SetCharSegments(code, segments); }
void TQuorvel::ResetCharSegments() { m_d->engine.ResetCharSegments(); }
TLEDIndicators *TQuorvel::Indicators() const { return m_d->engine.Indicators(); }
TLEDIndicatorCell *TQuorvel::LeftIndicatorCell() const { return m_d->engine.IndicatorCell(ipLeft); }
TLEDIndicatorCell *TQuorvel::TopIndicatorCell() const { return m_d->engine.IndicatorCell(ipTop); }
TLEDIndicatorCell *TQuorvel::RightIndicatorCell() const { return m_d->engine.IndicatorCell(ipRight); }
TLEDIndicatorCell *TQuorvel::BottomIndicatorCell() const { return m_d->engine.IndicatorCell(ipBottom); }
TLEDIndicatorCell *TQuorvel::IndicatorCell(TIndicatorPlacement placement) const
{
    return m_d->engine.IndicatorCell(placement);
}
bool TQuorvel::Negative() const { return m_d->engine.Negative(); }
int TQuorvel::FrameWidth() const { return m_d->engine.FrameWidth(); }
int TQuorvel::LeftInset() const { return m_d->engine.LeftInset(); }
int TQuorvel::TopInset() const { return m_d->engine.TopInset(); }
int TQuorvel::RightInset() const { return m_d->engine.RightInset(); }
int TQuorvel::BottomInset() const { return m_d->engine.BottomInset(); }

// ---- Handlers ----------------------------------------------------------------

const TPaintSegmentEvent &TQuorvel::OnPaintSegment() const { return m_d->onPaintSegment; }

// The wrapper adds the display as first argument and looks the handler up at each call. With an
// empty handler the engine receives an empty painter, not a wrapper around nothing, so it can tell
// that none is set.
void TQuorvel::SetOnPaintSegment(TPaintSegmentEvent handler)
{
    m_d->onPaintSegment = std::move(handler);
    TSegmentPainter painter;
    if (m_d->onPaintSegment)
        painter = [this](int digit, int segment, QPainter *canvas, bool on) {
            m_d->onPaintSegment(this, digit, segment, canvas, on);
        };
    m_d->engine.SetSegmentPainter(std::move(painter));
}

const TPaintIndicatorEvent &TQuorvel::OnPaintIndicator() const { return m_d->onPaintIndicator; }

void TQuorvel::SetOnPaintIndicator(TPaintIndicatorEvent handler)
{
    m_d->onPaintIndicator = std::move(handler);
    TIndicatorPainter painter;
    // handled is passed by reference so that the handler's answer gets back to the engine, while
    // bounds is a copy.
    if (m_d->onPaintIndicator)
        painter = [this](int indicator, QPainter *canvas, bool on, TRect bounds, bool &handled) {
            m_d->onPaintIndicator(this, indicator, canvas, on, bounds, handled);
        };
    m_d->engine.SetIndicatorPainter(std::move(painter));
}

const TDigitClickEvent &TQuorvel::OnDigitClick() const { return m_d->onDigitClick; }
// Click handlers are only stored: DigitClicked and IndicatorClicked read them when a click
// arrives, so the engine need not be told.
void TQuorvel::SetOnDigitClick(TDigitClickEvent handler) { m_d->onDigitClick = std::move(handler); }
const TIndicatorClickEvent &TQuorvel::OnIndicatorClick() const { return m_d->onIndicatorClick; }
void TQuorvel::SetOnIndicatorClick(TIndicatorClickEvent handler) { m_d->onIndicatorClick = std::move(handler); }

// ---- Pictures ----------------------------------------------------------------

void TQuorvel::Invalidate() { m_d->engine.Invalidate(); }
int TQuorvel::DrawScale() const { return DrawScale(devicePixelRatioF()); }
int TQuorvel::DrawScale(qreal ratio) const { return m_d->engine.DrawScale(ratio); }
QSize TQuorvel::PictureSize() const { return PictureSize(devicePixelRatioF()); }
QSize TQuorvel::PictureSize(qreal ratio) const { return m_d->engine.PictureSize(ratio); }
const QImage &TQuorvel::PaintPicture() { return PaintPicture(devicePixelRatioF()); }
const QImage &TQuorvel::PaintPicture(qreal ratio) { return m_d->engine.PaintPicture(ratio); }

void TQuorvel::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // An inactive painter has no paint engine, so this check must come before the ratio is read
    // through it.
    if (!painter.isActive())
        return;
    // The device painted on, not the widget: QWidget::render into an image
    // paints at that image's ratio, a window at its screen's.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    m_d->engine.Paint(painter, ratio, event->region());
}

// ---- Events ------------------------------------------------------------------

void TQuorvel::resizeEvent(QResizeEvent *event)
{
    // The widget already has its new size when the event arrives, so the engine lays out for the
    // current one.
    m_d->engine.Resize();
    QWidget::resizeEvent(event);
}

void TQuorvel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::FontChange:
        // Palette and enabled state are read by the engine through its face, so a picture made
        // before the change may no longer match.
        Invalidate();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TQuorvel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_d->pressed = true;
    QWidget::mousePressEvent(event);
}

void TQuorvel::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is remembered and cleared before Click runs, so a handler that opens a nested
    // event loop finds no press left over. A click needs a left press on this widget and a release
    // inside it; releasing outside cancels it.
    const bool wasPressed = m_d->pressed;
    if (event->button() == Qt::LeftButton)
        m_d->pressed = false;
    // Rounds to whole pixels before the bounds test: in a widget 100 pixels wide, 99.4 becomes 99
    // and counts, while 99.6 becomes 100 and falls outside.
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(position))
        m_d->engine.Click(position);
    QWidget::mouseReleaseEvent(event);
}

bool TQuorvel::event(QEvent *event)
{
    // Show comes before the window is put on the screen, and so before its
    // backing store is first sized.
    switch (event->type()) {
    case QEvent::Show:
    // A new parent can turn a window into a child or back, and a new screen can change the pixel
    // ratio; both decide the bound.
    case QEvent::ParentChange:
    case QEvent::ScreenChangeInternal:
        m_d->BoundWindowSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QSize TQuorvel::minimumSizeHint() const { return m_d->engine.MinimumSizeHint(); }
QSize TQuorvel::sizeHint() const { return m_d->engine.SizeHint(); }

} // namespace Quorvel

// The private slots call into TQuorvelPrivate, which only this file sees.
#include "Quorvel/moc_Quorvel.cpp"
