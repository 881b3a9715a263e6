// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DIGITALCLOCK_H
#define DIGITALCLOCK_H

#include <Quorvel/Quorvel.h>

// A twelve-hour clock widget that a half-second timer refreshes through showTime.
class DigitalClock : public Quorvel::TQuorvel
{
    Q_OBJECT

public:
    explicit DigitalClock(QWidget *parent = nullptr);

private slots:
    void showTime();

private:
    Quorvel::TLEDIndicator *m_am = nullptr;
    Quorvel::TLEDIndicator *m_pm = nullptr;
    // Flipped by each showTime call, so the constructor's first call lights the colons.
    bool m_colonLit = false;
};

#endif // DIGITALCLOCK_H
