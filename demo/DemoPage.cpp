// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// The page "Demo" of the demonstration window.

#include "DemoPage.h"

#include "DemoApplication.h"
#include "DemoLists.h"
#include "DemoWidgets.h"
#include "PageControls.h"
#include "StringFunctions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

using namespace Quorvel;

namespace {

constexpr int TimerIntervalMs = 500;

// The demo modes in the order of the radio group; the first seven indicators
// of the display name them in the same order.
enum TDemoMode { dmInteger, dmString, dmFloat, dmFixed, dmSegment, dmClock, dmUser, DemoModeCount };

const char *const DemoModeCaptions[DemoModeCount] = {
    "AsInteger Property Demo",
    "AsString Property Demo",
    "AsFloat Property Demo",
    "AsFixed Property Demo",
    "Segment Property Demo",
    "Clock Demo",
    "User Operation",
};

constexpr QRect ModeGroupPlace(12, 12, 185, 181);

// Indicators of the right strip; the direction and the half of the day are
// given as offsets 0 and 1 from the first of each pair.
constexpr int UpIndicator = 7;
constexpr int DownIndicator = 8;
constexpr int AmIndicator = 9;
constexpr int PmIndicator = 10;

struct TModeIndicator
{
    const char *Caption;
    TIndicatorPlacement Placement;
    int Position;
};

constexpr TModeIndicator ModeIndicators[] = {
    { "Integer", ipTop, 0 },
    { "String", ipTop, 1 },
    { "Float", ipTop, 2 },
    { "Fixed", ipTop, 3 },
    { "Segment", ipTop, 4 },
    { "Clock", ipTop, 5 },
    { "User", ipTop, 6 },
    { "Up", ipRight, 0 },
    { "Down", ipRight, 1 },
    { "AM", ipRight, 2 },
    { "PM", ipRight, 3 },
};

// Top-strip captions that are off are drawn dark brown rather than dim.
constexpr TColor TopCaptionOffColor = 0x00003377;

const char *const StartScrollText = "MERVAN  LED IS COOL   ";
constexpr qint32 StartAmplitude = 10000;
constexpr double StartAngleStep = 0.05;
constexpr double StartExponentStep = 0.1;

constexpr double TwoPi = 2 * std::numbers::pi;
constexpr double HalfPi = std::numbers::pi / 2;
constexpr double ThreeHalfPi = 3 * std::numbers::pi / 2;

// The clock needs six digits from the right end: seconds, minutes, hours.
constexpr int ClockDigitCount = 6;
constexpr int HoursPerHalfDay = 12;

// The settings beyond seven segments, in the empty part of the page.
constexpr QRect SegmentKindGroupPlace(224, 44, 241, 129);
constexpr QRect DigitKindPlace(104, 20, 125, ListHeight);
constexpr QRect RadixPlace(104, 48, 125, ListHeight);
constexpr QRect ScrollTextPlace(12, 78, 217, CheckHeight);
constexpr QPoint OverflowPlace(12, 104);
// The step of the display's own scrolling, twice the pace of the demo's
// rotation.
constexpr int ScrollStepMs = TimerIntervalMs / 2;

} // namespace

bool IsSineRising(double angle) { return (angle > 0 && angle <= HalfPi) || (angle > ThreeHalfPi && angle <= TwoPi); }

TDemoPage::TDemoPage(TQuorvel *display, QWidget *parent)
    : QWidget(parent)
    , m_display(display)
    , m_scrollText(QLatin1String(StartScrollText))
    , m_amplitude(StartAmplitude)
    , m_angleStep(StartAngleStep)
    , m_exponentStep(StartExponentStep)
{
    CreateControls();
    // Item 0 is already shown, so the mode switch need not run.
    rgDemo->SetItemIndex(dmInteger);
    AddModeIndicators();
    BindControls();
    ShowOnPropertyChanges();
    BindDisplayEvents();
    ShowSegmentKindState();
    Timer->start();
}

