#include "CoverPlatesFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "BeamToGirderColumn.h"
#include "BoltsWeldsFrame.h"
#include "DialogStrings.h"
#include "FrameCommon.h"
#include "FramePictures.h"
#include "IndexLabel.h"
#include "NumEdit.h"
#include "PlateFrame.h"
#include "Services.h"

namespace quorlin {

TBracketFrame::TBracketFrame(QWidget* Parent) : TElementConnectionFrame(Parent)
{
    resize(460, 525);
    TittleGroupBox = new QGroupBox(QString::fromUtf8("Parametry nakładki [mm] "), this);
    PlateFrame = new ui::TPlateFrame(TittleGroupBox);
    PlateFrame->LengthNumEdit->setText("150");
    PlateFrame->HeightNumEdit->setText("120");
    WeldsBracketBeamGroupBox = new QGroupBox(QString::fromUtf8("Spoina słup - nakładka"), this);
    FilletRadioButton = new QRadioButton(QString::fromUtf8("Pachwinowa"), WeldsBracketBeamGroupBox);
    FilletRadioButton->setChecked(true);
    ButtRadioButton = new QRadioButton(QString::fromUtf8("Czołowa"), WeldsBracketBeamGroupBox);
    WeldButtonGroup = new QButtonGroup(this);
    WeldButtonGroup->addButton(FilletRadioButton, 0);
    WeldButtonGroup->addButton(ButtRadioButton, 1);
    ThicknessLabel = new QLabel(QString::fromUtf8("Grubość"), WeldsBracketBeamGroupBox);
    acfIndexLabel = new ui::TIndexLabel(WeldsBracketBeamGroupBox);
    acfIndexLabel->SetCaption("a{cp%s} =");
    acpNumEdit = MakePositiveEdit(WeldsBracketBeamGroupBox, "a", "5");
    WeIdsColumnPlateImage = new QLabel(WeldsBracketBeamGroupBox);
    BoltsWeldsFrame = new ui::TBoltsWeldsFrame(this);
    // The cover-plate bolt groups never offer vertical centring.
    BoltsWeldsFrame->HideVerticalCentring = true;
    BoltsWeldsFrame->IsEqualSpacingVCheckBox->setChecked(false);
    BoltsWeldsFrame->IsEqualSpacingVCheckBox->hide();

    auto* Title = new QGridLayout(TittleGroupBox);
    Title->addWidget(PlateFrame, 0, 0);
    auto* Weld = new QGridLayout(WeldsBracketBeamGroupBox);
    Weld->addWidget(FilletRadioButton, 0, 0);
    Weld->addWidget(ButtRadioButton, 1, 0);
    Weld->addWidget(ThicknessLabel, 2, 0, 1, 2);
    Weld->addWidget(acfIndexLabel, 3, 0);
    Weld->addWidget(acpNumEdit, 3, 1);
    Weld->addWidget(WeIdsColumnPlateImage, 0, 2, 4, 1);
    auto* Layout = new QGridLayout(this);
    Layout->addWidget(TittleGroupBox, 0, 0);
    Layout->addWidget(WeldsBracketBeamGroupBox, 1, 0);
    Layout->addWidget(BoltsWeldsFrame, 0, 1, 2, 1);

    connect(FilletRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { FilletRadioButtonClick(); });
    });
    connect(ButtRadioButton, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            ui::Guarded(this, [this] { ButtRadioButtonClick(); });
    });
    acpNumEdit->OnExit = [this] { acpNumEditExit(); };
    RefuseZeroOnExit(*this);
}

TPlate* TBracketFrame::CoverPlate() const
{
    if (!Connection)
        return nullptr;
    return (Position == 0 ? Connection->UpperCoverPlate : Connection->LowerCoverPlate).get();
}

TFilletWeld* TBracketFrame::SupportWeld() const
{
    if (!Connection)
        return nullptr;
    return (Position == 0 ? Connection->UpperCoverSupportWeld : Connection->LowerCoverSupportWeld).get();
}

