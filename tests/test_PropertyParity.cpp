// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Every property, as its description gives it, behaves alike in every face
// of the display: the widget's C++ setters and its property system, the Qt
// Quick item and property files. The Python module's face is checked from
// the same descriptions by tests/python/test_PropertyParity.py.

#include "PropertySamples.h"
#include "QuorvelTestSupport.h"

#include <Quorvel/QuorvelErrors.h>
#include <Quorvel/QuorvelJson.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Quorvel;

namespace {

// A value of the description's own type from what a face gives.
QVariant Native(const TPropertyDescription &p, const QVariant &value)
{
    switch (p.Kind) {
    case TValueKind::Color:
        if (value.metaType() == QMetaType::fromType<TColor>())
            return value;
        return QVariant::fromValue(TColor(value.value<QColor>()));
    case TValueKind::Enumeration:
        return value.toInt();
    case TValueKind::Int64:
        // QML gives its numbers.
        return value.toLongLong();
    default:
        return value;
    }
}

// A value of the description's own type as a property system takes it.
QVariant ForMetaObject(const TPropertyDescription &p, const QVariant &value)
{
    if (p.Kind == TValueKind::Color)
        return QColor(value.value<TColor>());
    return value;
}

// A QML engine that finds the module in the build tree.
QQmlEngine &QmlEngine()
{
    static QQmlEngine engine;
    static const bool imported = (engine.addImportPath(QStringLiteral(QUORVEL_QML_IMPORT_PATH)), true);
    Q_UNUSED(imported)
    return engine;
}

// One face of the display, as the test drives it.
class TFace
{
public:
    virtual ~TFace() = default;
    virtual const char *Name() const = 0;
    // The property is there under the face's name for it, writable and
    // telling its changes as described.
    virtual void ExpectProperty(const TPropertyDescription &p) const = 0;
    virtual QVariant Read(const TPropertyDescription &p) const = 0;
    // Writes value; true when the face refused it.
    virtual bool Write(const TPropertyDescription &p, const QVariant &value) = 0;
    // Whether the face refuses a value beyond the range that the writer
    // would ignore, cap or fold.
    virtual bool Refuses(TBeyondRange beyond) const { return beyond == TBeyondRange::Refused; }
    // Whether the face tells of a value the writer ignores.
    virtual bool TellsIgnored() const { return true; }
};

// The meta-object's property of the name: there, writable as described,
// and with a change signal when described so.
void ExpectMetaProperty(const QObject &object, const char *name, const TPropertyDescription &p)
{
    const QMetaObject *meta = object.metaObject();
    const int index = meta->indexOfProperty(name);
    ASSERT_GE(index, 0) << name;
    const QMetaProperty property = meta->property(index);
    EXPECT_EQ(property.isWritable(), p.Writable()) << name;
    EXPECT_EQ(property.hasNotifySignal(), p.Notifies()) << name;
}

// The widget's C++ setters: a refused value throws the exception its
// description names.
class TWidgetSetters : public TFace
{
public:
    TWidgetSetters() { m_display.show(); }
    const char *Name() const override { return "widget setters"; }
    bool TellsIgnored() const override { return false; }
    void ExpectProperty(const TPropertyDescription &p) const override { ExpectMetaProperty(m_display, p.Name, p); }
    QVariant Read(const TPropertyDescription &p) const override { return Native(p, p.Read(Internals(m_display))); }
    bool Write(const TPropertyDescription &p, const QVariant &value) override
    {
        try {
            p.Write(TQuorvelPrivate::Get(m_display).engine, value);
            return false;
        } catch (const ERangeError &) {
            EXPECT_EQ(p.Range.Error, TRefusal::RangeError) << p.Name;
        } catch (const EIntOverflow &) {
            EXPECT_EQ(p.Range.Error, TRefusal::IntOverflow) << p.Name;
        } catch (const EInvalidOp &) {
            EXPECT_EQ(p.Range.Error, TRefusal::InvalidOp) << p.Name;
        }
        return true;
    }

private:
    TQuorvel m_display;
};

// The widget's property system, as forms, Designer and setProperty reach
// it: a refused value is one warning.
class TWidgetProperties : public TFace
{
public:
    TWidgetProperties() { m_display.show(); }
    const char *Name() const override { return "widget properties"; }
    void ExpectProperty(const TPropertyDescription &p) const override { ExpectMetaProperty(m_display, p.Name, p); }
    QVariant Read(const TPropertyDescription &p) const override { return Native(p, m_display.property(p.Name)); }
    bool Write(const TPropertyDescription &p, const QVariant &value) override
    {
        TWarnings warnings;
        TWarnings::Messages().clear();
        const bool written = m_display.setProperty(p.Name, ForMetaObject(p, value));
        const bool told = !TWarnings::Messages().isEmpty();
        EXPECT_NE(written, told);
        return told;
    }

private:
    TQuorvel m_display;
};

// The Qt Quick item as QML declares it and writes it: a refused value is a
// QML warning.
class TQuickItem : public TFace
{
public:
    TQuickItem()
    {
        QQmlComponent component(&QmlEngine());
        component.setData("import Quorvel\nQuorvelDisplay { width: 120; height: 50 }", QUrl());
        m_item.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_item)
            throw std::runtime_error(component.errorString().toStdString());
    }
    const char *Name() const override { return "Qt Quick item"; }
    void ExpectProperty(const TPropertyDescription &p) const override { ExpectMetaProperty(*m_item, p.QmlName, p); }
    QVariant Read(const TPropertyDescription &p) const override { return Native(p, m_item->property(p.QmlName)); }
    bool Write(const TPropertyDescription &p, const QVariant &value) override
    {
        TWarnings warnings;
        TWarnings::Messages().clear();
        EXPECT_TRUE(QQmlProperty::write(m_item.get(), QLatin1String(p.QmlName), ForMetaObject(p, value)));
        return !TWarnings::Messages().isEmpty();
    }

private:
    std::unique_ptr<QQuickItem> m_item;
};

