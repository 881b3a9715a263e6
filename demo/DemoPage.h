// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOPAGE_H
#define DEMOPAGE_H

#include <Quorvel/Quorvel.h>

#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QTimer;
class TRadioGroup;

// True where the sine rises over one turn: 0 < angle <= pi/2 or
// 3pi/2 < angle <= 2pi, in radians. The moving demos light "Up" there.
bool IsSineRising(double angle);

// The page "Demo": the demo modes, each driving the display through one of
// its writers at every tick of the page's timer, and the settings that go
// beyond seven segments (digit kind, number base, scrolling), which follow
// the display's change signals. The page adds the indicators that name the
// modes, and a click on one of them chooses its mode.
class TDemoPage : public QWidget
{
    Q_OBJECT

public:
    explicit TDemoPage(Quorvel::TQuorvel *display, QWidget *parent = nullptr);

    // The time of day the clock demo shows; the local time unless replaced.
    void SetClock(std::function<QTime()> clock) { m_clock = std::move(clock); }

    // Puts the display into the mode the radio group shows.
    void SwitchMode();
    // One tick of the timer: the current mode's next step.
    void Step();

Q_SIGNALS:
    // The page rewrote the display's digits, which has no property signal.
    void DigitsRewritten();

private:
    void CreateControls();
    void CreateSegmentKindControls();
    void BindControls();
    void ShowOnPropertyChanges();
    void AddModeIndicators();
    void BindDisplayEvents();

    void IndicatorClick(int indicatorIndex);
    void PaintIndicator(int indicatorIndex, QPainter *canvas, bool indicatorOn);

    void ShowDemoMode(int mode);
    void ShowDirection(int direction);
    void ShowMeridiem(int half);
    void SetIndicatorValue(int index, bool value);
    Quorvel::TQuorvelDigit *DigitAt(int index) const;
    void StopTextScrolling();
    void PrepareClock();
    void AdvanceAngle();
    void ShowSineDirection();
    void AnimateInteger();
    void AnimateString();
    void AnimateFloat();
    void AnimateFixed();
    void AnimateSegments();
    void AnimateClock();

    void ShowSegmentKindState();

    Quorvel::TQuorvel *const m_display;

    TRadioGroup *rgDemo = nullptr;
    QTimer *Timer = nullptr;
    QComboBox *cbDigitKind = nullptr;
    QComboBox *cbRadix = nullptr;
    QCheckBox *ckScrollText = nullptr;
    QLabel *lblOverflow = nullptr;

    QString m_scrollText;
    qint32 m_amplitude = 0;
    double m_angle = 0.0;
    double m_angleStep = 0.0;
    qint32 m_segmentIndex = 0;
    bool m_rising = false;
    double m_exponent = 0.0;
    double m_exponentStep = 0.0;
    std::function<QTime()> m_clock = &QTime::currentTime;
};

#endif // DEMOPAGE_H
