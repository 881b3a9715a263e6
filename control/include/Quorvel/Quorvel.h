#ifndef QUORVEL_QUORVEL_H
#define QUORVEL_QUORVEL_H

#include <Quorvel/LEDIndicatorCell.h>
#include <Quorvel/LEDIndicators.h>
#include <Quorvel/QuorvelDigits.h>
#include <Quorvel/QuorvelTypes.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Quorvel {

class TQuorvelPrivate;

/*!
    \class Quorvel::TQuorvel
    \brief A seven-segment LED display widget.

    The display shows a row of 1 to 24 digit cells with segments A to G, a
    decimal point and a colon, inside a frame of an outer bevel, a border and
    an inner bevel, with text indicators in four margin strips.

    A value is shown by writing AsInteger, AsFloat, AsFixed or AsString, or by
    writing single digits through Digits(). Writers that change the layout
    lay out at once; every writer only requests a repaint, and requests merge
    until the next paint.

    Writers return at once when given the current value, except those said
    to "always act", and an enumeration's writer ignores a value that names
    none of its members. The value writers throw EIntOverflow or EInvalidOp
    for a value that cannot be shown, and the settings kept in a byte throw
    ERangeError for a value beyond it; either leaves the display as it was.

    The colour properties also take a QColor through the property system,
    as forms give them; Qt Designer's plugin edits them as colours.

    Every setting is a Q_PROPERTY of the same name, so
    `display->setProperty("SegShape", "ssEdge")` works as well as
    `display->SetSegShape(Quorvel::ssEdge)`.
*/
class QUORVEL_EXPORT TQuorvel : public QWidget
{
    Q_OBJECT
    // clang-format off
    Q_PROPERTY(Quorvel::TQuorvelDigits *Digits READ Digits CONSTANT DESIGNABLE false)
    Q_PROPERTY(Quorvel::TColor BrightColor READ BrightColor WRITE SetBrightColor NOTIFY BrightColorChanged DESIGNABLE false)
    Q_PROPERTY(Quorvel::TColor DimColor READ DimColor WRITE SetDimColor NOTIFY DimColorChanged DESIGNABLE false)
    Q_PROPERTY(Quorvel::TColor BackColor READ BackColor WRITE SetBackColor NOTIFY BackColorChanged DESIGNABLE false)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing NOTIFY SpacingChanged)
    Q_PROPERTY(int Gap READ Gap WRITE SetGap NOTIFY GapChanged)
    Q_PROPERTY(int SegWidth READ SegWidth WRITE SetSegWidth NOTIFY SegWidthChanged)
    Q_PROPERTY(int VertSegLength READ VertSegLength WRITE SetVertSegLength NOTIFY VertSegLengthChanged)
    Q_PROPERTY(int HorzSegLength READ HorzSegLength WRITE SetHorzSegLength NOTIFY HorzSegLengthChanged)
    Q_PROPERTY(Quorvel::TSegmentShape SegShape READ SegShape WRITE SetSegShape NOTIFY SegShapeChanged)
    Q_PROPERTY(int DigitCount READ DigitCount WRITE SetDigitCount NOTIFY DigitCountChanged)
    Q_PROPERTY(bool ShowDecimal READ ShowDecimal WRITE SetShowDecimal NOTIFY ShowDecimalChanged)
    Q_PROPERTY(bool ShowColon READ ShowColon WRITE SetShowColon NOTIFY ShowColonChanged)
    Q_PROPERTY(int DecimalAt READ DecimalAt WRITE SetDecimalAt NOTIFY DecimalAtChanged)
    Q_PROPERTY(Quorvel::TDotShape DecimalShape READ DecimalShape WRITE SetDecimalShape NOTIFY DecimalShapeChanged)
    Q_PROPERTY(Quorvel::TDotShape ColonShape READ ColonShape WRITE SetColonShape NOTIFY ColonShapeChanged)
    Q_PROPERTY(bool AutoLayout READ AutoLayout WRITE SetAutoLayout NOTIFY AutoLayoutChanged)
    Q_PROPERTY(int TopMargin READ TopMargin WRITE SetTopMargin NOTIFY TopMarginChanged)
    Q_PROPERTY(int LeftMargin READ LeftMargin WRITE SetLeftMargin NOTIFY LeftMarginChanged)
    Q_PROPERTY(int BottomMargin READ BottomMargin WRITE SetBottomMargin NOTIFY BottomMarginChanged)
    Q_PROPERTY(int RightMargin READ RightMargin WRITE SetRightMargin NOTIFY RightMarginChanged)
    Q_PROPERTY(int DigitWidth READ DigitWidth NOTIFY DigitWidthChanged)
    Q_PROPERTY(int DigitHeight READ DigitHeight NOTIFY DigitHeightChanged)
    Q_PROPERTY(qint64 AsInteger READ AsInteger WRITE SetAsInteger NOTIFY AsIntegerChanged)
    Q_PROPERTY(double AsFloat READ AsFloat WRITE SetAsFloat NOTIFY AsFloatChanged)
    Q_PROPERTY(double AsFixed READ AsFixed WRITE SetAsFixed NOTIFY AsFixedChanged)
    Q_PROPERTY(QString AsString READ AsString WRITE SetAsString NOTIFY AsStringChanged)
    Q_PROPERTY(Quorvel::TPolarityDisplay PolarityDisplay READ PolarityDisplay WRITE SetPolarityDisplay NOTIFY PolarityDisplayChanged)
    Q_PROPERTY(bool LeadingZeroBlank READ LeadingZeroBlank WRITE SetLeadingZeroBlank NOTIFY LeadingZeroBlankChanged)
    Q_PROPERTY(Quorvel::TBevelCut BevelInnerStyle READ BevelInnerStyle WRITE SetBevelInnerStyle NOTIFY BevelInnerStyleChanged)
    Q_PROPERTY(int BevelInnerWidth READ BevelInnerWidth WRITE SetBevelInnerWidth NOTIFY BevelInnerWidthChanged)
    Q_PROPERTY(Quorvel::TBevelCut BevelOuterStyle READ BevelOuterStyle WRITE SetBevelOuterStyle NOTIFY BevelOuterStyleChanged)
    Q_PROPERTY(int BevelOuterWidth READ BevelOuterWidth WRITE SetBevelOuterWidth NOTIFY BevelOuterWidthChanged)
    Q_PROPERTY(Quorvel::TColor BevelLightColor READ BevelLightColor WRITE SetBevelLightColor NOTIFY BevelLightColorChanged DESIGNABLE false)
    Q_PROPERTY(Quorvel::TColor BevelShadowColor READ BevelShadowColor WRITE SetBevelShadowColor NOTIFY BevelShadowColorChanged DESIGNABLE false)
    Q_PROPERTY(Quorvel::TColor BevelColor READ BevelColor WRITE SetBevelColor NOTIFY BevelColorChanged DESIGNABLE false)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY BorderWidthChanged)
    Q_PROPERTY(Quorvel::TColor BorderColor READ BorderColor WRITE SetBorderColor NOTIFY BorderColorChanged DESIGNABLE false)
    Q_PROPERTY(int Slant READ Slant WRITE SetSlant NOTIFY SlantChanged)
    Q_PROPERTY(int AALevel READ AALevel WRITE SetAALevel NOTIFY AALevelChanged)
    Q_PROPERTY(QTimer *BlinkTimer READ BlinkTimer CONSTANT DESIGNABLE false)
    Q_PROPERTY(bool BlinkSingle READ BlinkSingle WRITE SetBlinkSingle NOTIFY BlinkSingleChanged)
    Q_PROPERTY(int BlinkDigit READ BlinkDigit WRITE SetBlinkDigit NOTIFY BlinkDigitChanged)
    Q_PROPERTY(Quorvel::TDigitKind DigitKind READ DigitKind WRITE SetDigitKind NOTIFY DigitKindChanged)
    Q_PROPERTY(Quorvel::TRadix Radix READ Radix WRITE SetRadix NOTIFY RadixChanged)
    Q_PROPERTY(bool Overflow READ Overflow NOTIFY OverflowChanged)
    Q_PROPERTY(int ScrollInterval READ ScrollInterval WRITE SetScrollInterval NOTIFY ScrollIntervalChanged)
    Q_PROPERTY(Quorvel::TLEDIndicators *Indicators READ Indicators CONSTANT DESIGNABLE false)
    Q_PROPERTY(Quorvel::TLEDIndicatorCell *LeftIndicatorCell READ LeftIndicatorCell CONSTANT DESIGNABLE false)
    Q_PROPERTY(Quorvel::TLEDIndicatorCell *TopIndicatorCell READ TopIndicatorCell CONSTANT DESIGNABLE false)
    Q_PROPERTY(Quorvel::TLEDIndicatorCell *RightIndicatorCell READ RightIndicatorCell CONSTANT DESIGNABLE false)
    Q_PROPERTY(Quorvel::TLEDIndicatorCell *BottomIndicatorCell READ BottomIndicatorCell CONSTANT DESIGNABLE false)
    // clang-format on

