#include "FlangeElementFrames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <stdexcept>

#include "DialogStrings.h"
#include "Halvuno.h"
#include "HalvunoPictures.h"
#include "FrameControls.h"
#include "IndexLabel.h"
#include "MainFrameParts.h"
#include "MaterialUserFrame.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"

namespace halvuno {

namespace {

// A chamfer as deep as the element leaves its welds no length.
void CheckChamfer(double c, double h)
{
    if (!(c < h))
        throw std::invalid_argument(ui::LoadDialogStringUtf8(MsgChamfer));
}

} // namespace

// ---- TStiffenerFrame ----------------------------------------------------------------------------

TStiffenerFrame::TStiffenerFrame(QWidget* Parent) : TPlateFrame(Parent)
{
    auto* Grid = static_cast<QGridLayout*>(layout());
    cIndexLabel = MakeIndexLabel(this, "c{p} =");
    CutNumEdit = PositiveEdit(this, "c", 20);
    Grid->addWidget(cIndexLabel, 5, 0);
    Grid->addWidget(CutNumEdit, 5, 1);
    LengthNumEdit->SetValue(100);
    HeightNumEdit->SetValue(60);
    CutNumEdit->OnExit = [this] { CutNumEditExit(); };
    HeightNumEdit->OnExit = [this] { StiffenerHeightExit(); };
}

void TStiffenerFrame::SetStiffener(uint16_t APictureId, TPlate* AStiffener, const QString& Suffix)
{
    SetPlate(APictureId, AStiffener, Suffix, nullptr);
    cIndexLabel->SetCaption(QStringLiteral("c{%1} =").arg(Suffix));
}

void TStiffenerFrame::ShowStiffener()
{
    ShowPlate();
    if (auto* S = dynamic_cast<TStiffFlangeBeam*>(Plate))
        CutNumEdit->SetValue(S->c);
}

void TStiffenerFrame::CutNumEditExit()
{
    const double Value = CutNumEdit->GetValue();
    if (auto* S = dynamic_cast<TStiffFlangeBeam*>(Plate)) {
        CheckChamfer(Value, S->Height);
        S->SetCut(Value);
    }
}

void TStiffenerFrame::StiffenerHeightExit()
{
    const double Value = HeightNumEdit->GetValue();
    if (auto* S = dynamic_cast<TStiffFlangeBeam*>(Plate))
        CheckChamfer(S->c, Value);
    HeightNumEditExit();
}

// ---- TBracketFrame ------------------------------------------------------------------------------

TBracketFrame::TBracketFrame(QWidget* Parent) : TPlateFrame(Parent)
{
    auto* Grid = static_cast<QGridLayout*>(layout());
    TypeLabel = new QLabel(QStringLiteral("Type"), this);
    TypeComboBox = new QComboBox(this);
    TypeComboBox->addItems({QString::fromUtf8("Cięty profil"), QString::fromUtf8("Spawane blachy")});
    bfIndexLabel = MakeIndexLabel(this, "b{f%s} =");
    bfNumEdit = PositiveEdit(this, "bf", 135);
    tfIndexLabel = MakeIndexLabel(this, "t{f%s} =");
    tfNumEdit = PositiveEdit(this, "tf", 10);
    cIndexLabel = MakeIndexLabel(this, "c{%s} =");
    CutNumEdit = PositiveEdit(this, "c", 20);
    ProfileLabel = new QLabel(QString::fromUtf8("Profil"), this);
    ProfileBitBtn = new ui::TSectionHintButton(QStringLiteral("IPE270 St3SX"), this);
    ProfileBitBtn->HintSource = [this] { return Bracket ? ui::SectionHint(*Bracket->Section) : QString(); };
    Grid->addWidget(TypeLabel, 5, 0);
    Grid->addWidget(TypeComboBox, 5, 1);
    Grid->addWidget(bfIndexLabel, 6, 0);
    Grid->addWidget(bfNumEdit, 6, 1);
    Grid->addWidget(tfIndexLabel, 7, 0);
    Grid->addWidget(tfNumEdit, 7, 1);
    Grid->addWidget(cIndexLabel, 8, 0);
    Grid->addWidget(CutNumEdit, 8, 1);
    Grid->addWidget(ProfileLabel, 9, 0);
    Grid->addWidget(ProfileBitBtn, 9, 1);
    bfNumEdit->setEnabled(false);
    tfNumEdit->setEnabled(false);
    LengthNumEdit->SetValue(250);
    HeightNumEdit->SetValue(150);
    hpIndexLabel->SetCaption(QStringLiteral("h{bu} ="));
    ThickNumEdit->SetValue(6);
    ThickNumEdit->setEnabled(false);
    MaterialUserFrame->hide();

    bfNumEdit->OnExit = [this] { bfNumEditExit(); };
    tfNumEdit->OnExit = [this] { tfNumEditExit(); };
    CutNumEdit->OnExit = [this] { CutNumEditExit(); };
    HeightNumEdit->OnExit = [this] { BracketHeightExit(); };
    connect(TypeComboBox, &QComboBox::activated, this, [this] { ui::Guarded(this, [this] { TypeComboBoxChange(); }); });
    connect(ProfileBitBtn, &QPushButton::clicked, this, [this] { ui::Guarded(this, [this] { ProfileBitBtnClick(); }); });
}

void TBracketFrame::SetBracket(uint16_t APictureId, TBracket* ABracket, std::function<void()> OnChange,
                               const QString& Suffix)
{
    Bracket = ABracket;
    SetPlate(APictureId, ABracket, Suffix, nullptr);
    ChangeNotification = std::move(OnChange);
    bfIndexLabel->SetCaption(QString(bfFormat).arg(Suffix));
    tfIndexLabel->SetCaption(QString(tfFormat).arg(Suffix));
    cIndexLabel->SetCaption(QString(cFormat).arg(Suffix));
    tpIndexLabel->SetCaption(QStringLiteral("t{w%1} =").arg(Suffix));
    ThickNumEdit->SetValue(ABracket->Thickness);
    tfNumEdit->SetValue(ABracket->tf);
}

void TBracketFrame::EnableForKind(uint8_t Kind)
{
    for (QWidget* W : {static_cast<QWidget*>(ThickNumEdit), static_cast<QWidget*>(bfNumEdit),
                       static_cast<QWidget*>(tfNumEdit)})
        W->setEnabled(Kind == 1);
}

QString TBracketFrame::ProfileCaption() const
{
    return Bracket ? ui::SectionCaption(const_cast<TBracketFrame*>(this), *Bracket->Section) : QString();
}

void TBracketFrame::ShowPlate()
{
    TPlateFrame::ShowPlate();
    if (!Bracket)
        return;
    bfNumEdit->SetValue(Bracket->bf);
    tfNumEdit->SetValue(Bracket->tf);
    CutNumEdit->SetValue(Bracket->c);
    TypeComboBox->setCurrentIndex(Bracket->BracketType == 1 ? 1 : 0);
    EnableForKind(Bracket->BracketType);
    ProfileLabel->setVisible(Bracket->BracketType == 0);
    ProfileBitBtn->setVisible(Bracket->BracketType == 0);
    ProfileBitBtn->setText(ProfileCaption());
    MaterialUserFrame->setVisible(Bracket->BracketType == 1);
}

void TBracketFrame::SetBracketKind(uint8_t Kind)
{
    if (!Bracket)
        return;
    Bracket->SetBracketType(Kind);
    ProfileBitBtn->setVisible(Kind == 0);
    MaterialUserFrame->setVisible(Kind == 1);
    EnableForKind(Kind);
}

void TBracketFrame::TypeComboBoxChange()
{
    SetBracketKind(uint8_t(TypeComboBox->currentIndex()));
}

void TBracketFrame::bfNumEditExit()
{
    const double Value = bfNumEdit->GetValue();
    if (Bracket)
        Bracket->SetBf(Value);
}

void TBracketFrame::tfNumEditExit()
{
    const double Value = tfNumEdit->GetValue();
    if (Bracket)
        Bracket->SetTf(Value);
}

void TBracketFrame::CutNumEditExit()
{
    const double Value = CutNumEdit->GetValue();
    if (!Bracket)
        return;
    CheckChamfer(Value, Bracket->Height);
    Bracket->SetCut(Value);
}

void TBracketFrame::BracketHeightExit()
{
    const double Value = HeightNumEdit->GetValue();
    if (Bracket)
        CheckChamfer(Bracket->c, Value);
    HeightNumEditExit();
}

void TBracketFrame::ProfileBitBtnClick()
{
    if (!Bracket)
        return;
    ui::TProfilesExist Exist;
    Exist.IProfiles = true;
    auto Form = ui::EditMemberSection(this, *Bracket->Section, Exist, 0);
    if (!Form)
        return;
    ui::TEditedSection::FromForm(*Form).CopyTo(*Bracket->Section);
    ProfileBitBtn->setText(ProfileCaption());
    Bracket->SetBf(Bracket->Section->FlangeWidth);
    Bracket->SetTf(Bracket->Section->FlangeThickness);
    Bracket->SetPlateThickness(Bracket->Section->WebThickness);
    bfNumEdit->SetValue(Bracket->bf);
    tfNumEdit->SetValue(Bracket->tf);
    ThickNumEdit->SetValue(Bracket->Thickness);
    if (ChangeNotification)
        ChangeNotification();
}

// ---- THalvunoBracketsFlangesBeamFrame -----------------------------------------------------------

THalvunoBracketsFlangesBeamFrame::THalvunoBracketsFlangesBeamFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    auto* Main = new QVBoxLayout(this);
    Main->setContentsMargins(0, 0, 0, 0);
    BracketUpGroupBox = new QGroupBox(QString::fromUtf8("Żebro górne [mm]"), this);
    BracketDownGroupBox = new QGroupBox(QString::fromUtf8("Żebro dolne [mm]"), this);
    Main->addWidget(BracketUpGroupBox);
    Main->addWidget(BracketDownGroupBox);
    // The two frames of a group lie at one place.
    auto Place = [](QGroupBox* Group, QWidget* A, QWidget* B) {
        auto* Stack = new QStackedLayout(Group);
        Stack->setStackingMode(QStackedLayout::StackAll);
        Stack->addWidget(A);
        Stack->addWidget(B);
        A->hide();
        B->hide();
    };
    StiffenerUpFrame = new TStiffenerFrame(BracketUpGroupBox);
    BracketUpFrame = new TBracketFrame(BracketUpGroupBox);
    StiffenerLowFrame = new TStiffenerFrame(BracketDownGroupBox);
    BracketLowFrame = new TBracketFrame(BracketDownGroupBox);
    Place(BracketUpGroupBox, StiffenerUpFrame, BracketUpFrame);
    Place(BracketDownGroupBox, StiffenerLowFrame, BracketLowFrame);
}