void TDemoPage::CreateControls()
{
    QStringList modes;
    for (const char *caption : DemoModeCaptions)
        modes.append(QLatin1String(caption));
    rgDemo = new TRadioGroup(QStringLiteral("Demo"), modes, this);
    rgDemo->setObjectName(QStringLiteral("rgDemo"));
    rgDemo->setGeometry(ModeGroupPlace);
    CreateLabel(this, { "Label56", "Clicking on the indicators in the LED also changes the Demo mode", 224, 16 });
    CreateSegmentKindControls();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TimerIntervalMs);
}

void TDemoPage::CreateSegmentKindControls()
{
    auto *group = CreateChild<QGroupBox>(this, "gbSegmentKinds", SegmentKindGroupPlace);
    group->setTitle(QStringLiteral("Beyond Seven Segments"));
    cbDigitKind
        = CreateLabelledChild<QComboBox>(group, "cbDigitKind", DigitKindPlace, { "Label57", "Digit Kind", 12, 24 });
    cbDigitKind->addItems(ListCaptions(DigitKindItems));
    cbRadix = CreateLabelledChild<QComboBox>(group, "cbRadix", RadixPlace, { "Label58", "Number Base", 12, 52 });
    cbRadix->addItems(ListCaptions(RadixItems));
    ckScrollText = CreateChild<QCheckBox>(group, "ckScrollText", ScrollTextPlace);
    ckScrollText->setText(QStringLiteral("Long Text Scrolls by Itself"));
    lblOverflow = CreateLabel(group, { "lblOverflow", "", OverflowPlace.x(), OverflowPlace.y() });
}

// Only the user's choices write the display: activated and clicked are not
// raised when the page shows the display's state.
void TDemoPage::BindControls()
{
    connect(Timer, &QTimer::timeout, this, [this] { RunHandler([this] { Step(); }); });
    connect(rgDemo, &TRadioGroup::Click, this, [this] { RunHandler([this] { SwitchMode(); }); });
    connect(cbDigitKind, &QComboBox::activated, this, [this] {
        if (const auto kind = ListValue(cbDigitKind, DigitKindItems))
            RunHandler([&] { m_display->SetDigitKind(*kind); });
    });
    connect(cbRadix, &QComboBox::activated, this, [this] {
        if (const auto radix = ListValue(cbRadix, RadixItems))
            RunHandler([&] { m_display->SetRadix(*radix); });
    });
    connect(ckScrollText, &QCheckBox::clicked, this,
        [this](bool checked) { RunHandler([&] { m_display->SetScrollInterval(checked ? ScrollStepMs : 0); }); });
}

// Whoever changes these properties, the page shows them.
void TDemoPage::ShowOnPropertyChanges()
{
    const auto showOn = [this](auto signal) { connect(m_display, signal, this, &TDemoPage::ShowSegmentKindState); };
    showOn(&TQuorvel::DigitKindChanged);
    showOn(&TQuorvel::RadixChanged);
    showOn(&TQuorvel::ScrollIntervalChanged);
    showOn(&TQuorvel::OverflowChanged);
}

void TDemoPage::ShowSegmentKindState()
{
    SelectListItem(cbDigitKind, DigitKindItems, m_display->DigitKind());
    SelectListItem(cbRadix, RadixItems, m_display->Radix());
    ckScrollText->setChecked(m_display->ScrollInterval() > 0);
    lblOverflow->setText(
        m_display->Overflow() ? QStringLiteral("Overflow: figures are lost") : QStringLiteral("No overflow"));
    lblOverflow->adjustSize();
}

void TDemoPage::AddModeIndicators()
{
    for (const TModeIndicator &row : ModeIndicators) {
        TLEDIndicator *indicator = m_display->Indicators()->Add();
        indicator->SetPlacement(row.Placement);
        indicator->SetPosition(row.Position);
        indicator->SetCaption(QLatin1String(row.Caption));
    }
    m_display->Indicators()->Items(dmInteger)->SetValue(true);
}

void TDemoPage::BindDisplayEvents()
{
    m_display->SetOnIndicatorClick(
        [this](TQuorvel *, int indicatorIndex) { RunHandler([&] { IndicatorClick(indicatorIndex); }); });
    // Called while the display paints, where no message box may open; the
    // handler reads only indicators the display itself names.
    m_display->SetOnPaintIndicator([this](TQuorvel *, int indicatorIndex, QPainter *canvas, bool indicatorOn, TRect,
                                       bool &) { PaintIndicator(indicatorIndex, canvas, indicatorOn); });
}

