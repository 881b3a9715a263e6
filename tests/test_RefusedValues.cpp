// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// A value the display refuses or ignores, written through each path of
// Qt's meta-object system and of QML: none throws, each tells the value once
// in the library's words, and the display keeps its state. Only a direct C++
// call throws. The Python paths are in tests/python/test_RefusedValues.py.

#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <ostream>

using namespace Quorvel;

namespace {

// Signals of the setters' parameter types, as a host connects them.
class TValueSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void Int(int value);
    void Double(double value);
    void Shape(Quorvel::TSegmentShape value);
    void Color(const QColor &value);
};

using TConnectAndSend = void (*)(TValueSender &, TQuorvel &, Qt::ConnectionType);

struct TBadValue
{
    const char *Property;
    // The value as the setter's parameter type, for invokeMethod; and as
    // the property's type, for setProperty.
    QVariant Argument;
    QVariant Meta;
    // The setter called directly; and connected to a signal, which is sent.
    void (*Call)(TQuorvel &);
    TConnectAndSend Send;
    // What is told, by the widget and by QML.
    const char *Told;
    const char *QmlName;
    const char *QmlValue;
    const char *QmlTold;
};

void PrintTo(const TBadValue &bad, std::ostream *out) { *out << bad.Property; }

const TBadValue BadValues[] = {
    { "Spacing", 300, 300,
        [](TQuorvel &d) { d.SetSpacing(300); },
        [](TValueSender &s, TQuorvel &d, Qt::ConnectionType type) {
            QObject::connect(&s, &TValueSender::Int, &d, &TQuorvel::SetSpacing, type);
            Q_EMIT s.Int(300);
        },
        "Spacing: 300 is out of range 0 to 255", "spacing", "300", "spacing: 300 is out of range 0 to 255" },
    { "AsFloat", qInf(), qInf(),
        [](TQuorvel &d) { d.SetAsFloat(qInf()); },
        [](TValueSender &s, TQuorvel &d, Qt::ConnectionType type) {
            QObject::connect(&s, &TValueSender::Double, &d, &TQuorvel::SetAsFloat, type);
            Q_EMIT s.Double(qInf());
        },
        "AsFloat: Invalid floating point operation: inf cannot be truncated to a 64-bit integer", "asFloat", "Infinity",
        "asFloat: Invalid floating point operation: inf cannot be truncated to a 64-bit integer" },
    { "DigitCount", 99, 99,
        [](TQuorvel &d) { d.SetDigitCount(99); },
        [](TValueSender &s, TQuorvel &d, Qt::ConnectionType type) {
            QObject::connect(&s, &TValueSender::Int, &d, &TQuorvel::SetDigitCount, type);
            Q_EMIT s.Int(99);
        },
        "DigitCount: 99 is out of range 1 to 24 and is ignored", "digitCount", "99",
        "digitCount: 99 is out of range 1 to 24 and is ignored" },
    { "SegShape", QVariant::fromValue(TSegmentShape(7)), 7,
        [](TQuorvel &d) { d.SetSegShape(TSegmentShape(7)); },
        [](TValueSender &s, TQuorvel &d, Qt::ConnectionType type) {
            QObject::connect(&s, &TValueSender::Shape, &d, &TQuorvel::SetSegShape, type);
            Q_EMIT s.Shape(TSegmentShape(7));
        },
        "SegShape: 7 names no member of TSegmentShape and is ignored", "segShape", "3 + 4",
        "segShape: 7 names no member of TSegmentShape and is ignored" },
    { "BrightColor", QVariant::fromValue(clNone), QColor(),
        [](TQuorvel &d) { d.SetBrightColor(clNone); },
        [](TValueSender &s, TQuorvel &d, Qt::ConnectionType type) {
            QObject::connect(&s, &TValueSender::Color, &d, &TQuorvel::SetBrightColor, type);
            Q_EMIT s.Color(QColor());
        },
        "BrightColor: an invalid colour cannot be shown", "brightColor", "\"nonsense\" + \"\"",
        "brightColor: an invalid colour cannot be shown" },
};

