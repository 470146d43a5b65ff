#include "AngleFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FrameCommon.h"
#include "FramePictures.h"
#include "MainFrameParts.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "SectionBrowserForm.h"
#include "Services.h"
#include "Skins.h"
#include "SteelMaterial.h"

namespace quorlin {

TToAnglesFrame::TToAnglesFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    resize(460, 525);
    AnglesGroupBox = new QGroupBox(QString::fromUtf8("Kątowniki [mm]"), this);
    OneSidedCheckBox = new QCheckBox(QString::fromUtf8("Jednostronnie"), AnglesGroupBox);
    DimensionGroupBox = new QGroupBox(AnglesGroupBox);
    CentralCheckBox = new QCheckBox(QString::fromUtf8("Wycentruj kątownik "), DimensionGroupBox);
    CentralCheckBox->setChecked(true);
    laIndexLabel = new ui::TIndexLabel(DimensionGroupBox);
    laIndexLabel->SetCaption("l{a} =");
    AngleLengthNumEdit = MakePositiveEdit(DimensionGroupBox, "l_a", "130");
    daIndexLabel = new ui::TIndexLabel(DimensionGroupBox);
    daIndexLabel->SetCaption("d{a} =");
    DistDAngleNumEdit = new ui::TNumEdit(DimensionGroupBox);
    DistDAngleNumEdit->NumType = ui::ntReal;
    DistDAngleNumEdit->setText("70");
    DistDAngleNumEdit->setEnabled(false);
    AngleDistdImage = new QLabel(DimensionGroupBox);
    SectionPositionGroupBox = new QGroupBox(QString::fromUtf8("Pozycja przekroju"), AnglesGroupBox);
    SectionPositionGroupBox->hide();
    ShortArmRadioButton = new QRadioButton(SectionPositionGroupBox);
    ShortArmRadioButton->setChecked(true);
    LongArmRadioButton = new QRadioButton(SectionPositionGroupBox);
    ArmButtonGroup = new QButtonGroup(this);
    ArmButtonGroup->addButton(ShortArmRadioButton, 0);
    ArmButtonGroup->addButton(LongArmRadioButton, 1);
    ShortArmImage = new QLabel(SectionPositionGroupBox);
    LongArmImage = new QLabel(SectionPositionGroupBox);
    AngleProfileBitBtn = new QPushButton("L80x80x10 St3SX", this);
    GirderAngleLabel = new QLabel(QString::fromUtf8("Podciąg-Kątownik"), this);
    MainAngleBoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);
    AngleBeamLabel = new QLabel(QString::fromUtf8("Kątownik-Belka"), this);
    AngleBeamBoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);

    // The angles' column left of the two joints: the picture under the fields.
    auto* Dim = new QGridLayout(DimensionGroupBox);
    Dim->addWidget(CentralCheckBox, 0, 0, 1, 2);
    Dim->addWidget(laIndexLabel, 1, 0);
    Dim->addWidget(AngleLengthNumEdit, 1, 1);
    Dim->addWidget(daIndexLabel, 2, 0);
    Dim->addWidget(DistDAngleNumEdit, 2, 1);
    Dim->addWidget(AngleDistdImage, 3, 0, 1, 2);
    auto* Arms = new QGridLayout(SectionPositionGroupBox);
    Arms->addWidget(ShortArmRadioButton, 0, 0);
    Arms->addWidget(ShortArmImage, 0, 1);
    Arms->addWidget(LongArmRadioButton, 0, 2);
    Arms->addWidget(LongArmImage, 0, 3);
    auto* Angles = new QGridLayout(AnglesGroupBox);
    Angles->addWidget(OneSidedCheckBox, 0, 0);
    Angles->addWidget(DimensionGroupBox, 1, 0);
    Angles->addWidget(SectionPositionGroupBox, 2, 0);
    auto* Joints = new QGridLayout;
    Joints->addWidget(GirderAngleLabel, 0, 0);
    Joints->addWidget(MainAngleBoltsWeldsFrame, 1, 0);
    auto* Bevel = new QFrame(this);
    Bevel->setFrameShape(QFrame::VLine);
    Joints->addWidget(Bevel, 0, 1, 2, 1);
    Joints->addWidget(AngleBeamLabel, 0, 2);
    Joints->addWidget(AngleBeamBoltsWeldsFrame, 1, 2);
    auto* Left = new QVBoxLayout;
    Left->addWidget(AnglesGroupBox);
    Left->addWidget(AngleProfileBitBtn);
    Left->addStretch(1);
    auto* Layout = new QHBoxLayout(this);
    Layout->addLayout(Left);
    Layout->addLayout(Joints, 1);

    connect(OneSidedCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { OneSidedCheckBoxClick(); }); });
    connect(CentralCheckBox, &QCheckBox::toggled, this,
            [this] { ui::Guarded(this, [this] { CentralCheckBoxClick(); }); });
    for (QRadioButton* Button : {ShortArmRadioButton, LongArmRadioButton})
        connect(Button, &QRadioButton::toggled, this, [this](bool On) {
            if (On)
                ui::Guarded(this, [this] { LongArmRadioButtonClick(); });
        });
    connect(AngleProfileBitBtn, &QPushButton::clicked, this,
            [this] { ui::Guarded(this, [this] { AngleProfileBitBtnClick(); }); });
    AngleLengthNumEdit->OnExit = [this] { AngleLengthNumEditExit(); };
    DistDAngleNumEdit->OnChange = [this] { DistDAngleNumEditChange(); };
    RefuseZeroOnExit(*this);
}

