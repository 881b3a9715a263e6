// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelEngine.h"

#include "QuorvelHelpers.h"
#include "QuorvelPainter.h"
#include "QuorvelText.h"
#include "GlowHalo.h"
#include "ReduceBitmap.h"

#include <Quorvel/QuorvelErrors.h>

#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <QTimer>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Quorvel {

namespace {

constexpr int BlinkIntervalMs = 1000;
// A scrolling text holds its first and its last cells' worth for this many
// intervals, so that either end can be read.
constexpr int ScrollPauseSteps = 4;
// Characters are Latin-1 codes.
constexpr int MaxCharCode = 255;
// A double at or above 2^63 has no 64-bit integer truncation.
constexpr double TwoPow63 = 9223372036854775808.0;
// A control too large for MaxPicturePixels even at factor 1 is drawn in a
// top-left square of this side, or in a strip as long as fits where the
// control is thinner than the square.
constexpr qint64 ClippedPictureSide = 4096;
// Builds that grow the control converge long before this; the bound only
// guards against a geometry that could never be satisfied.
constexpr int MaxGrowthSteps = 100000;
// A colon that goes dark is read for this long more, so that a blinking
// colon, as a clock's, leaves the text as it is: longer than a clock's dark
// second, which a timer running late stretches.
constexpr qint64 ColonHoldMs = 1500;

// A minus in digit: the middle bar, on the wider kinds both its halves.
void ShowMinus(TQuorvelDigit &digit, TDigitKind kind)
{
    digit.SetBlank(true);
    digit.SetMinus(true);
    if (kind != dk7Segment)
        digit.SetSegmentOn(segG2, true);
}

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

// Builds the geometry of input into state; while a build finds the digits
// too small, grow(wanted size, input) takes the size it asks for into input
// and says whether it did, and the build runs again.
template <typename Grow> void BuildGrowing(TGeometryInput input, TGeometryState &state, Grow &&grow)
{
    for (int step = 0; step < MaxGrowthSteps; ++step) {
        const TBuildResult result = BuildGeometry(input, state);
        if (result.Outcome != TBuildResult::GrowWidth && result.Outcome != TBuildResult::GrowHeight)
            return;
        if (!grow(QSize(result.NewWidth, result.NewHeight), input))
            return;
    }
}

// Whether a paint handler may have left styles on the canvas that a pass
// would draw with; the control's own elements set colours only.
bool HasOwnStyles(const TCanvasState &state)
{
    static const TCanvasState own;
    return state.Brush.style() == own.Brush.style() && state.Pen.style() == own.Pen.style()
        && state.Pen.widthF() == own.Pen.widthF() && state.Mode == own.Mode;
}

// A length in control pixels as whole device pixels, as the drawing rounds it.
qint64 DevicePixels(qint64 length, qreal ratio) { return std::llround(double(length) * ratio); }

// Device to control pixels, outwards, and a pixel more for the face's own
// rounding at fractional ratios.
QRect ControlArea(const QRect &device, qreal ratio)
{
    const QRectF control(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio);
    return control.toAlignedRect().adjusted(-1, -1, 1, 1);
}

} // namespace

TQuorvelEngine::TQuorvelEngine(TQuorvelFace &shownBy, QObject *ownedBy)
    : face(shownBy)
    , owner(ownedBy)
{
    digits = std::make_unique<TQuorvelDigits>(this);
    for (int i = 0; i < digitCount; ++i)
        digits->Add();
    blinkTimer = new QTimer(owner);
    blinkTimer->setInterval(BlinkIntervalMs);
    QObject::connect(blinkTimer, &QTimer::timeout, owner, [this] { BlinkTimerTick(); });
    scrollTimer = new QTimer(owner);
    QObject::connect(scrollTimer, &QTimer::timeout, owner, [this] { ScrollTimerTick(); });
    textClock.start();
    leftCell = std::make_unique<TLEDIndicatorCell>();
    topCell = std::make_unique<TLEDIndicatorCell>();
    rightCell = std::make_unique<TLEDIndicatorCell>();
    bottomCell = std::make_unique<TLEDIndicatorCell>();
    indicators = std::make_unique<TLEDIndicators>(this);
    toldHints = HintInput();
}

TQuorvelEngine::~TQuorvelEngine() = default;

// ---- Writes and their reports ----------------------------------------------

template <typename Write> void TQuorvelEngine::Notifying(Write &&write)
{
    if (writeDepth == 0)
        computedBefore = ComputedSizes();
    ++writeDepth;
    try {
        write();
    } catch (...) {
        if (--writeDepth == 0) {
            changed.reset();
            overflowed = false;
            layoutTouched = false;
        }
        throw;
    }
    if (--writeDepth == 0)
        Finish();
}

std::array<int, 4> TQuorvelEngine::ComputedSizes() const
{
    return { VertSegLength(), HorzSegLength(), geometry.DigitWidth, geometry.DigitHeight };
}

void TQuorvelEngine::Finish()
{
    // The lengths follow the layout, the shape and the segment width, and
    // the digit sizes the layout; whatever moved them reports them.
    const std::array<int, 4> computed = ComputedSizes();
    const TProperty computedProperties[]
        = { TProperty::VertSegLength, TProperty::HorzSegLength, TProperty::DigitWidth, TProperty::DigitHeight };
    for (size_t k = 0; k < computed.size(); ++k)
        if (computed[k] != computedBefore[k])
            Changed(computedProperties[k]);
    if (layoutTouched) {
        layoutTouched = false;
        const TGeometryInput hints = HintInput();
        if (hints != toldHints) {
            toldHints = hints;
            face.HintsChanged();
        }
    }
    if (changed.any()) {
        // Taken first: a slot may write the display again.
        const std::bitset<PropertyCount> properties = changed;
        changed.reset();
        for (int property = 0; property < PropertyCount; ++property)
            if (properties.test(size_t(property)))
                face.PropertyChanged(TProperty(property));
    }
    if (overflowed) {
        overflowed = false;
        face.Overflowed();
    }
    UpdateText();
}

template <typename T> void TQuorvelEngine::StoreAndRepaint(T &field, T value, TProperty property)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        Changed(property);
        Invalidate();
    });
}

template <typename T> void TQuorvelEngine::StoreAndLayout(T &field, T value, TProperty property)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        Changed(property);
        UpdateLayout();
        Invalidate();
    });
}

