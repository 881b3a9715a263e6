// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "MainWindow.h"

#include "ControlPage.h"
#include "DemoPage.h"
#include "DigitPage.h"
#include "IndicatorEditor.h"
#include "LEDPage.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QUrl>

#include <initializer_list>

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

constexpr QRect DisplayPlace(40, 20, 600, 120);
constexpr int DisplaySpacing = 4;
constexpr int DisplaySegWidth = 6;
constexpr int DisplayDigitCount = 10;
constexpr int DisplayLeftMargin = 5;
constexpr int DisplayTopMargin = 20;
constexpr int DisplayRightMargin = 40;
constexpr int DisplayBottomMargin = 5;

// A slot in the top strip for each of the demo page's modes.
constexpr int TopStripSlots = 7;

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
    setWindowTitle(QLatin1String(WindowCaption));
    setFont(WindowFont(WindowFontPixels));
    move(WindowPosition);
    resize(WindowSize);
    setMinimumSize(WindowSize);
    setMouseTracking(true);

    LED = new TQuorvel(this);
    LED->setObjectName(QStringLiteral("LED"));
    CreateDisplay();
    CreatePanel();
    CreatePages();
    AlignBottomControls();
    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    // Made before the pages, which take it, and raised over them.
    LED->raise();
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
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *demoPage = new TDemoPage(LED, PageControl1);
    auto *controlPage = new TControlPage(LED, PageControl1);
    auto *ledPage = new TLEDPage(LED, PageControl1);
    auto *digitPage = new TDigitPage(LED, PageControl1);
    digitPage->ReloadOn(demoPage, &TDemoPage::DigitsRewritten);
    // Made after the demo page added its indicators, so that it starts with
    // the first of them loaded.
    auto *indicatorEditor = new TIndicatorEditor(LED, PageControl1);
    for (TPropertyPage *page : std::initializer_list<TPropertyPage *> { controlPage, ledPage, digitPage })
        page->SetColorChooser([this](TColor current) { return ColorChooser(current); });

    struct TTab
    {
        QWidget *Page;
        const char *Name;
        const char *Caption;
    };
    const TTab tabs[] = {
        { demoPage, "TabSheet5", "Demo" },
        { controlPage, "TabSheet1", "Control Properties" },
        { ledPage, "TabSheet2", "LED properties" },
        { digitPage, "TabSheet4", "Digit Properties" },
        { indicatorEditor, "TabSheet3", "Indicators" },
    };
    for (const TTab &tab : tabs) {
        tab.Page->setObjectName(QLatin1String(tab.Name));
        PageControl1->addTab(tab.Page, QLatin1String(tab.Caption));
    }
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

std::optional<TColor> TForm1::RunColorDialog(TColor current)
{
    ColorDialog->setCurrentColor(ColorToQColor(current));
    if (ColorDialog->exec() != QDialog::Accepted)
        return std::nullopt;
    return QColorToColor(ColorDialog->selectedColor());
}