public:
    /*! \brief The most digits a display holds. */
    static constexpr int MaxDigitCount = Quorvel::MaxDigitCount;
    /*! \brief The highest supersampling factor; AALevel stores larger values as this. */
    static constexpr int MaxAALevel = Quorvel::MaxAALevel;
    /*!
        \brief The most pixels the off-screen picture holds (64 MiB), in
        device pixels, at whatever size, pixel ratio and AALevel the control
        asks for.
        \sa DrawScale(), PictureSize()
    */
    static constexpr qint64 MaxPicturePixels = Quorvel::MaxPicturePixels;
    /*!
        \brief The highest device pixel ratio the display draws at; higher
        ratios draw at this one.
        \sa PaintPicture(qreal)
    */
    static constexpr qreal MaxPixelRatio = Quorvel::MaxPixelRatio;

    /*!
        \brief Creates a display of 120 x 50 pixels with four digits showing
        0, no indicators and the blink timer stopped.

        The first layout comes with the first resize or the first writer
        that lays out.
    */
    explicit TQuorvel(QWidget *parent = nullptr);
    /*! \brief Destroys the display with its digits, indicators, strips and timer. */
    ~TQuorvel() override;

    /*! \brief The digits, digit 0 leftmost; always DigitCount of them. */
    TQuorvelDigits *Digits() const;

    /*! \brief The colour of lit segments and indicators, clRed by default. Repaints. */
    TColor BrightColor() const;
    /*! \brief The colour of unlit segments and indicators, $00000020 by default. Repaints. */
    TColor DimColor() const;
    /*! \brief The background inside and behind the frame, clBlack by default. Repaints. */
    TColor BackColor() const;

    /*! \brief Pixels between digit cells, 0 to 255, 2 by default; others throw ERangeError. Lays out. */
    quint8 Spacing() const;
    /*! \brief Pixels between neighbouring segments, 0 to 255, 2 by default; as Spacing(). */
    quint8 Gap() const;
    /*! \brief Segment thickness in pixels, 0 to 255, 4 by default; as Spacing(). */
    quint8 SegWidth() const;
    /*!
        \brief The length of the vertical segments B, C, E and F in pixels.

        Computed by the layout while AutoLayout is true, when writes are
        ignored. Otherwise a write always acts: stores the length in the
        shape's form and lays out.
    */
    int VertSegLength() const;
    /*! \brief The length of the horizontal segments A, D and G; as VertSegLength(). */
    int HorzSegLength() const;
    /*!
        \brief The segments' shape, ssRectangle by default. Lays out.

        While AutoLayout is false a change converts the stored segment
        lengths to the new shape, so that the published lengths stay about
        the same.
    */
    TSegmentShape SegShape() const;

    /*!
        \brief The number of digits, 1 to 24, 4 by default; other values are
        ignored. Lays out.

        Digits are added or removed at the right end; the remaining digits
        keep what they show.
    */
    quint8 DigitCount() const;

    /*!
        \brief Draws and makes room for the decimal points, false by default.
        Lays out.

        Always acts: true places the point again for DecimalAt.
    */
    bool ShowDecimal() const;
    /*! \brief Draws and makes room for the colons, false by default. Lays out. */
    bool ShowColon() const;
    /*!
        \brief The number of digits right of the decimal point, counted from
        the right end; -1 by default.

        A negative value, or DigitCount and above, shows no point; values
        outside -128 to 127 throw ERangeError. Always acts: moves the point
        and repaints.
    */
    qint8 DecimalAt() const;
    /*! \brief The shape of the decimal point, dsCircle by default. Repaints. */
    TDotShape DecimalShape() const;
    /*! \brief The shape of the colon's dots, dsCircle by default. Repaints. */
    TDotShape ColonShape() const;

    /*!
        \brief True (the default) sizes the digits from the control's size;
        false keeps the segment lengths.

        Switching to true lays out. In automatic layout a control too small
        for its digits grows.
    */
    bool AutoLayout() const;

    /*!
        \brief The margin above the digits, where the top indicator strip
        lies; 2 by default. Places the strips and lays out.
    */
    int TopMargin() const;
    /*! \brief The margin left of the digits; as TopMargin(). */
    int LeftMargin() const;
    /*! \brief The margin below the digits; as TopMargin(). */
    int BottomMargin() const;
    /*! \brief The margin right of the digits; as TopMargin(). */
    int RightMargin() const;

    /*! \brief One digit cell's width from the last layout; 0 before it. */
    int DigitWidth() const;
    /*! \brief One digit cell's height from the last layout; 0 before it. */
    int DigitHeight() const;

    /*!
        \brief The integer shown, right-aligned, 0 by default.

        Leading zeros are blanked while LeadingZeroBlank is true, and the
        sign is placed by PolarityDisplay. Always acts. The most negative
        64-bit value throws EIntOverflow and leaves the display as it was.
    */
    qint64 AsInteger() const;
    /*!
        \brief A number shown with the decimal point where it keeps the most
        digits, 0.0 by default.

        Sets DecimalAt and ShowDecimal. Always acts. A value whose shown
        digits cannot be truncated into 64 bits (an infinity, a NaN) throws
        EInvalidOp and leaves the display as it was.
    */
    double AsFloat() const;
    /*!
        \brief A number shown with DecimalAt digits after the point (0 when
        DecimalAt is negative).

        Shares its value with AsFloat. Always acts; throws as AsFloat.
    */
    double AsFixed() const;
    /*!
        \brief A text shown one character a digit from the left, padded with
        blanks on the left to DigitCount characters.

        Characters outside Latin-1 show as '?'. Always acts.
    */
    QString AsString() const;

    /*!
        \brief Where the sign goes, pdPolarity by default. Lays out.

        pdJustified also turns LeadingZeroBlank on. The digits are not
        rewritten: the change shows with the next value write.
    */
    TPolarityDisplay PolarityDisplay() const;
    /*!
        \brief Blanks leading zeros from the next value write on; false by
        default. Stores only.
    */
    bool LeadingZeroBlank() const;

    /*!
        \brief The style of the inner bevel, bvLowered by default. Repaints.

        The digits' sizes and click rectangles follow a bevel turned on or off
        at the next layout.
    */
    TBevelCut BevelInnerStyle() const;
    /*! \brief The inner bevel's width in pixels, 2 by default. Places the strips and lays out. */
    int BevelInnerWidth() const;
    /*! \brief The style of the outer bevel, bvRaised by default; as BevelInnerStyle(). */
    TBevelCut BevelOuterStyle() const;
    /*! \brief The outer bevel's width in pixels, 2 by default; as BevelInnerWidth(). */
    int BevelOuterWidth() const;
    /*! \brief The lit side of the bevels, clBtnHighlight by default. Repaints. */
    TColor BevelLightColor() const;
    /*! \brief The shaded side of the bevels, clBtnShadow by default. Repaints. */
    TColor BevelShadowColor() const;
    /*! \brief The colour of a bvSpace bevel, clBtnFace by default. Repaints. */
    TColor BevelColor() const;
    /*! \brief The border's width in pixels, 2 by default. Places the strips and lays out. */
    int BorderWidth() const;
    /*! \brief The border's colour, clBtnFace by default. Repaints. */
    TColor BorderColor() const;

    /*!
        \brief The lean of the digits in degrees, 0 by default. Lays out.

        Folded into -90 to 90 through the sine (100 stores 80). Positive
        values shift the bottoms right, negative ones the tops.
    */
    int Slant() const;

    /*!
        \brief The supersampling factor 1 to 5, 1 by default. Repaints.

        The picture is what drawing at this factor times the control's size
        and averaging every block of factor x factor pixels gives. Paint
        handlers draw on that larger canvas; without them the control draws
        the same picture, pixel for pixel, at the screen's resolution, and
        keeps no larger canvas.

        Values above 5 store 5; 0 is stored and draws like 1; a negative
        value throws ERangeError.
        \sa DrawScale()
    */
    quint8 AALevel() const;
    /*!
        \brief The factor the drawing uses at the screen's device pixel
        ratio: AALevel, at least 1, lowered as far as needed for the
        control's picture to fit MaxPicturePixels.
        \sa DrawScale(qreal)
    */
    int DrawScale() const;
    /*!
        \brief The factor the drawing uses at device pixel ratio \a ratio:
        AALevel, at least 1, lowered as far as needed for the picture of
        the control's size times \a ratio to fit MaxPicturePixels.
    */
    int DrawScale(qreal ratio) const;
    /*!
        \brief The part of the control, from its top-left corner, that the
        picture covers at the screen's device pixel ratio, in control pixels.

        The whole control unless it alone exceeds MaxPicturePixels; the rest
        of such a control shows BackColor.
        \sa PictureSize(qreal)
    */
    QSize PictureSize() const;
    /*!
        \brief The part of the control, from its top-left corner, that the
        picture covers at device pixel ratio \a ratio, in control pixels.
    */
    QSize PictureSize(qreal ratio) const;

    /*! \brief The timer that drives blinking; 1000 ms unless the host changes it. */
    QTimer *BlinkTimer() const;
    /*!
        \brief Blinks the digit BlinkDigit: it turns all dim every other timer
        tick. False by default.

        Starts or stops BlinkTimer and repaints.
    */
    bool BlinkSingle() const;
    /*!
        \brief The digit that blinks, 0 (the leftmost) by default; 0 to 255,
        others throw ERangeError. Repaints.
    */
    quint8 BlinkDigit() const;

    /*!
        \brief The segments of every digit cell: dk7Segment by default,
        dk14Segment or dk16Segment for letters.

        The cell keeps its size. What the digits show stays: a character,
        figure or sign is drawn in the new kind's segments; flags of segments
        the new kind lacks go off. AsString shows letters with the kind's
        character table; the number writers show figures and the sign as on
        seven segments. Lays out and repaints; a value that names no kind is
        ignored.
        \sa Quorvel::TQuorvelDigit::SegmentOn()
    */
    TDigitKind DigitKind() const;
    /*!
        \brief The base AsInteger is shown in: rxDecimal by default,
        rxHexadecimal, rxOctal or rxBinary.

        The number is shown as sign and magnitude, as in decimal, with the
        same leading-zero blanking and sign placement; hexadecimal figures
        above 9 read A b C d E F on seven segments and A to F on the wider
        kinds. AsFloat and AsFixed stay decimal. When AsInteger wrote the
        digits last, they show it again in the new base. A value that names
        no base is ignored.
    */
    TRadix Radix() const;
    /*!
        \brief True while the value shown lost figures or characters that
        did not fit DigitCount.

        Set by every write of AsInteger, AsFloat, AsFixed and AsString, and
        by a Radix or ScrollInterval write that shows the value again: true
        when the number had more figures than the digits left for it (digit 0
        goes to a shown sign), when AsFloat kept only the lowest figures of
        its integer part, or when a text longer than the digits does not
        scroll. What the digits show is the same either way.
        \sa overflowed()
    */
    bool Overflow() const;
    /*!
        \brief Milliseconds between the steps of a scrolling text; 0, the
        default, scrolls nothing.

        While it is above 0 and AsString is longer than DigitCount, the
        text moves one cell to the left at each step, holding its first and
        its last cells' worth for four steps each, then starts over. Only
        the digits whose character changes are redrawn. A write of another
        value stops it. Negative values throw ERangeError.
    */
    int ScrollInterval() const;

    /*! \brief The indicators, in drawing and click order; empty by default. */
    TLEDIndicators *Indicators() const;
    /*! \brief The strip in the left margin. */
    TLEDIndicatorCell *LeftIndicatorCell() const;
    /*! \brief The strip in the top margin. */
    TLEDIndicatorCell *TopIndicatorCell() const;
    /*! \brief The strip in the right margin. */
    TLEDIndicatorCell *RightIndicatorCell() const;
    /*! \brief The strip in the bottom margin. */
    TLEDIndicatorCell *BottomIndicatorCell() const;
    /*! \brief The strip that indicators of \a placement sit in. */
    TLEDIndicatorCell *IndicatorCell(TIndicatorPlacement placement) const;

    /*!
        \brief The handler raised before each segment is filled; empty by
        default.

        Assigning a handler, or taking it away, repaints nothing by itself;
        the next paint redraws the whole display. While one is assigned,
        every repaint is a whole one, raising the handler for every segment,
        not only the changed ones.
    */
    const TPaintSegmentEvent &OnPaintSegment() const;
    /*! \copydoc OnPaintSegment() */
    void SetOnPaintSegment(TPaintSegmentEvent handler);
    /*!
        \brief The handler raised before each indicator's caption is drawn;
        empty by default.

        Repaints as OnPaintSegment() does.
    */
    const TPaintIndicatorEvent &OnPaintIndicator() const;
    /*! \copydoc OnPaintIndicator() */
    void SetOnPaintIndicator(TPaintIndicatorEvent handler);
    /*!
        \brief The handler raised for each digit a click hits; empty by
        default.
        \sa digitClicked()
    */
    const TDigitClickEvent &OnDigitClick() const;
    /*! \copydoc OnDigitClick() */
    void SetOnDigitClick(TDigitClickEvent handler);
    /*!
        \brief The handler raised for each indicator a click hits; empty by
        default.
        \sa indicatorClicked()
    */
    const TIndicatorClickEvent &OnIndicatorClick() const;
    /*! \copydoc OnIndicatorClick() */
    void SetOnIndicatorClick(TIndicatorClickEvent handler);

    /*!
        \brief The frame's width in control pixels: the bevels that are not
        bvNone and the border.

        Here and in the insets, sums beyond the int range are clamped to it.
    */
    int FrameWidth() const;
    /*! \brief The distance of the digit area from the left edge: FrameWidth() plus LeftMargin. */
    int LeftInset() const;
    /*! \brief The distance of the digit area from the top edge: FrameWidth() plus TopMargin. */
    int TopInset() const;
    /*! \brief The distance of the digit area from the right edge: FrameWidth() plus RightMargin. */
    int RightInset() const;
    /*! \brief The distance of the digit area from the bottom edge: FrameWidth() plus BottomMargin. */
    int BottomInset() const;

    /*!
        \brief The sign state that the polarity sign shows: true for minus.

        Set by the value writers and by a digit's Plus and Minus.
    */
    bool Negative() const;

    /*!
        \brief Requests a repaint of the whole display; requests merge until
        the next paint.

        Every write requests its own repaint. A value write, a digit's edit,
        an indicator's Value and the blink tick request one for the digit
        cells, sign and indicators that changed alone; everything else
        requests a whole one.
    */
    void Invalidate();
    /*!
        \brief Brings the off-screen pictures up to date at the screen's
        device pixel ratio and returns the finished picture.

        Works without a screen; the reference stays valid until the next
        drawing or resize.
        \sa PaintPicture(qreal)
    */
    const QImage &PaintPicture();
    /*!
        \brief Brings the control's picture up to date at device pixel ratio
        \a ratio and returns it, tagged with that ratio.

        Redraws only what changed since the last drawing at the same ratio:
        after value writes, the figures whose state changed; after anything
        else, and at another ratio, everything. The picture is the same as a
        whole redraw would give.

        The picture holds PictureSize(ratio) times \a ratio device pixels,
        rounded; every edge falls on a whole device pixel, also at fractional
        ratios. A ratio that is not a positive number draws at 1, one above
        MaxPixelRatio at MaxPixelRatio. Works without a screen; the
        reference stays valid until the next drawing or resize.
    */
    const QImage &PaintPicture(qreal ratio);

    /*! \brief The default size, 120 x 50, or the least size the digits fit in. */
    QSize sizeHint() const override;
    /*!
        \brief The size a one-pixel control grows to in automatic layout;
        1 x 1 under manual layout.
    */
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /*! \copydoc BrightColor() */
    void SetBrightColor(TColor value);
    /*! \copydoc DimColor() */
    void SetDimColor(TColor value);
    /*! \copydoc BackColor() */
    void SetBackColor(TColor value);
    /*! \copydoc Spacing() */
    void SetSpacing(int value);
    /*! \copydoc Gap() */
    void SetGap(int value);
    /*! \copydoc SegWidth() */
    void SetSegWidth(int value);
    /*! \copydoc VertSegLength() */
    void SetVertSegLength(int value);
    /*! \copydoc HorzSegLength() */
    void SetHorzSegLength(int value);
    /*! \copydoc SegShape() */
    void SetSegShape(TSegmentShape value);
    /*! \copydoc DigitCount() */
    void SetDigitCount(int value);
    /*! \copydoc ShowDecimal() */
    void SetShowDecimal(bool value);
    /*! \copydoc ShowColon() */
    void SetShowColon(bool value);
    /*! \copydoc DecimalAt() */
    void SetDecimalAt(int value);
    /*! \copydoc DecimalShape() */
    void SetDecimalShape(TDotShape value);
    /*! \copydoc ColonShape() */
    void SetColonShape(TDotShape value);
    /*! \copydoc AutoLayout() */
    void SetAutoLayout(bool value);
    /*! \copydoc TopMargin() */
    void SetTopMargin(int value);
    /*! \copydoc LeftMargin() */
    void SetLeftMargin(int value);
    /*! \copydoc BottomMargin() */
    void SetBottomMargin(int value);
    /*! \copydoc RightMargin() */
    void SetRightMargin(int value);
    /*! \copydoc AsInteger() */
    void SetAsInteger(qint64 value);
    /*! \copydoc AsFloat() */
    void SetAsFloat(double value);
    /*! \copydoc AsFixed() */
    void SetAsFixed(double value);
    /*! \copydoc AsString() */
    void SetAsString(const QString &value);
    /*! \copydoc PolarityDisplay() */
    void SetPolarityDisplay(TPolarityDisplay value);
    /*! \copydoc LeadingZeroBlank() */
    void SetLeadingZeroBlank(bool value);
    /*! \copydoc BevelInnerStyle() */
    void SetBevelInnerStyle(TBevelCut value);
    /*! \copydoc BevelInnerWidth() */
    void SetBevelInnerWidth(int value);
    /*! \copydoc BevelOuterStyle() */
    void SetBevelOuterStyle(TBevelCut value);
    /*! \copydoc BevelOuterWidth() */
    void SetBevelOuterWidth(int value);
    /*! \copydoc BevelLightColor() */
    void SetBevelLightColor(TColor value);
    /*! \copydoc BevelShadowColor() */
    void SetBevelShadowColor(TColor value);
    /*! \copydoc BevelColor() */
    void SetBevelColor(TColor value);
    /*! \copydoc BorderWidth() */
    void SetBorderWidth(int value);
    /*! \copydoc BorderColor() */
    void SetBorderColor(TColor value);
    /*! \copydoc Slant() */
    void SetSlant(int value);
    /*! \copydoc AALevel() */
    void SetAALevel(int value);
    /*! \copydoc BlinkSingle() */
    void SetBlinkSingle(bool value);
    /*! \copydoc BlinkDigit() */
    void SetBlinkDigit(int value);
    /*! \copydoc DigitKind() */
    void SetDigitKind(Quorvel::TDigitKind value);
    /*! \copydoc Radix() */
    void SetRadix(Quorvel::TRadix value);
    /*! \copydoc ScrollInterval() */
    void SetScrollInterval(int value);