void TDemoPage::IndicatorClick(int indicatorIndex)
{
    if (indicatorIndex < 0 || indicatorIndex >= DemoModeCount)
        return;
    rgDemo->SetItemIndex(indicatorIndex);
    SwitchMode();
}

void TDemoPage::PaintIndicator(int indicatorIndex, QPainter *canvas, bool indicatorOn)
{
    if (m_display->Indicators()->Items(indicatorIndex)->Placement() != ipTop)
        return;
    // The caption is drawn with the pen; leaving Handled false lets the
    // display draw it in the colour set here.
    canvas->setPen(ColorToQColor(indicatorOn ? clRed : TopCaptionOffColor));
}

// ---- Modes -------------------------------------------------------------------

void TDemoPage::SwitchMode()
{
    const int mode = rgDemo->ItemIndex();
    switch (mode) {
    case dmInteger:
        m_display->SetDecimalAt(-1);
        m_display->SetShowDecimal(false);
        m_display->SetShowColon(false);
        m_display->SetPolarityDisplay(pdPolarity);
        break;
    case dmString:
        m_display->SetShowDecimal(false);
        m_display->SetShowColon(false);
        m_display->SetPolarityDisplay(pdNone);
        break;
    case dmFloat:
        m_display->SetShowColon(false);
        m_display->SetPolarityDisplay(pdPolarity);
        break;
    case dmFixed:
        m_display->SetShowColon(false);
        m_display->SetPolarityDisplay(pdPolarity);
        m_display->SetShowDecimal(true);
        m_display->SetDecimalAt(3);
        break;
    case dmSegment:
        StopTextScrolling();
        m_display->SetShowDecimal(true);
        m_display->SetShowColon(true);
        m_display->SetPolarityDisplay(pdNone);
        break;
    case dmClock:
        StopTextScrolling();
        PrepareClock();
        break;
    default:
        break;
    }
    // "User Operation" keeps whatever the last mode lit on the right strip.
    if (mode >= dmInteger && mode <= dmClock) {
        ShowMeridiem(-1);
        ShowDirection(-1);
    }
    ShowDemoMode(mode);
    Q_EMIT DigitsRewritten();
}

// The modes that set digits one by one would have a scrolling text write
// over them; writing an empty text ends the scrolling.
void TDemoPage::StopTextScrolling()
{
    if (m_display->ScrollInterval() > 0)
        m_display->SetAsString(QString());
}

void TDemoPage::PrepareClock()
{
    m_display->SetShowDecimal(false);
    m_display->SetPolarityDisplay(pdNone);
    for (int i = 0; i < m_display->Digits()->Count(); ++i)
        m_display->Digits()->Items(i)->SetBlank(true);
    m_display->SetShowColon(true);
    const int count = m_display->DigitCount();
    // The colons after the hour and after the minute.
    for (int index : { count - 3, count - 5 }) {
        if (TQuorvelDigit *digit = DigitAt(index))
            digit->SetColon(true);
    }
}

void TDemoPage::Step()
{
    switch (rgDemo->ItemIndex()) {
    case dmInteger:
        AnimateInteger();
        break;
    case dmString:
        AnimateString();
        break;
    case dmFloat:
        AnimateFloat();
        break;
    case dmFixed:
        AnimateFixed();
        break;
    case dmSegment:
        AnimateSegments();
        break;
    case dmClock:
        AnimateClock();
        break;
    default:
        // "User Operation" and no selection leave the display alone.
        break;
    }
}

void TDemoPage::ShowDemoMode(int mode)
{
    for (int i = 0; i < DemoModeCount; ++i)
        SetIndicatorValue(i, false);
    if (mode >= 0)
        SetIndicatorValue(mode, true);
}

void TDemoPage::ShowDirection(int direction)
{
    SetIndicatorValue(UpIndicator, false);
    SetIndicatorValue(DownIndicator, false);
    if (direction >= 0)
        SetIndicatorValue(UpIndicator + direction, true);
}

