#include "Quorvel_p.h"

#include "QuorvelAccessible.h"
#include "QuorvelHelpers.h"
#include "QuorvelPainter.h"
#include "ReduceBitmap.h"

#include <Quorvel/QuorvelErrors.h>

#include <QAccessible>
#include <QColor>
#include <QLocale>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace Quorvel {

namespace {

constexpr int BlinkIntervalMs = 1000;
constexpr int DefaultWidth = 120;
constexpr int DefaultHeight = 50;
// A double at or above 2^63 has no 64-bit integer truncation.
constexpr double TwoPow63 = 9223372036854775808.0;
// A control too large for TQuorvel::MaxPicturePixels even at factor 1 is
// drawn in a top-left square of this side, or in a strip as long as fits
// where the control is thinner than the square.
constexpr qint64 ClippedPictureSide = 4096;
// Builds that grow the control converge long before this; the bound only
// guards against a geometry that could never be satisfied.
constexpr int MaxGrowthSteps = 100000;

// The shortest text that reads back as value, with an exponent where that is
// shorter ("1e+300", not its 301 digits), so that a message stays readable.
std::string ReadableNumber(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

// The truncation of value toward zero as a 64-bit integer; throws EInvalidOp
// for an infinity, a NaN or a magnitude of 2^63 or more. The message names
// written, the value the host gave, rather than the step that failed.
qint64 TruncToInt64(double value, double written)
{
    if (!(std::fabs(value) < TwoPow63))
        throw EInvalidOp("Invalid floating point operation: " + ReadableNumber(written)
            + " cannot be truncated to a 64-bit integer");
    return qint64(std::trunc(value));
}

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

// value as the byte or signed byte a setting is stored in; throws ERangeError
// when it does not fit, before anything changes.
template <typename Stored> Stored InRange(const char *property, int value)
{
    constexpr int least = std::numeric_limits<Stored>::min();
    constexpr int most = std::numeric_limits<Stored>::max();
    if (value < least || value > most)
        throw ERangeError(std::string(property) + ": " + std::to_string(value) + " is out of range "
            + std::to_string(least) + " to " + std::to_string(most));
    return Stored(value);
}

// Sets a flag back when it goes out of scope.
class TFlagGuard
{
public:
    explicit TFlagGuard(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~TFlagGuard() { m_flag = false; }
    TFlagGuard(const TFlagGuard &) = delete;
    TFlagGuard &operator=(const TFlagGuard &) = delete;

private:
    bool &m_flag;
};

} // namespace

TQuorvelPrivate::TQuorvelPrivate(TQuorvel *owner)
    : q(owner)
{
}

template <typename Write> void TQuorvelPrivate::Notifying(Write &&write)
{
    if (inWrite) {
        write();
        return;
    }
    const std::vector<QVariant> before = NotifiedValues();
    const TGeometryInput hintsBefore = HintInput();
    {
        TFlagGuard writing(inWrite);
        write();
    }
    if (HintInput() != hintsBefore)
        q->updateGeometry();
    EmitChanges(before);
    UpdateAccessibleText();
}

std::vector<QVariant> TQuorvelPrivate::NotifiedValues() const
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    std::vector<QVariant> values;
    values.reserve(size_t(meta.propertyCount() - meta.propertyOffset()));
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (property.hasNotifySignal())
            values.push_back(property.read(q));
    }
    return values;
}

void TQuorvelPrivate::EmitChanges(const std::vector<QVariant> &before)
{
    const std::vector<QVariant> after = NotifiedValues();
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    size_t i = 0;
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        if (!property.hasNotifySignal())
            continue;
        if (after[i] != before[i])
            property.notifySignal().invoke(
                q, Qt::DirectConnection, QGenericArgument(property.typeName(), after[i].constData()));
        ++i;
    }
}

TGeometryInput TQuorvelPrivate::HintInput() const
{
    TGeometryInput input = LayoutInput();
    input.Width = 0;
    input.Height = 0;
    return input;
}

void TQuorvelPrivate::UpdateAccessibleText()
{
    // Nobody has asked for the text yet, so nobody listens for its changes.
    if (!(QAccessible::isActive() || accessibleQueried) || !q->accessibleName().isEmpty() || accessibleUpdatePending)
        return;
    // A value written digit by digit, or by several writes in one handler, is
    // announced once, when control returns to the event loop.
    accessibleUpdatePending = true;
    QMetaObject::invokeMethod(
        q, [this] { AnnounceAccessibleText(); }, Qt::QueuedConnection);
}

