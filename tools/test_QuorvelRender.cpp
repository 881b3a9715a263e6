// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"
#include <Quorvel/Quorvel.h>
#include <Quorvel/QuorvelJson.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Quorvel;

namespace {

// Runs the command-line renderer as a child process and checks its exit status, its two output
// streams and the picture it writes. RunRender starts the program, LibraryPicture repeats the same
// steps on a TQuorvel in this process, and the two images are compared pixel by pixel in one
// common format. Both sides load the document first and apply the settings after it, with a theme
// in between if there is one. The fixture keeps the probe document and the pictures written to
// files in a scratch directory. The expected pictures come from real widgets, so a QApplication
// must exist before the tests run. A child that outlives the limit below counts as failed.
constexpr int RunLimitMs = 60000;

// No frame, and colours that a probe tells apart: red lit segments, dark
// green unlit ones on blue. The digits read " 80".
const char *const ProbeDocument = R"({
    "Width": 150, "Height": 60, "DigitCount": 3,
    "PolarityDisplay": "pdNone", "LeadingZeroBlank": true, "AsInteger": 80,
    "BevelOuterStyle": "bvNone", "BevelInnerStyle": "bvNone", "BorderWidth": 0,
    "BrightColor": 255, "DimColor": 8192, "BackColor": 16711680
})";
// The document's colours are integers with red in the low byte: 255 is 0x0000FF, pure red; 8192 is
// 0x002000, green 32; 16711680 is 0xFF0000, pure blue. These three constants must change together
// with the document.
const QRgb Red = qRgb(255, 0, 0);
const QRgb DarkGreen = qRgb(0, 32, 0);
const QRgb Blue = qRgb(0, 0, 255);
constexpr int SegmentG = 6;

struct TRun
{
    // Stays -1 if the program does not start, crashes or runs past the limit, so such a run cannot
    // pass for an exit status of 0 or 2.
    int ExitCode = -1;
    QByteArray Output;
    QByteArray Errors;
};

// Blocks until the program ends. With the default arguments the child gets an empty standard input
// and the environment of the test itself.
TRun RunRender(const QStringList &arguments, const QByteArray &input = {},
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORVEL_RENDER), arguments);
    process.write(input);
    // The child sees the end of its input only once this channel is closed; without it, a run that
    // reads its document from "-" would wait until the limit.
    process.closeWriteChannel();
    TRun run;
    if (process.waitForFinished(RunLimitMs) && process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    run.Output = process.readAllStandardOutput();
    run.Errors = process.readAllStandardError();
    return run;
}

// What the library itself draws for the document and settings, the way the
// program goes about it.
QImage LibraryPicture(const char *document, const QList<std::pair<QString, QString>> &settings = {}, qreal ratio = 1)
{
    TQuorvel display;
    LoadQuorvel(display, QJsonDocument::fromJson(document).object());
    // Applied one by one in list order, as the program is expected to treat repeated --set
    // options, so a caller must list them in command-line order.
    for (const auto &[name, text] : settings)
        SetQuorvelProperty(display, name, text);
    // Lets show() put the widget through its normal showing and layout without a window appearing
    // on the desktop.
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.show();
    // Images of different formats never compare equal, so both sides are brought to RGB32 before a
    // comparison.
    return display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32);
}

// The middle of segment G of a digit of the display the document describes.
QPoint MiddleOfG(const char *document, int digit)
{
    // Loads the document alone. A test that also passes --set can use this point only if its
    // settings leave the digits where they are.
    TQuorvel display;
    LoadQuorvel(display, QJsonDocument::fromJson(document).object());
    QPoint sum;
    // Averages the corners of the segment's polygon. They are relative to the digit's cell, so the
    // cell's top-left corner is added at the end.
    for (const TPoint &point : Internals(display).Geometry().Store.SegmentPolygons[SegmentG])
        sum += point;
    const TRect &cell = display.Digits()->Items(digit)->DigitRect;
    return QPoint(cell.Left, cell.Top) + sum / PolygonPoints;
}

