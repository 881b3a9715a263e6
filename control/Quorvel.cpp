#include "Quorvel_p.h"

#include "QuorvelAccessible.h"

#include <QAccessible>
#include <QColor>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace Quorvel {

namespace {

// The side of the largest square window whose backing store, in device
// pixels, fits the picture bound.
constexpr int MaxWindowSide = 4096;
static_assert(qint64(MaxWindowSide) * MaxWindowSide <= MaxPicturePixels);

} // namespace

// ---- The face ----------------------------------------------------------------

TQuorvelPrivate::TQuorvelPrivate(TQuorvel *owner)
    : q(owner)
    , engine(*this, owner)
{
}

QSize TQuorvelPrivate::Size() const { return q->size(); }

QSize TQuorvelPrivate::Grow(const QSize &size)
{
    q->resize(size);
    return q->size();
}

qreal TQuorvelPrivate::PixelRatio() const { return q->devicePixelRatioF(); }
QPalette TQuorvelPrivate::Palette() const { return q->palette(); }
bool TQuorvelPrivate::Enabled() const { return q->isEnabled(); }
void TQuorvelPrivate::Repaint() { q->update(); }
void TQuorvelPrivate::Repaint(const QRect &area) { q->update(area); }
void TQuorvelPrivate::HintsChanged() { q->updateGeometry(); }

void TQuorvelPrivate::PropertyChanged(TProperty property)
{
    switch (property) {
    case TProperty::BrightColor:
        Q_EMIT q->BrightColorChanged(engine.BrightColor());
        break;
    case TProperty::DimColor:
        Q_EMIT q->DimColorChanged(engine.DimColor());
        break;
    case TProperty::BackColor:
        Q_EMIT q->BackColorChanged(engine.BackColor());
        break;
    case TProperty::Spacing:
        Q_EMIT q->SpacingChanged(engine.Spacing());
        break;
    case TProperty::Gap:
        Q_EMIT q->GapChanged(engine.Gap());
        break;
    case TProperty::SegWidth:
        Q_EMIT q->SegWidthChanged(engine.SegWidth());
        break;
    case TProperty::VertSegLength:
        Q_EMIT q->VertSegLengthChanged(engine.VertSegLength());
        break;
    case TProperty::HorzSegLength:
        Q_EMIT q->HorzSegLengthChanged(engine.HorzSegLength());
        break;
    case TProperty::SegShape:
        Q_EMIT q->SegShapeChanged(engine.SegShape());
        break;
    case TProperty::DigitCount:
        Q_EMIT q->DigitCountChanged(engine.DigitCount());
        break;
    case TProperty::ShowDecimal:
        Q_EMIT q->ShowDecimalChanged(engine.ShowDecimal());
        break;
    case TProperty::ShowColon:
        Q_EMIT q->ShowColonChanged(engine.ShowColon());
        break;
    case TProperty::DecimalAt:
        Q_EMIT q->DecimalAtChanged(engine.DecimalAt());
        break;
    case TProperty::DecimalShape:
        Q_EMIT q->DecimalShapeChanged(engine.DecimalShape());
        break;
    case TProperty::ColonShape:
        Q_EMIT q->ColonShapeChanged(engine.ColonShape());
        break;
    case TProperty::AutoLayout:
        Q_EMIT q->AutoLayoutChanged(engine.AutoLayout());
        break;
    case TProperty::TopMargin:
        Q_EMIT q->TopMarginChanged(engine.TopMargin());
        break;
    case TProperty::LeftMargin:
        Q_EMIT q->LeftMarginChanged(engine.LeftMargin());
        break;
    case TProperty::BottomMargin:
        Q_EMIT q->BottomMarginChanged(engine.BottomMargin());
        break;
    case TProperty::RightMargin:
        Q_EMIT q->RightMarginChanged(engine.RightMargin());
        break;
    case TProperty::DigitWidth:
        Q_EMIT q->DigitWidthChanged(engine.DigitWidth());
        break;
    case TProperty::DigitHeight:
        Q_EMIT q->DigitHeightChanged(engine.DigitHeight());
        break;
    case TProperty::AsInteger:
        Q_EMIT q->AsIntegerChanged(engine.AsInteger());
        break;
    case TProperty::AsFloat:
        Q_EMIT q->AsFloatChanged(engine.AsFloat());
        break;
    case TProperty::AsFixed:
        Q_EMIT q->AsFixedChanged(engine.AsFixed());
        break;
    case TProperty::AsString:
        Q_EMIT q->AsStringChanged(engine.AsString());
        break;
    case TProperty::PolarityDisplay:
        Q_EMIT q->PolarityDisplayChanged(engine.PolarityDisplay());
        break;
    case TProperty::LeadingZeroBlank:
        Q_EMIT q->LeadingZeroBlankChanged(engine.LeadingZeroBlank());
        break;
    case TProperty::BevelInnerStyle:
        Q_EMIT q->BevelInnerStyleChanged(engine.BevelInnerStyle());
        break;
    case TProperty::BevelInnerWidth:
        Q_EMIT q->BevelInnerWidthChanged(engine.BevelInnerWidth());
        break;
    case TProperty::BevelOuterStyle:
        Q_EMIT q->BevelOuterStyleChanged(engine.BevelOuterStyle());
        break;
    case TProperty::BevelOuterWidth:
        Q_EMIT q->BevelOuterWidthChanged(engine.BevelOuterWidth());
        break;
    case TProperty::BevelLightColor:
        Q_EMIT q->BevelLightColorChanged(engine.BevelLightColor());
        break;
    case TProperty::BevelShadowColor:
        Q_EMIT q->BevelShadowColorChanged(engine.BevelShadowColor());
        break;
    case TProperty::BevelColor:
        Q_EMIT q->BevelColorChanged(engine.BevelColor());
        break;
    case TProperty::BorderWidth:
        Q_EMIT q->BorderWidthChanged(engine.BorderWidth());
        break;
    case TProperty::BorderColor:
        Q_EMIT q->BorderColorChanged(engine.BorderColor());
        break;
    case TProperty::Slant:
        Q_EMIT q->SlantChanged(engine.Slant());
        break;
    case TProperty::AALevel:
        Q_EMIT q->AALevelChanged(engine.AALevel());
        break;
    case TProperty::BlinkSingle:
        Q_EMIT q->BlinkSingleChanged(engine.BlinkSingle());
        break;
    case TProperty::BlinkDigit:
        Q_EMIT q->BlinkDigitChanged(engine.BlinkDigit());
        break;
    case TProperty::DigitKind:
        Q_EMIT q->DigitKindChanged(engine.DigitKind());
        break;
    case TProperty::Radix:
        Q_EMIT q->RadixChanged(engine.Radix());
        break;
    case TProperty::Overflow:
        Q_EMIT q->OverflowChanged(engine.Overflow());
        break;
    case TProperty::ScrollInterval:
        Q_EMIT q->ScrollIntervalChanged(engine.ScrollInterval());
        break;
    }
}

