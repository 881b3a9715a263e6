// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PROPERTYPAGE_H
#define PROPERTYPAGE_H

#include <Quorvel/Quorvel.h>

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QSpinBox;
class TColorSwatch;
class TTextSpinBox;

// The value of a box for a property of a narrower type; a value outside its
// range is refused with an error before the write.
quint8 ByteValue(const QSpinBox *box);
qint8 SignedByteValue(const QSpinBox *box);

// What the property pages share: the display they edit, their handlers, and
// the box the user is typing in, which showing the display's state leaves
// alone until the edit ends.
class TPropertyPage : public QWidget
{
    Q_OBJECT

public:
    // Where the colour buttons get their colour: called with the property's
    // current colour, it returns the chosen colour, or nothing when the user
    // cancels.
    using TColorChooser = std::function<std::optional<Quorvel::TColor>(Quorvel::TColor current)>;
    void SetColorChooser(TColorChooser chooser) { m_colorChooser = std::move(chooser); }

protected:
    TPropertyPage(Quorvel::TQuorvel *display, QWidget *parent);

    using THandler = std::function<void()>;

    // Copies the display's state into the page's controls; the page's own
    // control changes run no handler meanwhile.
    virtual void ShowState() = 0;
    void ShowDisplayState();

    void BindSpinBox(TTextSpinBox *box, THandler handler);
    void BindList(QComboBox *list, THandler handler);
    // Clicks only: a check box the page sets itself raises no handler.
    void BindButton(QAbstractButton *button, THandler handler);
    // Runs a handler unless the page is setting its controls, then shows
    // what the display holds; false when the handler raised an error.
    bool RunPageHandler(const THandler &handler);

    // Shows a value in a box, unless the user is typing in it.
    void ShowValue(QSpinBox *box, int value);

    void ChooseColor(Quorvel::TColor (Quorvel::TQuorvel::*getter)() const,
        void (Quorvel::TQuorvel::*setter)(Quorvel::TColor), TColorSwatch *swatch);

    Quorvel::TQuorvel *const m_display;

private:
    void SpinBoxChange(QSpinBox *box, const THandler &handler);
    // Ends the user's edit: the box shows what the display holds.
    void ShowTypedValue();

    TColorChooser m_colorChooser;
    // True while the page sets its controls itself.
    bool m_settingControls = false;
    // The box the user is typing in; its text and cursor stay as typed until
    // the edit ends.
    QSpinBox *m_typingBox = nullptr;
};

#endif // PROPERTYPAGE_H
