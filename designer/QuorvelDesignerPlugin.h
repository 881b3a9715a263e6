// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELDESIGNERPLUGIN_H
#define QUORVELDESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <memory>

class QDesignerFormWindowInterface;

namespace Quorvel {
class TQuorvel;
}

// Offers Quorvel::TQuorvel in Qt Designer's widget box, in the group
// "Display Widgets", and to QUiLoader.
class TQuorvelDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TQuorvelDesignerPlugin(QObject *parent = nullptr);
    ~TQuorvelDesignerPlugin() override;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    // A value the display refused leaves its property as it was; when that
    // is the default, Designer's changed mark goes, so the form does not
    // save it.
    void KeepDefaultsUnchanged(QDesignerFormEditorInterface *core, QDesignerFormWindowInterface *form);

    bool m_initialized = false;
    // A display as created, whose properties are the defaults.
    std::unique_ptr<Quorvel::TQuorvel> m_defaults;
};

#endif // QUORVELDESIGNERPLUGIN_H