void TQuorvelPrivate::Overflowed() { Q_EMIT q->overflowed(); }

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
    QAccessibleEvent event(q, QAccessible::NameChanged);
    AccessibleEventSink(&event);
}

void TQuorvelPrivate::BoundWindowSize()
{
    if (!q->isWindow()) {
        if (windowBounded)
            q->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        windowBounded = false;
        return;
    }
    const int side = qMax(1, int(MaxWindowSide / qMax(1.0, q->devicePixelRatioF())));
    q->setMaximumSize(q->maximumSize().boundedTo(QSize(side, side)));
    windowBounded = true;
}

// ---- The widget --------------------------------------------------------------

TQuorvel::TQuorvel(QWidget *parent)
    : QWidget(parent)
    , m_d(std::make_unique<TQuorvelPrivate>(this))
{
    // Forms give colours as QColor, and the property system converts them to
    // TColor. The typed registerConverter refuses a pair of Qt's own types, so
    // the conversion is registered as a plain function.
    static const bool registered = [] {
        QAccessible::installFactory(QuorvelAccessibleFactory);
        QMetaType::registerConverterFunction(
            [](const void *from, void *to) {
                *static_cast<TColor *>(to) = QColorToColor(*static_cast<const QColor *>(from));
                return true;
            },
            QMetaType::fromType<QColor>(), QMetaType::fromType<TColor>());
        return true;
    }();
    Q_UNUSED(registered)
    // The drawing pass covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt holds a shown widget to its size limits only once they have been
    // set; without them a host's resize to a negative or huge size, or the
    // layout's own growth, would be taken as it is.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_d->engine.Digits()->m_owner = this;
    m_d->engine.Indicators()->m_owner = this;
    // Only records the size: no resize event reaches a widget that is not
    // shown yet, so the first layout waits for the first real resize.
    resize(TQuorvelEngine::DefaultWidth, TQuorvelEngine::DefaultHeight);
    m_d->engine.PlaceIndicatorCells();
}

TQuorvel::~TQuorvel() = default;

