// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELENGINE_H
#define QUORVELENGINE_H

#include <Quorvel/LEDIndicatorCell.h>
#include <Quorvel/LEDIndicators.h>
#include <Quorvel/QuorvelDigits.h>
#include <Quorvel/QuorvelTypes.h>

#include "FigureMasks.h"
#include "HandlerErrors.h"
#include "PictureStore.h"
#include "QuorvelFace.h"
#include "SegmentGeometry.h"
#include "SegmentTables.h"
#include "ShownContent.h"

#include <QBrush>
#include <QElapsedTimer>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QTimer;
QT_END_NAMESPACE

namespace Quorvel {

// What a paint handler may leave on the display's canvas for later passes:
// the brush and pen, styles included, and the mode of drawing.
struct TCanvasState
{
    QBrush Brush { Qt::SolidPattern };
    QPen Pen { Qt::SolidLine };
    QPainter::CompositionMode Mode = QPainter::CompositionMode_SourceOver;
};

// The paint handlers as the engine raises them; the face adds the sender.
using TSegmentPainter = std::function<void(int DigitIndex, int SegmentIndex, QPainter *Canvas, bool SegmentOn)>;
using TIndicatorPainter
    = std::function<void(int IndicatorIndex, QPainter *Canvas, bool IndicatorOn, TRect Bounds, bool &Handled)>;

// The display without a face: its state, the value formatting, layout, the
// drawing pass and its anti-aliasing, damage tracking, hit tests and
// blinking. A widget or a Qt Quick item shows it through TQuorvelFace and
// adapts events, painting and names; everything the display does is here.
//
// The properties and their writers are those TQuorvel documents. A writer
// stores, lays out where it must, asks the face for a repaint and marks the
// properties it changed; the face hears of each once the outermost write has
// finished.
class TQuorvelEngine
{
public:
    static constexpr int DefaultWidth = 120;
    static constexpr int DefaultHeight = 50;
    static constexpr quint8 DefaultGlowStrength = 50;

    // ownedBy parents the blink timer and carries queued work; it lives as
    // long as the engine.
    TQuorvelEngine(TQuorvelFace &shownBy, QObject *ownedBy);
    ~TQuorvelEngine();
    TQuorvelEngine(const TQuorvelEngine &) = delete;
    TQuorvelEngine &operator=(const TQuorvelEngine &) = delete;

    // The object that shows the display, a widget or a Qt Quick item.
    QObject *Owner() const { return owner; }

