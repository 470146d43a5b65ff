#include "TubeFrame.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "BarsFrame.h"
#include "ChordFrame.h"
#include "DialogStrings.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "Services.h"
#include "Tube.h"
#include "TubeFrameParts.h"

namespace vozu {

namespace {

constexpr uint16_t LeadCaptions[6] = {213, 214, 214, 214, 96, 96};
const char* const LeadSymbols[6] = {"e{0}", "g", "g{1}", "g{2}", "\u03b8{1}", "\u03b8{2}"};

} // namespace

bool OffersLeadParameter(uint8_t JointType, uint8_t Lead)
{
    switch (JointType) {
    case jtK: return Lead == lpEccentricity || Lead == lpGap || Lead == lpAngle1 || Lead == lpAngle2;
    case jtN: return Lead == lpEccentricity || Lead == lpGap2 || Lead == lpAngle2;
    default: return true;
    }
}

TTubeFrame::TTubeFrame(QWidget* Parent) : TConnectionFrame(Parent)
{
    // The tube joint has one category: the base's list is not offered.
    CategoryLabel->hide();
    CategoryComboBox->hide();

    TypeComboBox = new TPictureComboBox(5, [](int Row) { return uint16_t(867 - Row); }, QSize(120, 84), this);
    TypeComboBox->setObjectName("TypeComboBox");

    LeadParametersGroupBox = new QGroupBox(QString::fromUtf8("Parametr wiodący"), this);
    auto* LeadGrid = new QGridLayout(LeadParametersGroupBox);
    for (int I = 0; I < 6; ++I) {
        LeadRadioButton[I] = new QRadioButton(LeadParametersGroupBox);
        LeadIndexLabel[I] = new ui::TIndexLabel(LeadParametersGroupBox);
        LeadIndexLabel[I]->SetCaption(QString::fromUtf8(LeadSymbols[I]));
        LeadIndexLabel[I]->SetTransparent(true);
        LeadGrid->addWidget(LeadRadioButton[I], I % 3, (I / 3) * 2);
        LeadGrid->addWidget(LeadIndexLabel[I], I % 3, (I / 3) * 2 + 1, Qt::AlignVCenter);
        connect(LeadRadioButton[I], &QRadioButton::toggled, this, [this, I](bool On) {
            if (On && !Showing && Joint)
                ui::Guarded(this, [this, I] { LeadRadioButtonClick(uint8_t(I)); });
        });
    }
    LeadRadioButton[0]->setChecked(true);

    auto* e0Box = new QWidget(this);
    e0EccenctricityLabel = new QLabel(QString::fromUtf8("Mimośród"), e0Box);
    e0ValueIndexLabel = new ui::TIndexLabel(e0Box);
    e0ValueIndexLabel->SetCaption("e{0} =");
    e0ValueIndexLabel->SetTransparent(true);
    e0NumEdit = new ui::TNumEdit(e0Box);
    e0NumEdit->NumType = ui::ntReal;
    e0NumEdit->setText("0");
    e0NumEdit->setFixedWidth(120);
    e0NumEdit->OnExit = [this] { e0NumEditExit(); };
    e0Image = new QLabel(e0Box);
    auto* e0Grid = new QGridLayout(e0Box);
    e0Grid->addWidget(e0EccenctricityLabel, 0, 0, 1, 2);
    e0Grid->addWidget(e0ValueIndexLabel, 1, 0, Qt::AlignVCenter);
    e0Grid->addWidget(e0NumEdit, 1, 1);
    e0Grid->addWidget(e0Image, 0, 2, 3, 1);
    e0Grid->setRowStretch(2, 1);

    Pages = new QStackedWidget(this);
    ChordFrame = new TChordFrame(Pages);
    BarsFrame = new TBarsFrame(Pages);
    ChordFrame->Owner = this;
    BarsFrame->Owner = this;
    Pages->addWidget(ChordFrame);
    Pages->addWidget(BarsFrame);
    MainTabControl = new QTabBar(this);
    MainTabControl->setShape(QTabBar::RoundedSouth);
    MainTabControl->addTab(QString::fromUtf8("Pas i słupek"));
    MainTabControl->addTab(QString::fromUtf8("Krzyżulce"));
    MainTabControl->setObjectName("MainTabControl");
    connect(MainTabControl, &QTabBar::currentChanged, this, [this](int Tab) { MainTabControlChange(Tab); });

    auto* Top = new QHBoxLayout;
    Top->addWidget(TypeComboBox, 0, Qt::AlignTop);
    Top->addWidget(LeadParametersGroupBox, 0, Qt::AlignTop);
    Top->addWidget(e0Box, 0, Qt::AlignTop);
    Top->addStretch(1);
    auto* Body = new QVBoxLayout;
    Body->setContentsMargins(0, 0, 0, 0);
    Body->addLayout(Top);
    Body->addWidget(Pages, 1);
    Body->addWidget(MainTabControl, 0, Qt::AlignLeft);
    if (auto* Grid = qobject_cast<QGridLayout*>(layout())) {
        Grid->setContentsMargins(2, 2, 2, 2);
        Grid->addLayout(Body, 1, 0, 1, 5);
    }

    connect(TypeComboBox, &QComboBox::activated, this, [this] {
        if (Joint)
            ui::Guarded(this, [this] { TypeComboBoxChange(); });
    });
}

void TTubeFrame::SetConnection(TConnection* AConnection)
{
    TConnectionFrame::SetConnection(AConnection);
    Joint = dynamic_cast<TTube*>(AConnection);
    ChordFrame->SetConnection(Joint);
    BarsFrame->SetConnection(Joint);
    if (!Joint)
        return;
    ShownType = Joint->JointType;
    ShownLead = Joint->LeadParameter;
    ShowPicture(e0Image, 910, e0ImageId);
    BarsFrame->gNumEdit->SetValue(Joint->Gap);
}

void TTubeFrame::ShowConnection()
{
    if (!Joint)
        return;
    TConnectionFrame::ShowConnection();
    TypeComboBox->Show(Joint->JointType);
    // A programmatic index runs no handler: run it by hand.
    ui::Guarded(this, [this] { SetJointType(Joint->JointType); });
    e0NumEdit->SetValue(Joint->Eccentricity);
    SetLeading(e0NumEdit, Joint->LeadParameter == lpEccentricity);
    Showing = true;
    if (Joint->LeadParameter <= MaxLeadParameter)
        LeadRadioButton[Joint->LeadParameter]->setChecked(true);
    Showing = false;
    ShownLead = Joint->LeadParameter;
    EnableLeadingEdits();
}

void TTubeFrame::ApplyLanguage(int NewLanguage)
{
    TConnectionFrame::ApplyLanguage(NewLanguage);
    ChordFrame->ApplyLanguage(NewLanguage);
    BarsFrame->ApplyLanguage(NewLanguage);
    LeadParametersGroupBox->setTitle(ui::LoadDialogString(218));
    for (int I = 0; I < 6; ++I)
        LeadRadioButton[I]->setText(ui::LoadDialogString(LeadCaptions[I]));
    e0EccenctricityLabel->setText(ui::LoadDialogString(213));
    MainTabControl->setTabText(0, ui::LoadDialogString(210));
    MainTabControl->setTabText(1, ui::LoadDialogString(212));
}

int TTubeFrame::HelpContext() const
{
    return MainTabControl->isVisibleTo(this) && MainTabControl->currentIndex() == 1 ? 872 : 871;
}

void TTubeFrame::TypeComboBoxChange()
{
    SetJointType(uint8_t(TypeComboBox->currentIndex()));
}

void TTubeFrame::Derive()
{
    GuardedGeometry(this, [this] { Joint->DeriveGeometry(); });
}

void TTubeFrame::SetJointType(uint8_t Type)
{
    if (Type > MaxJointType)
        return;
    ShownType = Type;
    Joint->JointType = Type;
    // A leading parameter the type does not offer would leave every shown edit disabled.
    if (!OffersLeadParameter(Type, Joint->LeadParameter))
        LeadRadioButton[lpEccentricity]->setChecked(true);
    Derive();
    ChordFrame->SetJointType(Type);
    BarsFrame->SetJointType(Type);
    const bool Braces = Type != jtT && Type != jtSingle;
    MainTabControl->setVisible(Braces);
    if (!Braces)
        MainTabControl->setCurrentIndex(0);
    Pages->setCurrentWidget(MainTabControl->currentIndex() == 1 ? static_cast<QWidget*>(BarsFrame) : ChordFrame);
    if (Type == jtK)
        ShowPicture(e0Image, 910, e0ImageId);
    else if (Type == jtN)
        ShowPicture(e0Image, 911, e0ImageId);
    else if (Type == jtKWithPost)
        ShowPicture(e0Image, 909, e0ImageId);
    ShowLeadControls(Type);
    ShowGeometry();
}

void TTubeFrame::ShowLeadControls(uint8_t Type)
{
    const bool K = Type == jtK, N = Type == jtN, Five = Type == jtKWithPost;
    const bool Group = K || N || Five;
    LeadParametersGroupBox->setVisible(Group);
    for (QWidget* W : {static_cast<QWidget*>(e0EccenctricityLabel), static_cast<QWidget*>(e0ValueIndexLabel),
                       static_cast<QWidget*>(e0NumEdit), static_cast<QWidget*>(e0Image)})
        W->setVisible(Group);
    const bool Shown[6] = {Group, K, Five, N || Five, K || Five, Group || Type == jtX};
    for (int I = 0; I < 6; ++I) {
        LeadRadioButton[I]->setVisible(Shown[I]);
        LeadIndexLabel[I]->setVisible(Shown[I]);
    }
}

void TTubeFrame::LeadRadioButtonClick(uint8_t Value)
{
    if (Value == ShownLead)
        return;
    ShownLead = Value;
    Joint->SetLeadParameter(Value);
    EnableLeadingEdits();
}

void TTubeFrame::EnableLeadingEdits()
{
    const uint8_t Lead = Joint ? Joint->LeadParameter : lpEccentricity;
    SetLeading(e0NumEdit, Lead == lpEccentricity);
    BarsFrame->EnableLeadingEdits();
}

void TTubeFrame::e0NumEditExit()
{
    if (!Joint)
        return;
    if (Joint->LeadParameter != lpEccentricity) {
        // Derived, not typed: the field shows the joint's value again.
        e0NumEdit->SetValue(Joint->Eccentricity);
        return;
    }
    TakeGeometryValue(*e0NumEdit, *Joint, &TTube::SetEccentricity);
    ShowGeometry();
}

void TTubeFrame::ShowGeometry()
{
    if (!Joint)
        return;
    // Every node value as the joint holds it, so no field shows a stale one.
    if (!e0NumEdit->hasFocus())
        e0NumEdit->SetValue(Joint->Eccentricity);
    BarsFrame->ShowGeometry();
    BarsFrame->ApplyOverlapRule();
    RequestRedraw();
}

void TTubeFrame::MainTabControlChange(int Tab)
{
    Pages->setCurrentIndex(Tab == 1 ? 1 : 0);
}

} // namespace vozu
