#include "MainWindow.h"

#include "ControlPage.h"
#include "DemoApplication.h"
#include "DemoLists.h"
#include "DemoWidgets.h"
#include "DigitPage.h"
#include "IndicatorEditor.h"
#include "LEDPage.h"
#include "PageControls.h"
#include "StringFunctions.h"
#include "TextSpinBox.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>

#include <array>
#include <climits>
#include <cmath>
#include <numbers>

using namespace Quorvel;

namespace {

const char *const WindowCaption = "Quorvel Mervan Component : Demo / Test Application";
const char *const AuthorName = "Quorvel developers";
const char *const ContactEmail = QUORVEL_CONTACT_EMAIL;
const char *const Website = QUORVEL_WEBSITE;
// The window's captions are placed for the narrow "MS Sans Serif"; where it
// is missing, faces of Arial's widths keep them within their places (the
// install script brings "Liberation Sans"), then DejaVu's condensed face,
// and the desktop's own sans-serif face is the last resort.
const char *const WindowFontFamilies[] = {
    "MS Sans Serif",
    "Microsoft Sans Serif",
    "Arial",
    "Liberation Sans",
    "Nimbus Sans",
    "Helvetica",
    "DejaVu Sans Condensed",
};

constexpr QPoint WindowPosition(202, 119);
constexpr QSize WindowSize(700, 500);
constexpr int WindowFontPixels = 11;
constexpr int PanelFontPixels = 13;
constexpr int PanelHeight = 27;
constexpr QRect AuthorPlace(8, 5, 175, 16);
constexpr QRect EmailPlace(192, 5, 224, 16);
constexpr QRect WebsitePlace(428, 5, 231, 16);
constexpr int PageControlHeight = 294;
constexpr int TimerIntervalMs = 500;

constexpr QRect DisplayPlace(40, 20, 600, 120);
constexpr int DisplaySpacing = 4;
constexpr int DisplaySegWidth = 6;
constexpr int DisplayDigitCount = 10;
constexpr int DisplayLeftMargin = 5;
constexpr int DisplayTopMargin = 20;
constexpr int DisplayRightMargin = 40;
constexpr int DisplayBottomMargin = 5;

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

// Indicators of the right strip; the direction and the half of the day are
// given as offsets 0 and 1 from the first of each pair.
constexpr int UpIndicator = 7;
constexpr int DownIndicator = 8;
constexpr int AmIndicator = 9;
constexpr int PmIndicator = 10;
constexpr int TopStripSlots = 7;

struct TStartupIndicator
{
    const char *Caption;
    TIndicatorPlacement Placement;
    int Position;
};

constexpr TStartupIndicator StartupIndicators[] = {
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

// The segment walk lights these flags in turn.
constexpr std::array<void (TQuorvelDigit::*)(bool), FlagCount> SegmentSetters = {
    &TQuorvelDigit::SetA,
    &TQuorvelDigit::SetB,
    &TQuorvelDigit::SetC,
    &TQuorvelDigit::SetD,
    &TQuorvelDigit::SetE,
    &TQuorvelDigit::SetF,
    &TQuorvelDigit::SetG,
    &TQuorvelDigit::SetDecimal,
    &TQuorvelDigit::SetColon,
};

// The clock needs six digits from the right end: seconds, minutes, hours.
constexpr int ClockDigitCount = 6;
constexpr int HoursPerHalfDay = 12;

using TPage = QWidget *TForm1::*;

QFont WindowFont(int pixelSize)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const char *family : WindowFontFamilies) {
        // Unlike the family list, this also finds a face several foundries offer.
        if (QFontDatabase::hasFamily(QLatin1String(family))) {
            font = QFont(QLatin1String(family));
            break;
        }
    }
    font.setPixelSize(pixelSize);
    return font;
}

void SetTextColor(QLabel *label, TColor color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorToQColor(color));
    label->setPalette(palette);
}

QLabel *CreatePanelLabel(
    QWidget *panel, const char *name, const QString &caption, const QRect &place, const QFont &font)
{
    auto *label = new QLabel(caption, panel);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

// True when a mouse event over container lies on none of its children.
bool OverBareArea(QWidget *container, QEvent *event)
{
    const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
    return container->childAt(position) == nullptr;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    CreateControls();
    FormCreate();
}

void TForm1::CreateControls()
{
    setWindowTitle(QLatin1String(WindowCaption));
    setFont(WindowFont(WindowFontPixels));
    move(WindowPosition);
    resize(WindowSize);
    setMinimumSize(WindowSize);
    setMouseTracking(true);

    LED = new TQuorvel(this);
    LED->setObjectName(QStringLiteral("LED"));
    CreatePanel();
    CreatePages();
    AlignBottomControls();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TimerIntervalMs);
    connect(Timer, &QTimer::timeout, this, [this] { RunHandler([this] { TimerTimer(); }); });
    Timer->start();

    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
}