TQuorvelDigits *TQuorvel::Digits() const { return m_d->engine.Digits(); }
TColor TQuorvel::BrightColor() const { return m_d->engine.BrightColor(); }
TColor TQuorvel::DimColor() const { return m_d->engine.DimColor(); }
TColor TQuorvel::BackColor() const { return m_d->engine.BackColor(); }
quint8 TQuorvel::Spacing() const { return m_d->engine.Spacing(); }
quint8 TQuorvel::Gap() const { return m_d->engine.Gap(); }
quint8 TQuorvel::SegWidth() const { return m_d->engine.SegWidth(); }
int TQuorvel::VertSegLength() const { return m_d->engine.VertSegLength(); }
int TQuorvel::HorzSegLength() const { return m_d->engine.HorzSegLength(); }
TSegmentShape TQuorvel::SegShape() const { return m_d->engine.SegShape(); }
quint8 TQuorvel::DigitCount() const { return m_d->engine.DigitCount(); }
bool TQuorvel::ShowDecimal() const { return m_d->engine.ShowDecimal(); }
bool TQuorvel::ShowColon() const { return m_d->engine.ShowColon(); }
qint8 TQuorvel::DecimalAt() const { return m_d->engine.DecimalAt(); }
TDotShape TQuorvel::DecimalShape() const { return m_d->engine.DecimalShape(); }
TDotShape TQuorvel::ColonShape() const { return m_d->engine.ColonShape(); }
bool TQuorvel::AutoLayout() const { return m_d->engine.AutoLayout(); }
int TQuorvel::TopMargin() const { return m_d->engine.TopMargin(); }
int TQuorvel::LeftMargin() const { return m_d->engine.LeftMargin(); }
int TQuorvel::BottomMargin() const { return m_d->engine.BottomMargin(); }
int TQuorvel::RightMargin() const { return m_d->engine.RightMargin(); }
int TQuorvel::DigitWidth() const { return m_d->engine.DigitWidth(); }
int TQuorvel::DigitHeight() const { return m_d->engine.DigitHeight(); }
qint64 TQuorvel::AsInteger() const { return m_d->engine.AsInteger(); }
double TQuorvel::AsFloat() const { return m_d->engine.AsFloat(); }
double TQuorvel::AsFixed() const { return m_d->engine.AsFixed(); }
QString TQuorvel::AsString() const { return m_d->engine.AsString(); }
TPolarityDisplay TQuorvel::PolarityDisplay() const { return m_d->engine.PolarityDisplay(); }
bool TQuorvel::LeadingZeroBlank() const { return m_d->engine.LeadingZeroBlank(); }
TBevelCut TQuorvel::BevelInnerStyle() const { return m_d->engine.BevelInnerStyle(); }
int TQuorvel::BevelInnerWidth() const { return m_d->engine.BevelInnerWidth(); }
TBevelCut TQuorvel::BevelOuterStyle() const { return m_d->engine.BevelOuterStyle(); }
int TQuorvel::BevelOuterWidth() const { return m_d->engine.BevelOuterWidth(); }
TColor TQuorvel::BevelLightColor() const { return m_d->engine.BevelLightColor(); }
TColor TQuorvel::BevelShadowColor() const { return m_d->engine.BevelShadowColor(); }
TColor TQuorvel::BevelColor() const { return m_d->engine.BevelColor(); }
int TQuorvel::BorderWidth() const { return m_d->engine.BorderWidth(); }
TColor TQuorvel::BorderColor() const { return m_d->engine.BorderColor(); }
int TQuorvel::Slant() const { return m_d->engine.Slant(); }
quint8 TQuorvel::AALevel() const { return m_d->engine.AALevel(); }
TDigitKind TQuorvel::DigitKind() const { return m_d->engine.DigitKind(); }
TRadix TQuorvel::Radix() const { return m_d->engine.Radix(); }
bool TQuorvel::Overflow() const { return m_d->engine.Overflow(); }
int TQuorvel::ScrollInterval() const { return m_d->engine.ScrollInterval(); }
bool TQuorvel::BlinkSingle() const { return m_d->engine.BlinkSingle(); }
quint8 TQuorvel::BlinkDigit() const { return m_d->engine.BlinkDigit(); }
QTimer *TQuorvel::BlinkTimer() const { return m_d->engine.BlinkTimer(); }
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