void TQuorvelPrivate::AnnounceAccessibleText()
{
    accessibleUpdatePending = false;
    if (!q->accessibleName().isEmpty())
        return;
    const QString text = AccessibleName(*q);
    if (text == accessibleText)
        return;
    accessibleText = text;
    QAccessibleEvent event(q, QAccessible::NameChanged);
    AccessibleEventSink(&event);
}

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
    m_d->digits = std::make_unique<TQuorvelDigits>(this);
    for (int i = 0; i < m_d->digitCount; ++i)
        m_d->digits->Add();
    // Only records the size: no resize event reaches a widget that is not
    // shown yet, so the first layout waits for the first real resize.
    resize(DefaultWidth, DefaultHeight);
    m_d->blinkTimer = new QTimer(this);
    m_d->blinkTimer->setInterval(BlinkIntervalMs);
    connect(m_d->blinkTimer, &QTimer::timeout, this, &TQuorvel::BlinkTimerTick);
    m_d->leftCell = std::make_unique<TLEDIndicatorCell>();
    m_d->topCell = std::make_unique<TLEDIndicatorCell>();
    m_d->rightCell = std::make_unique<TLEDIndicatorCell>();
    m_d->bottomCell = std::make_unique<TLEDIndicatorCell>();
    m_d->PlaceIndicatorCells();
    m_d->indicators = std::make_unique<TLEDIndicators>(this);
}

TQuorvel::~TQuorvel() = default;

void TQuorvelPrivate::Invalidate()
{
    ++invalidateCount;
    pictureCurrent = false;
    q->update();
    // Digit and indicator edits repaint without passing a property writer.
    if (!inWrite)
        UpdateAccessibleText();
}

void TQuorvelPrivate::InvalidateContent()
{
    ++invalidateCount;
    // A pass that will redraw everything shows everything.
    const std::optional<QRegion> changed
        = pictureCurrent && DrawsOwnWay() ? ChangedAreas(shown, CurrentContent(*q)) : std::nullopt;
    if (!changed) {
        q->update();
    } else {
        for (const QRect &area : *changed) {
            // Device to control pixels, outwards, and a pixel more for the
            // window's own rounding at fractional ratios.
            const QRectF control(area.x() / shown.Ratio, area.y() / shown.Ratio, area.width() / shown.Ratio,
                area.height() / shown.Ratio);
            q->update(control.toAlignedRect().adjusted(-1, -1, 1, 1));
        }
    }
    if (!inWrite)
        UpdateAccessibleText();
}

namespace {

// Whether a paint handler may have left styles on the canvas that a pass
// would draw with; the control's own elements set colours only.
bool HasOwnStyles(const TCanvasState &state)
{
    static const TCanvasState own;
    return state.Brush.style() == own.Brush.style() && state.Pen.style() == own.Pen.style()
        && state.Pen.widthF() == own.Pen.widthF() && state.Mode == own.Mode;
}

} // namespace

bool TQuorvelPrivate::DrawsOwnWay() const
{
    // A paint handler may draw anything anywhere and expects every call.
    return !onPaintSegment && !onPaintIndicator && HasOwnStyles(canvasState);
}

std::optional<QRegion> TQuorvelPrivate::Damage(qreal ratio, int scale, const TShownContent &now) const
{
    if (!pictureCurrent || !DrawsOwnWay() || shown.Ratio != ratio || shown.Scale != scale)
        return std::nullopt;
    return ChangedAreas(shown, now);
}

void TQuorvel::Invalidate() { m_d->Invalidate(); }

template <typename T> void TQuorvelPrivate::StoreAndRepaint(T &field, T value)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        Invalidate();
    });
}

template <typename T> void TQuorvelPrivate::StoreAndLayout(T &field, T value)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        UpdateLayout();
        Invalidate();
    });
}

template <typename T> void TQuorvelPrivate::StoreAndPlace(T &field, T value)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        PlaceIndicatorCells();
        UpdateLayout();
        Invalidate();
    });
}

// ---- Readers ---------------------------------------------------------------