    // ---- Properties ----
    TQuorvelDigits *Digits() const { return digits.get(); }
    TColor BrightColor() const { return brightColor; }
    void SetBrightColor(TColor value);
    TColor DimColor() const { return dimColor; }
    void SetDimColor(TColor value);
    TColor BackColor() const { return backColor; }
    void SetBackColor(TColor value);
    quint8 Spacing() const { return spacing; }
    void SetSpacing(int value);
    quint8 Gap() const { return gap; }
    void SetGap(int value);
    quint8 SegWidth() const { return segWidth; }
    void SetSegWidth(int value);
    int VertSegLength() const;
    void SetVertSegLength(int value);
    int HorzSegLength() const;
    void SetHorzSegLength(int value);
    TSegmentShape SegShape() const { return segShape; }
    void SetSegShape(TSegmentShape value);
    quint8 DigitCount() const { return digitCount; }
    void SetDigitCount(int value);
    bool ShowDecimal() const { return showDecimal; }
    void SetShowDecimal(bool value);
    bool ShowColon() const { return showColon; }
    void SetShowColon(bool value);
    qint8 DecimalAt() const { return decimalAt; }
    void SetDecimalAt(int value);
    TDotShape DecimalShape() const { return decimalShape; }
    void SetDecimalShape(TDotShape value);
    TDotShape ColonShape() const { return colonShape; }
    void SetColonShape(TDotShape value);
    bool AutoLayout() const { return autoLayout; }
    void SetAutoLayout(bool value);
    int TopMargin() const { return topMargin; }
    void SetTopMargin(int value);
    int LeftMargin() const { return leftMargin; }
    void SetLeftMargin(int value);
    int BottomMargin() const { return bottomMargin; }
    void SetBottomMargin(int value);
    int RightMargin() const { return rightMargin; }
    void SetRightMargin(int value);
    int DigitWidth() const { return geometry.DigitWidth; }
    int DigitHeight() const { return geometry.DigitHeight; }
    qint64 AsInteger() const { return asInteger; }
    void SetAsInteger(qint64 value);
    double AsFloat() const { return asFloat; }
    void SetAsFloat(double value);
    double AsFixed() const { return asFloat; }
    void SetAsFixed(double value);
    QString AsString() const { return asString; }
    void SetAsString(const QString &value);
    TPolarityDisplay PolarityDisplay() const { return polarityDisplay; }
    void SetPolarityDisplay(TPolarityDisplay value);
    bool LeadingZeroBlank() const { return leadingZeroBlank; }
    void SetLeadingZeroBlank(bool value);
    TBevelCut BevelInnerStyle() const { return bevelInnerStyle; }
    void SetBevelInnerStyle(TBevelCut value);
    int BevelInnerWidth() const { return bevelInnerWidth; }
    void SetBevelInnerWidth(int value);
    TBevelCut BevelOuterStyle() const { return bevelOuterStyle; }
    void SetBevelOuterStyle(TBevelCut value);
    int BevelOuterWidth() const { return bevelOuterWidth; }
    void SetBevelOuterWidth(int value);
    TColor BevelLightColor() const { return bevelLightColor; }
    void SetBevelLightColor(TColor value);
    TColor BevelShadowColor() const { return bevelShadowColor; }
    void SetBevelShadowColor(TColor value);
    TColor BevelColor() const { return bevelColor; }
    void SetBevelColor(TColor value);
    int BorderWidth() const { return borderWidth; }
    void SetBorderWidth(int value);
    TColor BorderColor() const { return borderColor; }
    void SetBorderColor(TColor value);
    int Slant() const { return slant; }
    void SetSlant(int value);
    quint8 AALevel() const { return aaLevel; }
    void SetAALevel(int value);
    QTimer *BlinkTimer() const { return blinkTimer; }
    bool BlinkSingle() const { return blinkSingle; }
    void SetBlinkSingle(bool value);
    quint8 BlinkDigit() const { return blinkDigit; }
    void SetBlinkDigit(int value);
    TLEDIndicators *Indicators() const { return indicators.get(); }
    TLEDIndicatorCell *IndicatorCell(TIndicatorPlacement placement) const;
    bool Negative() const { return negative; }
    void SetNegative(bool value) { negative = value; }
    TDigitKind DigitKind() const { return digitKind; }
    void SetDigitKind(TDigitKind value);

    // ---- Colours of single digits ----
    // A digit's own colours; clNone where it takes the display's.
    struct TDigitColors
    {
        TColor Bright = clNone;
        TColor Dim = clNone;
        friend bool operator==(const TDigitColors &, const TDigitColors &) = default;
    };
    const TDigitColors &DigitColors(int index) const { return digitColors.at(size_t(index)); }
    // Refuses nothing but what the display's colours refuse; clNone gives
    // the digit the display's colour back. Repaints the digit alone.
    void SetDigitColors(int index, const TDigitColors &colors);
    // The colours digit index is drawn in.
    TColor DigitBrightColor(int index) const;
    TColor DigitDimColor(int index) const;
    // The place of digit in the display's digits.
    int DigitIndex(const TQuorvelDigit &digit) const;
    // The digits' collection keeps the digits' colours beside them.
    void DigitAdded() { digitColors.emplace_back(); }
    void DigitDeleted(int index) { digitColors.erase(digitColors.begin() + index); }

    // ---- Characters ----
    // The segments character code lights in the current digit kind, bit n
    // for flag n; writing one shows it at once where the character is shown.
    quint32 CharSegments(int code) const;
    void SetCharSegments(int code, quint32 segments);
    // Puts the current kind's built-in characters back.
    void ResetCharSegments();
    // The characters written over each kind's built-in ones, by code.
    using TCustomChars = std::array<QMap<int, quint32>, DigitKindCount>;
    const TCustomChars &CustomChars() const { return customChars; }
    // Takes chars in place of all written characters, once each has been
    // checked as SetCharSegments checks it.
    void SetCustomChars(const TCustomChars &chars);
    // Throws what SetCharSegments throws for code and segments in kind.
    static void CheckCharSegments(TDigitKind kind, int code, quint32 segments);
    TRadix Radix() const { return radix; }
    void SetRadix(TRadix value);
    bool Overflow() const { return overflow; }
    int ScrollInterval() const { return scrollInterval; }
    void SetScrollInterval(int value);
    quint8 GlowRadius() const { return glowRadius; }
    void SetGlowRadius(int value);
    quint8 GlowStrength() const { return glowStrength; }
    void SetGlowStrength(int value);
    QTimer *ScrollTimer() const { return scrollTimer; }