void TBracketFrame::SetConnection(uint8_t APosition, TBeamToGirderColumn* AConnection)
{
    Position = APosition;
    Connection = AConnection;
    TBeamToGirderColumn& C = *Connection;
    const bool Upper = Position == 0;
    TPlate& Plate = *CoverPlate();
    PlateFrame->SetPlate(Upper ? 708 : 710, &Plate, Upper ? "pu" : "pd", nullptr);
    BoltsWeldsFrame->BindJoint(JointSwitch(Upper ? C.UpperCoverWelded : C.LowerCoverWelded),
                               (Upper ? C.UpperCoverBolts : C.LowerCoverBolts).get(),
                               (Upper ? C.UpperCoverBeamWeld : C.LowerCoverBeamWeld).get(), &Plate.Height,
                               &Plate.Length, &Plate.Thickness, &C.Beam->FlangeThickness, 2041,
                               Upper ? 2055 : 2056, 2049, 0);
    acfIndexLabel->SetCaption(QString("a{cp%1} =").arg(Upper ? 'u' : 'd'));
    BoltsWeldsFrame->aIndexLabel->SetCaption(Upper ? "a{pub} =" : "a{pdb} =");
    // The edits show the model's values once ShowBoltsGroups runs; no fixed numbers here.
    BoltsWeldsFrame->IsFullPinnedCheckBox->hide();
    UpdateWeldPicture();
}

void TBracketFrame::ShowBoltsGroups()
{
    TElementConnectionFrame::ShowBoltsGroups();
    if (!Connection)
        return;
    BoltsWeldsFrame->IsEqualSpacingVCheckBox->hide();
    BoltsWeldsFrame->IsFullPinnedCheckBox->hide();
    PlateFrame->ShowPlate();
    const TFilletWeld& Weld = *SupportWeld();
    {
        const QSignalBlocker BlockFillet(FilletRadioButton);
        const QSignalBlocker BlockButt(ButtRadioButton);
        (Weld.Kind == 1 ? ButtRadioButton : FilletRadioButton)->setChecked(true);
    }
    acpNumEdit->SetValue(Weld.Throat);
    UpdateWeldPicture();
}

void TBracketFrame::UpdateWeldPicture()
{
    if (!Connection)
        return;
    if (auto Id = CoverWeldPicture(Position, SupportWeld()->Kind, Connection->SupportPosition,
                                   Connection->Support->Family))
        ShowPicture(WeIdsColumnPlateImage, *Id, WeldsImageId);
}

void TBracketFrame::acpNumEditExit()
{
    SupportWeld()->Throat = acpNumEdit->GetValue();
}

void TBracketFrame::FilletRadioButtonClick()
{
    SupportWeld()->SetWeldType(0);
    UpdateWeldPicture();
}

void TBracketFrame::ButtRadioButtonClick()
{
    SupportWeld()->SetWeldType(1);
    UpdateWeldPicture();
}

void TBracketFrame::ApplyLanguage(int NewLanguage)
{
    if (Captioned && NewLanguage == Language)
        return;
    Captioned = true;
    TElementConnectionFrame::ApplyLanguage(NewLanguage);
    BoltsWeldsFrame->ApplyLanguage(NewLanguage);
    PlateFrame->ApplyLanguage(NewLanguage);
    // The title group takes the string of the thickness label, as the program always did.
    TittleGroupBox->setTitle(QString("%1 [mm]").arg(ui::LoadDialogString(164)));
    WeldsBracketBeamGroupBox->setTitle(ui::LoadDialogString(122));
    ThicknessLabel->setText(ui::LoadDialogString(164));
    FilletRadioButton->setText(ui::LoadDialogString(56));
    ButtRadioButton->setText(ui::LoadDialogString(57));
}

} // namespace quorlin
