#include "MendritFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "Global.h"
#include "MainFrameParts.h"
#include "Mendrit.h"
#include "MendritEdits.h"
#include "MendritPlateFrame.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"

namespace mendrit {

TMendritFrame::TMendritFrame(QWidget* Parent) : ui::TConnectionFrame(Parent)
{
    setObjectName("MendritFrame");
    auto* Grid = qobject_cast<QGridLayout*>(layout());

    auto* Pages = new QWidget(this);
    auto* PagesLayout = new QVBoxLayout(Pages);
    PagesLayout->setContentsMargins(0, 0, 0, 0);
    MainTabControl = new QTabBar(Pages);
    WebPlateFrame = new TMendritPlateFrame(Pages);
    WebPlateFrame->setObjectName("WebPlateFrame");
    FlangeUpPlateFrame = new TMendritPlateFrame(Pages);
    FlangeUpPlateFrame->setObjectName("FlangeUpPlateFrame");
    FlangeDownPlateFrame = new TMendritPlateFrame(Pages);
    FlangeDownPlateFrame->setObjectName("FlangeDownPlateFrame");
    FlangeUpPlateFrame->hide();
    FlangeDownPlateFrame->hide();
    PagesLayout->addWidget(MainTabControl);
    for (QWidget* W : {WebPlateFrame, FlangeUpPlateFrame, FlangeDownPlateFrame})
        PagesLayout->addWidget(W);
    for (const char* Text : {"Przykładka środnika", "Nakładka górna", "Nakładka dolna"})
        MainTabControl->addTab(QString::fromUtf8(Text));

    auto* Right = new QWidget(this);
    auto* Side = new QGridLayout(Right);
    BeamLeftLabel = new QLabel(QStringLiteral("Belka lewa"), Right);
    BeamLeftBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE270 St3SX"), Right);
    BeamLeftBitBtn->HintSource = [this] { return BeamHint(0); };
    NumberBeamLeftStaticText = new QLabel(Right);
    NumberBeamLeftStaticText->hide();
    BeamRightLabel = new QLabel(QStringLiteral("Belka prawa"), Right);
    BeamRightBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE270 St3SX"), Right);
    BeamRightBitBtn->HintSource = [this] { return BeamHint(1); };
    NumberBeamRightStaticText = new QLabel(Right);
    NumberBeamRightStaticText->hide();
    // The node and the bar numbers of a force import; hidden until one ran.
    NodeLabel = new QLabel(QString::fromUtf8("Węzeł"), Right);
    NodeLabel->hide();
    NodeNumberStaticText = new QLabel(Right);
    NodeNumberStaticText->setObjectName("NodeNumberStaticText");
    NodeNumberStaticText->hide();
    MainImage = new QLabel(Right);
    SpaceLabel = new QLabel(QString::fromUtf8("Odstęp  s ="), Right);
    SpaceNumEdit = MakePositiveEdit(Right, "s");
    SpaceNumEdit->setText("10");
    LevelLabel = new QLabel(QStringLiteral("Poziom  l ="), Right);
    LevelNumEdit = MakeRealEdit(Right, "l");
    LevelNumEdit->setText("0");
    // The level is stored and carried over; nothing reads it, so it is not offered.
    LevelLabel->hide();
    LevelNumEdit->hide();
    PlatesFlangesCheckBox = new QCheckBox(QString::fromUtf8("Nakładki"), Right);
    PlatesFlangesCheckBox->setChecked(true);
    Side->addWidget(BeamLeftLabel, 0, 0);
    Side->addWidget(BeamLeftBitBtn, 0, 1);
    Side->addWidget(NumberBeamLeftStaticText, 0, 2);
    Side->addWidget(BeamRightLabel, 1, 0);
    Side->addWidget(BeamRightBitBtn, 1, 1);
    Side->addWidget(NumberBeamRightStaticText, 1, 2);
    Side->addWidget(MainImage, 2, 0, 1, 3);
    Side->addWidget(SpaceLabel, 3, 0);
    Side->addWidget(SpaceNumEdit, 3, 1);
    Side->addWidget(LevelLabel, 4, 0);
    Side->addWidget(LevelNumEdit, 4, 1);
    Side->addWidget(PlatesFlangesCheckBox, 5, 0, 1, 3);
    Side->addWidget(NodeLabel, 6, 0);
    Side->addWidget(NodeNumberStaticText, 6, 1);
    Side->setRowStretch(7, 1);
    Grid->addWidget(Pages, 1, 0, 1, 4);
    Grid->addWidget(Right, 1, 4);

    SpaceNumEdit->OnExit = [this] { SpaceNumEditExit(); };
    LevelNumEdit->OnExit = [this] { LevelNumEditExit(); };
    connect(PlatesFlangesCheckBox, &QCheckBox::toggled, this,
            [this](bool On) { ui::Guarded(this, [this, On] { SetFlangePlates(On); }); });
    connect(MainTabControl, &QTabBar::currentChanged, this,
            [this] { ui::Guarded(this, [this] { MainTabControlChange(); }); });
    connect(BeamLeftBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { BeamBitBtnClick(0); }); });
    connect(BeamRightBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { BeamBitBtnClick(1); }); });
}

void TMendritFrame::ShowImportedBars(int LeftBar, int RightBar, int Node)
{
    NumberBeamLeftStaticText->setText(QString::number(LeftBar));
    NumberBeamRightStaticText->setText(QString::number(RightBar));
    NodeNumberStaticText->setText(QString::number(Node));
    for (QLabel* Label : {NumberBeamLeftStaticText, NumberBeamRightStaticText, NodeLabel, NodeNumberStaticText})
        Label->show();
}

