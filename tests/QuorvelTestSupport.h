// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef QUORVELTESTSUPPORT_H
#define QUORVELTESTSUPPORT_H

#include <Quorvel/Quorvel.h>

#include "Quorvel_p.h"
#include "ReferencePicture.h"

#include <QColor>
#include <QStringList>

#include <string>

// Fixed colours, all different, so that no pixel test depends on the host
// palette and every pixel tells which element painted it.
namespace TestColors {
constexpr Quorvel::TColor Bright = 0x000000FF;
constexpr Quorvel::TColor Dim = 0x00000020;
constexpr Quorvel::TColor Back = 0x00302010;
constexpr Quorvel::TColor Light = 0x0000FF00;
constexpr Quorvel::TColor Shadow = 0x00FF0000;
constexpr Quorvel::TColor Border = 0x00808080;
constexpr Quorvel::TColor Bevel = 0x00FF00FF;

inline QRgb Rgb(Quorvel::TColor color) { return Quorvel::ColorToQColor(color).rgb(); }
} // namespace TestColors

// The digit row as a person reads it: a digit pattern as its figure, a blank
// cell as '_', a lone middle bar as '-', anything else as '?', each followed
// by '.' when its decimal point flag is set.
inline std::string ShownDigits(const Quorvel::TQuorvel &display)
{
    std::string shown;
    for (int i = 0; i < display.Digits()->Count(); ++i) {
        const Quorvel::TQuorvelDigit *digit = display.Digits()->Items(i);
        Quorvel::TDigitRow row {};
        for (int s = 0; s < Quorvel::SegmentCount; ++s)
            row[size_t(s)] = digit->SegmentOn(s);
        char figure = '?';
        for (int value = 0; value < 10; ++value)
            if (row == Quorvel::DigitMap[size_t(value)])
                figure = char('0' + value);
        if (row == Quorvel::TDigitRow {})
            figure = '_';
        if (row == Quorvel::TDigitRow { 0, 0, 0, 0, 0, 0, 1 })
            figure = '-';
        shown += figure;
        if (digit->Decimal())
            shown += '.';
    }
    return shown;
}

// The state behind the picture: counters, geometry and off-screen pictures.
inline const Quorvel::TQuorvelEngine &Internals(const Quorvel::TQuorvel &display)
{
    return Quorvel::TQuorvelPrivate::Get(display).engine;
}

// The canvas a whole supersampled pass draws on at the display's ratio, as
// paint handlers see it; the display's own passes draw at device resolution.
inline QImage SupersampledCanvas(Quorvel::TQuorvel &display, qreal ratio)
{
    return Quorvel::SupersampledPicture(Quorvel::TQuorvelPrivate::Get(display).engine, ratio);
}

inline QImage SupersampledCanvas(Quorvel::TQuorvel &display)
{
    return SupersampledCanvas(display, display.devicePixelRatioF());
}

// The first pixel where two pictures differ, or "" when they are equal.
std::string FirstDifference(const QImage &drawn, const QImage &reference)
{
    if (drawn.size() != reference.size())
        return "sizes differ";
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != reference.pixel(x, y)) {
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": "
                    + QColor(drawn.pixel(x, y)).name().toStdString() + " instead of "
                    + QColor(reference.pixel(x, y)).name().toStdString();
            }
        }
    }
    return "";
}

// One tick of the display's blink timer.
inline void BlinkTick(Quorvel::TQuorvel &display) { Quorvel::TQuorvelPrivate::Get(display).engine.BlinkTimerTick(); }

// Collects Qt's warnings while it exists.
class TWarnings
{
public:
    TWarnings() { m_previous = qInstallMessageHandler(Collect); }
    ~TWarnings() { qInstallMessageHandler(m_previous); }
    TWarnings(const TWarnings &) = delete;
    TWarnings &operator=(const TWarnings &) = delete;

    static QStringList &Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            Messages().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};

// A display that has been laid out once, as after its first resize.
class TLaidOutDisplay
{
public:
    TLaidOutDisplay() { display.show(); }
    Quorvel::TQuorvel display;
};

#endif // QUORVELTESTSUPPORT_H
