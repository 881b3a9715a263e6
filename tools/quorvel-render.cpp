// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// quorvel-render: draws a display described by a JSON document into a PNG
// picture, without a window and without a screen.

#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>
#include <Quorvel/QuorvelVersion.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

using namespace Quorvel;

namespace {

constexpr int ExitBadInput = 2;
const char *const StandardStream = "-";
// The resolution of a picture at ratio 1: 96 dpi.
constexpr double DotsPerMeterAtRatio1 = 96 / 0.0254;

const char *const Description = R"(Draws a seven-segment display into a PNG picture, without a window.

The document is a JSON object whose keys are the display's published
properties and parts, as SaveQuorvel writes them; any subset will do, and
every key left out keeps its default. For example:

  {"Width": 320, "Height": 100, "DigitCount": 6, "SegShape": "ssEdge",
   "Slant": 8, "AALevel": 4, "BrightColor": 65280, "PolarityDisplay": "pdNone"}

Integers and doubles are numbers, colours the number of their $00BBGGRR
value (255 is red, 65280 green, 16711680 blue), enumerations go by name
("ssEdge") and sets by names joined with | ("fsBold|fsItalic"). "Width" and
"Height" give the control's size, which is the picture's size times the
--scale ratio; "Digits",
"Negative", "Indicators", the four "...IndicatorCell" strips and
"BlinkTimer" hold the digits' flags, the sign, the indicators and the strips.

The properties are written in the order the display declares them, so a
value (AsInteger, AsFloat, AsFixed, AsString) in the document is drawn before
PolarityDisplay and LeadingZeroBlank are set; a saved document's "Digits"
show what was saved. Each --set writes one property after the document is
loaded, in the order given, as a program would; a value given this way meets
every setting: --set AsFloat=-1234.5 --set SegShape=ssDoubleEdge.

--theme draws it in one of the themes that ship with Quorvel, written over
the document before the --set settings: its colours, frame, segment shape,
slant and AALevel, and for airport-board sixteen segments. The themes are
airport-board, amber-plasma, blue-vfd, green-led, grey-lcd and red-led.

--scale draws the display as a screen of that device pixel ratio shows it:
--scale 2 gives a picture of twice the width and height with every edge on
a whole pixel, not an enlargement; the picture's resolution is 96 dpi times
the ratio, so that viewers that honour it show it at the control's size.

A display larger than a picture holds (4096 x 4096 device pixels) is drawn
from its top-left corner, with a note on standard error naming the part
drawn.

Exit status: 0 when the picture is written; 2 for an unreadable or invalid
document, an unknown key, a bad value, a bad --set, an unknown --theme or an
unwritable output,
with a one-line message on standard error.)";

// Ends the program with its message.
class TInputError : public std::runtime_error
{
public:
    explicit TInputError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

struct TOptions
{
    QString Input;
    QString Output;
    QStringList Settings;
    QString Theme;
    qreal Scale = 1;
};

qreal ParseScale(const QString &text)
{
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (!ok || !(scale > 0) || scale > TQuorvel::MaxPixelRatio)
        throw TInputError(QStringLiteral("--scale expects a ratio above 0 and at most %1, got \"%2\"")
                              .arg(TQuorvel::MaxPixelRatio)
                              .arg(text));
    return scale;
}

TOptions ParseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
        QStringLiteral("Write the PNG picture to <file>, or to standard output for -."), QStringLiteral("file"));
    const QCommandLineOption set(QStringLiteral("set"),
        QStringLiteral("Write one property after loading; may be repeated."), QStringLiteral("Key=Value"));
    const QCommandLineOption scale(QStringLiteral("scale"),
        QStringLiteral("Draw at device pixel ratio <ratio> (1 by default), as on a screen scaled by it."),
        QStringLiteral("ratio"), QStringLiteral("1"));
    const QCommandLineOption theme(QStringLiteral("theme"),
        QStringLiteral("Draw in the theme <name>, written over the document before the --set settings."),
        QStringLiteral("name"));
    parser.addOptions({ output, set, theme, scale });
    parser.addPositionalArgument(
        QStringLiteral("document"), QStringLiteral("The display's JSON document, or - for standard input."));
    if (!parser.parse(arguments))
        throw TInputError(parser.errorText() + QStringLiteral(" (see --help)"));
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(version))
        parser.showVersion();
    if (parser.positionalArguments().size() != 1)
        throw TInputError(QStringLiteral("expected one document, or - for standard input (see --help)"));
    if (!parser.isSet(output))
        throw TInputError(QStringLiteral("no output file; give -o picture.png (see --help)"));
    return { parser.positionalArguments().first(), parser.value(output), parser.values(set), parser.value(theme),
        ParseScale(parser.value(scale)) };
}

