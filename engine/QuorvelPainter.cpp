// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelPainter.h"

#include "DigitKind.h"
#include "GlowHalo.h"
#include "QuorvelEngine.h"
#include "ReduceBitmap.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRegion>
#include <QStaticText>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace Quorvel {

namespace {

// Buffer coordinates are saturated into this range: far outside any picture,
// so QPainter clips whatever lies there, and the difference of two of them
// still fits an int.
constexpr qint64 CoordinateLimit = 1'000'000'000;

// Font sizes are points on a 96 dpi screen, as on the desktop the display was
// designed for.
constexpr qint64 ScreenDpi = 96;
constexpr qint64 PointsPerInch = 72;
// Beyond this em size the font engine's fixed-point metrics wrap around.
constexpr qint64 MaxFontPixels = 8192;

// The most device pixels one mix covers: its sums stay within 16 MiB.
constexpr qsizetype MixedPixels = 1024 * 1024;

// Segment indices the paint event reports for the polarity sign.
constexpr int PlusArmIndex = 0;
constexpr int MinusBarIndex = 1;

// A colour in the brush and pen styles the canvas holds.
struct TFill
{
    QBrush Brush;
    QPen Pen;
};

// The pass's three colours in the canvas's current styles. Made once and
// again whenever the styles may have changed, so that filling an element
// copies no brush or pen.
struct TFills
{
    TFill Bright;
    TFill Dim;
    TFill Back;
};

struct TPass
{
    TQuorvelEngine &Control;
    QPainter &Canvas;
    const TGeometryStore &Store;
    // Buffer pixels per device pixel, the supersampling factor.
    int Scale;
    // Device pixels per control pixel.
    qreal Ratio;
    QColor Bright;
    QColor Dim;
    QColor Back;
    TFills &Fills;
    // The buffer pixels of the whole picture, which the canvas may hold part
    // of.
    QSize Extent;
    // The device pixels a partial pass redraws; null in a full pass.
    const QRegion *Damage;
    // Where a full pass records the areas it drew each element in.
    TShownContent &Shown;
    // Each digit's own bright and dim colours, invalid where it takes the
    // display's; empty while no digit has any.
    std::vector<std::array<QColor, 2>> OwnColors;
    // Draws the lit figures of digits and sign alone, the halo's source:
    // nothing unlit, no frame, no captions, no paint events.
    bool LitOnly = false;
};

// A digit cell's top-left corner in control pixels, wide enough that absurd
// insets and cell sizes cannot wrap.
struct TOffset
{
    qint64 X;
    qint64 Y;
};

struct TBevelColors
{
    QColor Top;
    QColor Bottom;
};

int Saturate(qint64 value) { return int(std::clamp(value, -CoordinateLimit, CoordinateLimit)); }

// Control pixels to whole device pixels. Every edge then falls on a device
// pixel at any ratio, so that straight edges stay sharp at fractional ratios
// too and every length comes out the same wherever it is drawn.
qint64 ToDevice(qint64 controlCoordinate, qreal ratio)
{
    // Ratio 1, the common case, spares a rounding call per coordinate.
    return ratio == 1 ? controlCoordinate : std::llround(double(controlCoordinate) * ratio);
}

int DeviceToBuffer(qint64 deviceCoordinate, int scale) { return Saturate(qint64(Saturate(deviceCoordinate)) * scale); }

int ToBuffer(qint64 controlCoordinate, const TPass &pass)
{
    return DeviceToBuffer(ToDevice(controlCoordinate, pass.Ratio), pass.Scale);
}

TFill MakeFill(const QPainter &canvas, const QColor &color)
{
    TFill fill { canvas.brush(), canvas.pen() };
    fill.Brush.setColor(color);
    fill.Pen.setColor(color);
    return fill;
}

// Takes the canvas's styles afresh after whatever may have changed them.
void RemakeFills(const TPass &pass)
{
    pass.Fills
        = { MakeFill(pass.Canvas, pass.Bright), MakeFill(pass.Canvas, pass.Dim), MakeFill(pass.Canvas, pass.Back) };
}

// Sets the colour alone: the brush's and pen's style, the pen's width and the
// canvas's composition mode stay as a paint handler may have left them.
void SetFill(const TPass &pass, const TFill &fill)
{
    pass.Canvas.setBrush(fill.Brush);
    pass.Canvas.setPen(fill.Pen);
}

bool BlinkedOff(const TQuorvelEngine &control, int digit)
{
    return control.BlinkSingle() && control.BlinkDigit() == digit && !control.BlinkPhase();
}

// The digit's own colour for a lit or an unlit figure, or null.
const QColor *OwnColor(const TPass &pass, bool bright, int digit)
{
    if (size_t(digit) >= pass.OwnColors.size())
        return nullptr;
    const QColor &own = pass.OwnColors[size_t(digit)][bright ? 0 : 1];
    return own.isValid() ? &own : nullptr;
}

// Whether a figure lit by its flags shows in the bright colour.
bool Bright(const TPass &pass, bool lit, int digit) { return lit && !BlinkedOff(pass.Control, digit); }

// Whether a pass draws the figure: a halo's source leaves the unlit ones out.
bool Drawn(const TPass &pass, bool lit, int digit) { return !pass.LitOnly || Bright(pass, lit, digit); }

TFill ElementFill(const TPass &pass, bool lit, int digit)
{
    const bool bright = Bright(pass, lit, digit);
    if (const QColor *own = OwnColor(pass, bright, digit))
        return MakeFill(pass.Canvas, *own);
    return bright ? pass.Fills.Bright : pass.Fills.Dim;
}

THandlerErrors &HandlerErrors(const TPass &pass) { return pass.Control.HandlerErrors(); }

// Called after the colours are set, so that the handler's brush and pen are
// the ones the figure is drawn with. A handler that throws has no say: the
// figure gets the control's colours.
void RaisePaintSegment(const TPass &pass, int digit, int segment, bool on)
{
    const TSegmentPainter &handler = pass.Control.SegmentPainter();
    if (!handler || pass.LitOnly)
        return;
    const QBrush brush = pass.Canvas.brush();
    const QPen pen = pass.Canvas.pen();
    if (!HandlerErrors(pass).Call("OnPaintSegment", [&] { handler(digit, segment, &pass.Canvas, on); })) {
        pass.Canvas.setBrush(brush);
        pass.Canvas.setPen(pen);
    }
    RemakeFills(pass);
}

// Paint is a QBrush or a QColor; QPainter fills a plain colour without
// making a brush for it.
template <typename Paint> void FillArea(QPainter &canvas, int left, int top, int width, int height, const Paint &paint)
{
    // QRect would normalise a negative size into a real area.
    if (width <= 0 || height <= 0)
        return;
    canvas.fillRect(QRect(left, top, width, height), paint);
}

// A rectangle filled with the brush and outlined with the pen, its right and
// bottom edge left out, as the desktop draws one; without a pen only the
// inside is filled, one pixel less to the right and bottom, as there.
void DrawBackground(const TPass &pass)
{
    const int width = ToBuffer(pass.Control.Width(), pass);
    const int height = ToBuffer(pass.Control.Height(), pass);
    if (width <= 0 || height <= 0)
        return;
    SetFill(pass, pass.Fills.Back);
    pass.Canvas.drawRect(QRect(0, 0, width - 1, height - 1));
}

// One ring between the inclusive edges: the top row and left column in top,
// the right column and bottom row in bottom, which thereby owns the top-right
// and bottom-left corners.
void DrawRing(
    QPainter &canvas, int left, int top, int right, int bottom, const QColor &topColor, const QColor &bottomColor)
{
    FillArea(canvas, left, top, right - left, 1, topColor);
    FillArea(canvas, left, top, 1, bottom - top, topColor);
    FillArea(canvas, right, top, 1, bottom - top + 1, bottomColor);
    FillArea(canvas, left, bottom, right - left + 1, 1, bottomColor);
}

// rect shrunk by width on every side.
TRect Shrunk(const TRect &rect, int width)
{
    if (width <= 0)
        return rect;
    return { Saturate(qint64(rect.Left) + width), Saturate(qint64(rect.Top) + width),
        Saturate(qint64(rect.Right) - width), Saturate(qint64(rect.Bottom) - width) };
}

// Draws width nested one-pixel rings from the edge of rect inwards, within a
// picture of extent buffer pixels, and returns rect shrunk by width.
TRect Frame3D(QPainter &canvas, QSize extent, const TRect &rect, const QColor &topColor, const QColor &bottomColor,
    int width)
{
    for (int ring = 0; ring < width; ++ring) {
        const int left = rect.Left + ring;
        const int top = rect.Top + ring;
        const int right = rect.Right - 1 - ring;
        const int bottom = rect.Bottom - 1 - ring;
        // A frame wider than half the picture has no rings left to draw, and
        // a ring that starts beyond a clipped picture lies wholly outside it.
        if (right < left || bottom < top || left >= extent.width() || top >= extent.height())
            break;
        DrawRing(canvas, left, top, right, bottom, topColor, bottomColor);
    }
    return Shrunk(rect, width);
}

TBevelColors BevelColors(const TQuorvelEngine &control, TBevelCut style)
{
    const QColor light = ColorToQColor(control.BevelLightColor(), control.Palette());
    const QColor shadow = ColorToQColor(control.BevelShadowColor(), control.Palette());
    const QColor plain = ColorToQColor(control.BevelColor(), control.Palette());
    switch (style) {
    case bvLowered:
        return { shadow, light };
    case bvRaised:
        return { light, shadow };
    case bvNone:
    case bvSpace:
        break;
    }
    return { plain, plain };
}

TRect DrawBevel(const TPass &pass, const TRect &rect, TBevelCut style, int width)
{
    if (style == bvNone)
        return rect;
    const TBevelColors colors = BevelColors(pass.Control, style);
    return Frame3D(pass.Canvas, pass.Extent, rect, colors.Top, colors.Bottom, ToBuffer(width, pass));
}

// Draws the outer bevel, the border and the inner bevel and returns the area
// inside them.
TRect DrawFrame(const TPass &pass)
{
    const TQuorvelEngine &control = pass.Control;
    // The frame sets the pen back to one pixel, ending the width a paint
    // handler gave it in the last pass.
    QPen pen = pass.Canvas.pen();
    pen.setWidth(1);
    pass.Canvas.setPen(pen);
    RemakeFills(pass);
    TRect rect { 0, 0, ToBuffer(control.Width(), pass), ToBuffer(control.Height(), pass) };
    rect = DrawBevel(pass, rect, control.BevelOuterStyle(), control.BevelOuterWidth());
    const QColor border = ColorToQColor(control.BorderColor(), control.Palette());
    rect = Frame3D(pass.Canvas, pass.Extent, rect, border, border, ToBuffer(control.BorderWidth(), pass));
    return DrawBevel(pass, rect, control.BevelInnerStyle(), control.BevelInnerWidth());
}

// The area inside the frame, as DrawFrame returns it, without drawing.
TRect FrameInside(const TPass &pass)
{
    const TQuorvelEngine &control = pass.Control;
    TRect rect { 0, 0, ToBuffer(control.Width(), pass), ToBuffer(control.Height(), pass) };
    if (control.BevelOuterStyle() != bvNone)
        rect = Shrunk(rect, ToBuffer(control.BevelOuterWidth(), pass));
    rect = Shrunk(rect, ToBuffer(control.BorderWidth(), pass));
    if (control.BevelInnerStyle() != bvNone)
        rect = Shrunk(rect, ToBuffer(control.BevelInnerWidth(), pass));
    return rect;
}

void ClipTo(QPainter &canvas, const TRect &rect)
{
    // A frame that leaves no room inside clips everything; QRect would turn
    // the inverted rectangle round instead.
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
        canvas.setClipRect(QRect());
        return;
    }
    // Within the damage of a partial pass.
    canvas.setClipRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top), Qt::IntersectClip);
}