void TToAnglesFrame::SetConnection(TBeamToGirderColumn* AConnection)
{
    Connection = AConnection;
    TBeamToGirderColumn& C = *Connection;
    const uint8_t Position = C.SupportPosition;
    // The two joints of the angles, with the pictures of the support.
    const bool Flange = Position == spColumnFlange;
    MainAngleBoltsWeldsFrame->BindJoint(JointSwitch(C.AngleSupportWelded), C.AngleSupportBolts.get(),
                                        C.AngleSupportWeld.get(), &C.AngleLength, &C.Angle->Height,
                                        &C.Angle->WebThickness, &C.Support->WebThickness, Flange ? 240 : 716,
                                        Flange ? 361 : 725, Flange ? 276 : 718, 0);
    AngleBeamBoltsWeldsFrame->BindJoint(JointSwitch(C.AngleBeamWelded), C.AngleBeamBolts.get(),
                                        C.AngleBeamWeld.get(), &C.AngleLength, &C.Angle->FlangeWidth,
                                        &C.Angle->FlangeThickness, &C.Beam->WebThickness, Flange ? 238 : 714,
                                        Flange ? 357 : 724, Flange ? 274 : 715, 0);
    const bool Girder = Position == spGirderWeb;
    MainAngleBoltsWeldsFrame->SetGroupCaption(Girder ? 48 : 47);
    GirderAngleLabel->setText(ui::LoadDialogString(Girder ? 50 : 52));
    MainAngleBoltsWeldsFrame->aIndexLabel->SetCaption(Girder ? "a{ga} =" : "a{ca} =");
    AngleBeamBoltsWeldsFrame->aIndexLabel->SetCaption("a{ab} =");
    ShowPicture(AngleDistdImage, 383, AngleDistdImageId);
    ShowPicture(LongArmImage, 372, LongArmImageId);
    ShowPicture(ShortArmImage, 373, ShortArmImageId);
}

bool TToAnglesFrame::AngleHasUnequalLegs() const
{
    if (!Connection)
        return false;
    const TProfile& A = *Connection->Angle;
    return A.Series == 28 || (A.Series == 29 && std::fabs(A.Height - A.FlangeWidth) > 1e-11);
}

void TToAnglesFrame::ShowAngleCaption()
{
    const TProfile& A = *Connection->Angle;
    AngleProfileBitBtn->setText(QString("%1 %2").arg(QString::fromStdString(A.Name),
                                                     QString::fromStdString(A.Material->GradeName)));
    SectionPositionGroupBox->setVisible(AngleHasUnequalLegs());
}

void TToAnglesFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    TBeamToGirderColumn& C = *Connection;
    ShowAngleCaption();
    AngleLengthNumEdit->SetValue(C.AngleLength);
    // Shown as the model holds it, whatever the centring box says, and not written back.
    {
        const QSignalBlocker Block(DistDAngleNumEdit);
        DistDAngleNumEdit->SetValue(C.AngleOffset);
    }
    {
        const QSignalBlocker Block(ArmButtonGroup);
        (C.AngleArm == 1 ? LongArmRadioButton : ShortArmRadioButton)->setChecked(true);
    }
    {
        const QSignalBlocker Block(OneSidedCheckBox);
        OneSidedCheckBox->setChecked(C.SingleAngle);
    }
    SetSingleAngle(C.SingleAngle);
}

void TToAnglesFrame::SetSingleAngle(bool Single)
{
    ShowPicture(LongArmImage, Single ? 670 : 372, LongArmImageId);
    ShowPicture(ShortArmImage, Single ? 671 : 373, ShortArmImageId);
    RefreshPictures();
}

void TToAnglesFrame::RefreshPictures()
{
    if (!Connection)
        return;
    if (Connection->SupportPosition == spGirderWeb)
        UpdatePictures();
    else
        UpdateColumnPictures();
}

void TToAnglesFrame::SetSupportSide(uint8_t Side)
{
    if (Side == SupportSide)
        return;
    SupportSide = Side;
    UpdateColumnPictures();
}