void THalvunoBracketsFlangesBeamFrame::SetConnection(THalvuno* AJoint)
{
    Joint = AJoint;
    StiffenerUpFrame->SetStiffener(StiffenerUpPicture, Joint->StiffUp.get(), QStringLiteral("su"));
    StiffenerLowFrame->SetStiffener(StiffenerLowPicture, Joint->StiffLow.get(), QStringLiteral("sl"));
    BracketUpFrame->SetBracket(BracketUpPicture, Joint->BracketUp.get(), nullptr, QStringLiteral("bu"));
    BracketLowFrame->SetBracket(BracketLowPicture, Joint->BracketLow.get(), nullptr, QStringLiteral("bl"));
}

void THalvunoBracketsFlangesBeamFrame::ShowBoltsGroups()
{
    if (!Joint)
        return;
    StiffenerUpFrame->ShowStiffener();
    StiffenerLowFrame->ShowStiffener();
    BracketUpFrame->ShowPlate();
    BracketLowFrame->ShowPlate();
}

void THalvunoBracketsFlangesBeamFrame::SetElement(uint8_t Kind, uint8_t& Cache, QGroupBox* Group, QWidget* Stiffener,
                                                  QWidget* Bracket)
{
    if (Kind == Cache)
        return;
    Cache = Kind;
    Group->setVisible(Kind != 0);
    Stiffener->setVisible(Kind == 1);
    Bracket->setVisible(Kind == 2);
    if (Kind == 1)
        Stiffener->raise();
    else if (Kind == 2)
        Bracket->raise();
}

