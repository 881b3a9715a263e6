// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QQmlError>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Quorvel;

namespace {

constexpr int Width = 320;
constexpr int Height = 110;

// One look of the display, written once in QML and once in C++.
struct TLookCase
{
    const char *Name;
    const char *Qml; // the QuorvelDisplay's settings
    std::function<void(TQuorvel &)> Widget;
};

void PrintTo(const TLookCase &look, std::ostream *out) { *out << look.Name; }

void Common(TQuorvel &d)
{
    d.SetDigitCount(6);
    d.SetBrightColor(0x0000FFFF);
}

const TLookCase Looks[] = {
    { "Rectangles", "aaLevel: 1", [](TQuorvel &d) { d.SetAALevel(1); } },
    { "EdgesSlantedSupersampled", "segShape: QuorvelDisplay.SsEdge; slant: 12; aaLevel: 4",
        [](TQuorvel &d) {
            d.SetSegShape(ssEdge);
            d.SetSlant(12);
            d.SetAALevel(4);
        } },
    { "PointedBackwardsColonSquareDots",
        "segShape: QuorvelDisplay.SsDoubleEdge; slant: -8; aaLevel: 3; showColon: true; "
        "decimalShape: QuorvelDisplay.DsSquare",
        [](TQuorvel &d) {
            d.SetSegShape(ssDoubleEdge);
            d.SetSlant(-8);
            d.SetAALevel(3);
            d.SetShowColon(true);
            d.SetDecimalShape(dsSquare);
        } },
    { "FrameAndIndicators",
        "borderWidth: 4; bevelOuterStyle: QuorvelDisplay.BvSpace; topMargin: 18; rightMargin: 30; aaLevel: 2; "
        "topIndicatorCount: 2; rightIndicatorCount: 1; indicators: [ QuorvelIndicator { caption: \"Up\"; value: true "
        "}, "
        "QuorvelIndicator { caption: \"V\"; placement: QuorvelDisplay.IpRight } ]",
        [](TQuorvel &d) {
            d.SetBorderWidth(4);
            d.SetBevelOuterStyle(bvSpace);
            d.SetTopMargin(18);
            d.SetRightMargin(30);
            d.SetAALevel(2);
            d.TopIndicatorCell()->Count = 2;
            d.RightIndicatorCell()->Count = 1;
            TLEDIndicator *up = d.Indicators()->Add();
            up->SetCaption(QStringLiteral("Up"));
            up->SetValue(true);
            TLEDIndicator *volts = d.Indicators()->Add();
            volts->SetCaption(QStringLiteral("V"));
            volts->SetPlacement(ipRight);
        } },
    { "SixteenSegmentsBevelled", "digitKind: QuorvelDisplay.Dk16Segment; segShape: QuorvelDisplay.SsEdge; aaLevel: 3",
        [](TQuorvel &d) {
            d.SetDigitKind(dk16Segment);
            d.SetSegShape(ssEdge);
            d.SetAALevel(3);
        } },
};

// The pixels in which two pictures of one size differ, or -1 when their
// sizes differ.
int Differing(const QImage &first, const QImage &second)
{
    if (first.size() != second.size())
        return -1;
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.pixel(x, y) != second.pixel(x, y);
    return differing;
}

class QuorvelQuickPicture : public ::testing::TestWithParam<TLookCase>
{
};

// The Qt Quick item and the widget are one engine: with the same settings
// and size they draw the same picture, pixel for pixel, at the window's
// device pixel ratio (ctest runs this once more under QT_SCALE_FACTOR=2).
TEST_P(QuorvelQuickPicture, EqualsTheWidgets)
{
    // As an application finds the module: on QML_IMPORT_PATH, which ctest
    // points at the build tree, in a QQuickView.
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("Display.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The value first: a declaration shows its value after its settings.
    file.write(QStringLiteral("import QtQuick\nimport Quorvel\nQuorvelDisplay {\n asFloat: -123.45\n "
                              "width: %1; height: %2; digitCount: 6; brightColor: \"#ffff00\"\n %3\n}")
                   .arg(Width)
                   .arg(Height)
                   .arg(QLatin1String(GetParam().Qml))
                   .toUtf8());
    file.close();
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    view.show();
    const QImage quick = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = view.effectiveDevicePixelRatio();
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2")) {
        ASSERT_EQ(ratio, 2.0);
    }

    TQuorvel display;
    display.resize(Width, Height);
    Common(display);
    GetParam().Widget(display);
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.show();
    display.SetAsFloat(-123.45);
    const QImage widget = display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(Differing(quick, widget), 0) << "ratio " << ratio;

    // A new digit is repainted alone into the image Qt Quick keeps for the
    // item; the rest stays as the first frame drew it.
    ASSERT_TRUE(QMetaObject::invokeMethod(view.rootObject(), "setDigitValue", Q_ARG(int, 5), Q_ARG(int, 7)));
    display.Digits()->Items(5)->SetAsInteger(7);
    const QImage changedQuick = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QImage changedWidget = display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(Differing(changedQuick, changedWidget), 0) << "ratio " << ratio;
}

INSTANTIATE_TEST_SUITE_P(Looks, QuorvelQuickPicture, ::testing::ValuesIn(Looks),
    [](const auto &info) { return std::string(info.param.Name); });

// The name screen readers hear, once the display has told its last change,
// which it does when control returns to the event loop.
QString AccessibleName(QObject *item)
{
    QCoreApplication::sendPostedEvents();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// A file of its own for a declaration, which QQuickView loads.
QUrl QmlFile(const QByteArray &declaration)
{
    static QTemporaryDir directory;
    static int files = 0;
    QFile file(directory.filePath(QStringLiteral("Display%1.qml").arg(++files)));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("import QtQuick\nimport Quorvel\n" + declaration);
    return QUrl::fromLocalFile(file.fileName());
}

// A QML declaration reaches the number bases and the overflow report.
TEST(QuorvelQuickItem, ShowsNumberBasesAndReportsOverflow)
{
    QTemporaryDir directory;
    QFile file(directory.filePath(QStringLiteral("Hex.qml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nimport Quorvel\nQuorvelDisplay {\n width: 120; height: 50; digitCount: 2; "
               "polarityDisplay: QuorvelDisplay.PdNone; radix: QuorvelDisplay.RxHexadecimal\n}");
    file.close();
    QQuickView view;
    view.setSource(QUrl::fromLocalFile(file.fileName()));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    QObject *display = view.rootObject();
    ASSERT_TRUE(display->setProperty("asInteger", 255));
    EXPECT_EQ(AccessibleName(display), QStringLiteral("FF"));
    EXPECT_FALSE(display->property("overflow").toBool());

    QSignalSpy overflowed(display, SIGNAL(overflowed()));
    QSignalSpy overflowChanged(display, SIGNAL(overflowChanged()));
    ASSERT_TRUE(display->setProperty("asInteger", 0x1AB));
    EXPECT_TRUE(display->property("overflow").toBool());
    EXPECT_EQ(overflowed.count(), 1);
    EXPECT_EQ(overflowChanged.count(), 1);
    EXPECT_EQ(AccessibleName(display), QStringLiteral("AB"));
}

// An item grown past the picture's bound shows the widget's picture of that
// size and, beyond it, the back colour, as the widget does.
TEST(QuorvelQuickItem, GrownPastThePictureBoundShowsTheBackColorBeyond)
{
    QQuickView view;
    view.setSource(QmlFile("QuorvelDisplay { width: 200; height: 80; backColor: \"#204060\"; asInteger: 42 }"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    view.show();
    ASSERT_FALSE(view.grabWindow().isNull());

    const qreal ratio = view.effectiveDevicePixelRatio();
    // Past MaxPicturePixels in device pixels at any ratio.
    const QSize large(int(4200 / ratio), int(4100 / ratio));
    view.resize(large);
    view.rootObject()->setSize(large);
    const QImage shown = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), large * ratio);

    // A child, which the window's own bound leaves as large.
    QWidget host;
    host.resize(large);
    TQuorvel display(&host);
    display.resize(large);
    display.SetBackColor(0x00604020);
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.show();
    display.SetAsInteger(42);
    const QImage picture = display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32);
    ASSERT_LT(qint64(picture.width()) * picture.height(), qint64(shown.width()) * shown.height());
    EXPECT_TRUE(shown.copy(picture.rect()) == picture);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), qRgb(0x20, 0x40, 0x60));
}

// QML writes, reads and resets the display's characters; a refused pattern
// is a QML warning and changes nothing.
TEST(QuorvelQuickItem, WritesItsCharacters)
{
    QQuickView view;
    view.setSource(QmlFile("QuorvelDisplay { digitCount: 2; asString: \"r1\" }"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    QObject *display = view.rootObject();
    constexpr uint SmallR = (1u << segE) | (1u << segG);
    const auto read = [display](int code) {
        uint segments = 0;
        EXPECT_TRUE(QMetaObject::invokeMethod(display, "charSegments", Q_RETURN_ARG(uint, segments), Q_ARG(int, code)));
        return segments;
    };
    const uint builtIn = read('r');
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "setCharSegments", Q_ARG(int, 'r'), Q_ARG(uint, SmallR)));
    EXPECT_EQ(read('r'), SmallR);
    bool lit = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(
        display, "segmentOn", Q_RETURN_ARG(bool, lit), Q_ARG(int, 0), Q_ARG(int, int(segG))));
    EXPECT_TRUE(lit);