// A file that is missing or cannot be decoded gives a null image, which differs from any picture
// that was really drawn.
QImage ReadPicture(const QString &path) { return QImage(path).convertToFormat(QImage::Format_RGB32); }

class QuorvelRender : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file is closed when it goes out of scope at the end of SetUp, so its contents are on
        // disk before a test starts the child. If it cannot be opened, the fatal assertion keeps
        // the test body from running.
        QFile file(Path(QStringLiteral("probe.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ProbeDocument);
    }
    QString Path(const QString &name) const { return m_directory.filePath(name); }
    QString Directory() const { return m_directory.path(); }

private:
    // Created anew for each test and deleted with the fixture, so a file found here was written by
    // the running test.
    QTemporaryDir m_directory;
};

class QuorvelRenderLevel : public QuorvelRender, public ::testing::WithParamInterface<int>
{
};

TEST_P(QuorvelRenderLevel, DrawsTheDocumentAtTheControlsSize)
{
    const QString level = QString::number(GetParam());
    const TRun run = RunRender({ Path("probe.json"), "--set", "AALevel=" + level, "-o", Path("probe.png") });
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    // Checked besides the exit status because the program can also write a remark to standard
    // error and still exit with 0, as it does for an oversized display.
    EXPECT_TRUE(run.Errors.isEmpty()) << run.Errors.toStdString();

    const QImage picture = ReadPicture(Path("probe.png"));
    EXPECT_EQ(picture.size(), QSize(150, 60));
    EXPECT_EQ(picture, LibraryPicture(ProbeDocument, { { "AALevel", level } }));
    // Agreement with the library would not show that either picture is right, so three pixels are
    // pinned to known colours. Digits count from 0 at the left: in " 80", digit 1 is the 8, whose
    // middle segment is lit, and digit 2 is the 0, whose middle segment is not.
    EXPECT_EQ(picture.pixel(0, 0), Blue);
    EXPECT_EQ(picture.pixel(MiddleOfG(ProbeDocument, 1)), Red);
    EXPECT_EQ(picture.pixel(MiddleOfG(ProbeDocument, 2)), DarkGreen);

    // Only anti-aliasing mixes colours, along the segments' edges.
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            colours.insert(picture.pixel(x, y));
    // Red, dark green and blue make three. At level 1 both sides must be false, so no further
    // colour may appear; at level 4 both must be true, so blended ones have to.
    EXPECT_EQ(colours.size() > 3, GetParam() > 1) << colours.size() << " colours";
}

INSTANTIATE_TEST_SUITE_P(AALevels, QuorvelRenderLevel, ::testing::Values(1, 4));

// The picture of a screen of that ratio, not an enlargement, with the
// resolution that says so: 96 dpi times the ratio.
struct TScaleCase
{
    // Kept as text because it goes to the command line unchanged; the test converts it to a number
    // for the library's picture.
    const char *Scale;
    QSize Size;
    int DotsPerMeter;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the type. It makes a failure name the option instead of dumping bytes.
void PrintTo(const TScaleCase &c, std::ostream *out) { *out << "--scale " << c.Scale; }

class QuorvelRenderScale : public QuorvelRender, public ::testing::WithParamInterface<TScaleCase>
{
};

TEST_P(QuorvelRenderScale, DrawsAtTheRatio)
{
    const TScaleCase &c = GetParam();
    const TRun run = RunRender({ Path("probe.json"), "--scale", c.Scale, "-o", Path("scaled.png") });
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    const QImage written(Path("scaled.png"));
    EXPECT_EQ(written.size(), c.Size);
    EXPECT_EQ(written.dotsPerMeterX(), c.DotsPerMeter);
    EXPECT_EQ(written.dotsPerMeterY(), c.DotsPerMeter);
    const QImage picture = written.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, LibraryPicture(ProbeDocument, {}, QString::fromLatin1(c.Scale).toDouble()));
    // Stretching the 150 x 60 picture to the same size must give something else, which shows that
    // the display was painted at the ratio.
    EXPECT_NE(picture, LibraryPicture(ProbeDocument).scaled(c.Size));
}

// 96 dpi is 96 / 0.0254, about 3779.5 dots per metre. Twice that is 7559.06, stored as 7559; one
// and a half times is 5669.3, stored as 5669. The sizes are 150 x 60 times the ratio.
INSTANTIATE_TEST_SUITE_P(Ratios, QuorvelRenderScale,
    ::testing::Values(TScaleCase { "2", { 300, 120 }, 7559 }, TScaleCase { "1.5", { 225, 90 }, 5669 }));

TEST_F(QuorvelRender, SettingsFollowTheDocumentInTheirOrder)
{
    const TRun run = RunRender({ Path("probe.json"), "--set", "DigitCount=4", "--set", "AsInteger=88", "--set",
        "SegShape=ssDoubleEdge", "-o", Path("set.png") });
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    const QImage picture = ReadPicture(Path("set.png"));
    EXPECT_EQ(picture,
        LibraryPicture(
            ProbeDocument, { { "DigitCount", "4" }, { "AsInteger", "88" }, { "SegShape", "ssDoubleEdge" } }));
    EXPECT_NE(picture, LibraryPicture(ProbeDocument, { { "AsInteger", "88" }, { "DigitCount", "4" } }));
}

// A theme's looks go over the document, and the settings after it.
TEST_F(QuorvelRender, ThemeGoesBetweenTheDocumentAndTheSettings)
{
    const TRun run = RunRender(
        { Path("probe.json"), "--theme", "blue-vfd", "--set", "SegShape=ssRectangle", "-o", Path("theme.png") });
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    // Built by hand because LibraryPicture has no step between loading the document and applying
    // the settings, which is where the theme belongs.
    TQuorvel display;
    LoadQuorvel(display, ReadQuorvel(ProbeDocument));
    ApplyQuorvel(display, QuorvelTheme(QStringLiteral("blue-vfd")));
    SetQuorvelProperty(display, QStringLiteral("SegShape"), QStringLiteral("ssRectangle"));
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.show();
    EXPECT_EQ(ReadPicture(Path("theme.png")), display.PaintPicture(1).convertToFormat(QImage::Format_RGB32));
    // The theme must leave the document's width and height alone.
    EXPECT_EQ(display.size(), QSize(150, 60));
}

TEST_F(QuorvelRender, ReadsStandardInputAndWritesStandardOutput)
{
    const TRun run = RunRender({ "-", "-o", "-" }, ProbeDocument);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    // Standard output has to carry nothing but the picture: text printed ahead of the PNG data
    // would keep it from decoding.
    EXPECT_EQ(QImage::fromData(run.Output, "PNG").convertToFormat(QImage::Format_RGB32), LibraryPicture(ProbeDocument));
}

TEST_F(QuorvelRender, RunsWithoutAScreen)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables choose Qt's platform plugin or point to a display server. Inherited from the
    // test's environment, they could hide that the program fails to start without them.
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(name);
    const TRun run = RunRender({ Path("probe.json"), "-o", Path("probe.png") }, {}, environment);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_TRUE(QFile::exists(Path("probe.png")));
}

