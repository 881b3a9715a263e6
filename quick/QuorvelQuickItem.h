#ifndef QUORVELQUICKITEM_H
#define QUORVELQUICKITEM_H

#include "QuorvelEngine.h"
#include "QuorvelFace.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>

#include <QtQml/qqmlinfo.h>
#include <QtQml/qqmllist.h>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>

namespace Quorvel {

class TQuorvelQuickIndicator;

// The display as a Qt Quick item. QML knows it as QuorvelDisplayBase; the
// module's QuorvelDisplay adds what Qt Quick offers only to QML, the
// accessible role and name. Properties are the widget's under Qt Quick's
// names, colours are colors, and every refusal of the engine becomes a QML
// warning: an exception must never reach the QML engine.
class TQuorvelQuickItem : public QQuickPaintedItem, private TQuorvelFace
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuorvelDisplayBase)
    // clang-format off
    Q_PROPERTY(QColor brightColor READ brightColor WRITE setBrightColor NOTIFY brightColorChanged FINAL)
    Q_PROPERTY(QColor dimColor READ dimColor WRITE setDimColor NOTIFY dimColorChanged FINAL)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor NOTIFY backColorChanged FINAL)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY gapChanged FINAL)
    Q_PROPERTY(int segWidth READ segWidth WRITE setSegWidth NOTIFY segWidthChanged FINAL)
    Q_PROPERTY(int vertSegLength READ vertSegLength WRITE setVertSegLength NOTIFY vertSegLengthChanged FINAL)
    Q_PROPERTY(int horzSegLength READ horzSegLength WRITE setHorzSegLength NOTIFY horzSegLengthChanged FINAL)
    Q_PROPERTY(SegmentShape segShape READ segShape WRITE setSegShape NOTIFY segShapeChanged FINAL)
    Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount NOTIFY digitCountChanged FINAL)
    Q_PROPERTY(bool showDecimal READ showDecimal WRITE setShowDecimal NOTIFY showDecimalChanged FINAL)
    Q_PROPERTY(bool showColon READ showColon WRITE setShowColon NOTIFY showColonChanged FINAL)
    Q_PROPERTY(int decimalAt READ decimalAt WRITE setDecimalAt NOTIFY decimalAtChanged FINAL)
    Q_PROPERTY(DotShape decimalShape READ decimalShape WRITE setDecimalShape NOTIFY decimalShapeChanged FINAL)
    Q_PROPERTY(DotShape colonShape READ colonShape WRITE setColonShape NOTIFY colonShapeChanged FINAL)
    Q_PROPERTY(bool autoLayout READ autoLayout WRITE setAutoLayout NOTIFY autoLayoutChanged FINAL)
    Q_PROPERTY(int topMargin READ topMargin WRITE setTopMargin NOTIFY topMarginChanged FINAL)
    Q_PROPERTY(int leftMargin READ leftMargin WRITE setLeftMargin NOTIFY leftMarginChanged FINAL)
    Q_PROPERTY(int bottomMargin READ bottomMargin WRITE setBottomMargin NOTIFY bottomMarginChanged FINAL)
    Q_PROPERTY(int rightMargin READ rightMargin WRITE setRightMargin NOTIFY rightMarginChanged FINAL)
    Q_PROPERTY(int digitWidth READ digitWidth NOTIFY digitWidthChanged FINAL)
    Q_PROPERTY(int digitHeight READ digitHeight NOTIFY digitHeightChanged FINAL)
    Q_PROPERTY(qint64 asInteger READ asInteger WRITE setAsInteger NOTIFY asIntegerChanged FINAL)
    Q_PROPERTY(double asFloat READ asFloat WRITE setAsFloat NOTIFY asFloatChanged FINAL)
    Q_PROPERTY(double asFixed READ asFixed WRITE setAsFixed NOTIFY asFixedChanged FINAL)
    Q_PROPERTY(QString asString READ asString WRITE setAsString NOTIFY asStringChanged FINAL)
    Q_PROPERTY(PolarityDisplay polarityDisplay READ polarityDisplay WRITE setPolarityDisplay NOTIFY polarityDisplayChanged FINAL)
    Q_PROPERTY(bool leadingZeroBlank READ leadingZeroBlank WRITE setLeadingZeroBlank NOTIFY leadingZeroBlankChanged FINAL)
    Q_PROPERTY(BevelCut bevelInnerStyle READ bevelInnerStyle WRITE setBevelInnerStyle NOTIFY bevelInnerStyleChanged FINAL)
    Q_PROPERTY(int bevelInnerWidth READ bevelInnerWidth WRITE setBevelInnerWidth NOTIFY bevelInnerWidthChanged FINAL)
    Q_PROPERTY(BevelCut bevelOuterStyle READ bevelOuterStyle WRITE setBevelOuterStyle NOTIFY bevelOuterStyleChanged FINAL)
    Q_PROPERTY(int bevelOuterWidth READ bevelOuterWidth WRITE setBevelOuterWidth NOTIFY bevelOuterWidthChanged FINAL)
    Q_PROPERTY(QColor bevelLightColor READ bevelLightColor WRITE setBevelLightColor NOTIFY bevelLightColorChanged FINAL)
    Q_PROPERTY(QColor bevelShadowColor READ bevelShadowColor WRITE setBevelShadowColor NOTIFY bevelShadowColorChanged FINAL)
    Q_PROPERTY(QColor bevelColor READ bevelColor WRITE setBevelColor NOTIFY bevelColorChanged FINAL)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged FINAL)
    Q_PROPERTY(int slant READ slant WRITE setSlant NOTIFY slantChanged FINAL)
    Q_PROPERTY(int aaLevel READ aaLevel WRITE setAaLevel NOTIFY aaLevelChanged FINAL)
    Q_PROPERTY(bool blinkSingle READ blinkSingle WRITE setBlinkSingle NOTIFY blinkSingleChanged FINAL)
    Q_PROPERTY(int blinkDigit READ blinkDigit WRITE setBlinkDigit NOTIFY blinkDigitChanged FINAL)
    Q_PROPERTY(DigitKind digitKind READ digitKind WRITE setDigitKind NOTIFY digitKindChanged FINAL)
    Q_PROPERTY(Radix radix READ radix WRITE setRadix NOTIFY radixChanged FINAL)
    Q_PROPERTY(bool overflow READ overflow NOTIFY overflowChanged FINAL)
    Q_PROPERTY(int scrollInterval READ scrollInterval WRITE setScrollInterval NOTIFY scrollIntervalChanged FINAL)
    Q_PROPERTY(int topIndicatorCount READ topIndicatorCount WRITE setTopIndicatorCount NOTIFY topIndicatorCountChanged FINAL)
    Q_PROPERTY(int leftIndicatorCount READ leftIndicatorCount WRITE setLeftIndicatorCount NOTIFY leftIndicatorCountChanged FINAL)
    Q_PROPERTY(int rightIndicatorCount READ rightIndicatorCount WRITE setRightIndicatorCount NOTIFY rightIndicatorCountChanged FINAL)
    Q_PROPERTY(int bottomIndicatorCount READ bottomIndicatorCount WRITE setBottomIndicatorCount NOTIFY bottomIndicatorCountChanged FINAL)
    Q_PROPERTY(QQmlListProperty<Quorvel::TQuorvelQuickIndicator> indicators READ indicators NOTIFY indicatorsChanged FINAL)
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY accessibleTextChanged FINAL)
    // clang-format on