QByteArray ReadDocument(const QString &input)
{
    QFile file(input);
    const bool opened = input == QLatin1String(StandardStream) ? file.open(stdin, QIODevice::ReadOnly)
                                                               : file.open(QIODevice::ReadOnly);
    // One byte more than a document may have is enough for ReadQuorvel to
    // refuse it; a larger file is never read whole.
    const QByteArray text = opened ? file.read(MaxDocumentBytes + 1) : QByteArray();
    if (!opened || file.error() != QFileDevice::NoError)
        throw TInputError(input + QStringLiteral(": ") + file.errorString());
    return text;
}

void LoadDocument(TQuorvel &display, const QString &input)
{
    try {
        LoadQuorvel(display, ReadQuorvel(ReadDocument(input)));
    } catch (const EQuorvelFormatError &error) {
        throw TInputError(input + QStringLiteral(": ") + QString::fromStdString(error.what()));
    }
}

void ApplyTheme(TQuorvel &display, const QString &theme)
{
    if (theme.isEmpty())
        return;
    try {
        ApplyQuorvel(display, QuorvelTheme(theme));
    } catch (const EQuorvelFormatError &error) {
        throw TInputError(QStringLiteral("--theme ") + QString::fromStdString(error.what()));
    }
}

void ApplySettings(TQuorvel &display, const QStringList &settings)
{
    for (const QString &setting : settings) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        if (equals <= 0)
            throw TInputError(QStringLiteral("--set expects Key=Value, got \"%1\"").arg(setting));
        try {
            SetQuorvelProperty(display, setting.left(equals), setting.mid(equals + 1));
        } catch (const EQuorvelFormatError &error) {
            throw TInputError(QStringLiteral("--set ") + QString::fromStdString(error.what()));
        }
    }
}

QImage Render(TQuorvel &display, qreal scale)
{
    const QSize asked = display.size();
    // Showing runs the first resize, which lays the display out; the
    // attribute keeps any window off the screen whatever the platform.
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.show();
    QImage picture = display.PaintPicture(scale);
    // A display as large as a picture may hold is drawn from its top-left
    // corner, as a window shows it; the rest is left out, and said so.
    const QSize drawn = display.PictureSize(scale);
    if (drawn != asked)
        std::fprintf(stderr,
            "quorvel-render: the display of %d x %d pixels is larger than a picture holds; drew its top-left %d x %d "
            "pixels\n",
            asked.width(), asked.height(), drawn.width(), drawn.height());
    const int dotsPerMeter = qRound(DotsPerMeterAtRatio1 * scale);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    return picture;
}

void WritePicture(const QImage &picture, const QString &output)
{
    QFile file(output);
    const bool opened = output == QLatin1String(StandardStream) ? file.open(stdout, QIODevice::WriteOnly)
                                                                : file.open(QIODevice::WriteOnly);
    if (!opened)
        throw TInputError(output + QStringLiteral(": ") + file.errorString());
    QImageWriter writer(&file, "png");
    if (!writer.write(picture) || !file.flush())
        throw TInputError(output + QStringLiteral(": ") + writer.errorString());
}

// The program's messages are its own one-line reports; Qt's notes about its
// environment (a missing runtime directory, an unsupported window feature
// of the offscreen platform) would only clutter them.
void DropQtNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quorvel-render: %s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no screen; the offscreen platform runs where there is none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtNotes);
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION_STR));
    try {
        const TOptions options = ParseArguments(QApplication::arguments());
        TQuorvel display;
        LoadDocument(display, options.Input);
        ApplyTheme(display, options.Theme);
        ApplySettings(display, options.Settings);
        WritePicture(Render(display, options.Scale), options.Output);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "quorvel-render: %s\n", error.what());
        return ExitBadInput;
    }
    return 0;
}
