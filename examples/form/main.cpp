// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// A window laid out in Qt Designer: the form holds a display whose digit
// count, shape, colours and text were set in Designer's property editor.

#include "ui_panel.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    Ui::Panel form;
    form.setupUi(&window);
    // The display is a member of the form, typed as Designer placed it.
    form.display->SetBlinkSingle(true);
    form.display->SetBlinkDigit(5);
    window.setWindowTitle(QStringLiteral("Form"));
    window.show();

    return app.exec();
}