TEST_F(QuorvelRender, HelpExplainsTheDocumentAndTheOptions)
{
    // Succeeds with neither a document nor an output, although leaving out either one is an error
    // in an ordinary run.
    const TRun run = RunRender({ "--help" });
    EXPECT_EQ(run.ExitCode, 0);
    for (const char *part :
        { "Usage:", "--set <Key=Value>", "-o, --output <file>", "--scale <ratio>", "$00BBGGRR", "Exit status" })
        EXPECT_TRUE(run.Output.contains(part)) << part;
}

TEST_F(QuorvelRender, VersionIsTheLibrarys)
{
    const TRun run = RunRender({ "--version" });
    EXPECT_EQ(run.ExitCode, 0);
    // The macro is joined to the program's name by the preprocessor's neighbour, literal
    // concatenation, so it must be a string literal. Trimming drops the line end.
    EXPECT_EQ(run.Output.trimmed().toStdString(), "quorvel-render " QUORVEL_VERSION_STR);
}

struct TBadRun
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *Name;
    QStringList Arguments; // {dir} stands for a scratch directory
    const char *Input;
    const char *Message; // part of the one line on standard error
};

void PrintTo(const TBadRun &bad, std::ostream *out) { *out << bad.Name; }

// Cases about an option pass a plain {} as the document, which is accepted, so the option is the
// one fault. A value may also be refused because of another: 24 digits are allowed, but not
// together with an AsFloat of 0.5.
const TBadRun BadRuns[] = {
    { "MissingDocument", { "{dir}/missing.json", "-o", "{dir}/out.png" }, "", "missing.json: No such file" },
    { "DocumentIsADirectory", { "{dir}", "-o", "{dir}/out.png" }, "", "{dir}: " },
    { "InvalidJson", { "-", "-o", "{dir}/out.png" }, R"({"Gap": })", "-: invalid JSON at offset" },
    { "NotAnObject", { "-", "-o", "{dir}/out.png" }, "[1, 2]", "not a JSON object" },
    { "UnknownKey", { "-", "-o", "{dir}/out.png" }, R"({"Gapp": 1})", "-: Gapp: unknown key" },
    { "BadValue", { "-", "-o", "{dir}/out.png" }, R"({"DigitCount": 300})", "DigitCount: 300 is out of range" },
    { "ValueTheDisplayCannotShow", { "-", "-o", "{dir}/out.png" }, R"({"DigitCount": 24, "AsFloat": 0.5})",
        "AsFloat: " },
    { "SetWithoutValue", { "-", "--set", "Gap", "-o", "{dir}/out.png" }, "{}", "--set expects Key=Value" },
    { "SetBadName", { "-", "--set", "SegShape=ssRound", "-o", "{dir}/out.png" }, "{}",
        "--set SegShape: expected one of" },
    { "SetUnknownProperty", { "-", "--set", "Colour=1", "-o", "{dir}/out.png" }, "{}", "--set Colour: unknown" },
    { "UnknownTheme", { "-", "--theme", "pink-led", "-o", "{dir}/out.png" }, "{}",
        "--theme no theme \"pink-led\"; the themes are airport-board, " },
    { "UnwritableOutput", { "-", "-o", "{dir}/no/such/out.png" }, "{}", "out.png: " },
    { "NoOutput", { "-" }, "{}", "-o" },
    { "NoDocument", { "-o", "{dir}/out.png" }, "{}", "expected one document" },
    { "UnknownOption", { "-", "--frobnicate", "-o", "{dir}/out.png" }, "{}", "frobnicate" },
    { "ScaleZero", { "-", "--scale", "0", "-o", "{dir}/out.png" }, "{}", "--scale expects a ratio" },
    { "ScaleAboveTheMost", { "-", "--scale", "9", "-o", "{dir}/out.png" }, "{}", "at most 8" },
    { "ScaleNotANumber", { "-", "--scale", "two", "-o", "{dir}/out.png" }, "{}", "got \"two\"" },
};

