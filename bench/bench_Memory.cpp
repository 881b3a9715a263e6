// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The resident memory each display adds to a program that already shows one:
// 20 more displays of 600 x 120 at AALevel 5 showing ten digits, at device
// pixel ratios 1 and 2. The widget is set beside as many QLCDNumbers, the
// Qt Quick item, drawn by Qt Quick's software backend, beside as many Text
// items showing the same digits and as many bare QQuickPaintedItems of the
// same size, whose figure is what Qt Quick keeps for a painted item, which
// the display is not. Each figure
// is the median of three runs of this program as a child that measures one
// kind of display at one ratio.

#include <Quorvel/Quorvel.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLCDNumber>
#include <QPainter>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSet>
#include <QThread>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace Quorvel;

namespace {

constexpr int AddedDisplays = 20;
constexpr int DisplayWidth = 600;
constexpr int DisplayHeight = 120;
constexpr int DigitCount = 10;
constexpr int AALevel = 5;
constexpr int ShownValue = 1234567890;
// Digits about as tall as the display's, whose ten fill the same width.
constexpr int TextPixelSize = 100;
// Unlike the window's white, so that the filled item shows where it is drawn.
constexpr QColor FilledItemColor(0, 96, 128);

// The window is made at its final size, a grid with a cell for the first
// display and for each added one, so that its own buffers are there before
// the measure and do not grow with it.
constexpr int GridColumns = 3;
constexpr int GridRows = 7;
static_assert(GridColumns * GridRows == AddedDisplays + 1);

constexpr int RunsPerFigure = 3;
constexpr int WaitMilliseconds = 10000;
constexpr int PollMilliseconds = 2;
constexpr double Kilobyte = 1024.0;
constexpr int BytesPerPixel = 4;

// One line of the report: a display and its Qt counterpart, with the
// display's target in kilobytes. A Qt Quick item is also set beside a bare
// painted item, which tells what Qt Quick keeps for the usual way of drawing
// an item with a QPainter.
struct TComparison
{
    const char *Display;
    const char *Baseline;
    qreal Ratio;
    double TargetKilobytes;
    const char *PaintedBaseline = nullptr;
};

constexpr TComparison Comparisons[] = {
    { "TQuorvel", "QLCDNumber", 1, 64 },
    { "TQuorvel", "QLCDNumber", 2, 256 },
    { "QuorvelDisplay", "Text", 1, 350, "QQuickPaintedItem" },
    { "QuorvelDisplay", "Text", 2, 1.3 * Kilobyte, "QQuickPaintedItem" },
};

// The least a painted item can be: it paints as little as can be seen, and
// what it costs is what Qt Quick keeps for it.
class TFilledItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit TFilledItem(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {
        // Opaque, as the display's picture is.
        setOpaquePainting(true);
    }

    void paint(QPainter *painter) override { painter->fillRect(boundingRect(), FilledItemColor); }
};

// The bench's own QML module, which holds only the filled item.
constexpr const char *BenchModule = "MemoryBench";
constexpr int BenchModuleMajor = 1;
constexpr int BenchModuleMinor = 0;
constexpr const char *FilledItemName = "FilledItem";

// A child's failure, which the parent reports from its last line.
int Fail(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    return EXIT_FAILURE;
}

// The process's resident memory in bytes, from /proc/self/statm. glibc keeps
// freed heap resident until it is trimmed: trimming first makes memory freed
// while setting up count as new when the displays take it again, and keeps
// what the added displays only used for a while out of their figure.
double TrimmedResidentBytes()
{
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

int ReportBytesPerDisplay(double before, double after)
{
    std::printf("%.0f\n", (after - before) / AddedDisplays);
    return EXIT_SUCCESS;
}

bool HasRatio(qreal actual, qreal asked)
{
    if (qFuzzyCompare(actual, asked))
        return true;
    std::fprintf(stderr, "asked for device pixel ratio %g, the window has %g\n", asked, actual);
    return false;
}

// Lets Qt deliver events until done() holds, or the wait is too long.
bool ProcessEventsUntil(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(WaitMilliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::msleep(PollMilliseconds);
    }
    return true;
}

QRect CellRect(int cell)
{
    return QRect(cell % GridColumns * DisplayWidth, cell / GridColumns * DisplayHeight, DisplayWidth, DisplayHeight);
}

// Whether the window's picture shows something other than the window's own
// colour in the last cell, as an item drawn there does: the measure counted
// items that were really drawn, not only made. Qt Quick's software backend
// grabs the picture it last drew.
bool DrewLastCell(QQuickWindow *window, qreal ratio)
{
    const QImage picture = window->grabWindow();
    const QRect cell = CellRect(AddedDisplays);
    const QRect pixels(cell.topLeft() * ratio, cell.size() * ratio);
    if (!picture.rect().contains(pixels))
        return false;
    const QRgb background = window->color().rgba();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (picture.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

QWidget *MakeDisplay(QWidget *parent)
{
    auto *display = new TQuorvel(parent);
    display->SetDigitCount(DigitCount);
    display->SetAALevel(AALevel);
    display->SetAsInteger(ShownValue);
    return display;
}

QWidget *MakeLcdNumber(QWidget *parent)
{
    auto *lcd = new QLCDNumber(DigitCount, parent);
    lcd->setSegmentStyle(QLCDNumber::Filled);
    lcd->display(ShownValue);
    return lcd;
}

QString DisplayItem()
{
    return QStringLiteral("QuorvelDisplay { width: %1; height: %2; aaLevel: %3; digitCount: %4; asInteger: %5 }")
        .arg(DisplayWidth)
        .arg(DisplayHeight)
        .arg(AALevel)
        .arg(DigitCount)
        .arg(ShownValue);
}

QString TextItem()
{
    return QStringLiteral("Text { width: %1; height: %2; font.pixelSize: %3; text: \"%4\" }")
        .arg(DisplayWidth)
        .arg(DisplayHeight)
        .arg(TextPixelSize)
        .arg(ShownValue);
}

QString FilledItem()
{
    return QStringLiteral("%1 { width: %2; height: %3 }")
        .arg(QLatin1String(FilledItemName))
        .arg(DisplayWidth)
        .arg(DisplayHeight);
}

// A kind of display a child measures, named as the report names it: a
// widget, or else a Qt Quick item.
struct TSubject
{
    const char *Name;
    QWidget *(*MakeWidget)(QWidget *parent);
    QString (*QmlItem)();
};

const TSubject Subjects[] = {
    { "TQuorvel", MakeDisplay, nullptr },
    { "QLCDNumber", MakeLcdNumber, nullptr },
    { "QuorvelDisplay", nullptr, DisplayItem },
    { "Text", nullptr, TextItem },
    { "QQuickPaintedItem", nullptr, FilledItem },
};

// Notes which widgets have had a paint event, so that the measure waits
// until the window has painted the displays, not only scheduled them.
class TPaintWatch : public QObject
{
public:
    void Watch(QWidget *widget) { widget->installEventFilter(this); }
    qsizetype PaintedCount() const { return m_painted.size(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.insert(watched);
        return false;
    }

private:
    QSet<QObject *> m_painted;
};

int MeasureWidgets(QWidget *(*make)(QWidget *parent), qreal ratio)
{
    QWidget window;
    window.setFixedSize(GridColumns * DisplayWidth, GridRows * DisplayHeight);
    TPaintWatch watch;
    const auto addDisplay = [&](int cell) {
        QWidget *display = make(&window);
        display->setGeometry(CellRect(cell));
        watch.Watch(display);
        display->show();
    };
    // The first display pays Qt's first-use costs (fonts, style, paint
    // engine) and the window's backing store is made, before the measure.
    addDisplay(0);
    window.show();
    if (!HasRatio(window.devicePixelRatio(), ratio))
        return EXIT_FAILURE;
    if (!ProcessEventsUntil([&] { return watch.PaintedCount() == 1; }))
        return Fail("the window did not paint its first display");
    const double before = TrimmedResidentBytes();
    for (int cell = 1; cell <= AddedDisplays; ++cell)
        addDisplay(cell);
    if (!ProcessEventsUntil([&] { return watch.PaintedCount() == AddedDisplays + 1; }))
        return Fail("the window did not paint the added displays");
    const double after = TrimmedResidentBytes();
    return ReportBytesPerDisplay(before, after);
}

// A window of a grid whose repeater makes as many items as its property
// shown says.
QByteArray QuickWindowDocument(const QString &item)
{
    return QStringLiteral("import QtQuick\nimport Quorvel\nimport %1\n"
                          "Window {\n property int shown: 1\n width: %2; height: %3\n"
                          " Grid {\n  columns: %4\n  Repeater {\n   model: shown\n   %5\n  }\n }\n}\n")
        .arg(QLatin1String(BenchModule))
        .arg(GridColumns * DisplayWidth)
        .arg(GridRows * DisplayHeight)
        .arg(GridColumns)
        .arg(item)
        .toUtf8();
}

int MeasureQuickItems(const QString &item, qreal ratio)
{
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(QUORVEL_QML_IMPORT_PATH));
    QString firstWarning;
    QObject::connect(&engine, &QQmlEngine::warnings, [&firstWarning](const QList<QQmlError> &warnings) {
        if (firstWarning.isEmpty() && !warnings.isEmpty())
            firstWarning = warnings.first().toString();
    });
    engine.loadData(QuickWindowDocument(item));
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        return Fail(qPrintable(QStringLiteral("the window's QML did not load: ") + firstWarning));
    int frames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&frames] { ++frames; });
    // The first item pays the first-use costs (module loading, compiling,
    // glyph caches) and the scene graph makes its buffers, before the
    // measure.
    window->show();
    if (!HasRatio(window->devicePixelRatio(), ratio))
        return EXIT_FAILURE;
    if (!ProcessEventsUntil([&] { return frames > 0; }))
        return Fail("the window did not render its first frame");
    const double before = TrimmedResidentBytes();
    const int framesBefore = frames;
    window->setProperty("shown", AddedDisplays + 1);
    if (!ProcessEventsUntil([&] { return frames > framesBefore; }))
        return Fail("the window did not render the added items");
    const double after = TrimmedResidentBytes();
    if (!DrewLastCell(window, ratio))
        return Fail("the window shows nothing where the last item is");
    return ReportBytesPerDisplay(before, after);
}

const TSubject *FindSubject(const char *name)
{
    const auto found = std::find_if(std::begin(Subjects), std::end(Subjects),
        [name](const TSubject &subject) { return std::strcmp(subject.Name, name) == 0; });
    return found == std::end(Subjects) ? nullptr : found;
}

// A child's measure. The parent sets the platform and the ratio in the
// environment, where Qt reads them when the application is made.
int MeasureSubject(int &argc, char **argv)
{
    const TSubject *subject = FindSubject(argv[1]);
    if (!subject)
        return Fail("no such kind of display");
    const qreal ratio = QByteArray(argv[2]).toDouble();
    if (subject->MakeWidget) {
        QApplication app(argc, argv);
        return MeasureWidgets(subject->MakeWidget, ratio);
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    qmlRegisterType<TFilledItem>(BenchModule, BenchModuleMajor, BenchModuleMinor, FilledItemName);
    return MeasureQuickItems(subject->QmlItem(), ratio);
}

// A figure in kilobytes per display, or why there is none.
struct TFigure
{
    double Kilobytes = 0;
    QString Failure;
};

// Each measure runs in a process of its own, whose heap holds nothing an
// earlier measure freed: this program with the subject and ratio.
TFigure MeasureApart(const char *subject, qreal ratio)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(ratio));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(subject), QString::number(ratio) });
    run.waitForFinished(-1);
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != EXIT_SUCCESS) {
        // The child says why last, after whatever Qt printed before.
        const QString output = QString::fromLocal8Bit(run.readAllStandardError()).trimmed();
        return { 0, output.isEmpty() ? run.errorString() : output.section(QLatin1Char('\n'), -1) };
    }
    return { run.readAllStandardOutput().trimmed().toDouble() / Kilobyte, {} };
}