public:
    // The display's enumerations with the capital initials QML asks for.
    enum SegmentShape { SsRectangle = ssRectangle, SsEdge = ssEdge, SsDoubleEdge = ssDoubleEdge };
    Q_ENUM(SegmentShape)
    enum DotShape { DsCircle = dsCircle, DsSquare = dsSquare };
    Q_ENUM(DotShape)
    enum PolarityDisplay {
        PdPolarity = pdPolarity,
        PdNegative = pdNegative,
        PdJustified = pdJustified,
        PdNone = pdNone
    };
    Q_ENUM(PolarityDisplay)
    enum BevelCut { BvNone = bvNone, BvLowered = bvLowered, BvRaised = bvRaised, BvSpace = bvSpace };
    Q_ENUM(BevelCut)
    enum IndicatorPlacement { IpTop = ipTop, IpLeft = ipLeft, IpRight = ipRight, IpBottom = ipBottom };
    Q_ENUM(IndicatorPlacement)
    enum DigitKind { Dk7Segment = dk7Segment, Dk14Segment = dk14Segment, Dk16Segment = dk16Segment };
    Q_ENUM(DigitKind)
    enum Radix { RxDecimal = rxDecimal, RxHexadecimal = rxHexadecimal, RxOctal = rxOctal, RxBinary = rxBinary };
    Q_ENUM(Radix)

    explicit TQuorvelQuickItem(QQuickItem *parent = nullptr);
    ~TQuorvelQuickItem() override;

    QColor brightColor() const;
    void setBrightColor(const QColor &value);
    QColor dimColor() const;
    void setDimColor(const QColor &value);
    QColor backColor() const;
    void setBackColor(const QColor &value);
    int spacing() const;
    void setSpacing(int value);
    int gap() const;
    void setGap(int value);
    int segWidth() const;
    void setSegWidth(int value);
    int vertSegLength() const;
    void setVertSegLength(int value);
    int horzSegLength() const;
    void setHorzSegLength(int value);
    SegmentShape segShape() const;
    void setSegShape(SegmentShape value);
    int digitCount() const;
    void setDigitCount(int value);
    bool showDecimal() const;
    void setShowDecimal(bool value);
    bool showColon() const;
    void setShowColon(bool value);
    int decimalAt() const;
    void setDecimalAt(int value);
    DotShape decimalShape() const;
    void setDecimalShape(DotShape value);
    DotShape colonShape() const;
    void setColonShape(DotShape value);
    bool autoLayout() const;
    void setAutoLayout(bool value);
    int topMargin() const;
    void setTopMargin(int value);
    int leftMargin() const;
    void setLeftMargin(int value);
    int bottomMargin() const;
    void setBottomMargin(int value);
    int rightMargin() const;
    void setRightMargin(int value);
    int digitWidth() const;
    int digitHeight() const;
    qint64 asInteger() const;
    void setAsInteger(qint64 value);
    double asFloat() const;
    void setAsFloat(double value);
    double asFixed() const;
    void setAsFixed(double value);
    QString asString() const;
    void setAsString(const QString &value);
    PolarityDisplay polarityDisplay() const;
    void setPolarityDisplay(PolarityDisplay value);
    bool leadingZeroBlank() const;
    void setLeadingZeroBlank(bool value);
    BevelCut bevelInnerStyle() const;
    void setBevelInnerStyle(BevelCut value);
    int bevelInnerWidth() const;
    void setBevelInnerWidth(int value);
    BevelCut bevelOuterStyle() const;
    void setBevelOuterStyle(BevelCut value);
    int bevelOuterWidth() const;
    void setBevelOuterWidth(int value);
    QColor bevelLightColor() const;
    void setBevelLightColor(const QColor &value);
    QColor bevelShadowColor() const;
    void setBevelShadowColor(const QColor &value);
    QColor bevelColor() const;
    void setBevelColor(const QColor &value);
    int borderWidth() const;
    void setBorderWidth(int value);
    QColor borderColor() const;
    void setBorderColor(const QColor &value);
    int slant() const;
    void setSlant(int value);
    int aaLevel() const;
    void setAaLevel(int value);
    bool blinkSingle() const;
    void setBlinkSingle(bool value);
    int blinkDigit() const;
    void setBlinkDigit(int value);
    DigitKind digitKind() const;
    void setDigitKind(DigitKind value);
    Radix radix() const;
    void setRadix(Radix value);
    bool overflow() const;
    int scrollInterval() const;
    void setScrollInterval(int value);

    int topIndicatorCount() const;
    void setTopIndicatorCount(int value);
    int leftIndicatorCount() const;
    void setLeftIndicatorCount(int value);
    int rightIndicatorCount() const;
    void setRightIndicatorCount(int value);
    int bottomIndicatorCount() const;
    void setBottomIndicatorCount(int value);

    QQmlListProperty<TQuorvelQuickIndicator> indicators();
    QString accessibleText() const;

    // Single digits: segment 0 to 8 is A to G, the point and the colon; the
    // wider kinds' further segments follow, as TSegmentIndex numbers them.
    Q_INVOKABLE bool segmentOn(int digit, int segment) const;
    Q_INVOKABLE void setSegmentOn(int digit, int segment, bool on);
    // Shows the figure value (0 to 9) or the character text[0] in the digit.
    Q_INVOKABLE void setDigitValue(int digit, int value);
    Q_INVOKABLE void setDigitChar(int digit, const QString &text);

    void paint(QPainter *painter) override;

    // The engine of an indicator's display, for the indicators' writes.
    TQuorvelEngine &Engine() { return m_engine; }
    // Runs write; a refusal becomes a QML warning naming the property.
    template <typename Write> void Guarded(const char *property, Write &&write)
    {
        try {
            write();
        } catch (const std::exception &error) {
            qmlWarning(this) << property << ": " << error.what();
        }
    }

