#include "QuorvelPropertySheet.h"

#include <Quorvel/Quorvel.h>

#include <QColor>

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

// The display's TColor properties.
constexpr const char *ColourProperties[]
    = { "BrightColor", "DimColor", "BackColor", "BevelLightColor", "BevelShadowColor", "BevelColor", "BorderColor" };

} // namespace

TQuorvelPropertySheet::TQuorvelPropertySheet(Quorvel::TQuorvel *display, QObject *parent)
    : QDesignerPropertySheet(display, parent)
    , m_display(display)
{
    // The colours are not designable as numbers; as colours they are.
    for (int index = 0; index < count(); ++index) {
        if (IsColour(index))
            setVisible(index, true);
    }
}

bool TQuorvelPropertySheet::IsColour(int index) const
{
    if (isAdditionalProperty(index) || isFakeProperty(index))
        return false;
    const QString name = propertyName(index);
    return std::any_of(std::begin(ColourProperties), std::end(ColourProperties),
        [&name](const char *colour) { return name == QLatin1String(colour); });
}

QVariant TQuorvelPropertySheet::property(int index) const
{
    if (!IsColour(index))
        return QDesignerPropertySheet::property(index);
    // A system colour shows as the colour it stands for in this display.
    const Quorvel::TColor color
        = m_display->property(propertyName(index).toLatin1().constData()).value<Quorvel::TColor>();
    return Quorvel::ColorToQColor(color, m_display->palette());
}

void TQuorvelPropertySheet::setProperty(int index, const QVariant &value)
{
    // The display refuses a value out of its range with an exception, which
    // must not reach Designer's event loop: the property keeps its value and
    // Designer says why.
    try {
        if (IsColour(index) && value.canConvert<QColor>())
            m_display->setProperty(propertyName(index).toLatin1().constData(),
                QVariant::fromValue(Quorvel::QColorToColor(value.value<QColor>())));
        else
            QDesignerPropertySheet::setProperty(index, value);
    } catch (const std::exception &error) {
        qWarning("Quorvel::TQuorvel: %s", error.what());
    }
}