// Property files, one property at a time: a refused value is an error
// naming the key. A document also refuses what the writer would ignore or
// cap, so that what it loads is what it says.
class TPropertyFile : public TFace
{
public:
    const char *Name() const override { return "property file"; }
    void ExpectProperty(const TPropertyDescription &p) const override
    {
        EXPECT_EQ(SaveQuorvel(m_display).contains(QLatin1String(p.Name)), p.Writable()) << p.Name;
    }
    QVariant Read(const TPropertyDescription &p) const override
    {
        const QJsonValue saved = SaveQuorvel(m_display).value(QLatin1String(p.Name));
        switch (p.Kind) {
        case TValueKind::Color:
            return QVariant::fromValue(TColor(quint32(saved.toInteger())));
        case TValueKind::Enumeration:
            return p.Names.keyToValue(saved.toString().toLatin1().constData());
        case TValueKind::Integer:
            return int(saved.toInteger());
        default:
            return saved.toVariant();
        }
    }
    bool Write(const TPropertyDescription &p, const QVariant &value) override
    {
        try {
            SetQuorvelProperty(m_display, QLatin1String(p.Name), Text(p, value));
            return false;
        } catch (const EQuorvelFormatError &error) {
            EXPECT_EQ(std::string(error.what()).rfind(std::string(p.Name) + ": ", 0), 0u) << error.what();
            return true;
        }
    }
    bool Refuses(TBeyondRange beyond) const override { return beyond != TBeyondRange::Folded; }

private:
    static QString Text(const TPropertyDescription &p, const QVariant &value)
    {
        switch (p.Kind) {
        case TValueKind::Color:
            return QString::number(value.value<TColor>().Value());
        case TValueKind::Enumeration:
            return QString::fromLatin1(p.Names.valueToKey(value.toInt()));
        case TValueKind::Boolean:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        default:
            return value.toString();
        }
    }

    TQuorvel m_display;
};

const std::function<std::unique_ptr<TFace>()> Faces[] = {
    [] { return std::make_unique<TWidgetSetters>(); },
    [] { return std::make_unique<TWidgetProperties>(); },
    [] { return std::make_unique<TQuickItem>(); },
    [] { return std::make_unique<TPropertyFile>(); },
};

class PropertyParity : public ::testing::TestWithParam<TProperty>
{
};

