// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "QuorvelTestSupport.h"

#include <QColor>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Quorvel;

namespace {

// A value of the property's type that differs from current: the next member
// of an enumeration, the other Boolean, one more for a number, a new text.
QVariant DifferentValue(const QMetaProperty &property, const QVariant &current)
{
    if (property.isEnumType()) {
        const QMetaEnum members = property.enumerator();
        for (int i = 0; i < members.keyCount(); ++i)
            if (members.value(i) == current.toInt())
                return members.value((i + 1) % members.keyCount());
    }
    switch (current.metaType().id()) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Double:
        return current.toDouble() + 1.5;
    case QMetaType::QString:
        return QStringLiteral("12");
    case QMetaType::QColor:
        return QColor::fromRgb(current.value<QColor>().rgb() ^ 0x010101);
    default:
        return current.toLongLong() + 1;
    }
}

// Records every change signal of the display, by property name.
class TChangeLog
{
public:
    explicit TChangeLog(TQuorvel &display)
    {
        const QMetaObject &meta = TQuorvel::staticMetaObject;
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.hasNotifySignal())
                m_spies.push_back({ property.name(), std::make_unique<QSignalSpy>(&display, property.notifySignal()) });
        }
    }

    int Count(const char *name) const
    {
        for (const auto &[spyName, spy] : m_spies)
            if (qstrcmp(spyName, name) == 0)
                return int(spy->count());
        return -1;
    }

    QVariant LastArgument(const char *name) const
    {
        for (const auto &[spyName, spy] : m_spies)
            if (qstrcmp(spyName, name) == 0 && !spy->isEmpty())
                return spy->last().at(0);
        return {};
    }

    int Total() const
    {
        int total = 0;
        for (const auto &entry : m_spies)
            total += int(entry.second->count());
        return total;
    }

    std::string Names() const
    {
        std::string names;
        for (const auto &[name, spy] : m_spies)
            if (!spy->isEmpty())
                names += std::string(name) + " ";
        return names;
    }

    void Clear()
    {
        for (auto &entry : m_spies)
            entry.second->clear();
    }

private:
    std::vector<std::pair<const char *, std::unique_ptr<QSignalSpy>>> m_spies;
};

TEST(QuorvelChangeSignals, EveryWritablePropertyNotifies)
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isWritable()) {
            EXPECT_TRUE(property.hasNotifySignal()) << property.name();
        }
        if (property.hasNotifySignal()) {
            EXPECT_EQ(property.notifySignal().name(), QByteArray(property.name()) + "Changed");
        }
    }
}

// For every property: a write of a new value emits its signal exactly once,
// with the value the property then reads; writing that value again emits
// nothing at all.
TEST(QuorvelChangeSignals, OnceForANewValueNeverForTheCurrentOne)
{
    const QMetaObject &meta = TQuorvel::staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isWritable())
            continue;
        SCOPED_TRACE(property.name());
        TLaidOutDisplay shown;
        TQuorvel &display = shown.display;
        // Segment lengths are computed, and writes to them ignored, under
        // automatic layout.
        display.SetAutoLayout(false);
        TChangeLog log(display);

        ASSERT_TRUE(property.write(&display, DifferentValue(property, property.read(&display))));
        EXPECT_EQ(log.Count(property.name()), 1);
        // A colour's signal carries its TColor, which converts to the
        // QColor the property reads.
        QVariant told = log.LastArgument(property.name());
        told.convert(property.metaType());
        EXPECT_EQ(told, property.read(&display));

        log.Clear();
        ASSERT_TRUE(property.write(&display, property.read(&display)));
        EXPECT_EQ(log.Total(), 0);
    }
}

TEST(QuorvelChangeSignals, IgnoredWritesAreSilent)
{
    TLaidOutDisplay shown;
    TQuorvel &display = shown.display;
    TChangeLog log(display);
    display.SetDigitCount(0);
    display.SetDigitCount(25);
    display.SetSegShape(TSegmentShape(7));
    display.SetVertSegLength(40); // automatic layout ignores it
    display.SetAALevel(9);
    display.SetAALevel(9); // stored as 5 the first time, so no change now
    EXPECT_EQ(log.Count("AALevel"), 1);
    EXPECT_EQ(log.Total(), 1);
}

struct TSideEffectCase
{
    const char *Name;
    std::function<void(TQuorvel &)> Write;
    std::vector<const char *> Changed;
};

class QuorvelSideEffectSignals : public ::testing::TestWithParam<TSideEffectCase>
{
};

// A change one writer makes to another property is announced like a direct
// write of it, once.
TEST_P(QuorvelSideEffectSignals, AnnounceEveryPropertyThatChanged)
{
    TLaidOutDisplay shown;
    TChangeLog log(shown.display);
    GetParam().Write(shown.display);
    for (const char *name : GetParam().Changed)
        EXPECT_EQ(log.Count(name), 1) << name;
    EXPECT_EQ(log.Total(), int(GetParam().Changed.size())) << log.Names();
}

INSTANTIATE_TEST_SUITE_P(Writes, QuorvelSideEffectSignals,
    ::testing::Values(
        TSideEffectCase { "JustifiedTurnsOnLeadingZeroBlank", [](TQuorvel &d) { d.SetPolarityDisplay(pdJustified); },
            { "PolarityDisplay", "LeadingZeroBlank" } },
        // Room for the points narrows the digits.
        TSideEffectCase { "AsFloatPlacesThePoint", [](TQuorvel &d) { d.SetAsFloat(12.5); },
            { "AsFloat", "AsFixed", "DecimalAt", "ShowDecimal", "HorzSegLength", "DigitWidth" } },
        TSideEffectCase { "AsFixedSharesItsValue", [](TQuorvel &d) { d.SetAsFixed(3.0); },
            { "AsFloat", "AsFixed", "DecimalAt", "ShowDecimal", "HorzSegLength", "DigitWidth" } },
        TSideEffectCase { "AsIntegerOfTheSameValue", [](TQuorvel &d) { d.SetAsInteger(0); }, {} },
        TSideEffectCase { "GrowingTheControlLengthensTheSegments",
            [](TQuorvel &d) { d.resize(d.width() * 2, d.height() * 2); },
            { "VertSegLength", "HorzSegLength", "DigitWidth", "DigitHeight" } }),
    [](const auto &info) { return std::string(info.param.Name); });

// A layout caches its items' size hints until told that they changed.
class QuorvelSizeHintUpdates : public ::testing::Test
{
protected:
    QuorvelSizeHintUpdates()
    {
        auto *layout = new QVBoxLayout(&window);
        display = new TQuorvel;
        layout->addWidget(display);
        window.show();
        QCoreApplication::processEvents();
    }

    QWidget window;
    TQuorvel *display = nullptr;
};

TEST_F(QuorvelSizeHintUpdates, LayoutFollowsTheDigitCount)
{
    display->SetDigitCount(16);
    QCoreApplication::processEvents();
    EXPECT_GE(window.layout()->minimumSize().width(), display->minimumSizeHint().width());
    EXPECT_GE(window.width(), display->minimumSizeHint().width());
}

TEST_F(QuorvelSizeHintUpdates, OnlyLayoutWritesAskForANewLayout)
{
    int requests = 0;
    struct TCounter : QObject
    {
        int *Count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                ++*Count;
            return false;
        }
    } counter;
    counter.Count = &requests;
    window.installEventFilter(&counter);

    display->SetBrightColor(clYellow);
    display->SetAsInteger(1234);
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 0);

    display->SetSegWidth(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, 1);
}

} // namespace
