#ifndef QUORVELPROPERTYSHEET_H
#define QUORVELPROPERTYSHEET_H

#include <QtDesigner/private/qdesigner_propertysheet_p.h>

namespace Quorvel {
class TQuorvel;
}

// Designer's property sheet of the display: the colour properties, which the
// display keeps as TColor numbers, are offered as QColor, so that the property
// editor shows its colour picker and a saved form holds <color> elements.
// The widget Designer places stays a plain TQuorvel, so the form names the
// class and header that uic and QUiLoader build.
class TQuorvelPropertySheet : public QDesignerPropertySheet
{
    Q_OBJECT

public:
    TQuorvelPropertySheet(Quorvel::TQuorvel *display, QObject *parent);

    QVariant property(int index) const override;
    void setProperty(int index, const QVariant &value) override;

private:
    bool IsColour(int index) const;

    Quorvel::TQuorvel *m_display;
};

#endif // QUORVELPROPERTYSHEET_H