TEST_P(PropertyParity, EveryFaceTakesRefusesAndIgnoresAlike)
{
    const TPropertyDescription &p = Describe(GetParam());
    for (const auto &make : Faces) {
        const std::unique_ptr<TFace> face = make();
        SCOPED_TRACE(face->Name());
        face->ExpectProperty(p);
        if (!p.Writable())
            continue;
        const TPropertySamples samples = SamplesOf(p, face->Read(p));
        if (p.Flags & pfManualLayout) {
            // Automatic layout computes the property and ignores writes.
            const QVariant computed = face->Read(p);
            EXPECT_FALSE(face->Write(p, samples.Accepted));
            EXPECT_EQ(face->Read(p), computed);
            ASSERT_FALSE(face->Write(Describe(TProperty::AutoLayout), false));
        }

        EXPECT_FALSE(face->Write(p, samples.Accepted)) << samples.Accepted.toString().toStdString();
        EXPECT_EQ(face->Read(p), samples.Accepted);

        const QVariant held = face->Read(p);
        if (samples.Refused.isValid()) {
            EXPECT_TRUE(face->Write(p, samples.Refused)) << samples.Refused.toString().toStdString();
            EXPECT_EQ(face->Read(p), held);
        }
        if (samples.Ignored.isValid()) {
            EXPECT_EQ(face->Write(p, samples.Ignored), face->TellsIgnored());
            EXPECT_EQ(face->Read(p), held);
        }
        if (samples.Limited.isValid()) {
            EXPECT_EQ(face->Write(p, samples.Limited), face->Refuses(p.Range.Beyond));
            const qint64 read = face->Read(p).toLongLong();
            if (!face->Refuses(p.Range.Beyond)) {
                EXPECT_NE(read, samples.Limited.toLongLong());
                EXPECT_GE(read, p.Range.Least);
                EXPECT_LE(read, p.Range.Most);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Properties, PropertyParity, ::testing::ValuesIn([] {
    std::vector<TProperty> properties;
    for (const TPropertyDescription &p : Properties())
        properties.push_back(p.Id);
    return properties;
}()),
    [](const auto &info) { return std::string(Describe(info.param).Name); });

// The properties a class declares itself, found in object's meta-object
// chain by the class's name.
QStringList OwnProperties(const QObject &object, const char *className)
{
    const QMetaObject *meta = object.metaObject();
    while (meta && qstrcmp(meta->className(), className) != 0)
        meta = meta->superClass();
    QStringList names;
    for (int i = meta ? meta->propertyOffset() : 0; meta && i < meta->propertyCount(); ++i)
        if (!(meta->property(i).metaType().flags() & QMetaType::IsPointer))
            names.append(QLatin1String(meta->property(i).name()));
    return names;
}

// No face declares a value property that no description describes.
TEST(PropertyParityFaces, DeclareNoValuePropertyBeyondTheDescriptions)
{
    TQuorvel display;
    for (const QString &name : OwnProperties(display, "Quorvel::TQuorvel"))
        EXPECT_NE(FindProperty(name), nullptr) << name.toStdString();

    // The item's own: its strips, its indicators, its digits and what a
    // declaration holds.
    const QStringList itemOnly = { QStringLiteral("topIndicatorCount"), QStringLiteral("leftIndicatorCount"),
        QStringLiteral("rightIndicatorCount"), QStringLiteral("bottomIndicatorCount"), QStringLiteral("indicators"),
        QStringLiteral("digits"), QStringLiteral("content") };
    QQmlComponent component(&QmlEngine());
    component.setData("import Quorvel\nQuorvelDisplay {}", QUrl());
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << qPrintable(component.errorString());
    const QStringList names = OwnProperties(*item, "Quorvel::TQuorvelQuickItem");
    EXPECT_EQ(names.size(), PropertyCount + itemOnly.size());
    for (const QString &name : names)
        EXPECT_TRUE(FindQmlProperty(name) || itemOnly.contains(name)) << name.toStdString();
}

// A declaration of every property loads without a warning, as qmllint reads
// it without one.
TEST(PropertyParityFaces, QmlDeclaresEveryPropertyWithoutAWarning)
{
    TWarnings warnings;
    TWarnings::Messages().clear();
    QQmlComponent component(&QmlEngine(), QUrl::fromLocalFile(QStringLiteral(QUORVEL_EVERY_PROPERTY_QML)));
    const std::unique_ptr<QObject> item(component.create());
    ASSERT_NE(item, nullptr) << qPrintable(component.errorString());
    EXPECT_EQ(TWarnings::Messages(), QStringList());
    EXPECT_EQ(item->property("asInteger").toLongLong(), 42);
}

} // namespace
