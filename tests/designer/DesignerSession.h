// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DESIGNERSESSION_H
#define DESIGNERSESSION_H

#include <QString>
#include <QStringList>
#include <QVariant>

QT_BEGIN_NAMESPACE
class QDesignerFormEditorInterface;
class QDesignerFormWindowInterface;
class QDesignerPropertySheetExtension;
class QRect;
class QWidget;
QT_END_NAMESPACE

// Qt Designer's own form editor, without its main window: the plugin is
// loaded, widgets are placed and edited, and forms are saved by Designer's
// code, as a person using Designer would do it. One per process.
class TDesignerSession
{
public:
    // pluginRoot holds the designer/ folder with the display's plugin.
    explicit TDesignerSession(const QString &pluginRoot);
    ~TDesignerSession();
    TDesignerSession(const TDesignerSession &) = delete;
    TDesignerSession &operator=(const TDesignerSession &) = delete;

    // Places a widget from the widget box on the form, as a drop does.
    QWidget *Place(const QString &className, const QString &name, const QRect &geometry);
    // Writes a property the way the property editor does; returns false when
    // Designer does not know it.
    bool Set(QWidget *widget, const QString &property, const QVariant &value);
    QDesignerPropertySheetExtension *PropertySheet(QWidget *widget) const;
    // What Designer warns about while its property editor shows widget.
    QStringList EditorWarnings(QWidget *widget);
    // The form as Designer saves it.
    QString Contents() const;

private:
    QDesignerFormEditorInterface *m_core = nullptr;
    QDesignerFormWindowInterface *m_form = nullptr;
};

#endif // DESIGNERSESSION_H
