#include "QuorvelQuickItem.h"

#include "QuorvelQuickIndicator.h"

#include <Quorvel/QuorvelErrors.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickWindow>

#include <exception>
#include <utility>

namespace Quorvel {

TQuorvelQuickItem::TQuorvelQuickItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_engine(*this, this)
{
    // The picture covers every pixel.
    setOpaquePainting(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    const QSize hint = m_engine.SizeHint();
    setImplicitSize(hint.width(), hint.height());
}

TQuorvelQuickItem::~TQuorvelQuickItem() = default;

QColor TQuorvelQuickItem::brightColor() const { return ColorToQColor(m_engine.BrightColor(), Palette()); }
void TQuorvelQuickItem::setBrightColor(const QColor &value)
{
    Guarded("brightColor", [&] { m_engine.SetBrightColor(QColorToColor(value)); });
}
QColor TQuorvelQuickItem::dimColor() const { return ColorToQColor(m_engine.DimColor(), Palette()); }
void TQuorvelQuickItem::setDimColor(const QColor &value)
{
    Guarded("dimColor", [&] { m_engine.SetDimColor(QColorToColor(value)); });
}
QColor TQuorvelQuickItem::backColor() const { return ColorToQColor(m_engine.BackColor(), Palette()); }
void TQuorvelQuickItem::setBackColor(const QColor &value)
{
    Guarded("backColor", [&] { m_engine.SetBackColor(QColorToColor(value)); });
}
int TQuorvelQuickItem::spacing() const { return m_engine.Spacing(); }
void TQuorvelQuickItem::setSpacing(int value)
{
    Guarded("spacing", [&] { m_engine.SetSpacing(value); });
}
int TQuorvelQuickItem::gap() const { return m_engine.Gap(); }
void TQuorvelQuickItem::setGap(int value)
{
    Guarded("gap", [&] { m_engine.SetGap(value); });
}
int TQuorvelQuickItem::segWidth() const { return m_engine.SegWidth(); }
void TQuorvelQuickItem::setSegWidth(int value)
{
    Guarded("segWidth", [&] { m_engine.SetSegWidth(value); });
}
int TQuorvelQuickItem::vertSegLength() const { return m_engine.VertSegLength(); }
void TQuorvelQuickItem::setVertSegLength(int value)
{
    Guarded("vertSegLength", [&] { m_engine.SetVertSegLength(value); });
}
int TQuorvelQuickItem::horzSegLength() const { return m_engine.HorzSegLength(); }
void TQuorvelQuickItem::setHorzSegLength(int value)
{
    Guarded("horzSegLength", [&] { m_engine.SetHorzSegLength(value); });
}
TQuorvelQuickItem::SegmentShape TQuorvelQuickItem::segShape() const { return SegmentShape(m_engine.SegShape()); }
void TQuorvelQuickItem::setSegShape(SegmentShape value)
{
    Guarded("segShape", [&] { m_engine.SetSegShape(TSegmentShape(value)); });
}
int TQuorvelQuickItem::digitCount() const { return m_engine.DigitCount(); }
void TQuorvelQuickItem::setDigitCount(int value)
{
    Guarded("digitCount", [&] { m_engine.SetDigitCount(value); });
}
bool TQuorvelQuickItem::showDecimal() const { return m_engine.ShowDecimal(); }
void TQuorvelQuickItem::setShowDecimal(bool value)
{
    Guarded("showDecimal", [&] { m_engine.SetShowDecimal(value); });
}
bool TQuorvelQuickItem::showColon() const { return m_engine.ShowColon(); }
void TQuorvelQuickItem::setShowColon(bool value)
{
    Guarded("showColon", [&] { m_engine.SetShowColon(value); });
}
int TQuorvelQuickItem::decimalAt() const { return m_engine.DecimalAt(); }
void TQuorvelQuickItem::setDecimalAt(int value)
{
    Guarded("decimalAt", [&] { m_engine.SetDecimalAt(value); });
}
TQuorvelQuickItem::DotShape TQuorvelQuickItem::decimalShape() const { return DotShape(m_engine.DecimalShape()); }
void TQuorvelQuickItem::setDecimalShape(DotShape value)
{
    Guarded("decimalShape", [&] { m_engine.SetDecimalShape(TDotShape(value)); });
}
TQuorvelQuickItem::DotShape TQuorvelQuickItem::colonShape() const { return DotShape(m_engine.ColonShape()); }
void TQuorvelQuickItem::setColonShape(DotShape value)
{
    Guarded("colonShape", [&] { m_engine.SetColonShape(TDotShape(value)); });
}
bool TQuorvelQuickItem::autoLayout() const { return m_engine.AutoLayout(); }
void TQuorvelQuickItem::setAutoLayout(bool value)
{
    Guarded("autoLayout", [&] { m_engine.SetAutoLayout(value); });
}
int TQuorvelQuickItem::topMargin() const { return m_engine.TopMargin(); }
void TQuorvelQuickItem::setTopMargin(int value)
{
    Guarded("topMargin", [&] { m_engine.SetTopMargin(value); });
}
int TQuorvelQuickItem::leftMargin() const { return m_engine.LeftMargin(); }
void TQuorvelQuickItem::setLeftMargin(int value)
{
    Guarded("leftMargin", [&] { m_engine.SetLeftMargin(value); });
}
int TQuorvelQuickItem::bottomMargin() const { return m_engine.BottomMargin(); }
void TQuorvelQuickItem::setBottomMargin(int value)
{
    Guarded("bottomMargin", [&] { m_engine.SetBottomMargin(value); });
}
int TQuorvelQuickItem::rightMargin() const { return m_engine.RightMargin(); }
void TQuorvelQuickItem::setRightMargin(int value)
{
    Guarded("rightMargin", [&] { m_engine.SetRightMargin(value); });
}
int TQuorvelQuickItem::digitWidth() const { return m_engine.DigitWidth(); }
int TQuorvelQuickItem::digitHeight() const { return m_engine.DigitHeight(); }
qint64 TQuorvelQuickItem::asInteger() const { return m_engine.AsInteger(); }
void TQuorvelQuickItem::setAsInteger(qint64 value)
{
    WriteValue([this, value] { Guarded("asInteger", [&] { m_engine.SetAsInteger(value); }); });
}
double TQuorvelQuickItem::asFloat() const { return m_engine.AsFloat(); }
void TQuorvelQuickItem::setAsFloat(double value)
{
    WriteValue([this, value] { Guarded("asFloat", [&] { m_engine.SetAsFloat(value); }); });
}
double TQuorvelQuickItem::asFixed() const { return m_engine.AsFixed(); }
void TQuorvelQuickItem::setAsFixed(double value)
{
    WriteValue([this, value] { Guarded("asFixed", [&] { m_engine.SetAsFixed(value); }); });
}
QString TQuorvelQuickItem::asString() const { return m_engine.AsString(); }
void TQuorvelQuickItem::setAsString(const QString &value)
{
    WriteValue([this, value] { Guarded("asString", [&] { m_engine.SetAsString(value); }); });
}
TQuorvelQuickItem::PolarityDisplay TQuorvelQuickItem::polarityDisplay() const
{
    return PolarityDisplay(m_engine.PolarityDisplay());
}
void TQuorvelQuickItem::setPolarityDisplay(PolarityDisplay value)
{
    Guarded("polarityDisplay", [&] { m_engine.SetPolarityDisplay(TPolarityDisplay(value)); });
}
bool TQuorvelQuickItem::leadingZeroBlank() const { return m_engine.LeadingZeroBlank(); }
void TQuorvelQuickItem::setLeadingZeroBlank(bool value)
{
    Guarded("leadingZeroBlank", [&] { m_engine.SetLeadingZeroBlank(value); });
}
TQuorvelQuickItem::BevelCut TQuorvelQuickItem::bevelInnerStyle() const { return BevelCut(m_engine.BevelInnerStyle()); }
void TQuorvelQuickItem::setBevelInnerStyle(BevelCut value)
{
    Guarded("bevelInnerStyle", [&] { m_engine.SetBevelInnerStyle(TBevelCut(value)); });
}
int TQuorvelQuickItem::bevelInnerWidth() const { return m_engine.BevelInnerWidth(); }
void TQuorvelQuickItem::setBevelInnerWidth(int value)
{
    Guarded("bevelInnerWidth", [&] { m_engine.SetBevelInnerWidth(value); });
}
TQuorvelQuickItem::BevelCut TQuorvelQuickItem::bevelOuterStyle() const { return BevelCut(m_engine.BevelOuterStyle()); }
void TQuorvelQuickItem::setBevelOuterStyle(BevelCut value)
{
    Guarded("bevelOuterStyle", [&] { m_engine.SetBevelOuterStyle(TBevelCut(value)); });
}
int TQuorvelQuickItem::bevelOuterWidth() const { return m_engine.BevelOuterWidth(); }
void TQuorvelQuickItem::setBevelOuterWidth(int value)
{
    Guarded("bevelOuterWidth", [&] { m_engine.SetBevelOuterWidth(value); });
}
QColor TQuorvelQuickItem::bevelLightColor() const { return ColorToQColor(m_engine.BevelLightColor(), Palette()); }
void TQuorvelQuickItem::setBevelLightColor(const QColor &value)
{
    Guarded("bevelLightColor", [&] { m_engine.SetBevelLightColor(QColorToColor(value)); });
}
QColor TQuorvelQuickItem::bevelShadowColor() const { return ColorToQColor(m_engine.BevelShadowColor(), Palette()); }
void TQuorvelQuickItem::setBevelShadowColor(const QColor &value)
{
    Guarded("bevelShadowColor", [&] { m_engine.SetBevelShadowColor(QColorToColor(value)); });
}
QColor TQuorvelQuickItem::bevelColor() const { return ColorToQColor(m_engine.BevelColor(), Palette()); }
void TQuorvelQuickItem::setBevelColor(const QColor &value)
{
    Guarded("bevelColor", [&] { m_engine.SetBevelColor(QColorToColor(value)); });
}
int TQuorvelQuickItem::borderWidth() const { return m_engine.BorderWidth(); }
void TQuorvelQuickItem::setBorderWidth(int value)
{
    Guarded("borderWidth", [&] { m_engine.SetBorderWidth(value); });
}
QColor TQuorvelQuickItem::borderColor() const { return ColorToQColor(m_engine.BorderColor(), Palette()); }
void TQuorvelQuickItem::setBorderColor(const QColor &value)
{
    Guarded("borderColor", [&] { m_engine.SetBorderColor(QColorToColor(value)); });
}
int TQuorvelQuickItem::slant() const { return m_engine.Slant(); }
void TQuorvelQuickItem::setSlant(int value)
{
    Guarded("slant", [&] { m_engine.SetSlant(value); });
}
int TQuorvelQuickItem::aaLevel() const { return m_engine.AALevel(); }
void TQuorvelQuickItem::setAaLevel(int value)
{
    Guarded("aaLevel", [&] { m_engine.SetAALevel(value); });
}
bool TQuorvelQuickItem::blinkSingle() const { return m_engine.BlinkSingle(); }
void TQuorvelQuickItem::setBlinkSingle(bool value)
{
    Guarded("blinkSingle", [&] { m_engine.SetBlinkSingle(value); });
}
TQuorvelQuickItem::DigitKind TQuorvelQuickItem::digitKind() const { return DigitKind(m_engine.DigitKind()); }
void TQuorvelQuickItem::setDigitKind(DigitKind value)
{
    Guarded("digitKind", [&] { m_engine.SetDigitKind(TDigitKind(value)); });
}
TQuorvelQuickItem::Radix TQuorvelQuickItem::radix() const { return Radix(m_engine.Radix()); }
void TQuorvelQuickItem::setRadix(Radix value)
{
    Guarded("radix", [&] { m_engine.SetRadix(TRadix(value)); });
}
bool TQuorvelQuickItem::overflow() const { return m_engine.Overflow(); }
int TQuorvelQuickItem::scrollInterval() const { return m_engine.ScrollInterval(); }
void TQuorvelQuickItem::setScrollInterval(int value)
{
    Guarded("scrollInterval", [&] { m_engine.SetScrollInterval(value); });
}
int TQuorvelQuickItem::blinkDigit() const { return m_engine.BlinkDigit(); }
void TQuorvelQuickItem::setBlinkDigit(int value)
{
    Guarded("blinkDigit", [&] { m_engine.SetBlinkDigit(value); });
}

int TQuorvelQuickItem::topIndicatorCount() const { return m_engine.IndicatorCell(ipTop)->Count; }
int TQuorvelQuickItem::leftIndicatorCount() const { return m_engine.IndicatorCell(ipLeft)->Count; }
int TQuorvelQuickItem::rightIndicatorCount() const { return m_engine.IndicatorCell(ipRight)->Count; }
int TQuorvelQuickItem::bottomIndicatorCount() const { return m_engine.IndicatorCell(ipBottom)->Count; }
void TQuorvelQuickItem::setTopIndicatorCount(int value)
{
    SetStripCount(ipTop, value, &TQuorvelQuickItem::topIndicatorCountChanged);
}
void TQuorvelQuickItem::setLeftIndicatorCount(int value)
{
    SetStripCount(ipLeft, value, &TQuorvelQuickItem::leftIndicatorCountChanged);
}
void TQuorvelQuickItem::setRightIndicatorCount(int value)
{
    SetStripCount(ipRight, value, &TQuorvelQuickItem::rightIndicatorCountChanged);
}
void TQuorvelQuickItem::setBottomIndicatorCount(int value)
{
    SetStripCount(ipBottom, value, &TQuorvelQuickItem::bottomIndicatorCountChanged);
}

void TQuorvelQuickItem::WriteValue(std::function<void()> write)
{
    // QML sets a declaration's properties in an order of its own; a value
    // waits for the settings, as a program writes it after them.
    if (!isComponentComplete()) {
        m_pendingValue = std::move(write);
        return;
    }
    write();
}

void TQuorvelQuickItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    if (m_pendingValue)
        std::exchange(m_pendingValue, {})();
}

void TQuorvelQuickItem::SetStripCount(TIndicatorPlacement placement, int value, void (TQuorvelQuickItem::*changed)())
{
    TLEDIndicatorCell &strip = *m_engine.IndicatorCell(placement);
    if (strip.Count == value)
        return;
    strip.Count = value;
    m_engine.Invalidate();
    Q_EMIT(this->*changed)();
}

// ---- Indicators --------------------------------------------------------------

QQmlListProperty<TQuorvelQuickIndicator> TQuorvelQuickItem::indicators()
{
    return QQmlListProperty<TQuorvelQuickIndicator>(this, &m_indicators, &TQuorvelQuickItem::AppendIndicator,
        &TQuorvelQuickItem::IndicatorCount, &TQuorvelQuickItem::IndicatorAt, &TQuorvelQuickItem::ClearIndicators);
}

void TQuorvelQuickItem::AppendIndicator(
    QQmlListProperty<TQuorvelQuickIndicator> *list, TQuorvelQuickIndicator *indicator)
{
    auto *item = static_cast<TQuorvelQuickItem *>(list->object);
    if (!indicator)
        return;
    item->m_indicators.append(indicator);
    indicator->Attach(item, item->m_engine.Indicators()->Add());
    item->m_engine.Invalidate();
    Q_EMIT item->indicatorsChanged();
}

qsizetype TQuorvelQuickItem::IndicatorCount(QQmlListProperty<TQuorvelQuickIndicator> *list)
{
    return static_cast<TQuorvelQuickItem *>(list->object)->m_indicators.size();
}

TQuorvelQuickIndicator *TQuorvelQuickItem::IndicatorAt(QQmlListProperty<TQuorvelQuickIndicator> *list, qsizetype index)
{
    return static_cast<TQuorvelQuickItem *>(list->object)->m_indicators.value(index);
}

void TQuorvelQuickItem::ClearIndicators(QQmlListProperty<TQuorvelQuickIndicator> *list)
{
    auto *item = static_cast<TQuorvelQuickItem *>(list->object);
    for (TQuorvelQuickIndicator *indicator : std::as_const(item->m_indicators))
        indicator->Attach(nullptr, nullptr);
    item->m_indicators.clear();
    item->m_engine.Indicators()->Clear();
    item->m_engine.Invalidate();
    Q_EMIT item->indicatorsChanged();
}

// ---- Digits ------------------------------------------------------------------

TQuorvelDigit *TQuorvelQuickItem::Digit(int digit, const char *function) const
{
    try {
        return m_engine.Digits()->Items(digit);
    } catch (const EListError &error) {
        qmlWarning(this) << function << ": " << error.what();
        return nullptr;
    }
}

bool TQuorvelQuickItem::segmentOn(int digit, int segment) const
{
    const TQuorvelDigit *shown = Digit(digit, "segmentOn");
    if (!shown)
        return false;
    try {
        return shown->SegmentOn(segment);
    } catch (const EListError &error) {
        qmlWarning(this) << "segmentOn: " << error.what();
        return false;
    }
}

void TQuorvelQuickItem::setSegmentOn(int digit, int segment, bool on)
{
    TQuorvelDigit *shown = Digit(digit, "setSegmentOn");
    if (!shown)
        return;
    const int count = FlagCountOf(m_engine.DigitKind());
    if (segment < 0 || segment >= count) {
        qmlWarning(this) << "setSegmentOn: segment " << segment << " is out of range 0 to " << count - 1;
        return;
    }
    shown->SetSegmentOn(segment, on);
    // A digit reports its writes only once a value write has run.
    m_engine.InvalidateContent();
}

void TQuorvelQuickItem::setDigitValue(int digit, int value)
{
    TQuorvelDigit *shown = Digit(digit, "setDigitValue");
    if (!shown)
        return;
    if (value < 0 || value > 9) {
        qmlWarning(this) << "setDigitValue: " << value << " is out of range 0 to 9";
        return;
    }
    shown->SetAsInteger(quint8(value));
    m_engine.InvalidateContent();
}

void TQuorvelQuickItem::setDigitChar(int digit, const QString &text)
{
    TQuorvelDigit *shown = Digit(digit, "setDigitChar");
    if (!shown)
        return;
    if (text.size() != 1 || text.at(0).unicode() > 0xFF) {
        qmlWarning(this) << "setDigitChar: expected one Latin-1 character, got \"" << text << "\"";
        return;
    }
    shown->SetAsChar(char(text.at(0).unicode()));
    m_engine.InvalidateContent();
}

QString TQuorvelQuickItem::accessibleText() const { return m_engine.AccessibleName(); }

// ---- Painting and events -----------------------------------------------------

void TQuorvelQuickItem::paint(QPainter *painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QImage &picture = m_engine.PaintPicture(ratio);
    // The picture carries its ratio, so it is drawn at the item's size.
    painter->drawImage(QPointF(0, 0), picture);
    // Only a display larger than the picture's bound has area left over.
    const QRegion beyond
        = QRegion(QRect(QPoint(0, 0), Size())).subtracted(QRect(QPoint(0, 0), m_engine.PictureSize(ratio)));
    for (const QRect &area : beyond)
        painter->fillRect(area, backColor());
}

void TQuorvelQuickItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size().toSize() != oldGeometry.size().toSize())
        m_engine.Resize();
}