void TForm1::CreatePanel()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    QFont panelFont = WindowFont(PanelFontPixels);
    panelFont.setBold(true);
    Label1 = CreatePanelLabel(
        Panel1, "Label1", QStringLiteral("Author: %1").arg(QLatin1String(AuthorName)), AuthorPlace, panelFont);

    QFont linkFont = panelFont;
    linkFont.setUnderline(true);
    lblEmail = CreatePanelLabel(
        Panel1, "lblEmail", QStringLiteral("e-mail: %1").arg(QLatin1String(ContactEmail)), EmailPlace, linkFont);
    lblWebsite = CreatePanelLabel(Panel1, "lblWebsite", QLatin1String(Website), WebsitePlace, linkFont);
    for (QLabel *link : { lblEmail, lblWebsite }) {
        SetTextColor(link, clBlue);
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
}

void TForm1::CreatePages()
{
    struct TPageRow
    {
        TPage Page;
        const char *Name;
        const char *Caption;
    };
    const TPageRow pages[] = {
        { &TForm1::TabSheet5, "TabSheet5", "Demo" },
        { &TForm1::TabSheet1, "TabSheet1", "Control Properties" },
        { &TForm1::TabSheet2, "TabSheet2", "LED properties" },
        { &TForm1::TabSheet4, "TabSheet4", "Digit Properties" },
    };
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (const TPageRow &row : pages) {
        QWidget *page = CreatePage(row.Page);
        page->setObjectName(QLatin1String(row.Name));
        PageControl1->addTab(page, QLatin1String(row.Caption));
        this->*row.Page = page;
    }
    PageControl1->setCurrentWidget(TabSheet5);

    QStringList modes;
    for (const char *caption : DemoModeCaptions)
        modes.append(QLatin1String(caption));
    rgDemo = new TRadioGroup(QStringLiteral("Demo"), modes, TabSheet5);
    rgDemo->setObjectName(QStringLiteral("rgDemo"));
    rgDemo->setGeometry(12, 12, 185, 181);
    connect(rgDemo, &TRadioGroup::Click, this, [this] { RunHandler([this] { rgDemoClick(); }); });
    CreateLabel(TabSheet5, { "Label56", "Clicking on the indicators in the LED also changes the Demo mode", 224, 16 });
}

// The pages that are classes of their own take the display they edit.
QWidget *TForm1::CreatePage(TPage page)
{
    TPropertyPage *propertyPage = nullptr;
    if (page == &TForm1::TabSheet1) {
        propertyPage = new TControlPage(LED, PageControl1);
    } else if (page == &TForm1::TabSheet2) {
        propertyPage = new TLEDPage(LED, PageControl1);
    } else if (page == &TForm1::TabSheet4) {
        auto *digitPage = new TDigitPage(LED, PageControl1);
        digitPage->ReloadOn(this, &TForm1::DigitsRewritten);
        propertyPage = digitPage;
    } else {
        return new QWidget(PageControl1);
    }
    propertyPage->SetColorChooser([this](TColor current) { return ColorChooser(current); });
    return propertyPage;
}

// The panel and the page control keep to the bottom edge at full width; the
// display keeps its place.
void TForm1::AlignBottomControls()
{
    const int pageTop = height() - PageControlHeight;
    PageControl1->setGeometry(0, pageTop, width(), PageControlHeight);
    Panel1->setGeometry(0, pageTop - PanelHeight, width(), PanelHeight);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    AlignBottomControls();
}

void TForm1::FormCreate()
{
    ScrollText = QLatin1String(StartScrollText);
    AngleStep = StartAngleStep;
    Amplitude = StartAmplitude;
    Exponent = 0.0;
    ExponentStep = StartExponentStep;
    Rising = false;

    // Made before the pages, which take it, and raised over them as the
    // window's last child.
    LED->raise();
    // Item 0 is already shown, so the mode switch need not run.
    rgDemo->SetItemIndex(dmInteger);
    CreateDisplay();
    AddStartupIndicators();
    CreateIndicatorEditor();
    BindDisplayEvents();
    Q_EMIT DigitsRewritten();
}