void THalvunoBracketsFlangesBeamFrame::SetUpperElement(uint8_t Kind)
{
    SetElement(Kind, UpperKind, BracketUpGroupBox, StiffenerUpFrame, BracketUpFrame);
}

void THalvunoBracketsFlangesBeamFrame::SetLowerElement(uint8_t Kind)
{
    SetElement(Kind, LowerKind, BracketDownGroupBox, StiffenerLowFrame, BracketLowFrame);
}

void THalvunoBracketsFlangesBeamFrame::ApplyLanguage(int NewLanguage)
{
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    BracketUpGroupBox->setTitle(ui::LoadDialogString(232) + QStringLiteral(" [mm]"));
    BracketDownGroupBox->setTitle(ui::LoadDialogString(233) + QStringLiteral(" [mm]"));
    for (TBracketFrame* Frame : {BracketUpFrame, BracketLowFrame})
        Frame->ProfileLabel->setText(ui::LoadDialogString(64));
    for (ui::TPlateFrame* Frame : {static_cast<ui::TPlateFrame*>(StiffenerUpFrame),
                                   static_cast<ui::TPlateFrame*>(StiffenerLowFrame),
                                   static_cast<ui::TPlateFrame*>(BracketUpFrame),
                                   static_cast<ui::TPlateFrame*>(BracketLowFrame)})
        Frame->ApplyLanguage(NewLanguage);
}

} // namespace halvuno
