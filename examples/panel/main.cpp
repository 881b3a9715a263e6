// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Panel"));

    auto *count = new Quorvel::TQuorvel;
    count->SetPolarityDisplay(Quorvel::pdNegative);
    count->SetLeadingZeroBlank(true);

    // Hundredths of a volt through the integer writer, with the point fixed
    // two digits from the right: scaling a double such as 0.29 back up by 100
    // falls just short and would show 0.28.
    auto *volts = new Quorvel::TQuorvel;
    volts->SetPolarityDisplay(Quorvel::pdNegative);
    volts->SetBrightColor(Quorvel::clYellow);
    volts->SetLeadingZeroBlank(true);
    volts->SetShowDecimal(true);
    volts->SetDecimalAt(2);

    auto *hex = new Quorvel::TQuorvel;
    hex->SetPolarityDisplay(Quorvel::pdNone);
    hex->SetSegShape(Quorvel::ssEdge);
    hex->SetSlant(8);

    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, 1000);

    auto *layout = new QGridLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Count")), 0, 0);
    layout->addWidget(count, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Volts")), 1, 0);
    layout->addWidget(volts, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Hex")), 2, 0);
    layout->addWidget(hex, 2, 1);
    layout->addWidget(slider, 3, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    QObject::connect(slider, &QSlider::valueChanged, count, &Quorvel::TQuorvel::SetAsInteger);
    QObject::connect(slider, &QSlider::valueChanged, volts, &Quorvel::TQuorvel::SetAsInteger);
    QObject::connect(slider, &QSlider::valueChanged, hex,
        [hex](int value) { hex->SetAsString(QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper()); });
    slider->setValue(500);

    window.resize(400, 360);
    window.show();

    return app.exec();
}
