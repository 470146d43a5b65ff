#include "AboutForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ASLink.h"
#include "BuildSettings.h"
#include "DialogStrings.h"
#include "Global.h"

namespace ui {

namespace {

void StyleLink(TASLink& Link, TURLType Type)
{
    Link.SetURLType(Type);
    Link.SetTransparent(true);
    Link.SetFontColor(Qt::blue);
    QFont Font = Link.font();
    Font.setUnderline(true);
    Link.setFont(Font);
}

} // namespace

TAboutForm::TAboutForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    QFont Font = QApplication::font();
    Font.setPointSize(8);
    setFont(Font);
    setWindowTitle("O programie...");
    setFixedSize(434, 314);

    TittleGroupBox = new QGroupBox(this);
    TittleGroupBox->setObjectName("TittleGroupBox");
    TittleGroupBox->setGeometry(8, 4, 418, 262);

    AboutImage = new QLabel(TittleGroupBox);
    AboutImage->setObjectName("AboutImage");
    AboutImage->move(12, 18);

    TittleLabel = new QLabel(TittleGroupBox);
    TittleLabel->setObjectName("TittleLabel");
    TittleLabel->setGeometry(196, 22, 210, 72);
    TittleLabel->setWordWrap(true);
    TittleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont TitleFont = TittleLabel->font();
    TitleFont.setBold(true);
    TitleFont.setPointSize(10);
    TittleLabel->setFont(TitleFont);

    VersionLabel = new QLabel("Wersja: ?.?.?.?", TittleGroupBox);
    VersionLabel->setObjectName("VersionLabel");
    VersionLabel->setGeometry(196, 104, 210, 17);

    wwwLink = new TASLink(TittleGroupBox);
    wwwLink->setObjectName("wwwLink");
    StyleLink(*wwwLink, utHttp);
    wwwLink->move(196, 200);
    ShowMakerLink(*wwwLink, MakerWebAddress());

    emailLabel = new TASLink(TittleGroupBox);
    emailLabel->setObjectName("emailLabel");
    StyleLink(*emailLabel, utMailto);
    emailLabel->move(196, 222);
    ShowMakerLink(*emailLabel, MakerMailAddress());

    OKBitBtn = new QPushButton("OK", this);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setDefault(true);
    OKBitBtn->setGeometry(176, 276, 82, 27);
    connect(OKBitBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::SetProgramInfo(uint16_t TitleId, uint16_t PictureId, const QString& Version)
{
    // A missing picture leaves the box without one (LoadBitmap warns): the box still opens.
    AboutImage->setPixmap(LoadBitmap(BitmapLib.get(), PictureId));
    AboutImage->adjustSize();
    setWindowTitle(LoadDialogString(36));
    TittleLabel->setText(LoadDialogString(TitleId));
    VersionLabel->setText(QString("%1: %2").arg(LoadDialogString(165), Version));
}

} // namespace ui