TQuorvelDigits *TQuorvel::Digits() const { return m_d->digits.get(); }
TColor TQuorvel::BrightColor() const { return m_d->brightColor; }
TColor TQuorvel::DimColor() const { return m_d->dimColor; }
TColor TQuorvel::BackColor() const { return m_d->backColor; }
quint8 TQuorvel::Spacing() const { return m_d->spacing; }
quint8 TQuorvel::Gap() const { return m_d->gap; }
quint8 TQuorvel::SegWidth() const { return m_d->segWidth; }
TSegmentShape TQuorvel::SegShape() const { return m_d->segShape; }
quint8 TQuorvel::DigitCount() const { return m_d->digitCount; }
bool TQuorvel::ShowDecimal() const { return m_d->showDecimal; }
bool TQuorvel::ShowColon() const { return m_d->showColon; }
qint8 TQuorvel::DecimalAt() const { return m_d->decimalAt; }
TDotShape TQuorvel::DecimalShape() const { return m_d->decimalShape; }
TDotShape TQuorvel::ColonShape() const { return m_d->colonShape; }
bool TQuorvel::AutoLayout() const { return m_d->autoLayout; }
int TQuorvel::TopMargin() const { return m_d->topMargin; }
int TQuorvel::LeftMargin() const { return m_d->leftMargin; }
int TQuorvel::BottomMargin() const { return m_d->bottomMargin; }
int TQuorvel::RightMargin() const { return m_d->rightMargin; }
int TQuorvel::DigitWidth() const { return m_d->geometry.DigitWidth; }
int TQuorvel::DigitHeight() const { return m_d->geometry.DigitHeight; }
qint64 TQuorvel::AsInteger() const { return m_d->asInteger; }
double TQuorvel::AsFloat() const { return m_d->asFloat; }
double TQuorvel::AsFixed() const { return m_d->asFloat; }
QString TQuorvel::AsString() const { return m_d->asString; }
TPolarityDisplay TQuorvel::PolarityDisplay() const { return m_d->polarityDisplay; }
bool TQuorvel::LeadingZeroBlank() const { return m_d->leadingZeroBlank; }
void TQuorvel::SetLeadingZeroBlank(bool value)
{
    m_d->Notifying([&] { m_d->leadingZeroBlank = value; });
}
TBevelCut TQuorvel::BevelInnerStyle() const { return m_d->bevelInnerStyle; }
int TQuorvel::BevelInnerWidth() const { return m_d->bevelInnerWidth; }
TBevelCut TQuorvel::BevelOuterStyle() const { return m_d->bevelOuterStyle; }
int TQuorvel::BevelOuterWidth() const { return m_d->bevelOuterWidth; }
TColor TQuorvel::BevelLightColor() const { return m_d->bevelLightColor; }
TColor TQuorvel::BevelShadowColor() const { return m_d->bevelShadowColor; }
TColor TQuorvel::BevelColor() const { return m_d->bevelColor; }
int TQuorvel::BorderWidth() const { return m_d->borderWidth; }
TColor TQuorvel::BorderColor() const { return m_d->borderColor; }
int TQuorvel::Slant() const { return m_d->slant; }
quint8 TQuorvel::AALevel() const { return m_d->aaLevel; }
QTimer *TQuorvel::BlinkTimer() const { return m_d->blinkTimer; }
bool TQuorvel::BlinkSingle() const { return m_d->blinkSingle; }
quint8 TQuorvel::BlinkDigit() const { return m_d->blinkDigit; }
TLEDIndicators *TQuorvel::Indicators() const { return m_d->indicators.get(); }
TLEDIndicatorCell *TQuorvel::LeftIndicatorCell() const { return m_d->leftCell.get(); }
TLEDIndicatorCell *TQuorvel::TopIndicatorCell() const { return m_d->topCell.get(); }
TLEDIndicatorCell *TQuorvel::RightIndicatorCell() const { return m_d->rightCell.get(); }
TLEDIndicatorCell *TQuorvel::BottomIndicatorCell() const { return m_d->bottomCell.get(); }
bool TQuorvel::Negative() const { return m_d->negative; }

int TQuorvel::LeftInset() const { return SaturateToInt(qint64(FrameWidth()) + m_d->leftMargin); }
int TQuorvel::TopInset() const { return SaturateToInt(qint64(FrameWidth()) + m_d->topMargin); }
int TQuorvel::RightInset() const { return SaturateToInt(qint64(FrameWidth()) + m_d->rightMargin); }
int TQuorvel::BottomInset() const { return SaturateToInt(qint64(FrameWidth()) + m_d->bottomMargin); }

// ---- Events ----------------------------------------------------------------

const TPaintSegmentEvent &TQuorvel::OnPaintSegment() const { return m_d->onPaintSegment; }
// A new handler repaints nothing by itself, but the next pass must redraw
// everything: the picture may hold the old handler's drawing.
void TQuorvel::SetOnPaintSegment(TPaintSegmentEvent handler)
{
    m_d->onPaintSegment = std::move(handler);
    m_d->pictureCurrent = false;
}
const TPaintIndicatorEvent &TQuorvel::OnPaintIndicator() const { return m_d->onPaintIndicator; }
void TQuorvel::SetOnPaintIndicator(TPaintIndicatorEvent handler)
{
    m_d->onPaintIndicator = std::move(handler);
    m_d->pictureCurrent = false;
}
const TDigitClickEvent &TQuorvel::OnDigitClick() const { return m_d->onDigitClick; }
void TQuorvel::SetOnDigitClick(TDigitClickEvent handler) { m_d->onDigitClick = std::move(handler); }
const TIndicatorClickEvent &TQuorvel::OnIndicatorClick() const { return m_d->onIndicatorClick; }
void TQuorvel::SetOnIndicatorClick(TIndicatorClickEvent handler) { m_d->onIndicatorClick = std::move(handler); }

// ---- Writers ---------------------------------------------------------------

