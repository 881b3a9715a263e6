// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerSession.h"
#include "ui_DesignerPanel.h"
#include <Quorvel/Quorvel.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <gtest/gtest.h>

#include <memory>

using namespace Quorvel;

namespace {

// A colour property's value as the display keeps it. The display may come
// from the plugin's own copy of the library, so it is read by name.
TColor ColorOf(const QWidget *display, const char *property) { return display->property(property).value<QColor>(); }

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
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("<Quorvel/Quorvel.h>"));
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->icon().isNull());
    EXPECT_FALSE(plugin->isContainer());
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("class=\"Quorvel::TQuorvel\"")));

    QWidget parent;
    QWidget *widget = plugin->createWidget(&parent);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parent(), &parent);
    // The plugin carries its own copy of the library, so the class is known
    // here by name. Forms name the class of the widget Designer holds.
    EXPECT_STREQ(widget->metaObject()->className(), "Quorvel::TQuorvel");
    EXPECT_EQ(widget->property("DigitCount").toInt(), 4);
}

// The form editor of Qt Designer, with the display's plugin loaded.
TDesignerSession &Designer()
{
    static TDesignerSession session(QStringLiteral(QUORVEL_DESIGNER_PLUGIN_ROOT));
    return session;
}

// What Designer's property editor shows: every designable property of the
// display in an editor of its type, colours with the colour picker.
TEST(QuorvelDesignerEditor, EditsEveryDesignablePropertyAndColoursAsColours)
{
    QWidget *display
        = Designer().Place(QStringLiteral("Quorvel::TQuorvel"), QStringLiteral("edited"), QRect(0, 0, 120, 50));
    ASSERT_NE(display, nullptr);
    const QStringList warnings = Designer().EditorWarnings(display);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();

    QDesignerPropertySheetExtension *sheet = Designer().PropertySheet(display);
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const int index = sheet->indexOf(QLatin1String(property.name()));
        ASSERT_GE(index, 0) << property.name();
        const bool colour = property.metaType() == QMetaType::fromType<QColor>();
        EXPECT_EQ(sheet->isVisible(index), (property.isDesignable() && property.isWritable()) || colour)
            << property.name();
        if (colour) {
            EXPECT_EQ(sheet->property(index).metaType(), QMetaType::fromType<QColor>()) << property.name();
        }
    }

    ASSERT_TRUE(Designer().Set(display, QStringLiteral("DimColor"), QColor(0, 64, 0)));
    EXPECT_EQ(ColorOf(display, "DimColor"), TColor(0x00004000));
    EXPECT_EQ(sheet->property(sheet->indexOf(QStringLiteral("DimColor"))).value<QColor>(), QColor(0, 64, 0));
}

// A value the display refuses leaves it as it was, and Designer runs on.
TEST(QuorvelDesignerEditor, RefusedValueLeavesTheDisplay)
{
    QWidget *display
        = Designer().Place(QStringLiteral("Quorvel::TQuorvel"), QStringLiteral("refused"), QRect(0, 0, 120, 50));
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(Designer().Set(display, QStringLiteral("Spacing"), 300));
    EXPECT_EQ(display->property("Spacing").toInt(), 2);
    // Left at its default, the property is no change the form saves.
    QDesignerPropertySheetExtension *sheet = Designer().PropertySheet(display);
    EXPECT_FALSE(sheet->isChanged(sheet->indexOf(QStringLiteral("Spacing"))));
    ASSERT_TRUE(Designer().Set(display, QStringLiteral("Spacing"), 5));
    EXPECT_TRUE(sheet->isChanged(sheet->indexOf(QStringLiteral("Spacing"))));
    ASSERT_TRUE(Designer().Set(display, QStringLiteral("Spacing"), 300));
    EXPECT_EQ(display->property("Spacing").toInt(), 5);
    EXPECT_TRUE(sheet->isChanged(sheet->indexOf(QStringLiteral("Spacing"))));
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
    EXPECT_EQ(ColorOf(display, "BrightColor"), clYellow);
    EXPECT_EQ(display->property("AsString").toString(), QStringLiteral(" 12.34"));
}

