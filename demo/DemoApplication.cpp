// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoApplication.h"

#include <QMessageBox>

void ShowHandlerError(const QString &text)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), text);
}

TDemoApplication::TDemoApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TDemoApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    RunHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