// Every described property of object, under the names the face gives them.
QVariantList State(const QObject &object, bool qml)
{
    QVariantList state;
    for (const TPropertyDescription &p : Properties())
        state.append(object.property(qml ? p.QmlName : p.Name));
    return state;
}

// The widget, with what it held before a path wrote the bad value to it.
class TWidgetPath
{
public:
    TWidgetPath() : before(State(display, false)) { TWarnings::Messages().clear(); }

    // The one warning the path gave, after the display was left as it was.
    QStringList Told()
    {
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(State(display, false), before);
        return TWarnings::Messages();
    }

    TQuorvel display;
    const QVariantList before;
    TWarnings warnings;
    TValueSender sender;
};

using TWidgetWrite = void (*)(TWidgetPath &, const TBadValue &);

struct TPath
{
    const char *Name;
    TWidgetWrite Write;
};

const TPath WidgetPaths[] = {
    { "setProperty", [](TWidgetPath &path, const TBadValue &bad) {
         EXPECT_FALSE(path.display.setProperty(bad.Property, bad.Meta));
     } },
    { "invokeMethod", [](TWidgetPath &path, const TBadValue &bad) {
         const QByteArray setter = "Set" + QByteArray(bad.Property);
         EXPECT_TRUE(QMetaObject::invokeMethod(&path.display, setter.constData(),
             QGenericArgument(bad.Argument.typeName(), bad.Argument.constData())));
     } },
    { "direct connection", [](TWidgetPath &path, const TBadValue &bad) {
         bad.Send(path.sender, path.display, Qt::DirectConnection);
     } },
    { "queued connection", [](TWidgetPath &path, const TBadValue &bad) {
         bad.Send(path.sender, path.display, Qt::QueuedConnection);
     } },
};

// A display class of the host's own, with a property of its own.
class TGauge : public TQuorvel
{
    Q_OBJECT
    Q_PROPERTY(int Reading MEMBER m_reading)

public:
    int m_reading = 0;
};

// setProperty answers each write for itself: QWidget's, the display's and a
// subclass's properties, in any order.
TEST(RefusedValuesResult, SetPropertyFailsForTheToldValueAlone)
{
    TGauge gauge;
    TWarnings warnings;
    EXPECT_TRUE(gauge.setProperty("Reading", 5));
    EXPECT_EQ(gauge.m_reading, 5);
    EXPECT_FALSE(gauge.setProperty("Spacing", 300));
    EXPECT_TRUE(gauge.setProperty("Reading", 6));
    EXPECT_TRUE(gauge.setProperty("minimumWidth", 20));
    EXPECT_TRUE(gauge.setProperty("Spacing", 5));
    EXPECT_EQ(gauge.Spacing(), 5);
    EXPECT_FALSE(gauge.setProperty("DigitCount", 0));
    EXPECT_TRUE(gauge.setProperty("Slant", 1000));
    EXPECT_EQ(gauge.minimumWidth(), 20);
    EXPECT_EQ(gauge.m_reading, 6);
}

class RefusedValues : public ::testing::TestWithParam<TBadValue>
{
};

TEST_P(RefusedValues, WidgetPathsTellOnceAndKeepTheDisplay)
{
    const TBadValue &bad = GetParam();
    for (const TPath &path : WidgetPaths) {
        SCOPED_TRACE(path.Name);
        TWidgetPath widget;
        path.Write(widget, bad);
        EXPECT_EQ(widget.Told().join(u'\n').toStdString(), bad.Told);
    }
}

// A direct call keeps its exception, refused values alone, in the words the
// other paths tell it with, the property's name first.
TEST_P(RefusedValues, DirectCallThrowsOnlyWhatItRefuses)
{
    const TBadValue &bad = GetParam();
    TWidgetPath widget;
    const bool ignored = QByteArray(bad.Told).endsWith("is ignored");
    bool thrown = false;
    try {
        bad.Call(widget.display);
    } catch (const std::exception &error) {
        thrown = true;
        EXPECT_TRUE(QByteArray(bad.Told).endsWith(error.what())) << error.what();
    }
    EXPECT_NE(thrown, ignored);
    EXPECT_TRUE(widget.Told().isEmpty());
}

