// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QTimer>

// Counts up once a second, with the display's own integer value as the only counter.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    Quorvel::TQuorvel display;
    display.SetPolarityDisplay(Quorvel::pdNegative);
    display.SetLeadingZeroBlank(true);
    display.SetAsInteger(0);
    display.setWindowTitle(QStringLiteral("Counter"));
    display.resize(240, 100);
    display.show();

    // Declared after display, so it is destroyed first and cannot tick into a destroyed display.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &display, [&display] { display.SetAsInteger(display.AsInteger() + 1); });
    timer.start(1000);

    return app.exec();
}