class QuorvelRenderBadRun : public QuorvelRender, public ::testing::WithParamInterface<TBadRun>
{
};

TEST_P(QuorvelRenderBadRun, ExitsWithTwoAndOneLineOfExplanation)
{
    QStringList arguments = GetParam().Arguments;
    arguments.replaceInStrings("{dir}", Directory());
    // The expected text can name the scratch directory too, as in DocumentIsADirectory, so it gets
    // the same replacement as the arguments.
    const QByteArray message = QString::fromUtf8(GetParam().Message).replace("{dir}", Directory()).toUtf8();

    const TRun run = RunRender(arguments, GetParam().Input);

    EXPECT_EQ(run.ExitCode, 2);
    EXPECT_TRUE(run.Errors.startsWith("quorvel-render: ")) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.contains(message)) << run.Errors.toStdString();
    // One newline in total, together with the check that the text ends in one, means a single
    // complete line.
    EXPECT_EQ(run.Errors.count('\n'), 1) << run.Errors.toStdString();
    EXPECT_TRUE(run.Errors.endsWith('\n'));
    EXPECT_TRUE(run.Output.isEmpty());
    // A failed run must not leave a picture behind, not even a partial one.
    EXPECT_FALSE(QFile::exists(Path("out.png")));
}

INSTANTIATE_TEST_SUITE_P(BadRuns, QuorvelRenderBadRun, ::testing::ValuesIn(BadRuns),
    [](const auto &info) { return std::string(info.param.Name); });

