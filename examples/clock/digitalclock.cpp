// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "digitalclock.h"

#include <QTime>
#include <QTimer>

DigitalClock::DigitalClock(QWidget *parent)
    : TQuorvel(parent)
{
    SetDigitCount(6);
    SetPolarityDisplay(Quorvel::pdNone);
    SetShowColon(true);

    // The strip's width comes from the margin, which is only 2 pixels by
    // default: too narrow for a caption.
    SetRightMargin(40);
    RightIndicatorCell()->Count = 2;

    m_am = Indicators()->Add();
    m_am->SetCaption(tr("AM"));
    m_am->SetPlacement(Quorvel::ipRight);
    m_am->SetPosition(0);

    m_pm = Indicators()->Add();
    m_pm->SetCaption(tr("PM"));
    m_pm->SetPlacement(Quorvel::ipRight);
    m_pm->SetPosition(1);

    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &DigitalClock::showTime);
    timer->start(500);

    showTime();

    setWindowTitle(tr("Digital Clock"));
    resize(360, 100);
}

void DigitalClock::showTime()
{
    const QTime time = QTime::currentTime();
    int hour = time.hour() % 12;
    if (hour == 0)
        hour = 12;
    SetAsString(QString::asprintf("%2d%02d%02d", hour, time.minute(), time.second()));

    // A digit that changes takes its colon flag from the character table, so
    // the colons are set after the text, on every tick.
    m_colonLit = !m_colonLit;
    Digits()->Items(1)->SetColon(m_colonLit);
    Digits()->Items(3)->SetColon(m_colonLit);

    m_am->SetValue(time.hour() < 12);
    m_pm->SetValue(time.hour() >= 12);
}
