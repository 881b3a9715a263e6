// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoApplication.h"
#include "MainWindow.h"

int main(int argc, char **argv)
{
    TDemoApplication app(argc, argv);
    TForm1 form;
    form.show();
    return app.exec();
}
