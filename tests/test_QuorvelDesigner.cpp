#include <Quorvel/Quorvel.h>

#include <QBuffer>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <memory>

using namespace Quorvel;

namespace {

QDesignerCustomWidgetInterface *LoadPlugin(QPluginLoader &loader)
{
    loader.setFileName(QStringLiteral(QUORVEL_DESIGNER_PLUGIN));
    return qobject_cast<QDesignerCustomWidgetInterface *>(loader.instance());
}

TEST(QuorvelDesignerPlugin, DescribesTheDisplay)
{
    QPluginLoader loader;
    QDesignerCustomWidgetInterface *plugin = LoadPlugin(loader);
    ASSERT_NE(plugin, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(plugin->name(), QStringLiteral("Quorvel::TQuorvel"));
    EXPECT_EQ(plugin->group(), QStringLiteral("Display Widgets"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("Quorvel/Quorvel.h"));
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->icon().isNull());
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("class=\"Quorvel::TQuorvel\"")));

    QWidget parent;
    QWidget *widget = plugin->createWidget(&parent);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), &parent);
    // The plugin carries its own copy of the library, so the class is known
    // here by name.
    EXPECT_TRUE(widget->inherits("Quorvel::TQuorvel"));
    EXPECT_EQ(widget->property("DigitCount").toInt(), 4);
}

// Designer's property editor offers a colour picker only for QColor.
TEST(QuorvelDesignerPlugin, ColoursAreEditedAsColours)
{
    QPluginLoader loader;
    QDesignerCustomWidgetInterface *plugin = LoadPlugin(loader);
    ASSERT_NE(plugin, nullptr);
    std::unique_ptr<QWidget> widget(plugin->createWidget(nullptr));
    for (const char *name : { "BrightColor", "DimColor", "BackColor", "BevelLightColor", "BevelShadowColor",
             "BevelColor", "BorderColor" }) {
        const QMetaObject *meta = widget->metaObject();
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        EXPECT_EQ(property.metaType(), QMetaType::fromType<QColor>()) << name;
        EXPECT_TRUE(property.isDesignable()) << name;
        // Without a setX setter Designer saves it with stdset="0", and uic
        // then sets it through setProperty on the display itself.
        EXPECT_FALSE(property.hasStdCppSet()) << name;
    }
    ASSERT_TRUE(widget->setProperty("BrightColor", QColor(Qt::yellow)));
    EXPECT_EQ(widget->property("BrightColor").value<QColor>(), QColor(Qt::yellow));
}

constexpr char Form[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Panel</class>
 <widget class="QWidget" name="Panel">
  <widget class="Quorvel::TQuorvel" name="display">
   <property name="geometry"><rect><x>10</x><y>10</y><width>300</width><height>80</height></rect></property>
   <property name="DigitCount" stdset="0"><number>6</number></property>
   <property name="SegShape" stdset="0"><enum>Quorvel::ssEdge</enum></property>
   <property name="ShowColon" stdset="0"><bool>true</bool></property>
   <property name="BrightColor" stdset="0"><color><red>255</red><green>255</green><blue>0</blue></color></property>
   <property name="AsString" stdset="0"><string>12.34</string></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Quorvel::TQuorvel</class>
   <extends>QWidget</extends>
   <header location="global">Quorvel/Quorvel.h</header>
  </customwidget>
 </customwidgets>
</ui>
)";

TEST(QuorvelDesignerForms, LoaderBuildsTheDisplayWithItsProperties)
{
    QUiLoader loader;
    loader.addPluginPath(QFileInfo(QStringLiteral(QUORVEL_DESIGNER_PLUGIN)).absolutePath());
    EXPECT_TRUE(loader.availableWidgets().contains(QStringLiteral("Quorvel::TQuorvel")));
    QByteArray xml(Form);
    QBuffer buffer(&xml);
    std::unique_ptr<QWidget> panel(loader.load(&buffer));
    ASSERT_NE(panel, nullptr) << loader.errorString().toStdString();
    auto *display = panel->findChild<QWidget *>(QStringLiteral("display"));
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->inherits("Quorvel::TQuorvel"));
    EXPECT_EQ(display->geometry(), QRect(10, 10, 300, 80));
    EXPECT_EQ(display->property("DigitCount").toInt(), 6);
    EXPECT_EQ(display->property("SegShape").toInt(), int(ssEdge));
    EXPECT_TRUE(display->property("ShowColon").toBool());
    EXPECT_EQ(display->property("BrightColor").value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(display->property("AsString").toString(), QStringLiteral(" 12.34"));
}

// Code that uic writes from the same form sets the properties by name on the
// display itself; a colour arrives as QColor.
TEST(QuorvelDesignerForms, DisplayTakesFormColours)
{
    TQuorvel display;
    EXPECT_TRUE(display.setProperty("BrightColor", QColor(255, 255, 0)));
    EXPECT_EQ(display.BrightColor(), clYellow);
    EXPECT_TRUE(display.setProperty("BorderColor", QColor(0, 0, 255)));
    EXPECT_EQ(display.BorderColor(), clBlue);
}

} // namespace
