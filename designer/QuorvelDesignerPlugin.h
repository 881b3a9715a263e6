#ifndef QUORVELDESIGNERPLUGIN_H
#define QUORVELDESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers Quorvel::TQuorvel in Qt Designer's widget box, in the group
// "Display Widgets", and to QUiLoader.
class TQuorvelDesignerPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit TQuorvelDesignerPlugin(QObject *parent = nullptr);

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
    bool m_initialized = false;
};

#endif // QUORVELDESIGNERPLUGIN_H