template <typename T> void TQuorvelEngine::StoreAndPlace(T &field, T value, TProperty property)
{
    Notifying([&] {
        if (IsIgnoredWrite(field, value))
            return;
        field = value;
        Changed(property);
        PlaceIndicatorCells();
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::StoreColor(TColor &field, TColor value, TProperty property)
{
    if (value == clNone)
        throw ERangeError(std::string(Describe(property).Name) + ": an invalid colour cannot be shown");
    StoreAndRepaint(field, value, property);
}

void TQuorvelEngine::RepaintAll()
{
    // Asked once until the next pass: the face merges requests anyway, and
    // asking is dearer than knowing.
    if (wholeRequested)
        return;
    wholeRequested = true;
    face.Repaint();
}

void TQuorvelEngine::RepaintArea(const QRect &deviceArea)
{
    // In the device pixels of the last pass: every pass at another ratio is
    // a whole one, which forgets the requests.
    if (wholeRequested || requestedArea.contains(deviceArea))
        return;
    requestedArea |= deviceArea;
    face.Repaint(ControlArea(deviceArea, shown.Ratio));
}

void TQuorvelEngine::Invalidate()
{
    ++counts.Repaints;
    shownCurrent = false;
    RepaintAll();
    // Digit and indicator edits repaint without passing a property writer.
    if (writeDepth == 0)
        UpdateText();
}

void TQuorvelEngine::InvalidateContent()
{
    ++counts.Repaints;
    // A pass that will redraw everything shows everything.
    const bool partial = shownCurrent && DrawsOwnWay()
        && EachChangedArea(shown, *this, [this](const QRect &area) { RepaintArea(area); });
    if (!partial)
        RepaintAll();
    if (writeDepth == 0)
        UpdateText();
}

bool TQuorvelEngine::DrawsOwnWay() const
{
    // A paint handler may draw anything anywhere and expects every call.
    return !segmentPainter && !indicatorPainter && HasOwnStyles(canvasState);
}

std::optional<QRegion> TQuorvelEngine::Damage(qreal ratio, int scale, const TShownContent &now) const
{
    if (!shownCurrent || !DrawsOwnWay() || shown.Ratio != ratio || shown.Scale != scale)
        return std::nullopt;
    return ChangedAreas(shown, now);
}

// ---- Text --------------------------------------------------------------------

QString TQuorvelEngine::ShownText() const { return Quorvel::ShownText(*this); }
QString TQuorvelEngine::AccessibleName() const { return Quorvel::AccessibleName(*this); }

void TQuorvelEngine::FollowText()
{
    textFollowed = true;
    NoteDarkColons();
    toldText = AccessibleName();
}

bool TQuorvelEngine::ColonRead(int digit) const
{
    if (digits->Items(digit)->Colon())
        return true;
    const qint64 darkAt = colonDarkAt[size_t(digit)];
    return darkAt != 0 && textClock.elapsed() + 1 - darkAt < ColonHoldMs;
}

void TQuorvelEngine::NoteDarkColons()
{
    // The clock counts from 1, so that 0 stays "not gone dark".
    const qint64 now = textClock.elapsed() + 1;
    for (int i = 0; i < digits->Count(); ++i) {
        const size_t index = size_t(i);
        if (digits->Items(i)->Colon()) {
            colonSeenLit[index] = true;
            colonDarkAt[index] = 0;
        } else if (colonSeenLit[index]) {
            colonSeenLit[index] = false;
            colonDarkAt[index] = now;
        }
    }
}

void TQuorvelEngine::ExpireColonsLater()
{
    qint64 first = 0;
    for (int i = 0; i < digits->Count(); ++i)
        if (!digits->Items(i)->Colon() && ColonRead(i))
            first = first == 0 ? colonDarkAt[size_t(i)] : qMin(first, colonDarkAt[size_t(i)]);
    if (first == 0 || colonExpiryPending)
        return;
    colonExpiryPending = true;
    const int wait = int(qMax<qint64>(0, first + ColonHoldMs - (textClock.elapsed() + 1)));
    // Precise, so that the announcement comes as the name drops the colon.
    QTimer::singleShot(wait, Qt::PreciseTimer, owner, [this] {
        colonExpiryPending = false;
        AnnounceText();
    });
}

void TQuorvelEngine::UpdateText()
{
    // Nobody follows the text yet, so nobody hears of its changes.
    if (textUpdatePending || !(textFollowed || face.ReadsText()))
        return;
    // A value written digit by digit, or by several writes in one handler, is
    // told once, when control returns to the event loop.
    textUpdatePending = true;
    QMetaObject::invokeMethod(
        owner, [this] { AnnounceText(); }, Qt::QueuedConnection);
}

void TQuorvelEngine::AnnounceText()
{
    textUpdatePending = false;
    NoteDarkColons();
    ExpireColonsLater();
    const QString text = AccessibleName();
    if (text == toldText)
        return;
    toldText = text;
    face.TextChanged(text);
}

// ---- Simple writers ----------------------------------------------------------

void TQuorvelEngine::SetBrightColor(TColor value) { StoreColor(brightColor, value, TProperty::BrightColor); }
void TQuorvelEngine::SetDimColor(TColor value) { StoreColor(dimColor, value, TProperty::DimColor); }
void TQuorvelEngine::SetBackColor(TColor value) { StoreColor(backColor, value, TProperty::BackColor); }
void TQuorvelEngine::SetBevelLightColor(TColor value)
{
    StoreColor(bevelLightColor, value, TProperty::BevelLightColor);
}
void TQuorvelEngine::SetBevelShadowColor(TColor value)
{
    StoreColor(bevelShadowColor, value, TProperty::BevelShadowColor);
}
void TQuorvelEngine::SetBevelColor(TColor value) { StoreColor(bevelColor, value, TProperty::BevelColor); }
void TQuorvelEngine::SetBorderColor(TColor value) { StoreColor(borderColor, value, TProperty::BorderColor); }

void TQuorvelEngine::SetSpacing(int value)
{
    StoreAndLayout(spacing, quint8(CheckedInRange(TProperty::Spacing, value)), TProperty::Spacing);
}
void TQuorvelEngine::SetGap(int value)
{
    StoreAndLayout(gap, quint8(CheckedInRange(TProperty::Gap, value)), TProperty::Gap);
}
void TQuorvelEngine::SetSegWidth(int value)
{
    StoreAndLayout(segWidth, quint8(CheckedInRange(TProperty::SegWidth, value)), TProperty::SegWidth);
}
void TQuorvelEngine::SetShowColon(bool value) { StoreAndLayout(showColon, value, TProperty::ShowColon); }
void TQuorvelEngine::SetDecimalShape(TDotShape value) { StoreAndRepaint(decimalShape, value, TProperty::DecimalShape); }
void TQuorvelEngine::SetColonShape(TDotShape value) { StoreAndRepaint(colonShape, value, TProperty::ColonShape); }
void TQuorvelEngine::SetTopMargin(int value) { StoreAndPlace(topMargin, value, TProperty::TopMargin); }
void TQuorvelEngine::SetLeftMargin(int value) { StoreAndPlace(leftMargin, value, TProperty::LeftMargin); }
void TQuorvelEngine::SetBottomMargin(int value) { StoreAndPlace(bottomMargin, value, TProperty::BottomMargin); }
void TQuorvelEngine::SetRightMargin(int value) { StoreAndPlace(rightMargin, value, TProperty::RightMargin); }
// A style change moves the digits at the next paint through the insets; sizes
// and click rectangles follow at the next layout.
void TQuorvelEngine::SetBevelInnerStyle(TBevelCut value)
{
    StoreAndRepaint(bevelInnerStyle, value, TProperty::BevelInnerStyle);
}
void TQuorvelEngine::SetBevelOuterStyle(TBevelCut value)
{
    StoreAndRepaint(bevelOuterStyle, value, TProperty::BevelOuterStyle);
}
void TQuorvelEngine::SetBevelInnerWidth(int value)
{
    StoreAndPlace(bevelInnerWidth, value, TProperty::BevelInnerWidth);
}
void TQuorvelEngine::SetBevelOuterWidth(int value)
{
    StoreAndPlace(bevelOuterWidth, value, TProperty::BevelOuterWidth);
}
void TQuorvelEngine::SetBorderWidth(int value) { StoreAndPlace(borderWidth, value, TProperty::BorderWidth); }
void TQuorvelEngine::SetGlowRadius(int value)
{
    StoreAndRepaint(glowRadius, quint8(CheckedInRange(TProperty::GlowRadius, value)), TProperty::GlowRadius);
}

void TQuorvelEngine::SetGlowStrength(int value)
{
    StoreAndRepaint(glowStrength, quint8(CheckedInRange(TProperty::GlowStrength, value)), TProperty::GlowStrength);
}

void TQuorvelEngine::SetBlinkDigit(int value)
{
    StoreAndRepaint(blinkDigit, quint8(CheckedInRange(TProperty::BlinkDigit, value)), TProperty::BlinkDigit);
}

void TQuorvelEngine::SetLeadingZeroBlank(bool value)
{
    // Stores only: the next value write blanks.
    Notifying([&] {
        if (value == leadingZeroBlank)
            return;
        leadingZeroBlank = value;
        Changed(TProperty::LeadingZeroBlank);
    });
}

// ---- Segment lengths and shape -----------------------------------------------

int TQuorvelEngine::VertSegLength() const { return VertSegLengthFromStored(segShape, geometry.VertLength, segWidth); }

int TQuorvelEngine::HorzSegLength() const { return HorzSegLengthFromStored(segShape, geometry.HorzLength, segWidth); }

void TQuorvelEngine::SetVertSegLength(int value)
{
    Notifying([&] {
        if (autoLayout)
            return;
        geometry.VertLength = StoredVertLength(segShape, value, segWidth);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetHorzSegLength(int value)
{
    Notifying([&] {
        if (autoLayout)
            return;
        geometry.HorzLength = StoredHorzLength(segShape, value, segWidth);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetSegShape(TSegmentShape value)
{
    Notifying([&] {
        if (IsIgnoredWrite(segShape, value))
            return;
        if (!autoLayout)
            ConvertStoredLengths(segShape, value, segWidth, geometry.HorzLength, geometry.VertLength);
        segShape = value;
        Changed(TProperty::SegShape);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetSlant(int value)
{
    Notifying([&] {
        // Compared unfolded: writing 100 while 80 is stored lays out again.
        if (value == slant)
            return;
        const int folded = FoldSlant(value);
        if (folded != slant)
            Changed(TProperty::Slant);
        slant = folded;
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetDigitCount(int value)
{
    Notifying([&] {
        if (value == digitCount || !InRange(TProperty::DigitCount, value))
            return;
        while (digits->Count() < value)
            digits->Add();
        while (digits->Count() > value) {
            digits->Delete(digits->Count() - 1);
            colonDarkAt[size_t(digits->Count())] = 0;
            colonSeenLit[size_t(digits->Count())] = false;
        }
        digitCount = quint8(value);
        Changed(TProperty::DigitCount);
        // A scrolling text starts again over the new digits, or stops when
        // it fits them.
        if (lastWriter == TValueWriter::String && scrollInterval > 0) {
            RestartScroll();
            ShowTextWindow();
        }
        // DecimalAt counts from the right end, so the point keeps the same
        // number of digits to its right.
        if (showDecimal)
            SetDecimalAt(decimalAt);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetAutoLayout(bool value)
{
    Notifying([&] {
        if (value == autoLayout)
            return;
        autoLayout = value;
        Changed(TProperty::AutoLayout);
        if (!value)
            return;
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetPolarityDisplay(TPolarityDisplay value)
{
    Notifying([&] {
        if (IsIgnoredWrite(polarityDisplay, value))
            return;
        polarityDisplay = value;
        Changed(TProperty::PolarityDisplay);
        if (value == pdJustified)
            SetLeadingZeroBlank(true);
        UpdateLayout();
        Invalidate();
    });
}

// ---- Values ------------------------------------------------------------------

void TQuorvelEngine::SetDecimalAt(int value)
{
    const qint8 stored = qint8(CheckedInRange(TProperty::DecimalAt, value));
    Notifying([&] {
        if (stored != decimalAt)
            Changed(TProperty::DecimalAt);
        decimalAt = stored;
        PlaceDecimalPoint();
    });
}

void TQuorvelEngine::PlaceDecimalPoint()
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

void TQuorvelEngine::SetShowDecimal(bool value)
{
    Notifying([&] {
        if (value != showDecimal)
            Changed(TProperty::ShowDecimal);
        showDecimal = value;
        if (value)
            SetDecimalAt(decimalAt);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::SetAsInteger(qint64 value)
{
    Notifying([&] {
        if (value == std::numeric_limits<qint64>::min())
            throw EIntOverflow(
                "Integer overflow: the magnitude of " + std::to_string(value) + " does not fit a 64-bit integer");
        if (value != asInteger)
            Changed(TProperty::AsInteger);
        asInteger = value;
        lastWriter = TValueWriter::Integer;
        scrollTimer->stop();
        ShowInteger(value, radix);
    });
}

void TQuorvelEngine::ShowInteger(qint64 value, TRadix base, bool wrapped)
{
    negative = value < 0;
    quint64 magnitude = negative ? quint64(-value) : quint64(value);

    digits->DisableNotify();
    // Spread with the base as a constant, which the compiler divides by
    // without a division instruction.
    const auto spread = [&](auto divisor) {
        for (int i = digitCount - 1; i >= 0; --i) {
            digits->Items(i)->ShowFigure(quint8(magnitude % divisor));
            magnitude /= divisor;
        }
    };
    switch (base) {
    case rxHexadecimal:
        spread(std::integral_constant<quint64, 16>());
        break;
    case rxOctal:
        spread(std::integral_constant<quint64, 8>());
        break;
    case rxBinary:
        spread(std::integral_constant<quint64, 2>());
        break;
    default:
        spread(std::integral_constant<quint64, 10>());
        break;
    }
    // Figures left over did not fit; a sign in digit 0 hides its figure.
    const bool leftOver = magnitude != 0;
    const bool firstFigure = digits->Items(0)->AsInteger() != 0;
    if (leadingZeroBlank) {
        // The rightmost digit, and the digit with the point and everything
        // right of it, are never blanked.
        int blanked = 0;
        for (int i = 0; i < digitCount - 1; ++i) {
            if (showDecimal && i >= digitCount - 1 - decimalAt)
                break;
            TQuorvelDigit *digit = digits->Items(i);
            if (digit->AsInteger() != 0)
                break;
            digit->SetBlank(true);
            ++blanked;
        }
        if (polarityDisplay == pdJustified && negative)
            ShowMinus(*digits->Items(blanked > 0 ? blanked - 1 : 0), digitKind);
    }
    if (negative && polarityDisplay == pdNegative)
        ShowMinus(*digits->Items(0), digitKind);
    InvalidateContent();
    digits->EnableNotify();

    const bool signInDigit
        = negative && (polarityDisplay == pdNegative || (polarityDisplay == pdJustified && leadingZeroBlank));
    SetOverflow(wrapped || leftOver || (firstFigure && (signInDigit || polarityDisplay == pdPolarity)));
}

void TQuorvelEngine::SetOverflow(bool lost)
{
    if (lost != overflow)
        Changed(TProperty::Overflow);
    overflow = lost;
    overflowed = overflowed || lost;
}

void TQuorvelEngine::ShowScaledValue(double scaled, bool negativeValue, bool wrapped)
{
    const qint64 truncated = TruncToInt64(scaled, scaled);
    lastWriter = TValueWriter::Number;
    scrollTimer->stop();
    ShowInteger(negativeValue ? -truncated : truncated, rxDecimal, wrapped);
}

void TQuorvelEngine::StoreFloat(double value)
{
    // A NaN never equals itself, and is refused before it gets here.
    if (value != asFloat || std::signbit(value) != std::signbit(asFloat)) {
        Changed(TProperty::AsFloat);
        Changed(TProperty::AsFixed);
    }
    asFloat = value;
}

void TQuorvelEngine::SetAsFloat(double value)
{
    Notifying([&] {
        // Every check comes before the first change, so that a value that
        // cannot be shown leaves the display exactly as it was.
        int n = digitCount;
        if (value < 0 && polarityDisplay != pdNone)
            --n;
        if (value >= 0 && polarityDisplay == pdPolarity)
            --n;
        double e = std::fabs(value);
        // Figures are lost only when the number has more than n before its
        // point; 9999.5 on four digits takes the step below and keeps them.
        const bool lost = !(e < PowerOfTen(n));
        if (!(e <= PowerOfTen(n) - 1)) {
            // Keep the lowest n integer digits and the fraction.
            const double quotient = e / PowerOfTen(n);
            e = PowerOfTen(n) * (quotient - double(TruncToInt64(quotient, value)));
        }
        const int integerDigits = e > 1 ? int(std::trunc(std::log10(e))) + 1 : 1;
        const int decimals = n - integerDigits;
        const double scaled = PowerOfTen(decimals) * e;
        TruncToInt64(scaled, value);

        StoreFloat(value);
        SetDecimalAt(decimals);
        SetShowDecimal(true);
        ShowScaledValue(scaled, value < 0, lost);
    });
}

void TQuorvelEngine::SetAsFixed(double value)
{
    Notifying([&] {
        const int decimals = decimalAt < 0 ? 0 : decimalAt;
        const double scaled = PowerOfTen(decimals) * std::fabs(value);
        TruncToInt64(scaled, value);

        StoreFloat(value);
        if (decimalAt < 0)
            SetDecimalAt(0);
        SetShowDecimal(true);
        ShowScaledValue(scaled, value < 0, false);
    });
}

void TQuorvelEngine::SetAsString(const QString &value)
{
    Notifying([&] {
        QString padded = value;
        if (padded.size() < digitCount)
            padded.prepend(QString(digitCount - padded.size(), QLatin1Char(' ')));
        if (padded != asString)
            Changed(TProperty::AsString);
        asString = padded;
        lastWriter = TValueWriter::String;
        RestartScroll();
        ShowTextWindow();
        SetOverflow(asString.size() > digitCount && !Scrolls());
    });
}

void TQuorvelEngine::ShowTextWindow()
{
    const QByteArray characters = asString.toLatin1();
    // One repaint for the whole text, as the other value writers make;
    // the digits' Notify flags stay as they are.
    digits->BeginUpdate();
    for (int i = 0; i < digitCount; ++i) {
        const qsizetype at = scrollOffset + i;
        digits->Items(i)->SetAsChar(at < characters.size() ? characters.at(at) : ' ');
    }
    digits->EndUpdate();
    InvalidateContent();
}

// ---- Scrolling ---------------------------------------------------------------

bool TQuorvelEngine::Scrolls() const
{
    return lastWriter == TValueWriter::String && scrollInterval > 0 && asString.size() > digitCount;
}

void TQuorvelEngine::RestartScroll()
{
    scrollOffset = 0;
    scrollPause = ScrollPauseSteps;
    if (Scrolls())
        scrollTimer->start(scrollInterval);
    else
        scrollTimer->stop();
}

void TQuorvelEngine::ScrollTimerTick()
{
    if (!Scrolls()) {
        scrollTimer->stop();
        return;
    }
    if (scrollPause > 0) {
        --scrollPause;
        return;
    }
    // After the pause at the end the text starts over.
    const int last = int(asString.size()) - digitCount;
    if (scrollOffset >= last) {
        scrollOffset = 0;
        scrollPause = ScrollPauseSteps;
    } else if (++scrollOffset == last) {
        scrollPause = ScrollPauseSteps;
    }
    Notifying([&] { ShowTextWindow(); });
}

void TQuorvelEngine::SetScrollInterval(int value)
{
    CheckedInRange(TProperty::ScrollInterval, value);
    Notifying([&] {
        if (value == scrollInterval)
            return;
        scrollInterval = value;
        Changed(TProperty::ScrollInterval);
        if (lastWriter != TValueWriter::String)
            return;
        RestartScroll();
        ShowTextWindow();
        SetOverflow(asString.size() > digitCount && !Scrolls());
    });
}

// ---- Digit kind and radix ----------------------------------------------------

void TQuorvelEngine::SetDigitKind(TDigitKind value)
{
    Notifying([&] {
        if (IsIgnoredWrite(digitKind, value))
            return;
        const TCharMap oldChars = charMap;
        const TFigureMap oldFigures = digitMap;
        digitKind = value;
        charMap = CharMapWithCustom(value);
        digitMap = FigureMapOf(value);
        TranslateDigits(oldChars, oldFigures);
        Changed(TProperty::DigitKind);
        UpdateLayout();
        Invalidate();
    });
}

void TQuorvelEngine::TranslateDigits(const TCharMap &oldChars, const TFigureMap &oldFigures)
{
    const auto segments = [](TCharRow row) {
        row[segDecimal] = false;
        row[segColon] = false;
        return row;
    };
    for (int i = 0; i < digits->Count(); ++i) {
        TQuorvelDigit &digit = *digits->Items(i);
        const TCharRow lit = segments(digit.SegmentFlags);
        const bool decimal = digit.Decimal();
        const bool colon = digit.Colon();
        if (digit.m_charShown && lit == segments(oldChars[static_cast<unsigned char>(digit.AsChar())])) {
            digit.ShowChar(digit.AsChar());
        } else if (digit.AsInteger() < oldFigures.size() && lit == oldFigures[digit.AsInteger()]) {
            digit.ShowFigure(digit.AsInteger());
        } else {
            // Segments written one by one: the character they read as, if
            // any, else the flags the new kind has.
            const QChar read = ReadSegments(lit, oldChars);
            const int count = FlagCountOf(digitKind);
            TCharRow row = read.isNull() ? lit : charMap[static_cast<unsigned char>(read.toLatin1())];
            for (int flag = count; flag < MaxFlagCount; ++flag)
                row[size_t(flag)] = false;
            digit.SegmentFlags = row;
        }
        digit.SegmentFlags[segDecimal] = decimal;
        digit.SegmentFlags[segColon] = colon;
    }
}

// ---- Colours of single digits ------------------------------------------------

void TQuorvelEngine::SetDigitColors(int index, const TDigitColors &colors)
{
    TDigitColors &kept = digitColors.at(size_t(index));
    if (kept == colors)
        return;
    kept = colors;
    InvalidateContent();
}

TColor TQuorvelEngine::DigitBrightColor(int index) const
{
    const TColor own = digitColors[size_t(index)].Bright;
    return own == clNone ? brightColor : own;
}

TColor TQuorvelEngine::DigitDimColor(int index) const
{
    const TColor own = digitColors[size_t(index)].Dim;
    return own == clNone ? dimColor : own;
}

int TQuorvelEngine::DigitIndex(const TQuorvelDigit &digit) const
{
    for (int index = 0; index < digits->Count(); ++index)
        if (digits->Items(index) == &digit)
            return index;
    throw EListError("the digit belongs to no display");
}

// ---- Characters --------------------------------------------------------------

void TQuorvelEngine::CheckCharSegments(TDigitKind kind, int code, quint32 segments)
{
    if (code < 0 || code > MaxCharCode)
        throw ERangeError(QStringLiteral("CharSegments: code %1 is out of range 0 to %2")
                              .arg(code)
                              .arg(MaxCharCode)
                              .toStdString());
    const int count = FlagCountOf(kind);
    if (segments >> count)
        throw ERangeError(QStringLiteral("CharSegments: segment flag %1 is out of range 0 to %2 for this DigitKind")
                              .arg(std::bit_width(segments) - 1)
                              .arg(count - 1)
                              .toStdString());
}

quint32 TQuorvelEngine::CharSegments(int code) const
{
    CheckCharSegments(digitKind, code, 0);
    return SegmentBits(charMap[size_t(code)]);
}

void TQuorvelEngine::SetCharSegments(int code, quint32 segments)
{
    CheckCharSegments(digitKind, code, segments);
    const TCharRow row = SegmentRow(segments);
    if (charMap[size_t(code)] == row)
        return;
    QMap<int, quint32> &custom = customChars[digitKind];
    if (row == CharMapOf(digitKind)[size_t(code)])
        custom.remove(code);
    else
        custom.insert(code, segments);
    charMap[size_t(code)] = row;
    ReshowChars();
}

void TQuorvelEngine::ResetCharSegments()
{
    if (customChars[digitKind].isEmpty())
        return;
    customChars[digitKind].clear();
    charMap = CharMapOf(digitKind);
    ReshowChars();
}

void TQuorvelEngine::SetCustomChars(const TCustomChars &chars)
{
    for (int kind = 0; kind < DigitKindCount; ++kind)
        for (auto it = chars[size_t(kind)].begin(); it != chars[size_t(kind)].end(); ++it)
            CheckCharSegments(TDigitKind(kind), it.key(), it.value());
    customChars = chars;
    charMap = CharMapWithCustom(digitKind);
    ReshowChars();
}

TCharMap TQuorvelEngine::CharMapWithCustom(TDigitKind kind) const
{
    TCharMap map = CharMapOf(kind);
    const QMap<int, quint32> &custom = customChars[kind];
    for (auto it = custom.begin(); it != custom.end(); ++it)
        map[size_t(it.key())] = SegmentRow(it.value());
    return map;
}

void TQuorvelEngine::ReshowChars()
{
    for (int i = 0; i < digits->Count(); ++i) {
        TQuorvelDigit &digit = *digits->Items(i);
        if (digit.m_charShown)
            digit.ShowChar(digit.AsChar());
    }
    InvalidateContent();
}

void TQuorvelEngine::SetRadix(TRadix value)
{
    Notifying([&] {
        if (IsIgnoredWrite(radix, value))
            return;
        radix = value;
        Changed(TProperty::Radix);
        if (lastWriter == TValueWriter::Integer)
            ShowInteger(asInteger, radix);
    });
}

// ---- Frame and layout --------------------------------------------------------

int TQuorvelEngine::Width() const { return face.Size().width(); }
int TQuorvelEngine::Height() const { return face.Size().height(); }
QPalette TQuorvelEngine::Palette() const { return face.Palette(); }
bool TQuorvelEngine::Enabled() const { return face.Enabled(); }

int TQuorvelEngine::FrameWidth() const
{
    const qint64 outer = bevelOuterStyle != bvNone ? bevelOuterWidth : 0;
    const qint64 inner = bevelInnerStyle != bvNone ? bevelInnerWidth : 0;
    return SaturateToInt(outer + borderWidth + inner);
}

int TQuorvelEngine::LeftInset() const { return SaturateToInt(qint64(FrameWidth()) + leftMargin); }
int TQuorvelEngine::TopInset() const { return SaturateToInt(qint64(FrameWidth()) + topMargin); }
int TQuorvelEngine::RightInset() const { return SaturateToInt(qint64(FrameWidth()) + rightMargin); }
int TQuorvelEngine::BottomInset() const { return SaturateToInt(qint64(FrameWidth()) + bottomMargin); }

TGeometryInput TQuorvelEngine::LayoutInput() const
{
    const QSize size = face.Size();
    TGeometryInput input;
    input.Width = size.width();
    input.Height = size.height();
    input.LeftInset = LeftInset();
    input.TopInset = TopInset();
    input.RightInset = RightInset();
    input.BottomInset = BottomInset();
    input.DigitCount = digitCount;
    input.SegWidth = segWidth;
    input.Gap = gap;
    input.Spacing = spacing;
    input.ShowDecimal = showDecimal;
    input.ShowColon = showColon;
    input.Shape = segShape;
    input.Kind = digitKind;
    input.Slant = slant;
    input.AutoLayout = autoLayout;
    return input;
}

TGeometryInput TQuorvelEngine::HintInput() const
{
    TGeometryInput input = LayoutInput();
    input.Width = 0;
    input.Height = 0;
    return input;
}

void TQuorvelEngine::UpdateLayout()
{
    ++layoutCount;
    layoutTouched = true;
    {
        // A build that finds the control too small asks it to grow; the
        // builds are repeated here rather than from each resize, and stop
        // when the face cannot take the size asked for.
        const QScopedValueRollback<bool> laying(inLayout, true);
        const QSize before = face.Size();
        BuildGrowing(LayoutInput(), geometry, [this](const QSize &wanted, TGeometryInput &input) {
            const QSize previous = face.Size();
            if (face.Grow(wanted) == previous)
                return false;
            input = LayoutInput();
            return true;
        });
        if (face.Size() != before)
            PlaceIndicatorCells();
    }
    const int top = TopInset();
    const qint64 left = LeftInset();
    const qint64 pitch = qint64(spacing) + geometry.DigitWidth;
    for (int i = 0; i < digits->Count(); ++i) {
        TRect &cell = digits->Items(i)->DigitRect;
        cell.Top = top;
        cell.Left = SaturateToInt(left + i * pitch);
        cell.Bottom = SaturateToInt(qint64(top) + geometry.DigitHeight);
        cell.Right = SaturateToInt(qint64(cell.Left) + geometry.DigitWidth);
    }
}

void TQuorvelEngine::Resize()
{
    // The layout that follows a resize moves the computed segment lengths.
    Notifying([&] {
        PlaceIndicatorCells();
        if (autoLayout && !inLayout)
            UpdateLayout();
        Invalidate();
    });
}

// ---- Pictures ----------------------------------------------------------------

namespace {

// The most device pixels a piece of the picture holds on its way to the
// face's painter: 256 KiB, shared by the displays a thread paints.
constexpr qsizetype PiecePixels = 64 * 1024;
// The most a piece holds when the display glows (1 MiB).
constexpr qsizetype GlowPiecePixels = 4 * PiecePixels;

// A canvas of size for one piece, in memory the thread keeps for the next:
// pieces are drawn one after the other.
QImage PieceCanvas(QSize size)
{
    thread_local std::vector<QRgb> memory;
    const size_t pixels = size_t(size.width()) * size_t(size.height());
    if (memory.size() < pixels)
        memory.resize(std::max(pixels, size_t(PiecePixels)));
    return QImage(reinterpret_cast<uchar *>(memory.data()), size.width(), size.height(),
        qsizetype(size.width()) * qsizetype(sizeof(QRgb)), QImage::Format_RGB32);
}

// Beyond this many pixels (16 MiB) the reference pass's canvas memory is
// not kept.
constexpr qsizetype KeptCanvasPixels = 4 * 1024 * 1024;

// An RGB32 image of size, its pixels not cleared, over memory the thread
// keeps for the next pass: passes with paint handlers draw one after the
// other, and fresh memory would fault its pages in on every pass.
QImage ScratchImage(QSize size)
{
    thread_local TPictureStore store;
    QImage image;
    store.Resize(image, size);
    // The image holds the memory until it goes.
    if (store.Capacity() > KeptCanvasPixels)
        store = TPictureStore();
    return image;
}

// The pixels of image within rect, sharing its memory.
QImage ImageWindow(const QImage &image, const QRect &rect)
{
    const uchar *first = image.constScanLine(rect.top()) + qsizetype(rect.left()) * qsizetype(sizeof(QRgb));
    return QImage(first, rect.width(), rect.height(), image.bytesPerLine(), image.format());
}

// The device pixels that hold the control pixels of area.
QRegion DeviceRegion(const QRegion &area, qreal ratio)
{
    if (ratio == 1)
        return area;
    QRegion device;
    const QTransform scaling = QTransform::fromScale(ratio, ratio);
    for (const QRect &rect : area)
        device += scaling.mapRect(QRectF(rect)).toAlignedRect();
    return device;
}

// Copies the device pixels of source within rect to origin on painter, one
// for one, whatever ratio the painter draws at.
void DrawDevicePixels(QPainter &painter, const QImage &source, const QRect &rect, qreal ratio, QPoint origin)
{
    const QTransform transform = painter.worldTransform();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio), true);
    painter.drawImage(origin, source, rect);
    painter.setWorldTransform(transform);
}

void DrawDevicePixels(QPainter &painter, const QImage &source, const QRect &rect, qreal ratio)
{
    DrawDevicePixels(painter, source, rect, ratio, rect.topLeft());
}

} // namespace

qreal TQuorvelEngine::PictureRatio(qreal ratio)
{
    if (!(ratio > 0))
        return 1;
    return qMin(ratio, MaxPixelRatio);
}

int TQuorvelEngine::DrawScale(qreal ratio) const
{
    ratio = PictureRatio(ratio);
    // A written level of 0 draws at the control's own size.
    int scale = qMax(1, int(aaLevel));
    const qint64 pixels = DevicePixels(Width(), ratio) * DevicePixels(Height(), ratio);
    while (scale > 1 && scale * scale * pixels > MaxPicturePixels)
        --scale;
    return scale;
}

QSize TQuorvelEngine::DevicePictureSize(qreal ratio) const
{
    const qint64 width = DevicePixels(Width(), ratio);
    const qint64 height = DevicePixels(Height(), ratio);
    if (width * height <= MaxPicturePixels)
        return QSize(int(width), int(height));
    // The top-left part is what a window shows first.
    const qint64 pictureWidth = qMin<qint64>(width, qMax<qint64>(ClippedPictureSide, MaxPicturePixels / height));
    return QSize(int(pictureWidth), int(qMin(height, MaxPicturePixels / pictureWidth)));
}

QSize TQuorvelEngine::PictureSize(qreal ratio) const
{
    ratio = PictureRatio(ratio);
    const QSize size = face.Size();
    const QSize device = DevicePictureSize(ratio);
    if (device == QSize(int(DevicePixels(size.width(), ratio)), int(DevicePixels(size.height(), ratio))))
        return size;
    // Partly covered control pixels count as covered.
    return QSize(int(std::ceil(device.width() / ratio)), int(std::ceil(device.height() / ratio))).boundedTo(size);
}

void TQuorvelEngine::SetAALevel(int value)
{
    const quint8 level = quint8(CheckedInRange(TProperty::AALevel, value));
    Notifying([&] {
        // Compared before the cap: writing 9 while 5 is stored acts again.
        if (value == aaLevel)
            return;
        if (level != aaLevel)
            Changed(TProperty::AALevel);
        aaLevel = level;
        Invalidate();
    });
}

std::optional<QRegion> TQuorvelEngine::BeginPass(qreal ratio, int scale, bool partialAllowed)
{
    // What was asked before this pass is drawn by it; what is asked during
    // it, by a handler's write, is asked anew.
    wholeRequested = false;
    requestedArea = QRect();
    counts.TouchedBytes = 0;
    TShownContent now = CurrentContent(*this);
    std::optional<QRegion> damage = partialAllowed ? Damage(ratio, scale, now) : std::nullopt;
    if (damage) {
        TakeStates(shown, now);
        return damage;
    }
    // Current from here: a handler's write during the pass marks it stale
    // again.
    shownCurrent = true;
    shown = std::move(now);
    shown.Ratio = ratio;
    shown.Scale = scale;
    return std::nullopt;
}

void TQuorvelEngine::Paint(QPainter &painter, qreal ratio, const QRegion &area)
{
    const THandlerPass pass(handlerErrors, "paint");
    ratio = PictureRatio(ratio);
    ReleasePicture();
    const int scale = DrawScale(ratio);
    const QRect whole(QPoint(0, 0), DevicePictureSize(ratio));
    const QRegion device = DeviceRegion(area, ratio) & whole;
    const bool partial = BeginPass(ratio, scale, true).has_value();
    if (partial && !device.isEmpty()) {
        ++counts.PartialPasses;
        counts.LastDamage = device;
    }
    if (device.isEmpty()) {
        // Nothing of the picture asked for.
    } else if (DrawsOwnWay() && PrepareSmooth(*this, scale, ratio)) {
        if (!partial)
            RecordSmoothAreas(*this, scale, ratio);
        for (const QRect &rect : device)
            DrawSmoothPieces(painter, rect, scale, ratio);
    } else {
        const QImage drawn = DrawReference(whole.size(), scale, ratio, partial ? &device : nullptr, device);
        for (const QRect &rect : device)
            DrawReducedPieces(painter, drawn, rect, scale, ratio);
    }
    // Only a control larger than the picture's bound has area left over.
    const QRegion beyond = area.subtracted(QRect(QPoint(0, 0), PictureSize(ratio)));
    for (const QRect &rect : beyond)
        painter.fillRect(rect, ColorToQColor(backColor, face.Palette()));
}

void TQuorvelEngine::DrawSmoothPieces(QPainter &painter, const QRect &area, int scale, qreal ratio)
{
    // Each piece of a glowing display mixes the lit figures within reach of
    // its edges once more: larger pieces do so less often.
    const qsizetype pixels = GlowReach(glowRadius, glowStrength, ratio) > 0 ? GlowPiecePixels : PiecePixels;
    ForEachBand(area, pixels, [&](const QRect &band) {
        QImage piece = PieceCanvas(band.size());
        DrawSmooth(*this, piece, band.topLeft(), scale, ratio, band);
        DrawDevicePixels(painter, piece, QRect(QPoint(0, 0), band.size()), ratio, band.topLeft());
    });
}

const QImage &TQuorvelEngine::PaintPicture(qreal ratio)
{
    const THandlerPass pass(handlerErrors, "paint");
    ratio = PictureRatio(ratio);
    const QSize size = DevicePictureSize(ratio);
    if (picture.size() != size) {
        pictureStore.Resize(picture, size);
        pictureInStep = false;
    }
    if (picture.isNull())
        return picture;
    // Drawn in device pixels, whatever ratio the last picture had.
    picture.setDevicePixelRatio(1);
    const int scale = DrawScale(ratio);
    const std::optional<QRegion> damage = BeginPass(ratio, scale, pictureInStep);
    pictureInStep = true;
    if (!damage) {
        DrawPicture(scale, ratio, nullptr, picture.rect());
    } else if (!damage->isEmpty()) {
        DrawPicture(scale, ratio, &*damage, *damage);
        ++counts.PartialPasses;
        counts.LastDamage = *damage;
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void TQuorvelEngine::ReleasePicture()
{
    picture = QImage();
    pictureStore = TPictureStore();
    pictureInStep = false;
}

void TQuorvelEngine::DrawPicture(int scale, qreal ratio, const QRegion *damage, const QRegion &area)
{
    if (DrawsOwnWay() && PrepareSmooth(*this, scale, ratio)) {
        if (!damage)
            RecordSmoothAreas(*this, scale, ratio);
        DrawSmooth(*this, picture, QPoint(0, 0), scale, ratio, area);
        return;
    }
    if (scale == 1) {
        QPainter canvas(&picture);
        DrawControl(*this, canvas, scale, ratio, damage, &area);
        ++counts.ReferencePasses;
    } else {
        const QImage drawn = DrawReference(picture.size(), scale, ratio, damage, area);
        for (const QRect &rect : area)
            ReduceBitmap(drawn, picture, scale, rect);
    }
    DrawGlow(*this, picture, QPoint(0, 0), scale, ratio, area);
}

QImage TQuorvelEngine::DrawReference(QSize size, int scale, qreal ratio, const QRegion *damage, const QRegion &area)
{
    ++counts.ReferencePasses;
    // Each buffer pixel drawn and, above scale 1, read by the reduction,
    // which writes the picture's.
    const int passes = scale == 1 ? 1 : 2;
    const qint64 bytesPerPixel = qint64(sizeof(QRgb)) * (passes * scale * scale + (scale == 1 ? 0 : 1));
    for (const QRect &rect : area)
        counts.TouchedBytes += qint64(rect.width()) * rect.height() * bytesPerPixel;
    // Pixels outside area are never touched, so their memory is never
    // faulted in either.
    QImage drawn = ScratchImage(size * scale);
    {
        QPainter canvas(&drawn);
        DrawControl(*this, canvas, scale, ratio, damage, &area);
    }
    return drawn;
}

void TQuorvelEngine::DrawReducedPieces(QPainter &painter, const QImage &drawn, const QRect &area, int scale, qreal ratio)
{
    const bool glows = GlowReach(glowRadius, glowStrength, ratio) > 0;
    if (scale == 1 && !glows) {
        DrawDevicePixels(painter, drawn, area, ratio);
        return;
    }
    ForEachBand(area, PiecePixels, [&](const QRect &band) {
        QImage piece = PieceCanvas(band.size());
        ReduceBitmap(ImageWindow(drawn, QRect(band.topLeft() * scale, band.size() * scale)), piece, scale);
        if (glows)
            DrawGlow(*this, piece, band.topLeft(), scale, ratio, band);
        DrawDevicePixels(painter, piece, QRect(QPoint(0, 0), band.size()), ratio, band.topLeft());
    });
}

void TQuorvelEngine::SetSegmentPainter(TSegmentPainter painter)
{
    // A new handler repaints nothing by itself, but the next pass must
    // redraw everything: the picture may hold the old handler's drawing.
    segmentPainter = std::move(painter);
    shownCurrent = false;
}

void TQuorvelEngine::SetIndicatorPainter(TIndicatorPainter painter)
{
    indicatorPainter = std::move(painter);
    shownCurrent = false;
}

// ---- Indicator strips --------------------------------------------------------

TLEDIndicatorCell *TQuorvelEngine::IndicatorCell(TIndicatorPlacement placement) const
{
    switch (placement) {
    case ipLeft:
        return leftCell.get();
    case ipRight:
        return rightCell.get();
    case ipBottom:
        return bottomCell.get();
    case ipTop:
        break;
    }
    return topCell.get();
}

void TQuorvelEngine::PlaceIndicatorCells()
{
    // Both bevels count here whatever their styles, unlike FrameWidth.
    const qint64 frame = qint64(bevelOuterWidth) + bevelInnerWidth + borderWidth;
    const QSize size = face.Size();
    const qint64 w = size.width();
    const qint64 h = size.height();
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

// ---- Clicks and blinking -----------------------------------------------------

void TQuorvelEngine::Click(QPoint position)
{
    const THandlerPass pass(handlerErrors, "click");
    ClickDigits(position);
    ClickIndicators(position);
    face.Clicked();
}

void TQuorvelEngine::ClickDigits(QPoint position)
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
        if (x >= cell.Left && x <= cell.Right)
            face.DigitClicked(i);
    }
}

void TQuorvelEngine::ClickIndicators(QPoint position)
{
    for (int j = 0; j < indicators->Count(); ++j) {
        const TLEDIndicator *indicator = indicators->Items(j);
        const TLEDIndicatorCell *cell = IndicatorCell(indicator->Placement());
        if (!cell->HasSlots())
            continue;
        const TRect slot = cell->IndicatorBounds(indicator->Position());
        // Slot edges are not part of the slot.
        if (slot.Left < position.x() && position.x() < slot.Right && slot.Top < position.y()
            && position.y() < slot.Bottom)
            face.IndicatorClicked(j);
    }
}

void TQuorvelEngine::SetBlinkSingle(bool value)
{
    Notifying([&] {
        if (value == blinkSingle)
            return;
        blinkSingle = value;
        Changed(TProperty::BlinkSingle);
        blinkPhase = true;
        if (value)
            blinkTimer->start();
        else
            blinkTimer->stop();
        Invalidate();
    });
}

void TQuorvelEngine::BlinkTimerTick()
{
    if (!blinkSingle) {
        blinkTimer->stop();
        return;
    }
    blinkPhase = !blinkPhase;
    InvalidateContent();
}

// ---- Size hints --------------------------------------------------------------

QSize TQuorvelEngine::MinimumSizeHint() const
{
    if (!autoLayout)
        return QSize(1, 1);
    // Grow a one-pixel control the way the layout would until the digits
    // reach their least segment lengths.
    TGeometryInput input = LayoutInput();
    input.Width = 1;
    input.Height = 1;
    TGeometryState state = geometry;
    BuildGrowing(input, state, [&input](const QSize &wanted, TGeometryInput &grown) {
        grown.Width = wanted.width();
        grown.Height = wanted.height();
        input = grown;
        return true;
    });
    return QSize(input.Width, input.Height);
}

QSize TQuorvelEngine::SizeHint() const { return QSize(DefaultWidth, DefaultHeight).expandedTo(MinimumSizeHint()); }

} // namespace Quorvel