QQmlEngine &QmlEngine()
{
    static QQmlEngine engine;
    static const bool imported = (engine.addImportPath(QStringLiteral(QUORVEL_QML_IMPORT_PATH)), true);
    Q_UNUSED(imported)
    return engine;
}

std::unique_ptr<QQuickItem> CreateItem(const QByteArray &qml)
{
    QQmlComponent component(&QmlEngine());
    component.setData("import QtQuick\nimport Quorvel\n" + qml, QUrl(QStringLiteral("file:///Display.qml")));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    EXPECT_NE(item, nullptr) << component.errorString().toStdString();
    return item;
}

// QML tells a value with the place it was written, in the widget's words
// under QML's names. A number literal naming no member of an enumeration is
// refused by QML's compiler before the display sees it: written as an
// expression, it reaches the display.
void ExpectToldOnce(const QStringList &told, const char *words)
{
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.first().endsWith(QString::fromUtf8(words))) << told.first().toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("file:///Display.qml:"))) << told.first().toStdString();
}

TEST_P(RefusedValues, QmlDeclarationTellsOnceAndKeepsTheDefaults)
{
    const TBadValue &bad = GetParam();
    const std::unique_ptr<QQuickItem> plain = CreateItem("QuorvelDisplay {}");
    TWarnings warnings;
    TWarnings::Messages().clear();
    const std::unique_ptr<QQuickItem> item
        = CreateItem("QuorvelDisplay {\n" + QByteArray(bad.QmlName) + ": " + bad.QmlValue + "\n}");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(plain, nullptr);
    ExpectToldOnce(TWarnings::Messages(), bad.QmlTold);
    EXPECT_EQ(State(*item, true), State(*plain, true));
}

TEST_P(RefusedValues, QmlAssignmentTellsOnceAndKeepsTheDisplay)
{
    const TBadValue &bad = GetParam();
    const std::unique_ptr<QQuickItem> item = CreateItem("QuorvelDisplay {}");
    ASSERT_NE(item, nullptr);
    const QVariantList before = State(*item, true);
    TWarnings warnings;
    TWarnings::Messages().clear();
    QQmlExpression assignment(qmlContext(item.get()), item.get(),
        QString::fromUtf8(QByteArray(bad.QmlName) + " = " + bad.QmlValue));
    assignment.setSourceLocation(QStringLiteral("file:///Display.qml"), 1);
    assignment.evaluate();
    EXPECT_FALSE(assignment.hasError()) << assignment.error().toString().toStdString();
    ExpectToldOnce(TWarnings::Messages(), bad.QmlTold);
    EXPECT_EQ(State(*item, true), before);
}

// The display draws opaque colours: a translucent one, which Designer's
// colour editor and QML may give, is refused instead of shown opaque.
TEST(RefusedValuesColour, TranslucentColourIsRefused)
{
    TWidgetPath widget;
    EXPECT_FALSE(widget.display.setProperty("BackColor", QColor(0, 255, 0, 128)));
    EXPECT_EQ(widget.Told().join(u'\n').toStdString(), "BackColor: a translucent colour cannot be shown (alpha 128)");

    const std::unique_ptr<QQuickItem> item = CreateItem("QuorvelDisplay {}");
    ASSERT_NE(item, nullptr);
    const QVariantList before = State(*item, true);
    TWarnings::Messages().clear();
    QQmlExpression assignment(qmlContext(item.get()), item.get(), QStringLiteral("backColor = \"#8000ff00\""));
    assignment.setSourceLocation(QStringLiteral("file:///Display.qml"), 1);
    assignment.evaluate();
    EXPECT_FALSE(assignment.hasError()) << assignment.error().toString().toStdString();
    ExpectToldOnce(TWarnings::Messages(), "backColor: a translucent colour cannot be shown (alpha 128)");
    EXPECT_EQ(State(*item, true), before);
}

INSTANTIATE_TEST_SUITE_P(BadValues, RefusedValues, ::testing::ValuesIn(BadValues),
    [](const auto &info) { return std::string(info.param.Property); });

} // namespace

#include "test_RefusedValues.moc"