    TWarnings warnings;
    TWarnings::Messages().clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(display, "setCharSegments", Q_ARG(int, 'r'), Q_ARG(uint, 1u << segG2)));
    ASSERT_EQ(TWarnings::Messages().size(), 1);
    EXPECT_TRUE(TWarnings::Messages().first().contains(QStringLiteral("setCharSegments: CharSegments: segment flag 9")))
        << qPrintable(TWarnings::Messages().first());
    EXPECT_EQ(read('r'), SmallR);

    ASSERT_TRUE(QMetaObject::invokeMethod(display, "resetCharSegments"));
    EXPECT_EQ(read('r'), builtIn);
}

// The digits list follows DigitCount, and a digit's own colours draw as the
// widget's digit's do; a translucent one is a QML warning, and resetting one
// gives the display's back.
TEST(QuorvelQuickItem, DigitsHaveTheirOwnColors)
{
    QQuickView view;
    view.setSource(QmlFile("QuorvelDisplay { width: 320; height: 110; digitCount: 6; asString: \"12 456\" }"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    view.show();
    QObject *item = view.rootObject();
    QQmlListReference digits(item, "digits");
    ASSERT_EQ(digits.count(), 6);
    QObject *digit = digits.at(2);
    EXPECT_FALSE(digit->property("brightColor").value<QColor>().isValid());
    ASSERT_TRUE(digit->setProperty("brightColor", QColor(0, 255, 0)));
    ASSERT_TRUE(digits.at(3)->setProperty("dimColor", QColor(0, 0, 255)));

    TQuorvel display;
    display.resize(Width, Height);
    display.SetDigitCount(6);
    display.setAttribute(Qt::WA_DontShowOnScreen);
    display.show();
    display.SetAsString(QStringLiteral("12 456"));
    display.Digits()->Items(2)->SetBrightColor(0x0000FF00);
    display.Digits()->Items(3)->SetDimColor(0x00FF0000);
    const qreal ratio = view.effectiveDevicePixelRatio();
    EXPECT_EQ(Differing(view.grabWindow().convertToFormat(QImage::Format_RGB32),
                  display.PaintPicture(ratio).convertToFormat(QImage::Format_RGB32)),
        0);

    TWarnings warnings;
    TWarnings::Messages().clear();
    digit->setProperty("brightColor", QColor(255, 0, 0, 128));
    EXPECT_EQ(TWarnings::Messages().size(), 1);
    EXPECT_EQ(digit->property("brightColor").value<QColor>(), QColor(0, 255, 0));
    const QMetaObject *meta = digit->metaObject();
    ASSERT_TRUE(meta->property(meta->indexOfProperty("brightColor")).reset(digit));
    EXPECT_FALSE(digit->property("brightColor").value<QColor>().isValid());

    ASSERT_TRUE(item->setProperty("digitCount", 8));
    EXPECT_EQ(QQmlListReference(item, "digits").count(), 8);
}

// Screen readers meet the display as static text named by what it shows,
// unless the application named it.
TEST(QuorvelQuickItem, IsStaticTextNamedByWhatItShows)
{
    QQuickView view;
    view.setSource(QmlFile("QuorvelDisplay { digitCount: 4; polarityDisplay: QuorvelDisplay.PdNone; asString: \"1234\" }"));
    ASSERT_EQ(view.status(), QQuickView::Ready) << qPrintable(view.errors().value(0).toString());
    QObject *display = view.rootObject();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(display);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleName(display), QStringLiteral("1234"));
    ASSERT_TRUE(display->setProperty("asString", QStringLiteral("5678")));
    EXPECT_EQ(AccessibleName(display), QStringLiteral("5678"));

    QQuickView named;
    named.setSource(QmlFile("QuorvelDisplay { Accessible.name: \"Speed\"; asString: \"12\" }"));
    ASSERT_EQ(named.status(), QQuickView::Ready) << qPrintable(named.errors().value(0).toString());
    ASSERT_TRUE(named.rootObject()->setProperty("asString", QStringLiteral("13")));
    EXPECT_EQ(AccessibleName(named.rootObject()), QStringLiteral("Speed"));
}

} // namespace
