// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The demo's start-up followed by one timer tick in every demo mode, each
// painted, then an orderly exit: the run that memcheck watches.

#include "DemoApplication.h"
#include "DemoPage.h"
#include "DemoWidgets.h"
#include "MainWindow.h"

#include <QTimer>

int main(int argc, char **argv)
{
    TDemoApplication app(argc, argv);
    TForm1 form;
    // Every tick comes from here, one per mode.
    form.findChild<QTimer *>(QStringLiteral("Timer"))->stop();
    form.show();
    QApplication::processEvents();
    auto *page = form.findChild<TDemoPage *>(QStringLiteral("TabSheet5"));
    auto *modes = page->findChild<TRadioGroup *>(QStringLiteral("rgDemo"));
    for (int mode = 0; mode < modes->Count(); ++mode) {
        modes->SetItemIndex(mode);
        page->SwitchMode();
        page->Step();
        form.Display()->repaint();
    }
    QApplication::processEvents();
    return 0;
}