void TForm1::CreateDisplay()
{
    LED->move(DisplayPlace.topLeft());
    LED->SetPolarityDisplay(pdPolarity);
    LED->SetLeadingZeroBlank(true);
    LED->SetAsInteger(0);
    LED->resize(DisplayPlace.width(), LED->height());
    LED->resize(LED->width(), DisplayPlace.height());
    LED->SetSpacing(DisplaySpacing);
    LED->SetSegWidth(DisplaySegWidth);
    LED->SetDigitCount(DisplayDigitCount);
    LED->SetLeftMargin(DisplayLeftMargin);
    LED->SetTopMargin(DisplayTopMargin);
    LED->SetRightMargin(DisplayRightMargin);
    LED->SetBottomMargin(DisplayBottomMargin);
    LED->TopIndicatorCell()->Count = TopStripSlots;
}

// Made once the display holds its indicators, so that it starts with the
// first of them loaded; its page is the last.
void TForm1::CreateIndicatorEditor()
{
    auto *editor = new TIndicatorEditor(LED, PageControl1);
    editor->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(editor, QStringLiteral("Indicators"));
}

void TForm1::AddStartupIndicators()
{
    for (const TStartupIndicator &row : StartupIndicators) {
        TLEDIndicator *indicator = LED->Indicators()->Add();
        indicator->SetPlacement(row.Placement);
        indicator->SetPosition(row.Position);
        indicator->SetCaption(QLatin1String(row.Caption));
    }
    LED->Indicators()->Items(dmInteger)->SetValue(true);
}

void TForm1::BindDisplayEvents()
{
    LED->SetOnIndicatorClick([this](TQuorvel *sender, int indicatorIndex) {
        RunHandler([&] { LEDIndicatorClick(sender, indicatorIndex); });
    });
    // Called while the display paints, where no message box may open; the
    // handler reads only indicators the display itself names.
    LED->SetOnPaintIndicator(
        [this](TQuorvel *sender, int indicatorIndex, QPainter *canvas, bool indicatorOn, TRect bounds, bool &handled) {
            LEDPaintIndicator(sender, indicatorIndex, canvas, indicatorOn, bounds, handled);
        });
}

// ---- Contact links ---------------------------------------------------------

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == lblEmail)
            lblEmailMouseMove();
        else if (watched == lblWebsite)
            lblWebsiteMouseMove();
        // Moves over the links also reach the panel; only its bare area counts.
        else if (watched == Panel1 && OverBareArea(Panel1, event))
            LinksMouseLeave();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool clicked = mouse->button() == Qt::LeftButton;
        if (clicked && watched == lblEmail)
            lblEmailClick();
        else if (clicked && watched == lblWebsite)
            lblWebsiteClick();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over a child that ignores them arrive here too; only the bare
    // window counts.
    if (OverBareArea(this, event))
        LinksMouseLeave();
    QWidget::mouseMoveEvent(event);
}

void TForm1::LinksMouseLeave()
{
    SetTextColor(lblEmail, clBlue);
    SetTextColor(lblWebsite, clBlue);
}

void TForm1::lblEmailMouseMove() { SetTextColor(lblEmail, clRed); }

void TForm1::lblWebsiteMouseMove() { SetTextColor(lblWebsite, clRed); }

void TForm1::lblEmailClick()
{
    // Nothing is reported when no program can open the address.
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:%1").arg(QLatin1String(ContactEmail))));
}

void TForm1::lblWebsiteClick() { QDesktopServices::openUrl(QUrl(QLatin1String(Website))); }

// ---- Display events ----------------------------------------------------------

void TForm1::LEDIndicatorClick(TQuorvel *, int IndicatorIndex)
{
    if (IndicatorIndex < 0 || IndicatorIndex >= DemoModeCount)
        return;
    rgDemo->SetItemIndex(IndicatorIndex);
    rgDemoClick();
}

void TForm1::LEDPaintIndicator(TQuorvel *Sender, int IndicatorIndex, QPainter *Canvas, bool IndicatorOn, TRect, bool &)
{
    if (Sender->Indicators()->Items(IndicatorIndex)->Placement() != ipTop)
        return;
    // The caption is drawn with the pen; leaving Handled false lets the
    // display draw it in the colour set here.
    Canvas->setPen(ColorToQColor(IndicatorOn ? clRed : TopCaptionOffColor));
}

// ---- Demo modes --------------------------------------------------------------

