// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelQuickItem.h"

#include "PropertySignals.h"
#include "QuorvelPictureNode.h"
#include "QuorvelQuickDigit.h"
#include "QuorvelQuickIndicator.h"

#include <Quorvel/QuorvelErrors.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickWindow>

#include <exception>
#include <utility>

namespace Quorvel {

namespace {

// Qt Quick keeps an item's accessible role and name in the attached object
// QML names Accessible, whose class is Qt Quick's own; the meta-type Qt Quick
// registers for it leads to it by name. Null where Qt Quick has none.
QObject *AccessibleAttached(QQuickItem *item)
{
    static const QMetaObject *const attached = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    if (!attached)
        return nullptr;
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, attached), true);
}

} // namespace

TQuorvelQuickItem::TQuorvelQuickItem(QQuickItem *parent)
    : QQuickItem(parent)
    , m_engine(*this, this)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    const QSize hint = m_engine.SizeHint();
    setImplicitSize(hint.width(), hint.height());
    MatchDigits();
}

TQuorvelQuickItem::~TQuorvelQuickItem() = default;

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

void TQuorvelQuickItem::Write(TProperty property, const QVariant &value)
{
    const TPropertyDescription &description = Describe(property);
    // QML sets a declaration's properties in an order of its own; a value
    // waits for the settings, as a program writes it after them.
    if ((description.Flags & pfShowsValue) && !isComponentComplete()) {
        m_pendingValue.emplace(property, value);
        return;
    }
    const QString told = WriteTelling(property, m_engine, value, description.QmlName);
    if (!told.isEmpty())
        qmlWarning(this).noquote() << told;
}

void TQuorvelQuickItem::componentComplete()
{
    QQuickItem::componentComplete();
    m_accessible = AccessibleAttached(this);
    if (m_accessible)
        m_accessible->setProperty("role", QVariant::fromValue(QAccessible::StaticText));
    TellAccessibleName();
    if (m_pendingValue) {
        const auto [property, value] = *std::exchange(m_pendingValue, std::nullopt);
        Write(property, value);
    }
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
    static_cast<TQuorvelQuickItem *>(list->object)->AddIndicator(indicator);
}

void TQuorvelQuickItem::AddIndicator(TQuorvelQuickIndicator *indicator)
{
    if (!indicator)
        return;
    m_indicators.append(indicator);
    indicator->Attach(this, m_engine.Indicators()->Add());
    m_engine.Invalidate();
    Q_EMIT indicatorsChanged();
}

QQmlListProperty<QObject> TQuorvelQuickItem::content()
{
    return QQmlListProperty<QObject>(this, nullptr, &TQuorvelQuickItem::AppendContent, nullptr, nullptr, nullptr);
}

void TQuorvelQuickItem::AppendContent(QQmlListProperty<QObject> *list, QObject *object)
{
    auto *item = static_cast<TQuorvelQuickItem *>(list->object);
    if (auto *indicator = qobject_cast<TQuorvelQuickIndicator *>(object))
        item->AddIndicator(indicator);
    else
        QQmlListReference(item, "data").append(object);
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

QQmlListProperty<TQuorvelQuickDigit> TQuorvelQuickItem::digits()
{
    return QQmlListProperty<TQuorvelQuickDigit>(this, nullptr, &TQuorvelQuickItem::DigitCount, &TQuorvelQuickItem::DigitAt);
}

qsizetype TQuorvelQuickItem::DigitCount(QQmlListProperty<TQuorvelQuickDigit> *list)
{
    return static_cast<TQuorvelQuickItem *>(list->object)->m_digits.size();
}

TQuorvelQuickDigit *TQuorvelQuickItem::DigitAt(QQmlListProperty<TQuorvelQuickDigit> *list, qsizetype index)
{
    return static_cast<TQuorvelQuickItem *>(list->object)->m_digits.value(index);
}

void TQuorvelQuickItem::MatchDigits()
{
    const int count = m_engine.Digits()->Count();
    if (m_digits.size() == count)
        return;
    while (m_digits.size() > count)
        delete m_digits.takeLast();
    while (m_digits.size() < count)
        m_digits.append(new TQuorvelQuickDigit(this, int(m_digits.size())));
    Q_EMIT digitsChanged();
}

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

// ---- Characters --------------------------------------------------------------

uint TQuorvelQuickItem::charSegments(int code) const
{
    try {
        return m_engine.CharSegments(code);
    } catch (const ERangeError &error) {
        qmlWarning(this) << "charSegments: " << error.what();
        return 0;
    }
}

void TQuorvelQuickItem::setCharSegments(int code, uint segments)
{
    try {
        m_engine.SetCharSegments(code, segments);
    } catch (const ERangeError &error) {
        qmlWarning(this) << "setCharSegments: " << error.what();
    }
}

void TQuorvelQuickItem::resetCharSegments() { m_engine.ResetCharSegments(); }

// ---- Painting and events -----------------------------------------------------

// Runs while the scene graph syncs, the item's thread waiting: the engine
// draws what it asked to repaint straight into the picture the node shows.
QSGNode *TQuorvelQuickItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<TQuorvelPictureNode *>(oldNode);
    const QSize size = Size();
    const qreal ratio = TQuorvelEngine::PictureRatio(PixelRatio());
    if (size.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new TQuorvelPictureNode(*window());
    QRegion damage = std::exchange(m_damage, QRegion());
    if (node->Fit(m_engine.DevicePictureSize(ratio), ratio))
        damage = QRect(QPoint(0, 0), size);
    if (!damage.isEmpty())
        node->Draw([&](QPainter &painter) { m_engine.Paint(painter, ratio, damage); });
    node->Place(size, ColorToQColor(m_engine.BackColor(), Palette()),
        smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void TQuorvelQuickItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size().toSize() != oldGeometry.size().toSize())
        m_engine.Resize();
}

void TQuorvelQuickItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        Repaint();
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
void TQuorvelQuickItem::Repaint()
{
    m_damage = QRect(QPoint(0, 0), Size());
    update();
}

void TQuorvelQuickItem::Repaint(const QRect &area)
{
    m_damage += area;
    update();
}

void TQuorvelQuickItem::HintsChanged()
{
    const QSize hint = m_engine.SizeHint();
    setImplicitSize(hint.width(), hint.height());
}

void TQuorvelQuickItem::PropertyChanged(TProperty property)
{
    static const TPropertySignals changeSignals(staticMetaObject, &TPropertyDescription::QmlName);
    changeSignals.Emit(this, property, m_engine);
    if (property == TProperty::DigitCount)
        MatchDigits();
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

bool TQuorvelQuickItem::ReadsText() const { return true; }
void TQuorvelQuickItem::TextChanged(const QString &) { TellAccessibleName(); }

void TQuorvelQuickItem::TellAccessibleName()
{
    if (!m_accessible || m_accessible->property("name").toString() != m_toldName)
        return;
    m_toldName = m_engine.AccessibleName();
    m_accessible->setProperty("name", m_toldName);
}

} // namespace Quorvel