    const TSegmentPainter &SegmentPainter() const { return segmentPainter; }
    void SetSegmentPainter(TSegmentPainter painter);
    const TIndicatorPainter &IndicatorPainter() const { return indicatorPainter; }
    void SetIndicatorPainter(TIndicatorPainter painter);

    // ---- The face's size and looks ----
    int Width() const;
    int Height() const;
    QPalette Palette() const;
    bool Enabled() const;

    // ---- Frame ----
    int FrameWidth() const;
    int LeftInset() const;
    int TopInset() const;
    int RightInset() const;
    int BottomInset() const;

    // ---- Pictures ----
    int DrawScale(qreal ratio) const;
    QSize PictureSize(qreal ratio) const;
    // The picture's size in device pixels at ratio, within
    // TQuorvel::MaxPicturePixels.
    QSize DevicePictureSize(qreal ratio) const;
    // Draws area, control pixels, onto the painter of a paint event at
    // ratio: the elements that changed since the last pass and whatever the
    // face's own surface lost. The face keeps the rest.
    void Paint(QPainter &painter, qreal ratio, const QRegion &area);
    // The whole picture, made on demand and kept until the next pass onto a
    // face; passes into it before then redraw what changed alone.
    const QImage &PaintPicture(qreal ratio);
    // The ratio drawn at for a ratio asked for.
    static qreal PictureRatio(qreal ratio);

    // ---- What the face passes on ----
    // The face took a new size: places the strips, lays out and repaints.
    void Resize();
    // A left click released at position.
    void Click(QPoint position);
    // Its palette, style, font or enabled state changed.
    void Invalidate();
    QSize SizeHint() const;
    QSize MinimumSizeHint() const;
    // The digits as a reader takes them, and with the lit captions.
    QString ShownText() const;
    QString AccessibleName() const;
    // From now on the text is followed: changes are told to the face.
    void FollowText();
    // Whether the text reads the digit's colon: while it is lit, and for a
    // second after, while the text is followed.
    bool ColonRead(int digit) const;
    THandlerErrors &HandlerErrors() { return handlerErrors; }

    // ---- Steps the digits, the indicators and the drawing pass take ----
    // For writes that change nothing but what digits, the polarity sign and
    // indicators show: asks for a repaint of the elements that now differ
    // from the picture, and leaves the rest of it as it is.
    void InvalidateContent();
    // Whether passes draw nothing but the display's own elements in their
    // own styles: no paint handler is assigned, and none left styles on the
    // canvas.
    bool DrawsOwnWay() const;
    void BlinkTimerTick();
    // One step of a text longer than the digits.
    void ScrollTimerTick();
    void PlaceIndicatorCells();
    void UpdateLayout();

    // ---- What the drawing pass keeps between passes ----
    const TGeometryState &Geometry() const { return geometry; }
    // The elements the pictures show, where, and in which state.
    TShownContent &Shown() { return shown; }
    const TShownContent &Shown() const { return shown; }
    // The coverage of the figures, for passes at device resolution.
    TFigureMasks &FigureMasks() { return figureMasks; }
    const TFigureMasks &FigureMasks() const { return figureMasks; }
    // The styles a paint handler left on the canvas, for the next pass.
    const TCanvasState &CanvasState() const { return canvasState; }
    void KeepCanvasState(const TCanvasState &state) { canvasState = state; }
    // The figures 0 to 15 and the characters, in the digit kind.
    const TFigureMap &FigureMap() const { return digitMap; }
    const TCharMap &CharacterMap() const { return charMap; }
    // False while a blinking digit is dark.
    bool BlinkPhase() const { return blinkPhase; }
    // Layouts since creation; a pass that finds a new one redraws all.
    int LayoutCount() const { return layoutCount; }
    // The picture PaintPicture made, null when none is kept.
    const QImage &Picture() const { return picture; }