TMendritPlateFrame* TMendritFrame::Page(int Index) const
{
    switch (Index)
    {
    case 1:
        return FlangeUpPlateFrame;
    case 2:
        return FlangeDownPlateFrame;
    default:
        return WebPlateFrame;
    }
}

void TMendritFrame::SetConnection(TConnection* AConnection)
{
    SetSplice(dynamic_cast<TMendrit*>(AConnection));
}

void TMendritFrame::SetSplice(TMendrit* ASplice)
{
    Splice = ASplice;
    ui::TConnectionFrame::SetConnection(ASplice);
    if (!Splice)
        return;
    WebPlateFrame->BindPlate(Splice, TCoverPlate::Web);
    FlangeUpPlateFrame->BindPlate(Splice, TCoverPlate::Upper);
    FlangeDownPlateFrame->BindPlate(Splice, TCoverPlate::Lower);
    MainImage->setPixmap(ui::LoadBitmap(BitmapLib.get(), 365));
}

void TMendritFrame::ShowConnection()
{
    if (!Splice)
        return;
    ui::TConnectionFrame::ShowConnection();
    ShowCaptions();
    SpaceNumEdit->SetValue(Splice->Gap);
    LevelNumEdit->SetValue(Splice->Level);
    {
        const QSignalBlocker Block(PlatesFlangesCheckBox);
        PlatesFlangesCheckBox->setChecked(Splice->FlangePlates);
    }
    // The pages follow the project, whatever the box showed before.
    SetFlangePlates(Splice->FlangePlates);
}

void TMendritFrame::ShowCaptions()
{
    BeamLeftBitBtn->setText(ui::SectionCaption(this, *Splice->Beams[0]));
    BeamRightBitBtn->setText(ui::SectionCaption(this, *Splice->Beams[1]));
}

void TMendritFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    ui::TConnectionFrame::ApplyLanguage(NewLanguage);
    BeamLeftLabel->setText(ui::LoadDialogString(68));
    BeamRightLabel->setText(ui::LoadDialogString(69));
    SpaceLabel->setText(QStringLiteral("%1 s = ").arg(ui::LoadDialogString(70)));
    LevelLabel->setText(QStringLiteral("%1 l = ").arg(ui::LoadDialogString(71)));
    PlatesFlangesCheckBox->setText(ui::LoadDialogString(73));
    NodeLabel->setText(ui::LoadDialogString(10312));
    CaptionPages();
}

void TMendritFrame::CaptionPages()
{
    static const uint16_t Ids[3] = {72, 74, 75};
    for (int I = 0; I < MainTabControl->count(); ++I)
        MainTabControl->setTabText(I, ui::LoadDialogString(Ids[I]));
}

void TMendritFrame::SetFlangePlates(bool Value)
{
    if (!Splice)
        return;
    Splice->FlangePlates = Value;
    const QSignalBlocker Block(MainTabControl);
    const int Wanted = Value ? 3 : 1;
    while (MainTabControl->count() > Wanted)
        MainTabControl->removeTab(MainTabControl->count() - 1);
    while (MainTabControl->count() < Wanted)
        MainTabControl->addTab(QString());
    CaptionPages();
    if (!Value)
        MainTabControl->setCurrentIndex(0);
    MainTabControlChange();
}

void TMendritFrame::MainTabControlChange()
{
    const int Index = std::max(0, MainTabControl->currentIndex());
    for (int I = 0; I < 3; ++I)
        Page(I)->setVisible(I == Index);
    const int Context = 801 + Index;
    if (Context != FHelpContext)
    {
        FHelpContext = Context;
        emit HelpContextChanged(Context);
    }
}

void TMendritFrame::SpaceNumEditExit()
{
    const double Value = SpaceNumEdit->GetValue();
    if (Splice)
        Splice->Gap = Value;
}

void TMendritFrame::LevelNumEditExit()
{
    const double Value = LevelNumEdit->GetValue();
    if (Splice)
        Splice->Level = Value;
}

void TMendritFrame::BeamBitBtnClick(int Member)
{
    if (!Splice)
        return;
    ui::TProfilesExist Exist;
    Exist.IProfiles = true;
    Exist.CProfiles = true;
    const auto Form = ui::EditMemberSection(this, *Splice->Beams[Member], Exist, SkinStyle);
    if (!Form)
        return;
    ApplySection(Member, ui::TEditedSection::FromForm(*Form));
}

void TMendritFrame::ApplySection(int Member, const ui::TEditedSection& Section)
{
    if (!Splice)
        return;
    Section.CheckFinite();
    TProfile& Beam = *Splice->Beams[Member];
    Section.CopyTo(Beam);
    (Member == 0 ? BeamLeftBitBtn : BeamRightBitBtn)->setText(ui::SectionCaption(this, Beam));
    if (Member == 0)
    {
        for (TMendritPlateFrame* P : {WebPlateFrame, FlangeUpPlateFrame, FlangeDownPlateFrame})
            P->Recentre();
        const bool Channel = Beam.Family == sfChannel;
        FlangeUpPlateFrame->ShowOffsetControls(Channel);
        FlangeDownPlateFrame->ShowOffsetControls(Channel);
    }
    FlangeUpPlateFrame->UpdateSidePictures(Member);
    FlangeDownPlateFrame->UpdateSidePictures(Member);
}

QString TMendritFrame::BeamHint(int Member) const
{
    return Splice ? ui::SectionHint(*Splice->Beams[Member]) : QString();
}

} // namespace mendrit