void TToAnglesFrame::UpdateColumnPictures()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    ShowPicture(AngleDistdImage, AngleDistancePicture(C.Beam->Family), AngleDistdImageId);
    if (auto Support = AngleColumnSupportPictures(C.SupportPosition, C.Beam->Family, C.SingleAngle))
        SetJointPictures(*MainAngleBoltsWeldsFrame, *Support);
    if (auto Beam = AngleColumnBeamPictures(C.SupportPosition, C.Beam->Family))
        SetJointPictures(*AngleBeamBoltsWeldsFrame, *Beam);
}

void TToAnglesFrame::UpdatePictures()
{
    if (!Connection)
        return;
    const TBeamToGirderColumn& C = *Connection;
    ShowPicture(AngleDistdImage, AngleDistancePicture(C.Beam->Family), AngleDistdImageId);
    if (auto Beam = AngleGirderBeamPictures(C.Beam->Family, C.Support->Family, C.ChannelPosition))
        SetJointPictures(*AngleBeamBoltsWeldsFrame, *Beam);
    if (auto Support = AngleGirderSupportPictures(C.Beam->Family, C.SingleAngle, C.Support->Family,
                                                  C.ChannelPosition))
        SetJointPictures(*MainAngleBoltsWeldsFrame, *Support);
}

void TToAnglesFrame::LongArmRadioButtonClick()
{
    Connection->AngleArm = LongArmRadioButton->isChecked() ? 1 : 0;
}

void TToAnglesFrame::OneSidedCheckBoxClick()
{
    Connection->SingleAngle = OneSidedCheckBox->isChecked();
    SetSingleAngle(Connection->SingleAngle);
}

void TToAnglesFrame::DistDAngleNumEditChange()
{
    if (Connection)
        Connection->AngleOffset = DistDAngleNumEdit->GetValue();
}

void TToAnglesFrame::Recentre()
{
    DistDAngleNumEdit->SetValue((Connection->Beam->Height - Connection->AngleLength) / 2);
}

void TToAnglesFrame::CentralCheckBoxClick()
{
    const bool Central = CentralCheckBox->isChecked();
    if (Central && Connection)
        Recentre();
    DistDAngleNumEdit->setEnabled(!Central);
}

void TToAnglesFrame::AngleLengthNumEditExit()
{
    Connection->AngleLength = AngleLengthNumEdit->GetValue();
    if (CentralCheckBox->isChecked())
        Recentre();
    // The angle length is the span of both bolt groups.
    MainAngleBoltsWeldsFrame->UpdateEqualSpacing();
    AngleBeamBoltsWeldsFrame->UpdateEqualSpacing();
}

void TToAnglesFrame::AngleProfileBitBtnClick()
{
    TProfile& A = *Connection->Angle;
    ui::TProfilesExist Exist;
    Exist.LProfiles = true;
    const QString Name = QString::fromStdString(A.FindCatalogueName());
    auto Form = ui::TJointEditProfileForm::CreateForAngles(this, Exist, A.Series, Name, *A.Material,
                                                           A.Material->Grade, A.Height, A.FlangeWidth,
                                                           A.FlangeThickness);
    Form->SetSkinStyle(SkinStyle);
    if (ui::CurrentServices().Exec(*Form) != QDialog::Accepted)
        return;
    A.Name = Form->SectionName.toStdString();
    if (Form->WorkMaterial)
        ui::TakeDialogGrade(*A.Material, *Form->WorkMaterial);
    A.SetSeries(Form->Series);
    A.SetHeight(Form->H);
    A.SetWebThickness(Form->Tw);
    A.SetFlangeWidth(Form->Bf);
    A.SetFlangeThickness(Form->Tf);
    A.FlangeWidth2 = Form->Bf2;
    A.FlangeThickness2 = Form->Tf2;
    A.SetRootRadius(Form->R);
    A.SetToeRadius(Form->R1);
    ShowAngleCaption();
}

QString TToAnglesFrame::AngleProfileHint() const
{
    return Connection ? ui::SectionHint(*Connection->Angle, ui::TSectionHintKind::Part) : QString();
}

bool TToAnglesFrame::event(QEvent* Event)
{
    if (Event->type() == QEvent::ToolTip && Connection)
        AngleProfileBitBtn->setToolTip(AngleProfileHint());
    return TElementConnectionFrame::event(Event);
}

void TToAnglesFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    for (ui::TBoltsWeldsFrame* Frame : NearBoltFrames())
        Frame->ApplyLanguage(NewLanguage);
    AnglesGroupBox->setTitle(QString("%1 [mm]").arg(ui::LoadDialogString(53)));
    SectionPositionGroupBox->setTitle(ui::LoadDialogString(38));
    CentralCheckBox->setText(ui::LoadDialogString(126));
    OneSidedCheckBox->setText(ui::LoadDialogString(124));
    const bool Girder = Connection && Connection->SupportPosition == spGirderWeb;
    GirderAngleLabel->setText(ui::LoadDialogString(Girder ? 50 : 52));
    AngleBeamLabel->setText(ui::LoadDialogString(51));
}

} // namespace quorlin
