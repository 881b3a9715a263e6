// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DesignerSession.h"

#include <QCoreApplication>
#include <QRect>
#include <QWidget>
#include <QtDesigner/QDesignerComponents>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QDesignerWidgetFactoryInterface>
#include <QtDesigner/QExtensionManager>

namespace {

// The empty form Designer's "Widget" template makes.
constexpr char EmptyForm[] = R"(<ui version="4.0">
 <class>Panel</class>
 <widget class="QWidget" name="Panel">
  <property name="geometry"><rect><x>0</x><y>0</y><width>400</width><height>200</height></rect></property>
 </widget>
</ui>
)";

QStringList *capturedWarnings = nullptr;

void CaptureWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && capturedWarnings)
        capturedWarnings->append(message);
}

} // namespace

TDesignerSession::TDesignerSession(const QString &pluginRoot)
{
    // Designer looks for its plugins in the designer/ folder of each path.
    QCoreApplication::addLibraryPath(pluginRoot);
    m_core = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::initializePlugins(m_core);
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, nullptr));
    m_core->setPropertyEditor(QDesignerComponents::createPropertyEditor(m_core, nullptr));
    m_core->setIntegration(new QDesignerIntegration(m_core, m_core));
    m_form = m_core->formWindowManager()->createFormWindow(nullptr);
    m_form->setContents(QString::fromLatin1(EmptyForm));
}

TDesignerSession::~TDesignerSession()
{
    delete m_form;
    delete m_core;
}

QWidget *TDesignerSession::Place(const QString &className, const QString &name, const QRect &geometry)
{
    QWidget *widget = m_core->widgetFactory()->createWidget(className, m_form->mainContainer());
    if (!widget)
        return nullptr;
    widget->setObjectName(name);
    m_form->manageWidget(widget);
    Set(widget, QStringLiteral("geometry"), geometry);
    return widget;
}

QDesignerPropertySheetExtension *TDesignerSession::PropertySheet(QWidget *widget) const
{
    return qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), widget);
}

bool TDesignerSession::Set(QWidget *widget, const QString &property, const QVariant &value)
{
    if (PropertySheet(widget)->indexOf(property) < 0)
        return false;
    m_form->cursor()->setWidgetProperty(widget, property, value);
    return true;
}

QStringList TDesignerSession::EditorWarnings(QWidget *widget)
{
    QStringList warnings;
    capturedWarnings = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(CaptureWarning);
    m_core->propertyEditor()->setObject(widget);
    qInstallMessageHandler(previous);
    capturedWarnings = nullptr;
    return warnings;
}

QString TDesignerSession::Contents() const { return m_form->contents(); }
