// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelDesignerPlugin.h"

#include <Quorvel/Quorvel.h>

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include <QIcon>
#include <QMetaProperty>
#include <QPixmap>
#include <QUndoStack>

namespace {

// The widget box shows the display itself, drawn small.
constexpr int IconWidth = 48;
constexpr int IconHeight = 24;

} // namespace

TQuorvelDesignerPlugin::TQuorvelDesignerPlugin(QObject *parent)
    : QObject(parent)
{
}

// Defined here, where TQuorvel is a complete type: the header only declares it, and deleting
// m_defaults needs the full class.
TQuorvelDesignerPlugin::~TQuorvelDesignerPlugin() = default;

// Must stay the same as the class in domXml() and the type createWidget() builds, since forms
// refer to the widget by this name.
QString TQuorvelDesignerPlugin::name() const { return QStringLiteral("Quorvel::TQuorvel"); }

QString TQuorvelDesignerPlugin::group() const { return QStringLiteral("Display Widgets"); }

QString TQuorvelDesignerPlugin::toolTip() const { return QStringLiteral("Seven-segment LED display"); }

QString TQuorvelDesignerPlugin::whatsThis() const
{
    return QStringLiteral("A row of seven-segment digits with decimal points, colons, a sign and text indicators.");
}

// In angle brackets: forms then include it as an installed header.
QString TQuorvelDesignerPlugin::includeFile() const { return QStringLiteral("<Quorvel/Quorvel.h>"); }

// Paints a temporary display that is never shown. Without polarity, border and bevels the 48 by 24
// pixels go to the two digits, and 88 lights all seven segments of both.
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

void TQuorvelDesignerPlugin::initialize(QDesignerFormEditorInterface *core)
{
    // Designer edits the display's properties, colours included, from its
    // meta-object alone. QUiLoader initializes plugins without a form editor.
    if (m_initialized)
        return;
    // Set before the editor is checked, so a first call without one counts too, and a later call
    // with one connects nothing.
    m_initialized = true;
    if (!core || !core->formWindowManager())
        return;
    // Only forms added from now on are watched. The form is the inner connection's context, so the
    // connection ends with it and the captured pointer is not used afterwards.
    connect(core->formWindowManager(), &QDesignerFormWindowManagerInterface::formWindowAdded, this,
        [this, core](QDesignerFormWindowInterface *form) {
            connect(form->commandHistory(), &QUndoStack::indexChanged, form,
                [this, core, form] { KeepDefaultsUnchanged(core, form); });
        });
}

// Runs whenever a form's undo index moves, which covers edits, undo and redo. It only clears
// changed marks and never sets one.
void TQuorvelDesignerPlugin::KeepDefaultsUnchanged(
    QDesignerFormEditorInterface *core, QDesignerFormWindowInterface *form)
{
    if (!form->mainContainer())
        return;
    // Created at the first need and then kept for all forms.
    if (!m_defaults)
        m_defaults = std::make_unique<Quorvel::TQuorvel>();
    const QMetaObject &meta = Quorvel::TQuorvel::staticMetaObject;
    for (auto *display : form->mainContainer()->findChildren<Quorvel::TQuorvel *>()) {
        auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(core->extensionManager(), display);
        // Starting at propertyOffset() leaves inherited properties such as geometry alone. A
        // display without a sheet ends the loop at once.
        for (int i = meta.propertyOffset(); sheet && i < meta.propertyCount(); ++i) {
            // The sheet numbers its properties on its own, so the match goes by name; a negative
            // index means it has no such entry.
            const int index = sheet->indexOf(QLatin1String(meta.property(i).name()));
            if (index >= 0 && sheet->isChanged(index)
                && sheet->property(index) == meta.property(i).read(m_defaults.get()))
                sheet->setChanged(index, false);
        }
    }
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