void TDemoPage::ShowMeridiem(int half)
{
    SetIndicatorValue(AmIndicator, false);
    SetIndicatorValue(PmIndicator, false);
    if (half >= 0)
        SetIndicatorValue(AmIndicator + half, true);
}

// The indicator editor may have deleted any of the mode indicators; the
// demo then skips the ones that are gone.
void TDemoPage::SetIndicatorValue(int index, bool value)
{
    if (index < m_display->Indicators()->Count())
        m_display->Indicators()->Items(index)->SetValue(value);
}

// The digit at index, or null when the display has no such digit (the clock
// needs six of them).
TQuorvelDigit *TDemoPage::DigitAt(int index) const
{
    if (index < 0 || index >= m_display->Digits()->Count())
        return nullptr;
    return m_display->Digits()->Items(index);
}

void TDemoPage::AdvanceAngle()
{
    m_angle += m_angleStep;
    if (m_angle > TwoPi)
        m_angle -= TwoPi;
}

void TDemoPage::ShowSineDirection() { ShowDirection(IsSineRising(m_angle) ? 0 : 1); }

void TDemoPage::AnimateInteger()
{
    AdvanceAngle();
    // nearbyint rounds an exact half to the even neighbour.
    m_display->SetAsInteger(qint64(std::nearbyint(std::sin(m_angle) * m_amplitude)));
    ShowSineDirection();
}

// With scrolling on, the display moves the whole text itself; otherwise the
// demo rotates it one character per tick.
void TDemoPage::AnimateString()
{
    if (m_display->ScrollInterval() > 0) {
        const QString wholeText = QLatin1String(StartScrollText).trimmed();
        if (m_display->AsString() != wholeText)
            m_display->SetAsString(wholeText);
        return;
    }
    m_display->SetAsString(m_scrollText);
    m_scrollText = RotateString(m_scrollText, 1);
}

// Runs the value down through the decades the display can show and back up.
void TDemoPage::AnimateFloat()
{
    const int count = m_display->DigitCount();
    const double value = std::pow(10.0, m_exponent);
    if (value > std::pow(10.0, count - 1) - 1)
        m_rising = false;
    // Tested second, so that it decides when both bounds are crossed.
    if (value < std::pow(10.0, 2 - count))
        m_rising = true;
    m_display->SetAsFloat(value);
    m_exponent += m_rising ? m_exponentStep : -m_exponentStep;
    ShowDirection(m_rising ? 0 : 1);
}

void TDemoPage::AnimateFixed()
{
    AdvanceAngle();
    m_display->SetAsFixed(std::sin(m_angle) * m_amplitude);
    ShowSineDirection();
}

// Lights each segment flag of the digit kind in turn: A to G, the point and
// the colon, then the further segments of the wider kinds. The walk starts
// over after the last flag, and when the kind has fewer flags than before.
void TDemoPage::AnimateSegments()
{
    if (m_segmentIndex >= FlagCountOf(m_display->DigitKind()))
        m_segmentIndex = 0;
    for (int i = 0; i < m_display->Digits()->Count(); ++i) {
        TQuorvelDigit *digit = m_display->Digits()->Items(i);
        digit->SetBlank(true);
        digit->SetSegmentOn(m_segmentIndex, true);
    }
    ++m_segmentIndex;
}

void TDemoPage::AnimateClock()
{
    const int count = m_display->DigitCount();
    for (int index : { count - 3, count - 5 }) {
        if (TQuorvelDigit *digit = DigitAt(index))
            digit->SetColon(!digit->Colon());
    }

    const QTime now = m_clock();
    int hour = now.hour();
    // Noon shows as 12 AM and midnight as 00 AM.
    if (hour <= HoursPerHalfDay) {
        ShowMeridiem(0);
    } else {
        hour -= HoursPerHalfDay;
        ShowMeridiem(1);
    }

    // From the right end: seconds, minutes, hours, units before tens.
    const int values[ClockDigitCount] = {
        now.second() % 10,
        now.second() / 10,
        now.minute() % 10,
        now.minute() / 10,
        hour % 10,
        hour / 10,
    };
    for (int i = 0; i < ClockDigitCount; ++i) {
        if (TQuorvelDigit *digit = DigitAt(count - 1 - i))
            digit->SetAsInteger(quint8(values[i]));
    }
}
