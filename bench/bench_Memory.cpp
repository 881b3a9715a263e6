// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Resident memory a display adds to a panel: 20 displays of 600 x 120 at
// AALevel 5, painted at device pixel ratios 1 and 2, against as many
// QLCDNumbers (Filled) measured in the same run.

#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLCDNumber>
#include <QProcess>
#include <QWidget>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Quorvel;

namespace {

constexpr int PanelDisplays = 20;
constexpr int DisplayWidth = 600;
constexpr int DisplayHeight = 120;
constexpr double Megabyte = 1024.0 * 1024.0;

struct TRatioTarget
{
    qreal Ratio;
    double TargetMegabytes;
};

constexpr TRatioTarget Ratios[] = { { 1, 1.2 }, { 2, 2.5 } };

// The process's resident memory in bytes, from /proc/self/statm.
double ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// A shown window of 20 widgets that make, each painted once at ratio as a
// screen of that ratio would: the memory it adds per widget, in megabytes.
// One widget is made and painted first and kept, so that Qt's first-use
// costs (fonts, style, paint engine) are paid before the measure and no
// memory it frees is counted again.
double PerWidgetMegabytes(const std::function<QWidget *()> &make, qreal ratio)
{
    QImage target(QSize(DisplayWidth, DisplayHeight) * ratio, QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    std::unique_ptr<QWidget> first(make());
    first->setFixedSize(DisplayWidth, DisplayHeight);
    first->render(&target);
    QWidget window;
    auto *layout = new QGridLayout(&window);
    window.show();
    QApplication::processEvents();
    const double before = ResidentBytes();
    QList<QWidget *> widgets;
    for (int i = 0; i < PanelDisplays; ++i) {
        QWidget *widget = make();
        widget->setFixedSize(DisplayWidth, DisplayHeight);
        layout->addWidget(widget, i % 10, i / 10);
        widgets << widget;
    }
    QApplication::processEvents();
    for (QWidget *widget : widgets)
        widget->render(&target);
    return (ResidentBytes() - before) / PanelDisplays / Megabyte;
}

QWidget *MakeDisplay()
{
    auto *display = new TQuorvel;
    display->SetDigitCount(10);
    display->SetAALevel(5);
    display->SetAsInteger(1234567890);
    return display;
}

QWidget *MakeLcd()
{
    auto *lcd = new QLCDNumber(10);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    lcd->display(1234567890);
    return lcd;
}

// Each measure runs in a process of its own, whose heap holds nothing an
// earlier measure freed: this program with the arguments kind and ratio.
double MeasureApart(const char *kind, qreal ratio)
{
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(kind), QString::number(ratio) });
    run.waitForFinished(-1);
    return run.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3) {
        const qreal ratio = arguments[2].toDouble();
        std::printf("%.4f\n", PerWidgetMegabytes(arguments[1] == "display" ? MakeDisplay : MakeLcd, ratio));
        return 0;
    }
    for (const TRatioTarget &row : Ratios) {
        const double display = MeasureApart("display", row.Ratio);
        const double lcd = MeasureApart("lcd", row.Ratio);
        std::printf("resident memory per display, %d displays of %d x %d at AALevel 5, ratio %g: %.2f MB "
                    "(target at most %.1f); QLCDNumber: %.2f MB\n",
            PanelDisplays, DisplayWidth, DisplayHeight, row.Ratio, display, row.TargetMegabytes, lcd);
    }
    return 0;
}
