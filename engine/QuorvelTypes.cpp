#include <Quorvel/QuorvelTypes.h>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace Quorvel {

namespace {

QPalette::ColorRole SystemColorRole(TColor color)
{
    switch (color) {
    case clBtnHighlight:
        return QPalette::Light;
    case clBtnShadow:
        return QPalette::Dark;
    default:
        return QPalette::Button;
    }
}

} // namespace

QColor ColorToQColor(TColor color) { return ColorToQColor(color, QGuiApplication::palette()); }

QColor ColorToQColor(TColor color, const QPalette &palette)
{
    if ((color & clSystemColor) == clSystemColor)
        return palette.color(QPalette::Active, SystemColorRole(color));
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &color)
{
    return TColor(color.red()) | TColor(color.green()) << 8 | TColor(color.blue()) << 16;
}

} // namespace Quorvel
