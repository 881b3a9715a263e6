#include "QuorvelDesignerPlugin.h"

#include <Quorvel/Quorvel.h>

#include <QIcon>
#include <QPixmap>

namespace {

// The widget box shows the display itself, drawn small.
constexpr int IconWidth = 48;
constexpr int IconHeight = 24;

} // namespace

TQuorvelDesignerPlugin::TQuorvelDesignerPlugin(QObject *parent)
    : QObject(parent)
{
}

QString TQuorvelDesignerPlugin::name() const { return QStringLiteral("Quorvel::TQuorvel"); }

QString TQuorvelDesignerPlugin::group() const { return QStringLiteral("Display Widgets"); }

QString TQuorvelDesignerPlugin::toolTip() const { return QStringLiteral("Seven-segment LED display"); }

QString TQuorvelDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A row of seven-segment digits with decimal points, colons, a sign and text indicators.");
}

// In angle brackets: forms then include it as an installed header.
QString TQuorvelDesignerPlugin::includeFile() const { return QStringLiteral("<Quorvel/Quorvel.h>"); }

QIcon TQuorvelDesignerPlugin::icon() const
{
    Quorvel::TQuorvel display;
    display.resize(IconWidth, IconHeight);
    display.SetDigitCount(2);
    display.SetPolarityDisplay(Quorvel::pdNone);
    display.SetBorderWidth(0);
    display.SetBevelOuterStyle(Quorvel::bvNone);
    display.SetBevelInnerStyle(Quorvel::bvNone);
    display.SetAsInteger(88);
    return QIcon(QPixmap::fromImage(display.PaintPicture()));
}

bool TQuorvelDesignerPlugin::isContainer() const { return false; }

QWidget *TQuorvelDesignerPlugin::createWidget(QWidget *parent) { return new Quorvel::TQuorvel(parent); }

bool TQuorvelDesignerPlugin::isInitialized() const { return m_initialized; }

void TQuorvelDesignerPlugin::initialize(QDesignerFormEditorInterface *)
{
    // Designer edits the display's properties, colours included, from its
    // meta-object alone.
    m_initialized = true;
}

QString TQuorvelDesignerPlugin::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="Quorvel::TQuorvel" name="display">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>120</width><height>50</height></rect>
  </property>
 </widget>
</ui>
)");
}
