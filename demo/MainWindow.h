#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include <Quorvel/Quorvel.h>

#include <QString>
#include <QTime>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QColorDialog;
class QFrame;
class QLabel;
class QTabWidget;
class QTimer;
class TRadioGroup;

// True where the sine rises over one turn: 0 < angle <= pi/2 or
// 3pi/2 < angle <= 2pi, in radians. The moving demos light "Up" there.
bool IsSineRising(double angle);

// The demonstration window: the display at the top, a strip of contact links,
// and five pages with the demo modes, the property pages and the indicator
// editor. Every control carries its member's name as its object name.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // The display the window drives.
    Quorvel::TQuorvel *Display() const { return LED; }

    // The time of day the clock demo shows; the local time unless replaced.
    void SetClock(std::function<QTime()> clock) { Clock = std::move(clock); }

    // Where the colour buttons get their colour: called with the property's
    // current colour, it returns the chosen colour, or nothing when the user
    // cancels. The colour dialog unless replaced.
    using TColorChooser = std::function<std::optional<Quorvel::TColor>(Quorvel::TColor current)>;
    void SetColorChooser(TColorChooser chooser) { ColorChooser = std::move(chooser); }

    // The mode switch: puts the display into the mode the radio group shows.
    void rgDemoClick();
    // One tick of the demo timer: the current mode's next step.
    void TimerTimer();

Q_SIGNALS:
    // The window rewrote the display's digits, which has no property signal.
    void DigitsRewritten();

private:
    // Window-level handlers.
    void FormCreate();
    // The mouse left both links: they turn back to their resting colour.
    void LinksMouseLeave();
    void lblEmailMouseMove();
    void lblWebsiteMouseMove();
    void lblEmailClick();
    void lblWebsiteClick();
    void LEDIndicatorClick(Quorvel::TQuorvel *Sender, int IndicatorIndex);
    void LEDPaintIndicator(Quorvel::TQuorvel *Sender, int IndicatorIndex, QPainter *Canvas, bool IndicatorOn,
        Quorvel::TRect Bounds, bool &Handled);

    // Window controls.
    QFrame *Panel1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblWebsite = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet5 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *TabSheet2 = nullptr;
    QWidget *TabSheet4 = nullptr;
    QTimer *Timer = nullptr;
    QColorDialog *ColorDialog = nullptr;

    // Page "Demo".
    TRadioGroup *rgDemo = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateControls();
    void CreatePanel();
    void CreatePages();
    QWidget *CreatePage(QWidget *TForm1::*page);
    void AlignBottomControls();
    void CreateDisplay();
    void AddStartupIndicators();
    void CreateIndicatorEditor();
    void BindDisplayEvents();

    std::optional<Quorvel::TColor> RunColorDialog(Quorvel::TColor current);

    void ShowDemoMode(int mode);
    void ShowDirection(int direction);
    void ShowMeridiem(int half);
    void SetIndicatorValue(int index, bool value);
    Quorvel::TQuorvelDigit *DigitAt(int index) const;
    void PrepareClock();
    void AdvanceAngle();
    void ShowSineDirection();
    void AnimateInteger();
    void AnimateString();
    void AnimateFloat();
    void AnimateFixed();
    void AnimateSegments();
    void AnimateClock();

    Quorvel::TQuorvel *LED = nullptr;
    QString ScrollText;
    qint32 Amplitude = 0;
    double Angle = 0.0;
    double AngleStep = 0.0;
    qint32 SegmentIndex = 0;
    bool Rising = false;
    double Exponent = 0.0;
    double ExponentStep = 0.0;
    std::function<QTime()> Clock = &QTime::currentTime;
    TColorChooser ColorChooser = [this](Quorvel::TColor current) { return RunColorDialog(current); };
};

#endif // MAINWINDOW_H