void TQuorvel::SetBrightColor(TColor value) { m_d->StoreAndRepaint(m_d->brightColor, value); }
void TQuorvel::SetDimColor(TColor value) { m_d->StoreAndRepaint(m_d->dimColor, value); }
void TQuorvel::SetBackColor(TColor value) { m_d->StoreAndRepaint(m_d->backColor, value); }
void TQuorvel::SetSpacing(int value) { m_d->StoreAndLayout(m_d->spacing, InRange<quint8>("Spacing", value)); }
void TQuorvel::SetGap(int value) { m_d->StoreAndLayout(m_d->gap, InRange<quint8>("Gap", value)); }
void TQuorvel::SetSegWidth(int value) { m_d->StoreAndLayout(m_d->segWidth, InRange<quint8>("SegWidth", value)); }
void TQuorvel::SetShowColon(bool value) { m_d->StoreAndLayout(m_d->showColon, value); }
void TQuorvel::SetDecimalShape(TDotShape value) { m_d->StoreAndRepaint(m_d->decimalShape, value); }
void TQuorvel::SetColonShape(TDotShape value) { m_d->StoreAndRepaint(m_d->colonShape, value); }
void TQuorvel::SetTopMargin(int value) { m_d->StoreAndPlace(m_d->topMargin, value); }
void TQuorvel::SetLeftMargin(int value) { m_d->StoreAndPlace(m_d->leftMargin, value); }
void TQuorvel::SetBottomMargin(int value) { m_d->StoreAndPlace(m_d->bottomMargin, value); }
void TQuorvel::SetRightMargin(int value) { m_d->StoreAndPlace(m_d->rightMargin, value); }
// A style change moves the digits at the next paint through the insets; sizes
// and click rectangles follow at the next layout.
void TQuorvel::SetBevelInnerStyle(TBevelCut value) { m_d->StoreAndRepaint(m_d->bevelInnerStyle, value); }
void TQuorvel::SetBevelOuterStyle(TBevelCut value) { m_d->StoreAndRepaint(m_d->bevelOuterStyle, value); }
void TQuorvel::SetBevelInnerWidth(int value) { m_d->StoreAndPlace(m_d->bevelInnerWidth, value); }
void TQuorvel::SetBevelOuterWidth(int value) { m_d->StoreAndPlace(m_d->bevelOuterWidth, value); }
void TQuorvel::SetBorderWidth(int value) { m_d->StoreAndPlace(m_d->borderWidth, value); }
void TQuorvel::SetBevelLightColor(TColor value) { m_d->StoreAndRepaint(m_d->bevelLightColor, value); }
void TQuorvel::SetBevelShadowColor(TColor value) { m_d->StoreAndRepaint(m_d->bevelShadowColor, value); }
void TQuorvel::SetBevelColor(TColor value) { m_d->StoreAndRepaint(m_d->bevelColor, value); }
void TQuorvel::SetBorderColor(TColor value) { m_d->StoreAndRepaint(m_d->borderColor, value); }

int TQuorvel::VertSegLength() const
{
    return VertSegLengthFromStored(m_d->segShape, m_d->geometry.VertLength, m_d->segWidth);
}

int TQuorvel::HorzSegLength() const
{
    return HorzSegLengthFromStored(m_d->segShape, m_d->geometry.HorzLength, m_d->segWidth);
}