void TQuorvel::SetBrightColor(TColor value) { m_d->engine.SetBrightColor(value); }
void TQuorvel::SetDimColor(TColor value) { m_d->engine.SetDimColor(value); }
void TQuorvel::SetBackColor(TColor value) { m_d->engine.SetBackColor(value); }
void TQuorvel::SetSpacing(int value) { m_d->engine.SetSpacing(value); }
void TQuorvel::SetGap(int value) { m_d->engine.SetGap(value); }
void TQuorvel::SetSegWidth(int value) { m_d->engine.SetSegWidth(value); }
void TQuorvel::SetVertSegLength(int value) { m_d->engine.SetVertSegLength(value); }
void TQuorvel::SetHorzSegLength(int value) { m_d->engine.SetHorzSegLength(value); }
void TQuorvel::SetSegShape(TSegmentShape value) { m_d->engine.SetSegShape(value); }
void TQuorvel::SetDigitCount(int value) { m_d->engine.SetDigitCount(value); }
void TQuorvel::SetShowDecimal(bool value) { m_d->engine.SetShowDecimal(value); }
void TQuorvel::SetShowColon(bool value) { m_d->engine.SetShowColon(value); }
void TQuorvel::SetDecimalAt(int value) { m_d->engine.SetDecimalAt(value); }
void TQuorvel::SetDecimalShape(TDotShape value) { m_d->engine.SetDecimalShape(value); }
void TQuorvel::SetColonShape(TDotShape value) { m_d->engine.SetColonShape(value); }
void TQuorvel::SetAutoLayout(bool value) { m_d->engine.SetAutoLayout(value); }
void TQuorvel::SetTopMargin(int value) { m_d->engine.SetTopMargin(value); }
void TQuorvel::SetLeftMargin(int value) { m_d->engine.SetLeftMargin(value); }
void TQuorvel::SetBottomMargin(int value) { m_d->engine.SetBottomMargin(value); }
void TQuorvel::SetRightMargin(int value) { m_d->engine.SetRightMargin(value); }
void TQuorvel::SetAsInteger(qint64 value) { m_d->engine.SetAsInteger(value); }
void TQuorvel::SetAsFloat(double value) { m_d->engine.SetAsFloat(value); }
void TQuorvel::SetAsFixed(double value) { m_d->engine.SetAsFixed(value); }
void TQuorvel::SetAsString(const QString &value) { m_d->engine.SetAsString(value); }
void TQuorvel::SetPolarityDisplay(TPolarityDisplay value) { m_d->engine.SetPolarityDisplay(value); }
void TQuorvel::SetLeadingZeroBlank(bool value) { m_d->engine.SetLeadingZeroBlank(value); }
void TQuorvel::SetBevelInnerStyle(TBevelCut value) { m_d->engine.SetBevelInnerStyle(value); }
void TQuorvel::SetBevelInnerWidth(int value) { m_d->engine.SetBevelInnerWidth(value); }
void TQuorvel::SetBevelOuterStyle(TBevelCut value) { m_d->engine.SetBevelOuterStyle(value); }
void TQuorvel::SetBevelOuterWidth(int value) { m_d->engine.SetBevelOuterWidth(value); }
void TQuorvel::SetBevelLightColor(TColor value) { m_d->engine.SetBevelLightColor(value); }
void TQuorvel::SetBevelShadowColor(TColor value) { m_d->engine.SetBevelShadowColor(value); }
void TQuorvel::SetBevelColor(TColor value) { m_d->engine.SetBevelColor(value); }
void TQuorvel::SetBorderWidth(int value) { m_d->engine.SetBorderWidth(value); }
void TQuorvel::SetBorderColor(TColor value) { m_d->engine.SetBorderColor(value); }
void TQuorvel::SetSlant(int value) { m_d->engine.SetSlant(value); }
void TQuorvel::SetAALevel(int value) { m_d->engine.SetAALevel(value); }
void TQuorvel::SetDigitKind(TDigitKind value) { m_d->engine.SetDigitKind(value); }
void TQuorvel::SetRadix(TRadix value) { m_d->engine.SetRadix(value); }
void TQuorvel::SetScrollInterval(int value) { m_d->engine.SetScrollInterval(value); }
void TQuorvel::SetBlinkSingle(bool value) { m_d->engine.SetBlinkSingle(value); }
void TQuorvel::SetBlinkDigit(int value) { m_d->engine.SetBlinkDigit(value); }

// ---- Handlers ----------------------------------------------------------------

const TPaintSegmentEvent &TQuorvel::OnPaintSegment() const { return m_d->onPaintSegment; }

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
    if (m_d->onPaintIndicator)
        painter = [this](int indicator, QPainter *canvas, bool on, TRect bounds, bool &handled) {
            m_d->onPaintIndicator(this, indicator, canvas, on, bounds, handled);
        };
    m_d->engine.SetIndicatorPainter(std::move(painter));
}

const TDigitClickEvent &TQuorvel::OnDigitClick() const { return m_d->onDigitClick; }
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
    if (!painter.isActive())
        return;
    // The device painted on, not the widget: QWidget::render into an image
    // paints at that image's ratio, a window at its screen's.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QImage &picture = PaintPicture(ratio);
    painter.drawImage(0, 0, picture);
    // Only a control larger than the picture's bound has area left over.
    const QRegion beyond = event->region().subtracted(QRect(QPoint(0, 0), PictureSize(ratio)));
    for (const QRect &area : beyond)
        painter.fillRect(area, ColorToQColor(BackColor(), palette()));
}

// ---- Events ------------------------------------------------------------------

void TQuorvel::resizeEvent(QResizeEvent *event)
{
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
    const bool wasPressed = m_d->pressed;
    if (event->button() == Qt::LeftButton)
        m_d->pressed = false;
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
