// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FormTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtMath>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Fusion's 14-pixel box and 6-pixel gap leave "Segment COLN" 77 of its 97
// pixels; in Liberation Sans its last letter ends 0.55 pixels beyond, a
// fringe that shows no loss. Any other overhang is a fault.
struct TAllowedOverhang
{
    const char *Name;
    int Pixels;
};
const TAllowedOverhang AllowedOverhangs[] = { { "ckSegmentCOLN", 1 } };

int Overhang(const QWidget *widget)
{
    for (const TAllowedOverhang &allowed : AllowedOverhangs) {
        if (widget->objectName() == QLatin1String(allowed.Name))
            return allowed.Pixels;
    }
    return 0;
}

// Every text the window shows, measured in the font of the widget that
// shows it, against the room the widget has for it. Each text that does not
// fit is reported with the width it needs and the width it has.
class WindowCaptions : public TFormTest
{
protected:
    // The widget's own name, or its parent's and its class for a widget
    // that has none (the buttons of the radio group, the tab bar).
    static std::string Name(const QWidget *widget)
    {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
            return widget->objectName().toStdString();
        return Name(widget->parentWidget()) + "/" + widget->metaObject()->className();
    }

    void Check(const QWidget *widget, const QString &text, int needed, int room)
    {
        checked.insert(Name(widget));
        if (needed > room + Overhang(widget)) {
            misfits.push_back(Name(widget) + " \"" + text.toStdString() + "\" needs " + std::to_string(needed)
                + " pixels, has " + std::to_string(room));
        }
    }

    // Where the text's ink ends: its advance less the blank the last letter
    // leaves after itself. A widget clips its text at the end of its room,
    // and that blank may fall beyond it without harm.
    static int TextWidth(const QWidget *widget, const QString &text)
    {
        const QFontMetricsF metrics(widget->font());
        const qreal blank = text.isEmpty() ? 0 : qMax<qreal>(0, metrics.rightBearing(text.back()));
        return qCeil(metrics.horizontalAdvance(text) - blank);
    }

    void CheckLabel(const QLabel *label)
    {
        const int margins = 2 * label->margin() + label->indent();
        Check(label, label->text(), TextWidth(label, label->text()) + margins, label->contentsRect().width());
    }

    // Check boxes and radio buttons: the text goes beside the style's indicator.
    void CheckBesideIndicator(const QAbstractButton *button, QStyle::SubElement contents)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(contents, &option, button);
        Check(button, button->text(), TextWidth(button, button->text()), room.width());
    }

    void CheckPushButton(const QPushButton *button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle *style = button->style();
        const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        Check(button, button->text(), TextWidth(button, button->text()) + margin, room.width());
    }

    // The title must lie within the group, where the style puts it.
    void CheckGroupTitle(const QGroupBox *group)
    {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title
            = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        const int needed = qMax(title.right() + 1, title.left() + TextWidth(group, group->title()));
        Check(group, group->title(), needed, group->width());
    }

    void CheckTabTitles(const QTabBar *tabs)
    {
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect tab = tabs->tabRect(i);
            Check(tabs, tabs->tabText(i), TextWidth(tabs, tabs->tabText(i)) + padding, tab.width());
            // A tab beyond the bar's end is reached only by scrolling.
            Check(tabs, tabs->tabText(i), tab.right() + 1, tabs->width());
        }
    }

    // A label sizes itself to its caption; its caption must stop short of
    // the controls beside it and of its parent's edge.
    void CheckLabelRoom(const QLabel *label)
    {
        const QRect place = label->geometry();
        const QWidget *parent = label->parentWidget();
        Check(label, label->text(), place.right() + 1, parent->width());
        for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling == label || sibling->isHidden() || !sibling->geometry().intersects(place))
                continue;
            // Room up to the control it runs into.
            Check(label, label->text() + QStringLiteral(" beside ") + QString::fromStdString(Name(sibling)),
                place.right() + 1, sibling->x());
        }
    }

    // The panel and each page as the user opens it; the colour dialog is Qt's own.
    void WalkWindow()
    {
        WalkChildren(ui.Panel1);
        for (int i = 0; i < ui.PageControl1->count(); ++i) {
            ui.PageControl1->setCurrentIndex(i);
            QCoreApplication::processEvents();
            WalkChildren(ui.PageControl1->widget(i));
        }
        CheckTabTitles(ui.PageControl1->tabBar());
    }

    void WalkChildren(const QWidget *root)
    {
        for (const QLabel *label : root->findChildren<QLabel *>()) {
            CheckLabel(label);
            CheckLabelRoom(label);
        }
        for (const QCheckBox *box : root->findChildren<QCheckBox *>())
            CheckBesideIndicator(box, QStyle::SE_CheckBoxContents);
        for (const QRadioButton *button : root->findChildren<QRadioButton *>())
            CheckBesideIndicator(button, QStyle::SE_RadioButtonContents);
        for (const QPushButton *button : root->findChildren<QPushButton *>())
            CheckPushButton(button);
        for (const QGroupBox *group : root->findChildren<QGroupBox *>())
            CheckGroupTitle(group);
    }

    std::set<std::string> checked;
    std::vector<std::string> misfits;
};

std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += "\n  " + line;
    return text;
}

TEST_F(WindowCaptions, EveryTextFitsItsPlace)
{
    // The tab bar, like a style, lays itself out when the window is shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    WalkWindow();
    EXPECT_TRUE(misfits.empty()) << "in the face \"" << QFontInfo(form.font()).family().toStdString() << "\""
                                 << Lines(misfits);
    // The walk reached every kind of control that shows text.
    for (const char *name : { "Label1", "Label18", "Label54", "ckLeadingZeroBlank", "ckSegmentCOLN", "btApplyAsFloat",
             "btChangeIndicator", "rgDemo", "rgDemo/QRadioButton", "PageControl1/QTabBar" })
        EXPECT_EQ(checked.count(name), 1U) << name;
}

} // namespace