// A display larger than a picture holds is drawn in part, and the program
// says which part.
TEST_F(QuorvelRender, SaysWhenItDrawsOnlyPartOfTheDisplay)
{
    const TRun run = RunRender({ "-", "-o", Path("out.png") }, R"({"Width": 5000, "Height": 100})");
    EXPECT_EQ(run.ExitCode, 0);
    // The limit applies to the width here: 5000 is cut to 4096 while the height of 100 stays. It
    // is a remark and not a failure, hence the exit status of 0.
    EXPECT_EQ(run.Errors,
        "quorvel-render: the display of 5000 x 100 pixels is larger than a picture holds; drew its top-left 4096 x "
        "100 pixels\n");
    EXPECT_EQ(ReadPicture(Path("out.png")).size(), QSize(4096, 100));

    // A display that fits must produce no remark.
    const TRun whole = RunRender({ Path("probe.json"), "-o", Path("whole.png") });
    EXPECT_EQ(whole.ExitCode, 0);
    EXPECT_TRUE(whole.Errors.isEmpty()) << whole.Errors.toStdString();
}

// Every picture the README shows, rendered again from its document and
// settings, equals the committed one.
TEST_F(QuorvelRender, ReadmePicturesAreCurrent)
{
    const QString tools = QStringLiteral(QUORVEL_TOOLS_DIR);
    QFile manifest(tools + "/pictures.json");
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    const QJsonArray pictures = QJsonDocument::fromJson(manifest.readAll()).array();
    // A manifest that does not parse also yields an empty array; the loop would then check nothing
    // and the test would pass.
    ASSERT_FALSE(pictures.isEmpty());
    for (const QJsonValue &entry : pictures) {
        const QString picture = entry[QLatin1String("picture")].toString();
        SCOPED_TRACE(picture.toStdString());
        QStringList arguments { tools + "/" + entry[QLatin1String("document")].toString() };
        // A missing "theme" reads as an empty string and a missing "set" as an empty array, so
        // both are optional in an entry.
        if (const QString theme = entry[QLatin1String("theme")].toString(); !theme.isEmpty())
            arguments << "--theme" << theme;
        for (const QJsonValue &setting : entry[QLatin1String("set")].toArray())
            arguments << "--set" << setting.toString();
        // Written under the same name in the scratch directory, so the committed picture is never
        // overwritten.
        arguments << "-o" << Path(picture);
        const TRun run = RunRender(arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
        // Compares decoded pixels, so a different PNG compression does not count. A mismatch lets
        // the loop go on and report further outdated pictures, while a failed run above ends the
        // test.
        EXPECT_EQ(ReadPicture(Path(picture)), ReadPicture(tools + "/" + picture))
            << "tools/" << picture.toStdString()
            << " is out of date; build the target quorvel-pictures to render it again";
    }
}

} // namespace