void TForm1::rgDemoClick()
{
    const int mode = rgDemo->ItemIndex();
    switch (mode) {
    case dmInteger:
        LED->SetDecimalAt(-1);
        LED->SetShowDecimal(false);
        LED->SetShowColon(false);
        LED->SetPolarityDisplay(pdPolarity);
        break;
    case dmString:
        LED->SetShowDecimal(false);
        LED->SetShowColon(false);
        LED->SetPolarityDisplay(pdNone);
        break;
    case dmFloat:
        LED->SetShowColon(false);
        LED->SetPolarityDisplay(pdPolarity);
        break;
    case dmFixed:
        LED->SetShowColon(false);
        LED->SetPolarityDisplay(pdPolarity);
        LED->SetShowDecimal(true);
        LED->SetDecimalAt(3);
        break;
    case dmSegment:
        LED->SetShowDecimal(true);
        LED->SetShowColon(true);
        LED->SetPolarityDisplay(pdNone);
        break;
    case dmClock:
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

void TForm1::PrepareClock()
{
    LED->SetShowDecimal(false);
    LED->SetPolarityDisplay(pdNone);
    for (int i = 0; i < LED->Digits()->Count(); ++i)
        LED->Digits()->Items(i)->SetBlank(true);
    LED->SetShowColon(true);
    const int count = LED->DigitCount();
    // The colons after the hour and after the minute.
    for (int index : { count - 3, count - 5 }) {
        if (TQuorvelDigit *digit = DigitAt(index))
            digit->SetColon(true);
    }
}

void TForm1::TimerTimer()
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

void TForm1::ShowDemoMode(int mode)
{
    for (int i = 0; i < DemoModeCount; ++i)
        SetIndicatorValue(i, false);
    if (mode >= 0)
        SetIndicatorValue(mode, true);
}

void TForm1::ShowDirection(int direction)
{
    SetIndicatorValue(UpIndicator, false);
    SetIndicatorValue(DownIndicator, false);
    if (direction >= 0)
        SetIndicatorValue(UpIndicator + direction, true);
}

void TForm1::ShowMeridiem(int half)
{
    SetIndicatorValue(AmIndicator, false);
    SetIndicatorValue(PmIndicator, false);
    if (half >= 0)
        SetIndicatorValue(AmIndicator + half, true);
}

// The indicator editor may have deleted any of the start-up indicators; the
// demo then skips the ones that are gone.
void TForm1::SetIndicatorValue(int index, bool value)
{
    if (index < LED->Indicators()->Count())
        LED->Indicators()->Items(index)->SetValue(value);
}

// The digit at index, or null when the display has no such digit (the clock
// needs six of them).
TQuorvelDigit *TForm1::DigitAt(int index) const
{
    if (index < 0 || index >= LED->Digits()->Count())
        return nullptr;
    return LED->Digits()->Items(index);
}

void TForm1::AdvanceAngle()
{
    Angle += AngleStep;
    if (Angle > TwoPi)
        Angle -= TwoPi;
}

bool IsSineRising(double angle) { return (angle > 0 && angle <= HalfPi) || (angle > ThreeHalfPi && angle <= TwoPi); }

void TForm1::ShowSineDirection() { ShowDirection(IsSineRising(Angle) ? 0 : 1); }

void TForm1::AnimateInteger()
{
    AdvanceAngle();
    // nearbyint rounds an exact half to the even neighbour.
    LED->SetAsInteger(qint64(std::nearbyint(std::sin(Angle) * Amplitude)));
    ShowSineDirection();
}

void TForm1::AnimateString()
{
    LED->SetAsString(ScrollText);
    ScrollText = RotateString(ScrollText, 1);
}

// Runs the value down through the decades the display can show and back up.
void TForm1::AnimateFloat()
{
    const int count = LED->DigitCount();
    const double value = std::pow(10.0, Exponent);
    if (value > std::pow(10.0, count - 1) - 1)
        Rising = false;
    // Tested second, so that it decides when both bounds are crossed.
    if (value < std::pow(10.0, 2 - count))
        Rising = true;
    LED->SetAsFloat(value);
    Exponent += Rising ? ExponentStep : -ExponentStep;
    ShowDirection(Rising ? 0 : 1);
}

void TForm1::AnimateFixed()
{
    AdvanceAngle();
    LED->SetAsFixed(std::sin(Angle) * Amplitude);
    ShowSineDirection();
}

void TForm1::AnimateSegments()
{
    const auto setSegment = SegmentSetters[SegmentIndex];
    for (int i = 0; i < LED->Digits()->Count(); ++i) {
        TQuorvelDigit *digit = LED->Digits()->Items(i);
        digit->SetBlank(true);
        (digit->*setSegment)(true);
    }
    ++SegmentIndex;
    if (SegmentIndex >= int(SegmentSetters.size()))
        SegmentIndex = 0;
}

void TForm1::AnimateClock()
{
    const int count = LED->DigitCount();
    for (int index : { count - 3, count - 5 }) {
        if (TQuorvelDigit *digit = DigitAt(index))
            digit->SetColon(!digit->Colon());
    }

    const QTime now = Clock();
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

std::optional<TColor> TForm1::RunColorDialog(TColor current)
{
    ColorDialog->setCurrentColor(ColorToQColor(current));
    if (ColorDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return QColorToColor(ColorDialog->selectedColor());
}