Q_SIGNALS:
    void brightColorChanged();
    void dimColorChanged();
    void backColorChanged();
    void spacingChanged();
    void gapChanged();
    void segWidthChanged();
    void vertSegLengthChanged();
    void horzSegLengthChanged();
    void segShapeChanged();
    void digitCountChanged();
    void showDecimalChanged();
    void showColonChanged();
    void decimalAtChanged();
    void decimalShapeChanged();
    void colonShapeChanged();
    void autoLayoutChanged();
    void topMarginChanged();
    void leftMarginChanged();
    void bottomMarginChanged();
    void rightMarginChanged();
    void digitWidthChanged();
    void digitHeightChanged();
    void asIntegerChanged();
    void asFloatChanged();
    void asFixedChanged();
    void asStringChanged();
    void polarityDisplayChanged();
    void leadingZeroBlankChanged();
    void bevelInnerStyleChanged();
    void bevelInnerWidthChanged();
    void bevelOuterStyleChanged();
    void bevelOuterWidthChanged();
    void bevelLightColorChanged();
    void bevelShadowColorChanged();
    void bevelColorChanged();
    void borderWidthChanged();
    void borderColorChanged();
    void slantChanged();
    void aaLevelChanged();
    void blinkSingleChanged();
    void blinkDigitChanged();
    void digitKindChanged();
    void radixChanged();
    void overflowChanged();
    void scrollIntervalChanged();
    void overflowed();
    void topIndicatorCountChanged();
    void leftIndicatorCountChanged();
    void rightIndicatorCountChanged();
    void bottomIndicatorCountChanged();
    void indicatorsChanged();
    void accessibleTextChanged();

    void digitClicked(int digit);
    void indicatorClicked(int indicator);
    void clicked();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSize Size() const override;
    QSize Grow(const QSize &size) override;
    qreal PixelRatio() const override;
    QPalette Palette() const override;
    bool Enabled() const override;
    void Repaint() override;
    void Repaint(const QRect &area) override;
    void HintsChanged() override;
    void PropertyChanged(TProperty property) override;
    void DigitClicked(int digit) override;
    void IndicatorClicked(int indicator) override;
    void Clicked() override;
    void Overflowed() override;
    bool ReadsText() const override;
    void TextChanged(const QString &text) override;

    // Writes a value now, or once the declaration is complete.
    void WriteValue(std::function<void()> write);
    void SetStripCount(TIndicatorPlacement placement, int value, void (TQuorvelQuickItem::*changed)());
    TQuorvelDigit *Digit(int digit, const char *function) const;

    static void AppendIndicator(QQmlListProperty<TQuorvelQuickIndicator> *list, TQuorvelQuickIndicator *indicator);
    static qsizetype IndicatorCount(QQmlListProperty<TQuorvelQuickIndicator> *list);
    static TQuorvelQuickIndicator *IndicatorAt(QQmlListProperty<TQuorvelQuickIndicator> *list, qsizetype index);
    static void ClearIndicators(QQmlListProperty<TQuorvelQuickIndicator> *list);

    TQuorvelEngine m_engine;
    QList<TQuorvelQuickIndicator *> m_indicators;
    bool m_pressed = false;
    // The value write a declaration made, for componentComplete.
    std::function<void()> m_pendingValue;
};

} // namespace Quorvel

#endif // QUORVELQUICKITEM_H
