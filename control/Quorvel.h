#ifndef QUORVEL_H
#define QUORVEL_H

#include "LEDIndicatorCell.h"
#include "LEDIndicators.h"
#include "QuorvelDigits.h"
#include "QuorvelTypes.h"
#include "SegmentGeometry.h"
#include "SegmentTables.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

// A seven-segment LED display: a row of 1 to 24 digit cells with segments A
// to G, a decimal point and a colon, inside a frame of an outer bevel, a
// border and an inner bevel, with text indicators in four margin strips.
//
// A value is shown by writing AsInteger, AsFloat, AsFixed or AsString, or by
// writing single digits through Digits(). Writers that change the layout lay
// out at once; every writer only requests a repaint, and requests merge.
//
// Writers return at once when given the current value, except those said to
// "always act", and an enumeration's writer ignores a value that names none
// of its members.
class TQuorvel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(TQuorvelDigits *Digits READ Digits)
    Q_PROPERTY(TColor BrightColor READ BrightColor WRITE SetBrightColor)
    Q_PROPERTY(TColor DimColor READ DimColor WRITE SetDimColor)
    Q_PROPERTY(TColor BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(quint8 Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(quint8 Gap READ Gap WRITE SetGap)
    Q_PROPERTY(quint8 SegWidth READ SegWidth WRITE SetSegWidth)
    Q_PROPERTY(int VertSegLength READ VertSegLength WRITE SetVertSegLength)
    Q_PROPERTY(int HorzSegLength READ HorzSegLength WRITE SetHorzSegLength)
    Q_PROPERTY(QuorvelEnums::TSegmentShape SegShape READ SegShape WRITE SetSegShape)
    Q_PROPERTY(quint8 DigitCount READ DigitCount WRITE SetDigitCount)
    Q_PROPERTY(bool ShowDecimal READ ShowDecimal WRITE SetShowDecimal)
    Q_PROPERTY(bool ShowColon READ ShowColon WRITE SetShowColon)
    Q_PROPERTY(qint8 DecimalAt READ DecimalAt WRITE SetDecimalAt)
    Q_PROPERTY(QuorvelEnums::TDotShape DecimalShape READ DecimalShape WRITE SetDecimalShape)
    Q_PROPERTY(QuorvelEnums::TDotShape ColonShape READ ColonShape WRITE SetColonShape)
    Q_PROPERTY(bool AutoLayout READ AutoLayout WRITE SetAutoLayout)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin)
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin)
    Q_PROPERTY(int BottomMargin READ BottomMargin WRITE SetBottomMargin)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin)
    Q_PROPERTY(int DigitWidth READ DigitWidth)
    Q_PROPERTY(int DigitHeight READ DigitHeight)
    Q_PROPERTY(qint64 AsInteger READ AsInteger WRITE SetAsInteger)
    Q_PROPERTY(double AsFloat READ AsFloat WRITE SetAsFloat)
    Q_PROPERTY(double AsFixed READ AsFixed WRITE SetAsFixed)
    Q_PROPERTY(QString AsString READ AsString WRITE SetAsString)
    Q_PROPERTY(QuorvelEnums::TPolarityDisplay PolarityDisplay READ PolarityDisplay WRITE SetPolarityDisplay)
    Q_PROPERTY(bool LeadingZeroBlank READ LeadingZeroBlank WRITE SetLeadingZeroBlank)
    Q_PROPERTY(QuorvelEnums::TBevelCut BevelInnerStyle READ BevelInnerStyle WRITE SetBevelInnerStyle)
    Q_PROPERTY(int BevelInnerWidth READ BevelInnerWidth WRITE SetBevelInnerWidth)
    Q_PROPERTY(QuorvelEnums::TBevelCut BevelOuterStyle READ BevelOuterStyle WRITE SetBevelOuterStyle)
    Q_PROPERTY(int BevelOuterWidth READ BevelOuterWidth WRITE SetBevelOuterWidth)
    Q_PROPERTY(TColor BevelLightColor READ BevelLightColor WRITE SetBevelLightColor)
    Q_PROPERTY(TColor BevelShadowColor READ BevelShadowColor WRITE SetBevelShadowColor)
    Q_PROPERTY(TColor BevelColor READ BevelColor WRITE SetBevelColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(int Slant READ Slant WRITE SetSlant)
    Q_PROPERTY(quint8 AALevel READ AALevel WRITE SetAALevel)
    Q_PROPERTY(QTimer *BlinkTimer READ BlinkTimer)
    Q_PROPERTY(bool BlinkSingle READ BlinkSingle WRITE SetBlinkSingle)
    Q_PROPERTY(quint8 BlinkDigit READ BlinkDigit WRITE SetBlinkDigit)
    Q_PROPERTY(TLEDIndicators *Indicators READ Indicators)
    Q_PROPERTY(TLEDIndicatorCell *LeftIndicatorCell READ LeftIndicatorCell)
    Q_PROPERTY(TLEDIndicatorCell *TopIndicatorCell READ TopIndicatorCell)
    Q_PROPERTY(TLEDIndicatorCell *RightIndicatorCell READ RightIndicatorCell)
    Q_PROPERTY(TLEDIndicatorCell *BottomIndicatorCell READ BottomIndicatorCell)

public:
    static constexpr int MaxDigitCount = 24;
    static constexpr int MaxAALevel = 5;
    // The off-screen picture holds at most this many pixels (64 MiB), at
    // whatever size the control and AALevel ask for; see DrawScale and
    // PictureSize.
    static constexpr qint64 MaxPicturePixels = 4096 * 4096;

    explicit TQuorvel(QWidget *parent = nullptr);
    ~TQuorvel() override;

    // The digits, digit 0 leftmost; always DigitCount of them.
    TQuorvelDigits *Digits() const { return m_digits.get(); }

    // Lit segments, clRed by default. Repaints.
    TColor BrightColor() const { return m_brightColor; }
    void SetBrightColor(TColor value);
    // Unlit segments, $00000020 by default. Repaints.
    TColor DimColor() const { return m_dimColor; }
    void SetDimColor(TColor value);
    // Background inside and behind the frame, clBlack by default. Repaints.
    TColor BackColor() const { return m_backColor; }
    void SetBackColor(TColor value);

    // Pixels between digit cells, 2 by default. Lays out.
    quint8 Spacing() const { return m_spacing; }
    void SetSpacing(quint8 value);
    // Pixels between neighbouring segments, 2 by default. Lays out.
    quint8 Gap() const { return m_gap; }
    void SetGap(quint8 value);
    // Segment thickness in pixels, 4 by default. Lays out.
    quint8 SegWidth() const { return m_segWidth; }
    void SetSegWidth(quint8 value);
    // Published segment lengths. Writes are ignored while AutoLayout is
    // True; otherwise they always act: store in the shape's form and lay out.
    int VertSegLength() const;
    void SetVertSegLength(int value);
    int HorzSegLength() const;
    void SetHorzSegLength(int value);
    // ssRectangle by default. Under manual layout a change converts the
    // stored lengths to the new shape. Lays out.
    TSegmentShape SegShape() const { return m_segShape; }
    void SetSegShape(TSegmentShape value);

    // 1 to 24, 4 by default; other values are ignored. Digits are added or
    // removed at the right end. Lays out.
    quint8 DigitCount() const { return m_digitCount; }
    void SetDigitCount(quint8 value);

    // Draws and makes room for the decimal points. Always acts: True places
    // the point again for DecimalAt. Lays out.
    bool ShowDecimal() const { return m_showDecimal; }
    void SetShowDecimal(bool value);
    // Draws and makes room for the colons, False by default. Lays out.
    bool ShowColon() const { return m_showColon; }
    void SetShowColon(bool value);
    // Digits to the right of the decimal point, counted from the right end;
    // negative (the default -1) or DigitCount and above: no point. Always acts.
    qint8 DecimalAt() const { return m_decimalAt; }
    void SetDecimalAt(qint8 value);
    // dsCircle by default. Repaints.
    TDotShape DecimalShape() const { return m_decimalShape; }
    void SetDecimalShape(TDotShape value);
    TDotShape ColonShape() const { return m_colonShape; }
    void SetColonShape(TDotShape value);

    // True (the default) sizes the digits from the control's size; False
    // keeps the segment lengths. Switching to True lays out.
    bool AutoLayout() const { return m_autoLayout; }
    void SetAutoLayout(bool value);

    // Margins around the digit area where the indicator strips lie, 2 each
    // by default. Places the strips and lays out.
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int value);
    int LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int value);
    int BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(int value);
    int RightMargin() const { return m_rightMargin; }
    void SetRightMargin(int value);

    // One digit cell's size from the last layout; 0 before it.
    int DigitWidth() const { return m_geometry.DigitWidth; }
    int DigitHeight() const { return m_geometry.DigitHeight; }

    // The value shown, right-aligned, with leading-zero blanking and the sign
    // placed by PolarityDisplay. Always acts. The most negative 64-bit value
    // throws EIntOverflow and leaves the digits as they were.
    qint64 AsInteger() const { return m_asInteger; }
    void SetAsInteger(qint64 value);
    // A double with the decimal point where it fits best. Always acts. A
    // value that cannot be truncated into 64 bits throws EInvalidOp and
    // leaves the digits as they were.
    double AsFloat() const { return m_asFloat; }
    void SetAsFloat(double value);
    // A double with DecimalAt digits after the point (0 when DecimalAt is
    // negative). Shares its value with AsFloat. Always acts; throws as AsFloat.
    double AsFixed() const { return m_asFloat; }
    void SetAsFixed(double value);
    // A text, one character a digit from the left, padded with blanks on the
    // left to DigitCount characters. Characters outside Latin-1 show as '?'.
    // Always acts.
    QString AsString() const { return m_asString; }
    void SetAsString(const QString &value);

    // Where the sign goes, pdPolarity by default. pdJustified also turns
    // LeadingZeroBlank on. Lays out; the digits are not rewritten.
    TPolarityDisplay PolarityDisplay() const { return m_polarityDisplay; }
    void SetPolarityDisplay(TPolarityDisplay value);
    // Blanks leading zeros from the next value write on. Stores only.
    bool LeadingZeroBlank() const { return m_leadingZeroBlank; }
    void SetLeadingZeroBlank(bool value) { m_leadingZeroBlank = value; }

    // The frame. Style writers repaint only; width writers place the strips
    // and lay out.
    TBevelCut BevelInnerStyle() const { return m_bevelInnerStyle; }
    void SetBevelInnerStyle(TBevelCut value);
    int BevelInnerWidth() const { return m_bevelInnerWidth; }
    void SetBevelInnerWidth(int value);
    TBevelCut BevelOuterStyle() const { return m_bevelOuterStyle; }
    void SetBevelOuterStyle(TBevelCut value);
    int BevelOuterWidth() const { return m_bevelOuterWidth; }
    void SetBevelOuterWidth(int value);
    TColor BevelLightColor() const { return m_bevelLightColor; }
    void SetBevelLightColor(TColor value);
    TColor BevelShadowColor() const { return m_bevelShadowColor; }
    void SetBevelShadowColor(TColor value);
    TColor BevelColor() const { return m_bevelColor; }
    void SetBevelColor(TColor value);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int value);
    TColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(TColor value);

    // Lean of the digits in degrees, folded into -90..90 through the sine
    // (100 stores 80). Positive values shift the bottoms right, negative
    // ones the tops. Lays out.
    int Slant() const { return m_slant; }
    void SetSlant(int value);

    // Supersampling factor 1 to 5, 1 by default; values above 5 store 5, and
    // 0 is stored and draws like 1. Resizes the off-screen pictures and
    // repaints.
    quint8 AALevel() const { return m_aaLevel; }
    void SetAALevel(quint8 value);
    // The factor the drawing uses: AALevel, at least 1, lowered as far as
    // needed for the control's picture to fit MaxPicturePixels.
    int DrawScale() const;
    // The part of the control, from its top-left corner, that the picture
    // covers in control pixels: the whole control unless it alone exceeds
    // MaxPicturePixels. The rest of such a control shows the background.
    QSize PictureSize() const;

    // The timer that drives blinking; 1000 ms unless the host changes it.
    QTimer *BlinkTimer() const { return m_blinkTimer; }
    // Blinks digit BlinkDigit: it turns all dim every other timer tick.
    bool BlinkSingle() const { return m_blinkSingle; }
    void SetBlinkSingle(bool value);
    quint8 BlinkDigit() const { return m_blinkDigit; }
    void SetBlinkDigit(quint8 value);

    TLEDIndicators *Indicators() const { return m_indicators.get(); }
    TLEDIndicatorCell *LeftIndicatorCell() const { return m_leftCell.get(); }
    TLEDIndicatorCell *TopIndicatorCell() const { return m_topCell.get(); }
    TLEDIndicatorCell *RightIndicatorCell() const { return m_rightCell.get(); }
    TLEDIndicatorCell *BottomIndicatorCell() const { return m_bottomCell.get(); }
    // The strip an indicator of the given placement sits in.
    TLEDIndicatorCell *IndicatorCell(TIndicatorPlacement placement) const;

    // Events; each may be left empty.
    const TPaintSegmentEvent &OnPaintSegment() const { return m_onPaintSegment; }
    void SetOnPaintSegment(TPaintSegmentEvent handler) { m_onPaintSegment = std::move(handler); }
    const TPaintIndicatorEvent &OnPaintIndicator() const { return m_onPaintIndicator; }
    void SetOnPaintIndicator(TPaintIndicatorEvent handler) { m_onPaintIndicator = std::move(handler); }
    const TDigitClickEvent &OnDigitClick() const { return m_onDigitClick; }
    void SetOnDigitClick(TDigitClickEvent handler) { m_onDigitClick = std::move(handler); }
    const TIndicatorClickEvent &OnIndicatorClick() const { return m_onIndicatorClick; }
    void SetOnIndicatorClick(TIndicatorClickEvent handler) { m_onIndicatorClick = std::move(handler); }

    // Frame and insets in control pixels (a bevel of style bvNone takes no
    // room); sums beyond the int range are clamped to it.
    int FrameWidth() const;
    int LeftInset() const { return SaturateToInt(qint64(FrameWidth()) + m_leftMargin); }
    int TopInset() const { return SaturateToInt(qint64(FrameWidth()) + m_topMargin); }
    int RightInset() const { return SaturateToInt(qint64(FrameWidth()) + m_rightMargin); }
    int BottomInset() const { return SaturateToInt(qint64(FrameWidth()) + m_bottomMargin); }

    // The state behind the picture, for the drawing pass and for tests.
    bool Negative() const { return m_negative; }
    bool BlinkPhase() const { return m_blinkPhase; }
    int SlantOffset() const { return m_geometry.SlantOffset; }
    int HorzLength() const { return m_geometry.HorzLength; }
    int VertLength() const { return m_geometry.VertLength; }
    const TGeometryStore &Geometry() const { return m_geometry.Store; }
    const QImage &DrawBitmap() const { return m_drawBitmap; }
    const QImage &ReducedBitmap() const { return m_reducedBitmap; }

    // Counts of layouts and repaint requests since creation, so that hosts
    // and tests can see what a write did.
    int LayoutCount() const { return m_layoutCount; }
    int InvalidateCount() const { return m_invalidateCount; }

    // Requests a repaint; requests merge until the next paint.
    void Invalidate();
    // Draws the whole control into the off-screen pictures and returns the
    // finished picture at the control's size.
    const QImage &PaintPicture();
    // Flips the blink phase while blinking; stops the timer otherwise.
    void BlinkTimerTick();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void digitClicked(int digitIndex);
    void indicatorClicked(int indicatorIndex);
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    friend class TQuorvelDigit;

    void Resize();
    void UpdateLayout();
    void PlaceIndicatorCells();
    void ResizeBitmaps();
    TGeometryInput LayoutInput() const;
    void PlaceDecimalPoint();
    void ShowScaledValue(double scaled, bool negative);
    void Click(QPoint position);
    void ClickDigits(QPoint position);
    void ClickIndicators(QPoint position);
    template <typename T> void StoreAndRepaint(T &field, T value);
    template <typename T> void StoreAndLayout(T &field, T value);
    template <typename T> void StoreAndPlace(T &field, T value);

    TColor m_brightColor = clRed;
    TColor m_dimColor = 0x00000020;
    TColor m_backColor = clBlack;
    std::unique_ptr<TQuorvelDigits> m_digits;
    quint8 m_spacing = 2;
    quint8 m_gap = 2;
    quint8 m_segWidth = 4;
    TSegmentShape m_segShape = ssRectangle;
    TGeometryState m_geometry;
    quint8 m_digitCount = 4;
    bool m_showDecimal = false;
    bool m_showColon = false;
    qint8 m_decimalAt = -1;
    bool m_autoLayout = true;
    int m_topMargin = 2;
    int m_leftMargin = 2;
    int m_bottomMargin = 2;
    int m_rightMargin = 2;
    qint64 m_asInteger = 0;
    double m_asFloat = 0.0;
    QString m_asString;
    TPolarityDisplay m_polarityDisplay = pdPolarity;
    bool m_negative = false;
    bool m_leadingZeroBlank = false;
    int m_bevelInnerWidth = 2;
    int m_bevelOuterWidth = 2;
    TBevelCut m_bevelInnerStyle = bvLowered;
    TBevelCut m_bevelOuterStyle = bvRaised;
    TColor m_bevelLightColor = clBtnHighlight;
    TColor m_bevelColor = clBtnFace;
    TColor m_bevelShadowColor = clBtnShadow;
    int m_borderWidth = 2;
    TColor m_borderColor = clBtnFace;
    int m_slant = 0;
    TDotShape m_decimalShape = dsCircle;
    TDotShape m_colonShape = dsCircle;
    QImage m_drawBitmap;
    QImage m_reducedBitmap;
    quint8 m_aaLevel = 1;
    TDigitMap m_digitMap = ::DigitMap;
    TCharMap m_charMap = ::CharMap;
    QTimer *m_blinkTimer = nullptr;
    bool m_blinkSingle = false;
    quint8 m_blinkDigit = 0;
    bool m_blinkPhase = false;
    std::unique_ptr<TLEDIndicatorCell> m_topCell;
    std::unique_ptr<TLEDIndicatorCell> m_leftCell;
    std::unique_ptr<TLEDIndicatorCell> m_rightCell;
    std::unique_ptr<TLEDIndicatorCell> m_bottomCell;
    std::unique_ptr<TLEDIndicators> m_indicators;
    TPaintSegmentEvent m_onPaintSegment;
    TPaintIndicatorEvent m_onPaintIndicator;
    TDigitClickEvent m_onDigitClick;
    TIndicatorClickEvent m_onIndicatorClick;

    bool m_inLayout = false;
    bool m_pressed = false;
    int m_layoutCount = 0;
    int m_invalidateCount = 0;
};

#endif // QUORVEL_H