Q_SIGNALS:
    /*! \brief Emitted once whenever BrightColor() changes, with its new \a value. */
    void BrightColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever DimColor() changes, with its new \a value. */
    void DimColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever BackColor() changes, with its new \a value. */
    void BackColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever Spacing() changes, with its new \a value. */
    void SpacingChanged(int value);
    /*! \brief Emitted once whenever Gap() changes, with its new \a value. */
    void GapChanged(int value);
    /*! \brief Emitted once whenever SegWidth() changes, with its new \a value. */
    void SegWidthChanged(int value);
    /*! \brief Emitted once whenever VertSegLength() changes, with its new \a value. */
    void VertSegLengthChanged(int value);
    /*! \brief Emitted once whenever HorzSegLength() changes, with its new \a value. */
    void HorzSegLengthChanged(int value);
    /*! \brief Emitted once whenever SegShape() changes, with its new \a value. */
    void SegShapeChanged(Quorvel::TSegmentShape value);
    /*! \brief Emitted once whenever DigitCount() changes, with its new \a value. */
    void DigitCountChanged(int value);
    /*! \brief Emitted once whenever ShowDecimal() changes, with its new \a value. */
    void ShowDecimalChanged(bool value);
    /*! \brief Emitted once whenever ShowColon() changes, with its new \a value. */
    void ShowColonChanged(bool value);
    /*! \brief Emitted once whenever DecimalAt() changes, with its new \a value. */
    void DecimalAtChanged(int value);
    /*! \brief Emitted once whenever DecimalShape() changes, with its new \a value. */
    void DecimalShapeChanged(Quorvel::TDotShape value);
    /*! \brief Emitted once whenever ColonShape() changes, with its new \a value. */
    void ColonShapeChanged(Quorvel::TDotShape value);
    /*! \brief Emitted once whenever AutoLayout() changes, with its new \a value. */
    void AutoLayoutChanged(bool value);
    /*! \brief Emitted once whenever TopMargin() changes, with its new \a value. */
    void TopMarginChanged(int value);
    /*! \brief Emitted once whenever LeftMargin() changes, with its new \a value. */
    void LeftMarginChanged(int value);
    /*! \brief Emitted once whenever BottomMargin() changes, with its new \a value. */
    void BottomMarginChanged(int value);
    /*! \brief Emitted once whenever RightMargin() changes, with its new \a value. */
    void RightMarginChanged(int value);
    /*! \brief Emitted once whenever DigitWidth() changes, with its new \a value. */
    void DigitWidthChanged(int value);
    /*! \brief Emitted once whenever DigitHeight() changes, with its new \a value. */
    void DigitHeightChanged(int value);
    /*! \brief Emitted once whenever AsInteger() changes, with its new \a value. */
    void AsIntegerChanged(qint64 value);
    /*! \brief Emitted once whenever AsFloat() changes, with its new \a value. */
    void AsFloatChanged(double value);
    /*! \brief Emitted once whenever AsFixed() changes, with its new \a value. */
    void AsFixedChanged(double value);
    /*! \brief Emitted once whenever AsString() changes, with its new \a value. */
    void AsStringChanged(const QString &value);
    /*! \brief Emitted once whenever PolarityDisplay() changes, with its new \a value. */
    void PolarityDisplayChanged(Quorvel::TPolarityDisplay value);
    /*! \brief Emitted once whenever LeadingZeroBlank() changes, with its new \a value. */
    void LeadingZeroBlankChanged(bool value);
    /*! \brief Emitted once whenever BevelInnerStyle() changes, with its new \a value. */
    void BevelInnerStyleChanged(Quorvel::TBevelCut value);
    /*! \brief Emitted once whenever BevelInnerWidth() changes, with its new \a value. */
    void BevelInnerWidthChanged(int value);
    /*! \brief Emitted once whenever BevelOuterStyle() changes, with its new \a value. */
    void BevelOuterStyleChanged(Quorvel::TBevelCut value);
    /*! \brief Emitted once whenever BevelOuterWidth() changes, with its new \a value. */
    void BevelOuterWidthChanged(int value);
    /*! \brief Emitted once whenever BevelLightColor() changes, with its new \a value. */
    void BevelLightColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever BevelShadowColor() changes, with its new \a value. */
    void BevelShadowColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever BevelColor() changes, with its new \a value. */
    void BevelColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever BorderWidth() changes, with its new \a value. */
    void BorderWidthChanged(int value);
    /*! \brief Emitted once whenever BorderColor() changes, with its new \a value. */
    void BorderColorChanged(Quorvel::TColor value);
    /*! \brief Emitted once whenever Slant() changes, with its new \a value. */
    void SlantChanged(int value);
    /*! \brief Emitted once whenever AALevel() changes, with its new \a value. */
    void AALevelChanged(int value);
    /*! \brief Emitted once whenever BlinkSingle() changes, with its new \a value. */
    void BlinkSingleChanged(bool value);
    /*! \brief Emitted once whenever BlinkDigit() changes, with its new \a value. */
    void BlinkDigitChanged(int value);
    /*! \brief Emitted once whenever DigitKind() changes, with its new \a value. */
    void DigitKindChanged(Quorvel::TDigitKind value);
    /*! \brief Emitted once whenever Radix() changes, with its new \a value. */
    void RadixChanged(Quorvel::TRadix value);
    /*! \brief Emitted once whenever Overflow() changes, with its new \a value. */
    void OverflowChanged(bool value);
    /*! \brief Emitted once whenever ScrollInterval() changes, with its new \a value. */
    void ScrollIntervalChanged(int value);
    /*!
        \brief Emitted by every value write that loses figures or characters,
        after the write's change signals; see Overflow().
    */
    void overflowed();

    /*! \brief Emitted for each digit a click hits, after OnDigitClick. */
    void digitClicked(int digitIndex);
    /*! \brief Emitted for each indicator a click hits, after OnIndicatorClick. */
    void indicatorClicked(int indicatorIndex);
    /*! \brief Emitted for every click, after the digit and indicator reports. */
    void clicked();

protected:
    /*! \brief Draws the picture and copies it to the screen. */
    void paintEvent(QPaintEvent *event) override;
    /*! \brief Places the strips, lays out while AutoLayout is true and repaints. */
    void resizeEvent(QResizeEvent *event) override;
    /*! \brief Repaints when the palette, style, font or enabled state changes. */
    void changeEvent(QEvent *event) override;
    /*! \brief Starts a click with the left button. */
    void mousePressEvent(QMouseEvent *event) override;
    /*! \brief Reports the click when the left button is released inside the control. */
    void mouseReleaseEvent(QMouseEvent *event) override;
    /*!
        \brief Bounds the display's size while it is a window of its own, so
        that the window's backing store holds at most MaxPicturePixels.
    */
    bool event(QEvent *event) override;

private:
    friend class TQuorvelPrivate;
    // Not named d: a subclass's local d would shadow it under -Wshadow.
    const std::unique_ptr<TQuorvelPrivate> m_d;
};

} // namespace Quorvel

#endif // QUORVEL_QUORVEL_H
