#ifndef QUORVEL_P_H
#define QUORVEL_P_H

#include <Quorvel/Quorvel.h>

#include "HandlerErrors.h"
#include "SegmentGeometry.h"
#include "SegmentTables.h"
#include "ShownContent.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace Quorvel {

// What a paint handler may leave on the display's canvas for later passes:
// the brush and pen, styles included, and the mode of drawing.
struct TCanvasState
{
    QBrush Brush { Qt::SolidPattern };
    QPen Pen { Qt::SolidLine };
    QPainter::CompositionMode Mode = QPainter::CompositionMode_SourceOver;
};

// The display's state and the steps that keep it current. The widget holds
// one behind a pointer so that new state never changes the class users
// compiled against; the drawing pass, the digits, the property files and the
// tests read it through Get.
class TQuorvelPrivate
{
public:
    explicit TQuorvelPrivate(TQuorvel *owner);

    static TQuorvelPrivate &Get(TQuorvel &display) { return *display.m_d; }
    static const TQuorvelPrivate &Get(const TQuorvel &display) { return *display.m_d; }

    void Resize();
    void UpdateLayout();
    void PlaceIndicatorCells();
    void ResizeBitmaps(qreal ratio);
    // The picture's size in device pixels at ratio, within
    // TQuorvel::MaxPicturePixels.
    QSize DevicePictureSize(qreal ratio) const;
    TGeometryInput LayoutInput() const;
    void PlaceDecimalPoint();
    void ShowScaledValue(double scaled, bool negativeValue);
    void Click(QPoint position);
    void ClickDigits(QPoint position);
    void ClickIndicators(QPoint position);
    // Marks the whole picture for redrawing and asks for a repaint.
    void Invalidate();
    // For writes that change nothing but what digits, the polarity sign and
    // indicators show: asks for a repaint of the elements that now differ
    // from the picture, and leaves the rest of it as it is.
    void InvalidateContent();
    // Whether passes draw nothing but the display's own elements in their
    // own styles: no paint handler is assigned, and none left styles on the
    // canvas.
    bool DrawsOwnWay() const;
    // Reduces the whole supersampled picture; with ownWay, only where it is
    // more than flat colour, the rest drawn at device resolution.
    void ReducePicture(bool ownWay);
    // The device pixels the next pass at ratio and scale must redraw, or
    // nothing when it must redraw everything.
    std::optional<QRegion> Damage(qreal ratio, int scale, const TShownContent &now) const;
    // Runs write, then emits the change signal of every property whose value
    // it changed, side effects included, tells the layout about new size
    // hints and screen readers about new text. Writes nested inside it report
    // with the outermost; a write that throws reports nothing.
    template <typename Write> void Notifying(Write &&write);
    std::vector<QVariant> NotifiedValues() const;
    void EmitChanges(const std::vector<QVariant> &before);
    // What the size hints are computed from.
    TGeometryInput HintInput() const;
    // Tells screen readers of a new text once control is back in the event
    // loop.
    void UpdateAccessibleText();
    void AnnounceAccessibleText();
    template <typename T> void StoreAndRepaint(T &field, T value);
    template <typename T> void StoreAndLayout(T &field, T value);
    template <typename T> void StoreAndPlace(T &field, T value);
    // Bounds a top-level display so that its backing store fits
    // TQuorvel::MaxPicturePixels; lifts the bound when it becomes a child.
    void BoundWindowSize();

    TQuorvel *const q;

    TColor brightColor = clRed;
    TColor dimColor = 0x00000020;
    TColor backColor = clBlack;
    std::unique_ptr<TQuorvelDigits> digits;
    quint8 spacing = 2;
    quint8 gap = 2;
    quint8 segWidth = 4;
    TSegmentShape segShape = ssRectangle;
    TGeometryState geometry;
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
    QImage drawBitmap;
    QImage reducedBitmap;
    // Whether the pictures show everything but the elements that differ
    // from shown.
    bool pictureCurrent = false;
    TShownContent shown;
    TCanvasState canvasState;
    quint8 aaLevel = 1;
    TDigitMap digitMap = DigitMap;
    TCharMap charMap = CharMap;
    QTimer *blinkTimer = nullptr;
    bool blinkSingle = false;
    quint8 blinkDigit = 0;
    bool blinkPhase = false;
    std::unique_ptr<TLEDIndicatorCell> topCell;
    std::unique_ptr<TLEDIndicatorCell> leftCell;
    std::unique_ptr<TLEDIndicatorCell> rightCell;
    std::unique_ptr<TLEDIndicatorCell> bottomCell;
    std::unique_ptr<TLEDIndicators> indicators;
    TPaintSegmentEvent onPaintSegment;
    TPaintIndicatorEvent onPaintIndicator;
    TDigitClickEvent onDigitClick;
    TIndicatorClickEvent onIndicatorClick;

    bool inWrite = false;
    // Whether a screen reader (or a test) asked for the display's accessible
    // interface, and the text it was last told of.
    bool accessibleQueried = false;
    bool accessibleUpdatePending = false;
    QString accessibleText;
    bool inLayout = false;
    bool pressed = false;
    // Counts of layouts and repaint requests since creation, so that tests
    // can see what a write did.
    int layoutCount = 0;
    int invalidateCount = 0;
    // Passes that redrew part of the picture, and the device pixels the
    // last of them redrew.
    int partialPasses = 0;
    QRegion lastDamage;
    // Exceptions from the host's handlers in the current paint or click.
    THandlerErrors handlerErrors;
    // Whether BoundWindowSize lowered the maximum size.
    bool windowBounded = false;
};

} // namespace Quorvel

#endif // QUORVEL_P_H