// The median of several runs, which one run disturbed by the system does
// not move.
TFigure MedianFigure(const char *subject, qreal ratio)
{
    QList<double> kilobytes;
    for (int run = 0; run < RunsPerFigure; ++run) {
        const TFigure figure = MeasureApart(subject, ratio);
        if (!figure.Failure.isEmpty())
            return figure;
        kilobytes << figure.Kilobytes;
    }
    std::sort(kilobytes.begin(), kilobytes.end());
    return { kilobytes[RunsPerFigure / 2], {} };
}

QByteArray Described(const TFigure &figure)
{
    return figure.Failure.isEmpty() ? QByteArray::number(figure.Kilobytes, 'f', 0) + " KB"
                                    : "not measured (" + figure.Failure.toLocal8Bit() + ")";
}

// A whole picture of one display at ratio, four bytes a device pixel.
double PictureKilobytes(qreal ratio)
{
    return DisplayWidth * ratio * DisplayHeight * ratio * BytesPerPixel / Kilobyte;
}

const char *Verdict(const TFigure &figure, double targetKilobytes)
{
    if (!figure.Failure.isEmpty())
        return "";
    return figure.Kilobytes <= targetKilobytes ? ", within target" : ", ABOVE TARGET";
}

// Prints a line per comparison; fails only when a measure could not be made,
// since a figure above its target is for the reader to judge.
int ReportComparisons()
{
    std::printf("resident memory each of %d more displays of %d x %d at AALevel %d showing %d adds, "
                "median of %d runs:\n",
        AddedDisplays, DisplayWidth, DisplayHeight, AALevel, ShownValue, RunsPerFigure);
    bool measured = true;
    // What the Qt Quick item keeps beyond its picture, told after the rows
    // they come from.
    QList<QByteArray> beyondPicture;
    for (const TComparison &comparison : Comparisons) {
        const TFigure display = MedianFigure(comparison.Display, comparison.Ratio);
        QByteArray painted;
        if (comparison.PaintedBaseline) {
            const TFigure bare = MedianFigure(comparison.PaintedBaseline, comparison.Ratio);
            painted = "; a bare " + QByteArray(comparison.PaintedBaseline) + ": " + Described(bare);
            const QByteArray beyond = display.Failure.isEmpty()
                ? QByteArray::number(display.Kilobytes - PictureKilobytes(comparison.Ratio), 'f', 0) + " KB"
                : QByteArray("not measured");
            beyondPicture << comparison.Display + QByteArray(" beyond its picture of ")
                    + QByteArray::number(PictureKilobytes(comparison.Ratio), 'f', 0) + " KB, ratio "
                    + QByteArray::number(comparison.Ratio) + ": " + beyond;
            measured = measured && bare.Failure.isEmpty();
        }
        const TFigure baseline = MedianFigure(comparison.Baseline, comparison.Ratio);
        std::printf("%s at ratio %g: %s (target at most %.0f KB%s)%s; %s: %s\n", comparison.Display, comparison.Ratio,
            Described(display).constData(), comparison.TargetKilobytes, Verdict(display, comparison.TargetKilobytes),
            painted.constData(), comparison.Baseline, Described(baseline).constData());
        std::fflush(stdout);
        measured = measured && display.Failure.isEmpty() && baseline.Failure.isEmpty();
    }
    for (const QByteArray &line : std::as_const(beyondPicture))
        std::printf("%s\n", line.constData());
    return measured ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3)
        return MeasureSubject(argc, argv);
    QCoreApplication app(argc, argv);
    return ReportComparisons();
}

#include "bench_Memory.moc"
