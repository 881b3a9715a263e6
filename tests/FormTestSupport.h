// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FORMTESTSUPPORT_H
#define FORMTESTSUPPORT_H

#include "MainWindow.h"
#include "WindowControls.h"
#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Closes every message box that opens while a test runs and keeps its text,
// so that no test waits on a modal dialog.
class TMessageCloser
{
public:
    TMessageCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                Texts.append(box->text());
                box->accept();
            }
        });
        timer.start(5);
    }

    QStringList Texts;

private:
    QTimer timer;
};

// The window as the user sees it, with the demo timer stopped so that only
// the test changes the display.
class TFormTest : public ::testing::Test
{
protected:
    TFormTest()
    {
        ui.Timer->stop();
        form.show();
        led = form.Display();
    }

    // Replaces a spin box's text as a paste would: the box's own limits do
    // not filter it.
    static void Type(QSpinBox *box, const QString &text) { box->findChild<QLineEdit *>()->setText(text); }
    static void Click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // On the box itself: a check box takes clicks only on its box and caption.
    static void Click(QCheckBox *box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
    }

    TMessageCloser messages;
    TForm1 form;
    // Declared after the window, which must exist before its controls are found.
    const TWindowControls ui { form };
    Quorvel::TQuorvel *led = nullptr;
};

#endif // FORMTESTSUPPORT_H