// What the form holds after the edits SaveDesignerForm makes in Designer.
// Read by name: QUiLoader builds the display from the plugin's own copy of
// the library, a class this test's copy cannot cast to.
void ExpectDesignerEdits(const QWidget *display)
{
    ASSERT_NE(display, nullptr);
    EXPECT_STREQ(display->metaObject()->className(), "Quorvel::TQuorvel");
    EXPECT_EQ(display->geometry(), QRect(10, 10, 300, 80));
    EXPECT_EQ(display->property("DigitCount").toInt(), 6);
    EXPECT_EQ(display->property("SegShape").toInt(), int(ssEdge));
    EXPECT_TRUE(display->property("ShowColon").toBool());
    EXPECT_EQ(display->property("AALevel").toInt(), 3);
    EXPECT_EQ(display->property("GlowRadius").toInt(), 5);
    EXPECT_EQ(ColorOf(display, "BrightColor"), clYellow);
    EXPECT_EQ(ColorOf(display, "BackColor"), TColor(0x00400000));
    EXPECT_EQ(display->property("AsString").toString(), QStringLiteral(" 12.34"));
}

QByteArray ReadAll(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Designer saves the display under its own class and installed header.
TEST(QuorvelDesignerForms, DesignerSavesTheDisplaysClassAndHeader)
{
    const QByteArray form = ReadAll(QUORVEL_DESIGNER_FORM);
    ASSERT_FALSE(form.isEmpty()) << QUORVEL_DESIGNER_FORM;
    EXPECT_TRUE(form.contains(R"(<widget class="Quorvel::TQuorvel" name="display">)")) << form.toStdString();
    EXPECT_TRUE(form.contains(R"(<header location="global">Quorvel/Quorvel.h</header>)")) << form.toStdString();
    EXPECT_TRUE(form.contains("<color>")) << form.toStdString();

    const QByteArray code = ReadAll(QUORVEL_DESIGNER_FORM_CODE);
    EXPECT_TRUE(code.contains("#include <Quorvel/Quorvel.h>")) << code.toStdString();
    EXPECT_TRUE(code.contains("new Quorvel::TQuorvel(")) << code.toStdString();
}

// The form example is the form Designer saves today.
TEST(QuorvelDesignerForms, FormExampleIsWhatDesignerSaves)
{
    const QByteArray saved = ReadAll(QUORVEL_DESIGNER_FORM);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(ReadAll(QUORVEL_EXAMPLE_FORM), saved)
        << "after a deliberate change: cp " QUORVEL_DESIGNER_FORM " " QUORVEL_EXAMPLE_FORM;
}

// The code uic wrote from Designer's form is compiled into this test.
TEST(QuorvelDesignerForms, UicCodeBuildsTheDisplayAsEdited)
{
    QWidget panel;
    Ui::Panel form;
    form.setupUi(&panel);
    ExpectDesignerEdits(form.display);
}

TEST(QuorvelDesignerForms, LoaderBuildsTheDisplayAsEdited)
{
    QUiLoader loader;
    loader.addPluginPath(QFileInfo(QStringLiteral(QUORVEL_DESIGNER_PLUGIN)).absolutePath());
    QFile file(QStringLiteral(QUORVEL_DESIGNER_FORM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> panel(loader.load(&file));
    ASSERT_NE(panel, nullptr) << loader.errorString().toStdString();
    ExpectDesignerEdits(panel->findChild<QWidget *>(QStringLiteral("display")));
}

// Code that uic writes sets the properties by name on the display itself; a
// colour arrives as QColor.
TEST(QuorvelDesignerForms, DisplayTakesFormColours)
{
    TQuorvel display;
    EXPECT_TRUE(display.setProperty("BrightColor", QColor(255, 255, 0)));
    EXPECT_EQ(display.BrightColor(), clYellow);
    EXPECT_TRUE(display.setProperty("BorderColor", QColor(0, 0, 255)));
    EXPECT_EQ(display.BorderColor(), clBlue);
}

} // namespace
