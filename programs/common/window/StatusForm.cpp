#include "StatusForm.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "ASLink.h"
#include "BuildSettings.h"
#include "DialogStrings.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "Services.h"

namespace ui {

namespace {

// The quantity of a dimensionless ratio in the units of measure.
constexpr uint8_t RatioQuantity = 5;
// "Nothing was checked": a calculation that recorded no ratio.
constexpr uint16_t NothingCheckedText = 9389;

void Glyph(QPushButton& Button, uint16_t Id)
{
    const QPixmap Picture = LoadBitmap(BitmapLib.get(), Id);
    if (!Picture.isNull())
    {
        Button.setIcon(Picture);
        Button.setIconSize(Picture.size().boundedTo(QSize(23, 23)));
    }
}

void TextFrom(QLabel& Label, uint16_t Id)
{
    if (const QString Text = LoadDialogString(Id); !Text.isEmpty())
        Label.setText(Text);
}

void TextFrom(QPushButton& Button, uint16_t Id)
{
    if (const QString Text = LoadDialogString(Id); !Text.isEmpty())
        Button.setText(Text);
}

} // namespace

TStatusForm::TStatusForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    QFont Font = QApplication::font();
    Font.setPointSize(8);
    setFont(Font);
    setWindowTitle(ApplicationCaption());
    setFixedSize(347, 118);

    StatusImage = new QLabel(this);
    StatusImage->setObjectName("StatusImage");
    StatusImage->setGeometry(10, 10, 48, 48);
    StatusImage->setAlignment(Qt::AlignCenter);
    StatusImage->setPixmap(LoadBitmap(BitmapLib.get(), 644));

    WrongConnectionLabel = new QLabel(QString::fromUtf8("Połączenie niepoprawne"), this);
    WrongConnectionLabel->setObjectName("WrongConnectionLabel");
    WrongConnectionLabel->setGeometry(70, 12, 270, 18);
    QFont Bold = WrongConnectionLabel->font();
    Bold.setBold(true);
    WrongConnectionLabel->setFont(Bold);
    WrongConnectionLabel->setStyleSheet("color: #FF0000;");

    RatioLabel = new QLabel(this);
    RatioLabel->setObjectName("RatioLabel");
    RatioLabel->setGeometry(70, 36, 270, 18);

    ASLink1 = new TASLink(this);
    ASLink1->setObjectName("ASLink1");
    ASLink1->SetURLType(utHttp);
    ASLink1->SetShadowSize(0);
    ASLink1->SetTransparent(true);
    ASLink1->SetFontColor(Qt::blue);
    QFont LinkFont = ASLink1->font();
    LinkFont.setUnderline(true);
    ASLink1->setFont(LinkFont);
    ShowMakerLink(*ASLink1, MakerWebAddress());
    ASLink1->move(10, 66);

    NoteBitBtn = new QPushButton("Notka", this);
    NoteBitBtn->setObjectName("NoteBitBtn");
    NoteBitBtn->setGeometry(118, 82, 92, 29);
    Glyph(*NoteBitBtn, 787);
    CloseBitBtn = new QPushButton("Zamknij", this);
    CloseBitBtn->setObjectName("CloseBitBtn");
    CloseBitBtn->setGeometry(214, 82, 92, 29);
    HelpBitBtn = new QPushButton(this);
    HelpBitBtn->setObjectName("HelpBitBtn");
    AddHelpKey(*this, *HelpBitBtn);
    HelpBitBtn->setGeometry(310, 82, 29, 29);
    Glyph(*HelpBitBtn, 646);
    if (HelpBitBtn->icon().isNull())
        HelpBitBtn->setText("?");

    // Esc rejects the dialog, which is what the close button does.
    connect(CloseBitBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(NoteBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { NoteBitBtnClick(); }); });
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { HelpBitBtnClick(); }); });
}

QString TStatusForm::RatioText(double MaxRatio, bool CheckedNothing)
{
    if (CheckedNothing)
        return LoadDialogString(NothingCheckedText);
    const QString Value = std::isfinite(MaxRatio) ? QString::fromStdString(FormatInUnits(RatioQuantity, MaxRatio))
                                                  : LoadDialogString(9201);
    return QString("%1 = %2").arg(LoadDialogString(127), Value);
}

void TStatusForm::SetStatus(std::function<void()> WriteReport, double MaxRatio, bool CheckedNothing)
{
    FWriteReport = std::move(WriteReport);
    RatioLabel->setText(RatioText(MaxRatio, CheckedNothing));
    // The sentence may take two lines; the link below starts at 66.
    RatioLabel->setWordWrap(CheckedNothing);
    RatioLabel->setFixedHeight(CheckedNothing ? 28 : 18);
    TextFrom(*WrongConnectionLabel, 128);
    TextFrom(*NoteBitBtn, 82);
    TextFrom(*CloseBitBtn, 129);
    Glyph(*HelpBitBtn, 646);
}

void TStatusForm::SetIncomplete(std::function<void()> WriteReport, const QString& Reason)
{
    SetStatus(std::move(WriteReport), std::numeric_limits<double>::quiet_NaN());
    TextFrom(*WrongConnectionLabel, 9410);
    const QString Pattern = LoadDialogString(9411);
    RatioLabel->setText(Pattern.isEmpty() ? Reason : QString(Pattern).replace("%s", Reason));
    RatioLabel->setToolTip(Reason);
    StatusImage->clear();
    // A reason naming several parts runs over more lines: the label wraps and the dialog grows
    // below it, so that the whole reason shows.
    RatioLabel->setWordWrap(true);
    RatioLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int Needed = RatioLabel->heightForWidth(RatioLabel->width());
    const int Room = NoteBitBtn->y() - 6 - RatioLabel->y();
    RatioLabel->setFixedHeight(std::max(Needed, RatioLabel->height()));
    if (const int Extra = Needed - Room; Extra > 0) {
        for (QWidget* Below : {static_cast<QWidget*>(ASLink1), static_cast<QWidget*>(NoteBitBtn),
                               static_cast<QWidget*>(CloseBitBtn), static_cast<QWidget*>(HelpBitBtn)})
            Below->move(Below->x(), Below->y() + Extra);
        setFixedSize(width(), height() + Extra);
    }
}

void TStatusForm::NoteBitBtnClick()
{
    if (FWriteReport)
        FWriteReport();
}

void TStatusForm::HelpBitBtnClick()
{
    ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, HelpContext);
}

} // namespace ui