void TQuorvel::SetVertSegLength(int value)
{
    m_d->Notifying([&] {
        if (m_d->autoLayout)
            return;
        m_d->geometry.VertLength = StoredVertLength(m_d->segShape, value, m_d->segWidth);
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetHorzSegLength(int value)
{
    m_d->Notifying([&] {
        if (m_d->autoLayout)
            return;
        m_d->geometry.HorzLength = StoredHorzLength(m_d->segShape, value, m_d->segWidth);
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetSegShape(TSegmentShape value)
{
    m_d->Notifying([&] {
        if (IsIgnoredWrite(m_d->segShape, value))
            return;
        if (!m_d->autoLayout)
            ConvertStoredLengths(
                m_d->segShape, value, m_d->segWidth, m_d->geometry.HorzLength, m_d->geometry.VertLength);
        m_d->segShape = value;
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetSlant(int value)
{
    m_d->Notifying([&] {
        // Compared unfolded: writing 100 while 80 is stored lays out again.
        if (value == m_d->slant)
            return;
        m_d->slant = FoldSlant(value);
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetDigitCount(int value)
{
    m_d->Notifying([&] {
        if (value == m_d->digitCount || value < 1 || value > MaxDigitCount)
            return;
        while (m_d->digits->Count() < value)
            m_d->digits->Add();
        while (m_d->digits->Count() > value)
            m_d->digits->Delete(m_d->digits->Count() - 1);
        m_d->digitCount = quint8(value);
        // DecimalAt counts from the right end, so the point keeps the same
        // number of digits to its right.
        if (m_d->showDecimal)
            SetDecimalAt(m_d->decimalAt);
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetAutoLayout(bool value)
{
    m_d->Notifying([&] {
        if (value == m_d->autoLayout)
            return;
        m_d->autoLayout = value;
        if (!value)
            return;
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetPolarityDisplay(TPolarityDisplay value)
{
    m_d->Notifying([&] {
        if (IsIgnoredWrite(m_d->polarityDisplay, value))
            return;
        m_d->polarityDisplay = value;
        if (value == pdJustified)
            m_d->leadingZeroBlank = true;
        m_d->UpdateLayout();
        Invalidate();
    });
}

// ---- Values ----------------------------------------------------------------

void TQuorvel::SetDecimalAt(int value)
{
    const qint8 stored = InRange<qint8>("DecimalAt", value);
    m_d->Notifying([&] {
        m_d->decimalAt = stored;
        m_d->PlaceDecimalPoint();
    });
}

void TQuorvelPrivate::PlaceDecimalPoint()
{
    digits->DisableNotify();
    for (int i = 0; i < digits->Count(); ++i)
        digits->Items(i)->SetDecimal(false);
    if (decimalAt >= 0) {
        const int j = digitCount - decimalAt - 1;
        if (j >= 0 && j < digits->Count())
            digits->Items(j)->SetDecimal(true);
    }
    InvalidateContent();
    digits->EnableNotify();
}

void TQuorvel::SetShowDecimal(bool value)
{
    m_d->Notifying([&] {
        m_d->showDecimal = value;
        if (value)
            SetDecimalAt(m_d->decimalAt);
        m_d->UpdateLayout();
        Invalidate();
    });
}

void TQuorvel::SetAsInteger(qint64 value)
{
    m_d->Notifying([&] {
        if (value == std::numeric_limits<qint64>::min())
            throw EIntOverflow(
                "Integer overflow: the magnitude of " + std::to_string(value) + " does not fit a 64-bit integer");
        m_d->asInteger = value;
        m_d->negative = value < 0;
        quint64 magnitude = m_d->negative ? quint64(-value) : quint64(value);

        m_d->digits->DisableNotify();
        for (int i = m_d->digitCount - 1; i >= 0; --i) {
            m_d->digits->Items(i)->SetAsInteger(quint8(magnitude % 10));
            magnitude /= 10;
        }
        if (m_d->leadingZeroBlank) {
            // The rightmost digit, and the digit with the point and everything
            // right of it, are never blanked.
            int blanked = 0;
            for (int i = 0; i < m_d->digitCount - 1; ++i) {
                if (m_d->showDecimal && i >= m_d->digitCount - 1 - m_d->decimalAt)
                    break;
                TQuorvelDigit *digit = m_d->digits->Items(i);
                if (digit->AsInteger() != 0)
                    break;
                digit->SetBlank(true);
                ++blanked;
            }
            if (m_d->polarityDisplay == pdJustified && m_d->negative) {
                TQuorvelDigit *sign = m_d->digits->Items(blanked > 0 ? blanked - 1 : 0);
                sign->SetBlank(true);
                sign->SetMinus(true);
            }
        }
        if (m_d->negative && m_d->polarityDisplay == pdNegative) {
            TQuorvelDigit *sign = m_d->digits->Items(0);
            sign->SetBlank(true);
            sign->SetMinus(true);
        }
        m_d->InvalidateContent();
        m_d->digits->EnableNotify();
    });
}

// Shows trunc(scaled), negated for a negative value, through the integer
// writer, keeping the AsInteger value that was there before.
void TQuorvelPrivate::ShowScaledValue(double scaled, bool negativeValue)
{
    const qint64 previous = asInteger;
    const qint64 truncated = TruncToInt64(scaled, scaled);
    q->SetAsInteger(negativeValue ? -truncated : truncated);
    asInteger = previous;
}

void TQuorvel::SetAsFloat(double value)
{
    m_d->Notifying([&] {
        // Every check comes before the first change, so that a value that cannot
        // be shown leaves the display exactly as it was.
        int n = m_d->digitCount;
        if (value < 0 && m_d->polarityDisplay != pdNone)
            --n;
        if (value >= 0 && m_d->polarityDisplay == pdPolarity)
            --n;
        double e = std::fabs(value);
        if (!(e <= PowerOfTen(n) - 1)) {
            // Keep the lowest n integer digits and the fraction.
            const double quotient = e / PowerOfTen(n);
            e = PowerOfTen(n) * (quotient - double(TruncToInt64(quotient, value)));
        }
        const int integerDigits = e > 1 ? int(std::trunc(std::log10(e))) + 1 : 1;
        const int decimals = n - integerDigits;
        const double scaled = PowerOfTen(decimals) * e;
        TruncToInt64(scaled, value);

        m_d->asFloat = value;
        SetDecimalAt(decimals);
        SetShowDecimal(true);
        m_d->ShowScaledValue(scaled, value < 0);
    });
}

void TQuorvel::SetAsFixed(double value)
{
    m_d->Notifying([&] {
        const int decimals = m_d->decimalAt < 0 ? 0 : m_d->decimalAt;
        const double scaled = PowerOfTen(decimals) * std::fabs(value);
        TruncToInt64(scaled, value);

        m_d->asFloat = value;
        if (m_d->decimalAt < 0)
            SetDecimalAt(0);
        SetShowDecimal(true);
        m_d->ShowScaledValue(scaled, value < 0);
    });
}

void TQuorvel::SetAsString(const QString &value)
{
    m_d->Notifying([&] {
        m_d->asString = value;
        if (m_d->asString.size() < m_d->digitCount)
            m_d->asString.prepend(QString(m_d->digitCount - m_d->asString.size(), QLatin1Char(' ')));
        const QByteArray characters = m_d->asString.toLatin1();
        for (int i = 0; i < m_d->digitCount; ++i)
            m_d->digits->Items(i)->SetAsChar(characters.at(i));
        m_d->InvalidateContent();
    });
}

// ---- Frame and layout ------------------------------------------------------

int TQuorvel::FrameWidth() const
{
    const qint64 outer = m_d->bevelOuterStyle != bvNone ? m_d->bevelOuterWidth : 0;
    const qint64 inner = m_d->bevelInnerStyle != bvNone ? m_d->bevelInnerWidth : 0;
    return SaturateToInt(outer + m_d->borderWidth + inner);
}

TGeometryInput TQuorvelPrivate::LayoutInput() const
{
    TGeometryInput input;
    input.Width = q->width();
    input.Height = q->height();
    input.LeftInset = q->LeftInset();
    input.TopInset = q->TopInset();
    input.RightInset = q->RightInset();
    input.BottomInset = q->BottomInset();
    input.DigitCount = digitCount;
    input.SegWidth = segWidth;
    input.Gap = gap;
    input.Spacing = spacing;
    input.ShowDecimal = showDecimal;
    input.ShowColon = showColon;
    input.Shape = segShape;
    input.Slant = slant;
    input.AutoLayout = autoLayout;
    return input;
}

void TQuorvelPrivate::UpdateLayout()
{
    ++layoutCount;
    {
        // A build that finds the control too small asks it to grow; the
        // builds are repeated here rather than from each resize event, and
        // stop when the control cannot take the size it asked for.
        TFlagGuard layoutGuard(inLayout);
        const QSize before = q->size();
        for (int step = 0; step < MaxGrowthSteps; ++step) {
            const TBuildResult result = BuildGeometry(LayoutInput(), geometry);
            if (result.Outcome != TBuildResult::GrowWidth && result.Outcome != TBuildResult::GrowHeight)
                break;
            const QSize asked(result.NewWidth, result.NewHeight);
            const QSize previous = q->size();
            q->resize(asked);
            if (q->size() == previous)
                break;
        }
        if (q->size() != before) {
            PlaceIndicatorCells();
            ResizeBitmaps(q->devicePixelRatioF());
        }
    }
    const int top = q->TopInset();
    const qint64 left = q->LeftInset();
    const qint64 pitch = qint64(spacing) + geometry.DigitWidth;
    for (int i = 0; i < digits->Count(); ++i) {
        TRect &cell = digits->Items(i)->DigitRect;
        cell.Top = top;
        cell.Left = SaturateToInt(left + i * pitch);
        cell.Bottom = SaturateToInt(qint64(top) + geometry.DigitHeight);
        cell.Right = SaturateToInt(qint64(cell.Left) + geometry.DigitWidth);
    }
}

void TQuorvelPrivate::Resize()
{
    PlaceIndicatorCells();
    if (autoLayout && !inLayout)
        UpdateLayout();
    ResizeBitmaps(q->devicePixelRatioF());
    Invalidate();
}

void TQuorvel::resizeEvent(QResizeEvent *event)
{
    // The layout that follows a resize moves the computed segment lengths.
    m_d->Notifying([&] { m_d->Resize(); });
    QWidget::resizeEvent(event);
}

namespace {

// The ratio the display draws at for a ratio asked for.
qreal PictureRatio(qreal ratio)
{
    if (!(ratio > 0))
        return 1;
    return qMin(ratio, TQuorvel::MaxPixelRatio);
}

// A length in control pixels as whole device pixels, as the drawing rounds it.
qint64 DevicePixels(qint64 length, qreal ratio) { return std::llround(double(length) * ratio); }

} // namespace

int TQuorvel::DrawScale() const { return DrawScale(devicePixelRatioF()); }

int TQuorvel::DrawScale(qreal ratio) const
{
    ratio = PictureRatio(ratio);
    // A written level of 0 draws at the control's own size.
    int scale = qMax(1, int(m_d->aaLevel));
    const qint64 pixels = DevicePixels(width(), ratio) * DevicePixels(height(), ratio);
    while (scale > 1 && scale * scale * pixels > MaxPicturePixels)
        --scale;
    return scale;
}

QSize TQuorvelPrivate::DevicePictureSize(qreal ratio) const
{
    const qint64 width = DevicePixels(q->width(), ratio);
    const qint64 height = DevicePixels(q->height(), ratio);
    if (width * height <= TQuorvel::MaxPicturePixels)
        return QSize(int(width), int(height));
    // The top-left part is what a window shows first.
    const qint64 pictureWidth
        = qMin<qint64>(width, qMax<qint64>(ClippedPictureSide, TQuorvel::MaxPicturePixels / height));
    return QSize(int(pictureWidth), int(qMin(height, TQuorvel::MaxPicturePixels / pictureWidth)));
}

QSize TQuorvel::PictureSize() const { return PictureSize(devicePixelRatioF()); }

QSize TQuorvel::PictureSize(qreal ratio) const
{
    ratio = PictureRatio(ratio);
    const QSize device = m_d->DevicePictureSize(ratio);
    if (device == QSize(int(DevicePixels(width(), ratio)), int(DevicePixels(height(), ratio))))
        return size();
    // Partly covered control pixels count as covered.
    return QSize(int(std::ceil(device.width() / ratio)), int(std::ceil(device.height() / ratio))).boundedTo(size());
}

void TQuorvelPrivate::ResizeBitmaps(qreal ratio)
{
    // A paint handler that resizes the control or writes AALevel must not
    // pull the picture from under the pass drawing it; the next pass sizes it.
    if (drawBitmap.paintingActive())
        return;
    ratio = PictureRatio(ratio);
    const QSize area = DevicePictureSize(ratio);
    const QSize drawSize = area * q->DrawScale(ratio);
    if (drawBitmap.size() != drawSize) {
        drawBitmap = QImage(drawSize, QImage::Format_RGB32);
        pictureCurrent = false;
    }
    if (reducedBitmap.size() != area) {
        reducedBitmap = QImage(area, QImage::Format_RGB32);
        pictureCurrent = false;
    }
}

void TQuorvel::SetAALevel(int value)
{
    if (value < 0)
        throw ERangeError("AALevel: " + std::to_string(value) + " is out of range 0 to " + std::to_string(MaxAALevel));
    m_d->Notifying([&] {
        // Compared before the cap: writing 9 while 5 is stored acts again.
        if (value == m_d->aaLevel)
            return;
        m_d->aaLevel = quint8(qMin(value, MaxAALevel));
        m_d->ResizeBitmaps(devicePixelRatioF());
        Invalidate();
    });
}

// ---- Indicator strips ------------------------------------------------------

TLEDIndicatorCell *TQuorvel::IndicatorCell(TIndicatorPlacement placement) const
{
    switch (placement) {
    case ipLeft:
        return m_d->leftCell.get();
    case ipRight:
        return m_d->rightCell.get();
    case ipBottom:
        return m_d->bottomCell.get();
    case ipTop:
        break;
    }
    return m_d->topCell.get();
}

void TQuorvelPrivate::PlaceIndicatorCells()
{
    // Both bevels count here whatever their styles, unlike FrameWidth.
    const qint64 frame = qint64(bevelOuterWidth) + bevelInnerWidth + borderWidth;
    const qint64 w = q->width();
    const qint64 h = q->height();
    const qint64 sideHeight = h - topMargin - bottomMargin - 2 * frame;

    auto place
        = [](TLEDIndicatorCell &cell, bool vertical, qint64 left, qint64 top, qint64 cellWidth, qint64 cellHeight) {
              cell.Vertical = vertical;
              cell.CellLeft = SaturateToInt(left);
              cell.CellTop = SaturateToInt(top);
              cell.CellWidth = SaturateToInt(cellWidth);
              cell.CellHeight = SaturateToInt(cellHeight);
          };
    place(*leftCell, true, frame, frame + topMargin, leftMargin, sideHeight);
    place(*topCell, false, frame, frame, w - 2 * frame, topMargin);
    place(*rightCell, true, w - frame - rightMargin, frame + topMargin, rightMargin, sideHeight);
    place(*bottomCell, false, frame, h - frame - bottomMargin, w - 2 * frame, bottomMargin);
}

// ---- Painting --------------------------------------------------------------

const QImage &TQuorvel::PaintPicture() { return PaintPicture(devicePixelRatioF()); }

const QImage &TQuorvel::PaintPicture(qreal ratio)
{
    const THandlerPass pass(m_d->handlerErrors, "paint");
    ratio = PictureRatio(ratio);
    // Sized at every pass: the window may have moved to a screen of
    // another ratio since the last one.
    m_d->ResizeBitmaps(ratio);
    const int scale = DrawScale(ratio);
    QImage &drawn = m_d->drawBitmap;
    if (drawn.isNull())
        return drawn;
    // The canvas draws in buffer pixels, whatever ratio the last picture had.
    drawn.setDevicePixelRatio(1);
    QImage &picture = scale == 1 ? drawn : m_d->reducedBitmap;
    TShownContent now = CurrentContent(*this);
    const std::optional<QRegion> damage = m_d->Damage(ratio, scale, now);
    if (!damage) {
        // Current from here: a handler's write during the pass marks it
        // stale again.
        m_d->pictureCurrent = true;
        m_d->shown = std::move(now);
        m_d->shown.Ratio = ratio;
        m_d->shown.Scale = scale;
        // Asked before the pass: a handler may take itself away during it.
        const bool ownWay = m_d->DrawsOwnWay();
        {
            QPainter canvas(&drawn);
            DrawControl(*this, canvas, scale, ratio, nullptr);
        }
        if (scale != 1)
            m_d->ReducePicture(ownWay);
    } else if (!damage->isEmpty()) {
        TakeStates(m_d->shown, now);
        {
            QPainter canvas(&drawn);
            DrawControl(*this, canvas, scale, ratio, &*damage);
        }
        if (scale != 1) {
            for (const QRect &area : *damage)
                ReduceBitmap(drawn, picture, scale, area);
        }
        ++m_d->partialPasses;
        m_d->lastDamage = *damage;
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void TQuorvelPrivate::ReducePicture(bool ownWay)
{
    const qreal ratio = shown.Ratio;
    bool plain = false;
    if (ownWay) {
        // The supersampled picture's flat areas, drawn directly; the
        // picture's ratio tag must not scale this painter.
        reducedBitmap.setDevicePixelRatio(1);
        QPainter canvas(&reducedBitmap);
        plain = DrawPlainFrame(*q, canvas, ratio);
    }
    if (!plain) {
        ReduceBitmap(drawBitmap, reducedBitmap, shown.Scale);
        return;
    }
    for (const QRect &area : FigureRegion(*q, ratio))
        ReduceBitmap(drawBitmap, reducedBitmap, shown.Scale, area);
}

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
        painter.fillRect(area, ColorToQColor(m_d->backColor, palette()));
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

// ---- Clicks and blinking ---------------------------------------------------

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
        m_d->Click(position);
    QWidget::mouseReleaseEvent(event);
}

// ---- Own window ------------------------------------------------------------

namespace {

// The side of the largest square window whose backing store, in device
// pixels, fits the picture bound.
constexpr int MaxWindowSide = 4096;
static_assert(qint64(MaxWindowSide) * MaxWindowSide <= TQuorvel::MaxPicturePixels);

} // namespace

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

void TQuorvelPrivate::Click(QPoint position)
{
    const THandlerPass pass(handlerErrors, "click");
    ClickDigits(position);
    ClickIndicators(position);
    handlerErrors.Call("a slot of clicked", [this] { Q_EMIT q->clicked(); });
}

void TQuorvelPrivate::ClickDigits(QPoint position)
{
    // A layout without height cannot be corrected for the slant.
    if (geometry.DigitHeight == 0 || digits->Count() == 0)
        return;
    const TRect first = digits->Items(0)->DigitRect;
    if (position.y() < first.Top || position.y() > first.Bottom)
        return;
    const qint64 shift = qint64(first.Bottom - position.y()) * geometry.SlantOffset / geometry.DigitHeight;
    const qint64 x = position.x() + shift;
    if (x < first.Left)
        return;
    for (int i = 0; i < digits->Count(); ++i) {
        const TRect &cell = digits->Items(i)->DigitRect;
        if (x < cell.Left || x > cell.Right)
            continue;
        if (onDigitClick)
            handlerErrors.Call("OnDigitClick", [this, i] { onDigitClick(q, i); });
        handlerErrors.Call("a slot of digitClicked", [this, i] { Q_EMIT q->digitClicked(i); });
    }
}

void TQuorvelPrivate::ClickIndicators(QPoint position)
{
    for (int j = 0; j < indicators->Count(); ++j) {
        const TLEDIndicator *indicator = indicators->Items(j);
        const TLEDIndicatorCell *cell = q->IndicatorCell(indicator->Placement());
        if (!cell->HasSlots())
            continue;
        const TRect slot = cell->IndicatorBounds(indicator->Position());
        // Slot edges are not part of the slot.
        if (slot.Left < position.x() && position.x() < slot.Right && slot.Top < position.y()
            && position.y() < slot.Bottom) {
            if (onIndicatorClick)
                handlerErrors.Call("OnIndicatorClick", [this, j] { onIndicatorClick(q, j); });
            handlerErrors.Call("a slot of indicatorClicked", [this, j] { Q_EMIT q->indicatorClicked(j); });
        }
    }
}

void TQuorvel::SetBlinkSingle(bool value)
{
    m_d->Notifying([&] {
        if (value == m_d->blinkSingle)
            return;
        m_d->blinkSingle = value;
        m_d->blinkPhase = true;
        if (value)
            m_d->blinkTimer->start();
        else
            m_d->blinkTimer->stop();
        Invalidate();
    });
}

void TQuorvel::SetBlinkDigit(int value) { m_d->StoreAndRepaint(m_d->blinkDigit, InRange<quint8>("BlinkDigit", value)); }

void TQuorvel::BlinkTimerTick()
{
    if (!m_d->blinkSingle) {
        m_d->blinkTimer->stop();
        return;
    }
    m_d->blinkPhase = !m_d->blinkPhase;
    m_d->InvalidateContent();
}

// ---- Size hints ------------------------------------------------------------

QSize TQuorvel::minimumSizeHint() const
{
    if (!m_d->autoLayout)
        return QSize(1, 1);
    // Grow a one-pixel control the way the layout would until the digits
    // reach their least segment lengths.
    TGeometryInput input = m_d->LayoutInput();
    input.Width = 1;
    input.Height = 1;
    TGeometryState state = m_d->geometry;
    for (int step = 0; step < MaxGrowthSteps; ++step) {
        const TBuildResult result = BuildGeometry(input, state);
        if (result.Outcome != TBuildResult::GrowWidth && result.Outcome != TBuildResult::GrowHeight)
            break;
        input.Width = result.NewWidth;
        input.Height = result.NewHeight;
    }
    return QSize(input.Width, input.Height);
}

QSize TQuorvel::sizeHint() const { return QSize(DefaultWidth, DefaultHeight).expandedTo(minimumSizeHint()); }

} // namespace Quorvel