    // What tests and benchmarks count of the engine's work; nothing reads
    // it back.
    struct TWorkCounts
    {
        // Repaints asked for, whole or of changed elements.
        int Repaints = 0;
        // Passes that redrew part of the picture, and the device pixels the
        // last of them redrew.
        int PartialPasses = 0;
        QRegion LastDamage;
        // Passes that drew supersampled and reduced, as paint handlers
        // need.
        int ReferencePasses = 0;
        // The bytes of pictures, masks and sums the last pass read and
        // wrote.
        qint64 TouchedBytes = 0;
    };
    TWorkCounts &Counts() { return counts; }
    const TWorkCounts &Counts() const { return counts; }

private:
    // Runs write; when it is the outermost, then tells the face of every
    // property it changed, side effects included, of new size hints and of
    // new text. A write that throws tells nothing.
    template <typename Write> void Notifying(Write &&write);
    void Changed(TProperty property) { changed.set(size_t(property)); }
    void Finish();
    // VertSegLength, HorzSegLength, DigitWidth and DigitHeight, which no
    // writer stores but several move.
    std::array<int, 4> ComputedSizes() const;
    template <typename T> void StoreAndRepaint(T &field, T value, TProperty property);
    template <typename T> void StoreAndLayout(T &field, T value, TProperty property);
    template <typename T> void StoreAndPlace(T &field, T value, TProperty property);
    void StoreColor(TColor &field, TColor value, TProperty property);
    void StoreFloat(double value);
    TGeometryInput LayoutInput() const;
    // What the size hints are computed from.
    TGeometryInput HintInput() const;
    void PlaceDecimalPoint();
    // Lights the digits for value in base as the AsInteger writer does,
    // without storing it; wrapped tells that the value lost digits before.
    void ShowInteger(qint64 value, TRadix base, bool wrapped = false);
    // Shows trunc(scaled) in decimal, negated for a negative value, keeping
    // AsInteger.
    void ShowScaledValue(double scaled, bool negativeValue, bool wrapped);
    void SetOverflow(bool lost);
    // The digits as the new kind draws what they showed in the old one.
    void TranslateDigits(const TCharMap &oldChars, const TFigureMap &oldFigures);
    // The kind's characters with those written over them.
    TCharMap CharMapWithCustom(TDigitKind kind) const;
    // Shows the digits that show a character with its pattern of now.
    void ReshowChars();
    // Whether the text is longer than the digits and scrolls through them.
    bool Scrolls() const;
    // Back to the start of the text, its timer running while it scrolls.
    void RestartScroll();
    // The digits show the text from the scroll position on.
    void ShowTextWindow();
    void ClickDigits(QPoint position);
    void ClickIndicators(QPoint position);
    // The device pixels the next pass at ratio and scale must redraw, or
    // nothing when it must redraw everything.
    std::optional<QRegion> Damage(qreal ratio, int scale, const TShownContent &now) const;
    // Starts a pass at ratio and scale: takes the state it draws and returns
    // the device pixels that changed since the last, or nothing when it
    // must draw everything, always so unless partialAllowed.
    std::optional<QRegion> BeginPass(qreal ratio, int scale, bool partialAllowed);
    // The pass onto a face's painter, at device resolution, in pieces.
    void DrawSmoothPieces(QPainter &painter, const QRect &area, int scale, qreal ratio);
    // Draws area into the picture: at device resolution when the pass
    // draws the display its own way, else supersampled and reduced. Without
    // damage the pass is a whole one.
    void DrawPicture(int scale, qreal ratio, const QRegion *damage, const QRegion &area);
    // The supersampled pass within area on a canvas of the picture's size
    // times scale: QPainter rasterizes lines by the canvas's edges, so that
    // a smaller one would move their pixels.
    QImage DrawReference(QSize size, int scale, qreal ratio, const QRegion *damage, const QRegion &area);
    // Reduces area of that canvas onto a face's painter, in pieces.
    void DrawReducedPieces(QPainter &painter, const QImage &drawn, const QRect &area, int scale, qreal ratio);
    void ReleasePicture();
    void UpdateText();
    void AnnounceText();
    void NoteDarkColons();
    // Tells the text again once the colons that went dark are no longer read.
    void ExpireColonsLater();
    // Ask the face for a repaint, unless one that covers it is pending.
    void RepaintAll();
    void RepaintArea(const QRect &deviceArea);