TOffset DigitOrigin(const TQuorvelEngine &control, int digit)
{
    const qint64 pitch = qint64(control.DigitWidth()) + control.Spacing();
    return { qint64(control.LeftInset()) + digit * pitch, control.TopInset() };
}

// Moves digit-local points to the cell at origin and scales them into the
// buffer. Cell and points are rounded to device pixels apart, so that every
// digit has the same shape at a fractional ratio.
void PlacePoints(const TPass &pass, const TPoint *source, int count, TOffset origin, QPoint *target)
{
    const qint64 left = ToDevice(origin.X, pass.Ratio);
    const qint64 top = ToDevice(origin.Y, pass.Ratio);
    for (int k = 0; k < count; ++k)
        target[k] = QPoint(DeviceToBuffer(left + ToDevice(source[k].x(), pass.Ratio), pass.Scale),
            DeviceToBuffer(top + ToDevice(source[k].y(), pass.Ratio), pass.Scale));
}

int FloorDivide(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

// The device pixels that hold the buffer pixels of rect, with one more all
// round for a pen's reach.
QRect DeviceArea(const QRect &rect, int scale)
{
    return QRect(QPoint(FloorDivide(rect.left(), scale) - 1, FloorDivide(rect.top(), scale) - 1),
        QPoint(FloorDivide(rect.right(), scale) + 1, FloorDivide(rect.bottom(), scale) + 1));
}

// The device pixels a figure of digit-local points may touch once placed in
// the cell at origin. Placing is monotonic, so the placed bounds hold every
// placed point.
template <typename Points> QRect FigureArea(const TPass &pass, const Points &points, TOffset origin)
{
    TDotBox bounds { points[0], points[0] };
    for (const TPoint &point : points) {
        bounds[0] = TPoint(std::min(bounds[0].x(), point.x()), std::min(bounds[0].y(), point.y()));
        bounds[1] = TPoint(std::max(bounds[1].x(), point.x()), std::max(bounds[1].y(), point.y()));
    }
    QPoint corners[2];
    PlacePoints(pass, bounds.data(), 2, origin, corners);
    return DeviceArea(QRect(corners[0], corners[1]), pass.Scale);
}

template <typename Figures> QRect FiguresArea(const TPass &pass, const Figures &figures, TOffset origin)
{
    QRect area;
    for (const auto &figure : figures)
        area |= FigureArea(pass, figure, origin);
    return area;
}

std::optional<QRect> DeviceInside(const TPass &pass);

int HaloReach(const TPass &pass)
{
    return GlowReach(pass.Control.GlowRadius(), pass.Control.GlowStrength(), pass.Ratio);
}

// Where a halo shows: inside the frame and within the picture, which a
// control beyond the picture's bound is larger than.
std::optional<QRect> GlowBound(const TPass &pass)
{
    const std::optional<QRect> inside = DeviceInside(pass);
    if (!inside)
        return std::nullopt;
    const QRect bound = *inside & QRect(QPoint(0, 0), pass.Control.DevicePictureSize(pass.Ratio));
    if (bound.isEmpty())
        return std::nullopt;
    return bound;
}

// A lit figure's halo reaches past it: a figure that changes changes the
// pixels within reach too.
void WidenByGlow(const TPass &pass, std::array<QRect, StateBits> &areas)
{
    const int reach = HaloReach(pass);
    const std::optional<QRect> bound = GlowBound(pass);
    if (!reach || !bound)
        return;
    for (QRect &area : areas)
        if (!area.isEmpty())
            area |= area.adjusted(-reach, -reach, reach, reach) & *bound;
}

// Where each state bit of digit index shows, for the figures this layout
// draws; the blinked-off bit dims them all.
void RecordDigitAreas(const TPass &pass, int index)
{
    TShownElement &digit = pass.Shown.Digits[size_t(index)];
    const TOffset origin = DigitOrigin(pass.Control, index);
    if (index == 0 && pass.Control.PolarityDisplay() == pdPolarity) {
        digit.BitAreas[NegativeBit]
            = FiguresArea(pass, pass.Store.PlusArms, origin) | FigureArea(pass, pass.Store.MinusBar, origin);
    } else {
        for (const int segment : SegmentsOf(pass.Control.DigitKind()))
            digit.BitAreas[size_t(segment)] = FigureArea(pass, pass.Store.SegmentPolygons[size_t(segment)], origin);
        if (pass.Control.ShowDecimal())
            digit.BitAreas[segDecimal] = FigureArea(pass, pass.Store.DecimalDot, origin);
        if (pass.Control.ShowColon())
            digit.BitAreas[segColon] = FiguresArea(pass, pass.Store.ColonDots, origin);
    }
    WidenByGlow(pass, digit.BitAreas);
    for (const QRect &area : digit.BitAreas)
        digit.Area |= area;
    digit.BitAreas[BlinkedOffBit] = digit.Area;
}

// Whether a pass draws element index: a partial pass skips what lies wholly
// outside its damage. Only a full pass can meet elements that handlers added.
bool Damaged(const TPass &pass, const std::vector<TShownElement> &elements, int index)
{
    return !pass.Damage || (size_t(index) < elements.size() && pass.Damage->intersects(elements[size_t(index)].Area));
}

void RecordDigitAreas(const TPass &pass)
{
    for (size_t index = 0; index < pass.Shown.Digits.size(); ++index)
        RecordDigitAreas(pass, int(index));
}

void DrawPolygon(const TPass &pass, const TPolygon &polygon, TOffset origin, int digit, int segment, bool on)
{
    QPoint points[PolygonPoints];
    PlacePoints(pass, polygon.data(), PolygonPoints, origin, points);
    RaisePaintSegment(pass, digit, segment, on);
    pass.Canvas.drawPolygon(points, PolygonPoints);
}

void DrawDot(const TPass &pass, const TDotBox &box, TOffset origin, TDotShape shape, int digit, int segment, bool on)
{
    QPoint corners[2];
    PlacePoints(pass, box.data(), 2, origin, corners);
    RaisePaintSegment(pass, digit, segment, on);
    const int width = corners[1].x() - corners[0].x();
    const int height = corners[1].y() - corners[0].y();
    if (width <= 0 || height <= 0)
        return;
    // Both shapes leave the box's right and bottom edge out; a pen-outlined
    // ellipse covers one pixel more than its rectangle, hence the - 1.
    if (shape == dsSquare)
        FillArea(pass.Canvas, corners[0].x(), corners[0].y(), width, height, pass.Canvas.brush());
    else
        pass.Canvas.drawEllipse(QRect(corners[0].x(), corners[0].y(), width - 1, height - 1));
}

void DrawSegments(const TPass &pass, const TQuorvelDigit &digit, int index, TOffset origin)
{
    // Only the segments go dim with the control; dots and sign keep their flags.
    const bool enabled = pass.Control.Enabled();
    for (const int segment : SegmentsOf(pass.Control.DigitKind())) {
        const bool on = digit.SegmentOn(segment);
        if (!Drawn(pass, enabled && on, index))
            continue;
        SetFill(pass, ElementFill(pass, enabled && on, index));
        DrawPolygon(pass, pass.Store.SegmentPolygons[size_t(segment)], origin, index, segment, on);
    }
}

void DrawDecimalPoint(const TPass &pass, const TQuorvelDigit &digit, int index, TOffset origin)
{
    const bool on = digit.Decimal();
    if (!Drawn(pass, on, index))
        return;
    SetFill(pass, ElementFill(pass, on, index));
    DrawDot(pass, pass.Store.DecimalDot, origin, pass.Control.DecimalShape(), index, segDecimal, on);
}

void DrawColon(const TPass &pass, const TQuorvelDigit &digit, int index, TOffset origin)
{
    // Set once for both dots: a colour a handler gives the upper dot carries
    // over to the lower one.
    const bool on = digit.Colon();
    if (!Drawn(pass, on, index))
        return;
    SetFill(pass, ElementFill(pass, on, index));
    for (const TDotBox &dot : pass.Store.ColonDots)
        DrawDot(pass, dot, origin, pass.Control.ColonShape(), index, segColon, on);
}

void DrawDigit(const TPass &pass, int index)
{
    // A copy, since a paint handler may delete the digit while it is drawn.
    const TQuorvelDigit digit = *pass.Control.Digits()->Items(index);
    const TOffset origin = DigitOrigin(pass.Control, index);
    DrawSegments(pass, digit, index, origin);
    if (pass.Control.ShowDecimal())
        DrawDecimalPoint(pass, digit, index, origin);
    if (pass.Control.ShowColon())
        DrawColon(pass, digit, index, origin);
}

void DrawDigits(const TPass &pass)
{
    // Under pdPolarity digit 0's cell holds the sign instead.
    const int first = pass.Control.PolarityDisplay() == pdPolarity ? 1 : 0;
    for (int index = first; index < pass.Control.Digits()->Count(); ++index) {
        if (Damaged(pass, pass.Shown.Digits, index))
            DrawDigit(pass, index);
    }
}

void DrawPolaritySign(const TPass &pass)
{
    if (pass.Control.PolarityDisplay() != pdPolarity || !Damaged(pass, pass.Shown.Digits, 0))
        return;
    const TOffset origin = DigitOrigin(pass.Control, 0);
    const bool negative = pass.Control.Negative();
    // Set once for all four arms, like the colon's dots.
    if (Drawn(pass, !negative, 0)) {
        SetFill(pass, ElementFill(pass, !negative, 0));
        for (const TPolygon &arm : pass.Store.PlusArms)
            DrawPolygon(pass, arm, origin, 0, PlusArmIndex, !negative);
    }
    if (Drawn(pass, negative, 0)) {
        SetFill(pass, ElementFill(pass, negative, 0));
        DrawPolygon(pass, pass.Store.MinusBar, origin, 0, MinusBarIndex, negative);
    }
}

// The em height of a font of the given points on a 96 dpi screen, rounded
// (at ratio 1 never an exact half, as 96 / 72 is 4 / 3). A negative size
// counts by its magnitude; 0 keeps the font's default size.
int FontPixels(int points, int scale, qreal ratio)
{
    const double pixels = double(qAbs(qint64(points)) * scale) * ratio * ScreenDpi / PointsPerInch;
    return int(std::min(std::llround(pixels), MaxFontPixels));
}

QFont IndicatorFont(const TLEDIndicator &indicator, const TPass &pass)
{
    // The character set only picks a face on the desktop the display comes
    // from; Qt finds faces by name and falls back by script on its own.
    QFont font(indicator.FontName());
    if (indicator.FontPitch() == fpFixed)
        font.setStyleHint(QFont::Monospace);
    if (indicator.FontPitch() != fpDefault)
        font.setFixedPitch(indicator.FontPitch() == fpFixed);
    // Smoothing comes from supersampling alone, as for every other element.
    font.setStyleStrategy(QFont::NoAntialias);
    if (const int pixels = FontPixels(indicator.FontSize(), pass.Scale, pass.Ratio); pixels > 0)
        font.setPixelSize(pixels);
    const TFontStyles style = indicator.FontStyle();
    font.setBold(style.testFlag(fsBold));
    font.setItalic(style.testFlag(fsItalic));
    font.setUnderline(style.testFlag(fsUnderline));
    font.setStrikeOut(style.testFlag(fsStrikeOut));
    return font;
}

// The box of the brush a caption stands on, the way the desktop draws text
// with a solid brush.
void DrawCaptionBox(QPainter &canvas, QPoint origin, const TLEDIndicator &indicator)
{
    const QSize box = indicator.CaptionLayout(canvas.font()).size().toSize();
    FillArea(canvas, origin.x(), origin.y(), box.width(), box.height(), canvas.brush());
}

// The pen gives the text its colour only: a pen style a paint handler left
// does not hide the text.
void DrawCaptionText(QPainter &canvas, QPoint origin, const TLEDIndicator &indicator)
{
    const QPen pen = canvas.pen();
    canvas.setPen(pen.color());
    canvas.drawStaticText(origin, indicator.CaptionLayout(canvas.font()));
    canvas.setPen(pen);
}

// Draws the caption with its top-left corner at origin on its box.
void DrawCaption(QPainter &canvas, QPoint origin, const TLEDIndicator &indicator)
{
    DrawCaptionBox(canvas, origin, indicator);
    DrawCaptionText(canvas, origin, indicator);
}

// The device pixels a caption may touch: its box, and half an em around it
// for glyphs that reach beyond the box, italics and descenders.
QRect CaptionArea(const TPass &pass, const QFont &font, QPoint origin, const TLEDIndicator &indicator)
{
    const QSize box = indicator.CaptionLayout(font).size().toSize();
    const int margin = QFontMetrics(font).height() / 2 + pass.Scale;
    return DeviceArea(QRect(origin, box).adjusted(-margin, -margin, margin, margin), pass.Scale);
}

void SetTextColors(const TPass &pass, const QColor &text)
{
    QPen pen = pass.Canvas.pen();
    pen.setColor(text);
    pass.Canvas.setPen(pen);
    QBrush brush = pass.Canvas.brush();
    brush.setColor(pass.Back);
    pass.Canvas.setBrush(brush);
}

// A caption's top-left corner in buffer pixels, or nothing when its strip
// has no slots to show it in.
std::optional<QPoint> CaptionOrigin(const TPass &pass, const TLEDIndicator &indicator)
{
    const TLEDIndicatorCell &strip = *pass.Control.IndicatorCell(indicator.Placement());
    if (!strip.HasSlots())
        return std::nullopt;
    const TPoint slot = strip.IndicatorOrigin(indicator.Position());
    return QPoint(ToBuffer(slot.x(), pass), ToBuffer(slot.y(), pass));
}

void DrawIndicator(const TPass &pass, int index)
{
    TQuorvelEngine &control = pass.Control;
    const TLEDIndicator &indicator = *control.Indicators()->Items(index);
    const std::optional<QPoint> place = CaptionOrigin(pass, indicator);
    if (!place || !Damaged(pass, pass.Shown.Indicators, index))
        return;
    const QPoint origin = *place;
    const bool on = indicator.Value();
    // The pen carries the text colour, the brush the text box.
    SetTextColors(pass, on ? pass.Bright : pass.Dim);
    pass.Canvas.setFont(IndicatorFont(indicator, pass));
    const TRect bounds = control.IndicatorCell(indicator.Placement())->IndicatorBounds(indicator.Position());
    bool handled = false;
    if (const TIndicatorPainter &handler = control.IndicatorPainter()) {
        // A handler that throws has no say: the control draws the caption.
        const QFont font = pass.Canvas.font();
        if (!HandlerErrors(pass).Call("OnPaintIndicator", [&] { handler(index, &pass.Canvas, on, bounds, handled); })) {
            SetTextColors(pass, on ? pass.Bright : pass.Dim);
            pass.Canvas.setFont(font);
            handled = false;
        }
        // The handler may have deleted indicators.
        if (index >= control.Indicators()->Count())
            return;
    }
    const TLEDIndicator &shown = *control.Indicators()->Items(index);
    if (!handled)
        DrawCaption(pass.Canvas, origin, shown);
    if (!pass.Damage && size_t(index) < pass.Shown.Indicators.size()) {
        TShownElement &element = pass.Shown.Indicators[size_t(index)];
        element.Area = element.BitAreas[0] = CaptionArea(pass, pass.Canvas.font(), origin, shown);
    }
}

void DrawIndicators(const TPass &pass)
{
    for (int index = 0; index < pass.Control.Indicators()->Count(); ++index)
        DrawIndicator(pass, index);
}

// The canvas is a new QPainter in every pass, but the display's canvas keeps
// its brush, pen and mode from one pass to the next.
void PrepareCanvas(QPainter &canvas, const TCanvasState &state)
{
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setRenderHint(QPainter::TextAntialiasing, false);
    canvas.setClipping(false);
    canvas.setBrush(state.Brush);
    canvas.setPen(state.Pen);
    canvas.setCompositionMode(state.Mode);
}

TCanvasState CanvasState(const QPainter &canvas) { return { canvas.brush(), canvas.pen(), canvas.compositionMode() }; }

std::vector<std::array<QColor, 2>> OwnColors(const TQuorvelEngine &control, const QPalette &palette)
{
    std::vector<std::array<QColor, 2>> colors;
    const int count = control.Digits()->Count();
    for (int index = 0; index < count; ++index) {
        const TQuorvelEngine::TDigitColors &own = control.DigitColors(index);
        if (own == TQuorvelEngine::TDigitColors())
            continue;
        colors.resize(size_t(count));
        colors[size_t(index)] = { ColorToQColor(own.Bright, palette), ColorToQColor(own.Dim, palette) };
    }
    return colors;
}

TPass MakePass(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, TFills &fills, const QRegion *damage)
{
    TQuorvelEngine &d = control;
    const QPalette palette = control.Palette();
    scale = std::max(1, scale);
    return { control, canvas, d.Geometry().Store, scale, ratio, ColorToQColor(control.BrightColor(), palette),
        ColorToQColor(control.DimColor(), palette), ColorToQColor(control.BackColor(), palette), fills,
        control.DevicePictureSize(ratio) * scale, damage, d.Shown(), OwnColors(control, palette) };
}

int DevicePixels(int length, qreal ratio) { return Saturate(std::max<qint64>(0, ToDevice(length, ratio))); }

// The top-right and bottom-left corners of the frame, as far in as its rings
// reach. A bevel ring whose top and bottom colours differ splits its corner
// pixels there diagonally once supersampled: only there does a plain frame
// differ from a reduced one. At the other two corners both sides of a ring
// share a colour, and every ring is whole device pixels wide.
QRegion FrameCorners(const TQuorvelEngine &control, qreal ratio)
{
    const int depth = 1 + (control.BevelOuterStyle() != bvNone ? DevicePixels(control.BevelOuterWidth(), ratio) : 0)
        + DevicePixels(control.BorderWidth(), ratio)
        + (control.BevelInnerStyle() != bvNone ? DevicePixels(control.BevelInnerWidth(), ratio) : 0);
    const int width = DevicePixels(control.Width(), ratio);
    const int height = DevicePixels(control.Height(), ratio);
    QRegion corners;
    for (const QPoint corner : { QPoint(width - depth, 0), QPoint(0, height - depth) })
        corners += QRect(corner, QSize(depth, depth));
    return corners;
}

// ---- Passes mixed from coverage masks ----

qint64 PixelBytes(const QRect &rect) { return qint64(rect.width()) * rect.height() * qint64(sizeof(QRgb)); }

QRgb FigureColor(const TPass &pass, bool lit, int digit)
{
    const bool bright = Bright(pass, lit, digit);
    if (const QColor *own = OwnColor(pass, bright, digit))
        return own->rgb();
    return (bright ? pass.Bright : pass.Dim).rgb();
}

// The device pixel a digit cell's figures are placed from.
QPoint CellOrigin(const TPass &pass, int digit)
{
    const TOffset origin = DigitOrigin(pass.Control, digit);
    return QPoint(Saturate(ToDevice(origin.X, pass.Ratio)), Saturate(ToDevice(origin.Y, pass.Ratio)));
}

QPoint CellOffset(const TPass &pass, int digit)
{
    return CellOrigin(pass, digit) - pass.Control.FigureMasks().Cells->CellOrigin;
}

// What draw paints of one figure in the canvas's own styles, drawn alone.
template <typename Draw> TCoverageMask RasterizeOwn(const TPass &pass, const QRect &area, Draw &&draw)
{
    return RasterizeFigure(area, pass.Scale, [&](QPainter &canvas) {
        TFills fills;
        const TPass alone = MakePass(pass.Control, canvas, pass.Scale, pass.Ratio, fills, nullptr);
        PrepareCanvas(canvas, pass.Control.CanvasState());
        // The width the frame gives the pen before the figures.
        QPen pen = canvas.pen();
        pen.setWidth(1);
        canvas.setPen(pen);
        SetFill(alone, MakeFill(canvas, Qt::white));
        draw(alone);
    });
}

TCellKey CellKey(const TPass &pass)
{
    const TQuorvelEngine &control = pass.Control;
    TCellKey key { pass.Scale, pass.Ratio, control.DigitKind(), pass.Store, control.ShowDecimal(),
        control.ShowColon(), control.DecimalShape(), control.ColonShape(), control.CanvasState().Pen,
        control.CanvasState().Brush };
    key.Pen.setColor(Qt::white);
    key.Pen.setWidth(1);
    key.Brush.setColor(Qt::white);
    return key;
}

// A digit cell's figures and the polarity sign, drawn in digit 0's cell.
TCellMasks RasterizeCell(const TPass &pass, const TCellKey &key)
{
    const TQuorvelEngine &control = pass.Control;
    const TOffset origin = DigitOrigin(control, 0);
    TCellMasks masks { key, CellOrigin(pass, 0), {}, {} };
    for (const int segment : SegmentsOf(control.DigitKind())) {
        const TPolygon &polygon = pass.Store.SegmentPolygons[size_t(segment)];
        masks.Cell.push_back(RasterizeOwn(pass, FigureArea(pass, polygon, origin),
            [&](const TPass &alone) { DrawPolygon(alone, polygon, origin, 0, segment, true); }));
    }
    if (control.ShowDecimal()) {
        masks.Cell.push_back(
            RasterizeOwn(pass, FigureArea(pass, pass.Store.DecimalDot, origin), [&](const TPass &alone) {
                DrawDot(alone, pass.Store.DecimalDot, origin, control.DecimalShape(), 0, segDecimal, true);
            }));
    }
    if (control.ShowColon()) {
        for (const TDotBox &dot : pass.Store.ColonDots) {
            masks.Cell.push_back(RasterizeOwn(pass, FigureArea(pass, dot, origin),
                [&](const TPass &alone) { DrawDot(alone, dot, origin, control.ColonShape(), 0, segColon, true); }));
        }
    }
    for (const TPolygon &arm : pass.Store.PlusArms) {
        masks.Sign.push_back(RasterizeOwn(pass, FigureArea(pass, arm, origin),
            [&](const TPass &alone) { DrawPolygon(alone, arm, origin, 0, PlusArmIndex, true); }));
    }
    masks.Sign.push_back(RasterizeOwn(pass, FigureArea(pass, pass.Store.MinusBar, origin),
        [&](const TPass &alone) { DrawPolygon(alone, pass.Store.MinusBar, origin, 0, MinusBarIndex, true); }));
    return masks;
}

// A caption's box and text, drawn where it stands and kept relative to its
// corner: a caption moved by whole device pixels has the same masks.
void RasterizeCaption(const TPass &pass, const TLEDIndicator &indicator, TFigureMasks::TCaption &caption)
{
    const QPoint corner = caption.Origin / pass.Scale;
    const QSize box = indicator.CaptionLayout(caption.Font).size().toSize();
    caption.Box = RectangleCoverage(QRect(QPoint(0, 0), box), pass.Scale);
    caption.Glyphs = RasterizeOwn(pass, caption.Area, [&](const TPass &alone) {
        alone.Canvas.setFont(caption.Font);
        DrawCaptionText(alone.Canvas, caption.Origin, indicator);
    });
    caption.Glyphs.Area.translate(-corner);
}

// Draws the masks anew for whatever changed since they were drawn. Returns
// false when a caption the picture shows is larger than the picture: its
// masks would take more memory than the pass saves.
bool UpdateFigureMasks(const TPass &pass, const QRect &picture)
{
    TFigureMasks &masks = pass.Control.FigureMasks();
    const TCellKey key = CellKey(pass);
    if (!masks.Cells || !(masks.Cells->Key == key))
        masks.Cells = SharedCellMasks(key, [&] { return RasterizeCell(pass, key); });
    const TLEDIndicators &indicators = *pass.Control.Indicators();
    masks.Captions.resize(size_t(indicators.Count()));
    for (int index = 0; index < indicators.Count(); ++index) {
        const TLEDIndicator &indicator = *indicators.Items(index);
        TFigureMasks::TCaption &caption = masks.Captions[size_t(index)];
        const std::optional<QPoint> origin = CaptionOrigin(pass, indicator);
        caption.Placed = origin.has_value();
        if (!origin)
            continue;
        const QFont font = IndicatorFont(indicator, pass);
        caption.Origin = *origin;
        caption.Area = CaptionArea(pass, font, *origin, indicator);
        if (!caption.Area.intersects(picture))
            continue;
        if (caption.Area.width() > picture.width() || caption.Area.height() > picture.height())
            return false;
        if (caption.Text == indicator.Caption() && caption.Font == font && caption.Scale == pass.Scale
            && caption.Ratio == pass.Ratio)
            continue;
        caption.Text = indicator.Caption();
        caption.Font = font;
        caption.Scale = pass.Scale;
        caption.Ratio = pass.Ratio;
        RasterizeCaption(pass, indicator, caption);
    }
    return true;
}

// The device pixels digit 0's figures and polarity sign may touch.
QRect CellArea(const TPass &pass)
{
    const TOffset origin = DigitOrigin(pass.Control, 0);
    QRect area = FiguresArea(pass, pass.Store.PlusArms, origin) | FigureArea(pass, pass.Store.MinusBar, origin);
    for (const int segment : SegmentsOf(pass.Control.DigitKind()))
        area |= FigureArea(pass, pass.Store.SegmentPolygons[size_t(segment)], origin);
    if (pass.Control.ShowDecimal())
        area |= FigureArea(pass, pass.Store.DecimalDot, origin);
    if (pass.Control.ShowColon())
        area |= FiguresArea(pass, pass.Store.ColonDots, origin);
    return area;
}

// Whether masks drawn on canvases of their own show the figures as the
// pass's canvas does: each cell lies wholly inside the picture, where
// QPainter cuts no outline short, or wholly outside it, and digit 0's cell,
// where the masks are drawn, inside. Captions have no outlines: a canvas's
// edge cuts their pixels alone, unless underlined or struck out: QPainter
// draws those lines past the glyphs, and a canvas's edge moves their pixels.
// And whether the colours are opaque, so that each buffer pixel shows the
// last figure drawn on it.
bool MixesAsDrawn(const TPass &pass, const QRect &picture)
{
    const TQuorvelEngine &control = pass.Control;
    const TLEDIndicators &indicators = *control.Indicators();
    for (int index = 0; index < indicators.Count(); ++index) {
        const TLEDIndicator &indicator = *indicators.Items(index);
        if ((indicator.FontStyle() & (fsUnderline | fsStrikeOut)) && CaptionOrigin(pass, indicator))
            return false;
    }
    const QRect cell = CellArea(pass);
    if (!picture.contains(cell))
        return false;
    const QPoint origin = CellOrigin(pass, 0);
    for (int digit = 1; digit < control.Digits()->Count(); ++digit) {
        const QRect area = cell.translated(CellOrigin(pass, digit) - origin);
        if (!picture.contains(area) && picture.intersects(area))
            return false;
    }
    return pass.Bright.alpha() == 255 && pass.Dim.alpha() == 255 && pass.Back.alpha() == 255;
}

// A corner of the frame, where bevel rings of two colours meet diagonally
// within device pixels: drawn supersampled and reduced into piece, whose
// pixel (0, 0) is device pixel origin. Returns the bytes drawn, read and
// written.
qint64 DrawFrameCorner(
    TQuorvelEngine &control, QImage &piece, QPoint origin, const QRect &corner, int scale, qreal ratio)
{
    QImage drawn(corner.size() * scale, QImage::Format_RGB32);
    {
        QPainter canvas(&drawn);
        canvas.translate(-corner.left() * scale, -corner.top() * scale);
        const QRegion area(corner);
        DrawPlainFrame(control, canvas, scale, ratio, &area);
    }
    QImage reduced(corner.size(), QImage::Format_RGB32);
    ReduceBitmap(drawn, reduced, scale);
    const size_t rowBytes = size_t(corner.width()) * sizeof(QRgb);
    for (int y = 0; y < corner.height(); ++y) {
        std::memcpy(reinterpret_cast<QRgb *>(piece.scanLine(corner.top() - origin.y() + y)) + corner.left()
                - origin.x(),
            reduced.constScanLine(y), rowBytes);
    }
    return PixelBytes(corner) * (2 * scale * scale + 2);
}

// The digits, the polarity sign and the captions within clip, in the order
// the pass draws them, into piece, whose pixel (0, 0) is device pixel
// origin; returns the bytes the mix touched. With drawnArea, adds the device
// pixels the figures drawn may cover to it.
qint64 MixFigures(const TPass &pass, QImage &piece, QPoint origin, const QRect &clip, QRect *drawnArea = nullptr)
{
    const TQuorvelEngine &control = pass.Control;
    const TFigureMasks &masks = control.FigureMasks();
    const TCellMasks &cells = *masks.Cells;
    TCoverageMixer mixer(piece, origin, clip, pass.Scale);
    const auto add = [&](const TCoverageMask &mask, QPoint offset, bool lit, int digit) {
        if (!Drawn(pass, lit, digit))
            return;
        mixer.Add(mask, offset, FigureColor(pass, lit, digit));
        if (drawnArea)
            *drawnArea |= mask.Area.translated(offset) & clip;
    };
    const bool enabled = control.Enabled();
    const bool sign = control.PolarityDisplay() == pdPolarity;
    for (int index = sign ? 1 : 0; index < control.Digits()->Count(); ++index) {
        const TQuorvelDigit &digit = *control.Digits()->Items(index);
        const QPoint offset = CellOffset(pass, index);
        auto mask = cells.Cell.begin();
        for (const int segment : SegmentsOf(control.DigitKind()))
            add(*mask++, offset, enabled && digit.SegmentOn(segment), index);
        if (control.ShowDecimal())
            add(*mask++, offset, digit.Decimal(), index);
        if (control.ShowColon()) {
            add(*mask++, offset, digit.Colon(), index);
            add(*mask++, offset, digit.Colon(), index);
        }
    }
    if (sign) {
        const QPoint offset = CellOffset(pass, 0);
        const bool negative = control.Negative();
        for (size_t arm = 0; arm + 1 < cells.Sign.size(); ++arm)
            add(cells.Sign[arm], offset, !negative, 0);
        add(cells.Sign.back(), offset, negative, 0);
    }
    if (pass.LitOnly)
        return mixer.Finish();
    const QRect picture(QPoint(0, 0), pass.Extent);
    for (int index = 0; index < control.Indicators()->Count(); ++index) {
        const TFigureMasks::TCaption &caption = masks.Captions[size_t(index)];
        if (!caption.Placed || !caption.Area.intersects(picture))
            continue;
        const QPoint corner = caption.Origin / pass.Scale;
        mixer.Add(caption.Box, corner, pass.Back.rgb());
        mixer.Add(caption.Glyphs, corner, (control.Indicators()->Items(index)->Value() ? pass.Bright : pass.Dim).rgb());
    }
    return mixer.Finish();
}

// The device pixels inside the frame, or nothing when it leaves no room.
std::optional<QRect> DeviceInside(const TPass &pass)
{
    TPass device = pass;
    device.Scale = 1;
    const TRect inside = FrameInside(device);
    if (inside.Right <= inside.Left || inside.Bottom <= inside.Top)
        return std::nullopt;
    return QRect(QPoint(inside.Left, inside.Top), QPoint(inside.Right - 1, inside.Bottom - 1));
}

// Beyond this many pixels (1 MiB) a halo's canvas memory is not kept.
constexpr qsizetype KeptGlowPixels = 256 * 1024;

// A black canvas of size for a halo's source, up to KeptGlowPixels in memory
// the thread keeps for the next: halos are drawn one after the other, and
// fresh memory would fault its pages in every time.
QImage GlowCanvas(QSize size)
{
    thread_local std::vector<QRgb> memory;
    const size_t pixels = size_t(size.width()) * size_t(size.height());
    if (pixels > size_t(KeptGlowPixels)) {
        QImage canvas(size, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        return canvas;
    }
    if (memory.size() < pixels)
        memory.resize(pixels);
    std::fill_n(memory.begin(), pixels, qRgb(0, 0, 0));
    return QImage(reinterpret_cast<uchar *>(memory.data()), size.width(), size.height(),
        qsizetype(size.width()) * qsizetype(sizeof(QRgb)), QImage::Format_RGB32);
}

// The halo over the device pixels clip of piece, whose pixel (0, 0) is
// device pixel origin; its source mixed from the masks of the lit figures
// within reach. Returns the bytes it touched.
qint64 MixGlow(const TPass &pass, QImage &piece, QPoint origin, const QRect &clip, const QRect &bound, int reach)
{
    const QRect reached = clip.adjusted(-reach, -reach, reach, reach) & bound;
    QImage lit = GlowCanvas(reached.size());
    TPass litOnly = pass;
    litOnly.LitOnly = true;
    qint64 touched = PixelBytes(reached);
    QRect litArea;
    ForEachBand(reached, MixedPixels,
        [&](const QRect &band) { touched += MixFigures(litOnly, lit, reached.topLeft(), band, &litArea); });
    if (litArea.isEmpty())
        return touched;
    // Light reaches no further than reach from a lit pixel.
    const QRect lighted = clip & litArea.adjusted(-reach, -reach, reach, reach);
    const TGlowSource source { lit, reached.topLeft(), reached };
    return touched + BlendGlow(piece, origin, lighted, source, reach, pass.Control.GlowStrength());
}

// The lit figures alone on black within area, device pixels, and inside the
// frame, as a whole pass draws them.
void DrawLitFigures(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion &area)
{
    TFills fills;
    TPass pass = MakePass(control, canvas, scale, ratio, fills, nullptr);
    pass.LitOnly = true;
    const QRegion buffer = QTransform::fromScale(pass.Scale, pass.Scale).map(area);
    for (const QRect &rect : buffer)
        canvas.fillRect(rect, Qt::black);
    PrepareCanvas(canvas, control.CanvasState());
    canvas.setClipRegion(buffer);
    // The width the frame gives the pen before the figures.
    QPen pen = canvas.pen();
    pen.setWidth(1);
    canvas.setPen(pen);
    RemakeFills(pass);
    ClipTo(canvas, FrameInside(pass));
    DrawDigits(pass);
    DrawPolaritySign(pass);
}

// A pass that measures and mixes, and draws nothing with a painter.
struct TPainterlessPass
{
    TPainterlessPass(TQuorvelEngine &control, int scale, qreal ratio, const QRegion *damage)
        : Pass(MakePass(control, Unused, scale, ratio, Fills, damage))
    {
    }
    TFills Fills;
    QPainter Unused;
    const TPass Pass;
};

} // namespace

void DrawControl(
    TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage, const QRegion *area)
{
    TQuorvelEngine &d = control;
    TFills fills;
    const TPass pass = MakePass(control, canvas, scale, ratio, fills, damage);
    PrepareCanvas(canvas, d.CanvasState());
    if (const QRegion *within = damage ? damage : area)
        canvas.setClipRegion(QTransform::fromScale(pass.Scale, pass.Scale).map(*within));
    if (!damage)
        RecordDigitAreas(pass);
    RemakeFills(pass);
    DrawBackground(pass);
    ClipTo(canvas, DrawFrame(pass));
    DrawDigits(pass);
    DrawPolaritySign(pass);
    DrawIndicators(pass);
    d.KeepCanvasState(CanvasState(canvas));
}

void DrawPlainFrame(TQuorvelEngine &control, QPainter &canvas, int scale, qreal ratio, const QRegion *damage)
{
    TFills fills;
    const TPass pass = MakePass(control, canvas, scale, ratio, fills, damage);
    PrepareCanvas(canvas, control.CanvasState());
    if (damage)
        canvas.setClipRegion(QTransform::fromScale(pass.Scale, pass.Scale).map(*damage));
    // The background's rectangle and its outline, both in the back colour in
    // the canvas's own styles, cover every pixel: filled as one, so that no
    // outline is cut where a canvas holding part of the picture ends.
    FillArea(canvas, 0, 0, ToBuffer(control.Width(), pass), ToBuffer(control.Height(), pass), pass.Back);
    DrawFrame(pass);
}

bool PrepareSmooth(TQuorvelEngine &control, int scale, qreal ratio)
{
    const TPainterlessPass painterless(control, scale, ratio, nullptr);
    const TPass &pass = painterless.Pass;
    const QRect picture(QPoint(0, 0), control.DevicePictureSize(ratio));
    return DeviceInside(pass) && MixesAsDrawn(pass, picture) && UpdateFigureMasks(pass, picture);
}

void DrawSmooth(TQuorvelEngine &control, QImage &piece, QPoint origin, int scale, qreal ratio, const QRegion &area)
{
    {
        QPainter canvas(&piece);
        canvas.translate(-origin);
        DrawPlainFrame(control, canvas, 1, ratio, &area);
    }
    const TPainterlessPass painterless(control, scale, ratio, &area);
    const TPass &pass = painterless.Pass;
    qint64 &touched = control.Counts().TouchedBytes;
    for (const QRect &rect : area)
        touched += PixelBytes(rect);
    for (const QRect &corner : FrameCorners(control, ratio) & area)
        touched += DrawFrameCorner(control, piece, origin, corner, scale, ratio);
    // In bands, so that the sums a mix keeps per device pixel stay small.
    const QRect inside = *DeviceInside(pass);
    const QRegion figures = area.intersected(inside);
    for (const QRect &clip : figures)
        ForEachBand(clip, MixedPixels, [&](const QRect &band) { touched += MixFigures(pass, piece, origin, band); });
    const int reach = HaloReach(pass);
    const std::optional<QRect> bound = GlowBound(pass);
    if (!reach || !bound)
        return;
    for (const QRect &clip : area.intersected(*bound))
        touched += MixGlow(pass, piece, origin, clip, *bound, reach);
}

void DrawGlow(TQuorvelEngine &control, QImage &picture, QPoint origin, int scale, qreal ratio, const QRegion &area)
{
    const TPainterlessPass painterless(control, scale, ratio, nullptr);
    const int reach = HaloReach(painterless.Pass);
    const std::optional<QRect> bound = GlowBound(painterless.Pass);
    if (!reach || !bound)
        return;
    const QRegion glowing = area & *bound;
    QRegion reached;
    for (const QRect &rect : glowing)
        reached += rect.adjusted(-reach, -reach, reach, reach) & *bound;
    // The whole picture's canvas, of which only the reached pixels are
    // drawn: a smaller one would cut the figures' outlines where it ends.
    const QSize size = control.DevicePictureSize(ratio);
    const int drawScale = painterless.Pass.Scale;
    QImage drawn(size * drawScale, QImage::Format_RGB32);
    {
        QPainter canvas(&drawn);
        DrawLitFigures(control, canvas, drawScale, ratio, reached);
    }
    QImage lit = drawn;
    if (drawScale > 1) {
        lit = QImage(size, QImage::Format_RGB32);
        for (const QRect &rect : reached)
            ReduceBitmap(drawn, lit, drawScale, rect);
    }
    const TGlowSource source { lit, QPoint(0, 0), *bound };
    for (const QRect &rect : glowing)
        BlendGlow(picture, origin, rect, source, reach, control.GlowStrength());
}

void RecordSmoothAreas(TQuorvelEngine &control, int scale, qreal ratio)
{
    const TPainterlessPass painterless(control, scale, ratio, nullptr);
    const TPass &pass = painterless.Pass;
    RecordDigitAreas(pass);
    const std::vector<TFigureMasks::TCaption> &captions = control.FigureMasks().Captions;
    for (size_t index = 0; index < pass.Shown.Indicators.size() && index < captions.size(); ++index) {
        if (captions[index].Placed) {
            TShownElement &element = pass.Shown.Indicators[index];
            element.Area = element.BitAreas[0] = captions[index].Area;
        }
    }
}

} // namespace Quorvel
