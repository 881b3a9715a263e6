#include "Quorvel.h"

#include "QuorvelErrors.h"
#include "QuorvelPainter.h"
#include "ReduceBitmap.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <limits>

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

// The truncation of value toward zero as a 64-bit integer; throws EInvalidOp
// for an infinity, a NaN or a magnitude of 2^63 or more.
qint64 TruncToInt64(double value)
{
    if (!(std::fabs(value) < TwoPow63))
        throw EInvalidOp(
            "Invalid floating point operation: " + std::to_string(value) + " cannot be truncated to a 64-bit integer");
    return qint64(std::trunc(value));
}

double PowerOfTen(int exponent) { return std::pow(10.0, exponent); }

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

TQuorvel::TQuorvel(QWidget *parent)
    : QWidget(parent)
{
    // The drawing pass covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt holds a shown widget to its size limits only once they have been
    // set; without them a host's resize to a negative or huge size, or the
    // layout's own growth, would be taken as it is.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_digits = std::make_unique<TQuorvelDigits>(this);
    for (int i = 0; i < m_digitCount; ++i)
        m_digits->Add();
    // Only records the size: no resize event reaches a widget that is not
    // shown yet, so the first layout waits for the first real resize.
    resize(DefaultWidth, DefaultHeight);
    m_blinkTimer = new QTimer(this);
    m_blinkTimer->setInterval(BlinkIntervalMs);
    connect(m_blinkTimer, &QTimer::timeout, this, &TQuorvel::BlinkTimerTick);
    m_leftCell = std::make_unique<TLEDIndicatorCell>();
    m_topCell = std::make_unique<TLEDIndicatorCell>();
    m_rightCell = std::make_unique<TLEDIndicatorCell>();
    m_bottomCell = std::make_unique<TLEDIndicatorCell>();
    PlaceIndicatorCells();
    m_indicators = std::make_unique<TLEDIndicators>(this);
}

TQuorvel::~TQuorvel() = default;

void TQuorvel::Invalidate()
{
    ++m_invalidateCount;
    update();
}

template <typename T> void TQuorvel::StoreAndRepaint(T &field, T value)
{
    if (IsIgnoredWrite(field, value))
        return;
    field = value;
    Invalidate();
}

template <typename T> void TQuorvel::StoreAndLayout(T &field, T value)
{
    if (IsIgnoredWrite(field, value))
        return;
    field = value;
    UpdateLayout();
    Invalidate();
}

