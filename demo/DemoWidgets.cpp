#include "DemoWidgets.h"

#include <QButtonGroup>
#include <QColor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>

using namespace Quorvel;

namespace {

// Room the group keeps beside and below its buttons, in pixels.
constexpr int ButtonLeft = 8;
constexpr int ButtonSideRoom = 10;
constexpr int ButtonBottomRoom = 5;

} // namespace

TRadioGroup::TRadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
    , m_group(new QButtonGroup(this))
{
    for (const QString &item : items) {
        auto *button = new QRadioButton(item, this);
        m_group->addButton(button, int(m_buttons.size()));
        m_buttons.push_back(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &TRadioGroup::ButtonClicked);
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) {
        // An exclusive group cannot uncheck its last checked button.
        m_group->setExclusive(false);
        for (QRadioButton *button : m_buttons)
            button->setChecked(false);
        m_group->setExclusive(true);
        m_itemIndex = -1;
        return;
    }
    m_buttons[index]->setChecked(true);
    m_itemIndex = index;
}

void TRadioGroup::ButtonClicked(int index)
{
    if (index == m_itemIndex)
        return;
    m_itemIndex = index;
    Q_EMIT Click();
}

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

// The buttons share the height below the caption equally; what the division
// leaves over is split above and below them.
void TRadioGroup::ArrangeButtons()
{
    if (m_buttons.empty())
        return;
    const int textHeight = QFontMetrics(font()).height();
    const int room = height() - textHeight - ButtonBottomRoom;
    const int count = Count();
    const int buttonHeight = room / count;
    const int top = textHeight + 1 + (room % count) / 2;
    for (int i = 0; i < count; ++i)
        m_buttons[i]->setGeometry(ButtonLeft, top + i * buttonHeight, width() - ButtonSideRoom, buttonHeight);
}

TColorSwatch::TColorSwatch(QWidget *parent)
    : QFrame(parent)
{
}

void TColorSwatch::SetBrushColor(TColor color)
{
    if (color == m_brushColor)
        return;
    m_brushColor = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(ColorToQColor(m_brushColor));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TSpinTextWatcher::TSpinTextWatcher(QSpinBox *box)
    : QObject(box)
    , m_box(box)
    , m_reported(box->text())
{
    connect(box, &QSpinBox::textChanged, this, &TSpinTextWatcher::BoxTextChanged);
    connect(box->findChild<QLineEdit *>(), &QLineEdit::textChanged, this, &TSpinTextWatcher::EditTextChanged);
}

void TSpinTextWatcher::BoxTextChanged()
{
    const QString text = m_box->text();
    if (text == m_reported)
        return;
    m_echoPending = true;
    m_echo = text;
    Report(text);
}

void TSpinTextWatcher::EditTextChanged()
{
    // Compared with the text as it is now: a handler of the box's report may
    // already have replaced the typed text.
    const QString text = m_box->text();
    const bool echo = m_echoPending && text == m_echo;
    m_echoPending = false;
    if (!echo)
        Report(text);
}

void TSpinTextWatcher::Report(const QString &text)
{
    m_reported = text;
    Q_EMIT Change();
}

int SpinValue(const QSpinBox *box)
{
    bool ok = false;
    const int value = box->text().toInt(&ok, 10);
    return ok ? value : 0;
}
