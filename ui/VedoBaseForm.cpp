#include "VedoBaseForm.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ASLink.h"
#include "BuildSettings.h"
#include "DialogStrings.h"
#include "EditColor.h"
#include "Global.h"
#include "HtmlHelp.h"
#include "NumEdit.h"
#include "Services.h"
#include "VedoFrame.h"

namespace ui {

TVedoBaseForm::TVedoBaseForm(QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    QFont Font = QApplication::font();
    Font.setPointSize(8);
    setFont(Font);

    ClientPanel = new QWidget(this);
    ClientPanel->setObjectName("ClientPanel");

    BottomPanel = new QFrame(this);
    BottomPanel->setObjectName("BottomPanel");
    BottomPanel->setFrameShape(QFrame::NoFrame);
    BottomPanel->setFixedHeight(37);

    wwwLink = new TASLink(BottomPanel);
    wwwLink->setObjectName("wwwLink");
    wwwLink->SetURLType(utHttp);
    wwwLink->SetShadowSize(0);
    wwwLink->SetTransparent(true);
    wwwLink->SetFontColor(Qt::blue);
    QFont LinkFont = wwwLink->font();
    LinkFont.setUnderline(true);
    wwwLink->setFont(LinkFont);
    ShowMakerLink(*wwwLink, MakerWebAddress());

    OKBitBtn = new QPushButton("OK", BottomPanel);
    OKBitBtn->setObjectName("OKBitBtn");
    OKBitBtn->setDefault(true);
    CancelBitBtn = new QPushButton("Anuluj", BottomPanel);
    CancelBitBtn->setObjectName("CancelBitBtn");
    HelpBitBtn = new QPushButton(BottomPanel);
    HelpBitBtn->setObjectName("HelpBitBtn");
    AddHelpKey(*this, *HelpBitBtn);
    HelpBitBtn->setFixedSize(29, 29);
    const QPixmap Glyph = LoadBitmap(BitmapLib.get(), 646);
    if (!Glyph.isNull())
    {
        HelpBitBtn->setIcon(Glyph);
        HelpBitBtn->setIconSize(Glyph.size().boundedTo(QSize(23, 23)));
    }
    else
        HelpBitBtn->setText("?");

    auto* Bottom = new QHBoxLayout(BottomPanel);
    Bottom->setContentsMargins(8, 4, 8, 4);
    Bottom->addWidget(wwwLink, 0, Qt::AlignVCenter);
    Bottom->addStretch(1);
    Bottom->addWidget(OKBitBtn);
    Bottom->addWidget(CancelBitBtn);
    Bottom->addWidget(HelpBitBtn);

    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->setSpacing(0);
    Main->addWidget(ClientPanel, 1);
    Main->addWidget(BottomPanel);
    // A single, fixed border: the dialog takes the size of its contents.
    Main->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKBitBtn, &QPushButton::clicked, this, &TVedoBaseForm::accept);
    connect(CancelBitBtn, &QPushButton::clicked, this, &TVedoBaseForm::reject);
    connect(HelpBitBtn, &QPushButton::clicked, this, [this] { Guarded(this, [this] { HelpBitBtnClick(); }); });
}

void TVedoBaseForm::ApplyLanguage(int /*Language*/)
{
    CancelBitBtn->setText(LoadDialogString(103));
}

void TVedoBaseForm::SetSkinStyle(int Style)
{
    SkinStyle = Style;
    PassSkinStyle(*this, Style);
}

void TVedoBaseForm::HelpBitBtnClick()
{
    if (HelpContextId != 0)
        ShowHtmlHelp(this, HelpFile, HH_HELP_CONTEXT, HelpContextId);
}

void TVedoBaseForm::accept()
{
    QWidget* Focused = QApplication::focusWidget();
    if (Focused && isAncestorOf(Focused))
    {
        if (auto* Number = qobject_cast<TNumEdit*>(Focused))
        {
            if (!Number->Commit())
                return;
        }
        else if (auto* Text = qobject_cast<TEditColor*>(Focused))
        {
            if (!Text->Commit())
                return;
        }
    }
    // A field whose exit failed when the OK button took the focus keeps the dialog open.
    for (TNumEdit* Number : findChildren<TNumEdit*>())
    {
        if (Number->ExitFailed())
        {
            Number->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QDialog::accept();
}

} // namespace ui
