#ifndef QUORVELDESIGNERWIDGET_H
#define QUORVELDESIGNERWIDGET_H

#include <Quorvel/Quorvel.h>

#include <QColor>

// The display as Qt Designer places it: the colour properties appear as
// QColor, so that the property editor offers its colour picker and forms
// store <color> elements. The display itself takes those back as TColor.
// The accessors are not named setX: Designer then marks the properties
// stdset="0", and uic sets them through setProperty on the display.
class TQuorvelDesignerWidget : public Quorvel::TQuorvel
{
    Q_OBJECT
    Q_PROPERTY(QColor BrightColor READ BrightQColor WRITE SetBrightQColor)
    Q_PROPERTY(QColor DimColor READ DimQColor WRITE SetDimQColor)
    Q_PROPERTY(QColor BackColor READ BackQColor WRITE SetBackQColor)
    Q_PROPERTY(QColor BevelLightColor READ BevelLightQColor WRITE SetBevelLightQColor)
    Q_PROPERTY(QColor BevelShadowColor READ BevelShadowQColor WRITE SetBevelShadowQColor)
    Q_PROPERTY(QColor BevelColor READ BevelQColor WRITE SetBevelQColor)
    Q_PROPERTY(QColor BorderColor READ BorderQColor WRITE SetBorderQColor)

public:
    explicit TQuorvelDesignerWidget(QWidget *parent = nullptr);

    QColor BrightQColor() const { return AsQColor(BrightColor()); }
    void SetBrightQColor(const QColor &color) { SetBrightColor(Quorvel::QColorToColor(color)); }
    QColor DimQColor() const { return AsQColor(DimColor()); }
    void SetDimQColor(const QColor &color) { SetDimColor(Quorvel::QColorToColor(color)); }
    QColor BackQColor() const { return AsQColor(BackColor()); }
    void SetBackQColor(const QColor &color) { SetBackColor(Quorvel::QColorToColor(color)); }
    QColor BevelLightQColor() const { return AsQColor(BevelLightColor()); }
    void SetBevelLightQColor(const QColor &color) { SetBevelLightColor(Quorvel::QColorToColor(color)); }
    QColor BevelShadowQColor() const { return AsQColor(BevelShadowColor()); }
    void SetBevelShadowQColor(const QColor &color) { SetBevelShadowColor(Quorvel::QColorToColor(color)); }
    QColor BevelQColor() const { return AsQColor(BevelColor()); }
    void SetBevelQColor(const QColor &color) { SetBevelColor(Quorvel::QColorToColor(color)); }
    QColor BorderQColor() const { return AsQColor(BorderColor()); }
    void SetBorderQColor(const QColor &color) { SetBorderColor(Quorvel::QColorToColor(color)); }

private:
    // System colours show as the colour they stand for in this widget.
    QColor AsQColor(Quorvel::TColor color) const { return Quorvel::ColorToQColor(color, palette()); }
};

#endif // QUORVELDESIGNERWIDGET_H
