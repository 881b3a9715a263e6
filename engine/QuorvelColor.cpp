// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/QuorvelColor.h>

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace Quorvel {

namespace {

QPalette::ColorRole SystemColorRole(TColor color)
{
    switch (color.Value()) {
    case clBtnHighlight.Value():
        return QPalette::Light;
    case clBtnShadow.Value():
        return QPalette::Dark;
    default:
        return QPalette::Button;
    }
}

constexpr quint32 Byte(quint32 value, int shift) { return (value >> shift) & 0xFF; }

// A QVariant of either converts to the other, as the property system needs
// when a colour property is given a TColor or a TColor is read as a QColor.
// A process may hold two copies of the engine, the widget library's and the
// QML module's: the first registers, and Qt would warn of a second.
const bool ConversionsRegistered = [] {
    if (!QMetaType::hasRegisteredConverterFunction<TColor, QColor>())
        QMetaType::registerConverter<TColor, QColor>([](TColor color) { return QColor(color); });
    if (!QMetaType::hasRegisteredConverterFunction<QColor, TColor>())
        QMetaType::registerConverter<QColor, TColor>([](const QColor &color) { return TColor(color); });
    return true;
}();

} // namespace

TColor::TColor(const QColor &color) noexcept
    : m_value(color.isValid() ? quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16
                              : clNone.Value())
{
}

TColor::TColor(Qt::GlobalColor color) noexcept
    : TColor(QColor(color))
{
}

TColor::operator QColor() const { return ToQColor(QGuiApplication::palette()); }

QColor TColor::ToQColor(const QPalette &palette) const
{
    if (*this == clNone)
        return QColor();
    if (IsSystemColor())
        return palette.color(QPalette::Active, SystemColorRole(*this));
    return QColor(int(Byte(m_value, 0)), int(Byte(m_value, 8)), int(Byte(m_value, 16)));
}

QColor ColorToQColor(TColor color) { return color; }
QColor ColorToQColor(TColor color, const QPalette &palette) { return color.ToQColor(palette); }
TColor QColorToColor(const QColor &color) { return color; }

} // namespace Quorvel