template <typename T> void TQuorvel::StoreAndPlace(T &field, T value)
{
    if (IsIgnoredWrite(field, value))
        return;
    field = value;
    PlaceIndicatorCells();
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetBrightColor(TColor value) { StoreAndRepaint(m_brightColor, value); }
void TQuorvel::SetDimColor(TColor value) { StoreAndRepaint(m_dimColor, value); }
void TQuorvel::SetBackColor(TColor value) { StoreAndRepaint(m_backColor, value); }
void TQuorvel::SetSpacing(quint8 value) { StoreAndLayout(m_spacing, value); }
void TQuorvel::SetGap(quint8 value) { StoreAndLayout(m_gap, value); }
void TQuorvel::SetSegWidth(quint8 value) { StoreAndLayout(m_segWidth, value); }
void TQuorvel::SetShowColon(bool value) { StoreAndLayout(m_showColon, value); }
void TQuorvel::SetDecimalShape(TDotShape value) { StoreAndRepaint(m_decimalShape, value); }
void TQuorvel::SetColonShape(TDotShape value) { StoreAndRepaint(m_colonShape, value); }
void TQuorvel::SetTopMargin(int value) { StoreAndPlace(m_topMargin, value); }
void TQuorvel::SetLeftMargin(int value) { StoreAndPlace(m_leftMargin, value); }
void TQuorvel::SetBottomMargin(int value) { StoreAndPlace(m_bottomMargin, value); }
void TQuorvel::SetRightMargin(int value) { StoreAndPlace(m_rightMargin, value); }
// A style change moves the digits at the next paint through the insets; sizes
// and click rectangles follow at the next layout.
void TQuorvel::SetBevelInnerStyle(TBevelCut value) { StoreAndRepaint(m_bevelInnerStyle, value); }
void TQuorvel::SetBevelOuterStyle(TBevelCut value) { StoreAndRepaint(m_bevelOuterStyle, value); }
void TQuorvel::SetBevelInnerWidth(int value) { StoreAndPlace(m_bevelInnerWidth, value); }
void TQuorvel::SetBevelOuterWidth(int value) { StoreAndPlace(m_bevelOuterWidth, value); }
void TQuorvel::SetBorderWidth(int value) { StoreAndPlace(m_borderWidth, value); }
void TQuorvel::SetBevelLightColor(TColor value) { StoreAndRepaint(m_bevelLightColor, value); }
void TQuorvel::SetBevelShadowColor(TColor value) { StoreAndRepaint(m_bevelShadowColor, value); }
void TQuorvel::SetBevelColor(TColor value) { StoreAndRepaint(m_bevelColor, value); }
void TQuorvel::SetBorderColor(TColor value) { StoreAndRepaint(m_borderColor, value); }

int TQuorvel::VertSegLength() const { return VertSegLengthFromStored(m_segShape, m_geometry.VertLength, m_segWidth); }

int TQuorvel::HorzSegLength() const { return HorzSegLengthFromStored(m_segShape, m_geometry.HorzLength, m_segWidth); }

void TQuorvel::SetVertSegLength(int value)
{
    if (m_autoLayout)
        return;
    m_geometry.VertLength = StoredVertLength(m_segShape, value, m_segWidth);
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetHorzSegLength(int value)
{
    if (m_autoLayout)
        return;
    m_geometry.HorzLength = StoredHorzLength(m_segShape, value, m_segWidth);
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetSegShape(TSegmentShape value)
{
    if (IsIgnoredWrite(m_segShape, value))
        return;
    if (!m_autoLayout)
        ConvertStoredLengths(m_segShape, value, m_segWidth, m_geometry.HorzLength, m_geometry.VertLength);
    m_segShape = value;
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetSlant(int value)
{
    // Compared unfolded: writing 100 while 80 is stored lays out again.
    if (value == m_slant)
        return;
    m_slant = FoldSlant(value);
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetDigitCount(quint8 value)
{
    if (value == m_digitCount || value == 0 || value > MaxDigitCount)
        return;
    while (m_digits->Count() < value)
        m_digits->Add();
    while (m_digits->Count() > value)
        m_digits->Delete(m_digits->Count() - 1);
    m_digitCount = value;
    // DecimalAt counts from the right end, so the point keeps the same
    // number of digits to its right.
    if (m_showDecimal)
        SetDecimalAt(m_decimalAt);
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetAutoLayout(bool value)
{
    if (value == m_autoLayout)
        return;
    m_autoLayout = value;
    if (!value)
        return;
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetPolarityDisplay(TPolarityDisplay value)
{
    if (IsIgnoredWrite(m_polarityDisplay, value))
        return;
    m_polarityDisplay = value;
    if (value == pdJustified)
        m_leadingZeroBlank = true;
    UpdateLayout();
    Invalidate();
}

// ---- Values ----------------------------------------------------------------

void TQuorvel::SetDecimalAt(qint8 value)
{
    m_decimalAt = value;
    PlaceDecimalPoint();
}

void TQuorvel::PlaceDecimalPoint()
{
    m_digits->DisableNotify();
    for (int i = 0; i < m_digits->Count(); ++i)
        m_digits->Items(i)->SetDecimal(false);
    if (m_decimalAt >= 0) {
        const int j = m_digitCount - m_decimalAt - 1;
        if (j >= 0 && j < m_digits->Count())
            m_digits->Items(j)->SetDecimal(true);
    }
    Invalidate();
    m_digits->EnableNotify();
}

void TQuorvel::SetShowDecimal(bool value)
{
    m_showDecimal = value;
    if (value)
        SetDecimalAt(m_decimalAt);
    UpdateLayout();
    Invalidate();
}

void TQuorvel::SetAsInteger(qint64 value)
{
    if (value == std::numeric_limits<qint64>::min())
        throw EIntOverflow(
            "Integer overflow: the magnitude of " + std::to_string(value) + " does not fit a 64-bit integer");
    m_asInteger = value;
    m_negative = value < 0;
    quint64 magnitude = m_negative ? quint64(-value) : quint64(value);

    m_digits->DisableNotify();
    for (int i = m_digitCount - 1; i >= 0; --i) {
        m_digits->Items(i)->SetAsInteger(quint8(magnitude % 10));
        magnitude /= 10;
    }
    if (m_leadingZeroBlank) {
        // The rightmost digit, and the digit with the point and everything
        // right of it, are never blanked.
        int blanked = 0;
        for (int i = 0; i < m_digitCount - 1; ++i) {
            if (m_showDecimal && i >= m_digitCount - 1 - m_decimalAt)
                break;
            TQuorvelDigit *digit = m_digits->Items(i);
            if (digit->AsInteger() != 0)
                break;
            digit->SetBlank(true);
            ++blanked;
        }
        if (m_polarityDisplay == pdJustified && m_negative) {
            TQuorvelDigit *sign = m_digits->Items(blanked > 0 ? blanked - 1 : 0);
            sign->SetBlank(true);
            sign->SetMinus(true);
        }
    }
    if (m_negative && m_polarityDisplay == pdNegative) {
        TQuorvelDigit *sign = m_digits->Items(0);
        sign->SetBlank(true);
        sign->SetMinus(true);
    }
    Invalidate();
    m_digits->EnableNotify();
}

// Shows trunc(scaled), negated for a negative value, through the integer
// writer, keeping the AsInteger value that was there before.
void TQuorvel::ShowScaledValue(double scaled, bool negative)
{
    const qint64 previous = m_asInteger;
    const qint64 truncated = TruncToInt64(scaled);
    SetAsInteger(negative ? -truncated : truncated);
    m_asInteger = previous;
}

void TQuorvel::SetAsFloat(double value)
{
    // Every check comes before the first change, so that a value that cannot
    // be shown leaves the display exactly as it was.
    int n = m_digitCount;
    if (value < 0 && m_polarityDisplay != pdNone)
        --n;
    if (value >= 0 && m_polarityDisplay == pdPolarity)
        --n;
    double e = std::fabs(value);
    if (!(e <= PowerOfTen(n) - 1)) {
        // Keep the lowest n integer digits and the fraction.
        const double quotient = e / PowerOfTen(n);
        e = PowerOfTen(n) * (quotient - double(TruncToInt64(quotient)));
    }
    const int integerDigits = e > 1 ? int(std::trunc(std::log10(e))) + 1 : 1;
    const int decimals = n - integerDigits;
    const double scaled = PowerOfTen(decimals) * e;
    TruncToInt64(scaled);

    m_asFloat = value;
    SetDecimalAt(qint8(decimals));
    SetShowDecimal(true);
    ShowScaledValue(scaled, value < 0);
}

void TQuorvel::SetAsFixed(double value)
{
    const int decimals = m_decimalAt < 0 ? 0 : m_decimalAt;
    const double scaled = PowerOfTen(decimals) * std::fabs(value);
    TruncToInt64(scaled);

    m_asFloat = value;
    if (m_decimalAt < 0)
        SetDecimalAt(0);
    SetShowDecimal(true);
    ShowScaledValue(scaled, value < 0);
}

void TQuorvel::SetAsString(const QString &value)
{
    m_asString = value;
    if (m_asString.size() < m_digitCount)
        m_asString.prepend(QString(m_digitCount - m_asString.size(), QLatin1Char(' ')));
    const QByteArray characters = m_asString.toLatin1();
    for (int i = 0; i < m_digitCount; ++i)
        m_digits->Items(i)->SetAsChar(characters.at(i));
    Invalidate();
}

// ---- Frame and layout ------------------------------------------------------

int TQuorvel::FrameWidth() const
{
    const qint64 outer = m_bevelOuterStyle != bvNone ? m_bevelOuterWidth : 0;
    const qint64 inner = m_bevelInnerStyle != bvNone ? m_bevelInnerWidth : 0;
    return SaturateToInt(outer + m_borderWidth + inner);
}

TGeometryInput TQuorvel::LayoutInput() const
{
    TGeometryInput input;
    input.Width = width();
    input.Height = height();
    input.LeftInset = LeftInset();
    input.TopInset = TopInset();
    input.RightInset = RightInset();
    input.BottomInset = BottomInset();
    input.DigitCount = m_digitCount;
    input.SegWidth = m_segWidth;
    input.Gap = m_gap;
    input.Spacing = m_spacing;
    input.ShowDecimal = m_showDecimal;
    input.ShowColon = m_showColon;
    input.Shape = m_segShape;
    input.Slant = m_slant;
    input.AutoLayout = m_autoLayout;
    return input;
}

void TQuorvel::UpdateLayout()
{
    ++m_layoutCount;
    {
        // A build that finds the control too small asks it to grow; the
        // builds are repeated here rather than from each resize event, and
        // stop when the control cannot take the size it asked for.
        TFlagGuard inLayout(m_inLayout);
        const QSize before = size();
        for (int step = 0; step < MaxGrowthSteps; ++step) {
            const TBuildResult result = BuildGeometry(LayoutInput(), m_geometry);
            if (result.Outcome != TBuildResult::GrowWidth && result.Outcome != TBuildResult::GrowHeight)
                break;
            const QSize asked(result.NewWidth, result.NewHeight);
            const QSize previous = size();
            resize(asked);
            if (size() == previous)
                break;
        }
        if (size() != before) {
            PlaceIndicatorCells();
            ResizeBitmaps();
        }
    }
    const int top = TopInset();
    const qint64 left = LeftInset();
    const qint64 pitch = qint64(m_spacing) + m_geometry.DigitWidth;
    for (int i = 0; i < m_digits->Count(); ++i) {
        TRect &cell = m_digits->Items(i)->DigitRect;
        cell.Top = top;
        cell.Left = SaturateToInt(left + i * pitch);
        cell.Bottom = SaturateToInt(qint64(top) + m_geometry.DigitHeight);
        cell.Right = SaturateToInt(qint64(cell.Left) + m_geometry.DigitWidth);
    }
}

void TQuorvel::Resize()
{
    PlaceIndicatorCells();
    if (m_autoLayout && !m_inLayout)
        UpdateLayout();
    ResizeBitmaps();
    Invalidate();
}

void TQuorvel::resizeEvent(QResizeEvent *event)
{
    Resize();
    QWidget::resizeEvent(event);
}

int TQuorvel::DrawScale() const
{
    // A written level of 0 draws at the control's own size.
    int scale = qMax(1, int(m_aaLevel));
    const qint64 pixels = qint64(width()) * height();
    while (scale > 1 && scale * scale * pixels > MaxPicturePixels)
        --scale;
    return scale;
}

QSize TQuorvel::PictureSize() const
{
    const qint64 height = this->height();
    if (width() * height <= MaxPicturePixels)
        return size();
    // The top-left part is what a window shows first.
    const qint64 pictureWidth = qMin<qint64>(width(), qMax<qint64>(ClippedPictureSide, MaxPicturePixels / height));
    return QSize(int(pictureWidth), int(qMin(height, MaxPicturePixels / pictureWidth)));
}

void TQuorvel::ResizeBitmaps()
{
    // A paint handler that resizes the control or writes AALevel must not
    // pull the picture from under the pass drawing it; the next pass sizes it.
    if (m_drawBitmap.paintingActive())
        return;
    const QSize area = PictureSize();
    const QSize drawSize = area * DrawScale();
    if (m_drawBitmap.size() != drawSize)
        m_drawBitmap = QImage(drawSize, QImage::Format_RGB32);
    if (m_reducedBitmap.size() != area)
        m_reducedBitmap = QImage(area, QImage::Format_RGB32);
}

void TQuorvel::SetAALevel(quint8 value)
{
    // Compared before the cap: writing 9 while 5 is stored acts again.
    if (value == m_aaLevel)
        return;
    m_aaLevel = qMin(value, quint8(MaxAALevel));
    ResizeBitmaps();
    Invalidate();
}

// ---- Indicator strips ------------------------------------------------------

TLEDIndicatorCell *TQuorvel::IndicatorCell(TIndicatorPlacement placement) const
{
    switch (placement) {
    case ipLeft:
        return m_leftCell.get();
    case ipRight:
        return m_rightCell.get();
    case ipBottom:
        return m_bottomCell.get();
    case ipTop:
        break;
    }
    return m_topCell.get();
}

void TQuorvel::PlaceIndicatorCells()
{
    // Both bevels count here whatever their styles, unlike FrameWidth.
    const qint64 frame = qint64(m_bevelOuterWidth) + m_bevelInnerWidth + m_borderWidth;
    const qint64 w = width();
    const qint64 h = height();
    const qint64 sideHeight = h - m_topMargin - m_bottomMargin - 2 * frame;

    auto place
        = [](TLEDIndicatorCell &cell, bool vertical, qint64 left, qint64 top, qint64 cellWidth, qint64 cellHeight) {
              cell.Vertical = vertical;
              cell.CellLeft = SaturateToInt(left);
              cell.CellTop = SaturateToInt(top);
              cell.CellWidth = SaturateToInt(cellWidth);
              cell.CellHeight = SaturateToInt(cellHeight);
          };
    place(*m_leftCell, true, frame, frame + m_topMargin, m_leftMargin, sideHeight);
    place(*m_topCell, false, frame, frame, w - 2 * frame, m_topMargin);
    place(*m_rightCell, true, w - frame - m_rightMargin, frame + m_topMargin, m_rightMargin, sideHeight);
    place(*m_bottomCell, false, frame, h - frame - m_bottomMargin, w - 2 * frame, m_bottomMargin);
}

// ---- Painting --------------------------------------------------------------

const QImage &TQuorvel::PaintPicture()
{
    ResizeBitmaps();
    const int scale = DrawScale();
    if (m_drawBitmap.isNull())
        return m_drawBitmap;
    {
        QPainter canvas(&m_drawBitmap);
        DrawControl(*this, canvas, scale);
    }
    if (scale == 1)
        return m_drawBitmap;
    ReduceBitmap(m_drawBitmap, m_reducedBitmap, scale);
    return m_reducedBitmap;
}

void TQuorvel::paintEvent(QPaintEvent *event)
{
    const QImage &picture = PaintPicture();
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
    // Only a control larger than the picture's bound has area left over.
    const QRegion beyond = event->region().subtracted(QRect(QPoint(0, 0), picture.size()));
    for (const QRect &area : beyond)
        painter.fillRect(area, ColorToQColor(m_backColor));
}

// ---- Clicks and blinking ---------------------------------------------------

void TQuorvel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void TQuorvel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton && wasPressed && rect().contains(position))
        Click(position);
    QWidget::mouseReleaseEvent(event);
}

void TQuorvel::Click(QPoint position)
{
    ClickDigits(position);
    ClickIndicators(position);
    Q_EMIT clicked();
}

void TQuorvel::ClickDigits(QPoint position)
{
    // A layout without height cannot be corrected for the slant.
    if (m_geometry.DigitHeight == 0 || m_digits->Count() == 0)
        return;
    const TRect first = m_digits->Items(0)->DigitRect;
    if (position.y() < first.Top || position.y() > first.Bottom)
        return;
    const qint64 shift = qint64(first.Bottom - position.y()) * m_geometry.SlantOffset / m_geometry.DigitHeight;
    const qint64 x = position.x() + shift;
    if (x < first.Left)
        return;
    for (int i = 0; i < m_digits->Count(); ++i) {
        const TRect &cell = m_digits->Items(i)->DigitRect;
        if (x < cell.Left || x > cell.Right)
            continue;
        if (m_onDigitClick)
            m_onDigitClick(this, i);
        Q_EMIT digitClicked(i);
    }
}

void TQuorvel::ClickIndicators(QPoint position)
{
    for (int j = 0; j < m_indicators->Count(); ++j) {
        const TLEDIndicator *indicator = m_indicators->Items(j);
        const TLEDIndicatorCell *cell = IndicatorCell(indicator->Placement());
        if (!cell->HasSlots())
            continue;
        const TRect slot = cell->IndicatorBounds(indicator->Position());
        // Slot edges are not part of the slot.
        if (slot.Left < position.x() && position.x() < slot.Right && slot.Top < position.y()
            && position.y() < slot.Bottom) {
            if (m_onIndicatorClick)
                m_onIndicatorClick(this, j);
            Q_EMIT indicatorClicked(j);
        }
    }
}

void TQuorvel::SetBlinkSingle(bool value)
{
    if (value == m_blinkSingle)
        return;
    m_blinkSingle = value;
    m_blinkPhase = true;
    if (value)
        m_blinkTimer->start();
    else
        m_blinkTimer->stop();
    Invalidate();
}

void TQuorvel::SetBlinkDigit(quint8 value) { StoreAndRepaint(m_blinkDigit, value); }

void TQuorvel::BlinkTimerTick()
{
    if (!m_blinkSingle) {
        m_blinkTimer->stop();
        return;
    }
    m_blinkPhase = !m_blinkPhase;
    Invalidate();
}

// ---- Size hints ------------------------------------------------------------

QSize TQuorvel::minimumSizeHint() const
{
    if (!m_autoLayout)
        return QSize(1, 1);
    // Grow a one-pixel control the way the layout would until the digits
    // reach their least segment lengths.
    TGeometryInput input = LayoutInput();
    input.Width = 1;
    input.Height = 1;
    TGeometryState state = m_geometry;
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
