// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The machinery the property pages share.

#include "PropertyPage.h"

#include "DemoApplication.h"
#include "DemoWidgets.h"
#include "TextSpinBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QScopedValueRollback>

#include <functional>
#include <limits>
#include <stdexcept>

using namespace Quorvel;

namespace {

// A value outside the range of the property's type, refused before the write.
class ERangeError : public std::range_error
{
public:
    ERangeError()
        : std::range_error("Range check error")
    {
    }
};

template <typename T> T CheckedValue(int value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        throw ERangeError();
    return T(value);
}

} // namespace

quint8 ByteValue(const QSpinBox *box) { return CheckedValue<quint8>(SpinValue(box)); }

qint8 SignedByteValue(const QSpinBox *box) { return CheckedValue<qint8>(SpinValue(box)); }

TPropertyPage::TPropertyPage(TQuorvel *display, QWidget *parent)
    : QWidget(parent)
    , m_display(display)
{
}

void TPropertyPage::ShowDisplayState()
{
    const QScopedValueRollback<bool> setting(m_settingControls, true);
    ShowState();
}

// Keys reach only the box with the focus: a change there is the user typing.
// A refused value ends the edit at once.
void TPropertyPage::BindSpinBox(TTextSpinBox *box, THandler handler)
{
    connect(box, &TTextSpinBox::TextChange, this, [this, box, handler] { SpinBoxChange(box, handler); });
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] {
        if (box == m_typingBox)
            ShowTypedValue();
    });
}

void TPropertyPage::SpinBoxChange(QSpinBox *box, const THandler &handler)
{
    if (m_settingControls)
        return;
    m_typingBox = box->hasFocus() ? box : nullptr;
    if (!RunPageHandler(handler))
        ShowTypedValue();
}

void TPropertyPage::ShowTypedValue()
{
    m_typingBox = nullptr;
    ShowDisplayState();
}

// A list reports the page's own selections too; RunPageHandler passes over
// those.
void TPropertyPage::BindList(QComboBox *list, THandler handler)
{
    connect(list, &QComboBox::currentIndexChanged, this, [this, handler] { RunPageHandler(handler); });
}

void TPropertyPage::BindButton(QAbstractButton *button, THandler handler)
{
    connect(button, &QAbstractButton::clicked, this, [this, handler] { RunPageHandler(handler); });
}

// The display may hold a value other than the one written, or none at all
// changed; the page shows what it holds either way.
bool TPropertyPage::RunPageHandler(const THandler &handler)
{
    if (m_settingControls)
        return true;
    const bool done = RunHandler(handler);
    ShowDisplayState();
    return done;
}

void TPropertyPage::ShowValue(QSpinBox *box, int value)
{
    if (box != m_typingBox)
        box->setValue(value);
}

void TPropertyPage::ChooseColor(
    TColor (TQuorvel::*getter)() const, void (TQuorvel::*setter)(TColor), TColorSwatch *swatch)
{
    if (!m_colorChooser)
        return;
    const std::optional<TColor> chosen = m_colorChooser(std::invoke(getter, m_display));
    if (!chosen)
        return;
    std::invoke(setter, m_display, *chosen);
    swatch->SetBrushColor(*chosen);
}