    TQuorvelFace &face;
    QObject *const owner;
    TGeometryState geometry;
    // The picture PaintPicture made, and its memory, kept across resizes.
    QImage picture;
    TPictureStore pictureStore;
    // Whether picture shows what shown says.
    bool pictureInStep = false;
    // Whether shown holds the areas of a whole pass, and nothing that
    // changed since needs more than its elements redrawn.
    bool shownCurrent = false;
    TShownContent shown;
    TFigureMasks figureMasks;
    TCanvasState canvasState;
    TFigureMap digitMap = FigureMapOf(dk7Segment);
    TCharMap charMap = CharMap;
    TCustomChars customChars;
    std::vector<TDigitColors> digitColors;
    bool blinkPhase = false;
    // Exceptions from the host's handlers in the current paint or click.
    THandlerErrors handlerErrors;
    int layoutCount = 0;
    TWorkCounts counts;
    TColor brightColor = clRed;
    TColor dimColor = 0x00000020;
    TColor backColor = clBlack;
    std::unique_ptr<TQuorvelDigits> digits;
    quint8 spacing = 2;
    quint8 gap = 2;
    quint8 segWidth = 4;
    TSegmentShape segShape = ssRectangle;
    quint8 digitCount = 4;
    bool showDecimal = false;
    bool showColon = false;
    qint8 decimalAt = -1;
    bool autoLayout = true;
    int topMargin = 2;
    int leftMargin = 2;
    int bottomMargin = 2;
    int rightMargin = 2;
    qint64 asInteger = 0;
    double asFloat = 0.0;
    QString asString;
    TPolarityDisplay polarityDisplay = pdPolarity;
    bool negative = false;
    bool leadingZeroBlank = false;
    int bevelInnerWidth = 2;
    int bevelOuterWidth = 2;
    TBevelCut bevelInnerStyle = bvLowered;
    TBevelCut bevelOuterStyle = bvRaised;
    TColor bevelLightColor = clBtnHighlight;
    TColor bevelColor = clBtnFace;
    TColor bevelShadowColor = clBtnShadow;
    int borderWidth = 2;
    TColor borderColor = clBtnFace;
    int slant = 0;
    TDotShape decimalShape = dsCircle;
    TDotShape colonShape = dsCircle;
    quint8 aaLevel = 1;
    QTimer *blinkTimer = nullptr;
    bool blinkSingle = false;
    quint8 blinkDigit = 0;
    std::unique_ptr<TLEDIndicatorCell> topCell;
    std::unique_ptr<TLEDIndicatorCell> leftCell;
    std::unique_ptr<TLEDIndicatorCell> rightCell;
    std::unique_ptr<TLEDIndicatorCell> bottomCell;
    std::unique_ptr<TLEDIndicators> indicators;
    TDigitKind digitKind = dk7Segment;
    TRadix radix = rxDecimal;
    bool overflow = false;
    int scrollInterval = 0;
    quint8 glowRadius = 0;
    quint8 glowStrength = DefaultGlowStrength;
    QTimer *scrollTimer = nullptr;
    // The first character the digits show, and the steps left to hold it.
    int scrollOffset = 0;
    int scrollPause = 0;
    // The value writer that wrote the digits last.
    enum class TValueWriter { None, Integer, Number, String } lastWriter = TValueWriter::None;
    TSegmentPainter segmentPainter;
    TIndicatorPainter indicatorPainter;

    // Writes in progress, nested ones included, and what they changed.
    int writeDepth = 0;
    std::bitset<PropertyCount> changed;
    bool overflowed = false;
    bool layoutTouched = false;
    std::array<int, 4> computedBefore {};
    // The hints the face was last told of.
    TGeometryInput toldHints;
    bool inLayout = false;
    // The repaints asked of the face since the last pass, the partial ones
    // in the last pass's device pixels.
    bool wholeRequested = false;
    QRect requestedArea;
    // Whether the face follows the shown text, and the text it was last told.
    bool textFollowed = false;
    bool textUpdatePending = false;
    QString toldText;
    // Whether each digit's colon was lit when last seen, and when it was
    // first seen dark after, by textClock plus 1; 0 while lit or never lit.
    QElapsedTimer textClock;
    std::bitset<MaxDigitCount> colonSeenLit;
    std::array<qint64, MaxDigitCount> colonDarkAt {};
    bool colonExpiryPending = false;
};

} // namespace Quorvel

#endif // QUORVELENGINE_H