void TQuorvelQuickItem::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so that the release comes here too.
    m_pressed = true;
    event->accept();
}

void TQuorvelQuickItem::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    const QPoint position = event->position().toPoint();
    if (wasPressed && QRect(QPoint(0, 0), Size()).contains(position))
        m_engine.Click(position);
    event->accept();
}

// ---- The face ----------------------------------------------------------------

QSize TQuorvelQuickItem::Size() const { return size().toSize(); }
// A Qt Quick item is sized by its scene: the display asks for room through
// its implicit size instead of growing.
QSize TQuorvelQuickItem::Grow(const QSize &) { return Size(); }
qreal TQuorvelQuickItem::PixelRatio() const { return window() ? window()->effectiveDevicePixelRatio() : 1.0; }
QPalette TQuorvelQuickItem::Palette() const { return QGuiApplication::palette(); }
bool TQuorvelQuickItem::Enabled() const { return isEnabled(); }
void TQuorvelQuickItem::Repaint() { update(); }
void TQuorvelQuickItem::Repaint(const QRect &area) { update(area); }

void TQuorvelQuickItem::HintsChanged()
{
    const QSize hint = m_engine.SizeHint();
    setImplicitSize(hint.width(), hint.height());
}

void TQuorvelQuickItem::PropertyChanged(TProperty property)
{
    switch (property) {
    case TProperty::BrightColor:
        Q_EMIT brightColorChanged();
        break;
    case TProperty::DimColor:
        Q_EMIT dimColorChanged();
        break;
    case TProperty::BackColor:
        Q_EMIT backColorChanged();
        break;
    case TProperty::Spacing:
        Q_EMIT spacingChanged();
        break;
    case TProperty::Gap:
        Q_EMIT gapChanged();
        break;
    case TProperty::SegWidth:
        Q_EMIT segWidthChanged();
        break;
    case TProperty::VertSegLength:
        Q_EMIT vertSegLengthChanged();
        break;
    case TProperty::HorzSegLength:
        Q_EMIT horzSegLengthChanged();
        break;
    case TProperty::SegShape:
        Q_EMIT segShapeChanged();
        break;
    case TProperty::DigitCount:
        Q_EMIT digitCountChanged();
        break;
    case TProperty::ShowDecimal:
        Q_EMIT showDecimalChanged();
        break;
    case TProperty::ShowColon:
        Q_EMIT showColonChanged();
        break;
    case TProperty::DecimalAt:
        Q_EMIT decimalAtChanged();
        break;
    case TProperty::DecimalShape:
        Q_EMIT decimalShapeChanged();
        break;
    case TProperty::ColonShape:
        Q_EMIT colonShapeChanged();
        break;
    case TProperty::AutoLayout:
        Q_EMIT autoLayoutChanged();
        break;
    case TProperty::TopMargin:
        Q_EMIT topMarginChanged();
        break;
    case TProperty::LeftMargin:
        Q_EMIT leftMarginChanged();
        break;
    case TProperty::BottomMargin:
        Q_EMIT bottomMarginChanged();
        break;
    case TProperty::RightMargin:
        Q_EMIT rightMarginChanged();
        break;
    case TProperty::DigitWidth:
        Q_EMIT digitWidthChanged();
        break;
    case TProperty::DigitHeight:
        Q_EMIT digitHeightChanged();
        break;
    case TProperty::AsInteger:
        Q_EMIT asIntegerChanged();
        break;
    case TProperty::AsFloat:
        Q_EMIT asFloatChanged();
        break;
    case TProperty::AsFixed:
        Q_EMIT asFixedChanged();
        break;
    case TProperty::AsString:
        Q_EMIT asStringChanged();
        break;
    case TProperty::PolarityDisplay:
        Q_EMIT polarityDisplayChanged();
        break;
    case TProperty::LeadingZeroBlank:
        Q_EMIT leadingZeroBlankChanged();
        break;
    case TProperty::BevelInnerStyle:
        Q_EMIT bevelInnerStyleChanged();
        break;
    case TProperty::BevelInnerWidth:
        Q_EMIT bevelInnerWidthChanged();
        break;
    case TProperty::BevelOuterStyle:
        Q_EMIT bevelOuterStyleChanged();
        break;
    case TProperty::BevelOuterWidth:
        Q_EMIT bevelOuterWidthChanged();
        break;
    case TProperty::BevelLightColor:
        Q_EMIT bevelLightColorChanged();
        break;
    case TProperty::BevelShadowColor:
        Q_EMIT bevelShadowColorChanged();
        break;
    case TProperty::BevelColor:
        Q_EMIT bevelColorChanged();
        break;
    case TProperty::BorderWidth:
        Q_EMIT borderWidthChanged();
        break;
    case TProperty::BorderColor:
        Q_EMIT borderColorChanged();
        break;
    case TProperty::Slant:
        Q_EMIT slantChanged();
        break;
    case TProperty::AALevel:
        Q_EMIT aaLevelChanged();
        break;
    case TProperty::BlinkSingle:
        Q_EMIT blinkSingleChanged();
        break;
    case TProperty::BlinkDigit:
        Q_EMIT blinkDigitChanged();
        break;
    case TProperty::DigitKind:
        Q_EMIT digitKindChanged();
        break;
    case TProperty::Radix:
        Q_EMIT radixChanged();
        break;
    case TProperty::Overflow:
        Q_EMIT overflowChanged();
        break;
    case TProperty::ScrollInterval:
        Q_EMIT scrollIntervalChanged();
        break;
    }
}

void TQuorvelQuickItem::Overflowed() { Q_EMIT overflowed(); }

void TQuorvelQuickItem::DigitClicked(int digit)
{
    m_engine.HandlerErrors().Call("a handler of digitClicked", [this, digit] { Q_EMIT digitClicked(digit); });
}

void TQuorvelQuickItem::IndicatorClicked(int indicator)
{
    m_engine.HandlerErrors().Call(
        "a handler of indicatorClicked", [this, indicator] { Q_EMIT indicatorClicked(indicator); });
}

void TQuorvelQuickItem::Clicked()
{
    m_engine.HandlerErrors().Call("a handler of clicked", [this] { Q_EMIT clicked(); });
}

// QML binds Accessible.name to the text, so it is always followed.
bool TQuorvelQuickItem::ReadsText() const { return true; }
void TQuorvelQuickItem::TextChanged(const QString &) { Q_EMIT accessibleTextChanged(); }

} // namespace Quorvel
